// The even spread of the routes at an equipment face.
#include "tarvo/equipment/tools/kiki_equality_command.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/connect/even_connect_guard.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/duct_equal_connect_dialog.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/equipment/tools/equal_spacing_chain.h"
#include "tarvo/equipment/tools/equal_spacing_geometry.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/equipment/tools/equality_piece_choice.h"
#include "tarvo/equipment/tools/equipment_face_pick.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/wiring/wiring_even_connect.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/geom/angles.h"
#include "tarvo/common/routines/part_reads.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tarvo::equipment::tools {
namespace {

// Spreads the routes that touch one face of an equipment part evenly along that face. The picked
// line is widened to the longest one on the same axis, the route pieces crossing it are found
// through the part's groups, and each evenly spaced target is paired with a piece in one job. A
// job of wiring goes to the wiring engine and one of straight ducts may go to the duct engine; the
// rest enters the shared spacing queue and is started there. Face ends are kept in block
// coordinates for finding lines and targets, and in drawing coordinates for meeting the routes.
constexpr int kWiringRouteKind = 3;

// Where segment p-q crosses segment a-b, as the parameter along a-b; nullopt when they do not.
std::optional<double> CrossingAlong(const host::Point3d& a, const host::Point3d& b,
                                    const host::Point3d& p, const host::Point3d& q)
{
    // Solves the two segments as vectors with cross products, in X and Y alone. For a (0, 0), b
    // (10, 0), p (4, -1), q (4, 1) the denominator is 20, t is 0.4 and u is 0.5, so they cross
    // four tenths of the way along a-b.
    const double rx = b.x - a.x, ry = b.y - a.y, sx = q.x - p.x, sy = q.y - p.y;
    const double denominator = rx * sy - ry * sx;
    // Parallel segments end here, and so do overlapping ones and those of no length.
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    const double t = ((p.x - a.x) * sy - (p.y - a.y) * sx) / denominator;
    const double u = ((p.x - a.x) * ry - (p.y - a.y) * rx) / denominator;
    // The small margin lets a touch exactly at an end count despite rounding, so the returned
    // value may lie a trace outside 0 to 1.
    if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9)
        return std::nullopt;
    return t;
}

// Rounding makes the keys fit for the exact comparison in FindLongestCollinearLine. An angle of
// 225.0004 becomes 225 and then 45, the same key as its reverse.
double DirectionKey(const host::Point3d& from, const host::Point3d& to)
{
    double deg = host::RadToDeg(host::AngleOf(from, to));
    // Three decimals, halves away from zero; the reverse direction counts the same.
    deg = std::round(deg * 1000) / 1000;
    return deg >= 180 ? deg - 180 : deg;
}

double DistanceFromLine(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // A line of no length has no direction to measure from, so the distance to its start is used
    // and the division by zero avoided.
    if (length <= 0)
        return std::hypot(p.x - a.x, p.y - a.y);
    // Measures to the endless line through a and b, so a point far beyond either end can still be
    // at distance 0.
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// DUCT_EQUAL_CONNECT: "ON" 1, "ON,DUCT" 2, anything else 0.
int DuctEqualConnectOption()
{
    // Outer blanks and case do not matter, but inner blanks do: " on,duct " gives 2 and "ON, DUCT"
    // gives 0.
    const std::wstring value = host::ToUpperAscii(host::Trim(ReadOption(L"DUCT_EQUAL_CONNECT")));
    return value == L"ON" ? 1 : value == L"ON,DUCT" ? 2 : 0;
}

// A route piece and where it crosses the face, from 0 at the first end to 1 at the second; the
// pieces are sorted by this value.
struct FacePiece {
    host::ObjectId piece;
    double along = 0;
};

// The route pieces of the equipment's groups that touch it and cross the face B-C.
std::vector<FacePiece> PiecesAtFace(host::ObjectId equipment, const host::Point3d& b,
                                    const host::Point3d& c)
{
    host::ObjectIdList pieces;
    // Candidates come from the equipment's groups, so a route that merely lies against the face
    // without sharing a group is not found.
    CollectGroupRoutePieces(equipment, pieces);
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock4(pieces, equipment, touching, 0, 0);
    std::vector<FacePiece> atFace;
    for (const host::ObjectId piece : touching) {
        if (PipeComn_PgetPartsType(piece) != 1)
            continue;
        std::vector<host::Point3d> ends;
        host::ObjectId id = piece;
        (void)KxComn_GetConnectPoint(id, ends, KXLENGTH_LAYER.c_str(), nullptr);
        // The crossing test needs the piece's segment to reach the face line, so the ends go
        // through ExtendSegment before it.
        ExtendSegment(ends);
        if (ends.size() < 2)
            continue;
        // Pieces that touch the equipment at another face drop out here.
        if (const std::optional<double> t = CrossingAlong(b, c, ends[0], ends[1]))
            atFace.push_back({piece, *t});
    }
    return atFace;
}

// Tells which end of the piece is at the equipment: 0 when its first connection point meets it,
// otherwise 1. The 1 is reached by elimination, without testing the second end, and is also the
// answer for a piece with no points.
int EndMeeting(host::ObjectId piece, host::ObjectId equipment)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.empty())
        return 1;
    host::ObjectIdList met;
    int count = 0;
    (void)RootComn_GetConnectBlock7({equipment}, piece, points[0], met, &count, 0, 0);
    return met.empty() ? 1 : 0;
}

