#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "events/Namespaces.h"

namespace Core {

/// The loader's bar and percentage. The loader puts it on the overlay's canvas, which outlives the loader's own scene.
class ProgressOverlay final : public SceneBehaviour {
public:
    /// Keeps the node across scene loads, and starts from nothing.
    void Begin(Image& bar, Text& label);
    /// From 0 to 1. What is shown eases towards it.
    void SetProgress(float progress) { m_Progress = progress; }
    /// After a pause in which the game scenes settle, fades the node's canvas group out and destroys the node.
    void Finish();

private:
    void OnUpdate() override;

    void Show(float fill);
    void FadeOut();
    void Remove();

    Ref<Image> m_Bar;
    Ref<Text> m_Label;
    float m_Progress = 0;
};

}  // namespace Core
