// Picks of program entities and the upper/lower hiding by hand.
#include "tarvo/routeedit/hidden/hide_picks.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/status.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"

#include <vector>

namespace {

// Lets the user pick an upper and a lower program entity and draws the lower one hidden beneath
// the upper. PickProgramEntity runs the prompt loop and owns the highlight while it asks;
// HideUpDownCommand calls it twice per round in its immediate form, clears both highlights and
// passes the pair to HideLowerUnderUpper. That one restores the upper object first, then cuts the
// lower and draws the marks at the cut points.
constexpr int kPickEmptyInputErrno = 52;

bool IsProgramEntity(host::ObjectId id)
{
    return !id.IsNull() && hostutil::HasXData(id, L"KX_LINK") && hostutil::HasXData(id, L"KX_ATTR");
}

void SetPickHighlight(host::ObjectId id, bool on)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(on ? host::RedrawMode::Highlight
                                                   : host::RedrawMode::Unhighlight));
}

}  // namespace

ProgramPick PickProgramEntity(const wchar_t* prompt, host::ObjectId& id, bool immediate,
                              host::Point3d* point)
{
    tarvo::PostActivateToDocument();
    host::PromptOptions options;
    options.prompt = prompt;
    // The last good pick is held here; the caller's id is written only when Picked is returned.
    host::ObjectId accepted;
    bool cancelled = false;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Normal) {
            if (!IsProgramEntity(answer.value.entity))
                continue;
            // The old highlight goes off before the new one comes on, so picking the same entity
            // twice leaves it highlighted.
            SetPickHighlight(accepted, false);
            accepted = answer.value.entity;
            SetPickHighlight(accepted, true);
            if (point)
                *point = answer.value.point;
            if (immediate) {
                id = accepted;
                return ProgramPick::Picked;
            }
            continue;
        }
        if (answer.status == host::Status::Error &&
            host::GetVarInt(L"ERRNO") != kPickEmptyInputErrno)
            continue;  // a pick that hit nothing
        // An Error that gets this far is the empty input, since misses went round again above; any
        // other status counts as a cancel.
        cancelled = answer.status != host::Status::Error;
        break;
    }
    SetPickHighlight(accepted, false);
    // An accepted entity wins over the way the loop ended: even a cancel returns Picked once
    // something was accepted.
    if (!accepted.IsNull()) {
        id = accepted;
        return ProgramPick::Picked;
    }
    return cancelled ? ProgramPick::Cancelled : ProgramPick::Nothing;
}

void HideLowerUnderUpper(host::ObjectId upper, host::ObjectId lower)
{
    host::Point3d start, end;
    // When the lower object's axis cannot be read, only this restoring step is left out; the cut
    // below still runs.
    if (RuleComn_rootPoint(lower, start, end, false) == 0) {
        const host::Point3d origin;
        (void)KxceComn_BreakByLine(upper, start, end, origin, origin, 3, 0);
    }
    std::vector<host::Point3d> points;
    (void)KxceComn_HideUnderObject(upper, lower, &points, true);
    // DrawHideMarks empties points, so the break marks need their own copy.
    const std::vector<host::Point3d> hidePoints = points;
    tarvo::DrawHideMarks(tarvo::GetHideMarkType(), lower, points, std::nullopt);
    BreakMark_DrawAtHidePoints(hidePoints, lower);
}

void HideUpDownCommand()
{
    for (;;) {
        host::ObjectId upper;
        const ProgramPick first = PickProgramEntity(L"\n上側を選択:", upper, true);
        if (first == ProgramPick::Cancelled)
            return;
        if (first != ProgramPick::Picked)
            continue;
        host::ObjectId lower;
        ProgramPick second = ProgramPick::Nothing;
        // Empty input asks for the lower object again, which keeps the upper pick already made.
        while (second == ProgramPick::Nothing)
            second = PickProgramEntity(L"\n下側を選択:", lower, true);
        // The immediate form leaves its entity highlighted, so the upper one must be cleared here
        // before leaving.
        if (second == ProgramPick::Cancelled) {
            SetPickHighlight(upper, false);
            return;
        }
        SetPickHighlight(upper, false);
        SetPickHighlight(lower, false);
        HideLowerUnderUpper(upper, lower);
    }
}
