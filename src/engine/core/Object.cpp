/*
 * Gives each object a handle at construction and takes it back at destruction, and numbers classes
 * so that cast verdicts can be looked up by index. Freed slots are reused under a new generation,
 * which is how stale handles are told apart.
 */
#include "engine/core/Object.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {

Handle HandleTable::Add(Object& object) {
    if (s_Free.empty()) {
        s_Free.push_back(static_cast<uint32_t>(s_Slots.size()));
        s_Slots.push_back({nullptr, 1});
    }
    const uint32_t index = s_Free.back();
    s_Free.pop_back();
    s_Slots[index].object = &object;
    return {index, s_Slots[index].generation};
}

void HandleTable::Remove(Handle handle) {
    Slot& slot = s_Slots[handle.index];
    slot.object = nullptr;
    // Wrapping round skips 0, which stands for no object.
    if (++slot.generation == 0) slot.generation = 1;
    s_Free.push_back(handle.index);
}

Object::Object() : m_Handle(HandleTable::Add(*this)) {}

Object::~Object() {
    HandleTable::Remove(m_Handle);
}

size_t Object::LookUpClassIndex() const {
    static std::unordered_map<std::type_index, uint32_t> indexes;
    // Numbers start at 1, as 0 means not looked up yet. Calling this from a base constructor would
    // keep the base's number, since typeid sees the base there.
    m_ClassIndex = indexes.try_emplace(typeid(*this), static_cast<uint32_t>(indexes.size() + 1)).first->second;
    return m_ClassIndex;
}

ClassFilter::~ClassFilter() = default;

bool ClassFilter::Learn(Object& object) {
    const size_t index = object.ClassIndex();
    if (index >= m_Verdicts.size()) m_Verdicts.resize(index + 1);
    m_Verdicts[index] = m_Test(&object) ? Verdict::Yes : Verdict::No;
    return m_Verdicts[index] == Verdict::Yes;
}

}  // namespace Engine
