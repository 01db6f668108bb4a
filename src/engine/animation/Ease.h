#pragma once

namespace Engine {

/// How progress is spread over time. `In` starts gently, `Out` ends gently, and `InOut` does both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// With this the back easings swing out by a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158F;

/// The progress at the fraction `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on. In between, the elastic
/// and back easings leave that range; `overshoot` is for the latter.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Engine
