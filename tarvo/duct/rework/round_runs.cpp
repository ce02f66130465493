// The runs of straight pieces of a round size change, each rebuilt as one piece end to end.
#include "tarvo/duct/rework/round_size_change.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/round_resize_rows.h"
#include "tarvo/duct/rework/round_run_end_rework.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/object.h"
#include "host/db/open.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<host::Point3d>;


// Of the axis or length points, the farthest pair among (first, second-to-last), (first, last),
// (second, second-to-last), (second, last), a later pair winning only when strictly longer.
void FarthestPair(const Points& points, Points& out)
{
    // Nothing is appended for fewer than two points, so out would lack a pair. AppendPieceExtent
    // adds two points to each list, which keeps its callers clear of this case.
    if (points.size() < 2)
        return;
    const std::size_t n = points.size();
    std::size_t a = 0;
    std::size_t b = 1;
    if (n > 2) {
        // Each piece adds its two ends in either order, so the outer end may be first or second in
        // its pair. For positions 100, 0, 100, 250 the distances are 0, 150, 100 and 250, and the
        // last pair gives the full span from 0 to 250.
        const std::size_t pairs[4][2] = {{0, n - 2}, {0, n - 1}, {1, n - 2}, {1, n - 1}};
        // A negative start lets the first pair be taken even when its points coincide.
        double best = -1.0;
        for (const auto& pair : pairs) {
            const double d = points[pair[0]].DistanceTo(points[pair[1]]);
            if (d > best) {
                best = d;
                a = pair[0];
                b = pair[1];
            }
        }
    }
    // The pair is added to what out already holds; the caller relies on this to collect axis ends
    // and length ends in one list.
    out.push_back(points[a]);
    out.push_back(points[b]);
}

// The piece's two end points into axis, its first two length points (its ends when it has
// fewer) into lengths.
void AppendPieceExtent(host::ObjectId piece, Points& axis, Points& lengths)
{
    host::Point3d start;
    host::Point3d end;
    (void)RuleComn_rootPoint(piece, start, end, false);
    axis.push_back(start);
    axis.push_back(end);
    const Points marks = tarvo::duct::LayerMarksOf(piece, KXLENGTH_LAYER);
    // Exactly two points go in either way, so the first two and last two entries of lengths belong
    // to the outermost pieces.
    if (marks.size() >= 2) {
        lengths.push_back(marks[0]);
        lengths.push_back(marks[1]);
    } else {
        lengths.push_back(start);
        lengths.push_back(end);
    }
}

bool Readable(host::ObjectId id)
{
    return !id.IsNull() && host::OpenForRead<host::DbObject>(id);
}

}  // namespace

int DuctCore_RebuildRoundRuns(host::ObjectIdList& runList, const std::wstring& newSize,
                              host::ObjectIdList changeList, host::ObjectIdList& candidates,
                              host::ObjectIdList& newParts, int bothEnds)
{
    using namespace tarvo::duct;
    return RebuildRoundRuns(DuctRoundRows(), runList, newSize, std::move(changeList), candidates,
                            newParts, bothEnds);
}

