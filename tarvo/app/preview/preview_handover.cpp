// The preview pane's hand-over of the part the user uses: the chosen-part values and the place
// command in a parts palette; in the design manager the route palette of the current tab row.
#include "tarvo/app/bar/page_selection.h"
#include "tarvo/app/preview/preview_pane.h"
#include "tarvo/app/shell/addin_views.h"
#include "tarvo/pipe/common/preview_tables.h"

#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_tooltips.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/shell_tree.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/palette/rack_palette_choices.h"
#include "tarvo/wiring/wiring_palette_host.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/ui/control_bar.h"
#include "host/ui/message.h"

namespace tarvo::pipe::preview {
namespace {

// Carries a used row to whatever places the part. OnUsePart finds the row's item; in the tabbed
// host a row with a table, or a folder item resolved to one, goes to RouteByHostNumber, which
// hands it to a palette or sends a command, and a false answer sends it on to HandOver. There
// PickedPartFiles works out the table and drawing, and HandOverRoutePart or HandOverEquipment
// fills the shared ChosenPart values and sends the command. A folder item without such a table
// goes to OpenFolderItem instead.
constexpr wchar_t kKikiDesign[] = L"KX_KIKI_DESIGN";
constexpr wchar_t kPartsSelect[] = L"KX_PARTS_SELECT";
constexpr wchar_t kDrawManager[] = L"KX_DRAW_MANAGER";
constexpr wchar_t kHeightLabel[] = L"高さ：";

// The watched route-palette command: when it ends, the watch ends and the main dialog bar hears
// the message of the palette (it answers with nothing further). One watch at a time; main thread
// only.
host::MessageId g_watchMessage = 0;

void PostWatchEnd()
{
    // The watch is ended first, and the bar is looked up again because it may have gone since
    // WatchCommand tested it. The message is posted, not sent, so this callback returns without
    // waiting for the bar.
    ApiComn_CommandStateEnd();
    const host::WindowHandle bar = tarvo::PaletteWindow(tarvo::PaletteKind::MainDialogBar);
    if (!bar.IsNull())
        (void)host::Post(bar, g_watchMessage, 0, 0);
}

void WatchCommand(const wchar_t* command, host::MessageId message)
{
    if (tarvo::PaletteWindow(tarvo::PaletteKind::MainDialogBar).IsNull())
        return;
    // Stored before the watch begins, since PostWatchEnd reads it; a second watch replaces the
    // message of the first.
    g_watchMessage = message;
    ApiComn_CommandStateBegin(command, &PostWatchEnd, nullptr, nullptr, nullptr, nullptr);
}

// The pipe palette of the design manager's pipe and conduit rows: opened when missing, given the
// route kind and the part. 1 when it is missing or refuses.
int TakePipePart(const std::wstring& table, bool doubleLine, const std::wstring& kind)
{
    (void)ShowPipeViewOnce();
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr)
        return 1;
    CPipeView_SetRouteKind(*palette, kind);
    return palette->TakePartFromPreview(table, doubleLine);
}

int TakeDuctPart(const std::wstring& table, bool doubleLine)
{
    (void)DuctView_EnsureDuctPalette();
    CDuctView* palette = duct::DuctPalette();
    if (palette == nullptr || !palette->Handle().Exists())
        return 1;
    return palette->OpenWithPartPath(table, doubleLine ? 1 : 0);
}

// The folder names of a table path, last first ("A\B\c.csv": "B", "A").
std::wstring FolderElement(const std::wstring& table, int fromEnd)
{
    const host::StringList parts = host::Split(host::SplitPath(table).folder, L"\\", true);
    // For "A\B\c.csv" the size is 2: fromEnd 0 gives index 1, "B", and fromEnd 2 gives -1 and so
    // an empty name.
    const int at = static_cast<int>(parts.size()) - 1 - fromEnd;
    return at >= 0 ? parts[static_cast<std::size_t>(at)] : std::wstring();
}

// The tooltip's height replaced by the floor's ceiling height, for a part hung from the ceiling
// in a drawing with a project and a floor.
void UseFloorHeight(std::wstring& tooltip)
{
    std::wstring project;
    std::wstring floor;
    if (KxceComn_GetProject(&project, host::WorkingDatabase()) != 0 || project.empty() ||
        KxceComn_GetFloor(&floor, nullptr, nullptr) != 0 || floor.empty())
        return;
    std::wstring storey;
    std::wstring ceiling;
    if (!KxPrj_GetFloorHeight(project.c_str(), floor.c_str(), &storey, &ceiling))
        return;
    const int at = host::Find(tooltip, kHeightLabel);
    if (at < 0)
        return;
    // Only the text between the label and the next space is replaced, or up to the end when no
    // space follows. With "高さ：2500 X" and a ceiling of 2700, at is 0, start 3 and end 7, which
    // gives "高さ：2700 X".
    const int start = at + static_cast<int>(std::wstring_view(kHeightLabel).size());
    int end = host::Find(tooltip, L" ", start);
    if (end < 0)
        end = static_cast<int>(tooltip.size());
    tooltip = host::Left(tooltip, start) + ceiling + host::Mid(tooltip, end);
}

// The palette window the pane sits in, hidden after a pick in a parts palette.
void HidePalette(host::WindowHandle pane)
{
    // Climbs from the pane's parent and stops at the first control bar, hidden through ShowBar, or
    // the first window without the child style, hidden directly. The bar test comes first, so a
    // bar is hidden as a bar whatever its style.
    for (host::WindowHandle at = pane.Parent(); !at.IsNull(); at = at.Parent()) {
        if (auto* bar = dynamic_cast<host::ControlBar*>(host::Window::FromHandle(at))) {
            bar->ShowBar(false);
            return;
        }
        if ((at.Style() & host::style::kChild) == 0) {
            (void)at.Show(host::ShowCommand::Hide);
            return;
        }
    }
}

}  // namespace
}  // namespace tarvo::pipe::preview

