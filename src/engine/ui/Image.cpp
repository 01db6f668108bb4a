#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/graphics/DrawList.h"

namespace Engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

Rect ShareOf(const Rect& whole, const Rect& share) {
    return Rect::Between(whole.PointAt(share.Min()), whole.PointAt(share.Max()));
}

Rect FitInside(const Rect& area, Vec2 shape, Vec2 pivot) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 min = area.Min() + (area.Size() - size) * pivot;
    return Rect::Between(min, min + size);
}

/// The factor on each axis, at most `scale`, at which two borders that are `thickness` together fit into `room`.
Vec2 BorderFit(Vec2 thickness, Vec2 room, float scale) {
    const auto fit = [&](int axis) {
        return thickness[axis] * scale > room[axis] ? room[axis] / thickness[axis] : scale;
    };
    return {fit(0), fit(1)};
}

/// Draws into `area`, which is what a fill leaves of `fullSize`.
void DrawSliced(DrawList& list, const Sprite& sprite, const Rect& area, Vec2 fullSize, float borderScale, Paint paint) {
    const Vec2 low(sprite.Border().left, sprite.Border().bottom);
    const Vec2 high(sprite.Border().right, sprite.Border().top);
    // A short bar is squeezed along its length only, or its ends would turn square and stick out of its track.
    const Vec2 fullFit = BorderFit(low + high, fullSize, std::max(borderScale, 0.0F));
    const Vec2 scale = BorderFit(low + high, area.Size(), std::min(fullFit.x, fullFit.y));

    const Rect& uv = sprite.Uv();
    const std::array cuts{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const std::array uvCuts{uv.Min(), uv.PointAt(low / sprite.Size()), uv.PointAt(1.0F - high / sprite.Size()),
                            uv.Max()};

    for (size_t row = 0; row + 1 < cuts.size(); ++row) {
        for (size_t column = 0; column + 1 < cuts.size(); ++column) {
            const auto cell = [row, column](const auto& at) {
                return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            if (cell(cuts).IsEmpty()) continue;
            // A middle that has little room left would blur the outline that runs through it from corner to corner.
            const Vec2 shrink = cell(uvCuts).Size() / uv.Size() * sprite.Size() / cell(cuts).Size();
            paint.squeeze = std::max(shrink.x, shrink.y) * std::min(scale.x, scale.y);
            list.AddRect(cell(cuts), cell(uvCuts), paint);
        }
    }
}

/// Draws one quad for each quarter turn that is begun.
void DrawRadial(DrawList& list, const Rect& area, const Rect& uv, FillOrigin origin, bool clockwise, float amount,
                const Paint& paint) {
    constexpr int kQuarters = 4;
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    /// From the centre to the middle of each side, in the order of `FillOrigin`.
    constexpr std::array<Vec2, kQuarters> kSides{{{0, -0.5F}, {0.5F, 0}, {0, 0.5F}, {-0.5F, 0}}};

    Vec2 from = kSides.at(static_cast<size_t>(origin));
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        const float sweep = Clamp01(amount * kQuarters - static_cast<float>(quarter));
        if (sweep == 0) return;

        const Vec2 to = clockwise ? Vec2(from.y, -from.x) : Vec2(-from.y, from.x);
        const bool passesCorner = sweep > 0.5F;
        const Vec2 end = passesCorner ? to + from * std::tan((1 - sweep) * kQuarterTurn)
                                      : from + to * std::tan(sweep * kQuarterTurn);
        const auto cornersIn = [&](const Rect& rect) {
            const auto at = [&rect](Vec2 fromCenter) { return rect.PointAt(fromCenter + 0.5F); };
            return std::array{rect.Center(), at(from), at(passesCorner ? from + to : end), at(end)};
        };
        list.AddQuad(cornersIn(area), cornersIn(uv), paint);
        from = to;
    }
}

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
    type.Extends<Graphic>();
    type.Field("sprite", &Image::m_Sprite);
    type.Field("preserveAspect", &Image::m_PreserveAspect);
    type.Field("sliced", &Image::m_Sliced);
    type.Field("borderScale", &Image::m_BorderScale);
    type.Field("fillMethod", &Image::m_FillMethod);
    type.Field("fillOrigin", &Image::m_FillOrigin);
    type.Field("fillClockwise", &Image::m_FillClockwise);
    type.Field("fillAmount", &Image::m_FillAmount);
    type.Operation("SetSprite", &Image::SetSprite);
    type.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::OnValidate() {
    if (m_FillAmount != Clamp01(m_FillAmount)) throw std::invalid_argument("fillAmount must be from 0 to 1");
    if (m_BorderScale <= 0) throw std::invalid_argument("borderScale must be above 0");
}

Vec2 Image::NaturalSize() const {
    if (!m_Sprite) return Vec2(0);
    const Insets& border = m_Sprite->Border();
    return m_Sliced ? Vec2(border.left + border.right, border.top + border.bottom) * m_BorderScale : m_Sprite->Size();
}

void Image::Draw(DrawList& list, const Color& color) {
    Rect area = GetTransform().GetRect();
    const Sprite* sprite = m_Sprite.Get();
    const bool isFilled = m_FillMethod != FillMethod::None;
    if (area.IsEmpty() || (isFilled && m_FillAmount == 0)) return;

    const Paint paint{.texture = sprite ? sprite->GetTexture().Get() : nullptr, .color = color, .isGlossy = m_Sliced};
    const Rect& uv = sprite ? sprite->Uv() : kWhole;
    if (sprite && m_PreserveAspect && !m_Sliced) area = FitInside(area, sprite->Size(), GetTransform().Pivot());

    if (m_FillMethod == FillMethod::Radial360) {
        DrawRadial(list, area, uv, m_FillOrigin, m_FillClockwise, m_FillAmount, paint);
    } else if (sprite && m_Sliced) {
        DrawSliced(list, *sprite, ShareOf(area, FilledShare()), area.Size(), m_BorderScale, paint);
    } else if (isFilled) {
        list.AddRect(ShareOf(area, FilledShare()), ShareOf(uv, FilledShare()), paint);
    } else {
        list.AddRect(area, uv, paint);
    }
}

bool Image::IsOpaque() const {
    // A fill leaves part of the rectangle bare, with or without a sprite.
    if (m_FillMethod != FillMethod::None) return false;
    if (!m_Sprite) return true;
    // A sprite that keeps its shape may leave bands of the rectangle bare.
    return m_Sprite->IsOpaque() && (m_Sliced || !m_PreserveAspect);
}

Rect Image::FilledShare() const {
    const float rest = 1 - m_FillAmount;
    switch (m_FillMethod) {
        case FillMethod::Horizontal: return {m_FillOrigin == FillOrigin::Right ? rest : 0, 0, m_FillAmount, 1};
        case FillMethod::Vertical: return {0, m_FillOrigin == FillOrigin::Top ? rest : 0, 1, m_FillAmount};
        default: return kWhole;
    }
}

}  // namespace Engine