namespace tarvo::duct {

int RebuildRoundRuns(const RoundResizeRows& rows, host::ObjectIdList& runList,
                     const std::wstring& newSize, host::ObjectIdList changeList,
                     host::ObjectIdList& candidates, host::ObjectIdList& newParts, int bothEnds)
{
    runList.clear();
    // Reducers at the start or right after a piece go: the run they stood in becomes one piece.
    host::ObjectIdList work;
    std::wstring tailSize;
    int previousCode = -1;
    for (const host::ObjectId part : changeList) {
        const int code = GetPartSymbolCode(part);
        // previousCode is not updated for an erased reducer, so a second one directly after it
        // goes too. A reducer after a fitting stays in work, because its sizes are needed below.
        if (code == kReducerCode && (work.empty() || IsStraightPieceCode(previousCode))) {
            (void)RuleComn_eraseAll(part);
            continue;
        }
        // Keeps the diameter of the last straight piece before any rebuild; a merge would lose it.
        // For 200, reducer, 150 the merged entry records 200, while the tail fitting was met by
        // 150.
        if (IsStraightPieceCode(code))
            tailSize = PartAttr(part, L"S120");
        work.push_back(part);
        previousCode = code;
    }

    host::StringList oldSizes;
    for (std::size_t i = 0; i < work.size(); ++i) {
        const host::ObjectId entry = work[i];
        if (!Readable(entry))
            continue;
        std::wstring oldSize = L"0";
        if (IsStraightPieceCode(GetPartSymbolCode(entry))) {
            rows.captureTexts(entry);
            oldSize = PartAttr(entry, L"S120");
            Points axis;
            Points lengths;
            if (i > 0 && !work[i - 1].IsNull() &&
                GetPartSymbolCode(work[i - 1]) == kReducerCode) {
                const host::ObjectId reducer = work[i - 1];
                const Points ports = tarvo::ConnectPointsOf(reducer);
                // The reducer's ports go in ahead of the piece's own ends, so the rebuilt piece
                // also covers the stretch the reducer filled.
                for (std::size_t k = 0; k < ports.size() && k < 2; ++k) {
                    axis.push_back(ports[k]);
                    lengths.push_back(ports[k]);
                }
                host::StringList sizes;
                DuctCore_GetPartSizes(reducer, sizes);
                // Without two sizes the diameter at the fitting cannot be told, so the work ends
                // here, before this reducer is erased. runList then holds just the entries handled
                // so far.
                if (sizes.size() < 2)
                    return -1;
                // Picks the reducer's size on the side away from the piece, which is the one at
                // the fitting. Sizes 150 and 200 with a piece of 150 give 200.
                oldSize = sizes[0] != PartAttr(entry, L"S120") ? sizes[0] : sizes[1];
                (void)RuleComn_eraseAll(reducer);
                work[i - 1] = host::ObjectId();
                // The reducer was recorded as an entry of its own in the previous pass. Both lists
                // lose it together, since an index must mean the same part in each.
                if (!runList.empty() && runList.back() == reducer) {
                    runList.pop_back();
                    oldSizes.pop_back();
                }
            }
            AppendPieceExtent(entry, axis, lengths);
            while (i + 1 < work.size() && IsStraightPieceCode(GetPartSymbolCode(work[i + 1]))) {
                // Advancing the outer index here keeps merged pieces from being visited again as
                // entries of their own.
                const host::ObjectId next = work[++i];
                AppendPieceExtent(next, axis, lengths);
                // Texts are taken from a later piece only while none have been captured, and
                // before that piece is erased.
                if (!rows.capturedAny())
                    rows.captureTexts(next);
                (void)RuleComn_eraseAll(next);
                // The null id stops the look at the preceding part in a later pass from reading an
                // erased piece.
                work[i] = host::ObjectId();
            }
            Points points;
            // The axis pair must come before the length pair, as rebuildPiece tells the four
            // points apart by position.
            FarthestPair(axis, points);
            FarthestPair(lengths, points);
            rows.rebuildPiece(entry, points, newSize);
            // Texts go back only after the rebuild, which redraws the piece they belong to.
            rows.restoreTexts(entry);
            rows.touched(entry);
            KxceComn_Draw3D(entry, kChangedIn3D, 1);
        }
        // Parts that are not straight pieces are recorded with "0", which keeps the sizes in step
        // with runList.
        oldSizes.push_back(oldSize);
        runList.push_back(entry);
    }

    if (runList.size() > 1) {
        (void)AdjustRoundRunEnd(rows, runList, newSize, oldSizes, candidates, newParts);
        // Reversing puts the tail fitting at index 0, where AdjustRoundRunEnd expects it. If the
        // run ends in a piece, the reversed list starts with that piece and the second call
        // changes nothing.
        if (bothEnds != 0) {
            host::ObjectIdList reversed;
            IdArray_Reverse(reversed, runList);
            // Index 1 must hold the old diameter at the fitting being adjusted, which at this end
            // is tailSize.
            host::StringList tailSizes{L"0", tailSize};
            host::StringList reversedSizes;
            StringArray_Reverse(reversedSizes, oldSizes);
            tailSizes.insert(tailSizes.end(), reversedSizes.begin(), reversedSizes.end());
            (void)AdjustRoundRunEnd(rows, reversed, newSize, tailSizes, candidates, newParts);
            IdArray_Reverse(runList, reversed);
        }
    }
    return 0;
}

}  // namespace tarvo::duct
