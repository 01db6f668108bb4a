#pragma once

#include <span>

#include "engine/scene/SceneBehaviour.h"

namespace Engine {

class Camera;

/// Shows the graphics on and below its node, parents behind children, for as long as it and every canvas above it are
/// enabled. Switching it costs next to nothing and runs no hook below it.
///
/// A root canvas, one with no other above it, keeps its node over the whole screen, so that world positions below it
/// are pixels of the screen. That holds before any other behaviour is created, and also while it is disabled.
class Canvas final : public SceneBehaviour {
public:
    static constexpr int kExecutionOrder = -30'000;

    static void Describe(TypeInfo<Canvas>& type);

    /// The shown canvases that sort on their own, from back to front. Good until the next call.
    static std::span<const Canvas* const> Layers();
    /// Whether a child is drawn as part of the same layer as its parent.
    static bool ContinuesLayer(const SceneNode& child);
    /// Whether a graphic on this node would be drawn.
    static bool Shows(const SceneNode& node);

    bool IsRoot() const;

    /// A higher order is drawn in front and hit first; among equals, hierarchy order decides.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    /// Whether a nested canvas goes by its own order, and free of the clipping above it, instead of by its place in the
    /// hierarchy.
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides) { m_OverrideSorting = overrides; }

    /// Pixels of the screen to one unit of a root canvas.
    float ScaleFactor() const { return m_ScaleFactor; }
    /// Throws `std::invalid_argument` unless the factor is positive.
    void SetScaleFactor(float factor);
    /// The part of the screen that it draws on, which is all of it.
    Rect PixelRect() const;

    /// The camera whose view lies behind this canvas. It has no bearing on how the canvas is drawn.
    Ref<Camera> WorldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(Ref<Camera> camera) { m_WorldCamera = camera; }

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void OnCreate() override;
    void OnUpdate() override { FitToScreen(); }
    void OnParentChanged() override { FitToScreen(); }

    void FitToScreen();

    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1;
    Ref<Camera> m_WorldCamera;
};

}  // namespace Engine