// Hands a job of straight duct pieces to the duct engine's even connection; false when the
// option or the pieces leave it to the route edit.
enum class DuctHandOver { NotDucts, Done, Cancelled };
DuctHandOver HandToDuctEngine(const StEqualConnect& job)
{
    const int option = DuctEqualConnectOption();
    if (option == 0)
        return DuctHandOver::NotDucts;
    // One piece that is not of route kind 2 and duct part kind 1 is enough to keep the whole job
    // from the duct engine, so a mixed job is not split.
    for (const host::ObjectId piece : job.pieces)
        if (tarvo::RouteKindOf(piece) != 2 || DuctCore_GetPartKind(piece) != 1)
            return DuctHandOver::NotDucts;
    double pitch = 0;
    // Option 1 goes on with a pitch of 0, while option 2 takes the pitch from the dialog.
    // Cancelling that dialog ends the command as well, because the caller does not fall back to
    // the queue.
    if (option == 2) {
        CDuctEqualConnectDlg dialog(&host::MainFrame());
        if (dialog.DoModal() != host::kIdOk)
            return DuctHandOver::Cancelled;
        pitch = DuctEqualSpacingValue(dialog.m_strList, Settings().ormundCustomer);
    }
    (void)DuctCore_EvenConnect(job.equipment, job.pieces.front(), 1, pitch, 0);
    return DuctHandOver::Done;
}

}  // namespace

void CollectGroupRoutePieces(host::ObjectId part, host::ObjectIdList& out,
                             const host::ObjectIdList* filter)
{
    host::ObjectIdList groups;
    // A part in no group leaves the output as it was.
    if (!KxceComn_GetObjectGroups(part, groups, false))
        return;
    for (const host::ObjectId groupId : groups) {
        auto group = host::OpenForRead<host::Group>(groupId);
        if (!group)
            continue;
        for (const host::ObjectId member : group->AllEntityIds()) {
            if (PipeComn_PgetPartsType(member) != 1)
                continue;
            // Without a filter every route piece of the groups is taken; with one, just those it
            // lists.
            if (filter != nullptr && std::find(filter->begin(), filter->end(), member) == filter->end())
                continue;
            // A piece belonging to two of the groups is added once, and pieces already in the
            // caller's list are not repeated.
            if (std::find(out.begin(), out.end(), member) == out.end())
                out.push_back(member);
        }
    }
}

// Start and end must be in block coordinates, since they are compared with lines read from the
// block's definition. Both are left unchanged when the block cannot be read or holds no longer
// line on the axis.
void FindLongestCollinearLine(host::ObjectId equipment, host::Point3d& start, host::Point3d& end)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    if (!reference)
        return;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return;
    const double key = DirectionKey(start, end);
    // Starting from the picked length means shorter lines drop out at once.
    double best = start.DistanceTo(end);
    const double picked = best;
    host::Point3d bestStart = start, bestEnd = end;
    for (const host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line)
            continue;
        const double length = line->Start().DistanceTo(line->End());
        // A line qualifies when it is at least as long as the best so far, has the same direction
        // key and has both ends within 0.1 of the picked axis. Of several equally long ones the
        // last wins.
        if (length < best || DirectionKey(line->Start(), line->End()) != key ||
            DistanceFromLine(line->Start(), start, end) > 0.1 ||
            DistanceFromLine(line->End(), start, end) > 0.1)
            continue;
        best = length;
        bestStart = line->Start();
        bestEnd = line->End();
    }
    // A line of merely equal length does not replace the picked one. A replacement may run the
    // opposite way, because the direction key ignores the sense.
    if (best > picked) {
        start = bestStart;
        end = bestEnd;
    }
}

