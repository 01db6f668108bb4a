/*
 * Holds the drop table, hands out its items on request, and looks after the energy indicator and
 * the tapping hint on the item's slot. A derived source calls SpawnItem from its own tap handler;
 * that asks the board for a slot, takes a prototype from GetSpawnItem, creates the item and
 * announces it. Graphics updates drive the rest: each one refreshes the indicator and may schedule
 * a check of the hint. The hint takes over the whole screen's input, so m_TutorialVisible records
 * which source put it up and has to take it down. Whether it was followed is saved once for all
 * sources.
 */
#include "board/sources/Source.h"

#include <algorithm>
#include <stdexcept>

#include "board/core/BoardSlot.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/bus/GlobalEventManager.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "events/settings/GlobalSettings.h"
#include "framework/collections/WeightedRandom.h"
#include "items/instance/ItemManager.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement::inline Components {
namespace {

// One key for all sources: once the hint has been followed on one of them, none shows it again.
constexpr const char* kTutorialShownKey = "source_tutorial_shown";
/// Long enough for the item's graphics, and its neighbours', to have been made.
constexpr int kSettleFrames = 4;
constexpr const char* kIndicatorSprite = "Sprites/energy_indicator";
/// In slots, and in half slots from the item's middle: the lower left corner.
constexpr float kIndicatorSize = 0.32F;
constexpr float kIndicatorOffset = -0.6F;
constexpr float kPulseGrowth = 1.3F;
// The time of one swing. The pulse goes out and back, so a full beat takes 0.9 seconds.
constexpr float kPulseSeconds = 0.45F;
/// While the source cannot spawn.
constexpr Color kDimmedIndicator{0.75F, 0.75F, 0.75F, 0.9F};
/// A share of the screen's width.
constexpr float kTutorialFocusRadius = 0.2F;
constexpr float kTutorialFocusSoftness = 0.003F;

}  // namespace

void Source::Describe(TypeInfo<Source>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Field("startingItems", &Source::startingItems)
        .Add(Shown{"Starting Items", "Items to be generated at first, before randomized items"});
    type.Field("items", &Source::items)
        .Add(Shown{"Generated Items", "Items to be generated along with their randomization weights"});
}

void Source::OnValidate() const {
    const auto isWeight = [](const WeightedItem& entry) { return entry.weight >= 0; };
    // An empty table passes, which allows a source that lives on its starting items alone. A
    // weight that is not a number fails the comparison and is refused.
    if (!std::ranges::all_of(items, isWeight)) throw std::invalid_argument("a weight must be a number, not below 0");
    // One entry is given whatever its weight, but a choice among several needs some weight.
    const auto hasWeight = [](const WeightedItem& entry) { return entry.weight > 0; };
    // Weights of 0 and 0 are refused, 0 and 3 are accepted, and so is a single entry of 0.
    if (items.size() > 1 && std::ranges::none_of(items, hasWeight))
        throw std::invalid_argument("a drop table of several items needs a positive weight");
}

void Source::FillTemplateParameters(ItemComponent& other) const {
    auto& source = As<Source>(other);
    // The two lists are taken together or not at all: an item with either one filled gets neither
    // from the template, so saved and authored tables never mix. Starting items stay in their list
    // after being handed out, so a partly used source still counts as having its own.
    if (!source.items.empty() || !source.startingItems.empty()) return;
    source.items = items;
    source.startingItems = startingItems;
}

void Source::Initialize() {
    ItemComponent::Initialize();
    // Looked at when the item is initialised, not after each spawn, so a source that runs dry
    // while in play is not removed by this check.
    if (!HasNothingLeft()) return;
    Conditional::WaitFrames(kSettleFrames).Do(Bind<&Source::DestroyIfExhausted>(this));
}

void Source::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&Source::OnUpdateGraphics>(this));
    // Low priority lets other listeners answer first. The method is virtual, so a derived source's
    // own text is used through this same binding.
    listeners.AddListener(Bind<&Source::OnGetDescriptionText>(this), Priority::Low);
}

void Source::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&Source::OnUpdateGraphics>(this));
    listeners.RemoveListener(Bind<&Source::OnGetDescriptionText>(this));
}

void Source::Dispose() {
    ItemComponent::Dispose();
    if (const Ref<GraphicLayer> indicator = SourceIndicator()) {
        // The pulse repeats without end, so it has to be stopped before the layer is given up, or
        // it would go on resizing a rectangle that this source no longer owns.
        Tweens::KillAll(indicator->Rect());
        m_SourceIndicator.Remove(*this);
    }
    // A hint that outlived its source would keep the board from every touch. It was not followed, so it comes again.
    if (std::exchange(m_TutorialVisible, false) && !WasTutorialFollowed()) HideTutorial();
}

