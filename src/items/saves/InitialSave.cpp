/*
 * Turns an authored board picture into save entries, one serialized item for each occupied cell,
 * keyed by the cell's index.
 */
#include "items/saves/InitialSave.h"

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"

namespace BoardManagement {

std::string SlotKey(std::string_view prefix, size_t index) {
    return fmt::format("{}_slot_{}", prefix, index);
}

void InitialSave::Describe(TypeInfo<InitialSave>& type) {
    type.Extends<AssetSerializationData>();
    type.Field("m_Prefix", &InitialSave::m_Prefix);
    type.Field("board", &InitialSave::m_Board);
}

void InitialSave::PrepareDictionary() {
    AssetSerializationData::PrepareDictionary();
    for (size_t index = 0; index < m_Board.cells.size(); ++index) {
        const auto& prototype = m_Board.cells[index];
        // An empty cell writes no entry but still uses up its index: cells {item, null, item} give
        // board_slot_0 and board_slot_2 with the default prefix.
        if (!prototype) continue;
        // An item that is read from a slot has only the components of its record.
        ItemInstance item(prototype->Template(), prototype->Components());
        item.TransferComponentsFromTemplate();
        AddEntry(SlotKey(m_Prefix, index), JsonSerialization::Serialize(item));
    }
}

}  // namespace BoardManagement
