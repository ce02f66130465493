// The end fitting of a resized round run, by the fitting's symbol code.
#include "tarvo/duct/rework/round_run_end_rework.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/reducer_rework.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/round_fitting_para.h"
#include "tarvo/duct/rework/round_resize_rows.h"
#include "tarvo/duct/rework/round_run_end.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

using rework::WholeText;

constexpr int kTeeCode = 4;
constexpr int kRiserTeeRunCode = 23;  // RBSTR

using Points = std::vector<host::Point3d>;

void ApplyPending(const RoundResizeRows& rows, host::ObjectId part)
{
    if (!part.IsNull())
        rows.touched(part);
}

// A leg with no piece on it yields a null neighbour; dropping it here lets callers list all their
// neighbours without testing each one.
host::ObjectIdList WithoutNull(std::initializer_list<host::ObjectId> ids)
{
    host::ObjectIdList out;
    for (const host::ObjectId id : ids) {
        if (!id.IsNull())
            out.push_back(id);
    }
    return out;
}

bool Listed(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Applies the pending colour of the fitting and of each refitted piece of the run list, and
// records them for the 3D view.
void FinishRefit(const RoundResizeRows& rows, host::ObjectId fitting, host::ObjectIdList pieces,
                 const host::ObjectIdList& runList)
{
    ApplyPending(rows, fitting);
    for (const host::ObjectId piece : pieces) {
        // Neighbours outside the resized run do not get their pending colour applied here, yet
        // they are still queued for the 3D view below, since the refit was given them too.
        if (Listed(runList, piece))
            ApplyPending(rows, piece);
    }
    KxceComn_Draw3D(fitting, kChangedIn3D, 1);
    KxceComn_Draw3DList(pieces, kChangedIn3D, 1);
}

void FinishPair(const RoundResizeRows& rows, host::ObjectId fitting, host::ObjectId piece)
{
    ApplyPending(rows, fitting);
    ApplyPending(rows, piece);
    KxceComn_Draw3D(fitting, kChangedIn3D, 1);
    KxceComn_Draw3D(piece, kChangedIn3D, 1);
}


// The connection point of the part on the far side from point. The search away from the
// part's origin answers for fittings, whose origin is their centre; a straight piece has its
// origin at one end and gets no answer there, so its far end is its connection point farthest
// from point. false when neither gives one.
bool FarEndOf(host::ObjectId part, const host::Point3d& point, host::Point3d& farEnd)
{
    if (GetConnectPointAwayFrom(part, point, farEnd, 0) >= 0)
        return true;
    double farthest = 0.0;
    for (const host::Point3d& candidate : tarvo::ConnectPointsOf(part)) {
        const double distance = candidate.DistanceTo(point);
        // Starting at zero with a strict comparison means a point that coincides with the given
        // one never counts, so a part whose connection points all lie there gives false.
        if (distance > farthest) {
            farthest = distance;
            farEnd = candidate;
        }
    }
    return farthest > 0.0;
}

// The legs of a three-leg fitting seen from the join point.
struct Legs {
    Points points;
    int atJoin = -1;
    int runA = -1;  // the tee's two run legs; for a riser tee the farthest point plays runA
    int runB = -1;
    int branch = -1;
};

// Brings both kinds of fitting to one set of leg indexes, so the later steps need not know which
// search found them. For codes other than the tee, the middle point stands for the branch and runB
// comes from the ordering itself. A negative atJoin means that no leg lies at the join.
Legs ClassifyLegs(host::ObjectId fitting, int code, const host::Point3d& join)
{
    Legs legs;
    if (code == kTeeCode) {
        legs.atJoin = ClassifyTeeConnectPoints(fitting, join, legs.points, legs.runA, legs.runB,
                                               legs.branch);
        return legs;
    }
    int farthest = -1;
    int middle = -1;
    legs.atJoin = OrderTeeConnectPoints(fitting, join, legs.points, legs.runB, farthest, middle);
    legs.runA = farthest;
    legs.branch = middle;
    return legs;
}

// Carries the arguments of one AdjustRoundRunEnd call through the helpers. Most members are
// references, so a context must not outlive that call. The helpers take it as const but can still
// add to newParts, because constness does not reach through a reference member.
struct RunEndContext {
    const RoundResizeRows& rows;
    const host::ObjectIdList& runList;
    const std::wstring& newSize;
    const host::StringList& oldSizes;
    const host::ObjectIdList& candidates;
    host::ObjectIdList& newParts;
    host::ObjectId fitting;
    host::ObjectId piece;

    void ReducerAtPiece() const
    {
        (void)rows.insertReducer({fitting, piece}, oldSizes, newSize, newParts);
    }
};

// Handles a tee whose branch carries the resized piece. Neighbours on both run legs are looked up
// at the leg points read before the tee changes, then PlanBranchChange chooses between a reducer,
// which leaves the tee's sizes alone, and a new D2 followed by a refit.
void BranchMeetsPiece(const RunEndContext& c, const Legs& legs)
{
    host::ObjectId runPieceA;
    host::ObjectId runPieceB;
    DuctCore_GetLegNeighbours(c.fitting, legs.points, c.candidates, legs.runA, legs.runB,
                              runPieceA, runPieceB);
    FittingPara para(c.fitting, c.rows);
    const BranchChange change = PlanBranchChange(
        {para.Size(L"D1:"), para.Size(L"D2:"), para.Size(L"D3:")},
        host::WtoI(PartAttr(c.piece, L"S120")));
    if (change.reducer) {
        c.ReducerAtPiece();
        return;
    }
    para.WriteLegs(change.legs);
    // The run sizes stay as they were, but the run pieces are refitted along with the branch
    // piece, so that all three legs meet the fitting after its sizes are written.
    const host::ObjectIdList refitted = WithoutNull({c.piece, runPieceA, runPieceB});
    c.rows.refitAdjoining(refitted, c.fitting);
    FinishRefit(c.rows, c.fitting, refitted, c.runList);
}

// A reducer at the far end of the run piece: the run takes the larger size of both sides.
void RunLegBesideReducer(const RunEndContext& c, host::ObjectId runPiece,
                         host::ObjectId branchPiece, host::ObjectId reducer,
                         const host::Point3d& runFarEnd, int branchSize)
{
    host::Point3d beyondPoint;
    host::ObjectId beyond;
    // When the reducer has no far end to offer, beyond stays null and the far side is judged by
    // the run piece alone.
    if (FarEndOf(reducer, runFarEnd, beyondPoint))
        beyond = rework::FirstPieceAt(c.candidates, reducer, beyondPoint);
    const int newSize = host::WtoI(c.newSize);
    FarRun far;
    far.runSize = host::WtoI(PartAttr(runPiece, L"S120"));
    far.runLength = host::WtoF(PartAttr(runPiece, L"S304"));
    // FarSideSize looks at the beyond values only when this flag is set, so what the next two
    // reads give for a null id has no effect.
    far.beyondFound = !beyond.IsNull();
    far.beyondSize = host::WtoI(PartAttr(beyond, L"S120"));
    far.beyondLength = host::WtoF(PartAttr(beyond, L"S304"));
    const int farSize = FarSideSize(far, newSize);
    const BesideReducerChange change = PlanRunLegBesideReducer(
        farSize, host::WtoI(PartAttr(c.piece, L"S120")), branchSize, newSize);

    FittingPara para(c.fitting, c.rows);
    // The legs are written in every mode, even when the reducer goes at the piece. With far side
    // 300, piece 200 and branch 100 the fitting becomes 300x100x300, and the reducer then bridges
    // 300 to 200.
    para.WriteLegs(change.legs);
    if (change.mode == BesideReducerMode::ReducerAtPiece) {
        c.ReducerAtPiece();
    } else if (change.mode == BesideReducerMode::ReducerBeyondRun && !beyond.IsNull()) {
        (void)RuleComn_eraseAll(runPiece);
        (void)RuleComn_eraseAll(reducer);
        // The run piece and its reducer are erased first, which clears the stretch between the
        // fitting and the beyond piece. The refit then brings that piece to the fitting, and only
        // after that can a new reducer go between the two.
        c.rows.refitAdjoining(WithoutNull({beyond, branchPiece}), c.fitting);
        // The reducer routine reads the old size at the fitting from index 1, so the run size is
        // passed twice; the far side's size takes the place of the new size.
        const std::wstring run = WholeText(change.legs.d1);
        (void)c.rows.insertReducer({c.fitting, beyond}, {run, run}, WholeText(farSize),
                                   c.newParts);
    }
    // Reached in every mode, Nothing included, because the fitting's legs were written above.
    FinishPair(c.rows, c.fitting, c.piece);
}

// Handles a fitting whose run leg carries the resized piece; legs.runA is the opposite run leg. A
// reducer at the far end of the piece on that leg is looked for first, since RunLegBesideReducer
// may then move the change of size further out. Otherwise D1 against the new size decides.
void RunLegMeetsPiece(const RunEndContext& c, const Legs& legs)
{
    host::ObjectId runPiece;
    host::ObjectId branchPiece;
    DuctCore_GetLegNeighbours(c.fitting, legs.points, c.candidates, legs.runA, legs.branch,
                              runPiece, branchPiece);
    FittingPara para(c.fitting, c.rows);
    // The piece on the branch gives the branch size; the fitting's own D2 serves only when that
    // leg is open.
    const int branchSize =
        branchPiece.IsNull() ? para.Size(L"D2:") : host::WtoI(PartAttr(branchPiece, L"S120"));
    host::Point3d runFarEnd;
    // The index is tested before it is used as a subscript, because an unclassified leg is
    // negative. The order of these conditions matters.
    if (!runPiece.IsNull() && legs.runA >= 0 &&
        FarEndOf(runPiece, legs.points[static_cast<std::size_t>(legs.runA)], runFarEnd)) {
        const host::ObjectId beyond =
            rework::FirstFittingAt(c.candidates, runPiece, runFarEnd);
        if (!beyond.IsNull() && GetPartSymbolCode(beyond) == kReducerCode) {
            RunLegBesideReducer(c, runPiece, branchPiece, beyond, runFarEnd, branchSize);
            return;
        }
    }
    const int newSize = host::WtoI(c.newSize);
    // Read before WriteLegs overwrites D3, because the reducer towards the run piece needs the
    // size that piece still has.
    const std::wstring oldRunSize = para.Get(L"D3:");
    switch (PlanRunLegChange(para.Size(L"D1:"), newSize)) {
    case RunLegChange::ReducerAtPiece:
        c.ReducerAtPiece();
        return;
    case RunLegChange::Nothing:
        return;
    case RunLegChange::WidenRun:
        break;
    }
    // D2 is kept. With 200x100x200 and a new size of 250 the fitting becomes 250x100x250, and the
    // reducer below goes from 250 to the old run size of 200.
    para.WriteLegs({newSize, para.Size(L"D2:"), newSize});
    const host::ObjectIdList refitted = WithoutNull({c.piece, runPiece, branchPiece});
    c.rows.refitAdjoining(refitted, c.fitting);
    // With no piece on the other run leg there is nothing to reduce to, so the widened leg stays
    // open.
    if (!runPiece.IsNull())
        (void)c.rows.insertReducer({c.fitting, runPiece}, {c.newSize, c.newSize}, oldRunSize,
                            c.newParts);
    FinishRefit(c.rows, c.fitting, refitted, c.runList);
}

void ThreeLegFitting(const RunEndContext& c, int code)
{
    // Parts that do not touch, or a join point at none of the fitting's legs, leave no leg to
    // size: the fitting stays as it is.
    host::Point3d join;
    if (DuctCore_GetJoinPoint(c.fitting, c.piece, join) != 0)
        return;
    const Legs legs = ClassifyLegs(c.fitting, code, join);
    if (legs.atJoin < 0)
        return;
    // Only the tee has a separate branch case; the other three-leg codes go on to the run leg
    // rules whichever leg is at the join.
    if (legs.atJoin == legs.branch && code == kTeeCode) {
        BranchMeetsPiece(c, legs);
        return;
    }
    // Swapping in a copy puts the leg at the join into runB. With runA 0, runB 2 and the join at
    // 0, the copy has runA 2, so the neighbour search looks at the opposite side and not at the
    // resized piece.
    Legs seen = legs;
    if (code == kTeeCode && legs.atJoin == legs.runA)
        std::swap(seen.runA, seen.runB);  // runA is always the other run leg
    RunLegMeetsPiece(c, seen);
}

void RiserTeeRun(const RunEndContext& c)
{
    FittingPara para(c.fitting, c.rows);
    const int pieceSize = host::WtoI(PartAttr(c.piece, L"S120"));
    // A piece wider than D1 cannot be taken up by D2, so the fitting keeps its sizes and gets a
    // reducer. An equal size still goes on and is written to D2.
    if (pieceSize > para.Size(L"D1:")) {
        c.ReducerAtPiece();
        return;
    }
    // D2 is set before the size text is built, because the text reads all three values back from
    // para. With D1 200 and a piece of 150 it starts "200x150x".
    para.Set(L"D2:", WholeText(pieceSize));
    (void)DuctCore_SetTripleSizeText(c.fitting, para.Get(L"D1:"), para.Get(L"D2:"),
                                     para.Get(L"D3:"));
    para.Redraw();
    FinishPair(c.rows, c.fitting, c.piece);
}

}  // namespace

}  // namespace tarvo::duct

