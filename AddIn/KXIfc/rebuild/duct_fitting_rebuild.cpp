// The general fitting rebuild. Straight fittings (reducers, dampers, offsets) are placed along
// their main vector and measured by their projected length; elbows, tees and branches by the
// corner of their legs. The offsets of the other ends are measured in the fitting's own frame.
#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"

#include "AddIn/KXIfc/rebuild/fitting_parameters.h"
#include "AddIn/KXIfc/rebuild/fitting_placement.h"
#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"
#include "AddIn/KXIfc/rebuild/rebuild_geometry.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/property_list_readers.h"
#include "hostutil/files.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include <cmath>
#include <cwctype>
#include <initializer_list>

namespace kxifc {

namespace {

constexpr double kRebuildPi = 3.14159265358979323846;

// Compares whole codes without regard to case. The length test keeps "LJD113" from matching
// "LJD113D", which has positions of its own in the branch table.
bool IsOneOf(const std::wstring& code, std::initializer_list<const wchar_t*> codes)
{
    for (const wchar_t* c : codes) {
        const std::wstring other = c;
        if (other.size() != code.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < code.size() && same; ++i)
            same = std::towupper(code[i]) == std::towupper(other[i]);
        if (same)
            return true;
    }
    return false;
}

// A measured offset of exactly 0 leaves the value read from the property list in place. A position
// past the end is ignored, as the number of values differs from list to list.
void WriteIfNotZero(std::vector<double>& values, std::size_t position, double value)
{
    if (value != 0.0 && position < values.size())
        values[position] = value;
}

// Takes small measuring noise away: 0.004 becomes 0 and is then not written by WriteIfNotZero,
// while 0.01 itself stays.
double SnappedHundredth(double value) { return value > -0.01 && value < 0.01 ? 0.0 : value; }

// The distances of another end from the first connection point, as seen by the fitting and not by
// the drawing.
struct EndOffset {
    double across = 0.0;
    double along = 0.0;
    double rise = 0.0;
};

// The end measured in the frame of the fitting: its plan distance from the first connection
// point turned by the reference direction's angle.
EndOffset MeasureEndOffset(const host::Point3d& first, const host::Point3d& end,
                           const host::Point3d& reference, int view, bool rounded)
{
    // Heights are set to 0 so that the distance and the angle are those of the plan; the height
    // difference goes into rise alone.
    const host::Point3d planFirst{first.x, first.y, 0.0};
    const host::Point3d planEnd{end.x, end.y, 0.0};
    const double distance = planFirst.DistanceTo(planEnd);
    const double toEnd =
        KXComn_AngleAptitude(RoundToThousandth(RootComn_Get2PointAngle(planEnd, planFirst)));
    // Views 3 and 6 look along the reference from the other side, hence the half turn.
    const double frame = KXComn_AngleAptitude(VectorAngleToXAxis(reference) +
                                              (view == 3 || view == 6 ? 180.0 : 0.0));
    host::Point3d turned;
    RootComn_PointRotation2(first, distance, toEnd - frame, turned);
    EndOffset offset;
    offset.across = turned.y - first.y;
    // The signs depend on the view: along is reversed for all but view 3, rise only for view 5.
    // With the first point at height 3000 and the end at 2800, rise is 200 in view 5 and -200
    // otherwise.
    offset.along = view == 3 ? turned.x - first.x : first.x - turned.x;
    offset.rise = view == 5 ? first.z - end.z : end.z - first.z;
    // Callers that leave rounded off get the raw distances; LJD170 does so and snaps them to 0
    // itself.
    if (rounded) {
        offset.across = KxComn_C4O5I(offset.across);
        offset.along = KxComn_C4O5I(offset.along);
        offset.rise = KxComn_C4O5I(offset.rise);
    }
    return offset;
}

// A missing point is given as a default one, so callers with a short list need no test of their
// own.
host::Point3d RebuildPointAt(const std::vector<host::Point3d>& points, std::size_t index)
{
    return index < points.size() ? points[index] : host::Point3d{};
}

struct EndOffsets {
    double f = 0.0;  // second end
    double v = 0.0;  // third end
    double w = 0.0;  // third end along or rising
    double a = 0.0;  // fourth end
};

EndOffsets OffsetsOfEnds(int view, const std::vector<host::Point3d>& points,
                         const host::Point3d& main, const host::Point3d& sub, bool rounded)
{
    // Index 0 holds the base point, so the connection points start at 1.
    const host::Point3d cp1 = RebuildPointAt(points, 1), cp2 = RebuildPointAt(points, 2),
                        cp3 = RebuildPointAt(points, 3), cp4 = RebuildPointAt(points, 4);
    // Stays all 0 for a view outside 1 to 6, and WriteIfNotZero then changes nothing.
    EndOffsets o;
    // Views 1 and 2 read the drawing axes directly, with no turning and no rounding, whatever
    // rounded says. In view 2, first and second ends at heights 3000 and 2900 give f = -1 * -100 =
    // 100.
    if (view == 1 || view == 2) {
        const double sign = view == 1 ? 1.0 : -1.0;
        o.f = sign * (cp2.z - cp1.z);
        o.v = sign * (cp3.z - cp1.z);
        o.w = sign * (cp3.y - cp1.y);
        o.a = sign * (cp4.z - cp1.z);
    } else if (view >= 3 && view <= 6) {
        // Views 3 and 4 are measured against the sub vector, 5 and 6 against the main vector; the
        // third end's w changes with them from along to rise.
        const host::Point3d& reference = view <= 4 ? sub : main;
        o.f = MeasureEndOffset(cp1, cp2, reference, view, rounded).across;
        const EndOffset third = MeasureEndOffset(cp1, cp3, reference, view, rounded);
        o.v = third.across;
        o.w = view <= 4 ? third.along : third.rise;
        o.a = MeasureEndOffset(cp1, cp4, reference, view, rounded).across;
    }
    return o;
}

// Where the measured branch offsets of a code go in its values; snapped tells whether they pass
// through SnappedHundredth first.
struct BranchPositions {
    const wchar_t* code;
    int across;  // n
    int side;    // s, -1 for none
    bool snapped;
};
// For LJD111, for example, across goes to values[5] and side to values[4]. A code without an
// entry, such as LMDP001, keeps its values as read.
constexpr BranchPositions kBranchPositions[] = {
    {L"LJD111", 5, 4, true},   {L"LJD110", 8, 4, true},   {L"LMDP011", 6, 5, true},
    {L"LJD11E", 10, 9, false}, {L"LJD112", 10, 9, false}, {L"LJD11T", 8, 4, false},
    {L"LJD113", 4, -1, false}, {L"LJD113D", 10, -1, false},
};

// Decides in RebuildDuctFitting both the kind of placement and how the length is measured. Each
// code of the branch table is listed here too.
bool IsStraightFitting(const std::wstring& code)
{
    return IsOneOf(code, {L"LJD111", L"LJD110", L"LMDP011", L"LJD11T", L"LJD11E", L"LJD112",
                          L"LMDP001", L"LJD113", L"LJD113D"});
}

// The angle stands at a position that depends on the code. 90 degrees serves for the other codes
// and for a list too short to hold it.
double FittingAngleOf(const std::wstring& code, const std::vector<double>& values)
{
    if (IsOneOf(code, {L"LJD120", L"LJD120_90", L"LJD120_45", L"LJD121", L"LJD121_90",
                       L"LJD121_45"}) &&
        values.size() > 7)
        return values[7];
    if (IsOneOf(code, {L"LMJD12A", L"LMJD12A_90", L"LMJD12A_45"}) && values.size() > 5)
        return values[5];
    return 90.0;
}

// The order is relied on by index: base point first, then the four connection points.
std::vector<host::Point3d> PointListOf(const CommonPlacementPoints& p)
{
    return {p.basePoint, p.connect[0], p.connect[1], p.connect[2], p.connect[3]};
}

// An offset fitting without connection points is placed from its basis point by its own
// side offset and rise, turned round.
void PlaceOffsetWithoutLength(const host::Point3d& basis, const std::vector<double>& values,
                              FittingPlacement& placed)
{
    // In view 1 with angle 0, basis (1000,500), side 200 and rise 50, the turn of 90 puts the
    // insertion at (1000,700), lowers the height by 50 and turns the angle to 180. In view 2 it
    // would be (1000,300) and 50 higher.
    const double side = values.size() > 4 ? values[4] : 0.0;
    const double rise = values.size() > 5 ? values[5] : 0.0;
    const double turn = placed.view == 1 ? 90.0 : -90.0;
    const double radians = (placed.angle + turn) * kRebuildPi / 180.0;
    placed.insertion = {basis.x + side * std::cos(radians), basis.y + side * std::sin(radians),
                        0.0};
    placed.height += placed.view == 1 ? -rise : rise;
    placed.angle = KXComn_AngleAptitude(placed.angle + 180.0);
}

}  // namespace

// Replaces in values, in place, just those offsets that the connection points show to be other
// than 0. The code chooses the positions, the view the axes, so the placement must be known before
// the call.
void ComputeFittingOffsets(const std::wstring& code, int view, double /*planAngle*/,
                           const std::vector<host::Point3d>& points, const host::Point3d& main,
                           const host::Point3d& sub, std::vector<double>& values)
{
    if (IsOneOf(code, {L"LJD120", L"LJD120_90", L"LJD120_45", L"LJD121", L"LJD121_90",
                       L"LJD121_45"})) {
        WriteIfNotZero(values, 8, OffsetsOfEnds(view, points, main, sub, true).f);
    } else if (IsOneOf(code, {L"LMJD12A", L"LMJD12A_90", L"LMJD12A_45", L"LJD126", L"LJD126_90",
                              L"LJD126_45"})) {
        WriteIfNotZero(values, 6, OffsetsOfEnds(view, points, main, sub, true).f);
    } else if (IsOneOf(code, {L"LJD151", L"LJD140", L"LJD150"})) {
        const EndOffsets o = OffsetsOfEnds(view, points, main, sub, true);
        // LJD151 has its two end offsets one position earlier than LJD140 and LJD150: 8 and 9
        // instead of 9 and 10.
        const bool reducer = IsOneOf(code, {L"LJD151"});
        WriteIfNotZero(values, reducer ? 8 : 9, o.f);
        WriteIfNotZero(values, reducer ? 9 : 10, o.v);
        if (IsOneOf(code, {L"LJD140"}))
            WriteIfNotZero(values, 7, o.w);
    } else if (IsOneOf(code, {L"LJD170"})) {
        const EndOffsets o = OffsetsOfEnds(view, points, main, sub, false);
        WriteIfNotZero(values, 16, SnappedHundredth(o.f));
        WriteIfNotZero(values, 17, SnappedHundredth(o.v));
        WriteIfNotZero(values, 12, SnappedHundredth(o.w));
        WriteIfNotZero(values, 18, SnappedHundredth(o.a));
    } else {
        for (const BranchPositions& branch : kBranchPositions) {
            if (!IsOneOf(code, {branch.code}))
                continue;
            // Filled by MeasureBranchOffset beside its result; a side position of -1 in the table
            // means it is not written.
            double side = 0.0;
            double across = MeasureBranchOffset(RebuildPointAt(points, 1), RebuildPointAt(points, 2), main,
                                                sub, side);
            if (branch.snapped) {
                across = SnappedHundredth(across);
                side = SnappedHundredth(side);
            }
            WriteIfNotZero(values, static_cast<std::size_t>(branch.across), across);
            if (branch.side >= 0)
                WriteIfNotZero(values, static_cast<std::size_t>(branch.side), side);
        }
    }
}

// Reads points and parameters, finds the placement, corrects the offsets and orders the fitting.
// The null id is returned when no parameters are read or no placement fits, which lets
// RebuildEachObject try the next kind.
host::ObjectId RebuildDuctFitting(int pattern, int use, const std::wstring& code,
                                  const host::StringList& list)
{
    // Pattern 0 stands for "not known yet" and is looked up in the list.
    if (pattern == 0)
        pattern = ReadPatternCode(list, use);
    CommonPlacementPoints points;
    (void)ReadCommonPlacementPoints(list, points);  // missing points stay at the origin
    const host::Point3d& cp1 = points.connect[0];
    int kind = kPlaceElbowOrBranch;
    // The straight distance between the first two connection points is the default. Straight
    // fittings take the length along the main vector instead, and LJD170 and LJD140 measure it to
    // the third connection point.
    double length = cp1.DistanceTo(points.connect[1]);
    if (IsStraightFitting(code)) {
        kind = kPlaceStraight;
        length = ProjectedLength(cp1, points.connect[1], points.mainVector);
    } else if (IsOneOf(code, {L"LJD170", L"LJD140"})) {
        length = ProjectedLength(cp1, points.connect[2], points.mainVector);
    }
    host::StringList parameterTexts;
    ExtractFittingParameterList(pattern, use, list, parameterTexts);
    std::vector<double> values;
    ReadFittingParameters(pattern, parameterTexts, values, length);
    // Also guards the read of values[0] for the order's size below.
    if (values.empty())
        return {};
    const std::vector<host::Point3d> pointList = PointListOf(points);
    // GetFittingPlacement is given these copies; the offsets and the LJD111 step below use the
    // vectors as they were read.
    host::Point3d main = points.mainVector;
    host::Point3d sub = points.subVector;
    FittingPlacement placed =
        GetFittingPlacement(kind, pointList, main, sub, FittingAngleOf(code, values));
    if (placed.view == 0)
        return {};  // fits no placement case
    ComputeFittingOffsets(code, placed.view, placed.angle, pointList, points.mainVector,
                          points.subVector, values);
    // Has to follow ComputeFittingOffsets, which may have replaced the side offset in values[4]
    // used here.
    if (IsOneOf(code, {L"LJD111"})) {
        if ((placed.view == 3 || placed.view == 4) && values.size() > 4) {
            // Moves the insertion from the second connection point along the sub vector: from
            // (1000,0) with sub vector (0,1) and an offset of 150 to (1000,150). The height is
            // left as placed.
            placed.insertion.x = points.connect[1].x + points.subVector.x * values[4];
            placed.insertion.y = points.connect[1].y + points.subVector.y * values[4];
        } else if ((placed.view == 1 || placed.view == 2) && !(length > 0.0)) {
            PlaceOffsetWithoutLength(points.basePoint, values, placed);
        }
    }
    DuctFittingOrder order;
    order.code = code;
    order.use = std::to_wstring(use);
    order.view = std::to_wstring(placed.view);
    order.size = NumberText(values[0]);
    // The height is kept apart from the insertion point until here, so the point's own z is not
    // used.
    order.insertion = {placed.insertion.x, placed.insertion.y, placed.height};
    order.angle = placed.angle;
    order.values = values;
    return MakeDuctFitting(order);
}

// Makes a duct for pattern 3001 only; any other gives the null id before the points are read.
host::ObjectId RebuildStraightDuct(int pattern, int use, const host::StringList& list)
{
    if (pattern == 0)
        pattern = ReadPatternCode(list, use);
    if (pattern != 3001)
        return {};
    CommonPlacementPoints points;
    (void)ReadCommonPlacementPoints(list, points);
    host::StringList parameterTexts;
    ExtractFittingParameterList(pattern, use, list, parameterTexts);
    std::vector<double> values;
    ReadFittingParameters(pattern, parameterTexts, values);
    // Width, height and the lying flag are all read below, so three values are the least.
    if (values.size() < 3)
        return {};
    double angle = SubVectorPlanAngle(points.mainVector, points.subVector);
    // The cast cuts off decimals, so 0.4 counts as 0. A sub vector at 30 degrees then gives 120.
    if (static_cast<int>(values[2]) == 0)
        angle += 90.0;  // the piece lies across its sub vector
    StraightDuctOrder order;
    order.use = std::to_wstring(use);
    order.start = points.connect[0];
    order.end = points.connect[1];
    order.angle = KXComn_AngleAptitude(angle);
    order.width = NumberText(values[0]);
    order.height = NumberText(values[1]);
    order.startHeight = NumberText(points.connect[0].z);
    return MakeStraightDuct(order);
}

// Takes everything from its arguments and reads no property list. The height comes from
// heightPoint, which need not be the start of the piece.
host::ObjectId RebuildRoundDuctPiece(int a, int b, const std::wstring& flag,
                                     const host::Point3d& start, const host::Point3d& end,
                                     const std::vector<double>& values,
                                     const host::Point3d& heightPoint, const std::wstring& use)
{
    StraightDuctOrder order;
    order.use = use;
    order.rectangular = a;
    order.drawingMode = b;
    order.start = start;
    order.end = end;
    // Without values the diameter is passed on as an empty text, and the piece is still ordered.
    order.diameter = values.empty() ? std::wstring() : NumberText(values[0]);
    order.startHeight = NumberText(heightPoint.z);
    order.material = flag;
    return MakeStraightDuct(order);
}

}  // namespace kxifc
