// Button 235 of the pipe palette: the linked section of a plan drawing.
#include "tarvo/pipe/palette/pipe_view_linked_section.h"

#include "hostutil/commands.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/section_making.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

namespace ids = tarvo::pipe::pipe_view;

// Handles one button press in two stages, depending on whether a route is being drawn. During a
// drag, the press only ends the drag, brings the plan forward where needed, and leaves a command
// name in the palette's pending field. Outside a drag, it either makes a section drawing, which
// takes that pending command along, or sends the constant command for the plan. The shared value
// behind PipeLinkedSectionState links the presses: the drag stage sets it to 1 or 2, and the later
// stage tests the value it found and sets it back to 1.
constexpr wchar_t kSectionCommand[] = L"KX_PIPE_CURSEC";
constexpr wchar_t kConstCommand[] = L"KX_PIPE_CONST";

void PostActivate(host::Document& doc)
{
    (void)host::Post(doc.ViewHandle(), host::msg::kActivate, 1, 0);
}

// Whether the plan needs a new section drawing: with 断面連動 "MDI" when none of its sections
// has the palette's direction code, otherwise when it has no section drawing at all.
bool NeedsSectionDrawing(host::Document& plan, const std::wstring& direction)
{
    // In MDI mode one plan can have several sections, so the test is per direction code: a plan
    // with sections "A" and "B" still needs a drawing when the palette says "C". A document
    // without a plan record has no sections to compare and counts as needing one.
    if (tarvo::ReadOption(L"断面連動") == L"MDI") {
        SecPlanRecord record;
        if (CSecCtrl::FindPlanOfDocument(&record, &plan) == 0)
            return true;
        return std::none_of(record.sectionNames.begin(), record.sectionNames.end(),
                            [&](const std::wstring& name) { return name == direction; });
    }
    host::Document* linked = nullptr;
    // Both tests are needed because the record lookup can succeed while the linked pointer is
    // still null.
    return !CSecCtrl::GetPlanRecord(&plan, linked) || linked == nullptr;
}

void MakeSectionDrawing(CPipeView& palette, host::Document& plan, int stateAtPress)
{
    std::wstring direction;
    (void)KxceComn_GetDirectionCode(palette.Handle(), ids::kSectionDirectionList, direction);
    // The spacing box may not exist in the dialog. Its text is read only after the null test, and
    // an empty string is converted instead.
    const host::WindowHandle spacingEdit = palette.Item(ids::kSpacingEdit);
    const std::wstring spacing = spacingEdit.IsNull() ? std::wstring() : spacingEdit.Text();
    // The new drawing's set-up takes the request over: it sends the pending command (the section
    // of the route just drawn) on to the plan once the section drawing stands.
    const std::wstring pendingCommand = std::exchange(palette.m_strPendingCommand, {});
    (void)tarvo::MakeLinkedSectionDrawing(plan, 1, pendingCommand, direction, host::WtoF(spacing),
                                          palette.Handle());
    // Runs only after the drawing call has returned, and before the wait starts.
    ClearPendingSectionId();
    // The wait starts only for a press that found state 1, and only when a starter is installed. A
    // press that found state 2 makes the drawing without it.
    if (stateAtPress == 1)
        if (const tarvo::pipe::SectionWaitStarter wait = tarvo::pipe::SectionWait())
            (void)wait();
}

}  // namespace

void PipeView_MakeLinkedSection(CPipeView& palette)
{
    // A reference, so assignments below change the shared value that the next press reads.
    int& state = tarvo::pipe::PipeLinkedSectionState();
    auto& manager = host::DocumentManager::Get();
    host::Document* current = manager.Current();
    const int role = CSecCtrl::GetDocumentRole(current);
    if (palette.m_pDrag != nullptr) {
        if (role == CSecCtrl::kPlanWithSectionsRole) {
            // State 0 becomes 1, while 1 and 2 both become 2, so repeated presses during drags
            // stay at 2.
            state = state == 1 || state == 2 ? 2 : 1;
            (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
            (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
        } else {
            // Outside a plan with sections the state restarts at 1. The drag is ended with an
            // Escape character (0x1b) to the command line, and then the linked plan is activated.
            state = 1;
            (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text),
                             host::msg::kChar, static_cast<host::WParam>(0x1b), 0);
            host::Document* plan = nullptr;
            if (current != nullptr) {
                PostActivate(*current);
                if (CSecCtrl::GetPlanRecord(current, plan) && plan != nullptr)
                    (void)manager.Activate(*plan);
            }
        }
        // Set after the cancel calls and left for later: this press makes no section itself.
        palette.m_strPendingCommand = kSectionCommand;
        return;
    }
    // Copied before any call below, so MakeSectionDrawing tests the value found at the press even
    // if the state changes meanwhile.
    const int stateAtPress = state;
    (void)host::SetVarInt(L"SDI", 0);
    if (current != nullptr) {
        if (role != CSecCtrl::kSectionDrawingRole) {
            std::wstring direction;
            (void)KxceComn_GetDirectionCode(palette.Handle(), ids::kSectionDirectionList,
                                            direction);
            if (NeedsSectionDrawing(*current, direction))
                MakeSectionDrawing(palette, *current, stateAtPress);
            else
                (void)ApiComn_sendCommand(kConstCommand, true, false, true);
        } else {
            host::Document* plan = nullptr;
            if (CSecCtrl::GetPlanRecord(current, plan) && plan != nullptr)
                (void)manager.Activate(*plan);
            (void)ApiComn_sendCommand(kConstCommand, true, false, true);
        }
    }
    // MakeSectionDrawing has already emptied this by taking it over. On the other branches this
    // line drops a leftover request.
    palette.m_strPendingCommand.clear();
    state = 1;
}
