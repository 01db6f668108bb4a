#include "engine/text/KerningTable.h"

#include <bit>
#include <optional>
#include <span>
#include <utility>

namespace Engine {
namespace {

constexpr unsigned kPairAdjustment = 2;
/// The bit of a value record's format that says it holds a horizontal advance.
constexpr unsigned kAdvanceBit = 4;

/// A record within the table: a row of big-endian 16-bit words, some of them offsets from its start to other records.
struct Record {
    std::span<const uint8_t> table;
    size_t start = 0;

    unsigned operator[](size_t word) const {
        const size_t at = start + 2 * word;
        return at + 1 < table.size() ? table[at] << 8 | table[at + 1] : 0;
    }
    Record From(size_t word) const { return {table, start + 2 * word}; }
    Record Follow(size_t word) const { return {table, start + (*this)[word]}; }
};

/// In a counted list of entries of `stride` words, the first whose word number `key` is not below `glyph`.
std::optional<Record> LowerBound(Record list, size_t stride, size_t key, unsigned glyph) {
    size_t low = 0;
    for (size_t high = list[0]; low < high;) {
        const size_t middle = (low + high) / 2;
        list[1 + middle * stride + key] < glyph ? low = middle + 1 : high = middle;
    }
    return low < list[0] ? std::optional(list.From(1 + low * stride)) : std::nullopt;
}

/// In a counted list of (first glyph, last glyph, value).
std::optional<Record> FindRange(Record list, unsigned glyph) {
    const std::optional<Record> range = LowerBound(list, 3, 1, glyph);
    return range && (*range)[0] <= glyph ? range : std::nullopt;
}

/// In a counted list of entries that begin with a glyph.
std::optional<Record> FindEntry(Record list, size_t stride, unsigned glyph) {
    const std::optional<Record> entry = LowerBound(list, stride, 0, glyph);
    return entry && (*entry)[0] == glyph ? entry : std::nullopt;
}

std::optional<size_t> CoverageIndex(Record coverage, unsigned glyph) {
    if (const bool isList = coverage[0] == 1; isList) {
        const std::optional<Record> entry = FindEntry(coverage.From(1), 1, glyph);
        return entry ? std::optional((entry->start - coverage.From(2).start) / 2) : std::nullopt;
    }
    const std::optional<Record> range = FindRange(coverage.From(1), glyph);
    return range ? std::optional<size_t>((*range)[2] + glyph - (*range)[0]) : std::nullopt;
}

size_t ClassOf(Record classes, unsigned glyph) {
    if (const bool isList = classes[0] == 1; isList) {
        const unsigned index = glyph - classes[1];
        return index < classes[2] ? classes[3 + index] : 0;
    }
    const std::optional<Record> range = FindRange(classes.From(1), glyph);
    return range ? (*range)[2] : 0;
}

/// A subtable begins with its format, its coverage, and the formats of the values for the left and the right glyph.
/// Format 1 goes on with a counted list of pair sets; format 2 with two class definitions, their counts and a matrix.
std::optional<Record> FindValues(Record subtable, unsigned left, unsigned right) {
    const std::optional<size_t> covered = CoverageIndex(subtable.Follow(1), left);
    if (!covered) return std::nullopt;
    const size_t valueWords = std::popcount(subtable[2]) + std::popcount(subtable[3]);
    if (subtable[0] == 1) {
        const std::optional<Record> pair = FindEntry(subtable.Follow(5 + *covered), 1 + valueWords, right);
        return pair ? std::optional(pair->From(1)) : std::nullopt;
    }
    const size_t cell = ClassOf(subtable.Follow(4), left) * subtable[7] + ClassOf(subtable.Follow(5), right);
    return subtable.From(8 + cell * valueWords);
}

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> table) : m_Table(std::move(table)) {
    constexpr size_t kLookupList = 4;
    const Record lookups = Record{m_Table}.Follow(kLookupList);
    for (size_t i = 0; i < lookups[0]; ++i) {
        // Its type, its flags, and a counted list of subtables.
        const Record lookup = lookups.Follow(1 + i);
        if (lookup[0] != kPairAdjustment) continue;
        for (size_t j = 0; j < lookup[2]; ++j) m_Subtables.push_back(lookup.Follow(3 + j).start);
    }
}

int KerningTable::Between(unsigned leftGlyph, unsigned rightGlyph) const {
    for (const size_t start : m_Subtables) {
        const Record subtable{m_Table, start};
        const unsigned format = subtable[2];
        if ((format & kAdvanceBit) == 0) continue;
        if (const std::optional<Record> values = FindValues(subtable, leftGlyph, rightGlyph)) {
            return static_cast<int16_t>((*values)[std::popcount(format & (kAdvanceBit - 1))]);
        }
    }
    return 0;
}

}  // namespace Engine
