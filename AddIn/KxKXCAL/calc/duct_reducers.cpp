// Reducers where a round duct's size changes at a branching fitting, the reducer's length and
// point on a piece, and the small geometric tests over fittings the sizing and the write-back
// use: double-line fittings on a run and the order of a fitting's connection points.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double kReducerDistance = 500.0;  // [mm] from the fitting's crossing
constexpr double kRectReducerLength = 225.0;
constexpr int kRectShape = 1;
constexpr int kRoundShape = 2;
constexpr int kEndFittingCode = 9;

// On the segment's line: on it, or beyond either end.
bool OnLine(const host::Point3d& start, const host::Point3d& end, const host::Point3d& point)
{
    const int where = CalGeom_PointToSegment(start, end, point);
    return where == 0 || where == 2 || where == 3;
}

// The duct creation call takes three whole numbers per end, here all the same. Fractions are cut
// off, not rounded: 162.5 goes in as 162.
std::array<int, 3> Thrice(double size)
{
    const int whole = static_cast<int>(size);
    return {whole, whole, whole};
}

}  // namespace

// Only the widths count, and their order does not matter. A shape other than rectangular or round
// returns 0 with a length of 0.
int cKXCAL_ComFunc::GetReducerLength(host::ObjectId piece, double width1, double /*height1*/,
                                     double width2, double /*height2*/, double& length) const
{
    length = 0.0;
    switch (GetDuctShapeKind(piece)) {
        case kRectShape:
            length = kRectReducerLength;
            return 1;
        case kRoundShape: {
            const double larger = std::max(width1, width2);
            const double smaller = std::min(width1, width2);
            // The base length steps with the larger size, and both limits belong to the lower
            // step: 125 still gives 75, and 300 still gives 95.
            const double base = larger <= 125.0 ? 75.0 : larger <= 300.0 ? 95.0 : 115.0;
            // From 200 to 150 the length is 50 * 1.4 * 0.5 + 95 = 130.
            length = (larger - smaller) * 1.4 * 0.5 + base;
            return 1;
        }
        default:
            return 0;
    }
}

// The point is measured along the piece from where it crosses one of the fitting's children.
// fromEnd names the end of the piece at the fitting: 0 for its start, anything else for its end.
// The sizes only matter when offset is set.
bool cKXCAL_ComFunc::GetReducerPoint(host::ObjectId piece, host::ObjectId fitting, double width1,
                                     double height1, double width2, double height2, int fromEnd,
                                     host::Point3d& point, bool offset) const
{
    point = {};
    host::ObjectIdList children;
    host::Point3d start, end;
    if (!GetChildIds(fitting, children) || !CalComn_GetPieceEndsWorld(piece, start, end))
        return false;
    // The ends are swapped for fromEnd 1, so that the direction leads from the fitting into the
    // piece and not back across the fitting.
    double angleRad = 0.0;
    (void)CalGeom_Angle(fromEnd == 0 ? start : end, fromEnd == 0 ? end : start, angleRad);
    // The first child with a usable crossing decides the point; later ones are not compared with
    // it.
    for (const host::ObjectId child : children) {
        const int shape = GetDuctShapeKind(child);
        host::Point3d childStart, childEnd, crossing;
        if (shape == 0 || shape == 3 || !CalComn_GetPieceEndsWorld(child, childStart, childEnd))
            continue;
        const int code = CalGeom_IntersectSegments(start, end, childStart, childEnd, crossing);
        // Result 0 is no crossing. Result 3 is refused only with offset, while
        // SplitPieceAtCrossings refuses it in each case.
        if (code == 0 || (offset && code == 3))
            continue;
        double distance = kReducerDistance;
        if (offset) {
            double childWidth = 0.0, childHeight = 0.0, length = 0.0;
            (void)GetElementSize(child, childWidth, childHeight);
            (void)GetReducerLength(piece, width1, height1, width2, height2, length);
            // The offset clears half the crossing child's width and the reducer itself: a child
            // 200 wide and a reducer 130 long give 500 + 100 + 130 = 730.
            distance += childWidth / 2.0 + length;
        }
        (void)CalGeom_Polar(crossing, angleRad, distance, point);
        return true;
    }
    return false;
}