using namespace tarvo::pipe::preview;

// True means the part is dealt with and OnUsePart stops, even where the palette refused it or
// nothing was done; false lets the part go on to HandOver. The host number picks the palette, and
// m_doubleLine is passed on to the palettes that take a line kind.
bool CPreView::RouteByHostNumber(const std::wstring& table)
{
    const int number = HostNumber();
    const bool doubleLine = m_doubleLine;
    switch (number) {
        case 2:
            if (TakePipePart(table, doubleLine, L"配管") == 0) {
                tarvo::bar::SelectDlgBarPage(1, -1);
                WatchCommand(L"KX_VIEW_PIPE", 0x511);
            }
            return true;
        case 4:
            if (TakeDuctPart(table, doubleLine) == 0) {
                tarvo::bar::SelectDlgBarPage(2, -1);
                WatchCommand(L"KX_VIEW_DUCT_S2", 0x512);
            }
            return true;
        case 5:
            // Number 5 serves two palettes: a table directly in the folder ｹｰﾌﾞﾙﾗｯｸ goes to the
            // cable rack view, any other to the wiring view.
            if (FolderElement(table, 0) != L"ｹｰﾌﾞﾙﾗｯｸ") {
                (void)WiringView_TakePartFromPreview(table);
                tarvo::bar::SelectDlgBarPage(3, -1);
            } else {
                (void)ShowCRackViewForPart(table);
                tarvo::bar::SelectDlgBarPage(4, -1);
            }
            return true;
        case 6:
            return true;
        case 7:
            (void)ShowPipeViewOnce();
            if (CPipeView* palette = tarvo::pipe::LivePipePalette()) {
                CPipeView_SetRouteKind(*palette, L"電線管");
                (void)palette->TakePartFromPreview(table, doubleLine);
                tarvo::bar::SelectDlgBarPage(1, 1);
                WatchCommand(L"KX_VIEW_WPIPE", 0x515);
            }
            return true;
        case 8:
            (void)BoxView_OpenForPart(table, doubleLine);
            return true;
        case 20: {
            const host::StringList fields = TableFields(table);
            if (!fields.empty())
                (void)ApiComn_sendCommand(fields[0].c_str(), true, false, true);
            return true;
        }
        case 1:
        case 3:
            return false;
        default:
            // Other numbers go on to HandOver with KX_DRAW_MANAGER stored as the browser command;
            // 1 and 3 leave that to HandOverRoutePart, which stores it in some cases only.
            tarvo::ChosenPart().PartsBrowserCommand = kDrawManager;
            return false;
    }
}

