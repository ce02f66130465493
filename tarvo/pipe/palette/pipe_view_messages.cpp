// The pipe palette's messages: window creation, the drag notifications, the private messages of
// the opener, the project and the piping spec, and the command notifications of its lists and
// buttons.
#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/route_linetype.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/engine/symbol_scale.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_buttons.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_linked_switch.h"
#include "tarvo/pipe/palette/pipe_view_riser.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Routes the window messages of the palette to its handlers. OnMessage first offers each message
// to OnPaletteMessage, which reports through its return value whether the message is finished and
// through result what to answer. Command messages are not taken there, so they go on to
// OnCommandMessage, are mirrored to the main bar if one exists, and still reach the base dialog.
// OnCommandMessage sorts them by notification code first and by control id second.
constexpr wchar_t kDrawCommand[] = L"KX_MAKE_PIPE";

// The drag messages carry a pointer to the drag data in lParam. The handlers receive it as it
// comes, so each must cope with what the sender put there; OnDragWinMsg, for one, tests for null.
dragdata* DragOf(const host::Message& m)
{
    return host::PointerFromParam<dragdata>(m.lParam);
}

}  // namespace

host::LResult CPipeView::OnMessage(host::Message& m)
{
    // A finished message returns here and never reaches the base dialog or the main bar.
    if (host::LResult result = 0; OnPaletteMessage(m, result))
        return result;
    if (m.id == host::msg::kCommand) {
        // The palette handles the command before the bar is told, so the bar sees the palette's
        // new state.
        OnCommandMessage(m.wParam);
        // The main dialog bar's pipe page follows what the palette did.
        if (auto* bar =
                tarvo::bar::ExistingMainBar())
            bar->OnPaletteCommand(tarvo::bar::MirroredPalette::Pipe, m.wParam);
    }
    return host::Dialog::OnMessage(m);
}

// When this returns false, the caller ignores result and passes the message on. A new case must
// therefore set result and return true to end the handling here.
bool CPipeView::OnPaletteMessage(host::Message& m, host::LResult& result)
{
    switch (m.id) {
        case host::msg::kCreate:
            result = OnCreate(m);
            return true;
        case DRAGMSG_MOVE:
            result = OnDragUpdate(DragOf(m));
            return true;
        case DRAGMSG_CANCEL:
            result = OnDragCancel(DragOf(m));
            return true;
        case DRAGMSG_ACCEPT:
            result = OnDragPoint(DragOf(m));
            return true;
        case DRAGMSG_LOCATE:
            result = OnDragLocate(DragOf(m));
            return true;
        case DRAGMSG_FOCUS:
            result = OnDragLeave(DragOf(m));
            return true;
        case DRAGMSG_UNDO:
            result = OnDragUndo(DragOf(m));
            return true;
        // The one drag notification whose handler gets no drag data.
        case DRAGMSG_FREE:
            result = OnDragPickHeight();
            return true;
        case DRAGMSG_OPTION:
            result = OnDragOption(DragOf(m));
            return true;
        case DRAGMSG_WINMSG:
            result = OnDragWinMsg(DragOf(m));
            return true;
        case host::msg::kContextMenu:
            PipeView_OnContextMenu(*this, host::PointFromLParam(m.lParam));
            result = 0;
            return true;
        // Every non-zero lParam is reduced to 1, so ApplyUse sees only 0 or 1.
        case ids::kApplyUse:
            result = ApplyUse(m.lParam != 0 ? 1 : 0);
            return true;
        case ids::kProjectChanged:
            ReloadClassifications(false);
            result = 0;
            return true;
        case ids::kSpecChanged:
            ApplySpec(false);
            result = 0;
            return true;
        case ids::kDocumentActivated:
            result = PipeView_OnDocumentActivated(*this, m.wParam);
            return true;
        // Answers 1 without doing anything else, unlike the cases that answer 0.
        case ids::kKeepFocus:
            result = 1;
            return true;
        // The timer handler decides whether the tick was its own. With no handler installed, or
        // when it returns false, the message goes on to the base dialog. The null test must stay
        // first, since the second operand calls through the pointer.
        case host::msg::kTimer:
            result = 0;
            return tarvo::pipe::PaletteTimer() != nullptr &&
                   tarvo::pipe::PaletteTimer()(static_cast<std::uintptr_t>(m.wParam));
        default:
            return false;
    }
}

void CPipeView::OnCommandMessage(host::WParam wParam)
{
    // The low word is the control id and the high word the notification code: 0x000000EC gives id
    // 236 with code 0, the Win32 code for a button click.
    const int id = static_cast<int>(host::LowWord(wParam));
    const int code = static_cast<int>(host::HighWord(wParam));
    if (code == host::notify::kComboSelChange) {
        OnListChanged(id);
        return;
    }
    if (code == host::notify::kComboKillFocus) {
        // CommitHeightText runs before the floor level is synchronised, so that the sync follows
        // the committed height. The argument tells SyncFloorLevel which list was left: 0 for the
        // height list, 1 for the EL list.
        if (id == ids::kHeightList) {
            CommitHeightText();
            SyncFloorLevel(0);
        } else if (id == ids::kElList) {
            // Leaving the mirror height list is treated like a new selection in it, so typed text
            // takes the same path as a picked entry.
            SyncFloorLevel(1);
        } else if (id == ids::kMirrorHeightList)
            OnListChanged(ids::kMirrorHeightList);
        return;
    }
    // Runs on each edit change of a combo box, whichever list it comes from; StoreEditText sorts
    // them by id.
    if (code == host::notify::kComboEditChange) {
        StoreEditText(id);
        return;
    }
    // PipeView_OnButton gets the click first, and a true result ends the handling. The switch
    // below sees only the ids it declines.
    if (code != host::notify::kButtonClicked || PipeView_OnButton(*this, id))
        return;
    switch (id) {
        case ids::kDrawButton:
            (void)ApiComn_sendCommand(kDrawCommand, true, true, false);
            // The symbol scale is set again only when the global scale differs from the one noted
            // at the last change. With 50 noted and 100 now current, 100 is noted and the scale is
            // set; the next click at 100 skips the step.
            if (KxComn_GetGlobalScale() != m_dAppliedScale) {
                m_dAppliedScale = KxComn_GetGlobalScale();
                // Empty drawing parameters are passed as a null pointer, not as an empty string.
                PipeComn_SetSymbolScale(
                    m_strDrawingParameters.empty() ? nullptr : m_strDrawingParameters.c_str(),
                    m_dDrawingScale);
            }
            break;
        case ids::kRiserButton:
            PipeView_PlaceRiser(*this);
            break;
        case ids::kSectionRowButton:
            ToggleSectionRow();
            break;
        case ids::kSpecCheck:
            OnSpecCheck();
            break;
        // The check box state chooses line weight and linetype together. Checked gives the
        // double-line weight with CONTINUOUS; unchecked gives the single-line weight with the
        // palette's own linetype.
        case ids::kSingleDoubleCheck: {
            const bool doubleLine = ctl::IsChecked(Item(ids::kSingleDoubleCheck));
            KxComn_SetCurLineWeight(
                (doubleLine ? m_strDoubleLineWeight : m_strSingleLineWeight).c_str(), 1);
            tarvo::SetCurrentRouteLinetype(doubleLine ? std::wstring(L"CONTINUOUS")
                                                      : m_strSingleLineType);
            break;
        }
        default:
            break;
    }
}
