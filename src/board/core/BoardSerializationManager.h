#pragma once

#include <limits>
#include <string>
#include <vector>

#include "board/core/BoardSlot.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"

namespace BoardManagement::inline Core {

/// Saves a board slot by slot and puts it back when the game starts. Every board event that changes a slot marks it;
/// last in the frame each marked slot's item is written once, as it is by then, and the store is committed once.
///
/// Each slot has the key "{prefix}_slot_{index}", holding an item record or "" for an empty slot. A player who has no
/// such key gets the initial save's.
class BoardSerializationManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<BoardSerializationManager>& type);

    /// The board is loaded this many frames after the scene starts, when the other managers are ready for it.
    static constexpr int kFramesUntilLoaded = 30;

    /// Last in the late phase, after everything that can change a slot within the frame.
    int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }

    /// Has the slot written at the end of the frame. Nothing happens until the board has been loaded.
    void SerializeSlot(Ref<BoardSlot> slot, bool notify);
    bool IsLoaded() const { return m_SerializationEnabled; }
    /// What the keys of its slots begin with.
    const std::string& Prefix() const { return m_Prefix; }
    /// Whether the save holds an item for the slot of that index, loaded or not.
    bool HoldsSavedItem(int index);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnLateUpdate() override;

    void LoadBoard();
    void LoadSlot(Ref<BoardSlot> slot, const std::string& key) const;
    void WriteSlot(Ref<BoardSlot> slot);
    const std::string& KeyOf(int index);

    void OnForceSerialize(ForceSerializeBoardSlotEvent& evt) { SerializeSlot(evt.slot, evt.Notify); }
    void OnCreateInstance(CreateInstanceEvent& evt) { SerializeSlot(evt.slot, true); }
    void OnDestroyInstance(DestroyInstanceEvent& evt) { SerializeSlot(evt.slot, true); }
    /// The spawned item's own slot is marked by its creation.
    void OnSourceSpawn(SourceSpawnEvent& evt) { SerializeSlot(evt.sourceSlot, true); }
    template <class Event>
    void OnSourceAndTarget(Event& evt);

    std::string m_Prefix = "board";
    /// Without it the board loads and announces its changes, but saves nothing.
    bool m_AutoSave = false;
    int m_EventChannel = Channel::kBoard;
    SerializationContext* m_SerializationContext = nullptr;
    /// Marked since the last write, each once.
    std::vector<Ref<BoardSlot>> m_DirtySlots;
    bool m_SerializationEnabled = false;
    /// By slot index, made once.
    std::vector<std::string> m_SlotKeys;
};

}  // namespace BoardManagement::inline Core