void CPreView::OnUsePart()
{
    tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
    // Cleared before the early returns, so a parametric part used earlier does not linger when
    // this use leads elsewhere.
    chosen.ParamPartTable.clear();
    std::vector<int> rows;
    if (m_list.GetSelected(rows) == 0)
        return;
    (void)tarvo::InitAddinViews();
    // The selected rows come last to first: the first one is the last entry.
    const int row = rows.back();
    // The item index kept by FillList; row and item can differ in icon view. The bounds test also
    // turns away a negative value, which the cast makes huge.
    const auto item = static_cast<std::size_t>(m_list.ItemData(row));
    if (item >= m_partPaths.size())
        return;
    const std::wstring& selected = m_partPaths[item];
    if (IsTabbedHost() && item < m_attrFiles.size()) {
        std::wstring table = m_attrFiles[item];
        if (table.empty()) {
            // A folder item: a table named like it inside the folder is the part (host numbers
            // 2, 4 and 5); otherwise the folder is opened.
            const int number = HostNumber();
            // For the picture "P\Fan.jpg" with the label "Fan" this is "P\Fan\Fan.csv".
            const std::wstring inside =
                WithoutExtension(selected) + L"\\" + GetItemLabel(row) + L".csv";
            if ((number == 2 || number == 4 || number == 5) && FileThere(inside)) {
                table = inside;
            } else {
                // selected refers into m_partPaths, which a new listing clears, so it must not be
                // read after this call.
                OpenFolderItem(selected);
                return;
            }
        }
        if (RouteByHostNumber(table))
            return;
    }
    HandOver(selected, row);
}

void CPreView::OpenFolderItem(const std::wstring& picture)
{
    CKFrameWnd* frame = Frame();
    CShellTree* tree = frame != nullptr ? frame->GetLeftView() : nullptr;
    if (tree == nullptr)
        return;
    std::wstring folder = WithoutExtension(picture);
    const std::wstring& root = tree->CurrentRootPath();
    // The root is cut off only when the folder starts with it: under the root "D:\Lib",
    // "D:\Lib\Pipe\Steel" becomes "\Pipe\Steel".
    if (host::FindCaseless(folder, root) == 0)
        folder = host::Mid(folder, static_cast<int>(root.size()));
    tree->TunnelTree(folder);
    std::wstring selectedFolder;
    // Sent, not posted: the pointer is to a local string, which must live until the handler
    // returns.
    if (tree->GetSelectedFolderPath(selectedFolder) != 0)
        (void)host::Send(Handle(), kShowFolderMessage, 0,
                         host::LParamFromPointer(selectedFolder.c_str()));
}

// Works out the pair of files from what the row's path stands for: the drawing in icon view, the
// table in report view. The missing half is derived by the naming rules or read from the row's
// table, and nothing in the pane is changed.
tarvo::pipe::preview::PickedFiles CPreView::PickedPartFiles(const std::wstring& selected,
                                                             int row) const
{
    const auto item = static_cast<std::size_t>(m_list.ItemData(row));
    const std::wstring rowTable = item < m_attrFiles.size() ? m_attrFiles[item] : std::wstring();
    PickedFiles picked;
    if (IsIconView()) {
        picked.drawing = selected;
        picked.table = m_listKind != 0 ? SplitPartName(selected).tablePath : rowTable;
    } else if (m_listKind != 0) {
        // The table "Elbow.csv" gives the drawing "ElbowS-01.dxf", or "ElbowD-01.dxf" for double
        // line.
        picked.table = selected;
        picked.drawing = WithoutExtension(selected) +
                         (m_doubleLine || m_routeDoubleLine ? L"D-01.dxf" : L"S-01.dxf");
    } else {
        picked.table = rowTable;
        const std::wstring name =
            AttributeValue(TableFields(selected), m_doubleLine ? L"SDNM" : L"SSNM");
        // With the name "Fan" and a view whose suffix is "-01" the drawing is "Fan-01.dxf" beside
        // the table; without a name it stays empty.
        if (!name.empty()) {
            const host::PathParts at = host::SplitPath(selected);
            picked.drawing =
                at.drive + at.folder + name + GetViewSuffix(ViewMenuEntry(m_viewIndex)) + L".dxf";
        }
    }
    // A duct part drawn from the route-parts library by its single-line symbol name.
    if (m_listKind == 2 && !m_ductVariable) {
        const std::wstring symbol = AttributeValue(TableFields(picked.table), L"SSNM");
        if (!symbol.empty()) {
            std::wstring library =
                tarvo::JoinPath(tarvo::ReadSetting(L"環境設定", L"経路部品"), symbol);
            if (symbol.find(L'.') == std::wstring::npos)
                library += L".dxf";
            if (FileThere(library))
                picked.drawing = library;
        }
    }
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(picked.drawing.c_str(), &figure);
    picked.drawingThere = FileThere(picked.drawing) || FileThere(figure);
    return picked;
}

