/*
 * Queues earned items in one list and keeps the saved text, the card and the tutorial hint in step
 * with it. After loading, the list changes in two ways, an earned reward added at the back and a
 * claimed one taken from the front, and both end in Serialize and UpdateVisuals. UpdateVisuals
 * only schedules ApplyVisuals, whose opening animation leads on to StartTutorial, so the hint
 * follows the card and not the event. OnCreate fills the list before OnStart first draws it.
 */
#include "board/core/BoardRewardManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/core/Board.h"
#include "board/graphics/ItemContainerExtensions.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "events/records/BoardEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "items/components/Roles.h"
#include "items/instance/ItemManager.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement::inline Core {
namespace {

using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;
using Tutorials::Tutorial;

constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 0.7F;
constexpr int kFramesUntilVisuals = 2;
constexpr float kCardSeconds = 0.3F;
/// Above this the icon counts as showing, so that a new one of the same picture need not fade in anew.
constexpr float kShowingAlpha = 0.5F;
constexpr float kFlightSeconds = 0.75F;

/// The hint is started on the first openings of the card, up to this count.
constexpr int kMostTutorials = 3;
constexpr float kTutorialDelay = 0.25F;
constexpr float kTutorialFocusRadius = 0.2F;
constexpr float kTutorialFocusSoftness = 0.02F;
constexpr const char* kLongTutorialText = "Earned rewards are shown here. Tap to claim your reward!";
constexpr const char* kShortTutorialText = "Tap to claim your reward!";
/// The long text is for the first showing only.
constexpr int kShowingsWithLongText = 1;

/// The picture that the item's template gives it, if any.
Ref<Sprite> IconOf(const ItemInstance& item) {
    const Ref<ItemTemplate> itemTemplate = item.Template();
    // An item without a template or without an icon component gives null, which ApplyVisuals hands
    // to the image as it is.
    const auto icon = itemTemplate ? itemTemplate->GetComponent<IItemIcon>() : nullptr;
    return icon ? icon->GetIcon() : nullptr;
}

}  // namespace

void BoardRewardManager::Describe(TypeInfo<BoardRewardManager>& type) {
    type.Field("m_RewardParentLayoutGroup", &BoardRewardManager::m_RewardParentLayoutGroup);
    type.Field("m_RewardPanel", &BoardRewardManager::m_RewardPanel);
    type.Field("m_RewardEventTrigger", &BoardRewardManager::m_RewardEventTrigger);
    type.Field("m_Icon", &BoardRewardManager::m_Icon);
    type.Field("m_RewardCanvasGroup", &BoardRewardManager::m_RewardCanvasGroup);
    type.Field("m_CounterBackground", &BoardRewardManager::m_CounterBackground);
    type.Field("m_CounterText", &BoardRewardManager::m_CounterText);
    type.Field("m_EventChannel", &BoardRewardManager::m_EventChannel);
    type.Operation("OnRewardClick", &BoardRewardManager::OnRewardClick);
}

void BoardRewardManager::OnValidate() {
    // The methods below use these seven without a null check, so each has to be assigned.
    RequireFields({{"m_RewardParentLayoutGroup", m_RewardParentLayoutGroup},
                   {"m_RewardPanel", m_RewardPanel},
                   {"m_RewardEventTrigger", m_RewardEventTrigger},
                   {"m_Icon", m_Icon},
                   {"m_RewardCanvasGroup", m_RewardCanvasGroup},
                   {"m_CounterBackground", m_CounterBackground},
                   {"m_CounterText", m_CounterText}});
}

void BoardRewardManager::OnCreate() {
    // When this returns false, the object neither loads the save nor listens, and so queues
    // nothing.
    if (!SetupInstance(false)) return;
    // Read before anything can be earned, which would otherwise be overwritten.
    Deserialize();
    // Registered without a channel, whereas the slot request in OnRewardClick goes out on
    // m_EventChannel.
    GEM::AddListener(Bind<&BoardRewardManager::OnEarnItemReward>(this));
}

