// The palette take-over of a branch from an elbow or a reducer symbol.
#include "tarvo/duct/core/branch_take_over.h"

#include "tarvo/duct/core/height_step.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/tee_branch_side.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace {

// Carries sizes from a picked symbol into the palette and finds on which side, and from which base
// points, a branch leaves a reducer. The parts meet in the shared engine state:
// DuctCore_TakeArmSizeIntoPalette reads port sizes that must be there before the call, and
// DuctCore_GetHopperBranchSide leaves the S2 value it read there. Both reducer functions take the
// side from SideOf, so they agree for the same points.
constexpr double kPi = 3.14159265358979323846;

std::wstring SizeText(double value)
{
    // With precision 0 the cast cuts the fraction and does not round: 250.9 gives "250".
    if (tarvo::duct::RealPrecision() == 0)
        return host::Format(L"%d", static_cast<int>(value));
    return tarvo::duct::RealPrecisionItem(L"", value);
}

// 1 when point lies left of the run from a to b, else 2.
int SideOf(const host::Point3d& a, const host::Point3d& b, const host::Point3d& point)
{
    // The sign of the plan cross product gives the side; z plays no part. For a run from (0,0) to
    // (10,0) and a point (5,3) it is 10 * 3 - 0 * 5 = 30, so 1. A point exactly on the run gives
    // 2.
    const double cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    return cross > 0.0 ? 1 : 2;
}

// The foot of the perpendicular from point onto the line through origin along angleDeg.
host::Point3d Foot(const host::Point3d& origin, double angleDeg, const host::Point3d& point)
{
    const double rad = angleDeg * kPi / 180.0;
    const double ux = std::cos(rad), uy = std::sin(rad);
    // (ux, uy) has length 1, so this dot product is already the distance along the line and needs
    // no division.
    const double t = (point.x - origin.x) * ux + (point.y - origin.y) * uy;
    return {origin.x + t * ux, origin.y + t * uy, origin.z};
}

}  // namespace

void DuctCore_TakeArmSizeIntoPalette(tarvo::duct::DuctPaletteModel* palette,
                                     const host::Point3d& position, const host::Point3d& point1,
                                     const host::Point3d& point2, const host::Point3d& cursor)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const tarvo::duct::FittingPortSizes& ports = engine.portSizes;
    // When both ports have equal sizes there is nothing to choose between, and palette and engine
    // stay as they are.
    if (palette == nullptr || (ports.width1 == ports.width2 && ports.height1 == ports.height2 &&
                               ports.diameter1 == ports.diameter2))
        return;
    double width = 0.0, height = 0.0, diameter = 0.0;
    // A cursor along the arm of point1 takes the sizes of port 2, and one along point2 those of
    // port 1. The first test wins if both hold; if neither does, nothing changes.
    if (DuctCore_RunsAlongArm(position, point1, cursor)) {
        width = ports.width2, height = ports.height2, diameter = ports.diameter2;
    } else if (DuctCore_RunsAlongArm(position, point2, cursor)) {
        width = ports.width1, height = ports.height1, diameter = ports.diameter1;
    } else {
        return;
    }
    tarvo::duct::FittingSizeSet& sizes = engine.fittingSizeSet;
    // With the marker above 0 only the B sizes follow the arm and the A sizes keep their values;
    // otherwise both are set alike.
    const bool ownSize = engine.sizeChangeMarker > 0;
    // A negative size is passed over, leaving its palette text and stored sizes alone; 0 is taken
    // over.
    if (width >= 0.0) {
        palette->m_strSizeW = SizeText(width);
        sizes.widthB = width;
        if (!ownSize)
            sizes.widthA = width;
    }
    if (height >= 0.0) {
        palette->m_strSizeH = SizeText(height);
        sizes.heightB = height;
        if (!ownSize)
            sizes.heightA = height;
    }
    if (diameter >= 0.0) {
        palette->m_strSizeD = SizeText(diameter);
        sizes.diameterB = diameter;
        if (!ownSize)
            sizes.diameterA = diameter;
    }
    palette->ShowModelValues();
}

int DuctCore_GetHopperBranchSide(host::ObjectId reducer, int /*branchMode*/, double doubleLineDeg,
                                 const host::Point3d& position, const host::Point3d& point1,
                                 const host::Point3d& point2, const host::Point3d& cursor,
                                 host::Point3d& base1, host::Point3d& base2)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.pickedS2 = host::WtoF(DuctCore_GetDuctParaByKey(reducer, L"S2:"));
    // Set before the early return, so the caller gets valid base points even when the result is 0.
    base1 = base2 = position;
    // 0 stands apart from the sides, since SideOf returns only 1 or 2.
    if (engine.pickedS2 == 0.0)
        return 0;
    // The cursor is projected onto two parallel lines, through point1 and point2. With points
    // (0,100) and (0,-100), angle 0 and cursor (50,300), the bases are (50,100) and (50,-100), and
    // the side is 1.
    base1 = Foot(point1, doubleLineDeg, cursor);
    base2 = Foot(point2, doubleLineDeg, cursor);
    return SideOf(point1, point2, cursor);
}

int DuctCore_SetHopperBranchHeight(tarvo::duct::DuctPaletteModel* palette, int /*branchMode*/,
                                   double /*doubleLineDeg*/, const host::Point3d& /*position*/,
                                   const host::Point3d& point1, const host::Point3d& point2,
                                   const host::Point3d& cursor)
{
    const int side = SideOf(point1, point2, cursor);
    (void)DuctCore_GetHeightRefOffset(palette);
    // Comes after the height call, so whatever that changes in the model is shown too. The side is
    // returned even without a palette.
    if (palette != nullptr)
        palette->ShowModelValues();
    return side;
}
