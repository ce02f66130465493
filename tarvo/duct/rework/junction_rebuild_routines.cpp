// The routines the junction and tee rebuilds share.
#include "tarvo/duct/rework/junction_rebuild_routines.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/preview/level_change_context.h"
#include "tarvo/duct/preview/level_change_pieces.h"
#include "tarvo/duct/preview/route_point_symbols.h"
#include "tarvo/duct/rework/kept_fitting_params.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/round_size_change.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// A direction rounded to three decimals and brought into one turn, as every leg test compares.
double RoundedTurn(double angleDeg)
{
    // The rounding is what lets the leg tests ask for exactly 180.0: an angle of 179.9998 becomes
    // 180.0, while 179.99 stays as it is and does not count as straight.
    return KXComn_AngleAptitude(DuctCore_Round3(angleDeg));
}

double LegDirection(const host::Point3d& centre, const host::Point3d& leg)
{
    return RoundedTurn(RootComn_Get2PointAngle(leg, centre));
}

// A non-zero result from the parameter read counts as "not this code", so the answer is then 0.
// The comparison ignores case.
int IsTeeCodePara(const host::StringList& para, const wchar_t* code)
{
    std::wstring value;
    if (DuctCore_GetParaValue(para, tarvo::LoadText(tarvo::res::kDoubleProgramKey), value) != 0)
        return 0;
    return host::EqualCaseless(value, code) ? 1 : 0;
}

int IsTeeCodePart(host::ObjectId part, const wchar_t* code)
{
    host::StringList para;
    if (!tarvo::duct::ReadDuctParaRecord(part, para))
        return 0;
    return IsTeeCodePara(para, code);
}

bool IsRiserTeeCode(int code)
{
    return code == 10 || code == 11;
}

}  // namespace

// Finds the two legs that lie opposite each other and calls the third the branch. It sorts the
// three directions, measures the gaps between neighbours round the circle and looks for a gap of
// 180. With fewer than three legs, or directions such as 0, 120 and 240, the outputs keep the
// caller's values, so callers must set them beforehand.
void DuctCore_SplitTeeLegs(const host::Point3d& centre, const std::vector<host::Point3d>& legs,
                           host::Point3d& run1, host::Point3d& run2, host::Point3d& branch)
{
    if (legs.size() < 3)
        return;
    const std::array<double, 3> angles = {LegDirection(centre, legs[0]),
                                          LegDirection(centre, legs[1]),
                                          LegDirection(centre, legs[2])};
    // Each row holds input indices. The first row that puts the angles in rising order is taken,
    // so of two equal directions the lower index comes first.
    static constexpr std::array<std::array<int, 3>, 6> kOrders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    std::array<int, 3> order = {0, 1, 2};
    std::array<double, 3> sorted = {0.0, 0.0, 0.0};
    for (const auto& candidate : kOrders) {
        const double a = angles[candidate[0]], b = angles[candidate[1]], c = angles[candidate[2]];
        if (a <= b && b <= c) {
            order = candidate;
            sorted = {a, b, c};
            break;
        }
    }
    // Directions 0, 90 and 180 give a1 = 90 and a2 = 180, hence gaps g01 = 90, g12 = 90 and g20 =
    // 180.
    const double a1 = RoundedTurn(sorted[1] - sorted[0]);
    const double a2 = RoundedTurn(sorted[2] - sorted[0]);
    const double g01 = RoundedTurn(a1);
    const double g12 = RoundedTurn(a2 - a1);
    const double g20 = RoundedTurn(360.0 - a2);
    // The branch's input index when the pair lies across the largest or the middle gap.
    int branchIndex = -1;
    // A gap of 180 between the last and first sorted legs makes those two the run and the middle
    // one the branch. In the 0, 90, 180 example that is index 1.
    if (g20 == 180.0)
        branchIndex = order[1];
    else if (g12 == 180.0)
        branchIndex = order[0];
    // The run legs follow the branch cyclically in input order: branch index 1 gives run1 =
    // legs[2] and run2 = legs[0].
    if (branchIndex >= 0) {
        run1 = legs[static_cast<std::size_t>((branchIndex + 1) % 3)];
        run2 = legs[static_cast<std::size_t>((branchIndex + 2) % 3)];
        branch = legs[static_cast<std::size_t>(branchIndex)];
        return;
    }
    // Here the run keeps the sorted order instead: directions 180, 0 and 270 sort to indices 1, 0,
    // 2, so run1 = legs[1], run2 = legs[0] and the branch is legs[2].
    if (g01 == 180.0) {
        run1 = legs[static_cast<std::size_t>(order[0])];
        run2 = legs[static_cast<std::size_t>(order[1])];
        branch = legs[static_cast<std::size_t>(order[2])];
    }
}

