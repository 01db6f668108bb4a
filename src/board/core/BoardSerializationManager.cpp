#include "board/core/BoardSerializationManager.h"

#include <algorithm>
#include <memory>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "framework/steps/Conditional.h"
#include "items/instance/ItemManager.h"

namespace BoardManagement::inline Core {
namespace {

/// A merge marks no more than its two slots, and most frames mark none.
constexpr size_t kUsualDirtySlots = 8;

}  // namespace

void BoardSerializationManager::Describe(TypeInfo<BoardSerializationManager>& type) {
    type.Field("m_Prefix", &BoardSerializationManager::m_Prefix);
    type.Field("m_AutoSave", &BoardSerializationManager::m_AutoSave);
    type.Field("m_EventChannel", &BoardSerializationManager::m_EventChannel);
}

void BoardSerializationManager::OnCreate() {
    m_SerializationContext = &SerializationContext::Default();
    m_DirtySlots.reserve(kUsualDirtySlots);

    // VeryLow, so that the grid has placed, moved or removed the items by the time a slot is marked.
    GEM::AddListener(Bind<&BoardSerializationManager::OnForceSerialize>(this), Priority::Normal, m_EventChannel);
    GEM::AddListener(Bind<&BoardSerializationManager::OnCreateInstance>(this), Priority::VeryLow, m_EventChannel);
    GEM::AddListener(Bind<&BoardSerializationManager::OnDestroyInstance>(this), Priority::VeryLow, m_EventChannel);
    GEM::AddListener(Bind<&BoardSerializationManager::OnSourceSpawn>(this), Priority::VeryLow, m_EventChannel);
    GEM::AddListener(Bind<&BoardSerializationManager::OnSourceAndTarget<MergeEvent>>(this), Priority::VeryLow,
                     m_EventChannel);
    GEM::AddListener(Bind<&BoardSerializationManager::OnSourceAndTarget<MoveEvent>>(this), Priority::VeryLow,
                     m_EventChannel);
    GEM::AddListener(Bind<&BoardSerializationManager::OnSourceAndTarget<SwapEvent>>(this), Priority::VeryLow,
                     m_EventChannel);
}

void BoardSerializationManager::OnStart() {
    Conditional::WaitFrames(kFramesUntilLoaded).Do(Bind<&BoardSerializationManager::LoadBoard>(this));
}

template <class Event>
void BoardSerializationManager::OnSourceAndTarget(Event& evt) {
    SerializeSlot(evt.sourceSlot, true);
    SerializeSlot(evt.targetSlot, true);
}

void BoardSerializationManager::SerializeSlot(Ref<BoardSlot> slot, bool notify) {
    // The items that the load itself places are what the save holds already.
    if (!m_SerializationEnabled) return;
    if (notify) BoardModifiedEvent::Get().SendGlobal(m_EventChannel);
    if (!m_AutoSave || !slot) return;
    // The record is taken when the frame's slots are written: a source lowers its count after its spawn is announced.
    if (std::ranges::find(m_DirtySlots, slot) == m_DirtySlots.end()) m_DirtySlots.push_back(slot);
}

void BoardSerializationManager::OnLateUpdate() {
    if (m_DirtySlots.empty()) return;
    for (const Ref<BoardSlot> slot : m_DirtySlots) WriteSlot(slot);
    m_DirtySlots.clear();
    m_SerializationContext->Push();
}

void BoardSerializationManager::WriteSlot(Ref<BoardSlot> slot) {
    if (!slot) return;
    const auto item = slot->GetItem();
    std::string text;
    try {
        if (item) text = JsonSerialization::Serialize(*item);
    } catch (const std::exception& error) {
        // Stored empty rather than left as it was: the old text may be of an item that has since moved, and would come
        // back beside it after a restart.
        Log::Exception(fmt::format("Slot {} could not be saved, and is stored empty", slot->GetIndex()), error);
        text.clear();
    }
    m_SerializationContext->SetString(KeyOf(slot->GetIndex()), text);
}

bool BoardSerializationManager::HoldsSavedItem(int index) {
    // Asked before this board has started, too.
    return !SerializationContext::Default().GetString(KeyOf(index), "").empty();
}

const std::string& BoardSerializationManager::KeyOf(int index) {
    if (index < 0) throw std::out_of_range(fmt::format("A slot cannot have the index {}", index));
    for (auto count = m_SlotKeys.size(); count <= static_cast<size_t>(index); ++count) {
        m_SlotKeys.push_back(fmt::format("{}_slot_{}", m_Prefix, count));
    }
    return m_SlotKeys[static_cast<size_t>(index)];
}

void BoardSerializationManager::LoadBoard() {
    // Asked now rather than at the start: a board may have changed its list of slots since.
    const auto request = RequestSlotsEvent::Get().SendGlobal(m_EventChannel);
    static const std::vector<Ref<BoardSlot>> none;
    const std::vector<Ref<BoardSlot>>& slots =
        request->result == EventResult::Success && request->slots ? *request->slots : none;

    for (size_t i = 0; i < slots.size(); ++i) LoadSlot(slots[i], KeyOf(static_cast<int>(i)));
    m_SerializationEnabled = true;

    const auto initialized = BoardInitializedEvent::Get(slots).SendGlobal(m_EventChannel);
    SendGlobal(*initialized, Channel::kGame);
}

void BoardSerializationManager::LoadSlot(Ref<BoardSlot> slot, const std::string& key) const {
    const std::string text = m_SerializationContext->GetString(key, "");
    if (text.empty()) return;
    try {
        // A null record is an empty slot too.
        if (auto item = JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(text)) {
            ItemManager::CreateItemJson(slot, std::move(item));
        }
    } catch (const std::exception& error) {
        // The slot stays empty, and its text stays stored until the slot is next written.
        Log::Error("Error deserializing slot: {} (saved as '{}')", Log::TextOf(error), key);
        Log::Error("Slot json of '{}': {}", key, text);
    }
}

}  // namespace BoardManagement::inline Core
