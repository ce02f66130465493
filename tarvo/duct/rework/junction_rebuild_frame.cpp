// The common reading of a three-leg route point before its rebuild.
#include "tarvo/duct/rework/junction_rebuild_frame.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/duct/rework/kept_fitting_params.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::duct {

namespace {

// The two points go to RootComn_Get2PointAngle in reverse order, target first, as LegDirection
// also passes them. Rounding comes before the turn is normalised, so two results can be compared
// with ==, which ReferenceOrderedLegs relies on.
double RoundedDirection(const host::Point3d& from, const host::Point3d& to)
{
    return KXComn_AngleAptitude(DuctCore_Round3(RootComn_Get2PointAngle(to, from)));
}

// A part without the record yields an empty list, so a caller cannot tell a missing record from an
// empty one.
host::StringList RecordOf(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

// A route piece's own height; any other role stands at the new height.
std::wstring RoleHeight(host::ObjectId role, const std::wstring& newHeight)
{
    // A null role falls through to the new height: with two pieces on side A and none on side B,
    // n2 stays null and h2 becomes newHeight.
    if (!role.IsNull() && IsStraightPieceCode(GetPartSymbolCode(role)))
        return PartAttr(role, L"S401");
    return newHeight;
}

}  // namespace

// The roles depend on the list sizes alone, not on what the parts are. Sizes 1 and 2 give case 1
// with n0 = a[0], n1 = b[0], n2 = b[1]. ApplyContinuedRoles tests the case number set here, so
// this has to run first.
void AssignJunctionRoles(const host::ObjectIdList& a, const host::ObjectIdList& b,
                         JunctionFrame& frame)
{
    // Cleared before the empty test, so a reused frame keeps no old roles. An empty side A leaves
    // n0 null and the case 0, and ReadJunctionFrame then returns false.
    frame.n0 = frame.n1 = frame.n2 = host::ObjectId();
    frame.caseNumber = 0;
    if (a.empty())
        return;
    frame.n0 = a[0];
    const std::size_t sa = a.size(), sb = b.size();
    if (sa == 1 && sb == 2) {
        frame.caseNumber = 1;
        frame.n1 = b[0];
        frame.n2 = b[1];
    } else if (sa == 2 && sb == 1) {
        frame.caseNumber = 2;
        frame.n1 = a[1];
        frame.n2 = b[0];
    } else if (sa == 2 && sb == 0) {
        frame.caseNumber = 3;
        frame.n1 = a[1];
    } else if (sa == 1 && sb == 1) {
        frame.caseNumber = 4;
        frame.n1 = b[0];
    } else if (sa == 2 && sb == 2) {
        // With two pieces on each side, b[1] gets no role.
        frame.caseNumber = 5;
        frame.n1 = a[1];
        frame.n2 = b[0];
    } else {
        // Sizes outside the rows above, such as 3 and 0 or 1 and 0, set n0 alone; n1 and n2 stay
        // null.
        frame.caseNumber = 6;
    }
}

bool PieceOnRun(host::ObjectId piece, const host::Point3d& centre,
                const std::vector<host::Point3d>& legs)
{
    const std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(piece);
    if (ends.size() < 2 || legs.size() < 3)
        return false;
    // These starting values matter: DuctCore_SplitTeeLegs leaves its outputs alone when no two
    // legs are exactly opposite, and then the legs count in list order, with the third as the
    // branch.
    host::Point3d run1 = legs[0], run2 = legs[1], branch = legs[2];
    DuctCore_SplitTeeLegs(centre, legs, run1, run2, branch);
    // Distances 0, 1, 3 and 4 are to run ends, 2 and 5 to the branch.
    const std::array<double, 6> d = {ends[0].DistanceTo(run1),   ends[0].DistanceTo(run2),
                                     ends[0].DistanceTo(branch), ends[1].DistanceTo(run1),
                                     ends[1].DistanceTo(run2),   ends[1].DistanceTo(branch)};
    // One distance must be strictly smaller than the other five. With {5, 90, 40, 60, 70, 20}
    // index 0 wins and the piece is on the run; if index 5 were also 5, no distance would win and
    // the answer would be false.
    for (std::size_t i = 0; i < d.size(); ++i) {
        bool smallest = true;
        for (std::size_t j = 0; j < d.size() && smallest; ++j)
            smallest = j == i || d[i] < d[j];
        if (smallest)
            return i != 2 && i != 5;
    }
    return false;
}

// The roles must be set before this call, because the heights, S303 and the run test are read from
// them. A false return can leave the frame partly filled, for instance with the centre and fewer
// than three legs, so its values are not to be used then.
bool ReadJunctionFrame(const std::wstring& newHeight, const host::ObjectIdList& work,
                       const host::ObjectIdList& other, JunctionFrame& frame)
{
    if (frame.n0.IsNull())
        return false;
    const host::ObjectId joint = frame.joint;
    frame.floorLevel = JunctionFloorLevel(joint);
    (void)DuctCore_FindLevelChangeSymbol(joint, host::ObjectIdList(work), host::ObjectIdList(other),
                                         frame.symbolCode, frame.symbol, frame.stand);
    frame.centre = RuleComn_getInsertPos(joint);
    // Both reads below get this same list, and the count is tested after the second, so a joint
    // with a level-change symbol is judged with that symbol's points read too.
    frame.legs.clear();
    (void)DuctCore_GetOuterConnectPoints(joint, frame.legs);
    if (!frame.symbol.IsNull())
        (void)DuctCore_GetOuterConnectPoints(frame.symbol, frame.legs);
    // Without three legs there is no run, and without two ends the reference piece cannot be
    // measured against it: the point stays as it is.
    if (frame.legs.size() < 3 || LayerMarksOf(frame.n0, KXCONECT_LAYER).size() < 2)
        return false;
    frame.firstLegDeg = RoundedDirection(frame.centre, frame.legs[0]);
    frame.n0OnRun = PieceOnRun(frame.n0, frame.centre, frame.legs);
    frame.links = RecordOf(joint, kxcomn::kLinkApp);
    frame.attrs = RecordOf(joint, kxcomn::kAttributeApp);
    (void)ReadDuctParaRecord(joint, frame.para);
    frame.group = RuleComn_getGroupID(joint, kDuctRouteKind);
    // n0 is read directly, without the RoleHeight fallback that n1 and n2 get.
    frame.h0Text = PartAttr(frame.n0, L"S401");
    frame.h1Text = RoleHeight(frame.n1, newHeight);
    frame.h2Text = RoleHeight(frame.n2, newHeight);
    frame.h0 = host::WtoF(frame.h0Text);
    frame.h1 = host::WtoF(frame.h1Text);
    frame.h2 = host::WtoF(frame.h2Text);
    frame.s303 = PartAttr(frame.n0, L"S303");
    // Taken to the insertion point of n0, not to one of its connection points, and rounded like
    // firstLegDeg because the two are compared exactly.
    frame.n0Deg = RoundedDirection(frame.centre, RuleComn_getInsertPos(frame.n0));
    return true;
}

void ApplyContinuedRoles(const host::ObjectIdList& sideA, const host::ObjectIdList& sideB,
                         int fourPieceCode, int fourPieceCase, int teeRiserCode,
                         JunctionFrame& frame)
{
    // Sizes 4 and 1 also carry case 6 from AssignJunctionRoles, so this test must come before the
    // one for case 6.
    if (sideA.size() == 4 && sideB.size() == 1) {
        DuctEngine().junctionCode = fourPieceCode;
        frame.caseNumber = fourPieceCase;
        // Parameters are loaded for each riser tee in list order, unlike LoadFirstRiserTeeParams,
        // which stops at the first one found.
        for (const host::ObjectId part : sideA) {
            const int code = GetPartSymbolCode(part);
            if (code == 10 || code == 11)
                DuctCore_LoadFittingParams(part);
        }
        frame.n0 = sideA[3];
        frame.n1 = sideB[0];
        frame.n2 = host::ObjectId();
    } else if (frame.caseNumber == 6) {
        // n0 is passed as the square piece, sought on side B, and n1 as the side piece, sought on
        // side A, so the sides swap against the plain role table. A joint with neither tee code
        // leaves roles and case as they were.
        DuctCore_FindTeeRiserPiece(frame.joint, sideA, sideB, frame.n0, frame.n1, teeRiserCode,
                                   frame.caseNumber);
    }
}

std::wstring JunctionFloorLevel(host::ObjectId part)
{
    std::wstring level;
    if (ElevationItemsKept())
        (void)DuctCore_GetFloorLevelText(1, part, L"", level);
    return level;
}

JointLook ReadJointLook(host::ObjectId joint, const host::StringList& para)
{
    JointLook look;
    (void)RootComn_GetRootLineInfo(joint, nullptr, look.layer, look.linetype, look.lineWeight,
                                   look.colour);
    look.linkKind = DuctCore_GetLinkKind(joint);
    DuctCore_GetPieceShape(joint, para, look.rectangular, look.standPattern, look.attach,
                           look.whisker, look.material);
    return look;
}

void SetJunctionLegSizes(const JunctionFrame& frame, int rectangular)
{
    // Both start as n0, so cases 0 and 6 store the size of n0 for the main leg and the branch
    // alike.
    host::ObjectId main = frame.n0, branch = frame.n0;
    switch (frame.caseNumber) {
        case 1:
        case 3:
            main = frame.n1;
            break;
        // Here the run test decides: with n0 on the run, n0 is the main leg and n1 the branch;
        // otherwise n1 is the main leg and n0 the branch.
        case 4:
        case 7:
        case 8:
            (frame.n0OnRun ? branch : main) = frame.n1;
            break;
        case 2:
        case 5:
            branch = frame.n2;
            break;
        default:
            break;
    }
    SetLegSizesFrom(main, branch, rectangular);
}

void SetLegSizesFrom(host::ObjectId main, host::ObjectId branch, int rectangular)
{
    int w = 0, h = 0, d = 0;
    DuctCore_GetPieceSizes(main, rectangular, w, h, d);
    DuctCore_SetMainLegSize(w, h, d);
    // Reset so that a size the second read leaves unset is stored as 0 for the branch and not as
    // the main leg's value.
    w = h = d = 0;
    DuctCore_GetPieceSizes(branch, rectangular, w, h, d);
    DuctCore_SetBranchLegSize(w, h, d);
}

std::wstring JunctionSizeText(const JunctionFrame& frame)
{
    const bool fromSymbol = frame.symbolCode == 10 || frame.symbolCode == 11;
    return PartAttr(fromSymbol ? frame.symbol : frame.joint, L"SSP1");
}

// Needs a frame for which ReadJunctionFrame returned true, since three legs are indexed without a
// test.
std::array<host::Point3d, 3> ReferenceOrderedLegs(const JunctionFrame& frame)
{
    // n0 may lie on either side of the centre along the line of leg 0. With firstLegDeg 30, an
    // n0Deg of 30 or 210 gives the order 1, 2, 0; an n0Deg of 120 keeps 0, 1, 2.
    const double backDeg = KXComn_AngleAptitude(frame.firstLegDeg + 180.0);
    const bool firstLegOnN0 = frame.n0Deg == frame.firstLegDeg || frame.n0Deg == backDeg;
    if (firstLegOnN0)
        return {frame.legs[1], frame.legs[2], frame.legs[0]};
    return {frame.legs[0], frame.legs[1], frame.legs[2]};
}

// What is still needed from these parts must be read before this call; JunctionSizeText, for one,
// reads SSP1 from the joint or the symbol.
void EraseJunctionSymbols(const JunctionFrame& frame)
{
    for (const host::ObjectId gone : {frame.joint, frame.symbol, frame.stand}) {
        if (!gone.IsNull())
            (void)RuleComn_eraseAll(gone);
    }
}

namespace {

// Returns a null id when the list holds no part with code 10 or 11, which the caller uses to move
// on to the other list.
host::ObjectId FirstRiserTee(const host::ObjectIdList& parts)
{
    for (const host::ObjectId part : parts) {
        const int code = GetPartSymbolCode(part);
        if (code == 10 || code == 11)
            return part;
    }
    return {};
}

}  // namespace

void LoadFirstRiserTeeParams(const host::ObjectIdList& work, const host::ObjectIdList& other)
{
    host::ObjectId riserTee = FirstRiserTee(work);
    if (riserTee.IsNull())
        riserTee = FirstRiserTee(other);
    if (!riserTee.IsNull())
        DuctCore_LoadFittingParams(riserTee);
}

}  // namespace tarvo::duct
