// Duct port directions and up vectors.
#include "AddIn/KXRVMNFFILE/duct/nf_port_frames.h"

#include "AddIn/KXRVMNFFILE/duct/nf_attached_elements.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_vectors.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <numbers>

namespace nf_port_frames_detail {

// Gives the ports of the duct elements in each line a direction and an up vector.
// NfLine_SetPortFrames walks a line in member order and sets an element's directions from its
// points first, since the up vectors are worked out from them. The up vector of port 2 is carried
// from member to member, so each result rests on the ones before it. Port kinds 3, 5 and 6 take
// theirs from an owner, their plan angle or their own direction and leave the carried vector
// alone.
constexpr double kDeg = std::numbers::pi / 180.0;
const host::Vector3d kUp{0, 0, 1};

using kxrvmnf::ExportElementCount;
using kxrvmnf::ExportElement;
using kxrvmnf::ExportLink;
using kxrvmnf::PlanUnit;
using kxrvmnf::TurnedAbout;
using kxrvmnf::UnitBetween;

// The horizontal unit vector at angle alpha (radians) plus 90 degrees.
host::Vector3d Perp(double alphaRad)
{
    return PlanUnit(alphaRad + std::numbers::pi / 2);
}
// The plan angle of a vector; 0 when its plan length is below 0.5.
double Phi(const host::Vector3d& x)
{
    // Stays 0 when the vector has too little plan length for an angle, so a vertical direction
    // still gets a definite horizontal up vector through Perp.
    double angle = 0.0;
    NfGeo_PlanAngleChecked({0, 0, 0}, {x.x, x.y, 0}, angle);
    return angle;
}
host::Vector3d Negated(const host::Vector3d& v)
{
    return {-v.x, -v.y, -v.z};
}
host::Vector3d Normalised(host::Vector3d v)
{
    // A zero vector is passed through as it is, because it has no direction to scale.
    if (!v.IsZeroLength())
        v.Normalize();
    return v;
}

double S4Of(const NfDuctElement& x)
{
    host::StringList items;
    std::wstring value;
    if (hostutil::ReadXDataStrings(x.entity, L"KX_DUCTPARA", items) != hostutil::XDataRead::Found)
        items.clear();
    // A missing record or key reads as 0, which the sign tests in BranchTeeUps treat like a
    // positive value, so no half turn is added.
    return NfQry_FindKeyValue(items, L"S4:", value) ? host::WtoF(value) : 0.0;
}

void SetAll(NfDuctElement& x, const host::Vector3d& u)
{
    x.port1.up = x.port2.up = x.port3.up = u;
}

// The up vectors of the branch tee (port kind 5) by its orientation and branch side.
void BranchTeeUps(NfDuctElement& x)
{
    // Orientations 1 and 2 set the run ports level and square to their direction, 3 and 4 point
    // them straight up, 5 and 6 lay them along the plan angle. Any other orientation leaves the up
    // vectors as they were.
    const double theta = x.planAngleDeg * kDeg;
    switch (x.orientation) {
    case 1:
    case 2:
        x.port1.up = TurnedAbout(x.port1.direction, kUp, 90);
        x.port2.up = TurnedAbout(x.port2.direction, kUp, 90);
        x.port3.up = x.branchSide == 1
                         ? kUp
                         : PlanUnit(theta + (S4Of(x) < 0 ? std::numbers::pi : 0.0));
        break;
    case 3:
    case 4:
        x.port1.up = x.port2.up = kUp;
        x.port3.up = x.branchSide == 1   ? TurnedAbout(x.port3.direction, kUp, 90)
                     : x.branchSide == 2 ? kUp
                     : x.branchSide == 3 ? Negated(kUp)
                                         : host::Vector3d{0, 0, 0};
        break;
    case 5:
    case 6: {
        x.port1.up = x.port2.up = PlanUnit(theta);
        double beta = theta;
        if (x.branchSide == 1) {
            beta += std::numbers::pi / 2;
        } else {
            // The two half turns add up: at plan angle 30, orientation 6 with a negative S4 gives
            // 390, the same direction as 30, while either one alone gives 210.
            if (x.orientation == 6)
                beta += std::numbers::pi;
            if (S4Of(x) < 0)
                beta += std::numbers::pi;
        }
        x.port3.up = PlanUnit(beta);
        break;
    }
    default:
        break;
    }
}

}  // namespace nf_port_frames_detail

