// The fittings inside a round size change take the new diameter; the pieces at their legs are
// refitted.
#include "tarvo/duct/rework/round_size_change.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/round_fitting_para.h"
#include "tarvo/duct/rework/round_resize_rows.h"
#include "tarvo/duct/rework/round_run_end.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tarvo::duct;
using Points = std::vector<host::Point3d>;

bool IsRiserTeeUpOrDown(int code)
{
    return code == 10 || code == 11;
}

bool IsSlopedBend(int code)
{
    return code == 8 || code == 9;
}

// Wider than IsRiserTeeUpOrDown: Skipped uses this set for the tail of the run and the narrower
// one for the head.
bool IsRiserTee(int code)
{
    return code == 10 || code == 11 || code == 23 || code == 25 || code == 26 || code == 27;
}

// The index isn't checked; callers must keep it inside the list.
int CodeAt(const host::ObjectIdList& list, std::size_t i)
{
    return GetPartSymbolCode(list[i]);
}

// The fitting walk leaves the head (and in both-ends mode the tail) to the run-end adjustment,
// except riser tees that a sloped bend or stand symbol follows or precedes.
bool Skipped(const host::ObjectIdList& runList, std::size_t i, int code, int bothEnds)
{
    // n is the last index, not the count. The walk calls this with an entry in hand, so the list
    // isn't empty and the subtraction can't wrap.
    const std::size_t n = runList.size() - 1;
    // 1 < n asks for at least three entries. A run with codes 10, 8, 1 has its head resized here;
    // one with 10, 1, 1 leaves it to the run-end adjustment.
    const bool riserHead = IsRiserTeeUpOrDown(code) && 1 < n &&
                           (IsSlopedBend(CodeAt(runList, 1)) || CodeAt(runList, 1) == 12);
    if (i == 0 && !riserHead)
        return true;
    // With bothEnds 0 the tail is handled like any middle fitting. Past this line the entry is the
    // tail in both-ends mode.
    if (bothEnds == 0 || i != n || (i == 0 && riserHead))
        return false;
    // For a riser tee at the tail, codes ending 9, 1, 10 or 8, 12, 10 are still resized here,
    // while 8, 1, 10 is skipped.
    if (IsRiserTee(code) && n >= 2) {
        const int twoBefore = CodeAt(runList, n - 2);
        const int before = CodeAt(runList, n - 1);
        if (twoBefore == 9 || (before == 12 && twoBefore == 8))
            return false;
    }
    return true;
}

// What meets the fitting at one of its connection points; part is null when mark is 0.
struct Leg {
    host::ObjectId part;
    int mark = 0;  // 1 in the run list, 2 in the candidates, 0 none
};

host::ObjectIdList ConnectedAt(const host::ObjectIdList& list, host::ObjectId part,
                               const host::Point3d& point, int partClass)
{
    host::ObjectIdList found;
    int count = 0;
    (void)RootComn_GetConnectBlock7(list, part, point, found, &count, partClass, kDuctRouteKind);
    return found;
}

// Gives one leg per connection point, in the order of the points. The run list is asked first, so
// a part found in both lists counts as a run member, and only the first part found at a point is
// kept.
std::vector<Leg> LegsOf(host::ObjectId fitting, const Points& points,
                        const host::ObjectIdList& runList, const host::ObjectIdList& candidates)
{
    std::vector<Leg> legs;
    for (const host::Point3d& point : points) {
        if (const host::ObjectIdList inRun = ConnectedAt(runList, fitting, point, 0);
            !inRun.empty())
            legs.push_back({inRun.front(), 1});
        else if (const host::ObjectIdList inCandidates =
                     ConnectedAt(candidates, fitting, point, 0);
                 !inCandidates.empty())
            legs.push_back({inCandidates.front(), 2});
        else
            legs.push_back({});
    }
    return legs;
}

// Returns a null id when nothing touches. PartAttr reads that as an empty text, which
// ResizeRiserTeeRun relies on.
host::ObjectId FirstPieceTouching(const host::ObjectIdList& list, host::ObjectId part)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock4(list, part, found, kStraightPieceClass, kDuctRouteKind);
    return found.empty() ? host::ObjectId() : found.front();
}

std::wstring TwoSizes(const std::wstring& size)
{
    // "150" becomes "150x150".
    const int whole = host::WtoI(size);
    return host::Format(L"%dx%d", whole, whole);
}

// The three legs written as texts, SSP1 from them; the fitting is redrawn.
void WriteThreeLegs(FittingPara& para, const std::wstring& d1, const std::wstring& d2,
                    const std::wstring& d3)
{
    // The list changes in memory only, while SSP1 is written to the part. The drawing follows when
    // ResizeRoundFittings calls Redraw after ResizeByCode has returned true.
    para.Set(L"D1:", d1);
    para.Set(L"D2:", d2);
    para.Set(L"D3:", d3);
    (void)DuctCore_SetTripleSizeText(para.fitting, d1, d2, d3);
}