int DuctCore_AdjustRoundRunEnd(const host::ObjectIdList& runList, const std::wstring& newSize,
                               const host::StringList& oldSizes,
                               const host::ObjectIdList& candidates, host::ObjectIdList& newParts)
{
    return tarvo::duct::AdjustRoundRunEnd(tarvo::duct::DuctRoundRows(), runList, newSize, oldSizes,
                                          candidates, newParts);
}

namespace tarvo::duct {

int AdjustRoundRunEnd(const RoundResizeRows& rows, const host::ObjectIdList& runList,
                      const std::wstring& newSize, const host::StringList& oldSizes,
                      const host::ObjectIdList& candidates, host::ObjectIdList& newParts)
{
    // Must come before the context is built, which reads entries 0 and 1.
    if (runList.size() < 2)
        return 0;
    const RunEndContext c{rows, runList, newSize, oldSizes, candidates, newParts, runList[0], runList[1]};
    const int code = GetPartSymbolCode(c.fitting);
    if (!IsStraightPieceCode(GetPartSymbolCode(c.piece)) || code < 3)
        return 0;
    switch (code) {
    case 4:
    case 10:
    case 11:
        ThreeLegFitting(c, code);
        return 0;
    case kRiserTeeRunCode:
        RiserTeeRun(c);
        return 0;
    case 16:
    case 22: {
        // Both legs change together, so the fitting stays of one size and needs no reducer. The
        // values are set first and Redraw follows once for both.
        FittingPara para(c.fitting, rows);
        para.Set(L"D1:", newSize);
        para.Set(L"D2:", newSize);
        para.Redraw();
        ApplyPending(rows, c.fitting);
        KxceComn_Draw3D(c.fitting, kChangedIn3D, 1);
        return 0;
    }
    default:
        // Fittings without a resizing rule keep their sizes, and the change of diameter is taken
        // up between fitting and piece.
        c.ReducerAtPiece();
        return 0;
    }
}

}  // namespace tarvo::duct