// The starting items are written in full together with the index, not just those left: three items
// with an index of 2 means that one is still to come.
void Source::Serialize(JsonWriter& writer) const {
    writer.Member("startingItemIndex", startingItemIndex);
    writer.Name("startingItems");
    JsonSerialization::Write(writer, startingItems);
    writer.Name("items");
    writer.BeginArray();
    for (const WeightedItem& entry : items) JsonSerialization::WriteObject(writer, entry);
    writer.EndArray();
}

// A member that is absent keeps its current value. The index must not stay negative, because it is
// cast to an unsigned type later, where -1 would become a huge number and pass over all the
// starting items.
void Source::Deserialize(const JsonValue& object) {
    object.ReadMember("startingItemIndex", startingItemIndex);
    // A save that holds less has handed out none.
    startingItemIndex = std::max(startingItemIndex, 0);
    JsonSerialization::ReadMember(object, "startingItems", startingItems);
    JsonSerialization::ReadMember(object, "items", items);
}

// The order protects the table: permission comes before GetSpawnItem, because taking a starting
// item moves the index on and a refusal afterwards would lose that item.
bool Source::SpawnItem(ClickEvent& evt) {
    EndTutorial();
    if (evt.result == EventResult::Canceled) return false;

    // Creating and announcing the item runs other code that may remove this source, so the item is
    // held and the channel is read beforehand.
    const auto keepAlive = Item();
    const int channel = SlotChannel();
    // The event is a question: a listener on the board's channel fills in the result and the
    // target slot, and both are needed to go on.
    const auto permission = SourceSpawnPermissionEvent::Get(evt.slot).SendGlobal(channel);
    const Ref<BoardSlot> target = permission->targetSlot;
    if (permission->result != EventResult::Success || !target) return false;

    const std::shared_ptr<ItemInstance> prototype = GetSpawnItem();
    if (!prototype) {
        OnNoItemToBeSpawned();
        return false;
    }
    const std::shared_ptr<ItemInstance> spawned = ItemManager::CreateItem(target, prototype);
    // Sent twice, first to listeners on this board's channel and then to those that listen without
    // one.
    SourceSpawnEvent::Get(evt.slot, target, spawned).SendGlobal(channel).SendGlobal();
    return true;
}

// Changes state while starting items are left, so call it only when the item will really be used.
// With two starting items, the first two calls return them and leave the index at 2; from the
// third on the table is used, and its entries are never used up.
std::shared_ptr<ItemInstance> Source::GetSpawnItem() {
    if (static_cast<size_t>(startingItemIndex) < startingItems.size())
        return startingItems[static_cast<size_t>(startingItemIndex++)];
    if (items.empty()) return nullptr;
    // A lone entry is returned without a draw, which is why its weight may be 0.
    if (items.size() == 1) return items.front().item;

    // Two lists in step: the weight at a position belongs to the prototype at the same position.
    std::vector<std::shared_ptr<ItemInstance>> prototypes;
    std::vector<float> weights;
    for (const WeightedItem& entry : items) {
        prototypes.push_back(entry.item);
        weights.push_back(entry.weight);
    }
    return WeightedRandom::Get(prototypes, weights);
}

void Source::ToggleSourceIndicatorAnimation(bool enable) {
    // Used without a check, so callers must have made sure that the indicator exists.
    Transform& rect = SourceIndicator()->Rect();
    m_IsPulsing = enable;
    // From rest, so that pulses that follow each other do not grow.
    const Vec2 rest = GlobalSettings::Get().BoardItemIconSizeMultiplier * BoardSlot::Size() * kIndicatorSize;
    rect.SetSizeDelta(rest);
    Tweens::KillAll(rect);
    // When stopping, the indicator is left at its resting size, as the steps above have already
    // undone any growth.
    if (!enable) return;
    Tweens::Resize(rect, rest * kPulseGrowth, kPulseSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kEndless, LoopType::Yoyo);
}

// The colour is set on each call, but the pulse is touched only when the state changes, so
// frequent calls do not make it start over.
void Source::UpdateSourceIndicator() {
    const Ref<GraphicLayer> indicator = SourceIndicator();
    if (!indicator) return;
    if (const Ref<Image> image = indicator->Graphic().As<Image>())
        image->SetColor(IsActive() ? Color::White() : kDimmedIndicator);
    if (m_IsPulsing != IsActive()) ToggleSourceIndicatorAnimation(IsActive());
}

void Source::ShowTutorialIfRequired() {
    // At most one check waits at a time, and none is scheduled while this source shows the hint.
    if (m_TutorialVisible || !m_TutorialCheck.IsDone()) return;
    m_TutorialCheck = Conditional::WaitFrames(kSettleFrames).Do(Bind<&Source::CheckTutorial>(this));
}