// Cuts the piece into consecutive segments, walking from the end that fromEnd selects. Two usable
// crossings give three segments and none gives the whole piece, so segments is empty only when 0
// is returned.
int cKXCAL_ComFunc::SplitPieceAtCrossings(host::ObjectId piece, const host::ObjectIdList& ids,
                                          int fromEnd, std::vector<CalSegment>& segments) const
{
    segments.clear();
    host::Point3d start, end;
    if (!CalComn_GetPieceEndsWorld(piece, start, end))
        return 0;
    host::Point3d current = fromEnd == 0 ? start : end;
    for (const host::ObjectId id : ids) {
        host::Point3d otherStart, otherEnd, crossing;
        if (!CalComn_GetPieceEndsWorld(id, otherStart, otherEnd))
            continue;
        const int code = CalGeom_IntersectSegments(start, end, otherStart, otherEnd, crossing);
        if (code == 0 || code == 3)
            continue;
        // The crossings are taken in list order, not sorted along the piece.
        segments.emplace_back(current, crossing);
        // The next segment starts where this one ended, which keeps the segments joined without
        // gaps.
        current = crossing;
    }
    segments.emplace_back(current, fromEnd == 0 ? end : start);
    return 1;
}

// True when one of the two double-line fitting programs lies on the line of a segment that also
// holds point. Candidates come from the whole element table, not only from ids.
bool cKXCAL_ComFunc::IsDoubleLineFittingOnRun(host::ObjectId piece, const host::ObjectIdList& ids,
                                              int fromEnd, const host::Point3d& point) const
{
    const std::wstring key = kxcal::LoadText(kxcal::res::kFittingProgramKey);
    std::vector<host::Point3d> fittings;
    for (const CalElement& element : m_elements) {
        std::wstring program;
        host::Point3d position;
        // An element without the program key or without a readable position is passed over; it
        // does not fail the test.
        if (GetXDataItem(element.id, kxcal::kDuctParaApp, key, program) &&
            (program == L"LJD110" || program == L"LJD410") &&
            CalComn_GetBlockPosition(element.id, position))
            fittings.push_back(position);
    }
    std::vector<CalSegment> segments;
    if (SplitPieceAtCrossings(piece, ids, fromEnd, segments) == 0)
        return false;
    for (const auto& [from, to] : segments) {
        if (!OnLine(from, to, point))
            continue;
        for (const host::Point3d& fitting : fittings)
            if (OnLine(from, to, fitting))
                return true;
    }
    return false;
}

// Puts the points off the straight run between the run's ends: for points A, B and C with A and B
// on the run, the order becomes A, C, B. SizeDuctFitting relies on this order when it assigns
// sizes to keys.
int cKXCAL_ComFunc::OrderConnectionPoints(host::ObjectId block, host::ObjectIdList& points,
                                          const host::ObjectIdList& pieces) const
{
    // With fewer than three pieces or points there is nothing to reorder, which counts as success.
    if (pieces.size() < 3 || points.size() < 3)
        return 1;
    std::optional<CalSegment> line;
    // The first two parallel pieces define the run, and the line of the first of them stands for
    // both.
    for (std::size_t i = 0; i < pieces.size() && !line; ++i) {
        host::Point3d s1, e1;
        if (!CalComn_GetPieceEndsWorld(pieces[i], s1, e1))
            continue;
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            host::Point3d s2, e2;
            if (CalComn_GetPieceEndsWorld(pieces[j], s2, e2) &&
                CalGeom_ParallelRelation(s1, e1, s2, e2) != 0) {
                line = CalSegment{s1, e1};
                break;
            }
        }
    }
    if (!line)
        return 0;
    host::ObjectIdList on, off;
    for (const host::ObjectId point : points) {
        host::Point3d position;
        if (CalComn_GetConnectPointWorld(block, point, position) == 0)
            continue;  // an unreadable point is left out of the new order
        (OnLine(line->first, line->second, position) ? on : off).push_back(point);
    }
    // When fewer than two points lie on the run, the groups change roles if at least two lie off
    // it: A on and B, C off gives B, A, C. After this step on holds at least two points, which
    // on.front() below depends on.
    if (on.size() < 2) {
        if (off.size() < 2)
            return 0;
        std::swap(on, off);
    }
    host::ObjectIdList ordered{on.front()};
    ordered.insert(ordered.end(), off.begin(), off.end());
    ordered.insert(ordered.end(), on.begin() + 1, on.end());
    // The caller's list is replaced only here, so a return of 0 leaves it in its old order.
    points = std::move(ordered);
    return 1;
}

