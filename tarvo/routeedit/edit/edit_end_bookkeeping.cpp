// End bookkeeping of the route edit's model during the drag.
#include "tarvo/routeedit/edit/edit_end_bookkeeping.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/routeedit/edit/edit_collection.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/entities/block_reference.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tarvo::routeedit {

unsigned FindMovedPartIndex(int mode, host::ObjectId part, host::ObjectIdList& list,
                            const RouteEditModel& model)
{
    unsigned found = kNoRecordIndex;
    if (mode == 1) {
        found = FindMovedPartRecord(model, part);
    } else if (mode == 0) {
        const auto at = std::find(list.begin(), list.end(), part);
        if (at != list.end())
            found = static_cast<unsigned>(at - list.begin());
    }
    list.clear();
    return found;
}

void FindPiecesTiedTo(const RouteEditModel& model, unsigned part, TiedPieceEnds& out)
{
    out = {};
    const auto fill = [&out](int piece, int end) {
        if (out.piece1 < 0) {
            out.piece1 = piece;
            out.end1 = end;
        } else if (out.piece2 < 0) {
            out.piece2 = piece;
            out.end2 = end;
        }
    };
    for (std::size_t i = 0; i < model.pieces.size() && out.piece2 < 0; ++i) {
        const RouteEditPiece* piece = model.pieces[i].get();
        if (piece == nullptr)
            continue;
        if (piece->startPart == part)
            fill(static_cast<int>(i), 0);
        if (piece->endPart == part && out.piece2 < 0)
            fill(static_cast<int>(i), 1);
    }
}

void ResolvePieceEndLink(RouteEditModel& model, bool walkFirst, bool walkSecond, bool& pending,
                         unsigned serial, host::ObjectId piece, const host::ObjectIdList& touching,
                         const host::Point3d& point, PieceEndLink& out)
{
    out = {};
    if (!touching.empty())
        out.part = touching.front();
    if (walkFirst && !walkSecond && pending) {
        // The end that waited is tied now that its record exists.
        if (!model.pieces.empty() && model.pieces.front()) {
            RouteEditPiece& first = *model.pieces.front();
            if (first.startPart == kNoRecordIndex)
                first.startPart = serial + 1;
            else if (first.endPart == kNoRecordIndex)
                first.endPart = serial + 1;
        }
        out.link = 0;
    } else if (!walkFirst && !walkSecond) {
        pending = true;
        out.link = kNoRecordIndex;
    } else {
        host::ObjectIdList unused;
        out.link = out.part.IsNull() ? kNoRecordIndex
                                     : FindMovedPartIndex(1, out.part, unused, model);
    }
    int count = 0;
    if (!out.part.IsNull())
        out.partPoint = RootComn_GetConnectPointNo(out.part, point, count);
    out.piecePoint = RootComn_GetConnectPointNo(piece, point, count);
}

PieceEndLinks GetPieceEndLinks(const RouteEditPiece& piece)
{
    const RouteEditState& state = RouteEditStateValue();
    const bool startFree = piece.startPart == kNoRecordIndex;
    const bool endFree = piece.endPart == kNoRecordIndex;
    bool startTied = !startFree, endTied = !endFree;
    if (state.settleEquipment && !piece.settleAnchor.IsNull()) {
        // Only the end at the settled equipment counts.
        if (piece.settleAtStart != 0) {
            startTied = !startFree;
            endTied = false;
        } else {
            startTied = false;
            endTied = !endFree;
        }
    }
    PieceEndLinks out;
    const auto takeStart = [&](int partPoint) {
        out.startLink = static_cast<int>(piece.startPart);
        out.startPartPoint = partPoint;
        out.startPieceEnd = static_cast<int>(piece.startEnd);
    };
    const auto takeEnd = [&](int partPoint) {
        out.endLink = static_cast<int>(piece.endPart);
        out.endPartPoint = partPoint;
        out.endPieceEnd = static_cast<int>(piece.endEnd);
    };
    const bool snapped = state.settleEquipment && state.settleSnapIndex >= 0;
    if (startTied && endTied) {
        takeStart(static_cast<int>(piece.startPartPoint));
        takeEnd(static_cast<int>(piece.endPartPoint));
    } else if (startTied) {
        takeStart(static_cast<int>(piece.startPartPoint));
        if (snapped)
            takeEnd(state.settleSnapIndex);
    } else if (endTied) {
        takeEnd(static_cast<int>(piece.endPartPoint));
        if (snapped)
            takeStart(state.settleSnapIndex);
    } else if (snapped) {
        if (!startFree && endFree)
            takeStart(state.settleSnapIndex);
        else if (startFree && !endFree)
            takeEnd(state.settleSnapIndex);
    }
    return out;
}

