#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/SceneBehaviour.h"

namespace Engine {

/// A behaviour that its node's layout depends on. A derived class that overrides one of these hooks calls it too.
class LayoutBehaviour : public SceneBehaviour {
protected:
    LayoutBehaviour() = default;

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnRectChanged() override { MarkLayoutDirty(); }
    void OnParentChanged() override { MarkLayoutDirty(); }

    void MarkLayoutDirty() { Layout::MarkDirty(Node()); }

    template <class T>
    void ChangeSetting(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        MarkLayoutDirty();
    }
};

}  // namespace Engine
