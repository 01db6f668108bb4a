#pragma once

#include "engine/core/Math.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline TouchInput {

/// The state of the primary pointer, as `KInputModule` samples it at the beginning of every normal phase, with drags
/// and swipes measured from it. Positions are pixels of the screen.
///
/// The flags are those of the latest sample, while positions are read at the call: a query made before the sample of
/// a frame mixes the previous frame's flags with the pointer of this one.
class KInput {
public:
    /// Makes sure that the module is there to sample. Until then, nothing changes.
    static void Initialize();

    static Vec3 MouseDownPosition() { return Get().mouseDownPosition; }
    /// At a press, the press position.
    static Vec3 MousePreviousPosition() { return Get().mousePreviousPosition; }
    /// The movement between the two latest samples; zero at a press.
    static Vec3 MouseDelta() { return Get().mouseDelta; }
    /// Pressed in the frame of the sample.
    static bool MouseDown() { return Get().mouseDown; }
    /// Released in the frame of the sample.
    static bool MouseUp() { return Get().mouseUp; }
    static bool MouseHold() { return Get().mouseHold; }

    /// While on, another finger takes the pointer over.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    /// Where the pointer is now.
    static Vec3 MousePosition();

    /// These answer for the primary pointer, whatever the index.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);

    /// The movement since the previous sample along `axis`, which is not normalised, as a share of the screen's width
    /// times `sensitivity`. 0 unless the pointer is held.
    static float GetDrag(const Vec3& axis, float sensitivity);

    /// +1 once the pointer has travelled the screen's width over `sensitivity` along the axis from where it was
    /// pressed, -1 against it, and 0 before. With `requireRelease`, a press reports one swipe at most; without, every
    /// call reports again while the pointer stays that far.
    static int GetSwipe(const Vec3& axis, float sensitivity, bool requireRelease);
    /// Along the screen's right.
    static int GetSwipe(float sensitivity, bool requireRelease);

private:
    friend class KInputModule;

    struct State {
        Vec3 mouseDownPosition{0};
        Vec3 mousePreviousPosition{0};
        Vec3 mouseDelta{0};
        bool mouseDown = false;
        bool mouseUp = false;
        bool mouseHold = false;
        /// Set at each press, and cleared by the first swipe reported for it.
        bool canSwipe = false;
    };

    static float GetDrag(const Vec3& mouseAnchorPosition, const Vec3& axis, float sensitivity);
    static State& Get();
};

}  // namespace OrrinCommon::inline TouchInput
