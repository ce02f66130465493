/*
 * Runs a table add-in from collecting symbols to drawing the table, with all state in one static
 * session. RunTableCommand fills the session and shows the dialog; PlaceTable then drags an
 * outline, whose callbacks leave the picked point in the session, and draws there. The row count
 * and title must be in the session before PlaceTable runs, because it sets neither.
 */
#include "AddIn/KXLGTList/common/symboltable/table_session.h"

#include "AddIn/KXLGTList/common/symboltable/row_order_file.h"
#include "AddIn/KXLGTList/common/symboltable/symbol_collection.h"
#include "AddIn/KXLGTList/common/symboltable/symbol_table_dialog.h"
#include "AddIn/KXLGTList/common/symboltable/table_drawing.h"
#include "AddIn/KXLGTList/common/symboltable/table_layout.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/db/entities/polyline.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace symboltable {

namespace {

std::unique_ptr<host::Polyline> Outline()
{
    auto outline = std::make_unique<host::Polyline>();
    // The fifth vertex repeats the first to close the rectangle. All five start at the origin, and
    // FollowCursor only moves existing vertices.
    for (int i = 0; i < 5; ++i)
        (void)outline->AddVertexAt(i, host::Point2d{0, 0});
    (void)outline->SetColorIndex(256);
    (void)outline->SetLinetype(L"CONTINUOUS");
    (void)outline->SetLineWeight(host::LineWeight::ByLayer);
    return outline;
}

// Lives on PlaceTable's stack and reaches the callbacks through userData. After the drag, picked
// tells a placement from a cancel.
struct PlacementDrag {
    double width = 0, height = 0;
    bool picked = false;
};

void FollowCursor(dragdata* data)
{
    // Set again on each cursor move; PlaceTable clears it once the drag has returned.
    Session().busy = true;
    auto* drag = static_cast<PlacementDrag*>(data->userData);
    if (data->entities.empty())
        return;
    auto* outline = host::Cast<host::Polyline>(data->entities.front());
    if (outline == nullptr)
        return;
    const double x = data->point.x, y = data->point.y, w = drag->width, h = drag->height;
    // The cursor holds the top-left corner and the table hangs below it, as in the layout, whose
    // origin is that corner too.
    const host::Point2d corners[] = {{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}, {x, y}};
    for (unsigned i = 0; i < 5; ++i)
        (void)outline->SetPointAt(i, corners[i]);
}

int Picked(dragdata* data)
{
    auto* drag = static_cast<PlacementDrag*>(data->userData);
    // Kept in the session because drawing starts only after the drag has ended; z is forced to 0.
    Session().insertion = {data->point.x, data->point.y, 0};
    drag->picked = true;
    return 0;
}

int Cancelled(dragdata* /*data*/)
{
    // Leaves picked false, which sends PlaceTable to its cancel branch.
    return 0;
}

std::wstring PartsFolder()
{
    std::wstring folder;
    (void)KxComn_GetEnv(folder, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品");
    // Strips each trailing separator of either kind, so a folder ending in two of them loses both.
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    return folder;
}

void ShowDialogAgain()
{
    if (IsDialogOpen())
        Session().dialog->ShowAgain();
}

void DrawAtInsertion()
{
    TableSession& s = Session();
    TableRequest request{s.kind, s.settings, s.scale, s.title, s.insertion, PartsFolder()};
    const DrawOutcome outcome = DrawTable(request, s.rows);
    // The rows stay in the session, so the user can go on from the dialog shown again.
    if (outcome == DrawOutcome::PictureFailed) {
        ShowDialogAgain();
        return;
    }
    if (outcome != DrawOutcome::Drawn)
        return;
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
    CloseTableDialog();
}

}  // namespace

TableSession& Session()
{
    static TableSession session;
    return session;
}

double DrawingScaleOr100()
{
    double scale = 0;
    // A failed read counts like a scale of zero or less, which would collapse or mirror the
    // layout.
    if (KxComn_GetScale(&scale) != 0 || scale <= 0)
        return 100;
    return scale;
}

bool IsDialogOpen()
{
    const TableSession& s = Session();
    // The dialog object outlives its window, so a non-null pointer alone does not mean that it is
    // open.
    return s.dialog && !s.dialog->Handle().IsNull();
}

void CloseTableDialog()
{
    if (IsDialogOpen())
        Session().dialog->End(host::kIdCancel);
}

void ResetSession()
{
    // The window must be ended first, since the assignment below destroys the dialog object that
    // owns it.
    CloseTableDialog();
    Session() = TableSession{};
}

void RunTableCommand(const TableKind& kind)
{
    TableSession& s = Session();
    // Replaced before the rows are collected, so even a cancelled command leaves the new kind,
    // scale and settings behind.
    s.kind = &kind;
    s.scale = DrawingScaleOr100();
    s.settings = ReadTableSettings(kind);
    switch (CollectSymbols(kind, s.rows)) {
        case CollectResult::Cancelled:
            return;
        case CollectResult::NoneInDrawing:
            (void)host::ShowMessageBox(host::MainFrame().Handle(), kind.noSymbolMessage, L"",
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
            return;
        case CollectResult::NoneSelected:
            (void)host::ShowMessageBox(host::MainFrame().Handle(), kind.selectMessage, L"",
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
            return;
        case CollectResult::Collected:
            break;
    }
    if (!IsDialogOpen()) {
        // Also destroys an earlier dialog object whose window is already gone.
        s.dialog = std::make_unique<SymbolTableDialog>(kind);
        if (!s.dialog->CreateModeless(&host::MainFrame())) {
            // Without this the session would keep an object that never got a window.
            s.dialog.reset();
            return;
        }
    } else {
        s.dialog->RowsChanged();
    }
    KxComn_SetCurrentWindow(s.dialog->Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
    s.dialog->ShowAgain();
}

void PlaceTable()
{
    // The drawing takes the keyboard focus from the hidden dialog for the drag.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    TableSession& s = Session();
    // Used only to size the outline; DrawTable is given the rows and settings themselves.
    const TableLayout layout(*s.kind, s.settings, s.scale, s.tableRows);
    PlacementDrag placement{layout.Width(), layout.Height()};
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(Outline().release());
    drag.SetLocate(0, 0, nullptr, nullptr);
    drag.DistEnabled(0, 15.0, 1, 10.0, 10.0, 1, nullptr, 1);
    (void)drag.Dynamic(L"配置点を指定して下さい", &Picked, &Cancelled, &FollowCursor, nullptr,
                       &placement, nullptr);
    // Cleared on both ways out of the drag, before the dialog can be shown again.
    s.busy = false;
    if (placement.picked)
        DrawAtInsertion();
    else
        ShowDialogAgain();
    // The rows belong to the session and not to the dialog, so they can still be written after
    // DrawAtInsertion has closed it.
    if (s.kind->rowOrderFile) {
        const std::wstring path = RowOrderFilePath();
        if (!path.empty() && !WriteRowOrder(path, s.rows))
            host::Print(L"\n" + path + L" に書き込めません。");
    }
}

void RunMakeTableCommand()
{
    if (!IsDialogOpen())
        return;
    PlaceTable();
}

}  // namespace symboltable
