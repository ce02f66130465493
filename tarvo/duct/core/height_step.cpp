// The height-reference offset and the half-step shift of the duct engine.
#include "tarvo/duct/core/height_step.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/geom/angles.h"
#include "host/geom/point_vector.h"
#include "hostutil/drag/drag_angles.h"

#include <cmath>

namespace {

// Turns the difference between the two fitting heights into either a stored offset or a moved
// point. Both routes halve heightA less heightB, so the fitting sizes must be set before either
// call. The offset keeps its sign and is written into the engine state, while the opposite sign
// goes back to the caller; the shift uses the absolute half and changes only the point handed in.
constexpr int kReferenceFirst = 1;
constexpr int kReferenceNone = 2;
constexpr int kLeftSide = 2;
using hostutil::drag::kFullTurnDeg;
constexpr double kRightAngleDeg = 90.0;

}  // namespace

double DuctCore_GetHeightRefOffset(const tarvo::duct::DuctPaletteModel* palette)
{
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    const tarvo::duct::FittingSizeSet& sizes = state.fittingSizeSet;
    double stored = 0.0;
    double returned = 0.0;
    if (sizes.heightA != sizes.heightB) {
        const double half = (sizes.heightA - sizes.heightB) / 2.0;
        const int reference = palette != nullptr ? palette->GetHeightReference() : 0;
        // Heights 400 and 300 give half = 50: reference 1 stores 50 and returns -50, while
        // reference 0, as without a palette, stores -50 and returns 50.
        if (reference == kReferenceFirst) {
            stored = half;
            returned = -half;
        } else if (reference != kReferenceNone) {
            stored = -half;
            returned = half;
        }
    }
    // Written on every call, so the offset of an earlier fitting does not survive equal heights or
    // reference 2.
    state.heightRefOffset = stored;
    return returned;
}

void DuctCore_ShiftByHalfHeightStep(host::Point3d& point, double angleDeg, int sideKind)
{
    const tarvo::duct::FittingSizeSet& sizes = tarvo::duct::CurrentFittingSizes();
    const double shift = std::fabs(sizes.heightB - sizes.heightA) / 2.0;
    if (shift == 0.0)
        return;
    double directionDeg = 0.0;
    if (sideKind == kLeftSide) {
        directionDeg = angleDeg - kRightAngleDeg;
        // Brings the direction back to 0 or above: an angle of 30 gives -60, then 300.
        while (directionDeg < 0.0)
            directionDeg += kFullTurnDeg;
    } else {
        directionDeg = angleDeg + kRightAngleDeg;
        while (directionDeg >= kFullTurnDeg)
            directionDeg -= kFullTurnDeg;
    }
    point = host::PolarPoint(point, host::DegToRad(DuctCore_Round3(directionDeg)), shift);
}

void DuctCore_ShiftByHalfHeightDifference(host::Point3d& point, double angleDeg, int side)
{
    DuctCore_ShiftByHalfHeightStep(point, angleDeg, side);
}
