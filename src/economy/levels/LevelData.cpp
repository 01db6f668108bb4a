/*
 * Writes and reads one row of the level table as a JSON object, under the same member names as in
 * its type description, and checks that the requirements of a table asset rise from row to row.
 */
#include "economy/levels/LevelData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Codec.h"
#include "engine/content/TypeInfo.h"

namespace LevelProgression::inline Core {

void LevelData::Describe(TypeInfo<LevelData>& type) {
    type.Field("experienceRequirement", &LevelData::experienceRequirement);
    type.Field("itemRewards", &LevelData::itemRewards);
}

void LevelData::Serialize(JsonWriter& writer) const {
    writer.BeginObject();
    writer.Member("experienceRequirement", experienceRequirement);
    writer.Name("itemRewards");
    JsonSerialization::Write(writer, itemRewards);
    writer.EndObject();
}

void LevelData::Deserialize(const JsonValue& object) {
    object.ReadMember("experienceRequirement", experienceRequirement);
    JsonSerialization::ReadMember(object, "itemRewards", itemRewards);
}

void LevelDataCollection::Describe(TypeInfo<LevelDataCollection>& type) {
    type.Field("levels", &LevelDataCollection::levels);
}

void LevelDataCollection::OnValidate() {
    // Starts at the second row, so a table with one row or none passes. Requirements of 30 and 30
    // fail at row 1, and the message names level 2, because rows count from 0 and levels from 1.
    for (size_t row = 1; row < levels.size(); ++row) {
        if (levels[row].experienceRequirement > levels[row - 1].experienceRequirement) continue;
        throw std::invalid_argument(fmt::format("the experience requirement of level {} does not rise above {}",
                                                row + 1, levels[row - 1].experienceRequirement));
    }
}

}  // namespace LevelProgression::inline Core
