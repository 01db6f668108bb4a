// Cuts a round hole with a warm rim out of what is painted.

// The centre in fractions of the screen; the square of the radius in screen widths; how much further, in the same
// squared units, the edge takes to close.
uniform vec4 _Focus;
// The screen's height over its width.
uniform float _AspectRatio;

const vec4 kRimColor = vec4(1.0, 0.84, 0.49, 1.0) * 0.6;
const float kRimWidth = 0.022;

vec4 Shade() {
    vec2 offset = (screenUv - _Focus.xy) * vec2(1.0, _AspectRatio);
    float squared = dot(offset, offset);
    float cover = smoothstep(_Focus.z, _Focus.z + _Focus.w, squared);

    float beyond = max(sqrt(squared) - sqrt(_Focus.z), 0.0);
    float rim = exp(-beyond / kRimWidth);

    // Scaled by the paint's alpha, so that the rim fades with it.
    vec4 painted = Painted();
    return mix(painted, kRimColor * painted.a, rim) * cover;
}
