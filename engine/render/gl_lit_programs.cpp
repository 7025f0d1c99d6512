/*
 * Turns a draw's features into one compiled variant of the lit shader. LitPrograms::get() maps the
 * features to a slot with indexOf() and builds the program there on first use, from the `#define`
 * lines of definesOf(). Both functions must fold the features alike, or a slot would hold a
 * program built for a different kind of draw.
 */
#include "engine/render/gl_lit_programs.h"

#include "engine/render/gl_shaders.h"

#include <string>

namespace ks::gl {
namespace {

std::string definesOf(const LitFeatures& f) {
    // Unlit draws need neither lights nor shadows.
    int shadows = f.lit ? f.shadows : 0;
    bool points = f.lit && f.pointLights;
    return "#define LIT " + std::to_string(f.lit ? 1 : 0) + "\n#define TEXTURED " +
           std::to_string(f.textured ? 1 : 0) + "\n#define SHADOWS " + std::to_string(shadows) +
           "\n#define POINT_LIGHTS " + std::to_string(points ? 1 : 0) + "\n";
}

} // namespace

LitProgram::LitProgram(const LitFeatures& f)
    : program("lit", shaders::kLitVertex, shaders::kLitFragment, definesOf(f)),
      model(program.uniform("uModel")), normalMatrix(program.uniform("uNormalMatrix")),
      viewProjection(program.uniform("uViewProjection")),
      lightViewProjection(program.uniform("uLightViewProjection")), colour(program.uniform("uColour")),
      texture(program.uniform("uTexture")), shadowMap(program.uniform("uShadowMap")),
      ambient(program.uniform("uAmbient")), sunDirection(program.uniform("uSunDirection")),
      sunColour(program.uniform("uSunColour")), shadowStrength(program.uniform("uShadowStrength")),
      shadowTexel(program.uniform("uShadowTexel")), pointCount(program.uniform("uPointCount")),
      pointPositionRange(program.uniform("uPointPositionRange")),
      pointColour(program.uniform("uPointColour")) {}

// Unlit draws fold shadows and point lights to none, so they share two slots, 0 and 6. Lit,
// textured, soft shadows and point lights give (1 * 2 + 1) * 6 + 2 * 2 + 1 = 23, the last of the
// 24; `shadows` must stay within 0 to 2.
int LitPrograms::indexOf(const LitFeatures& f) {
    int shadows = f.lit ? f.shadows : 0;
    bool points = f.lit && f.pointLights;
    return ((f.lit ? 1 : 0) * 2 + (f.textured ? 1 : 0)) * 6 + shadows * 2 + (points ? 1 : 0);
}

LitProgram& LitPrograms::get(const LitFeatures& f) {
    auto& slot = programs_[static_cast<size_t>(indexOf(f))];
    // A variant that fails to compile keeps its slot too, so it is not compiled again for each
    // draw; callers check `program.valid()`.
    if (!slot)
        slot = std::make_unique<LitProgram>(f);
    return *slot;
}

} // namespace ks::gl
