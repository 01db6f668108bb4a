#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// How an image shows only a share of itself.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// The side at which a fill begins. A horizontal fill begins at the left unless this is `Right`, and a vertical one at
/// the bottom unless it is `Top`.
enum class FillOrigin { Bottom, Right, Top, Left };

/// Draws a sprite over its node's rectangle, or plain colour when it has none. All of the rectangle can be hit,
/// however little of it is drawn.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(TypeInfo<Image>& type);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { ChangeSetting(m_Sprite, sprite); }

    /// Whether a sprite that is not sliced keeps its shape, as large as fits and placed by the pivot.
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    /// Whether the sprite's borders keep their thickness. Where they do not fit they shrink, and corners stay round.
    /// A sliced image is taken for a surface, which loses its gloss in a disabled control.
    bool Sliced() const { return m_Sliced; }
    void SetSliced(bool sliced) { ChangeSetting(m_Sliced, sliced); }
    float BorderScale() const { return m_BorderScale; }
    void SetBorderScale(float scale) { ChangeSetting(m_BorderScale, scale); }

    /// A straight fill cuts a plain sprite off, and shortens a sliced one so that a bar keeps both its ends. A radial
    /// fill does not slice.
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    FillOrigin GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(FillOrigin origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    /// From 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    /// The size of the sprite; when sliced, of its borders alone.
    float PreferredWidth() const override { return NaturalSize().x; }
    float PreferredHeight() const override { return NaturalSize().y; }

    void OnValidate() override;
    void Draw(DrawList& list, const Color& color) override;
    bool IsOpaque() const override;

private:
    Vec2 NaturalSize() const;
    /// What a straight fill shows, in fractions of the whole.
    Rect FilledShare() const;

    Ref<Sprite> m_Sprite;
    bool m_PreserveAspect = false;
    bool m_Sliced = false;
    float m_BorderScale = 1;
    FillMethod m_FillMethod = FillMethod::None;
    FillOrigin m_FillOrigin = FillOrigin::Bottom;
    bool m_FillClockwise = true;
    float m_FillAmount = 1;
};

}  // namespace Engine
