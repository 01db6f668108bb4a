#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "events/records/RoomEvents.h"
#include "rooms/data/RoomData.h"

namespace Rooms::inline Core {

/// The node of a room's content whose children are the variants of one block, child k for variant k. It shows one
/// of them or none, hides the block's placeholder while a variant shows, and stores the player's choice.
///
/// Its listeners live as long as the room's content.
class RoomItemBlockHolder : public SceneBehaviour {
public:
    static void Describe(TypeInfo<RoomItemBlockHolder>& type);

    Ref<RoomItemBlock> Block() const { return m_RoomItemBlock; }

    /// Hides every variant and the placeholder, then shows child `itemId`. Throws for an index that has no child.
    SceneNode& EnableItem(int itemId);
    void DisableAllItems();
    /// A node with children pops each of them instead of itself.
    static void AnimateItem(SceneNode& node);
    /// For the developer menu: shows the child at `index`, or a random one when there is none there. Stores nothing.
    void DebugEnableItem(int index);

protected:
    void OnValidate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<RoomItemBlock> m_RoomItemBlock;
    /// May be empty.
    Ref<SceneNode> m_Background;

private:
    bool IsAbout(const Ref<RoomItemBlock>& block) const;
    void OnPreview(PreviewRoomItemEvent& evt);
    void OnRestore(EnableUnlockedRoomItemEvent& evt);
    void OnChoice(UnlockRoomItemEvent& evt);

    bool m_IsListening = false;
};

/// A holder that repeats the choice made for a block of another room, as it stood when this copy of its room was made.
class ChoiceBasedRoomItem final : public RoomItemBlockHolder {
public:
    static void Describe(TypeInfo<ChoiceBasedRoomItem>& type);

    /// The block of the earlier room whose choice this one shows.
    Ref<RoomItemBlock> BoundBlock() const { return m_ItemToBind; }
    /// The place of that room in the list of rooms, counted from 0.
    int BoundRoomIndex() const { return m_BindedItemRoomId; }

private:
    void OnValidate() override;
    void OnStart() override;

    Ref<RoomItemBlock> m_ItemToBind;
    int m_BindedItemRoomId = 1;
};

/// Fades its sprite in from nothing when it starts.
class SpriteAlphaAnim final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SpriteAlphaAnim>& type);

private:
    void OnStart() override;

    float m_Duration = 1;
    Ref<SpriteRenderer> m_SpriteRenderer;
};

}  // namespace Rooms::inline Core
