/*
 * Tests one route piece against one beam and, on a hit, has the sleeve and tag made. A horizontal
 * piece is tested at its plan crossing with each known beam edge, and the two answers are merged;
 * a riser is tested by height range and by standing between the edges. The tests give a
 * beam_result value and a point, which MakeSleeveAndTag takes afterwards. For an AEC beam the
 * crossing query runs first and may rewrite the beam's edges.
 */
#include "AddIn/KXTA/checks/beam_pair_tests.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/sleeves/sleeve_block.h"
#include "AddIn/KXTA/sleeves/sleeve_tag.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "aecutil/aec_objects.h"

#include "host/editor/command_line.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kxta {

namespace {

constexpr double kDefaultBeamClearance = 200.0;
constexpr double kRiserAngleTolerance = 1e-5;

double PlanLength(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The zone test where the piece lies wholly within the beam's length, else the height test.
int TestAtCrossing(const BeamInfo& beam, const RoutePieceInfo& piece,
                   const host::Point3d& edgeStart, const host::Point3d& edgeEnd,
                   const host::Point3d& crossing, double f, double g, double clearance)
{
    // The crossing must lie more than f from both ends of the edge, so that half the piece's width
    // stays within the beam's length. With an edge of 6000 and f 107, a crossing at 100 skips the
    // zone test and leaves only the height test.
    const double length = PlanLength(edgeStart, edgeEnd);
    const double d = PlanLength(edgeStart, crossing);
    const double e = PlanLength(edgeEnd, crossing);
    if (f < d && d < length - f && f < e && e < length - f) {
        // m is a centre for pipes and round ducts but an underside in the other branch, hence the
        // half height taken off a rectangular duct.
        double m = piece.centreHeight;
        if (piece.shapeKind == shape::kRectDuct && piece.levelMode != level::kVertical)
            m = piece.centreHeight - piece.height / 2.0;
        // t is what the sleeve adds above and below the piece. A pipe with centre 3300, height 100
        // and sleeve height 150 has t 25 and spans 3225 to 3375; a beam from 3000 to 3600 with
        // clearance 200 admits 3200 to 3400, so the sleeve is allowed.
        const double t = (piece.sleeveSizeY - piece.height) / 2.0;
        double bottom = 0.0, top = 0.0;
        if (piece.shapeKind == shape::kPipe || piece.shapeKind == shape::kRoundDuct) {
            bottom = m - piece.height / 2.0 - t;
            top = m + piece.height / 2.0 + t;
        } else {
            bottom = m - t;
            top = m + piece.height + t;
        }
        if (beam.bottomLevel + clearance <= bottom &&
            beam.bottomLevel + beam.depth - clearance >= top)
            return beam_result::kSleeveAllowed;
    }
    // g, half the sleeve height, widens the beam here. For a beam from 3000 to 3600 and g 75,
    // heights of 2925 and 3675 still miss; those between are not allowed.
    const double h = HeightAtX(piece.start, piece.end, crossing.x);
    if (h <= beam.bottomLevel - g || h >= beam.bottomLevel + beam.depth + g)
        return beam_result::kMiss;
    return beam_result::kNotAllowed;
}

host::Point3d OnCentreLine(const BeamInfo& beam, const host::Point3d& crossing)
{
    host::Point3d point;
    PolarPoint(crossing, beam.outwardAngle + std::numbers::pi, beam.width / 2.0, point);
    point.z = 0.0;
    return point;
}

// The AEC beam's crossings; false when the query gave none usable.
bool AecCrossings(BeamInfo& beam, const RoutePieceInfo& piece, host::Point3d& first,
                  host::Point3d& second)
{
    host::Point3d start = piece.start, end = piece.end;
    std::vector<host::Point3d> crossings, side1, side2;
    if (ADTObjApi_GetIntersectPoint(beam.id, &beam.placement, &start, &end, &crossings, &side1,
                                    &side2) != 0) {
        host::Print(L"\nERROR:ＡＤＴオブジェクト交点取得関数エラー\n");
        return false;
    }
    // One crossing on the piece is enough, so a piece that ends inside the beam still counts at
    // both edges.
    if (crossings.size() != 2 || !(IsPointOnSegment(piece.start, piece.end, crossings[0]) ||
                                   IsPointOnSegment(piece.start, piece.end, crossings[1])))
        return false;
    first = crossings[0];
    second = crossings[1];
    // TestBeamCrossing measures the edge lengths from these points next; an incomplete side list
    // leaves the edges as they were.
    if (side1.size() == 2 && side2.size() == 2) {
        beam.edge1Start = side1[0];
        beam.edge1End = side1[1];
        beam.edge2Start = side2[0];
        beam.edge2End = side2[1];
    }
    return true;
}

}  // namespace

double BeamClearance(int material)
{
    const std::wstring key =
        LoadText(material == 1 ? res::kRcClearanceKey : res::kSteelClearanceKey);
    std::wstring value;
    if (!ReadCheckSetting(LoadText(res::kCheckSection), key, value))
        return kDefaultBeamClearance;
    // Text that does not start with a number gives 0; the default stands in only for a failed
    // read.
    return std::wcstod(value.c_str(), nullptr);
}

BeamClearances ReadBeamClearances()
{
    return {BeamClearance(1), BeamClearance(2)};
}

int TestBeamCrossing(BeamInfo& beam, RoutePieceInfo piece, host::Point3d& point)
{
    return TestBeamCrossing(beam, piece, point, BeamClearance(beam.material));
}

int TestBeamCrossing(BeamInfo& beam, const RoutePieceInfo& piece, host::Point3d& point,
                     double clearance)
{
    const double across = piece.shapeKind == shape::kPipe ? piece.pipeOuterDiameter : piece.width;
    // Half the plan width to keep clear, with insulation on both sides: insulation 25, outer
    // diameter 114 and allowance 50 give 107.
    const double f = (2.0 * piece.insulationThickness + across + piece.secondAllowance) / 2.0;
    const double g = piece.sleeveSizeY / 2.0;
    const double c = clearance;

    host::Point3d crossing1 = piece.start, crossing2 = piece.start;
    bool inside1 = false, inside2 = false;
    if (beam.aec == 1) {
        inside1 = inside2 = AecCrossings(beam, piece, crossing1, crossing2);
    } else {
        inside1 = IntersectSegments(piece.start, piece.end, beam.edge1Start, beam.edge1End,
                                    crossing1) == 4;
    }
    int result1 = beam_result::kMiss;
    if (inside1) {
        result1 = TestAtCrossing(beam, piece, beam.edge1Start, beam.edge1End, crossing1, f, g, c);
        // With edge kind 0 only edge 1 is known, so it decides alone.
        if (beam.edgeKind == 0) {
            point = OnCentreLine(beam, crossing1);
            return result1;
        }
    }
    if (beam.aec != 1)
        inside2 = IntersectSegments(piece.start, piece.end, beam.edge2Start, beam.edge2End,
                                    crossing2) == 4;
    // The point is written even when neither edge was crossed, so the caller must look at the
    // result before using it.
    if (!inside2) {
        point = OnCentreLine(beam, crossing1);
        return result1;
    }
    const int result2 =
        TestAtCrossing(beam, piece, beam.edge2Start, beam.edge2End, crossing2, f, g, c);
    PlanMidpoint(crossing1, crossing2, point);
    if (result1 == beam_result::kMiss)
        return result2;
    // An oblique piece may clear the beam's ends at edge 1 and come too near one at edge 2, so
    // edge 2 has to agree.
    if (result1 == beam_result::kSleeveAllowed)
        return result2 == beam_result::kSleeveAllowed ? beam_result::kSleeveAllowed
                                                      : beam_result::kNotAllowed;
    return beam_result::kNotAllowed;
}

int TestBeamRiser(const BeamInfo& beam, const RoutePieceInfo& piece, host::Point3d& point)
{
    const double a = beam.bottomLevel, d = beam.bottomLevel + beam.depth;
    const double zs = piece.start.z, ze = piece.end.z;
    // Start inside, end inside, or running right through, upwards or downwards. Against a beam
    // from 3000 to 3600, a riser from 0 to 3000 misses and one from 0 to 3100 meets it.
    const bool overlaps =
        (a < zs && zs < d) || (a < ze && ze < d) || (zs < a && ze > d) || (ze < a && zs > d);
    if (!overlaps)
        return beam_result::kMiss;
    host::Point3d edge2Start = beam.edge2Start, edge2End = beam.edge2End;
    if (beam.edgeKind == 0) {
        PolarPoint(beam.edge1Start, beam.outwardAngle + std::numbers::pi, beam.width, edge2Start);
        PolarPoint(beam.edge1End, beam.outwardAngle + std::numbers::pi, beam.width, edge2End);
    }
    host::Point3d foot1, foot2;
    const bool on1 = FootOnLine(beam.edge1Start, beam.edge1End, piece.start, foot1) == 2;
    const bool on2 = FootOnLine(edge2Start, edge2End, piece.start, foot2) == 2;
    if (!on1 && !on2)
        return beam_result::kMiss;
    // From between the edges the two feet lie in opposite directions, say 90 and 270 degrees; from
    // outside both lie the same way, which is a miss.
    const double towards1 = PlanDirection(piece.start, foot1);
    const double towards2 = PlanDirection(piece.start, foot2);
    if (std::abs(towards1 - towards2) < kRiserAngleTolerance)
        return beam_result::kMiss;
    point = piece.start;
    return beam_result::kNotAllowed;
}

void MakeSleeveAndTag(int result, const RoutePieceInfo& piece, const BeamInfo& beam,
                      double beamAngle, const host::Point3d& point, bool withTag,
                      const KXTagParam& tags)
{
    // Reduced to a half turn, the angle is the same whichever end the piece was drawn from.
    double routeAngle = PlanDirection(piece.start, piece.end);
    ReduceToHalfTurn(routeAngle);
    SleeveRecord sleeve;
    (void)MakeSleeveRecord(result, piece, beam, routeAngle, sleeve);
    // The order matters: the record feeds the sleeve, and the tag takes both the record and the
    // sleeve's id. Results are dropped, so a failed step does not stop the next.
    host::ObjectId sleeveId;
    (void)CreateSleeve(piece, beam, result == beam_result::kNotAllowed, point, beamAngle,
                       piece.sleeveSizeX, routeAngle, sleeve, sleeveId);
    if (withTag)
        (void)CreateSleeveTag(point, sleeve, tags, piece, beam.width, sleeveId);
}

}  // namespace kxta
