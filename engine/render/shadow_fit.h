#pragma once
// Fitting a directional light's shadow map around the part of a camera's view that shows shadows.
#include "engine/core/math.h"

namespace ks {

/// The light's view-projection (clip z from -w to w) covering the box of the camera's view between its
/// near plane and `shadowDistance` metres, for light travelling along `lightDirection`, with reach `backoff`
/// metres towards the light for casters outside the view. Snapped to whole texels of a `mapSize` map so
/// shadows do not shimmer as the camera moves.
Mat4 fitShadow(Vec3 lightDirection, const Mat4& cameraView, const Mat4& cameraProjection, float nearClip,
               float farClip, float shadowDistance, int mapSize, float backoff = 60.0f);

} // namespace ks