// The points come by value, so the shifts made for a REDE elbow stay in here and the element keeps
// its own. The previous member's port 2 direction must already be final, as port kind 0 copies it.
void NfDuct_SetPortDirections(host::Point3d start, host::Point3d end, host::Point3d middle,
                              int element, int previous)
{
    using namespace nf_port_frames_detail;
    if (!kxrvmnf::IsExportElement(element))
        return;
    NfDuctElement& x = ExportElement(element);
    const host::Vector3d zero{0, 0, 0};
    // An element of port kind 0 takes the direction in which the previous member leaves; without a
    // previous member its ports stay at zero.
    if (NfDuct_PortKind(element) == 0) {
        const host::Vector3d d = kxrvmnf::IsExportElement(previous) ? ExportElement(previous).port2.direction : zero;
        x.port1.direction = x.port2.direction = d;
        x.port3.direction = zero;
        return;
    }
    if (NfDuct_IsElbowFamily(x.shapeProgram)) {
        const bool swapped = x.endsSwapped != 0;
        // With the ends exchanged, the offsets belong to the start instead of the end.
        host::Point3d& moved = swapped ? start : end;
        if (x.nfKind == L"REDE" && std::abs(x.values[7]) > 0.5)
            moved.z -= x.values[7];
        if (x.nfKind == L"REDE" && std::abs(x.values[6]) > 0.5) {
            // Value 6 shifts the point sideways, at the plan angle less 90 degrees: angle 90 and
            // value 50 move it 50 along x. For orientations 5 and 6 the point goes over the middle
            // instead, which makes that leg vertical.
            if (x.orientation == 3 || x.orientation == 4) {
                const double a = (x.planAngleDeg - 90.0) * kDeg;
                moved.x += x.values[6] * std::cos(a);
                moved.y += x.values[6] * std::sin(a);
            } else if (x.orientation == 5 || x.orientation == 6) {
                moved.x = middle.x;
                moved.y = middle.y;
            }
        }
        x.port1.direction = UnitBetween(start, middle);
        x.port3.direction = x.port1.direction;
        x.port2.direction = UnitBetween(middle, end);
        return;
    }
    const host::Vector3d d = UnitBetween(start, end);
    x.port1.direction = x.port2.direction = x.port3.direction = d;
    if (x.shapeProgram == L"LJD440") {
        const host::Vector3d w = UnitBetween(x.middle, x.branch);
        // A half turn about the run mirrors the branch across it: with the run along x, a branch
        // of (0.6, 0.8, 0) becomes (0.6, -0.8, 0). Both tee branch up functions read this
        // direction, so it has to be set before them.
        x.teeBranch.direction = x.variantFlag != 0 ? w : TurnedAbout(w, d, 180);
    }
}

// Hands back the branch direction itself, which becomes the up vector of the tee's port 3; the
// branch's own up vector is level and square to it.
void NfDuct_SetTeeBranchUpLevel(int element, host::Vector3d& out)
{
    using namespace nf_port_frames_detail;
    if (!kxrvmnf::IsExportElement(element))
        return;
    NfDuctElement& x = ExportElement(element);
    out = x.teeBranch.direction;
    x.teeBranch.up = Perp(Phi(x.teeBranch.direction));
}

void NfDuct_SetTeeBranchUpSloped(int element, host::Vector3d& out)
{
    using namespace nf_port_frames_detail;
    if (!kxrvmnf::IsExportElement(element))
        return;
    NfDuctElement& x = ExportElement(element);
    const host::Vector3d& b = x.teeBranch.direction;
    const host::Vector3d w = UnitBetween(x.middle, x.branch);
    // The branch and its mirror image differ only across the run, so their difference is square to
    // it: (0.6, -0.8, 0) less (0.6, 0.8, 0) gives (0, -1, 0) once scaled.
    out = Normalised({b.x - w.x, b.y - w.y, b.z - w.z});
    if (x.orientation == 1 || x.orientation == 2) {
        x.teeBranch.up = TurnedAbout({b.x, b.y, 0}, kUp, 90);
        return;
    }
    host::Vector3d r = TurnedAbout(w, b, 180);
    // Keeps the helper vector from pointing down, which would reverse the cross product below. The
    // small margin stops rounding from flipping a vector that is practically level.
    if (r.z < -0.001)
        r = Negated(r);
    x.teeBranch.up = r.CrossProduct(b);
}