void BoardRewardManager::OnStart() {
    m_RewardIconScaleTween = Tweens::Scale(m_Icon->GetTransform(), kPulseScale, kPulseSeconds)
                                 .SetEase(Ease::InOutQuad)
                                 .SetLoops(kEndless, LoopType::Yoyo);
    m_RewardEventTrigger->OnClick().AddListener(Bind<&BoardRewardManager::OnRewardClick>(this));
    // Folded flat at first, so that rewards loaded from the save unfold the card just as newly
    // earned ones do.
    m_RewardPanel->SetLocalScale({0, 1, 1});
    UpdateVisuals();
}

void BoardRewardManager::OnEarnItemReward(EarnItemRewardEvent& evt) {
    // Deserialize refuses a missing template too, so whatever is queued is non-null and had one,
    // and ApplyVisuals can dereference the front.
    if (!evt.itemInstance || !evt.itemInstance->Template()) {
        Log::Exception(std::runtime_error("Earned item reward was null"));
        return;
    }
    m_RewardItems.push_back(evt.itemInstance);
    Serialize();
    UpdateVisuals();
}

// The whole list is one text under one key, and its order is the order of claiming after a
// restart.
void BoardRewardManager::Serialize() const {
    const std::string text = JsonSerialization::Serialize(m_RewardItems);
    Log::Message("Rew:  {}", text);
    SerializationContext& save = SerializationContext::Default();
    save.SetString(kRewardItemsKey, text);
    save.Push();
}

// The stored text is not touched here: even an unreadable one stays until the next Serialize
// writes over it.
void BoardRewardManager::Deserialize() {
    m_RewardItems.clear();
    JsonValue stored;
    try {
        stored = JsonValue::Parse(SerializationContext::Default().GetString(kRewardItemsKey, "[]"));
    } catch (const JsonError& error) {
        Log::Exception(fmt::format("The earned rewards saved as '{}' could not be read", kRewardItemsKey), error);
        return;
    }
    if (!stored.IsArray()) {
        Log::Exception(JsonError(fmt::format("The earned rewards saved as '{}' are not a list", kRewardItemsKey)));
        return;
    }
    // One reward that cannot be read is lost, and no more.
    for (const JsonValue& record : stored.Items()) {
        try {
            // Read into a bare record, without ItemManager; the item on the board is made only in
            // OnRewardClick.
            auto item = std::make_shared<ItemInstance>();
            JsonSerialization::Read(record, *item);
            // Ends in the catch below like any unreadable record: of three with a bad second, the
            // first and third are kept, in order.
            if (!item->Template()) throw JsonError("The reward has no template");
            m_RewardItems.push_back(std::move(item));
        } catch (const std::exception& error) {
            Log::Exception(
                fmt::format("An earned reward saved as '{}' could not be read, and is dropped", kRewardItemsKey),
                error);
        }
    }
}

void BoardRewardManager::OnRewardClick() {
    // Comes before the checks, so that a tap puts the hint away even when nothing can be claimed.
    HideTutorial();
    Log::Message("Reward clicked");
    if (m_RewardItems.empty()) return;

    const auto request = RequestEmptySlotEvent::Get(nullptr).SendGlobal(m_EventChannel);
    // Nothing has left the list yet, so returning here loses no reward and needs no save.
    if (request->result != EventResult::Success) return;
    const Ref<BoardSlot> slot = request->emptySlot;

    // The front has to be read before the erase, which moves the next reward into its place: of A
    // and B, A is placed and B is what the card shows next.
    const auto placed = ItemManager::CreateItem(slot, m_RewardItems.front(), true, true);
    m_RewardItems.erase(m_RewardItems.begin());
    // Started before the claim is announced, so that its listeners find the slot already locked
    // for the flight.
    FlyIn(placed, slot);

    // One event goes out twice: on the board's channel, where the selection moves to the new item,
    // and then without a channel.
    const auto claimed = RewardClaimedEvent::Get(placed);
    claimed.SendGlobal(m_EventChannel);
    claimed.SendGlobal();

    // Stored without the claimed reward, or a restart would offer it again.
    Serialize();
    UpdateVisuals();
}

