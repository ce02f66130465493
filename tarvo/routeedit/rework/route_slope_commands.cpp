// The picks of the slope commands, the start of the run, the route search and the dialog.
#include "tarvo/routeedit/rework/route_slope_commands.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/route_part_picks.h"
#include "tarvo/routeedit/rework/route_network_search.h"
#include "tarvo/routeedit/rework/route_slope_dialogs.h"
#include "tarvo/routeedit/rework/route_slope_values.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "hostutil/commands.h"

#include "host/editor/redraw.h"

#include <algorithm>
#include <optional>

namespace tarvo::routeedit {
namespace {

constexpr int kPickDone = 5100;
constexpr int kFittingClass = 2;  // "RB"
constexpr int kPieceClass = 1;    // "RT"

void ShowPlain(const host::ObjectIdList& parts)
{
    for (const host::ObjectId part : parts)
        (void)host::Redraw(part, static_cast<int>(host::RedrawMode::Unhighlight));
}

// The second pick must touch the first within its route group.
int RefuseUnconnected(host::ObjectId candidate, const host::Point3d&, void* data)
{
    const host::ObjectId first = *static_cast<host::ObjectId*>(data);
    const int classFilter =
        PipeComn_PgetPartsType(first) == kSlopeRoutePiece ? kFittingClass : kPieceClass;
    host::ObjectIdList connected;
    (void)RuleComn_getGroupRootIDs(first, connected, classFilter, kxcomn::route::kPipeRouteKind);
    return std::find(connected.begin(), connected.end(), candidate) != connected.end() ? 0 : 1;
}

struct SlopePicks {
    host::ObjectId first, second, end;
};

// The picks of the command, highlighted until the last one; empty when the user cancels.
std::optional<SlopePicks> PickSlopeParts(bool withEnd)
{
    SlopePicks picks;
    host::ObjectIdList all;
    const auto pick = [&](const wchar_t* prompt, RoutePartPickTest test, void* data,
                          host::ObjectId& out) {
        host::ObjectIdList ids;
        if (PipeComn_SelectRoutePart(prompt, ids, 1, false, 1, test, data) != kPickDone ||
            ids.empty())
            return false;
        out = ids.front();
        all.push_back(out);
        return true;
    };
    bool done = pick(L"\n勾配開始の配管を選択:", nullptr, nullptr, picks.first);
    if (done) {
        const bool piece = PipeComn_PgetPartsType(picks.first) == kSlopeRoutePiece;
        done = pick(piece ? L"\n接続されてる配管継手を選択:" : L"\n接続されてる配管経路を選択:",
                    &RefuseUnconnected, &picks.first, picks.second);
    }
    if (done && withEnd)
        done = pick(L"\n勾配終了の配管を選択:", nullptr, nullptr, picks.end);
    ShowPlain(all);
    if (!done)
        return std::nullopt;
    return picks;
}

struct SearchStart {
    host::ObjectId piece;
    host::Point3d point;
};

// A route piece picked first starts at its connection point away from the second pick; a
// fitting picked first starts the second pick at its point nearest to the fitting.
SearchStart StartOf(const SlopePicks& picks)
{
    SearchStart start;
    if (PipeComn_PgetPartsType(picks.first) == kSlopeRoutePiece) {
        start.piece = picks.first;
        (void)KxComn_GetFarConnectPoint(picks.first, InsertionPointOf(picks.second), start.point);
    } else {
        start.piece = picks.second;
        host::Point3d near = InsertionPointOf(picks.first);
        (void)KxComn_GetNearConnectPoint(start.piece, near, start.point, nullptr);
    }
    return start;
}

// The run from the picks; false, with the command sent again, when the search finds none.
bool SearchRun(const wchar_t* command, const SlopePicks& picks, bool toEnd,
               host::ObjectIdList& run, host::ObjectIdList& others)
{
    const SearchStart start = StartOf(picks);
    const int found = RouteEdit_SearchRoute(toEnd ? 0 : 1, 1, kxcomn::route::kPipeRouteKind,
                                            start.piece, toEnd ? picks.end : host::ObjectId{},
                                            start.point, 0, run, others, 1, 0);
    if (found == 0)
        return true;
    (void)ApiComn_sendCommand(command, false, true, false);
    return false;
}

}  // namespace

void SlopeIndividualCommand()
{
    const std::optional<SlopePicks> picks = PickSlopeParts(true);
    host::ObjectIdList run, others;
    if (!picks || !SearchRun(L"KX_SLOPE_INDIVIDUAL", *picks, true, run, others))
        return;
    CSlopeIndividual dialog(run, others);
    (void)dialog.RunModal();
}

void SlopeLumpCommand()
{
    const std::optional<SlopePicks> picks = PickSlopeParts(false);
    host::ObjectIdList run, others;
    if (!picks || !SearchRun(L"KX_SLOPE_LUMP", *picks, false, run, others))
        return;
    CSlopeLump dialog(run, others);
    (void)dialog.RunModal();
}

}  // namespace tarvo::routeedit
