// The C functions the main plug-in looks up by name in KXToolAddIn.arx (the add-in marker comes
// with the frame). Until the status-bar tool exists its switches answer as a missing tool does.
#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/selection/object_selection.h"
#include "AddIn/KXToolAddIn/selection/quick_select.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tooltips/hover_text.h"
#include "hostutil/commands.h"

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/editor/document_manager.h"

#include <optional>
#include <string>

extern "C" {

// The status-bar tool, a host::ControlBar; null when it was not made.
[[gnu::visibility("default")]] void* KXgetStatusBar()
{
    return static_cast<host::ControlBar*>(kxtool::StatusBar());
}

// The hover-tip text of a program object of route kind 0 to 6 (1); other objects answer 0 and
// an empty text.
[[gnu::visibility("default")]] int ToolAddIn_comment(host::ObjectId object, std::wstring& text)
{
    text.clear();
    const std::optional<kxtool::HoverBlock> block = kxtool::ReadHoverBlock(object);
    if (!block)
        return 0;
    const kxtool::HoverTables& tables = kxtool::LoadedHoverTables();
    kxtool::ParameterTexts parameters(tables.attributeParameters);
    text = kxtool::HoverTipText(tables, parameters, *block);
    return 1;
}

// Quick select on its own: the command, queued for the current drawing; Normal when queued.
[[gnu::visibility("default")]] int ToolQuickSelect()
{
    return kxtool::StartQuickSelect();
}

[[gnu::visibility("default")]] int ToolSetselect2()
{
    return kxtool::SelectIntoPickFirst();
}

[[gnu::visibility("default")]] int kxceSSGet(const wchar_t* mode, const double* p1,
                                             const double* p2, const host::CodedList* filter,
                                             host::SelectionSetName& set, int extra)
{
    return kxtool::SelectObjects(mode, p1, p2, filter, set, extra);
}

// The click-mode box: -1 while there is no status-bar tool.
[[gnu::visibility("default")]] int getToolAddInDClick()
{
    const CMeStatusBar* bar = kxtool::StatusBar();
    return bar != nullptr ? bar->ClickMode() : -1;
}

// Checks or unchecks the click-mode box, its caption kept; nothing without the tool.
[[gnu::visibility("default")]] void setToolAddInDClick(int state)
{
    if (CMeStatusBar* bar = kxtool::StatusBar())
        bar->SetClickMode(state);
}

// The dynamic-display box: 0 while there is no status-bar tool.
[[gnu::visibility("default")]] int getToolTip_Disp()
{
    const CMeStatusBar* bar = kxtool::StatusBar();
    return bar != nullptr && bar->DynamicTips() ? 1 : 0;
}

// Switches the dynamic display as KX_TOLL_TIP_ON and KX_TOLL_TIP_OFF do.
[[gnu::visibility("default")]] void setToolTip_Disp(int on)
{
    (void)ApiComn_sendCommand(on != 0 ? L"KX_TOLL_TIP_ON" : L"KX_TOLL_TIP_OFF", false, false, true);
}

}  // extern "C"
