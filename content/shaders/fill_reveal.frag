// Shows a picture from its bottom up to a level, and only its silhouette above that.

// The level, from 0 to 1.
uniform float _Fill;
// The silhouette's.
uniform vec4 _Color;

vec4 Shade() {
    const float softness = 0.02;
    vec4 painted = Painted();
    vec4 silhouette = vec4(_Color.rgb, 1.0) * _Color.a * painted.a;
    float level = _Fill * (1.0 + softness);
    return mix(painted, silhouette, smoothstep(level - softness, level, quadUv.y));
}
