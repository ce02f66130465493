// The C functions the main plug-in looks up by name in KXToolAddIn.arx (the add-in marker comes
// with the frame). Until the status-bar tool exists its switches answer as a missing tool does.
#include "AddIn/KXToolAddIn/selection/object_selection.h"
#include "hostutil/commands.h"

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/editor/document_manager.h"

#include <string>

extern "C" {

// The status-bar tool's window; none yet.
[[gnu::visibility("default")]] void* KXgetStatusBar()
{
    return nullptr;
}

// The hover tooltip of an object; empty (0) until tooltips are composed.
[[gnu::visibility("default")]] int ToolAddIn_comment(host::ObjectId /*object*/, std::wstring& text)
{
    text.clear();
    return 0;
}

// Quick select on its own: the command, queued for the current drawing; Normal when queued.
[[gnu::visibility("default")]] int ToolQuickSelect()
{
    const bool queued = ApiComn_sendCommand(L"TOOL_QUICK_SELECT", false, false, true);
    return static_cast<int>(queued ? host::Status::Normal : host::Status::Error);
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
    return -1;
}

[[gnu::visibility("default")]] void setToolAddInDClick(int /*state*/) {}

// The dynamic-display box: 0 while there is no status-bar tool.
[[gnu::visibility("default")]] int getToolTip_Disp()
{
    return 0;
}

// Switches the dynamic display as KX_TOLL_TIP_ON and KX_TOLL_TIP_OFF do.
[[gnu::visibility("default")]] void setToolTip_Disp(int on)
{
    (void)ApiComn_sendCommand(on != 0 ? L"KX_TOLL_TIP_ON" : L"KX_TOLL_TIP_OFF", false, false, true);
}

}  // extern "C"
