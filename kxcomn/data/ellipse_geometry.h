// Ellipses from centre, radii and angle, made or reshaped for route symbols. C exports; none
// throws.
#pragma once

#include "host/geom/fwd.h"
#include "kxcomn/export.h"

namespace host {
class Ellipse;
}

extern "C" {

// *ellipse = a new ellipse outside any drawing (the caller owns it), normal +Z, major radius a
// in the direction angleDeg, minor radius b, from startParamRad to endParamRad, with the working
// drawing's current properties. 0; -1 with *ellipse null when the major axis cannot be formed (a
// not above 0) or the shape is refused (b / a outside (0, 1]); -1 for a null ellipse argument.
KXCOMN_API int RootComn_CreateEllipse(host::Ellipse** ellipse, const host::Point3d& center,
                                      double a, double b, double angleDeg, double startParamRad,
                                      double endParamRad) noexcept;
// Gives an ellipse (open for write by the caller, or outside a drawing) the geometry
// RootComn_CreateEllipse would make. 0; -1 with the ellipse unchanged when the major axis cannot
// be formed or the ellipse refuses the shape.
KXCOMN_API int RootComn_UpDateEllipse(host::Ellipse* ellipse, const host::Point3d& center,
                                      double a, double b, double angleDeg, double startParamRad,
                                      double endParamRad) noexcept;

}  // extern "C"
