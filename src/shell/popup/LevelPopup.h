#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/popup/IPopupBehaviour.h"

namespace UI {

/// A popup about the player's level, with a row of reward icons. There are two: one celebrates a level-up and lets its
/// rewards fly to the board's button; the other tells what the next level brings.
///
/// It listens from its start hook on, so it waits for its first showing active, below a canvas that is switched off.
class LevelPopup final : public SceneBehaviour, public IPopupBehaviour<LevelPopup> {
public:
    using Sprites = std::vector<Ref<Sprite>>;

    /// Information with a list only tells the popup what to show next time. Without a list, it opens it.
    struct Content final : IPopupContent {
        Content(std::optional<Sprites> rewardImages, bool isInfo)
            : RewardImages(std::move(rewardImages)), IsInfo(isInfo) {}

        // NOLINTBEGIN(readability-identifier-naming)
        std::optional<Sprites> RewardImages;
        bool IsInfo;
        // NOLINTEND(readability-identifier-naming)
    };

    static void Describe(TypeInfo<LevelPopup>& type);

    void OnValidate() override;
    void OnPopupShow(Shop::ShowPopupEvent<LevelPopup>& evt) override;
    void OnContinueButton();

private:
    void OnStart() override;
    void OnPopUpClose(PopupExitEvent& evt);

    /// Runs when the window is ready for it, so that a showing which is still closing keeps its looks.
    Ref<SceneNode> SetValues();
    void AnimateReward();

    /// Rewards beyond the last slot are not shown.
    std::vector<Ref<Image>> m_UIRewardImageContainer;
    /// Its node is hidden while there are no rewards.
    Ref<Canvas> m_RewardsCanvas;
    bool m_IsInfo = true;
    /// The information popup can do without these two.
    Ref<Text> m_LevelText;
    Ref<Button> m_ContinueButton;

    Sprites m_RewardImages;
};

}  // namespace UI
