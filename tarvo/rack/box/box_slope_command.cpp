// KX_BOX_SLOPE: the pick of a run of pits, each joined by a pipe to the one before, and the slope
// dialog over them, one at a time.
#include "tarvo/rack/box/box_slope_dialog.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/route_part_picks.h"

#include "kxcomn/data/route/route_connection_queries.h"

#include "host/editor/redraw.h"
#include "host/ui/messages.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tarvo::rack::box {
namespace {

constexpr wchar_t kSlopePickPit[] = L"\n桝を選択:";
constexpr wchar_t kSlopePickConnectedPit[] = L"\n接続している桝を選択:";
constexpr int kSlopePicked = 5100;
constexpr int kSlopePickEnter = -5001;
// Pits are linked parts of kind 0.
const std::vector<int> kSlopePitKinds{0};

std::unique_ptr<CBoxSlope>& BoxSlopeSlot()
{
    static std::unique_ptr<CBoxSlope> dialog;
    return dialog;
}

// A pit: an equipment part ("KK") with its SM01 set.
bool IsSlopePit(host::ObjectId part)
{
    return PipeComn_PgetPartsType(part) == 0 && !tarvo::pipe::PartAttribute(part, L"SM01").empty();
}

int SlopePitFilter(host::ObjectId part, const host::Point3d&, void*)
{
    return IsSlopePit(part) ? 0 : 1;
}

// The pipes touching a part.
host::ObjectIdList SlopePipesAt(host::ObjectId part)
{
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(part, touching, 0, 1);
    std::erase_if(touching, [](host::ObjectId id) { return PipeComn_PgetPartsType(id) != 1; });
    return touching;
}

struct ConnectedPitPick {
    host::ObjectId previous;
    host::ObjectId pipe;  // the pipe joining the taken pit to the previous one
};

// A pit joined to the previous one: the first of its pipes that also touches the previous pit.
int SlopeConnectedPitFilter(host::ObjectId part, const host::Point3d&, void* data)
{
    auto& pick = *static_cast<ConnectedPitPick*>(data);
    if (part == pick.previous || !IsSlopePit(part))
        return 1;
    const host::ObjectIdList atPrevious = SlopePipesAt(pick.previous);
    for (host::ObjectId pipe : SlopePipesAt(part))
        if (std::find(atPrevious.begin(), atPrevious.end(), pipe) != atPrevious.end()) {
            pick.pipe = pipe;
            return 0;
        }
    return 1;
}

void UnhighlightSlopeRun(const host::ObjectIdList& run)
{
    for (host::ObjectId id : run)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

}  // namespace

void BoxSlopeCommand()
{
    host::ObjectIdList picked;
    int answer = kSlopePickEnter;
    while (answer == kSlopePickEnter) {
        picked.clear();
        answer = PipeComn_SelectRoutePart(kSlopePickPit, picked, 2, false, 1, &SlopePitFilter,
                                          nullptr, nullptr, &kSlopePitKinds);
    }
    if (answer != kSlopePicked || picked.empty())
        return;
    host::ObjectIdList run;
    ConnectedPitPick pick{picked.front(), {}};
    const host::ObjectId first = picked.front();
    for (;;) {
        host::ObjectIdList next;
        pick.pipe = {};
        answer = PipeComn_SelectRoutePart(kSlopePickConnectedPit, next, 2, false, 1,
                                          &SlopeConnectedPitFilter, &pick, nullptr, &kSlopePitKinds);
        if (answer != kSlopePicked || next.empty() || pick.pipe.IsNull())
            break;
        if (!run.empty())
            run.push_back(pick.previous);
        else
            run.push_back(first);
        run.push_back(pick.pipe);
        run.push_back(next.front());
        (void)host::Redraw(pick.pipe, static_cast<int>(host::RedrawMode::Highlight));
        pick.previous = next.front();
    }
    UnhighlightSlopeRun(run);
    (void)host::Redraw(first, static_cast<int>(host::RedrawMode::Unhighlight));
    if (answer != kSlopePickEnter || run.size() < 3)
        return;
    std::unique_ptr<CBoxSlope>& slot = BoxSlopeSlot();
    if (slot != nullptr && slot->Handle().Exists()) {
        (void)slot->Handle().Show(host::ShowCommand::Normal);
        slot->BoxSlope_SetSegments(run);
        return;
    }
    slot = std::make_unique<CBoxSlope>(run, &host::MainFrame());
    if (!slot->CreateModeless(&host::MainFrame())) {
        slot.reset();
        return;
    }
    (void)slot->Handle().Show(host::ShowCommand::Normal);
}

void ResetBoxSlopeDialog()
{
    std::unique_ptr<CBoxSlope>& slot = BoxSlopeSlot();
    if (slot != nullptr && slot->Handle().Exists())
        slot->End(host::kIdCancel);
    slot.reset();
}

}  // namespace tarvo::rack::box
