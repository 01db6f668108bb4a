#pragma once

#include <memory>
#include <vector>

#include "board/core/BoardSlot.h"
#include "engine/animation/Tween.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickTrigger.h"
#include "engine/ui/Image.h"
#include "events/records/ItemEvents.h"
#include "events/records/SceneEvents.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "framework/steps/Conditional.h"
#include "items/instance/ItemInstance.h"

namespace BoardManagement::inline Core {

/// The inbox of the items that the player earns away from the board: order and level rewards and purchases wait in it,
/// oldest first, and a tap on its card places the first of them on the first free slot of the board. The card opens
/// while anything waits, and the first few times that it opens a hint points at it.
///
/// The waiting items are records, not live items, and the inbox stores all of them at every change.
class BoardRewardManager final : public SingletonBehaviourOf<BoardRewardManager> {
public:
    static constexpr std::string_view kRewardItemsKey = "earned_reward_items";
    static constexpr std::string_view kTutorialCountKey = "reward_tutorial_count";
    static constexpr std::string_view kTutorialShownKey = "reward_tutorial_shown";

    static void Describe(TypeInfo<BoardRewardManager>& type);

    const std::vector<std::shared_ptr<ItemInstance>>& RewardItems() const { return m_RewardItems; }

    /// Nothing happens while the board is full; the reward waits.
    void OnRewardClick();

    void OnValidate() override;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnEarnItemReward(EarnItemRewardEvent& evt);
    void Serialize() const;
    void Deserialize();
    /// Brings the item's picture from the card to its slot, which takes no touches meanwhile.
    void FlyIn(const std::shared_ptr<ItemInstance>& item, Ref<BoardSlot> slot) const;

    void UpdateVisuals();
    void ApplyVisuals();
    void RefreshLayout() const;

    void StartTutorial();
    void OnTutorialDue();
    void OnSceneChange(SceneManagement::SceneId scene);
    void ShowTutorial();
    void HideTutorial();

    Ref<LayoutGroup> m_RewardParentLayoutGroup;
    Ref<RectTransform> m_RewardPanel;
    Ref<ClickTrigger> m_RewardEventTrigger;
    Ref<Image> m_Icon;
    Ref<CanvasGroup> m_RewardCanvasGroup;
    Ref<Image> m_CounterBackground;
    Ref<Text> m_CounterText;
    int m_EventChannel = Channel::kBoard;

    /// Without slots, and not initialised.
    std::vector<std::shared_ptr<ItemInstance>> m_RewardItems;
    Tween m_RewardIconScaleTween;
    /// The card is changed two frames after it is asked to be, so that the layout around it has settled.
    Conditional m_PendingVisuals;
    bool m_TutorialVisible = false;
    /// The hint has been counted and waits to be shown, for a moment or until the board is shown.
    bool m_TutorialPending = false;
    /// How often the hint has been started, this time included.
    int m_TutorialCount = 0;
};

}  // namespace BoardManagement::inline Core