int DuctCore_IsLJD141Para(const host::StringList& para)
{
    return IsTeeCodePara(para, L"LJD141");
}

int DuctCore_IsLJD461Para(const host::StringList& para)
{
    return IsTeeCodePara(para, L"LJD461");
}

int DuctCore_IsLJD141Part(host::ObjectId part)
{
    return IsTeeCodePart(part, L"LJD141");
}

int DuctCore_IsLJD461Part(host::ObjectId part)
{
    return IsTeeCodePart(part, L"LJD461");
}

// Looks for a straight piece at each connection point of the tee and files it by the role of that
// point. The return value is 0 in every case, so a caller must test the three ids for null to
// learn what was found.
int DuctCore_GetTeeNeighbours(host::ObjectId tee, host::ObjectId& run1, host::ObjectId& branch,
                              host::ObjectId& run2)
{
    run1 = branch = run2 = host::ObjectId();
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(tee);
    const host::ObjectId group = RuleComn_getGroupID(tee, tarvo::duct::kDuctRouteKind);
    for (const host::Point3d& point : points) {
        std::vector<host::Point3d> teePoints;
        int run = -1, otherRun = -1, branchIndex = -1;
        const int index =
            ClassifyTeeConnectPoints(tee, point, teePoints, run, otherRun, branchIndex);
        // A negative index means the point could not be matched to a leg, and it is skipped.
        if (index < 0)
            continue;
        host::ObjectIdList joined;
        int count = 0;
        (void)RootComn_GetConnectBlock5(group, tee, point, joined, &count,
                                        tarvo::duct::kStraightPieceClass,
                                        tarvo::duct::kDuctRouteKind);
        // The list decides, not count; a leg with nothing joined leaves its output null, and where
        // several pieces are joined the first is taken.
        if (joined.empty())
            continue;
        // run1 is the piece at the lower-numbered run point. With run points 2 and 0 and branch
        // point 1, the piece at point 0 becomes run1 and the one at point 2 run2.
        if (index == branchIndex)
            branch = joined.front();
        else if (index == std::min(run, otherRun))
            run1 = joined.front();
        else if (index == std::max(run, otherRun))
            run2 = joined.front();
    }
    return 0;
}

// The result is also returned through out, null on failure. out and piece must be different
// variables: out is cleared first, and a shared variable would lose the piece before the refit.
host::ObjectId DuctCore_RebuildPieceInPlace(host::ObjectId& out, host::ObjectId& piece,
                                            host::ObjectId newPart, host::ObjectIdList& first,
                                            host::ObjectIdList& second)
{
    // The refit of a size change does the same rebuild: texts carried over, the lists updated
    // and the hidden lines redone; the piece is untouched when it fails.
    out = host::ObjectId();
    if (piece.IsNull() || DuctCore_RefitPieceToFitting(piece, newPart, first, second) != 0)
        return out;
    out = piece;
    return out;
}