PieceFreeEnd GetPieceFreeEnd(int mode, const RouteEditPiece& piece)
{
    PieceFreeEnd out;
    out.group = piece.group;
    out.previewIndex = piece.previewIndex;
    out.piece = piece.piece;
    out.startPart = piece.startPart;
    out.endPart = piece.endPart;
    if (mode == 1) {
        out.end = piece.ends[0];
        out.partPoint = piece.startPartPoint;
        out.pieceEnd = piece.startEnd;
        out.secondEnd = piece.ends[1];
        out.secondPartPoint = piece.endPartPoint;
        out.secondPieceEnd = piece.endEnd;
    } else if (piece.startPart == kNoRecordIndex) {
        out.link = piece.endPart;
        out.side = 0;
        out.end = piece.ends[0];
        out.partPoint = piece.startPartPoint;
        out.pieceEnd = piece.startEnd;
    } else if (piece.endPart == kNoRecordIndex) {
        out.link = piece.startPart;
        out.side = 1;
        out.end = piece.ends[1];
        out.partPoint = piece.endPartPoint;
        out.pieceEnd = piece.endEnd;
    }
    return out;
}

namespace {

// The moved point n of part m; false when the model has no such part or point.
bool MovedPointOf(const RouteEditModel& model, int m, int n, host::Point3d& point)
{
    if (m < 0 || n < 0 || static_cast<std::size_t>(m) >= model.parts.size() || !model.parts[m])
        return false;
    const RouteEditPart& part = *model.parts[m];
    if (static_cast<std::size_t>(n) >= part.movedPoints.size())
        return false;
    point = part.movedPoints[n];
    return true;
}

bool TieValid(const RouteEditModel& model, const EndTie& tie)
{
    host::Point3d unused;
    return tie.part >= 0 && static_cast<unsigned>(tie.part) != kNoRecordIndex &&
           MovedPointOf(model, tie.part, tie.point, unused);
}

// The end of part m at its connection c, the other of a two-point part's ends when it says so.
bool TiedEndOf(const RouteEditModel& model, const EndTie& tie, host::Point3d& point)
{
    int n = tie.point;
    if (model.parts[tie.part]->takeOtherEnd != 0)
        n = tie.point == 0 ? 1 : 0;
    return MovedPointOf(model, tie.part, n, point);
}

}  // namespace

void GetPieceEndsAfterMove(const RouteEditModel& model, const host::Point3d& a,
                           const host::Point3d& b, const EndTie& first, const EndTie& second,
                           host::Point3d& out1, host::Point3d& out2)
{
    out1 = out2 = host::Point3d();
    const bool firstValid = TieValid(model, first);
    const bool secondValid = TieValid(model, second);
    if (firstValid != secondValid) {
        const EndTie& tie = firstValid ? first : second;
        host::Point3d moved;
        (void)MovedPointOf(model, tie.part, tie.point, moved);
        out1 = tie.mode ? a : moved;
        out2 = tie.mode ? moved : b;
        return;
    }
    out1 = a;
    out2 = b;
    if (!firstValid)
        return;
    host::Point3d atFirst = a, atSecond = b;
    if (!TiedEndOf(model, first, atFirst) || !TiedEndOf(model, second, atSecond))
        return;
    out1 = first.mode ? atSecond : atFirst;
    out2 = first.mode ? atFirst : atSecond;
}

void ShiftMovedPoints(RouteEditPart& part, const host::Point3d& from, const host::Point3d& to)
{
    const host::Vector3d d = to - from;
    part.movedPoints.clear();
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(part.connectCount, 0)), part.initialPoints.size());
    for (std::size_t i = 0; i < count; ++i)
        part.movedPoints.push_back(part.initialPoints[i] + d);
}

void ShiftMovedPointsSelectively(RouteEditPart& part, host::ObjectId piece, host::ObjectId fitting,
                                 bool mode, bool flag, const host::Point3d& from,
                                 const host::Point3d& to)
{
    const host::Vector3d d = to - from;
    bool alongLine = false;
    if (mode) {
        double pieceAngle = 0.0;
        (void)GetPartAngleFromConnectPoints(piece, pieceAngle);
        double lineAngle = -1.0;
        (void)DuctCore_GetDoubleLineAngle(fitting, lineAngle);
        alongLine = duct::WholeDegreeAngle(pieceAngle) == duct::WholeDegreeAngle(lineAngle);
    }
    part.movedPoints.clear();
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(part.connectCount, 0)), part.initialPoints.size());
    for (std::size_t i = 0; i < count; ++i) {
        bool shifted = !mode;
        if (mode)
            shifted = (i == 0 && !flag && !alongLine) || (i == 1 && !flag && alongLine) ||
                      (i == 2 && flag);
        part.movedPoints.push_back(shifted ? part.initialPoints[i] + d : part.initialPoints[i]);
    }
}

