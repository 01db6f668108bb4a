#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Material.h"
#include "engine/layout/LayoutBehaviour.h"

namespace Engine {

class DrawList;

/// Something that a canvas draws in its node's rectangle, and that the pointer can hit there.
class Graphic : public LayoutBehaviour {
public:
    static void Describe(TypeInfo<Graphic>& type);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// None means the plain shader.
    Ref<Material> GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material) { m_Material = material; }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }

    /// Whether the clipping of its ancestors applies to it.
    bool Maskable() const { return m_Maskable; }
    void SetMaskable(bool maskable) { m_Maskable = maskable; }

    /// Adds its quads, in the node's own space: the canvas has set the list's transform, clip and material.
    /// `color` is its own colour with the fades and tints of its ancestors worked in.
    virtual void Draw(DrawList& list, const Color& color) = 0;
    /// Whether it covers all of its node's rectangle with pixels that let nothing behind them show, when its colour is
    /// opaque too.
    virtual bool IsOpaque() const { return false; }

private:
    Color m_Color = Color::White();
    Ref<Material> m_Material;
    bool m_RaycastTarget = true;
    bool m_Maskable = true;
};

}  // namespace Engine