// Changes nothing, neither the engine's junction code nor the case number, unless the joint
// carries LJD461 or LJD141. An output for which no straight piece is found keeps the value the
// caller passed in.
void DuctCore_FindTeeRiserPiece(host::ObjectId joint, const host::ObjectIdList& sideA,
                                const host::ObjectIdList& sideB, host::ObjectId& squarePiece,
                                host::ObjectId& sidePiece, int code, int& caseNumber)
{
    if (DuctCore_IsLJD461Part(joint) == 0 && DuctCore_IsLJD141Part(joint) == 0)
        return;
    tarvo::duct::DuctEngine().junctionCode = code;
    // The case steers SetJunctionLegSizes later: 8 picks main leg and branch by the run test,
    // while 6 takes both sizes from n0.
    caseNumber = code == tarvo::duct::kRiserTeeRiserJoint ? 8 : 6;
    // A riser tee on side A has its parameters loaded when it is the joint itself; others are
    // passed over. Of several straight pieces the last one stays.
    for (const host::ObjectId part : sideA) {
        const int symbol = GetPartSymbolCode(part);
        if (IsRiserTeeCode(symbol) && part == joint)
            DuctCore_LoadFittingParams(part);
        else if (tarvo::duct::IsStraightPieceCode(symbol))
            sidePiece = part;
    }
    const double rotationDeg = KXComn_AngleAptitude(KxComn_C4O5I(GetBlockRotationRaw(joint)));
    // The two directions square to the joint's own rotation: a rotation of 30 gives 120 and 300.
    const double squareLeft = RoundedTurn(rotationDeg + 90.0);
    const double squareRight = RoundedTurn(rotationDeg - 90.0);
    const host::Point3d origin = RuleComn_getInsertPos(joint);
    for (const host::ObjectId part : sideB) {
        if (!tarvo::duct::IsStraightPieceCode(GetPartSymbolCode(part)))
            continue;
        // Assigned before the direction test, so that side B still yields a piece when none
        // matches: the loop stops at the first match, and otherwise the last straight piece
        // remains.
        squarePiece = part;
        // Compared as the raw direction, neither rounded nor brought into one turn.
        const double directionDeg =
            host::RadToDeg(host::AngleOf(origin, RuleComn_getInsertPos(part)));
        if (directionDeg == squareLeft || directionDeg == squareRight)
            break;
    }
}

// Makes both sides equal to the number after the first "x": "500x300" becomes "300x300". A text
// without "x" is used whole, so "250" becomes "250x250". size is a copy, so the caller may pass
// one string for both arguments.
void DuctCore_MakeSquareSizeText(std::wstring size, std::wstring& out)
{
    const std::size_t x = size.find(L'x');
    const std::wstring tail = x == std::wstring::npos ? size : size.substr(x + 1);
    const int side = host::WtoI(tail);
    out = std::to_wstring(side) + L"x" + std::to_wstring(side);
}

// The maker expects the centre between the first and second leg, so the points are not passed on
// in the order they arrive here.
int DuctCore_PlaceJunctionSymbol(tarvo::duct::PreviewSlots& slots, const host::Point3d& centre,
                                 const host::Point3d& legA, const host::Point3d& legB,
                                 const host::Point3d& legC, int rectangular, int attach,
                                 int whisker, int linkKind, int material, std::wstring& tableName,
                                 int teeKind)
{
    // Set before the maker runs, and not put back afterwards.
    DuctCore_SetRouteAttrKind(0);
    tarvo::duct::ArmEnds armEnds{};
    tarvo::duct::PieceTableNames names;
    const int result =
        DuctCore_MakeJunctionSymbol(slots, rectangular, attach, whisker, legA, centre, legB, legC,
                                    armEnds, linkKind, material, teeKind, 0, 0, &names);
    // The first table name is handed out whatever the result, so the caller has to check the
    // returned value before relying on it.
    tableName = names[0];
    return result;
}

int DuctCore_BuildThreeLegPieces(const host::StringList& jointPara,
                                 tarvo::duct::PreviewSlots& slots, const host::Point3d& centre,
                                 const host::Point3d& legA, const host::Point3d& legB,
                                 const host::Point3d& legC, int rectangular, int attach,
                                 int whisker, int linkKind, int material, int rise,
                                 tarvo::duct::PieceTableNames& names)
{
    // The tee kind can be 1 during a continued change alone, and then for LJD461; a joint with
    // LJD141 gets 0, as does every joint in a plain height change.
    const int teeKind =
        tarvo::duct::DuctEngine().continuedChange ? DuctCore_IsLJD461Para(jointPara) : 0;
    tarvo::duct::LevelChangeContext context;
    context.heightChange = true;
    tarvo::duct::LevelArmEnds armEnds{};
    // The maker gets a local copy, so nothing it does to the joint point reaches the caller's
    // centre.
    host::Point3d joint = centre;
    return DuctCore_MakeThreeLegPieces(slots, rectangular, attach, whisker, rise, joint, legA, legB,
                                       legC, armEnds, linkKind, material, teeKind, 0, context,
                                       &names);
}