const std::wstring& Smaller(const std::wstring& a, const std::wstring& b)
{
    // Compares as whole numbers but returns the text itself, and a when both are equal. The result
    // refers to one of the arguments, so it must not outlive them.
    return host::WtoI(b) < host::WtoI(a) ? b : a;
}

// Tee: the leg sizes seen from the last piece of the walk. false when no leg is at its point.
bool ResizeTee(FittingPara& para, const std::vector<Leg>& legs, host::ObjectId lastPiece,
               std::wstring& newSize)
{
    host::Point3d origin;
    if (auto reference = host::OpenForRead<host::BlockReference>(para.fitting))
        origin = reference->Position();
    // The last piece's connection nearest to the tee shows where the walk came in. If it can't be
    // found, the tee keeps its sizes.
    host::Point3d join;
    if (DuctCore_NearestConnectPoint(lastPiece, origin, join) != 0)
        return false;
    Points points;
    int runA = -1;
    int runB = -1;
    int branch = -1;
    const int atJoin = ClassifyTeeConnectPoints(para.fitting, join, points, runA, runB, branch);
    if (atJoin < 0)
        return false;
    // c is the size of the leg outside the run, taken from the candidates. The last such leg
    // decides, and without one it is the new size.
    std::wstring c = newSize;
    for (const Leg& leg : legs) {
        if (leg.mark == 2)
            c = PartAttr(leg.part, L"S120");
    }
    // The walk came in along the tee's run, so D1 and D3 take the new size and D2 the smaller of
    // the two. At 200 with a candidate of 150 the legs become 200, 150, 200; with a candidate of
    // 250 they become 200, 200, 200.
    if (atJoin != branch) {
        c = Smaller(c, newSize);
        WriteThreeLegs(para, newSize, c, newSize);
        return true;
    }
    // The walk came in at the branch, which may not be larger than the run. At 200 with c 150,
    // newSize drops to 150 and all three legs are 150; with c 250 they are 250, 200, 250. newSize
    // is a reference, so the lower value also holds for the fittings that follow.
    if (host::WtoI(c) < host::WtoI(newSize))
        newSize = c;
    WriteThreeLegs(para, c, newSize, c);
    return true;
}

void ResizeRiserTee(FittingPara& para, const host::ObjectIdList& candidates,
                    const std::wstring& newSize)
{
    host::Point3d origin;
    if (auto reference = host::OpenForRead<host::BlockReference>(para.fitting))
        origin = reference->Position();
    const host::ObjectIdList atOrigin = ConnectedAt(candidates, para.fitting, origin,
                                                    kFittingClass);
    // With a fitting at the tee's origin, D1 and D3 take the new size and D2 comes from a sloped
    // bend there, capped at the new size. If none of the fittings is a sloped bend, D2 is the new
    // size too.
    if (!atOrigin.empty()) {
        std::wstring f = newSize;
        for (const host::ObjectId part : atOrigin) {
            if (IsSlopedBend(GetPartSymbolCode(part)))
                f = FittingPara(part).Get(L"D1:");
        }
        WriteThreeLegs(para, newSize, Smaller(f, newSize), newSize);
        return;
    }
    // Otherwise a touching candidate piece sets D1 and D3, and D2 is capped by it. At 200, a piece
    // of 250 gives 250, 200, 250 and one of 150 gives 150 three times; with no piece all legs are
    // 200.
    const host::ObjectId piece = FirstPieceTouching(candidates, para.fitting);
    const std::wstring f = piece.IsNull() ? newSize : PartAttr(piece, L"S120");
    WriteThreeLegs(para, f, Smaller(newSize, f), f);
}

// RBSTR: only a run narrower than D1 lowers D2. An empty size reads as no piece, not as 0.
bool ResizeRiserTeeRun(FittingPara& para, const host::ObjectIdList& runList)
{
    const host::ObjectId piece = FirstPieceTouching(runList, para.fitting);
    const std::wstring k = PartAttr(piece, L"S120");
    // With D1 at 200, a run of 150 sets D2 to 150, while one of 200 returns false and the tee
    // isn't redrawn. D1 and D3 go back unchanged because SSP1 is written from all three.
    if (k.empty() || host::WtoI(k) >= para.Size(L"D1:"))
        return false;
    WriteThreeLegs(para, para.Get(L"D1:"), k, para.Get(L"D3:"));
    return true;
}

