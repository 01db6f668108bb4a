#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "assets/atlas/PageLayout.h"

namespace AssetBuild {

/// Pixels with straight alpha, row by row from the top.
class Picture {
public:
    static Picture ReadPng(const std::filesystem::path& file);

    /// `pixel` holds its red, green, blue and alpha bytes in that order in memory.
    explicit Picture(Size size, uint32_t pixel = 0);

    Size GetSize() const { return m_Size; }
    /// Whether no pixel lets anything behind it show through.
    bool IsOpaque() const;
    uint32_t& At(int x, int y) { return m_Pixels.at(y * m_Size.width + x); }
    uint32_t At(int x, int y) const { return m_Pixels.at(y * m_Size.width + x); }

    /// Copies `picture` in, with its edge pixels repeated across the padding.
    void Paste(const Picture& picture, const PageLayout::Place& place);
    void WritePng(const std::filesystem::path& file) const;

private:
    Size m_Size;
    std::vector<uint32_t> m_Pixels;
};

}  // namespace AssetBuild
