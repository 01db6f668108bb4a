#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "events/saving/JsonSerialization.h"
#include "items/instance/ItemInstance.h"

namespace LevelProgression::inline Core {

/// One row of the level table: the cumulative experience at which the player leaves the level, and the items that
/// leaving it brings.
///
///     - experienceRequirement: 30
///       itemRewards: [Items/Coffee/Sack, Items/Experience/Star]
struct LevelData final : IJsonSerializable {
    static void Describe(TypeInfo<LevelData>& type);

    /// A whole object: the requirement first, then the rewards in order.
    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    int64_t experienceRequirement = 0;
    /// Prototypes, without slots. An entry may be null, or lack a template, and then gives nothing.
    std::vector<std::shared_ptr<BoardManagement::ItemInstance>> itemRewards;
};

/// The level table: row L - 1 belongs to level L, so the player can rise to one level above the last row.
class LevelDataCollection final : public DataAsset {
public:
    static void Describe(TypeInfo<LevelDataCollection>& type);

    /// A requirement that does not rise would let one gain pay two levels for the experience of one, and leave the bar
    /// of the second with nothing to fill.
    void OnValidate() override;

    std::vector<LevelData> levels;
};

}  // namespace LevelProgression::inline Core
