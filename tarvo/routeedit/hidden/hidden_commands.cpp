// The hidden-line and break-mark commands by name.
#include "tarvo/routeedit/hidden/hidden_commands.h"

#include "tarvo/routeedit/edit/clip/clip_commands.h"
#include "tarvo/routeedit/hidden/area_revival.h"
#include "tarvo/routeedit/hidden/break_mark_commands.h"
#include "tarvo/routeedit/hidden/break_mark_replace.h"
#include "tarvo/routeedit/hidden/hide_change.h"
#include "tarvo/routeedit/hidden/hide_detail_dialog.h"
#include "tarvo/routeedit/hidden/hide_picks.h"
#include "tarvo/routeedit/hidden/hide_rectangle.h"
#include "tarvo/routeedit/hidden/hide_revival.h"
#include "tarvo/routeedit/hidden/hide_tool_command.h"
#include "tarvo/routeedit/hidden/hide_two_points.h"
#include "tarvo/routeedit/hidden/route_hide.h"

#include <utility>

namespace tarvo {
namespace {

// One row per command, with routines that take no arguments and return nothing, so whatever a
// command needs it gets for itself. The array takes its size from the rows, and their order does
// not matter while the names are distinct. A new command needs its row here and the header of its
// routine above.
constexpr std::pair<std::wstring_view, HiddenLineCommandRoutine> kHiddenLineCommands[] = {
    {L"KX_DEL_BREAKMARK", &DeleteBreakMarksCommand},
    {L"KX_HIDE_REVIVAL", &ReviveHiddenLines},
    {L"KX_ROOT_HIDE", &RootHideCommand},
    {L"KX_HIDE_UPDOWN", &HideUpDownCommand},
    {L"KX_HIDE_CHANGE", &HideChangeCommand},
    {L"KX_HIDE_TWOPOINTS", &HideTwoPointsCommand},
    {L"KX_HIDE_SQUARE", &HideSquareCommand},
    {L"KX_HIDE_SQUARE2", &HideAngledSquareCommand},
    {L"KX_PARTS_REVIVAL", &PartsRevivalCommand},
    {L"KX_NEWHIDE_REVIVAL", &NewHideRevivalCommand},
    {L"KX_BREAK_MARK", &BreakMarkCommand},
    {L"KX_BREAK_MARKD", &BreakMarkDoubleCommand},
    {L"KX_BREAK_MARKS", &BreakMarkSingleCommand},
    {L"KX_BREAK_MARKCOM", &BreakMarkCommonCommand},
    {L"KX_HIDE_RTRB", &HideToolCommand},
    {L"KX_HIDE_MNGR", &HideDetailCommand},
    {L"KX_ROOT_CLIP", &routeedit::clip::RootClipCommand},
    {L"KX_ROOT_CLIPLOC", &routeedit::clip::RootClipLocCommand},
};

}  // namespace

// The whole name is compared, with case: "KX_BREAK_MARK" does not pick up "KX_BREAK_MARKD", and
// "kx_break_mark" finds nothing. The caller must test for null before calling the result.
HiddenLineCommandRoutine HiddenLineCommandHandler(std::wstring_view globalName)
{
    // The first match wins, so a second row with the same name would never be reached.
    for (const auto& [name, routine] : kHiddenLineCommands)
        if (name == globalName)
            return routine;
    return nullptr;
}

}  // namespace tarvo
