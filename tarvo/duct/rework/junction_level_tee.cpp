// A tee whose run and branch pieces no longer lie at one height becomes two leg pieces with a
// stand symbol between them.
#include "tarvo/duct/rework/junction_level_rebuild.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/junction_level_steps.h"
#include "tarvo/duct/rework/junction_rebuild_frame.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/duct/rework/kept_fitting_params.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::duct {

namespace {

// The tee, its joined pieces by side and what the rebuild reads of them.
struct TeePoint {
    host::ObjectId tee;
    host::ObjectId n1, n2;
    host::ObjectIdList side1, side2;
    host::ObjectId runNeighbour1, branchNeighbour, runNeighbour2;
    host::Point3d centre;
    TeeLegs legs;
    bool n1OnRun = false;
    std::wstring floorLevel;
    host::StringList links, para;
    host::ObjectId group;
    host::ObjectId run, branch;  // the pieces on the run and on the branch
    const host::ObjectIdList* runSide = nullptr;
    const host::ObjectIdList* branchSide = nullptr;
    std::wstring hRText, hBText;
    double hR = 0.0, hB = 0.0;
};

// Reads the point; false (nothing to rebuild) without a piece on either side, without three
// connection points on the tee to tell run from branch, or when the side-1 piece offers fewer
// than two connection points to measure against them.
bool ReadTeePoint(const std::vector<int>& sides, const host::ObjectIdList& pieces,
                  bool continued, TeePoint& p)
{
    const std::size_t count = std::min<std::size_t>(3, std::min(sides.size(), pieces.size()));
    for (std::size_t j = 0; j < count; ++j) {
        if (sides[j] == 1) {
            p.n1 = pieces[j];
            p.side1.push_back(pieces[j]);
        } else if (sides[j] == 2) {
            p.n2 = pieces[j];
            p.side2.push_back(pieces[j]);
        }
    }
    if (p.n1.IsNull() || p.n2.IsNull())
        return false;
    p.centre = RuleComn_getInsertPos(p.tee);
    if (continued) {
        DuctCore_LoadFittingParams(p.tee);
        (void)DuctCore_GetTeeNeighbours(p.tee, p.runNeighbour1, p.branchNeighbour,
                                        p.runNeighbour2);
    }
    p.floorLevel = JunctionFloorLevel(p.tee);
    const std::vector<host::Point3d> ports = LayerMarksOf(p.tee, KXCONECT_LAYER);
    if (ports.size() < 3 || LayerMarksOf(p.n1, KXCONECT_LAYER).size() < 2)
        return false;
    p.legs = TeeLegs{ports[0], ports[1], ports[2]};
    DuctCore_SplitTeeLegs(p.centre, ports, p.legs.run1, p.legs.run2, p.legs.branch);
    p.n1OnRun = PieceOnRun(p.n1, p.centre, ports);
    p.links = preview::ReadRecord(p.tee, kxcomn::kLinkApp);
    (void)ReadDuctParaRecord(p.tee, p.para);
    p.group = RuleComn_getGroupID(p.tee, kDuctRouteKind);
    p.run = p.n1OnRun ? p.n1 : p.n2;
    p.branch = p.n1OnRun ? p.n2 : p.n1;
    p.runSide = p.n1OnRun ? &p.side1 : &p.side2;
    p.branchSide = p.n1OnRun ? &p.side2 : &p.side1;
    p.hRText = PartAttr(p.run, L"S401");
    p.hBText = PartAttr(p.branch, L"S401");
    p.hR = host::WtoF(p.hRText);
    p.hB = host::WtoF(p.hBText);
    return true;
}

int SizeItem(host::ObjectId piece, const wchar_t* id)
{
    return rework::SizeNumber(PartAttr(piece, id));
}

// The main leg from the run piece, the branch leg from the branch piece. An LJD461 tee of the
// continued change reads every size of both shapes, the branch falling back on the main one.
void SetTeeLegSizes(const TeePoint& p, int rectangular, bool continued)
{
    if (continued && DuctCore_IsLJD461Part(p.tee) != 0) {
        const int w = SizeItem(p.run, L"S121"), h = SizeItem(p.run, L"S122"),
                  d = SizeItem(p.run, L"S120");
        DuctCore_SetMainLegSize(w, h, d);
        const auto orMain = [](int value, int main) { return value != 0 ? value : main; };
        DuctCore_SetBranchLegSize(orMain(SizeItem(p.branch, L"S121"), w),
                                  orMain(SizeItem(p.branch, L"S122"), h),
                                  orMain(SizeItem(p.branch, L"S120"), d));
        return;
    }
    SetLegSizesFrom(p.run, p.branch, rectangular);
}

// The piece whose records the stand symbol takes: a side holding one piece, the branch side
// first, else the first piece of the branch side, else of the run side.
host::ObjectId StandSource(const TeePoint& p)
{
    if (p.branchSide->size() == 1)
        return p.branchSide->front();
    if (p.runSide->size() == 1)
        return p.runSide->front();
    if (!p.branchSide->empty())
        return p.branchSide->front();
    return p.runSide->empty() ? host::ObjectId() : p.runSide->front();
}

// Builds the two pieces first and erases the tee only once both are in the drawing.
bool RebuildTee(TeePoint& p, bool continued, host::ObjectIdList& work, host::ObjectIdList& other)
{
    if (p.hR == p.hB)
        return false;
    const std::wstring sizeText = PartAttr(p.tee, L"SSP1");
    const JointLook look = ReadJointLook(p.tee, p.para);
    SetTeeLegSizes(p, look.rectangular, continued);
    LevelPieces made;
    const std::array<host::Point3d, 3> legs{p.legs.run1, p.legs.run2, p.legs.branch};
    if (!AddThreeLegPieces(p.para, p.centre, legs, look, p.hR >= p.hB, made))
        return false;
    (void)RuleComn_eraseAll(p.tee);

    if (continued)
        (void)RaiseByHalfW1(p.hRText);
    std::wstring square;
    DuctCore_MakeSquareSizeText(sizeText, square);
    const corner::RebuiltPieceRecords joint = RecordsOfJoint(look, p.floorLevel, p.links, p.group);
    corner::WriteRebuiltPieceRecords(joint, made.first, made.firstTable, p.hRText, sizeText,
                                     PartAttr(p.run, L"S303"), 0);
    corner::WriteRebuiltPieceRecords(joint, made.second, made.secondTable, p.hBText, square,
                                     PartAttr(p.branch, L"S303"), 1);

    host::ObjectIdList changed;
    RefitEachTo(*p.runSide, made.first, changed);
    RefitEachTo(*p.branchSide, made.second, changed);
    const bool plainCode = !KeptCodeIs(L"LJD141") && !KeptCodeIs(L"LJD140");
    const int symbolSwitch = continued && look.rectangular != 0 && plainCode ? 1 : 0;
    FinishLevelPieces(made, StandSource(p), p.group, p.para, look, symbolSwitch, changed);

    if (continued) {
        for (host::ObjectId neighbour : {p.runNeighbour1, p.runNeighbour2}) {
            host::ObjectId rebuilt;
            if (!DuctCore_RebuildPieceInPlace(rebuilt, neighbour, made.first, work, other)
                     .IsNull())
                KxceComn_Draw3D(rebuilt, kChangedIn3D, 1);
        }
    }
    return true;
}

int RebuildTeeMember(host::ObjectId tee, const std::vector<int>& sides,
                     const host::ObjectIdList& pieces, bool continued, host::ObjectIdList& work,
                     host::ObjectIdList& other)
{
    TeePoint point;
    point.tee = tee;
    if (!ReadTeePoint(sides, pieces, continued, point))
        return -1;
    if (!RebuildTee(point, continued, work, other))
        return -1;
    return continued ? 1 : 0;
}

}  // namespace

}  // namespace tarvo::duct

int DuctCore_RebuildRiserTee(const std::wstring& newHeight, host::ObjectId tee,
                             host::ObjectIdList ignored, std::vector<int> sides,
                             std::vector<host::Point3d> points, host::ObjectIdList pieces,
                             host::ObjectIdList& work, host::ObjectIdList& other)
{
    (void)newHeight;
    (void)ignored;
    (void)points;
    return tarvo::duct::RebuildTeeMember(tee, sides, pieces, false, work, other);
}

int DuctCore_RebuildRiserTeeContinued(const std::wstring& newHeight, host::ObjectId tee,
                                      host::ObjectIdList ignored, std::vector<int> sides,
                                      std::vector<host::Point3d> points,
                                      host::ObjectIdList pieces, host::ObjectIdList& work,
                                      host::ObjectIdList& other)
{
    (void)newHeight;
    (void)ignored;
    (void)points;
    return tarvo::duct::RebuildTeeMember(tee, sides, pieces, true, work, other);
}