// The fitting's records by its code; true when they changed.
bool ResizeByCode(const RoundResizeRows& rows, FittingPara& para, int code, const std::vector<Leg>& legs,
                  host::ObjectId lastPiece, const host::ObjectIdList& runList,
                  const host::ObjectIdList& candidates, std::wstring& newSize)
{
    // A false result means no redraw, but the caller still refits the pieces at the legs.
    switch (code) {
    case 3: case 6: case 7: case 8: case 9: case 17: case 18:
        (void)DuctCore_SetEntityAttr(para.fitting, L"SSP1", TwoSizes(newSize));
        para.Set(L"D1:", newSize);
        para.Set(L"D2:", newSize);
        // The duct's rows set this flag; with it off, R2 keeps its value.
        if (rows.bendRadiusFollowsSize)
            para.Set(L"R2:", newSize);
        return true;
    case 4:
        return ResizeTee(para, legs, lastPiece, newSize);
    case 10: case 11:
        ResizeRiserTee(para, candidates, newSize);
        return true;
    case 12:
        (void)DuctCore_SetEntityAttr(para.fitting, L"S120", newSize);
        para.Set(L"D1:", newSize);
        return true;
    case 16: case 22: case 101:
        // These codes change in the parameter list only; no attribute is written to the part here.
        para.Set(L"D1:", newSize);
        para.Set(L"D2:", newSize);
        return true;
    case 23:
        return ResizeRiserTeeRun(para, runList);
    default:
        return false;
    }
}

void RefitLegs(const RoundResizeRows& rows, host::ObjectId fitting, std::vector<Leg>& legs, host::ObjectIdList& runList,
               host::ObjectIdList& candidates)
{
    // Taken by reference because refitPiece puts the id of the new piece into leg.part, and the
    // refresh, colour and 3D steps below must work on that piece.
    for (Leg& leg : legs) {
        // The ids were collected before the fitting was redrawn and before earlier legs were
        // refitted, so each is tested again here.
        if (leg.mark == 0 || leg.part.IsNull() || leg.part.IsErased())
            continue;
        (void)rows.refitPiece(leg.part, fitting, runList, candidates);
        (void)RuleComn_blockRefresh(leg.part);
        PipeComn_UpdateDisplay();
        // refitPiece has already put the new id into the run list, so the search finds replaced
        // pieces too. Pieces from the candidates skip this step.
        if (std::find(runList.begin(), runList.end(), leg.part) != runList.end())
            rows.touched(leg.part);
        KxceComn_Draw3D(leg.part, kChangedIn3D, 1);
    }
}

}  // namespace

void DuctCore_ResizeRoundFittings(host::ObjectIdList& runList, host::ObjectIdList& candidates,
                                  std::wstring newSize, int bothEnds)
{
    tarvo::duct::ResizeRoundFittings(tarvo::duct::DuctRoundRows(), runList, candidates,
                                     std::move(newSize), bothEnds);
}

namespace tarvo::duct {

void ResizeRoundFittings(const RoundResizeRows& rows, host::ObjectIdList& runList,
                         host::ObjectIdList& candidates, std::wstring newSize, int bothEnds)
{
    host::ObjectId lastPiece;
    // Refitting can replace entries of runList during the walk, so each part is read by index when
    // its turn comes.
    for (std::size_t i = 0; i < runList.size(); ++i) {
        const host::ObjectId part = runList[i];
        if (part.IsNull() || part.IsErased())
            continue;
        const int code = GetPartSymbolCode(part);
        if (code == 1 || code == 2) {
            // Straight pieces aren't resized here. The latest one is remembered so that ResizeTee
            // can tell which leg the walk came in by.
            lastPiece = part;
            continue;
        }
        if (code > 2 && Skipped(runList, i, code, bothEnds))
            continue;
        const Points points = tarvo::ConnectPointsOf(part);
        if (points.empty())
            continue;
        // The legs are looked up before the fitting changes, while its neighbours still meet it at
        // the points just read; a redraw may move those points.
        std::vector<Leg> legs = LegsOf(part, points, runList, candidates);
        FittingPara para(part, rows);
        // The engine's leg diameters are set before Redraw. A tee may lower newSize afterwards,
        // and the next fitting then starts from the lower value.
        rows.setLegSizes(host::WtoI(newSize), host::WtoI(newSize));
        if (ResizeByCode(rows, para, code, legs, lastPiece, runList, candidates, newSize)) {
            para.Redraw();
            rows.touched(part);
            KxceComn_Draw3D(part, kChangedIn3D, 1);
        }
        // Runs even when the fitting's own sizes stayed the same.
        RefitLegs(rows, part, legs, runList, candidates);
    }
}

}  // namespace tarvo::duct
