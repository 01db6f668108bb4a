#include "engine/text/DistanceField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::DistanceField {
namespace {

constexpr int kFullCoverage = 255;
constexpr float kHalfCoverage = kFullCoverage / 2.0F;

/// For each texel, the squared distance to the nearest of the points that it was told of.
class NearestPoints {
public:
    NearestPoints(int width, int height)
        : m_Stride(width + kWindow), m_Squares(static_cast<size_t>(m_Stride) * (height + kWindow), kSpread * kSpread) {}

    /// In texels from the shape's corner, where the margin begins at minus `kSpread`.
    void Add(Vec2 point) {
        const glm::ivec2 first(std::max(ToInt(point.x), 0), std::max(ToInt(point.y), 0));
        const Vec2 toFirst = Vec2(first - kSpread) + 0.5F - point;
        std::array<float, kWindow> across;
        for (int x = 0; x < kWindow; ++x) across[x] = Square(toFirst.x + static_cast<float>(x));
        for (int y = 0; y <= 2 * kSpread; ++y) {
            const float down = Square(toFirst.y + static_cast<float>(y));
            float* row = &m_Squares[(first.y + y) * m_Stride + first.x];
            for (int x = 0; x < kWindow; ++x) {
                const float square = across[x] + down;
                row[x] = square < row[x] ? square : row[x];
            }
        }
    }

    float DistanceAt(int x, int y) const { return std::sqrt(m_Squares[y * m_Stride + x]); }

private:
    /// The texels that a point can reach, rounded up to whole vector registers.
    static constexpr int kWindow = (2 * kSpread + 1 + 3) / 4 * 4;

    static float Square(float value) { return value * value; }

    int m_Stride;
    std::vector<float> m_Squares;
};

int CoverageAt(const Bitmap& coverage, int x, int y) {
    const bool isInside = x >= 0 && y >= 0 && x < coverage.width && y < coverage.height;
    return isInside ? coverage.bytes[y * coverage.width + x] : 0;
}

bool IsCovered(int coverage) {
    return coverage > kFullCoverage / 2;
}

/// Adds every place between two neighbouring pixels at which the coverage passes one half.
void TraceOutline(const Bitmap& coverage, NearestPoints& outline) {
    for (int y = -1; y < coverage.height; ++y) {
        for (int x = -1; x < coverage.width; ++x) {
            const int here = CoverageAt(coverage, x, y);
            const auto cross = [&](int there, Vec2 direction) {
                if (IsCovered(here) == IsCovered(there)) return;
                const float share = (kHalfCoverage - static_cast<float>(here)) / static_cast<float>(there - here);
                outline.Add((Vec2(x, y) + 0.5F + direction * share) / float{kOversampling});
            };
            cross(CoverageAt(coverage, x + 1, y), {1, 0});
            cross(CoverageAt(coverage, x, y + 1), {0, 1});
        }
    }
}

}  // namespace

Bitmap FromCoverage(const Bitmap& coverage) {
    const auto texelsFor = [](int pixels) { return (pixels + kOversampling - 1) / kOversampling + 2 * kSpread; };
    const auto pixelAt = [](int texel) { return (texel - kSpread) * kOversampling + kOversampling / 2; };

    Bitmap field{texelsFor(coverage.width), texelsFor(coverage.height), Bitmap::Format::Alpha};
    NearestPoints outline(field.width, field.height);
    TraceOutline(coverage, outline);

    field.bytes.reserve(static_cast<size_t>(field.width) * field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float sign = IsCovered(CoverageAt(coverage, pixelAt(x), pixelAt(y))) ? 1 : -1;
            const float value = kOutlineValue + sign * outline.DistanceAt(x, y) * kValuePerTexel;
            field.bytes.push_back(ToInt<uint8_t>(value + 0.5F));
        }
    }
    return field;
}

void LevelSmallHoles(Bitmap& field, float depth) {
    const auto level = ToInt<uint8_t>(kOutlineValue - depth * kValuePerTexel);
    std::vector<bool> isSeen(field.bytes.size());
    std::vector<int> basin;
    const auto take = [&](int texel) {
        if (texel < 0 || texel >= std::ssize(isSeen) || isSeen[texel] || field.bytes[texel] >= kOutlineValue) return;
        isSeen[texel] = true;
        basin.push_back(texel);
    };

    for (int first = 0; first < std::ssize(isSeen); ++first) {
        basin.clear();
        take(first);
        // A step off the end of a row does no harm: it leads from the margin into the margin.
        for (size_t i = 0; i < basin.size(); ++i) {  // NOLINT(modernize-loop-convert): the basin grows as it is walked.
            for (const int step : {-1, 1, -field.width, field.width}) take(basin[i] + step);
        }
        const bool runsOut = std::ranges::any_of(basin, [&](int texel) { return field.bytes[texel] == 0; });
        if (runsOut) continue;
        for (const int texel : basin) field.bytes[texel] = std::max(field.bytes[texel], level);
    }
}

}  // namespace Engine::DistanceField
