// The smallest spacing of two pipes.
#include "tarvo/equipment/tools/root_smallest_width_command.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/equipment/tools/equal_spacing_chain.h"
#include "tarvo/equipment/tools/equal_spacing_geometry.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/equipment/tools/root_equality_command.h"
#include "tarvo/rack/course/course_equal_dialog.h"
#include "tarvo/rack/course/course_table.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "tarvo/common/routines/part_reads.h"

#include <optional>
#include <vector>

namespace tarvo::equipment::tools {
namespace {

// Asks for two routes and queues a move that brings the second to the smallest permitted distance
// from the first. The picking loops accept only suitable routes, and RouteAxis turns each into a
// segment. The command then reuses FormParallelRuns, SortRunAcross and SpaceRun with the first
// route as the base. The resulting job goes into the queue shared through EqualSpacing(), from
// which StartEqualitySteps takes over.
constexpr int kRoutePickEmptyErrno = 52;
constexpr int kPipeKind = 1;

// A plain line supplies its own end points; other routes are read through their first two
// connection points. No axis results when there are fewer than two.
std::optional<PieceAxis> RouteAxis(host::ObjectId route)
{
    if (auto line = host::OpenForRead<host::Line>(route))
        return PieceAxis{route, line->Start(), line->End()};
    std::vector<host::Point3d> points;
    host::ObjectId id = route;
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return std::nullopt;
    return PieceAxis{route, points[0], points[1]};
}

// The first route: a pipe or a line; Enter shows the table chooser. Null for Escape.
host::ObjectId PickFirstRoute()
{
    for (;;) {
        const RoutePick pick = PickPipeOrLine(true, L"\n配管か線分を選択(ﾃｰﾌﾞﾙ選択はEnter):");
        // Enter does not answer the question: the chooser runs and the pick is asked again.
        if (pick.status == host::Status::None) {
            CCourse_Equal chooser;
            (void)chooser.RunModal();
            (void)tarvo::rack::CurrentCourseLists();
            continue;
        }
        if (pick.status != host::Status::Normal)
            return {};
        // PickPipeOrLine accepts any linked piece, so the kind still has to be tested here.
        if (host::OpenForRead<host::Line>(pick.route) ||
            tarvo::RouteKindOf(pick.route) == kPipeKind)
            return pick.route;
        host::Print(L"\n配管または線分をロケートしてください。");
    }
}

host::ObjectId PickSecondRoute(host::ObjectId first)
{
    for (;;) {
        const RoutePick pick = PickPipeOrLine(false, L"\n配管を選択:");
        // With lines refused, the pick never reports Enter, so anything but Normal is a cancel.
        if (pick.status != host::Status::Normal)
            return {};
        if (tarvo::RouteKindOf(pick.route) != kPipeKind)
            host::Print(L"\n配管をロケートしてください。");
        else if (pick.route == first)
            host::Print(L"\n1本目と同じ配管が選択されました。");
        else
            return pick.route;
    }
}

}  // namespace

RoutePick PickPipeOrLine(bool linesAllowed, const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested(options);
        if (answer.status == host::Status::Normal) {
            const std::vector<host::ObjectId>& chain = answer.value.containers;
            // Only a line outside any block counts as a line. One inside a block falls through and
            // is judged by its outermost block.
            if (chain.empty() && linesAllowed && host::OpenForRead<host::Line>(answer.value.entity))
                return {host::Status::Normal, answer.value.entity};
            // A piece picked inside, or picked as a whole by its handle.
            const host::ObjectId outer = chain.empty() ? answer.value.entity : chain.back();
            if (hostutil::HasXData(outer, kxcomn::kLinkApp) &&
                KxceComn_CheckEntityLayerLock(outer, false) == 0)
                return {host::Status::Normal, outer};
            continue;
        }
        // A missed pick and Enter both arrive as Error; ERRNO tells them apart, 52 being Enter. A
        // missed pick simply asks again.
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kRoutePickEmptyErrno && linesAllowed)
                return {host::Status::None, {}};
            continue;
        }
        return {};
    }
}

void RunRootSmallestWidthCommand()
{
    EqualSpacingState& state = EqualSpacing();
    // Cleared before the first early return, so a command name from a previous run cannot linger
    // in the shared state.
    state.followUp.clear();
    host::StringList tables;
    if (tarvo::rack::ReadCourseTableList(tables) == 0) {
        (void)host::ShowMessageBox(host::WindowHandle{}, L"配列間隔テーブルが存在しません。", L"",
                                   host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Information);
        return;
    }
    (void)tarvo::rack::CurrentCourseLists();
    const host::ObjectId first = PickFirstRoute();
    if (first.IsNull())
        return;
    const host::ObjectId second = PickSecondRoute(first);
    if (second.IsNull())
        return;
    const std::optional<PieceAxis> base = RouteAxis(first);
    const std::optional<PieceAxis> other = RouteAxis(second);
    bool queued = false;
    if (base && other) {
        const std::vector<std::vector<PieceAxis>> runs = FormParallelRuns({*base, *other});
        // Two axes form one run exactly when they are parallel; otherwise each gets its own.
        if (runs.size() != 1) {
            host::Print(L"\n平行な配管を選択してください。");
        } else {
            std::vector<PieceAxis> pair = runs.front();
            SortRunAcross(pair);
            // A plain line (only the first route may be one) is read as the table's line row.
            const bool lineFirst = static_cast<bool>(host::OpenForRead<host::Line>(first));
            // A line must be passed as the first argument wherever it lies. Two pipes are passed
            // in sorted order, whichever was picked first.
            const double spacing =
                lineFirst ? GetSmallestPipeSpacing(L"0.0", first, second)
                          : GetSmallestPipeSpacing(L"0.0", pair.front().piece, pair.back().piece);
            // In a pair the base is at one end, so the second route gets a single step towards the
            // side where it already lies: a spacing of 300 puts its target 300 from the first
            // route's middle. A spacing of 0 gives no moves for a pair, and nothing is queued.
            RunMoves moves = SpaceRun(pair, spacing, {first});
            if (!moves.pieces.empty()) {
                StEqualConnect job;
                job.pieces = std::move(moves.pieces);
                job.targets = std::move(moves.targets);
                state.queue.push_back(std::move(job));
                queued = true;
            }
        }
    }
    if (queued) {
        StartEqualitySteps();
        state.followUp = L"KX_ROOT_SMALLEST_WIDTH";
    } else {
        (void)ApiComn_sendCommand(L"KX_ROOT_EQUALITY", true, true, false);
    }
}

}  // namespace tarvo::equipment::tools
