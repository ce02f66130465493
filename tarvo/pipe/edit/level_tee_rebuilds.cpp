// Level-change tees in place of a tee, and the plain tee in place of a level-change tee.
#include "tarvo/pipe/edit/level_tee_rebuilds.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/level_fitting_place.h"
#include "tarvo/pipe/edit/part_orientation.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/edit/tee_queries.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

using tarvo::pipe::PartAttribute;

// Replaces a tee by a level-change tee, a riser symbol and an elbow at one point when run and
// branch lie at different heights, and by one plain tee when the heights are equal again. The
// sides are collected first, together with the connection state of their pieces, because those
// states are compared after the swap. New parts are placed from a snapshot of the old tee, and
// only when all of them exist are the old tee and its level elbows erased. Pieces whose state
// changed are then split at the new part, and hiding comes last.
constexpr int kTeePieceKind = 1;
constexpr int kLevelElbowKind = 5;
constexpr int kLevelTeeKind = 6;
constexpr int kParentSide = 1;
constexpr int kBranchSide = 2;

double TeeHeight(host::ObjectId part)
{
    return host::WtoF(PartAttribute(part, L"S401"));
}

// A route piece of one side of the tee with its connection state before the rebuild.
struct SidePiece {
    host::ObjectId piece;
    int state = 0;
};

struct TeeSides {
    std::vector<SidePiece> parent, branch;
    host::ObjectIdList levelElbows;  // passed through on the way to a piece
};

// The route piece reached from the connected part within the side's set: the part itself when
// it is a piece, else the first piece walked to (the part itself when none is found).
host::ObjectId SidePieceOf(const CPipeRoot& root, host::ObjectId part, const host::ObjectIdList* set,
                           bool& walked)
{
    walked = false;
    // A null set leaves nothing to walk through, so the part itself is returned, just as for a
    // route piece.
    if (PipeComn_PgetPartsType(part) == kTeePieceKind || set == nullptr)
        return part;
    host::ObjectIdList candidates = *set;
    host::ObjectIdList found;
    (void)root.WalkConnected(part, candidates, found);
    if (found.empty())
        return part;
    // Set only when another part was really found, so CollectSides does not list an elbow for
    // erasing when no piece lies behind it.
    walked = true;
    return found.front();
}

TeeSides CollectSides(const CPipeRoot& root, const std::vector<int>& sides,
                      const host::ObjectIdList& connected, const host::ObjectIdList* parents,
                      const host::ObjectIdList* branches)
{
    TeeSides found;
    // Stops at the shorter list, and skips open points, whose side is 0 or whose id is null.
    for (std::size_t i = 0; i < sides.size() && i < connected.size(); ++i) {
        if ((sides[i] != kParentSide && sides[i] != kBranchSide) || connected[i].IsNull())
            continue;
        bool walked = false;
        const host::ObjectId piece = SidePieceOf(
            root, connected[i], sides[i] == kParentSide ? parents : branches, walked);
        if (walked && PipeComn_PgetPartsType(connected[i]) == kLevelElbowKind)
            found.levelElbows.push_back(connected[i]);
        auto& side = sides[i] == kParentSide ? found.parent : found.branch;
        // The state is read now, before anything is placed or erased; SplitChanged has nothing to
        // compare with if it is taken later.
        side.push_back({piece, tarvo::pipe::ConnectionState(piece)});
    }
    return found;
}

void SplitChanged(const CPipeRoot& root, const std::vector<SidePiece>& pieces, host::ObjectId part,
                  host::ObjectIdList* parents, host::ObjectIdList* branches)
{
    // A side can hold a part that is no route piece, when the walk found none; such a part is
    // never split. Pieces whose free-point count is the same as before are left whole.
    for (const SidePiece& side : pieces)
        if (PipeComn_PgetPartsType(side.piece) == kTeePieceKind &&
            tarvo::pipe::ConnectionState(side.piece) != side.state)
            (void)tarvo::pipe::SplitPieceAtPart(root, side.piece, part, parents, branches);
}

