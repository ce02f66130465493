/*
 * Carries out the edit that a click left pending: it takes the request, rereads the piece's
 * attributes, shows the editor and hands its answer to ApplyQuickEdit. Every early return leaves
 * the piece as it was.
 */
#include "AddIn/KXToolAddIn/quickedit/quick_edit_command.h"

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/quickedit/edit_dialog.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_apply.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_start.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/xdata_core.h"

#include <utility>

namespace kxtool {

namespace {

// The first column of the material's size table; nullopt without the settings query.
std::optional<host::StringList> PipeSizes(const host::StringList& attributes)
{
    // The two ways of having no sizes differ: nullopt makes the command stop, while an empty list,
    // as when the system folder is not found, lets the editor open with its edit box.
    const auto query =
        kxaddin::MainExportAs<kxaddin::exports::GetConfigDataFn>(L"KXAddinGetConfigData");
    if (query == nullptr)
        return std::nullopt;
    host::StringList sizes;
    std::wstring systemFolder;
    if (query(L"環境設定", L"ｼｽﾃﾑ", systemFolder) != 0)
        return sizes;
    // With S040 holding ABC the table is ABC-RT.csv.
    const std::wstring file = RouteAttribute(attributes, L"S040") + L"-RT.csv";
    for (const host::StringList& row : ReadFolderTable(systemFolder + L"\\材質", file.c_str()))
        if (!row.empty() && !row.front().empty())
            sizes.push_back(row.front());
    return sizes;
}

}  // namespace

void QuickEdit_Command()
{
    // Emptying the slot while taking the request means each click is served once, even if a later
    // step returns.
    const std::optional<QuickEditRequest> request = std::exchange(PendingQuickEdit(), std::nullopt);
    if (!request)
        return;
    const PendingEdit& edit = request->edit;
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(edit.piece, L"KX_ATTR", attributes) !=
        hostutil::XDataRead::Found)
        return;
    host::StringList sizes;
    if (edit.kind == EditKind::Size && edit.routeKind == kPipeRoute) {
        auto found = PipeSizes(attributes);
        if (!found)
            return;
        sizes = std::move(*found);
    }
    // The editor keeps the address of sizes, which is declared before it and so outlives it. For
    // heights and ducts the list is empty and the value is typed.
    CEditDialog editor(edit.kind, CurrentValueText(edit.kind, edit.routeKind, attributes),
                       request->screen, &sizes);
    if (editor.RunModal() != host::kIdOk)
        return;
    (void)ApplyQuickEdit(edit, editor.Value(),
                         editor.Direction() == 1 ? EditDirection::Reverse : EditDirection::Forward);
}

}  // namespace kxtool
