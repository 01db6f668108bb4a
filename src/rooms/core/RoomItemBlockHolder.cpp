/*
 * Shows the chosen variant of a room's block by activating one child of the holder's node.
 * Preview, restore and choice events reach each listening holder, which ignores those about other
 * blocks and passes the rest to EnableItem. A preview changes only what is shown, while a choice
 * is also saved, under the key that RoomItemManager reads when it restores the room.
 * ChoiceBasedRoomItem reuses the display but reads its variant once at start, and SpriteAlphaAnim
 * is a separate fade-in.
 */
#include "rooms/core/RoomItemBlockHolder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Random.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "rooms/core/RoomItemManager.h"

namespace Rooms::inline Core {
namespace {

constexpr float kPopStartScale = 0.8F;
constexpr float kPopDuration = 0.5F;

void Pop(Transform& transform) {
    // A pop cut short puts its element back at rest first, so that a variant previewed again in quick succession
    // does not keep the smaller size that it had at that moment.
    Tweens::KillAll(transform);
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(scale * kPopStartScale);
    // The action holds a reference and tests it, because the element may be gone by the time the
    // tween is killed.
    const Action rest{Owner::None(), [element = Ref<Transform>(transform), scale] {
                          if (element) element->SetLocalScale(scale);
                      }};
    Tweens::Scale(transform, scale, kPopDuration).SetEase(Ease::InOutBack).SetTarget(transform).OnKill(rest);
}

}  // namespace

void RoomItemBlockHolder::Describe(TypeInfo<RoomItemBlockHolder>& type) {
    type.Field("roomItemBlock", &RoomItemBlockHolder::m_RoomItemBlock);
    type.Field("background", &RoomItemBlockHolder::m_Background);
}

void RoomItemBlockHolder::OnValidate() {
    RequireFields({{"roomItemBlock", m_RoomItemBlock}});
}

void RoomItemBlockHolder::OnStart() {
    GEM::AddListener(Bind<&RoomItemBlockHolder::OnPreview>(this));
    GEM::AddListener(Bind<&RoomItemBlockHolder::OnRestore>(this), Priority::Critical);
    GEM::AddListener(Bind<&RoomItemBlockHolder::OnChoice>(this));
    m_IsListening = true;
}

void RoomItemBlockHolder::OnDestroy() {
    // ChoiceBasedRoomItem replaces OnStart without calling this class's version, so it registers
    // nothing and has nothing to remove here.
    if (!m_IsListening) return;
    GEM::RemoveListener(Bind<&RoomItemBlockHolder::OnPreview>(this));
    GEM::RemoveListener(Bind<&RoomItemBlockHolder::OnRestore>(this));
    GEM::RemoveListener(Bind<&RoomItemBlockHolder::OnChoice>(this));
}

SceneNode& RoomItemBlockHolder::EnableItem(int itemId) {
    // Hiding comes before the range check, so after a throw the holder shows nothing.
    DisableAllItems();
    if (itemId < 0 || itemId >= Node().ChildCount()) {
        throw std::out_of_range(fmt::format("The block '{}' has no variant {}", m_RoomItemBlock->blockName, itemId));
    }
    SceneNode& shown = *Node().Children()[static_cast<size_t>(itemId)];
    shown.SetActive(true);
    return shown;
}

void RoomItemBlockHolder::DisableAllItems() {
    for (const auto& child : Node().Children()) child->SetActive(false);
    if (m_Background) m_Background->SetActive(false);
}

void RoomItemBlockHolder::AnimateItem(SceneNode& node) {
    if (node.ChildCount() == 0) return Pop(node.GetTransform());
    for (const auto& child : node.Children()) Pop(child->GetTransform());
}

void RoomItemBlockHolder::DebugEnableItem(int index) {
    const int count = Node().ChildCount();
    if (count == 0) return;
    // With 3 children, indexes 0 to 2 are taken as given, while -1 or 3 leads to a random pick.
    EnableItem(index < 0 || index >= count ? Random::Range(0, count) : index);
}

bool RoomItemBlockHolder::IsAbout(const Ref<RoomItemBlock>& block) const {
    // Blocks are matched by id, so two separate objects with the same blockID count as the same
    // block.
    return block && m_RoomItemBlock && block->blockID == m_RoomItemBlock->blockID;
}

void RoomItemBlockHolder::OnPreview(PreviewRoomItemEvent& evt) {
    if (!IsAbout(evt.roomItem.roomItemBlock)) return;
    AnimateItem(EnableItem(evt.roomItem.itemId));
}

void RoomItemBlockHolder::OnRestore(EnableUnlockedRoomItemEvent& evt) {
    if (!IsAbout(evt.roomItemBlock)) return;
    // The event carries no variant number. Its sender must have written currentUnlockedItemId into
    // the block beforehand.
    EnableItem(evt.roomItemBlock->currentUnlockedItemId);
}

void RoomItemBlockHolder::OnChoice(UnlockRoomItemEvent& evt) {
    if (!IsAbout(evt.roomItem.roomItemBlock)) return;
    SerializationContext& context = SerializationContext::Default();
    // The key takes the current room index, so block 7 chosen in room 2 is stored as
    // unlocked_room_item_id_2_7.
    context.SetInt(RoomItemManager::ChosenVariantKey(RoomItemManager::CurrentRoomIndex(), m_RoomItemBlock->blockID),
                   evt.roomItem.itemId);
    context.Push();
    SceneNode& shown = EnableItem(evt.roomItem.itemId);
    // A block with several variants popped when the player previewed them.
    if (!m_RoomItemBlock->IsUpgradeable()) AnimateItem(shown);
}

void ChoiceBasedRoomItem::Describe(TypeInfo<ChoiceBasedRoomItem>& type) {
    type.Extends<RoomItemBlockHolder>();
    type.Field("m_ItemToBind", &ChoiceBasedRoomItem::m_ItemToBind);
    type.Field("m_BindedItemRoomId", &ChoiceBasedRoomItem::m_BindedItemRoomId);
}

// The base check is not called, so this kind of holder may leave roomItemBlock empty.
void ChoiceBasedRoomItem::OnValidate() {
    RequireFields({{"m_ItemToBind", m_ItemToBind}});
}

void ChoiceBasedRoomItem::OnStart() {
    const int chosen = SerializationContext::Default().GetInt(
        RoomItemManager::ChosenVariantKey(m_BindedItemRoomId, m_ItemToBind->blockID), RoomItemBlock::kNoChosenVariant);
    // Without a saved choice in the other room, the first variant is shown.
    EnableItem(chosen == RoomItemBlock::kNoChosenVariant ? 0 : chosen);
}

void SpriteAlphaAnim::Describe(TypeInfo<SpriteAlphaAnim>& type) {
    type.Field("duration", &SpriteAlphaAnim::m_Duration);
}

void SpriteAlphaAnim::OnStart() {
    m_SpriteRenderer = Node().GetComponent<SpriteRenderer>();
    if (!m_SpriteRenderer) return;
    // The fade runs from clear to plain white, which replaces any tint that the sprite was given
    // in the scene.
    m_SpriteRenderer->SetColor(Color::Clear());
    Tweens::Tint(*m_SpriteRenderer, Color::White(), m_Duration);
}

}  // namespace Rooms::inline Core
