#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "events/saving/AssetSerializationData.h"
#include "items/saves/BoardPicture.h"

namespace BoardManagement {

/// The key under which a slot's item is saved: "board_slot_12".
std::string SlotKey(std::string_view prefix, size_t index);

/// A shipped save with a starting board, which it holds as if the board had saved itself. It needs no database, since
/// the save is read before there is one.
class InitialSave final : public AssetSerializationData {
public:
    static void Describe(TypeInfo<InitialSave>& type);

    void PrepareDictionary() override;

    const BoardPicture& Board() const { return m_Board; }

private:
    /// The one that the board saves its slots under.
    std::string m_Prefix = "board";
    BoardPicture m_Board;
};

}  // namespace BoardManagement
