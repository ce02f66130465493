// The round size change's entry: the single stand symbol shortcut, then runs, fittings, hidden
// lines, leader annotations and the change list of the parts now carrying the new diameter.
#include "tarvo/duct/rework/round_size_change.h"

#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/rework_session.h"
#include "tarvo/duct/rework/round_resize_rows.h"
#include "tarvo/duct/rework/single_parts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "kxcomn/data/route/connected_parts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/color.h"

#include <string>
#include <vector>

namespace {

// Applies a new diameter to a round duct selection in one of two ways. A change list holding just
// one stand symbol goes to the single part routine. Any other list sets the engine's hatch and
// attribute defaults, then has its runs rebuilt, its fittings resized and its hidden lines redone.
// The rebuilt runs pass from step to step in runList, so the rebuild must come first, and the
// caller's changeList is refilled at the end.
constexpr int kStandSymbolKind = 5;

void ResizeSingleStandSymbol(host::ObjectId part, const host::ObjectIdList& candidates,
                             const std::wstring& size)
{
    std::wstring placedAlone;
    (void)DuctCore_GetPartParaValue(part, L"単独配置:", placedAlone);
    // A stand symbol whose flag reads as 0 keeps its size, and the entry still returns 0.
    if (host::WtoI(placedAlone) == 0)
        return;
    std::wstring layer;
    int colour = 0;
    std::wstring linetype;
    host::LineWeight weight{};
    // Saved because the resize redraws the part. The values are put back only when this read
    // succeeded, so the empty initial ones never reach the part.
    const bool read = DuctCore_GetBlockProps(part, layer, colour, linetype, weight) == 0;
    DuctCore_WriteSinglePartSize({part}, candidates, size, L"");
    if (read)
        DuctCore_SetBlockProps(part, layer, colour, linetype, weight);
    // The resize has already applied the pending colour, but restoring the saved properties writes
    // the old colour over it.
    DuctCore_ApplyPendingColor(part);
}

void TakeRouteDefaults(const host::ObjectIdList& changeList)
{
    using tarvo::duct::DuctEngine;
    std::wstring& hatch = DuctEngine().currentHatchName;
    // Set first, so that an empty list or a first part without a pattern doesn't keep the hatch of
    // an earlier change.
    hatch = L"None";
    if (changeList.empty())
        return;
    const host::ObjectId first = changeList.front();
    if (std::wstring pattern = DuctCore_GetHatchName(first); !pattern.empty())
        hatch = pattern;
    host::ObjectIdList connected;
    (void)RootComn_GetConnectBlock4(changeList, first, connected, tarvo::duct::kFittingClass,
                                    tarvo::duct::kDuctRouteKind);
    DuctCore_LoadAttrDefaults(connected.empty() ? first : connected.front());
}

}  // namespace

int DuctCore_ChangeRoundSize(int skip, double newDiameter, host::ObjectIdList picked,
                             std::vector<host::Point3d> pickedPoints,
                             host::ObjectIdList& changeList, const host::ObjectIdList& candidates,
                             int bothEnds)
{
    (void)pickedPoints;
    using namespace tarvo::duct;
    const ReworkSession session(picked);
    if (session.Refused())
        return -1;
    if (DuctCore_GetSymbolLength() < 1.0)
        (void)DuctCore_ResetSymbolLength();
    if (skip != 0)
        return 0;
    DuctCore_SetDisplayScale(1.0);
    // Up to 15 significant digits without trailing zeros: 250.0 becomes "250" and 250.5 stays
    // "250.5".
    const std::wstring newSize = host::Format(L"%.*g", 15, newDiameter);

    if (changeList.size() == 1 && DuctCore_GetPartKindDetail(changeList[0]) == kStandSymbolKind) {
        ResizeSingleStandSymbol(changeList[0], candidates, newSize);
        return 0;
    }

    TakeRouteDefaults(changeList);
    host::ObjectIdList others = candidates;
    ResizeRoundRoute(DuctRoundRows(), newDiameter, newSize, changeList, others, bothEnds);
    return 0;
}

namespace tarvo::duct {

void ResizeRoundRoute(const RoundResizeRows& rows, double newDiameter,
                      const std::wstring& sizeText, host::ObjectIdList& changeList,
                      host::ObjectIdList& others, int bothEnds)
{
    host::ObjectIdList runList;
    host::ObjectIdList newParts;
    (void)RebuildRoundRuns(rows, runList, sizeText, changeList, others, newParts, bothEnds);
    ResizeRoundFittings(rows, runList, others, sizeText, bothEnds);
    DuctCore_AutoHideSymbols(runList);
    DuctCore_AutoHideSymbols(others);
    // Leaders are remade only where one part became one part. The call reads changeList[0], so it
    // must come before the clear below.
    if (changeList.size() == 1 && runList.size() == 1)
        (void)KxceComn_ReMakeLeaderAnnoInt(changeList[0], runList[0]);

    changeList.clear();
    IdArray_AppendUnique(changeList, runList);
    // Both sides are compared as whole numbers: for 250.5 a new piece with S120 "250.5" matches as
    // 250, while one at "200" stays off the list.
    const int wanted = static_cast<int>(newDiameter);
    for (const host::ObjectId part : newParts) {
        if (host::WtoI(PartAttr(part, L"S120")) == wanted)
            IdArray_AddUnique(changeList, part);
    }
}

}  // namespace tarvo::duct
