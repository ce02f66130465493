#include "AddIn/KxSupport/command/placement_loop.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/defs/support_config.h"
#include "AddIn/KxSupport/draw2d/support_place.h"
#include "AddIn/KxSupport/draw2d/support_preview.h"
#include "AddIn/KxSupport/route/route_queries.h"
#include "AddIn/KxSupport/ui/support_dialog.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"

#include <memory>

namespace kxsupport {

namespace {

constexpr wchar_t kDragPrompt[] = L"ﾀﾞｸﾄｻﾎﾟｰﾄ位置を指示 または [線分(E)]";

// Every "ダクト" of the text replaced.
std::wstring Replaced(std::wstring text, std::wstring_view by)
{
    const std::wstring_view duct = L"ダクト";
    for (size_t at = text.find(duct); at != std::wstring::npos; at = text.find(duct, at + by.size()))
        text.replace(at, duct.size(), by);
    return text;
}

std::wstring InMode(const wchar_t* text)
{
    return SupportMode() == kDuctMode ? std::wstring(text) : Replaced(text, L"配管");
}

// The preview block of this drag, or the one an earlier drag left when the drawing refused a
// second.
host::ObjectId PreviewBlock(host::ObjectId made)
{
    if (!made.IsNull())
        return made;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return {};
    auto found = table->GetId(kPreviewBlockName);
    return found ? *found : host::ObjectId{};
}

// Each support placed is one step of its own for UNDO, its preview block made and removed in it.
void BeginSupportStep()
{
    if (host::Database* db = host::WorkingDatabase())
        host::BeginUndoStep(*db);
}

void ErasePreviewBlock(host::ObjectId block)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
}

}  // namespace

bool SupportCommandEnabled()
{
    return PipeSupportOn() || IsRvmCustomer();
}

bool RunSupportCommand()
{
    if (!SupportCommandEnabled())
        return false;
    std::vector<SupportDefinition> definitions;
    if (!LoadAllDefinitions(definitions))
        return true;
    if (definitions.empty()) {
        (void)host::ShowMessageBox({}, L"作図パラメータ情報が存在しません。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return true;
    }
    cKXRVM_DuctSupportDlg* dialog = nullptr;
    if (!CreateSupportDialog(definitions, dialog))
        return true;
    dialog->ResetFlip();
    host::ObjectId route;
    while (dialog->Handle().Exists() && PickRoute(*dialog, route) == 1) {
        (void)dialog->ShowRouteSize(route);
        PlaceOnRoute(*dialog, route);
        dialog->ResetFlip();
    }
    CloseSupportDialog();
    return true;
}

int PickRoute(cKXRVM_DuctSupportDlg& dialog, host::ObjectId& route)
{
    host::PromptOptions options;
    options.prompt = L"\nダクトを指示（リターン=終了）";
    options.windowActions = true;  // the user may work the support dialog while the pick waits
    if (PipeSupportOn())
        options.prompt = Replaced(options.prompt, L"経路");
    const std::wstring notRoute = InMode(L"\n指示図形はダクトではありません。");
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status != host::Status::Normal || !dialog.Handle().Exists())
            return -1;
        if (!IsSupportKind(answer.value.entity)) {
            host::Print(notRoute);
            continue;
        }
        if (!CheckRoute(dialog, answer.value.entity))
            continue;
        route = answer.value.entity;
        return 1;
    }
}

bool CheckRoute(const cKXRVM_DuctSupportDlg& dialog, host::ObjectId route)
{
    const int direction = dialog.GetCurrentDirection();
    if (direction < 1 || direction > 4)
        return false;
    const int symbolClass = SymbolClass(route);
    if (symbolClass != 1 && symbolClass != 2)
        return false;
    if ((direction == 4) == (symbolClass == 2))
        return true;
    host::Print(InMode(direction == 4 ? L"\n立てダクトを指定してください。"
                                      : L"\n横ダクトを指定してください。"));
    return false;
}

void PlaceOnRoute(cKXRVM_DuctSupportDlg& dialog, host::ObjectId route)
{
    if (dialog.GetCurrentDirection() != 4) {
        (void)RunPlacementDrag(dialog, route);
        return;
    }
    SupportDefinition definition;
    if (!dialog.GetCurrentDefinition(definition))
        return;
    PlacementRecord placement;
    BeginSupportStep();
    (void)PlaceSupport(route, 4, definition, placement);
}

bool RunPlacementDrag(cKXRVM_DuctSupportDlg& dialog, host::ObjectId route)
{
    SupportDefinition definition;
    if (!dialog.GetCurrentDefinition(definition))
        return false;
    BeginSupportStep();
    host::ObjectId made;
    host::Point3d base;
    if (!MakePreviewBlock(route, definition, made, base))
        return false;
    const host::ObjectId block = PreviewBlock(made);
    {
        CDrag drag(0);
        // The drag owns its preview reference and deletes it with itself.
        (void)drag.Append(new host::BlockReference(base, block), nullptr, 1);
        drag.SetLocate(1, 1, nullptr, nullptr);
        drag.DistEnabled(1, 15.0, 1, 10.0, 10.0, 1, nullptr, 1);
        drag.SetUserPrompt(1);
        // The preview block is removed here, and only when this drag made it.
        drag.EnableBlkErase(0);
        (void)drag.Dynamic(&dialog, kDragPrompt, true, nullptr, 0.0, 1.0, 1.0, 1.0);
    }
    // The block is made again for every drag; left behind it would refuse the next one. One the
    // drawing held before is the drawing's own and stays.
    if (!made.IsNull())
        ErasePreviewBlock(made);
    return true;
}

}  // namespace kxsupport
