// Fades a picture towards shades of one colour, as if it lay under dust.

uniform vec3 _Color;
// 0 leaves the picture as it is, and 1 leaves none of its own colours.
uniform float _Strength;

vec4 Shade() {
    const vec3 luminance = vec3(0.299, 0.587, 0.114);
    const float darkest = 0.4;
    vec4 painted = Painted();
    float shade = mix(darkest * painted.a, painted.a, dot(painted.rgb, luminance) / max(painted.a, 1e-4));
    return vec4(mix(painted.rgb, _Color * shade, _Strength), painted.a);
}