void NfDuct_SetPortUpVectors(const host::Point3d& start, const host::Point3d& end,
                             const host::Point3d& middle, int element, int previous,
                             host::Vector3d& carried, bool firstInLine)
{
    using namespace nf_port_frames_detail;
    (void)previous;
    if (!kxrvmnf::IsExportElement(element))
        return;
    NfDuctElement& x = ExportElement(element);
    const int kind = NfDuct_PortKind(element);
    const int owner = ExportLink(element).owner;
    const host::Vector3d zero{0, 0, 0};
    if (kind == 3) {
        // The owner's vectors are copied as they stand at this moment, so the owner must have been
        // given its own before.
        if (kxrvmnf::IsExportElement(owner)) {
            const NfDuctElement& o = ExportElement(owner);
            x.port1.up = o.port1.up;
            x.port2.up = o.port2.up;
            x.port3.up = o.port3.up;
        } else {
            // The angle as six significant digits give it back.
            const double written = host::WtoF(host::Format(L"%.6g", x.planAngleDeg));
            SetAll(x, Perp(written * kDeg));
        }
        return;
    }
    if (kind == 6) {
        if (x.slopeBlock.present)
            SetAll(x, kxrvmnf::IsExportElement(owner) ? ExportElement(owner).port2.up : zero);
        else
            SetAll(x, Perp(Phi(x.port1.direction)));
        return;
    }
    if (kind == 5) {
        BranchTeeUps(x);
        return;
    }
    const bool elbow = NfDuct_IsElbowFamily(x.shapeProgram);
    const double bendDeg = NfDuct_BendAngle(element) / kDeg;
    const auto elbowThird = [&x, bendDeg]() {
        host::Vector3d u;
        // Turns the outgoing direction on within the plane of the bend until it is square to the
        // incoming one: a 45 degree bend is turned a further 45, a 90 degree bend not at all.
        NfGeo_RotateInPlane(u, x.port1.direction, x.port2.direction, 90.0 - bendDeg);
        return u;
    };
    // The LJD440 tee's third port: a level branch (variant flag set) or a sloped one.
    const auto teeThird = [&x, element]() {
        host::Vector3d u;
        if (x.variantFlag != 0)
            NfDuct_SetTeeBranchUpLevel(element, u);
        else
            NfDuct_SetTeeBranchUpSloped(element, u);
        x.port3.up = u;
    };
    // The first member has nothing carried to it, so it sets the starting vector for the line from
    // its own directions, or for port kind 4 from its plan angle.
    if (firstInLine) {
        if (kind == 4) {
            SetAll(x, PlanUnit(x.planAngleDeg * kDeg));
            carried = x.port2.up;
            return;
        }
        x.port2.up = Perp(Phi(x.port2.direction));
        if (elbow) {
            x.port1.up = Perp(Phi(x.port1.direction));
            x.port3.up = elbowThird();
        } else {
            x.port1.up = Perp(Phi(x.port2.direction));
            x.port3.up = x.port2.up;
            if (x.shapeProgram == L"LJD440")
                teeThird();
            // A 3D placement overrides the vectors worked out above on all three ports, and the
            // carried vector below is taken from the result.
            if (x.placement3d.present) {
                host::Vector3d side;
                NfDuct_SideVector(side, 0, element);
                SetAll(x, side);
            }
        }
        carried = x.port2.up;
        return;
    }
    if (elbow) {
        // What arrives from the previous member applies to the elbow's inlet; only the outlet is
        // worked out anew. Stored 3D directions further down replace both.
        x.port1.up = carried;
        x.port3.up = elbowThird();
        const double m = bendDeg;
        if (x.placement3d.present) {
            NfDuct_SideVector(x.port2.up, 1, element);
        } else if (x.coordinates3d.present && x.coordinates3d.directionsPresent) {
            x.port1.up = x.coordinates3d.firstDirection;
            x.port2.up = x.coordinates3d.secondDirection;
        } else {
            // The carried vector turns about the vertical together with the duct: (0, 1, 0)
            // through a left bend of 90 degrees becomes (-1, 0, 0), still to the left of the new
            // direction. Turns in height take a fresh level vector from the outlet direction when
            // the ends differ by more than 0.5 in height, and otherwise keep the carried one.
            switch (NfGeo_TurnCode(start, end, middle, x.orientation)) {
            case 1: x.port2.up = TurnedAbout(carried, kUp, m); break;
            case 2: x.port2.up = TurnedAbout(carried, kUp, -m); break;
            case 3:
            case 4:
            case 5:
                x.port2.up = std::abs(start.z - end.z) > 0.5 ? Perp(Phi(x.port2.direction))
                                                              : carried;
                break;
            default: x.port2.up = zero; break;
            }
        }
    } else if (x.shapeProgram == L"LJD440") {
        x.port1.up = x.port2.up = carried;
        teeThird();
    } else {
        SetAll(x, carried);
    }
    // Passes the outlet's vector on as the inlet vector of the next member.
    carried = x.port2.up;
}

void NfLine_SetPortFrames(const kxrvmnf::NfLineTable& lines)
{
    using namespace nf_port_frames_detail;
    for (int line = 0; line < lines.LineCount(); ++line) {
        const std::vector<int>& members = lines.Line(line);
        // Starts anew for each line, so no line takes over the vector of the one before.
        host::Vector3d carried{0, 0, 0};
        for (std::size_t j = 0; j < members.size(); ++j) {
            const int a = members[j];
            if (!kxrvmnf::IsExportElement(a))
                continue;
            int previous = -1;
            // Attached elements are skipped, since the duct direction runs past them from the last
            // member that is not attached.
            for (std::size_t p = j; p-- > 0;)
                if (kxrvmnf::IsExportElement(members[p]) && ExportElement(members[p]).attached == 0) {
                    previous = members[p];
                    break;
                }
            NfDuctElement& x = ExportElement(a);
            const bool reversed = ExportLink(a).reversalMark == L"1";
            // Directions come before up vectors, and a reversed port 2 is negated in between, so
            // that the up vectors are worked out from the final direction.
            NfDuct_SetPortDirections(x.start, x.end, x.middle, a, previous);
            if (reversed)
                x.port2.direction = Negated(x.port2.direction);
            NfDuct_SetPortUpVectors(x.start, x.end, x.middle, a, previous, carried, j == 0);
            // Port 2 keeps its up vector here, as it is the one already carried to the next
            // member; negating it would break the match between neighbours.
            if (reversed) {
                x.port1.up = Negated(x.port1.up);
                x.port3.up = Negated(x.port3.up);
            }
        }
    }
}