void BoardRewardManager::FlyIn(const std::shared_ptr<ItemInstance>& item, Ref<BoardSlot> slot) const {
    const auto container = Helpers::BoardItemExtensions::ContentContainer(item);
    // Leaves before the lock is set, since without a flight nothing here would unlock the slot
    // again.
    if (!container) return;
    container->SetPosition(m_Icon->GetTransform().Position());
    slot->SetLocked(true);
    // Should the item go before it lands, the grid unlocks its slot, which may then take another in a flight of its
    // own.
    ItemContainerExtensions::AnimatePositionNoKill(*container, slot->GetScreenPosition(), kFlightSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete({Owner::None(), [slot, flown = std::weak_ptr(item)] {
                         // The weak pointer keeps no destroyed item alive. If A goes in mid-flight
                         // and B is flying to the same slot, A's landing finds another item there
                         // and leaves B's lock alone.
                         const auto landed = flown.lock();
                         if (slot && landed && slot->GetItem() == landed) slot->SetLocked(false);
                     }});
}

void BoardRewardManager::UpdateVisuals() {
    const bool showsCount = m_RewardItems.size() > 1;
    m_CounterBackground->SetEnabled(showsCount);
    m_CounterText->SetEnabled(showsCount);
    if (showsCount) m_CounterText->SetText(std::to_string(m_RewardItems.size()));

    // Whatever the last change started is stopped first. A closing fade left running would disable
    // the icon at its end although a new reward had come, and two rewards in one frame would apply
    // the visuals twice.
    Tweens::KillAll(*m_RewardPanel);
    Tweens::KillAll(*m_RewardCanvasGroup);
    m_PendingVisuals.Cancel();
    m_PendingVisuals = Conditional::WaitFrames(kFramesUntilVisuals).Do(Bind<&BoardRewardManager::ApplyVisuals>(this));
}

void BoardRewardManager::ApplyVisuals() {
    // Showing and hiding go through the canvas group, so the icon's own alpha has to be full; its
    // colour is kept.
    Color tint = m_Icon->GetColor();
    tint.a = 1;
    m_Icon->SetColor(tint);
    const Action refreshLayout = Bind<&BoardRewardManager::RefreshLayout>(this);

    if (m_RewardItems.empty()) {
        // The icon is disabled only when the fade is over. The next reward then finds it disabled
        // and takes the full sequence below, even with the same picture.
        Tweens::Fade(*m_RewardCanvasGroup, 0, kCardSeconds).SetEase(Ease::InQuad).OnComplete({this, [this] {
                                                                                                  m_Icon->SetEnabled(
                                                                                                      false);
                                                                                              }});
        Tweens::Scale(*m_RewardPanel, {0, 1, 1}, kCardSeconds).SetEase(Ease::InBack).OnUpdate(refreshLayout);
        return;
    }

    const Ref<Sprite> icon = IconOf(*m_RewardItems.front());
    // Started for an already open card too, so StartTutorial can follow any change that leaves
    // rewards waiting.
    Tweens::Scale(*m_RewardPanel, Vec3(1), kCardSeconds)
        .SetEase(Ease::OutBack)
        .OnUpdate(refreshLayout)
        .OnComplete(Bind<&BoardRewardManager::StartTutorial>(this));
    // With the same picture, a fade stopped at 0.8 just rises to 1, while one stopped at 0.3 goes
    // through the sequence below.
    if (m_Icon->Enabled() && m_Icon->GetSprite() == icon && m_RewardCanvasGroup->Alpha() > kShowingAlpha) {
        Tweens::Fade(*m_RewardCanvasGroup, 1, kCardSeconds).SetEase(Ease::OutQuad);
        return;
    }
    // The picture is swapped while the card is transparent. The canvas group is named as the
    // target so that UpdateVisuals, which kills by target, stops the whole sequence with its
    // callback.
    Tweens::NewSequence()
        .Append(Tweens::Fade(*m_RewardCanvasGroup, 0, kCardSeconds).SetEase(Ease::InQuad))
        .AppendCallback({this,
                         [this, icon] {
                             m_Icon->SetSprite(icon);
                             m_Icon->SetEnabled(true);
                         }})
        .Append(Tweens::Fade(*m_RewardCanvasGroup, 1, kCardSeconds).SetEase(Ease::OutQuad))
        .SetTarget(*m_RewardCanvasGroup);
}

void BoardRewardManager::RefreshLayout() const {
    Layout::MarkDirty(m_RewardParentLayoutGroup->Node());
}

void BoardRewardManager::StartTutorial() {
    SerializationContext& save = SerializationContext::Default();
    if (save.GetBool(kTutorialShownKey, false) || save.GetInt(kTutorialCountKey, 0) >= kMostTutorials) return;
    // One that is on its way already takes this opening too, or the next showing would use up several at once.
    if (m_TutorialPending) return;

    // Counted before it is shown, so a hint whose reward is claimed meanwhile still uses up one of
    // the three. A stored 0 becomes 1 and gets the long text, a stored 2 becomes 3, the last, and
    // a stored 3 is turned away above.
    m_TutorialCount = save.GetInt(kTutorialCountKey, 0) + 1;
    save.SetInt(kTutorialCountKey, m_TutorialCount);
    save.Push();
    m_TutorialPending = true;
    Conditional::Wait(kTutorialDelay).Do(Bind<&BoardRewardManager::OnTutorialDue>(this));
}

void BoardRewardManager::OnTutorialDue() {
    // An opening while the hint is up still counts, but the hint stays as it is.
    if (m_TutorialVisible) {
        m_TutorialPending = false;
        return;
    }
    const Ref<SceneTransitionManager> scenes = SceneTransitionManager::Instance();
    // Away from the board the pending flag stays set, so further openings neither count nor add a
    // second listener.
    if (scenes->CurrentSceneId() == SceneId::Board) {
        ShowTutorial();
    } else {
        scenes->AddSceneChangeListener(Bind<&BoardRewardManager::OnSceneChange>(this));
    }
}

void BoardRewardManager::OnSceneChange(SceneId scene) {
    if (scene != SceneId::Board) return;
    // Removed so that later returns to the board do not show the hint again; it needs the same
    // method and object as when it was added.
    SceneTransitionManager::Instance()->RemoveSceneChangeListener(Bind<&BoardRewardManager::OnSceneChange>(this));
    ShowTutorial();
}

void BoardRewardManager::ShowTutorial() {
    // Cleared before the check for an empty inbox, or StartTutorial would turn away every later
    // opening.
    m_TutorialPending = false;
    // Whatever it was to point at has been claimed meanwhile.
    if (m_RewardItems.empty()) return;
    m_TutorialVisible = true;
    Transform& card = *m_RewardPanel;
    Tutorial::SetFocusTarget(card, kTutorialFocusRadius, kTutorialFocusSoftness);
    Tutorial::HandClick(card, kEndless);
    Tutorial::SetBubbleText(m_TutorialCount <= kShowingsWithLongText ? kLongTutorialText : kShortTutorialText);
}

void BoardRewardManager::HideTutorial() {
    // The hint's parts belong to the shared Tutorial, so they are hidden only if this class has
    // put them up.
    if (!std::exchange(m_TutorialVisible, false)) return;
    Tutorial::HideFocus();
    Tutorial::HideHand();
    Tutorial::HideBubble();
}

}  // namespace BoardManagement::inline Core