// Puts a reducer into the smaller of two pieces that meet at a fitting, and replaces that piece in
// the table by the two parts it is cut into. True also covers the cases where no reducer is needed
// or none fits.
bool cKXCAL_ComFunc::InsertReducer(host::ObjectId a, host::ObjectId b, host::ObjectId fitting)
{
    const CalElement* first = ElementOf(a);
    const CalElement* second = ElementOf(b);
    if (first == nullptr || second == nullptr)
        return false;
    if (first->width == second->width)
        return true;
    const bool firstSmaller = first->width < second->width;
    // The smaller piece is the one cut: its part next to the fitting takes the larger size, and
    // the reducer steps down behind it.
    const host::ObjectId smallPiece = firstSmaller ? a : b;
    const double small = std::min(first->width, second->width);
    const double large = std::max(first->width, second->width);
    host::Point3d smallStart, smallEnd, largeStart, largeEnd;
    if (!CalComn_GetPieceEndsWorld(smallPiece, smallStart, smallEnd) ||
        !CalComn_GetPieceEndsWorld(firstSmaller ? b : a, largeStart, largeEnd))
        return false;
    double fromStart = 0.0, fromEnd = 0.0;
    (void)CalGeom_Distance(smallStart, largeStart, fromStart);
    (void)CalGeom_Distance(smallEnd, largeStart, fromEnd);
    // Finds the end of the smaller piece that faces the larger one, which is the fitting's side. A
    // tie counts as the start.
    const int endFlag = fromEnd < fromStart ? 1 : 0;
    // The first pair of sizes is at the start of the smaller piece.
    const double startSize = endFlag == 0 ? large : small;
    // With 200 against 150 and the fitting at the piece's start, the sizes run 200 to 150; with
    // the fitting at its end they run 150 to 200.
    const double endSize = endFlag == 0 ? small : large;
    host::Point3d point;
    if (!GetReducerPoint(smallPiece, fitting, startSize, startSize, endSize, endSize, endFlag,
                         point, false))
        return false;
    // Only 0, on the segment itself, is accepted here. OnLine would also let through a point
    // beyond the piece's end, where there is nothing to cut.
    if (CalGeom_PointToSegment(smallStart, smallEnd, point) != 0)
        return true;  // the piece is too short for a reducer
    const std::array<int, 3> startSizes = Thrice(startSize), endSizes = Thrice(endSize);
    host::ObjectId startPart, reducer, endPart;
    if (CreateReducer(smallPiece, point, startSizes, endSizes, startPart, reducer, endPart) == 0 ||
        startPart.IsNull() || reducer.IsNull() || endPart.IsNull())
        return false;
    // The near part lies between fitting and reducer and gets the larger size below; the far part
    // keeps the smaller one.
    const host::ObjectId nearPart = endFlag == 0 ? startPart : endPart;
    const host::ObjectId farPart = endFlag == 0 ? endPart : startPart;
    // This is a copy on purpose: adding the split elements can grow the table, and a reference
    // into it would no longer be valid for the second call.
    const CalElement split = *ElementOf(smallPiece);
    const SplitValues values{split.processed, split.velocity, split.unitLoss, split.pressureLoss};
    if (!AddSplitElement(smallPiece, farPart, reducer, {}, split.airVolume, small, split.height,
                         values, 1) ||
        !AddSplitElement(smallPiece, nearPart, reducer, {}, split.airVolume, large, split.height,
                         values, 2))
        return false;
    (void)ReplaceParentId(smallPiece, farPart);
    // The element is looked up again because the table has changed. It stays in the table but
    // loses its links, so the tree runs through the two new parts instead.
    CalElement& old = *ElementOf(smallPiece);
    old.parent = {};
    old.children.clear();
    return true;
}