// The views of the level-change tee and elbow and the turn of the elbow.
struct LevelTeeViews {
    const wchar_t* tee;
    const wchar_t* elbow;
    double turnDegrees;
};

LevelTeeViews ViewsFor(bool rising)
{
    // With the run at 2500 and the branch at 3000 the views are 05 and 03 without a turn; with the
    // two swapped they are 06 and 04 with a half turn.
    return rising ? LevelTeeViews{L"05", L"03", 0} : LevelTeeViews{L"06", L"04", 180};
}

std::wstring SecondPort(const std::wstring& ports, host::ObjectId branchPiece)
{
    // Takes the text between the first and second x: "100x80x100" gives "80", and "100x80" also
    // gives "80". Without an x the branch piece's S120 is used.
    const std::size_t x = ports.find(L'x');
    if (x == std::wstring::npos)
        return PartAttribute(branchPiece, L"S120");
    const std::size_t next = ports.find(L'x', x + 1);
    return ports.substr(x + 1, next == std::wstring::npos ? std::wstring::npos : next - x - 1);
}

host::Point3d PieceStart(host::ObjectId piece, bool end = false)
{
    host::Point3d a, b;
    (void)RuleComn_rootPoint(piece, a, b, false);
    return end ? b : a;
}

int DegreesBelow180(const host::Point3d& from, const host::Point3d& to)
{
    // Opposite directions fall together, so 90 and 270 both give 90 and the drawing direction of a
    // piece does not count.
    return RuleComn_getIntAngle(from, to) % 180;
}

void HideTeeParts(const host::ObjectIdList& parts)
{
    for (host::ObjectId id : parts)
        (void)KxceComn_AutoHideEntity(id);
}

}  // namespace

