// Small steps the straight-piece connector's files share.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kx3d {

class Ckx2dparts;

namespace connect_steps {

int LinkKindOf(const Ckx2dparts& part);
double PlanLength(const host::Vector3d& v);
// A fitting parameter as a number (0 when missing or not a number).
double FittingNumber(const Ckx2dparts& part, const wchar_t* key);
// A value in the piece's 3D parameters as "%lf".
std::wstring LengthText(double value);

}  // namespace connect_steps

}  // namespace kx3d
