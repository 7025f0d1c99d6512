#pragma once
// Internal to the GL renderer: the lit shader's variants (lit or not, textured or not, no, hard or soft
// shadows, point lights or none), each compiled the first time a draw needs it.
#include <array>
#include <memory>

#include "engine/render/gl_program.h"

namespace ks::gl {

/// What a draw needs of the lit shader.
struct LitFeatures {
    bool lit = true;
    bool textured = false;
    /// 0 none, 1 hard, 2 soft.
    int shadows = 0;
    bool pointLights = false;
};

/// One variant and its uniforms.
struct LitProgram {
    explicit LitProgram(const LitFeatures& f);

    Program program;
    GLint model, normalMatrix, viewProjection, lightViewProjection, colour, texture, shadowMap, ambient,
        sunDirection, sunColour, shadowStrength, shadowTexel, pointCount, pointPositionRange, pointColour;
    /// The pass whose shared uniforms were last set on this variant (see LitPrograms::beginPass).
    unsigned pass = 0;
};

class LitPrograms {
public:
    /// The variant for `f`, compiled on first use.
    LitProgram& get(const LitFeatures& f);
    /// Starts a pass of draws that share the camera and light uniforms: each variant takes them once, when
    /// first used in the pass.
    unsigned beginPass() { return ++pass_; }

private:
    static int indexOf(const LitFeatures& f);

    std::array<std::unique_ptr<LitProgram>, 2 * 2 * 3 * 2> programs_;
    unsigned pass_ = 0;
};

} // namespace ks::gl