namespace {

// The axis of the first moving piece whose preview has two connection points, in the drawing.
bool SnapAxis(CDrag& drag, const RouteEditModel& model, std::size_t count, host::Point3d& a,
              host::Point3d& b)
{
    for (std::size_t i = 0; i < count && i < model.pieces.size(); ++i) {
        const RouteEditPiece* piece = model.pieces[i].get();
        if (piece == nullptr || piece->type != 1)
            continue;
        auto* preview =
            host::Cast<host::BlockReference>(drag.At(static_cast<int>(piece->previewIndex)));
        std::vector<host::Point3d> points;
        if (preview == nullptr || GetLocalConnectPoints(*preview, points, true) != 0 ||
            points.size() < 2)
            continue;
        // The block transform places the points in the drawing.
        a = host::Point3d(points[0].x, points[0].y, 0.0);
        b = host::Point3d(points[1].x, points[1].y, 0.0);
        return true;
    }
    return false;
}

double AxisDistance(bool haveAxis, const host::Point3d& a, const host::Point3d& b,
                    const host::Point3d& point)
{
    if (!haveAxis)
        return std::numeric_limits<double>::infinity();
    host::Point3d foot;
    const double distance = PerpendicularDistance(a, b, {point.x, point.y, 0.0}, foot, 3);
    return distance < 0.0 ? std::numeric_limits<double>::infinity() : distance;
}

}  // namespace

SnapEndChoice ChooseSnapEnd(CDrag& drag, RouteEditModel& model, std::size_t count)
{
    RouteEditState& state = RouteEditStateValue();
    state.snapSegmentIndex = -1;
    host::Point3d axisA, axisB;
    const bool haveAxis = SnapAxis(drag, model, count, axisA, axisB);
    constexpr double kFar = std::numeric_limits<double>::infinity();
    SnapEndChoice out;
    host::Point3d firstPoint, secondPoint;
    int firstIndex = -1, secondIndex = -1;
    double firstDistance = kFar, secondDistance = kFar;  // recorded with each record
    double firstPointDistance = kFar, secondPointDistance = kFar;  // of the two points kept
    int candidates = 0;
    for (std::size_t i = 0; i < count && i < model.pieces.size(); ++i) {
        RouteEditPiece* piece = model.pieces[i].get();
        if (piece == nullptr || piece->type != 1)
            continue;
        out.start = piece->hasStartCandidate != 0;
        out.end = piece->hasEndCandidate != 0;
        if (!out.start && !out.end)
            continue;
        const double t = out.start ? AxisDistance(haveAxis, axisA, axisB, piece->startCandidate)
                                   : kFar;
        const double v = out.end ? AxisDistance(haveAxis, axisA, axisB, piece->endCandidate) : kFar;
        if (candidates == 0) {
            firstIndex = static_cast<int>(i);
            if (out.start && out.end) {
                piece->startChosen = t <= v ? 1 : 0;
                piece->endChosen = t <= v ? 0 : 1;
                firstPoint = piece->startCandidate;
                secondPoint = piece->endCandidate;
                firstPointDistance = t;
                secondPointDistance = v;
                firstDistance = std::min(t, v);
            } else {
                piece->startChosen = out.start ? 1 : 0;
                piece->endChosen = out.start ? 0 : 1;
                firstPoint = out.start ? piece->startCandidate : piece->endCandidate;
                firstDistance = firstPointDistance = out.start ? t : v;
            }
        } else if (candidates == 1) {
            secondIndex = static_cast<int>(i);
            piece->startChosen = out.start ? 1 : 0;
            piece->endChosen = out.start ? 0 : 1;
            secondPoint = out.start ? piece->startCandidate : piece->endCandidate;
            secondDistance = secondPointDistance = out.start ? t : v;
        }
        ++candidates;
    }
    if (out.start && out.end) {
        const bool firstWins = firstPointDistance <= secondPointDistance;
        out.whichEnd = firstWins ? 0 : 1;
        out.point = firstWins ? firstPoint : secondPoint;
        (firstWins ? out.end : out.start) = false;
    } else if (out.start || out.end) {
        out.whichEnd = out.end ? 1 : 0;
        out.point = firstPoint.IsEqualTo(host::Point3d()) ? secondPoint : firstPoint;
    }
    const bool secondNearer = secondIndex >= 0 && secondDistance < firstDistance;
    const int nearest = secondNearer ? secondIndex : firstIndex;
    const double distance = secondNearer ? secondDistance : firstDistance;
    if (nearest >= 0 && distance <= RouteEditSnapDistance())
        state.snapSegmentIndex = nearest;
    return out;
}

}  // namespace tarvo::routeedit