void CPreView::HandOver(const std::wstring& selected, int row)
{
    const bool tabbed = IsTabbedHost();
    const int number = HostNumber();
    if (!tabbed || number == 1)
        (void)ShowPipeViewOnce();
    if (!tabbed || number == 3)
        (void)DuctView_EnsureDuctPalette();
    const PickedFiles picked = PickedPartFiles(selected, row);
    const HandOverOutcome outcome = m_listKind == 1 || m_listKind == 2
                                        ? HandOverRoutePart(picked)
                                        : HandOverEquipment(picked);
    // Nothing leaves the view position and line kind untouched and the palette open, so the user
    // can pick another part.
    if (outcome == HandOverOutcome::Nothing)
        return;
    tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
    // Read after the hand-over, because HandOverRoutePart can change m_doubleLine. View positions
    // count from 1, so index 0 is stored as 1. HandOverEquipment stores the line kind of a
    // parametric part itself.
    if (outcome == HandOverOutcome::Part) {
        chosen.ChosenViewPosition = m_viewIndex + 1;
        chosen.ChosenDoubleLine = m_doubleLine;
    }
    if (!tabbed)
        HidePalette(Handle());
}

HandOverOutcome CPreView::HandOverRoutePart(const PickedFiles& picked)
{
    tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
    // The chosen drawing's name decides the line kind, since the list can hold a drawing of the
    // other kind: in the tabbed host ListRouteParts takes "D-01" where "S-01" is missing. A name
    // with neither leaves m_doubleLine alone.
    if (host::Find(picked.drawing, L"S-01.") >= 0)
        m_doubleLine = false;
    else if (host::Find(picked.drawing, L"D-01.") >= 0)
        m_doubleLine = true;
    if (m_ductVariable) {
        chosen.ChosenPartTable = picked.table;
        // The duct fitting parts dialog of KX_DUCT_VARIABLE offers the part of this table.
        tarvo::duct::PartState().partTablePath = picked.table;
        (void)ApiComn_sendCommand(L"KX_DUCT_VARIABLE", true, true, false);
        if (IsTabbedHost())
            chosen.PartsBrowserCommand = kDrawManager;
        return HandOverOutcome::Part;
    }
    chosen.ChosenPartDrawing = picked.drawing;
    // A part without its drawing goes on only as a pipe part shown by its route-part preview.
    if (!picked.drawingThere &&
        (m_listKind != 1 || tarvo::ReadSetting(L"環境設定", L"部品ﾌﾟﾚﾋﾞｭｰ").empty()))
        return HandOverOutcome::Nothing;
    chosen.ChosenPartTable = picked.table;
    const bool kikiDesign = host::EqualCaseless(m_placeCommand, kKikiDesign);
    std::wstring tipSource;  // U
    int tipMode = 0;         // c
    // For a pipe part the tooltip reads the index table named by the first field of the part's
    // table: "P100" leads to "P100.csv" in the folder set as 経路部品索引. When the table has no field,
    // tipSource stays empty, KxComn_GetToolTip gets null and the mode is 1.
    if (!kikiDesign && m_listKind == 1) {
        const host::StringList fields = TableFields(picked.table);
        if (!fields.empty())
            tipSource = tarvo::JoinPath(tarvo::ReadSetting(L"環境設定", L"経路部品索引"),
                                        fields[0] + L".csv");
        else
            tipMode = 1;
    } else {
        tipSource = picked.table;
        tipMode = kikiDesign ? 0 : 1;
    }
    // Reset first, so a flag set by an earlier KX_PARTS_SELECT does not carry over to another
    // place command.
    chosen.PartsSelectFlag = 0;
    if (host::EqualCaseless(m_placeCommand, kPartsSelect)) {
        chosen.PartsSelectFlag = 1;
        chosen.PartsBrowserCommand = kDrawManager;
        chosen.PartsSelectDrawing = chosen.ChosenPartDrawing;
        // The route part picker starts from this family.
        gblRoutePart_drawingPath = chosen.ChosenPartDrawing;
    }
    gblRoutePart_autoPick = chosen.PartsSelectFlag == 1;
    KxComn_GetToolTip(picked.drawing.c_str(), chosen.ChosenPartToolTip, tipMode, m_doubleLine,
                      tipSource.empty() ? nullptr : &tipSource);
    (void)ApiComn_sendCommand(m_placeCommand.c_str(), true, true, false);
    return HandOverOutcome::Part;
}

