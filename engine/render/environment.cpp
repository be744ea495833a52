/*
 * Blends horizon to zenith by the normalised direction's height, clamped so downward directions
 * give skyHorizon.
 */
#include "engine/render/environment.h"

#include <cmath>

namespace legion {

Color Environment::SkyColor(Vector3 direction) const {
    Vector3 d = direction.Normalized();
    float t = std::pow(Mathf::Clamp01(d.y), skyExponent);
    return Color::Lerp(skyHorizon, skyZenith, t);
}

}  // namespace legion