void RunKikiEqualityCommand()
{
    // The face is asked for again when its line cannot be read or no route crosses it; once a job
    // has been built the command ends.
    for (;;) {
        const FacePick face = PickEquipmentFaceLine(L"\n経路が接している機器の面を選択:", true, true);
        if (face.status != host::Status::Normal)
            return;
        host::Matrix3d toDrawing, toBlock;
        {
            // The inner block limits how long the reference stays open, so it is out of scope
            // before the functions below open the same equipment.
            auto reference = host::OpenForRead<host::BlockReference>(face.equipment);
            if (!reference)
                return;
            toDrawing = reference->BlockTransform();
            const std::optional<host::Matrix3d> inverse = toDrawing.Inverse();
            if (!inverse)
                return;
            toBlock = *inverse;
        }
        host::Point3d s, f;
        if (auto line = host::OpenForRead<host::Line>(face.line)) {
            s = line->Start();
            f = line->End();
        } else {
            continue;
        }
        // Must come before the transform below. A picked piece 200 long on a side drawn as one 800
        // line makes the spread cover the 800.
        FindLongestCollinearLine(face.equipment, s, f);
        // Two pairs are kept from here on: b and c in drawing coordinates to test the routes, s
        // and f in block coordinates to compute the targets.
        host::Point3d b = s, c = f;
        b.TransformBy(toDrawing);
        c.TransformBy(toDrawing);
        std::vector<FacePiece> atFace = PiecesAtFace(face.equipment, b, c);
        if (atFace.empty())
            continue;
        // The candidates in their order along the face; each target takes the piece whose
        // onward route crosses its perpendicular nearest (see ChooseEqualityPiece).
        std::stable_sort(atFace.begin(), atFace.end(),
                         [](const FacePiece& x, const FacePiece& y) { return x.along < y.along; });
        host::ObjectIdList candidates;
        for (const FacePiece& piece : atFace)
            candidates.push_back(piece.piece);
        const double faceAngle = host::RadToDeg(host::AngleOf(b, c));
        StEqualConnect job;
        job.equipment = face.equipment;
        job.toBlock = toBlock;
        // One target per crossing piece, so the indices below stay within the list.
        const std::vector<host::Point3d> targets =
            EqualFaceTargets(s, f, static_cast<int>(atFace.size()));
        // Lives across all targets, because pieces left on its stack by one choice are used up by
        // the following ones.
        EqualityPieceChoice choice;
        for (std::size_t i = 0; i < atFace.size() && !candidates.empty(); ++i) {
            host::Point3d target = targets[i];
            target.TransformBy(toDrawing);
            host::ObjectId piece;
            // A new choice is made when the stack is empty. If that choice fills the stack, its
            // top replaces the returned piece. A stack of A, B, C serves this target and the next
            // two as C, B, A without choosing again.
            if (choice.stack.empty())
                piece = ChooseEqualityPiece(candidates, target, faceAngle, choice);
            if (!choice.stack.empty()) {
                piece = choice.stack.back();
                choice.stack.pop_back();
            }
            // Taken pieces leave the candidates, so that no later target is given the same one.
            std::erase(candidates, piece);
            // Pieces, targets and ends grow together; entry i of each belongs to the same route.
            job.pieces.push_back(piece);
            job.targets.push_back(target);
            job.ends.push_back(EndMeeting(piece, face.equipment));
        }
        // The list is not empty here, as an empty face was sent back to the pick. That keeps the
        // test from being true for nothing and gives the engines a first piece.
        const bool allWiring = std::all_of(job.pieces.begin(), job.pieces.end(), [](host::ObjectId p) {
            return tarvo::RouteKindOf(p) == kWiringRouteKind;
        });
        // Wiring routes are spread by the wiring engine's even connection (equal division); the
        // job does not enter the queue.
        if (allWiring) {
            (void)wiring::WiringEvenConnect(face.equipment, job.pieces.front(), 1, 0.0, false);
            return;
        }
        // Asked before anything is queued, so a finished or cancelled duct job leaves the shared
        // queue untouched.
        switch (HandToDuctEngine(job)) {
            case DuctHandOver::Done:
            case DuctHandOver::Cancelled:
                return;
            case DuctHandOver::NotDucts:
                break;
        }
        EqualSpacingState& state = EqualSpacing();
        // The job is moved away here, which is why the lines after it use the equipment id from
        // the pick.
        state.queue.push_back(std::move(job));
        (void)duct::EraseWithoutUndo(face.equipment, true);
        // The flag and the queued job are in place before the steps start, as both are part of the
        // shared state.
        state.equalFlag = 1;
        StartEqualitySteps();
        return;
    }
}

}  // namespace tarvo::equipment::tools