namespace tarvo::pipe {

int RebuildLevelTee(const CPipeRoot& root, host::ObjectId tee, host::ObjectIdList moved,
                    std::vector<int> sides, std::vector<host::Point3d>,
                    host::ObjectIdList connected, host::ObjectIdList* parents,
                    host::ObjectIdList* branches)
{
    const TeeSides found = CollectSides(root, sides, connected, parents, branches);
    // Both sides must have an entry, as back() and front() are called on them below.
    if (found.parent.empty() || found.branch.empty())
        return -1;
    const int kind = PipeComn_PgetPartsType(tee);
    // The moved parts may be the run or the branch of the tee, so parent and branch are matched to
    // the tee's own geometry here. If the parent piece is not on the run, the roles swap.
    const bool parentOnRun = IsOnTeeRun(tee, found.parent.back().piece) == 1;
    const auto& run = parentOnRun ? found.parent : found.branch;
    const auto& branch = parentOnRun ? found.branch : found.parent;
    const host::ObjectId branchPiece = branch.back().piece;
    const double runHeight = TeeHeight(run.back().piece);  // H
    const double branchHeight = TeeHeight(branchPiece);    // I
    const std::wstring s501 = PartAttribute(branchPiece, L"S501");
    // Only equal values count as level. A level-change tee is then turned back into a plain one,
    // while for another tee there is nothing to rebuild and 0 is returned.
    if (runHeight == branchHeight)
        return kind == kLevelTeeKind ? RestoreFlatTee(root, tee, parents, branches) : 0;

    // Read before any change, as both new fittings take position, scale, line properties and group
    // from this copy.
    const OldFitting old = ReadOldFitting(tee);
    const LevelTeeViews views = ViewsFor(runHeight < branchHeight);
    const std::wstring oldView = root.GetLinkItem5(tee);
    // A tee already showing one of the wanted views stands the right way round. Otherwise a
    // level-change tee makes a half turn, going from rise to drop or back, and a plain tee turns
    // only for a drop.
    const bool turns = oldView != views.tee && oldView != views.elbow;
    const double teeTurn =
        !turns ? 0.0 : kind == kLevelTeeKind ? host::kPi : host::DegToRad(views.turnDegrees);

    FittingPlacement placement;
    placement.kind = L"T";
    const host::ObjectId runPiece = run.front().piece;
    // When the run side led to no route piece, the first moved part serves for the table lookup,
    // if there is one.
    placement.otherPiece = PipeComn_PgetPartsType(runPiece) == kTeePieceKind || moved.empty()
                               ? runPiece
                               : moved.front();
    placement.sizeText = old.ports;
    placement.firstSize = old.firstPort;
    placement.prefix = L"RBSTU";
    placement.view = views.tee;
    placement.at = old.position;
    placement.lineKind = root.IsRootSD(runPiece) == 1 ? 1 : 0;
    // Capturing old by reference is fine because orient runs inside PlaceLevelFitting, while old
    // is alive. The extra turn is about the Z axis through the tee's own point, so the position
    // does not move.
    placement.orient = [&old, teeTurn](host::BlockReference& reference) {
        (void)reference.SetRotationRad(old.rotation);
        (void)reference.SetScaleFactors(old.scale);
        if (teeTurn != 0.0)
            (void)reference.TransformBy(
                host::Matrix3d::Rotation(teeTurn, host::Vector3d(0, 0, 1), old.position));
    };
    placement.s401 = PipeComn_FormatNumber2(runHeight);
    placement.s501 = s501.c_str();
    const host::ObjectId levelTee = PlaceLevelFitting(root, old, placement);

    host::ObjectId riser;
    // Each new part is tried only if the one before it exists, so any failure ends in the single
    // elbow test below.
    if (!levelTee.IsNull())
        (void)PipeComn_InsertSpecialPart(root, old.position, branchPiece, runHeight, branchHeight,
                                         L"", &riser, true, nullptr, L"RBS");
    const std::wstring branchSize = SecondPort(old.ports, branchPiece);
    // The same placement is filled again for the elbow; the insertion point and S501 carry over
    // from the tee on purpose of sharing them, so a field added to the struct must be reset here
    // if it differs.
    placement.kind = L"L";
    placement.otherPiece = branchPiece;
    // Both elbow ports have the branch size: a branch of "80" gives "80x80".
    placement.sizeText = branchSize + L"x" + branchSize;
    placement.firstSize = branchSize;
    placement.prefix = L"RBSLU";
    placement.view = views.elbow;
    placement.lineKind = root.IsRootSD(branchPiece) == 1 ? 1 : 0;
    host::Point3d far = old.position;
    (void)root.GetFarConnectPoint(branchPiece, old.position, far);
    // The elbow points from the tee to the far end of the branch piece, and is turned back by 180
    // degrees for a drop. If no far point is found, far still holds the tee's position.
    const double elbowRotation = host::AngleOf(old.position, far) - host::DegToRad(views.turnDegrees);
    placement.orient = [elbowRotation](host::BlockReference& reference) {
        (void)reference.SetRotationRad(elbowRotation);
    };
    placement.s401 = PipeComn_FormatNumber2(branchHeight);
    const host::ObjectId elbow =
        riser.IsNull() ? host::ObjectId{} : PlaceLevelFitting(root, old, placement);
    // A null elbow also covers a missing tee or riser. Whatever was placed is taken out again, and
    // the old tee has not been touched yet.
    if (elbow.IsNull()) {
        ErasePlaced({levelTee, riser});
        return -1;
    }
    // The tee and elbow were queued for 3D when placed; the riser is queued only now that the
    // rebuild is sure to go through.
    KxceComn_Draw3D(riser, 0, 0);
    ErasePlaced(found.levelElbows);
    ErasePlaced({tee});
    // Splitting waits until the old parts are gone, so the states show the new connections. Run
    // pieces are split at the tee and branch pieces at the elbow.
    SplitChanged(root, run, levelTee, parents, branches);
    SplitChanged(root, branch, elbow, parents, branches);
    HideTeeParts({levelTee, riser, elbow});
    return 0;
}

int RestoreFlatTee(const CPipeRoot& root, host::ObjectId tee, host::ObjectIdList* parents,
                   host::ObjectIdList* branches)
{
    const host::ObjectIdList both = BothSets(parents, branches);
    host::ObjectIdList connected;
    (void)root.CollectConnectedParts(tee, both, connected, 0, true);
    // Fewer than three connected parts cannot give a run and a branch; of more than three, only
    // the first three are used.
    if (connected.size() < 3)
        return -1;
    std::array<host::ObjectId, 3> pieces;
    std::array<bool, 3> splits{};
    for (std::size_t i = 0; i < 3; ++i) {
        bool walked = false;
        pieces[i] = SidePieceOf(root, connected[i], &both, walked);
        if (PipeComn_PgetPartsType(pieces[i]) != kTeePieceKind)
            return -1;
        const int kind = PipeComn_PgetPartsType(connected[i]);
        // Decided while the connected parts still stand, because the level elbows tested here are
        // erased before the splits are made.
        splits[i] = (kind == kTeePieceKind || kind == kLevelElbowKind) &&
                    PipeComn_PartsTouch(pieces[i], connected[i]);
    }
    // The run: the first pair of pieces in one line, else the first two.
    constexpr std::array<std::array<std::size_t, 3>, 3> kPairs{{{1, 2, 0}, {0, 2, 1}, {0, 1, 2}}};
    std::array<std::size_t, 3> pair = kPairs[2];
    for (const auto& candidate : kPairs)
        if (RuleComn_isDirection(PieceStart(pieces[candidate[0]]), PieceStart(pieces[candidate[0]], true),
                                 PieceStart(pieces[candidate[1]]), PieceStart(pieces[candidate[1]], true),
                                 true)) {
            pair = candidate;
            break;
        }
    const host::Point3d runStart = PieceStart(pieces[pair[0]]);
    const host::Point3d runEnd = PieceStart(pieces[pair[1]], true);
    const host::Point3d branchStart = PieceStart(pieces[pair[2]]);
    const host::Point3d branchEnd = PieceStart(pieces[pair[2]], true);
    // Both angles are below 180, so 45 and 135 describe the same slanted branch: a run at 0 with a
    // branch at 135 gives 135. Other angles have no plain tee, and nothing has been changed yet.
    const int d = std::abs(DegreesBelow180(runStart, runEnd) - DegreesBelow180(branchStart, branchEnd));
    if (d != 90 && d != 45 && d != 135)
        return -1;

    const OldFitting old = ReadOldFitting(tee);
    // Collected before the swap, while the old tee is still there to be asked for its connections.
    // Kind-11 parts are left out, so they are not erased below.
    const host::ObjectIdList levelElbows = ConnectedLevelElbows(root, tee, both, false);
    const bool rightAngle = d == 90;
    host::Point3d branchFar = old.position;
    (void)root.GetFarConnectPoint(pieces[pair[2]], old.position, branchFar);
    FittingPlacement placement;
    placement.kind = rightAngle ? L"T" : L"Y";
    placement.prefix = rightAngle ? L"RBT9" : L"RBT4";
    placement.otherPiece = pieces[0];
    placement.sizeText = old.ports;
    placement.firstSize = old.firstPort;
    placement.view = L"01";
    placement.at = old.position;
    placement.lineKind = root.IsRootSD(pieces[0]) == 1 ? 1 : 0;
    // The points are copied into the lambda in the order run start, run end, tee position, far end
    // of the branch.
    placement.orient = [&root, rightAngle, at = old.position,
                        points = std::vector<host::Point3d>{runStart, runEnd, old.position, branchFar}](
                           host::BlockReference& reference) {
        OrientElbowPart(root, rightAngle, reference, at, points);
    };
    placement.s401 = PartAttribute(pieces[0], L"S401");
    const host::ObjectId flat = PlaceLevelFitting(root, old, placement);
    // Returning here leaves the old tee and its level elbows in place, since erasing starts only
    // below.
    if (flat.IsNull())
        return -1;
    ErasePlaced(levelElbows);
    ErasePlaced({tee});
    // The splits come after the old tee has gone, so the pieces are divided at the new tee alone.
    for (std::size_t i = 0; i < 3; ++i)
        if (splits[i])
            (void)SplitPieceAtPart(root, pieces[i], flat, parents, branches);
    HideTeeParts({flat});
    return 0;
}

}  // namespace tarvo::pipe
