/*
 * Holds the GLSL text of the renderer's programs as constants, vertex and fragment sources in
 * pairs. The C++ side meets them through attribute locations and uniform names, so a change to
 * either here must be matched in the buffer layouts and lookups that feed them. The lit and sky
 * fragments test names in #if that the text leaves undefined; GLSL gives such names no default of
 * 0, so they must be defined after the #version line, which has to come first. SHADOWS is tested
 * outside the LIT block and needs a value even when unlit.
 */
#include "engine/render/gl_shaders.h"

namespace ks::gl {

namespace shaders {

// The light-space position goes out undivided; the lit fragment divides by w and maps -1..1 to
// 0..1, so the centre of the light's view samples the shadow map at (0.5, 0.5). The normal may
// have any length here, as the fragment normalises it.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec4 vLightSpace;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColour = aColour;
    vLightSpace = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Variants by define: LIT (0 unlit), TEXTURED, SHADOWS (0 none, 1 hard, 2 soft), POINT_LIGHTS. A software
// rasteriser runs both sides of a branch on a uniform, so what a draw does not need is compiled out.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec4 vLightSpace;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColour[4];
out vec4 fragColour;

float sunVisibility(vec3 n) {
#if SHADOWS == 0
    return 1.0;
#else
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0)
        return 1.0;
    float bias = max(0.0025 * (1.0 - dot(n, -uSunDirection)), 0.0008);
#if SHADOWS == 1
    float lit = texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
    // Two filtered taps (each a 2 x 2 comparison) across the diagonal soften the edge over about two texels.
    vec2 o = vec2(0.5, -0.5) * uShadowTexel;
    float lit = 0.5 * (texture(uShadowMap, vec3(p.xy + o, p.z - bias)) +
                       texture(uShadowMap, vec3(p.xy - o, p.z - bias)));
#endif
    return mix(1.0, lit, uShadowStrength);
#endif
}

void main() {
#if TEXTURED
    vec4 base = uColour * texture(uTexture, vUv) * vColour;
#else
    vec4 base = uColour * vColour;
#endif
#if LIT
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient + uSunColour * max(dot(n, -uSunDirection), 0.0) * sunVisibility(n);
#if POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPositionRange[i].xyz - vWorld;
        float fall = clamp(1.0 - length(d) / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColour[i] * max(dot(n, normalize(d)), 0.0) * fall * fall;
    }
#endif
    fragColour = vec4(base.rgb * light, base.a);
#else
    fragColour = base;
#endif
}
)";

// Reads position alone, at the same location 0 as the lit program, so vertex arrays of the mesh
// layout serve both.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// No colour output is needed: the depth written comes from the rasteriser, not from this code.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Needs no vertex buffer: gl_VertexID 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3).
// Depth comes out as 1, so against a buffer cleared to 1 the depth test must accept equal values
// or the sky vanishes.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    // One triangle covering the screen, on the far plane. The view ray through a point of the screen is
    // linear across it, so the corners' rays interpolate to each pixel's.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Variants by define: TEXTURED (a picture wrapped round the view) or the three-colour gradient.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec4 uZenith;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec3 dir = normalize(vDirection);
#if TEXTURED
    vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5);
    fragColour = uZenith * texture(uTexture, uv);
#else
    float h = dir.y;
    fragColour = h >= 0.0 ? mix(uHorizon, uZenith, sqrt(h)) : mix(uHorizon, uGround, sqrt(-h));
#endif
}
)";

// Corners arrive already in world space, hence no model matrix; location 1, the normal of the mesh
// layout, is left unread.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The soft edge fades linearly: uv (0.5, 0.5) keeps full alpha, (0.75, 0.5) half and (1, 0.5)
// none. The texture is sampled for soft sprites too, so its value still counts.
const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform int uSoft;
out vec4 fragColour;
void main() {
    vec4 c = uColour * vColour * texture(uTexture, vUv);
    if (uSoft == 1) {
        // Untextured sprites get a round, soft edge.
        float r = length(vUv * 2.0 - 1.0);
        c.a *= clamp(1.0 - r, 0.0, 1.0);
    }
    fragColour = c;
}
)";

// Positions are pixels from the bottom left: on an 800 x 600 screen (0, 0) lands at (-1, -1) and
// (400, 300) at the centre. Adding 0.5 before truncating keeps a mode of 0.9999 at 1.
const char* const kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
flat out int vMode;
void main() {
    vUv = aUv;
    vColour = aColour;
    vMode = int(aMode + 0.5);
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The mode comes with the vertices, so quads of different kinds can share a draw call if they
// share a texture.
const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
flat in int vMode;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    // 0: colour times texture; 1: texture alpha as coverage (font atlases); 2: plain colour.
    if (vMode == 2) {
        fragColour = vColour;
        return;
    }
    vec4 t = texture(uTexture, vUv);
    fragColour = vMode == 1 ? vec4(vColour.rgb, vColour.a * t.a) : vColour * t;
}
)";

} // namespace shaders
} // namespace ks::gl
