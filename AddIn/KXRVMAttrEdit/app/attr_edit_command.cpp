#include "AddIn/KXRVMAttrEdit/app/attr_edit_command.h"

#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_dialog.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace kxattredit {

namespace {

// The selected block references in selection order; empty when the selection was refused,
// cancelled or held nothing.
host::ObjectIdList SelectBlocks()
{
    const host::CodedList filter = {{0, std::wstring(L"INSERT")}};
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(nullptr, nullptr, nullptr, &filter, name) !=
        static_cast<int>(host::Status::Normal))
        return {};
    std::int32_t length = 0;
    host::ObjectIdList ids;
    if (spedSSLength(name, &length) == static_cast<int>(host::Status::Normal) && length > 0)
        ids = host::SelectionSet(name).Ids();
    (void)host::SelectionFree(name);
    return ids;
}

// The main settings file at this call; "0" without the main plug-in's answer, so that every
// look-up in it finds nothing.
std::wstring MainFile()
{
    std::wstring path;
    if (!kxaddin::MainIniFile(path))
        return L"0";
    return path;
}

// One selection and its dialog; true when the dialog wrote the blocks.
bool EditOnce()
{
    host::ObjectIdList ids = SelectBlocks();
    if (ids.empty())
        return false;
    CAttrEditDlg dialog(std::move(ids), MainFile(), &host::MainFrame());
    return dialog.RunModal() != host::kIdCancel;
}

}  // namespace

void AttrEdit_Command()
{
    while (EditOnce()) {
    }
}

}  // namespace kxattredit
