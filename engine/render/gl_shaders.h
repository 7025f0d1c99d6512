#pragma once
// Internal to the GL renderer: the GLSL sources of its programs.

namespace ks::gl {

/// The shader sources, GLSL 3.30 core.
namespace shaders {
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
} // namespace shaders

} // namespace ks::gl
