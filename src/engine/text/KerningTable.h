#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// Reads the kerning of pairs from a font's glyph positioning table ("GPOS"), of which FreeType knows nothing.
class KerningTable {
public:
    KerningTable() = default;
    /// What a damaged table lacks reads as zero.
    explicit KerningTable(std::vector<uint8_t> table);

    /// What to add to the advance of the left glyph, in the font's own units.
    int Between(unsigned leftGlyph, unsigned rightGlyph) const;

private:
    std::vector<uint8_t> m_Table;
    /// Where the subtables that adjust pairs begin.
    std::vector<size_t> m_Subtables;
};

}  // namespace Engine