int cKXCAL_ComFunc::CreateReducer(host::ObjectId piece, const host::Point3d& point,
                                  const std::array<int, 3>& first, const std::array<int, 3>& second,
                                  host::ObjectId& startPart, host::ObjectId& reducer,
                                  host::ObjectId& endPart)
{
    // The ids are cleared first, so that the caller's null tests see only what this call produced.
    startPart = reducer = endPart = {};
    return kxcal::CalMain_DuctCreateHopper(piece, point, 0, first.data(), second.data(), startPart,
                                           reducer, endPart);
}

// Looks at each branching fitting that is not rectangular and puts a reducer between its parent
// and the piece that continues the parent's direction. The sizes must be set before this pass,
// since InsertReducer compares the widths in the table.
int cKXCAL_ComFunc::InsertReducersAtBranchFittings()
{
    const std::vector<CalElement> elements = m_elements;  // the table grows with each reducer
    for (const CalElement& element : elements) {
        const host::ObjectId fitting = element.id;
        host::ObjectIdList linked;
        // More than two linked objects are required, so a fitting that merely joins two pieces
        // gets no reducer here.
        if (kxcal::CalMain_GetRootKind(fitting) == 0 || GetDuctShapeKind(fitting) == kRectShape ||
            GetRouteKindClass(fitting) != 2 ||
            kxcal::CalMain_GetLinkRoot(0, fitting, linked) == 0 || linked.size() <= 2)
            continue;
        const host::ObjectId parent = element.parent;
        host::Point3d parentStart, parentEnd;
        if (!CalComn_GetPieceEndsWorld(parent, parentStart, parentEnd))
            continue;
        host::ObjectId run;
        bool rectangular = false;
        for (const host::ObjectId piece : linked) {
            if (piece == parent)
                continue;
            // A rectangular piece met before the run is found rules the fitting out.
            if (GetDuctShapeKind(piece) == kRectShape) {
                rectangular = true;
                break;
            }
            host::Point3d start, end;
            if (CalComn_GetPieceEndsWorld(piece, start, end) &&
                CalGeom_ParallelRelation(parentStart, parentEnd, start, end) != 0) {
                // The first piece parallel to the parent is taken as the run; the other branches
                // get no reducer.
                run = piece;
                break;
            }
        }
        // The pass goes on whatever one fitting's reducer gave.
        if (!rectangular && !run.IsNull())
            (void)InsertReducer(parent, run, fitting);
    }
    // This comes last so that it works on the widths and links the reducers have left behind.
    return CarryWidthOverEndFittings();
}

// A piece between a fitting and an end fitting takes the width from the far side of its parent
// fitting: with a grandparent of 200, a piece of 150 becomes 200.
int cKXCAL_ComFunc::CarryWidthOverEndFittings()
{
    // Only widths change and no element is added, so this loop can run over the table itself and
    // needs no copy.
    for (CalElement& element : m_elements) {
        if (kxcal::CalMain_GetRootKind(element.id) == 0 ||
            GetDuctShapeKind(element.id) == kRectShape || element.parent.IsNull() ||
            GetRouteKindClass(element.parent) != 2)
            continue;
        const bool feedsEndFitting = std::any_of(
            element.children.begin(), element.children.end(),
            [&](host::ObjectId child) { return GetFittingCode(child) == kEndFittingCode; });
        const CalElement* parent = ElementOf(element.parent);
        if (!feedsEndFitting || parent == nullptr)
            continue;
        // Without a grandparent the element keeps its own width.
        if (const CalElement* grandParent = ElementOf(parent->parent))
            element.width = grandParent->width;
    }
    return 1;
}