HandOverOutcome CPreView::HandOverEquipment(const PickedFiles& picked)
{
    tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
    const host::StringList fields = TableFields(picked.table);
    if (fields.empty())
        return HandOverOutcome::Nothing;
    const std::wstring name = AttributeValue(fields, m_doubleLine ? L"SDNM" : L"SSNM");
    // ParamPartTable and ChosenPartTable exclude each other here: the parametric branch fills the
    // first and clears the second, while the other branch relies on OnUsePart having cleared the
    // first.
    if (IsParametricPart(picked.table, fields, name)) {
        chosen.ParamPartTable = picked.table;
        chosen.ChosenPartTable.clear();
        chosen.ChosenPartDrawing = picked.drawing;
        chosen.ParamDoubleLine = m_doubleLine;
        (void)ApiComn_sendCommand(L"KX_KIKI_VARIABLE", true, true, false);
        chosen.ChosenDoubleLine = m_doubleLine;
        return HandOverOutcome::ParametricPart;
    }
    chosen.ParamPartAuxText.clear();
    chosen.ChosenPartDrawing = picked.drawing;
    // A .dwg of the same name is accepted too, beside the .dxf and .kxf that drawingThere covers.
    if (!picked.drawingThere && !FileThere(WithoutExtension(picked.drawing) + L".dwg"))
        return HandOverOutcome::Nothing;
    chosen.ChosenPartTable = picked.table;
    const bool kikiDesign = host::EqualCaseless(m_placeCommand, kKikiDesign);
    if (kikiDesign) {
        // The drawing of the drawing scale, named with "_" and the scale before the view.
        const host::PathParts at = host::SplitPath(picked.drawing);
        // With the base name "Fan-01" and scale 50, dash is 3 and the result is "Fan_50-01.dxf". A
        // fraction in the scale is cut off by the cast.
        const int dash = host::FindLast(at.baseName, L'-');
        if (dash >= 0) {
            const auto scale = static_cast<int>(KxComn_GetGlobalScale());
            const std::wstring scaled = at.drive + at.folder + host::Left(at.baseName, dash) +
                                        L"_" + std::to_wstring(scale) +
                                        host::Mid(at.baseName, dash) + L".dxf";
            // The scaled drawing is taken when it or its .kxf exists; otherwise the unscaled one
            // stored above stands. The tooltip below still reads the unscaled drawing.
            if (FileThere(scaled) || FileThere(WithoutExtension(scaled) + L".kxf"))
                chosen.ChosenPartDrawing = scaled;
        }
    }
    const std::wstring tipSource = picked.table;
    KxComn_GetToolTip(picked.drawing.c_str(), chosen.ChosenPartToolTip, kikiDesign ? 0 : 1,
                      m_doubleLine, &tipSource);
    (void)ApiComn_sendCommand(m_placeCommand.c_str(), true, true, false);
    if (AttributeValue(fields, L"SPOS") == L"CEIL")
        UseFloorHeight(chosen.ChosenPartToolTip);
    return HandOverOutcome::Part;
}