// The hint counts as followed only if it was visible on this source, so tapping a source before it
// has appeared does not use it up. The flag is cleared in either case, which makes repeated calls
// harmless: a derived tap handler may call this before SpawnItem does.
void Source::EndTutorial() {
    // Two sources may have shown it together. Once one has ended it, the screen may be showing another hint.
    if (!std::exchange(m_TutorialVisible, false) || WasTutorialFollowed()) return;
    // The next commit of any writer keeps it.
    SerializationContext::Default().SetBool(kTutorialShownKey, true);
    HideTutorial();
}

void Source::OnGetDescriptionText(GetDescriptionTextEvent& evt) {
    *evt.StringBuilder += IsAtTopLevel() ? "Tap " : "Merge or tap ";
    *evt.StringBuilder += "to create new items!";
    evt.Consume();
}

// Does no more than log; a derived source can override it to react to an empty table.
void Source::OnNoItemToBeSpawned() {
    Log::Message("No item to spawn found for item {}", Item()->Template()->visibleName);
}

// Needs the item to be on a slot.
int Source::SlotChannel() const {
    return Item()->GetSlot()->EventChannel();
}

bool Source::IsAtTopLevel() const {
    const auto item = Item();
    return item->Level() >= item->ChainMaxLevel();
}

// A table with entries never runs out, so exhaustion is possible only for a source made of
// starting items alone.
bool Source::HasNothingLeft() const {
    return static_cast<size_t>(startingItemIndex) >= startingItems.size() && items.empty();
}

void Source::DestroyIfExhausted() {
    // The item may have been merged or removed during the frames waited.
    if (!IsAttached()) return;
    ItemManager::DestroyItem(Item());
}

// The order counts: stop the pulse of a covered item, let the layer be made or dropped, then set
// its look. Stopping also clears m_IsPulsing, so that an indicator made later starts pulsing
// again.
void Source::OnUpdateGraphics(UpdateGraphicsEvent& evt) {
    // The pulse stops before the layer goes back to be used by another item.
    if (SourceIndicator() && evt.result == EventResult::Canceled) ToggleSourceIndicatorAnimation(false);
    if (UsesEnergy()) {
        const OverlayChange change = m_SourceIndicator.Update(evt, *this, [] {
            return OverlayLayer::Request{.sprite = Resources::Load<Sprite>(kIndicatorSprite),
                                         .sortingOrder = GraphicLayer::kSourceIndicator,
                                         .isDynamic = true,
                                         .size = Vec2(kIndicatorSize),
                                         .offset = Vec2(kIndicatorOffset),
                                         .failure = "Create source indicator graphic not successful"};
        });
        // A newly requested layer knows nothing of the source's state yet, so its colour and pulse
        // are set here.
        if (change == OverlayChange::Requested) UpdateSourceIndicator();
    }
    ShowTutorialIfRequired();
}

// Runs some frames after it was asked for, so it tests everything afresh: the item may have left,
// been covered or moved, or another source's hint may have been followed meanwhile.
void Source::CheckTutorial() {
    if (!IsAttached() || m_TutorialVisible) return;
    const auto item = Item();
    // Only sources that cost energy have an indicator.
    if (item->IsLockedOrHidden() || !SourceIndicator() || WasTutorialFollowed()) return;
    const Ref<BoardSlot> slot = item->GetSlot();
    // The overlay closes the main board to the finger: a hint pointing into the storeroom, which is not in view,
    // would leave the player nothing to touch.
    if (!slot || slot->EventChannel() != Channel::kBoard) return;

    Log::Message("source tutorial shown");
    // All input is switched off first, and then this slot's raycaster and graphic are switched
    // back on. The other way round, the tap that the hint asks for would be blocked too.
    Tutorials::Tutorial::DisableAllGraphicRaycasters();
    if (const auto raycaster = slot->Node().GetComponentInParent<GraphicRaycaster>()) raycaster->SetEnabled(true);
    if (const Ref<Graphic> graphic = slot->Raycaster()) graphic->SetRaycastTarget(true);
    Tutorials::Tutorial::SetFocusTarget(slot->SelfTransform(), kTutorialFocusRadius, kTutorialFocusSoftness);
    Tutorials::Tutorial::HandClick(slot->SelfTransform(), kEndless);
    Tutorials::Tutorial::SetBubbleText("Some items spawn other items. Tap to spawn items!");
    // From here on this source has to end the hint, through EndTutorial on a tap or through
    // Dispose when it goes.
    m_TutorialVisible = true;
}

// Read from the save on each call, so that a source notices when another one has ended the hint.
bool Source::WasTutorialFollowed() {
    return SerializationContext::Default().GetBool(kTutorialShownKey, false);
}

// The counterpart of CheckTutorial's screen changes; anything more shown there has to be hidden
// here. It acts on the whole screen, so callers first make sure that the hint still belongs to
// them.
void Source::HideTutorial() {
    Tutorials::Tutorial::EnableAllGraphicRaycasters();
    Tutorials::Tutorial::HideFocus();
    Tutorials::Tutorial::HideHand();
    Tutorials::Tutorial::HideBubble();
}

}  // namespace BoardManagement::inline Components
