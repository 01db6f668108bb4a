/*
 * Decides in OnCreate, by a flag in PrefsStore, whether the panel is seen at all: with the flag
 * set the node is destroyed, otherwise the flag is stored and the panel pops in. From there a wait
 * leads to OfferContinue and a press to Close, whose tween destroys the whole node when it ends.
 */
#include "board/core/HowToPlay.h"

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/storage/PrefsStore.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"

namespace BoardManagement::inline Core {
namespace {

constexpr int kShown = 1;
constexpr float kPopInSeconds = 0.7F;
/// Long enough for the pictures to be looked at before they can be passed over.
constexpr float kContinueDelaySeconds = 3.25F;
constexpr float kContinuePopSeconds = 0.6F;
constexpr float kPopOutSeconds = 0.6F;

}  // namespace

void HowToPlay::Describe(TypeInfo<HowToPlay>& type) {
    type.Field("root", &HowToPlay::m_Root);
    type.Field("continueButton", &HowToPlay::m_ContinueButton);
}

void HowToPlay::OnValidate() {
    RequireFields({{"root", m_Root}, {"continueButton", m_ContinueButton}});
}

void HowToPlay::OnCreate() {
    // A missing flag reads as 0, so a first start goes on to show the panel.
    if (PrefsStore::GetInt(kShownKey, 0) == kShown) {
        Destroy(&Node());
        return;
    }
    // Before anything is seen, so that closing the game now still keeps the panel from coming back.
    PrefsStore::SetInt(kShownKey, kShown);
    PrefsStore::Commit();

    m_ContinueButton->Node().SetActive(false);
    m_ContinueButton->OnClick().AddListener(Bind<&HowToPlay::Close>(this));
    Transform& panel = m_Root->GetTransform();
    // Scaled to nothing before it is made active, so that it is not seen at full size ahead of the
    // tween.
    panel.SetLocalScale(Vec3(0));
    m_Root->SetActive(true);
    Tweens::Scale(panel, 1, kPopInSeconds).SetEase(Ease::OutBack);
    // The wait runs from the start of the pop-in: that takes 0.7 of the 3.25 seconds, so the panel
    // stands at full size for about 2.55 seconds before the button appears.
    Conditional::Wait(kContinueDelaySeconds).Do(Bind<&HowToPlay::OfferContinue>(this));
}

void HowToPlay::OfferContinue() {
    Transform& button = m_ContinueButton->GetTransform();
    button.SetLocalScale(Vec3(0));
    m_ContinueButton->Node().SetActive(true);
    Tweens::Scale(button, 1, kContinuePopSeconds).SetEase(Ease::OutBack);
}

void HowToPlay::Close() {
    // A second press would otherwise kill the shrinking and start it afresh.
    if (std::exchange(m_Closing, true)) return;
    Tweens::KillAll(m_Root->GetTransform());
    Tweens::Scale(m_Root->GetTransform(), 0, kPopOutSeconds).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                                                   Destroy(&Node());
                                                                                               }});
}

}  // namespace BoardManagement::inline Core
