// The pipe drag's right-click menu: what it offers for the route drawn so far and the document,
// and what its items do to the palette, the settings and the command line.
#include "tarvo/pipe/common/single_line_shape_order.h"
#include "tarvo/pipe/palette/pipe_view_drag_menu.h"

#include "hostutil/drag/drag.h"
#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_end_requests.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/engine/symbol_scale.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_route_table.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace menu_ids = tarvo::pipe::drag_menu;
namespace ctl = tarvo::duct::controls;

// Builds the right-click menu from the palette, the settings and the table files each time it is
// asked for, and turns a chosen item id back into an action. An id carries its row as an offset
// from the first id of its range. For elbows and destinations the handler reads the file again and
// subtracts that first id, so builder and handler must filter and order the entries alike. Actions
// set palette fields or the shared route end requests, select list rows, post button clicks, or
// send Esc or a command to the command line.
constexpr wchar_t kEscapeChar = 0x1b;
constexpr int kRoutePieceKind = 1;
constexpr int kRiserSymbolKind = 7;
// The position is the corner kind that gets saved: entry i becomes item 100 + i, and ChooseElbow
// stores i. Reordering the texts would change the meaning of a stored CORNER value.
constexpr const wchar_t* kFixedElbows[] = {L"９０°エルボ", L"９０°大曲りエルボ",
                                           L"９０°大曲りＹ（ＴＹ）", L"９０°Ｙ（ＳＴ）"};
// Listed in id order from 200, so that 下向 is 201 and COB掃除口 is 204. The handler works from these
// numbers and not from the texts.
constexpr const wchar_t* kRiserEnds[] = {L"中", L"下向", L"上向", L"COA掃除口", L"COB掃除口"};

bool InSectionDocument()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// An empty route counts as not ending with a piece, so callers may use back() once this has
// returned true.
bool RouteEndsWithPiece(const CPipeView& palette)
{
    return !palette.m_routeParts.empty() &&
           PipeComn_GetPartKind(palette.m_routeParts.back()) == kRoutePieceKind;
}

// The rows of the elbow table while PPELBOW is on; none when it is off or cannot be read.
std::vector<host::StringList> TableElbowRows()
{
    // A substring test: the option turns the table on wherever ON stands in its value.
    if (!tarvo::Contains(tarvo::ReadOption(L"PPELBOW"), L"ON"))
        return {};
    const std::wstring path =
        tarvo::JoinPath(tarvo::ReadSetting(L"環境設定", L"ｼｽﾃﾑ"), L"配管エルボ.csv");
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return {};
    // Blank rows go before the rows are numbered. AddElbows can then read column 0 of each row,
    // and ChooseElbow, which comes through here too, counts the same rows.
    std::erase_if(*rows, [](const host::StringList& row) { return row.empty(); });
    return *rows;
}

// The bore list the menu offers: 393 while it is shown, else 357.
host::WindowHandle BoreList(const CPipeView& palette)
{
    const host::WindowHandle bSize = palette.Item(ids::kBSizeList);
    if (!bSize.IsNull() && bSize.IsVisible())
        return bSize;
    return palette.Item(ids::kSizeList);
}

void AddBores(const CPipeView& palette, host::Menu& menu)
{
    const host::WindowHandle list = BoreList(palette);
    if (list.IsNull())
        return;
    host::Menu& bores = menu.AddSubMenu(L"口径");
    // The ids 1400 to 1500 leave room for 101 bores; further rows of the list are not offered.
    const int count = std::min(ctl::Count(list), menu_ids::kBoreLast - menu_ids::kBoreFirst + 1);
    for (int i = 0; i < count; ++i)
        (void)bores.AddItem(menu_ids::kBoreFirst + i, ctl::ItemText(list, i));
}

void AddElbows(const CPipeView& palette, host::Menu& menu)
{
    host::Menu& elbows = menu.AddSubMenu(L"曲がり");
    const auto flags = [&](int id) {
        // The checked item is found by id: corner kind 3 marks item 103, which is the fourth fixed
        // elbow or, with a table, its row 2.
        return palette.m_nCornerKind + menu_ids::kElbowFirst == id ? host::kMenuChecked : 0u;
    };
    const std::vector<host::StringList> rows = TableElbowRows();
    if (rows.empty()) {
        int id = menu_ids::kElbowFirst;
        for (const wchar_t* text : kFixedElbows) {
            (void)elbows.AddItem(id, text, flags(id));
            ++id;
        }
        return;
    }
    (void)elbows.AddItem(menu_ids::kElbowFirst, L"エルボ", flags(menu_ids::kElbowFirst));
    // Item 100 is taken by the plain elbow, so the table has 101 to 199, at most 99 rows.
    const int count =
        std::min<int>(static_cast<int>(rows.size()), menu_ids::kElbowLast - menu_ids::kElbowFirst);
    for (int i = 0; i < count; ++i) {
        const int id = menu_ids::kElbowFirst + 1 + i;
        (void)elbows.AddItem(id, rows[static_cast<std::size_t>(i)][0], flags(id));
    }
}

// The last part's height and the palette's count as equal when they agree as whole numbers, or
// when a part with $P04 sits at the palette's height plus its height-reference offset.
bool RiserHeightsEqual(const CPipeView& palette, host::ObjectId last)
{
    const std::wstring partHeight = tarvo::pipe::PartAttribute(last, L"S401");
    const int part = host::WtoI(partHeight);
    const int own = host::WtoI(palette.m_strHeight);
    if (part == own)
        return true;
    // For example, a part with $P04 at 2800 and an offset of 100 gives 2700, which equals a
    // palette height of 2700.5 because the difference is below 1.0. Without $P04 only the
    // whole-number comparison above counts.
    return !tarvo::pipe::PartAttribute(last, L"$P04").empty() &&
           std::abs(host::WtoF(palette.m_strHeight) -
                    (host::WtoF(partHeight) - palette.m_dHeightOffset)) < 1.0;
}

// The destinations of a floor: the comma-separated values of key 1F or 2F of [行く先] in
// "<system>\Custom\mv.ini".
host::StringList Destinations(const wchar_t* floor)
{
    const std::wstring file =
        tarvo::JoinPath(tarvo::ReadSetting(L"環境設定", L"ｼｽﾃﾑ"), L"Custom\\mv.ini");
    // A missing file or key falls back to the empty default and so gives an empty list, the same
    // as a key without a value.
    const std::wstring value = host::ReadProfileString(host::PathArg(file), L"行く先", floor, L"");
    return value.empty() ? host::StringList{} : host::Split(value, L",");
}

bool FloorShowsFirstRow(const CPipeView& palette)
{
    const host::WindowHandle floors = palette.Item(ids::kStoreyList);
    // A palette without the floor list, row 0 and a negative selection all count as the first
    // floor. AddVariantRiserStops and ChooseDestination both ask here, so an item of 850 and up is
    // looked up in the list it was built from.
    return floors.IsNull() || ctl::Selection(floors) <= 0;
}

void AddItems(host::Menu& menu, const host::StringList& entries, int first, int last)
{
    // Entries that would pass last are dropped, because their ids would be read as the next range.
    // The 1F range 800 to 829 holds 30 entries, the 2F range 830 to 849 holds 20 and the range
    // from 850 holds 50.
    for (std::size_t i = 0; i < entries.size() && first + static_cast<int>(i) <= last; ++i)
        (void)menu.AddItem(first + static_cast<int>(i), entries[i]);
}

// The customer variant's riser stops: by floor, and the destination to set.
void AddVariantRiserStops(const CPipeView& palette, host::Menu& menu)
{
    const host::StringList first = Destinations(L"1F");
    const host::StringList second = Destinations(L"2F");
    // Stops for both floors are offered only while the floor list shows its first row; on another
    // row just the destination setting below remains, filled from 2F.
    if (FloorShowsFirstRow(palette)) {
        host::Menu& stops = menu.AddSubMenu(L"竪管止");
        AddItems(stops.AddSubMenu(L"1F"), first, menu_ids::kDestination1F,
                 menu_ids::kDestination2F - 1);
        AddItems(stops.AddSubMenu(L"2F"), second, menu_ids::kDestination2F,
                 menu_ids::kDestinationSet - 1);
    }
    AddItems(menu.AddSubMenu(L"行く先設定"), FloorShowsFirstRow(palette) ? first : second,
             menu_ids::kDestinationSet, menu_ids::kDestinationLast);
}

void AddRiserStops(const CPipeView& palette, host::Menu& menu)
{
    if (!RouteEndsWithPiece(palette) || InSectionDocument())
        return;
    if (palette.m_strVariant == L"MV") {
        AddVariantRiserStops(palette, menu);
        return;
    }
    // In a 3D route whose last part lies at another height than the palette, one plain item ends
    // the route at the current point. Otherwise the user picks one of the five riser ends.
    if (!RiserHeightsEqual(palette, palette.m_routeParts.back()) && palette.m_bRoute3D) {
        (void)menu.AddItem(menu_ids::kRiserStopHere, L"竪管止");
        return;
    }
    host::Menu& ends = menu.AddSubMenu(L"竪管止");
    int id = menu_ids::kRiserMiddle;
    for (const wchar_t* text : kRiserEnds)
        (void)ends.AddItem(id++, text);
}

bool InPlanDocument()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kPlanWithSectionsRole;
}

int ShapeRow(const CPipeView& palette)
{
    return ctl::Selection(palette.Item(ids::kShapeList));
}

// The label names what choosing the item brings: with a shape row above 0 it reads 溶接 and
// SwitchWeldingBender goes to row 0, else it reads ベンダー and the switch looks for the bender shape.
void AddWeldingBender(const CPipeView& palette, host::Menu& menu)
{
    if (palette.m_gasRows.empty() ||
        ctl::SelectedText(palette.Item(ids::kClassificationList)) != L"ガス")
        return;
    (void)menu.AddItem(menu_ids::kWeldingBender, ShapeRow(palette) > 0 ? L"溶接" : L"ベンダー");
}

// The rows of "<system>\3DDWG.csv"; none when it cannot be read.
std::vector<host::StringList> ExtraPartRows()
{
    const std::wstring path =
        tarvo::JoinPath(tarvo::ReadSetting(L"環境設定", L"ｼｽﾃﾑ"), L"3DDWG.csv");
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return {};
    std::erase_if(*rows, [](const host::StringList& row) { return row.empty(); });
    return *rows;
}

void AddExtraParts(const CPipeView& palette, host::Menu& menu)
{
    // Offered only in a plan document, and there either by the palette's own flag or by an option
    // value that contains ",2D".
    if (!InPlanDocument() ||
        !(palette.m_bExtra3D || tarvo::Contains(tarvo::ReadOption(L"3DDWG"), L",2D")))
        return;
    const std::vector<host::StringList> rows = ExtraPartRows();
    if (rows.empty())
        return;
    host::Menu& parts = menu.AddSubMenu(L"付加部品");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int id = menu_ids::kExtraPartFirst + static_cast<int>(i);
        // The range 2000 to 2499 takes 500 rows; the rest of the table is left out.
        if (id > menu_ids::kExtraPartLast)
            break;
        (void)parts.AddItem(id, rows[i][0],
                            palette.m_nExtra3DPart == static_cast<int>(i) ? host::kMenuChecked : 0u);
    }
}

void AddSlopeStop(const CPipeView& palette, host::Menu& menu)
{
    if (RouteEndsWithPiece(palette) && IsIniOptionOn(&palette, L"SLOPE_TERMINATE", nullptr) &&
        !InSectionDocument())
        (void)menu.AddItem(menu_ids::kSlopeStop, L"勾配止");
}

bool HasNoGroup(host::ObjectId part)
{
    host::ObjectIdList groups;
    // Only a result of 0 together with an empty list counts as no group. With another result the
    // part is treated as grouped, and AddRiserItems falls back to the placement item.
    return KxComn_GetGroupID(part, groups) == 0 && groups.empty();
}

void AddRiserItems(const CPipeView& palette, host::Menu& menu)
{
    if (InSectionDocument())
        return;
    // The three connection items appear only while the route is a single riser symbol that belongs
    // to no group. In other cases the menu offers to place a riser.
    const bool oneRiser = palette.m_routeParts.size() == 1 &&
                          PipeComn_GetPartKind(palette.m_routeParts.front()) == kRiserSymbolKind &&
                          HasNoGroup(palette.m_routeParts.front());
    if (!oneRiser) {
        (void)menu.AddItem(menu_ids::kRiserPlacement, L"竪管配置");
        return;
    }
    (void)menu.AddItem(menu_ids::kRiserTop, L"上");
    (void)menu.AddItem(menu_ids::kRiserTop + 1, L"中");
    (void)menu.AddItem(menu_ids::kRiserBottom, L"下");
}

// Ends the running drag as the Esc key would. OnDragCancel then finishes the route and, if a riser
// end was requested and the last part is a straight piece, places the riser. Callers therefore set
// their request before they call this.
void SendEscapeToCommandLine()
{
    (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                     static_cast<host::WParam>(kEscapeChar), 0);
}

// Posts the message a click on the button gives, so the palette's own handler does the work later
// from the message queue and not inside the menu callback.
void PostButton(const CPipeView& palette, int id)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(id, host::notify::kButtonClicked), palette.Item(id).AsLParam());
}

void ChooseElbow(CPipeView& palette, int item)
{
    // The kind is stored and saved before the table is looked at, since the fixed elbows need
    // nothing more than this number.
    palette.m_nCornerKind = item - menu_ids::kElbowFirst;
    (void)KxComn_writeConfig(L"ROUTE", L"CORNER", std::to_wstring(palette.m_nCornerKind).c_str(),
                             nullptr);
    const std::vector<host::StringList> rows = TableElbowRows();
    if (rows.empty())
        return;
    tarvo::pipe::PipeTableElbow& elbow = tarvo::pipe::TableElbow();
    if (item == menu_ids::kElbowFirst) {
        // The plain elbow clears what an earlier table choice left behind, so its numbers and
        // paths do not carry over.
        elbow = {-1, -1, L"", L""};
        return;
    }
    // Item 100 is the plain elbow, so item 103 means row 2. The file is read anew here and may
    // have fewer rows than when the menu was built, hence the range test.
    const auto row = static_cast<std::size_t>(item - menu_ids::kElbowFirst - 1);
    if (row >= rows.size())
        return;
    const host::StringList& fields = rows[row];
    const auto field = [&](std::size_t i) {
        // A row may be short: a missing column reads as empty text. Slashes become backslashes
        // because columns 3 and 4 are used as paths.
        std::wstring text = i < fields.size() ? fields[i] : std::wstring();
        std::replace(text.begin(), text.end(), L'/', L'\\');
        return text;
    };
    elbow.first = host::WtoI(field(1));
    elbow.second = host::WtoI(field(2));
    elbow.path = field(3);
    elbow.secondPath = fields.size() < 5 ? std::wstring() : field(4);
}

void ToggleBoss(CPipeView& palette)
{
    palette.m_bBoss = !palette.m_bBoss;
    // Comes after the flip, so that what the drag cached under the former setting is not used
    // again.
    PipeComn_InvalidateDragCache();
    (void)KxComn_writeConfig(L"ROUTE", L"BOSS", palette.m_bBoss ? L"ON" : L"OFF", nullptr);
}

void ToggleRightAngle(CPipeView& palette)
{
    const bool wasOn = palette.m_nRightAngle != 0;
    // On is stored as -1, and tests elsewhere in the menu take any nonzero value as on.
    palette.m_nRightAngle = wasOn ? 0 : -1;
    (void)KxComn_writeConfig(L"ROUTE", L"PCRANGLE", wasOn ? L"OFF" : L"ON", nullptr);
}

// Uses m_pDrag without a test and relies on CPipeView_OnDragMenu having returned early when no
// drag runs. With the flag set the snap angle is 1.0, otherwise it is the first angle of the
// drawing aid values.
void ToggleSnapAngle(CPipeView& palette)
{
    palette.m_bSnapAngleSet = !palette.m_bSnapAngleSet;
    palette.m_pDrag->SetSnapAngle(
        palette.m_bSnapAngleSet ? 1.0 : tarvo::DrawingAidValues().angles[0], nullptr);
}

// 500: the drag takes its current point, and the route ends there with a riser.
void StopAtCurrentPoint(CPipeView& palette)
{
    // Set before the point is sent, so the flag already stands when the drag takes that point.
    palette.m_bRiserStop = true;
    const host::Point3d point = palette.m_pDrag->GetPoint();
    (void)ApiComn_sendCommand(host::Format(L"%lf,%lf", point.x, point.y).c_str(), false, true,
                              false);
}

// The row of the bender shape "一般(ひげ無)": as the list shows it, else as the shape order file
// "<system>\単線配管\単線配管.odr" lists it; -1 when neither has it.
int BenderShapeRow(host::WindowHandle shapes)
{
    constexpr wchar_t kBender[] = L"一般(ひげ無)";
    if (const int shown = ctl::FindExact(shapes, kBender); shown >= 0)
        return shown;
    std::wstring folder = tarvo::ReadSetting(L"環境設定", L"ｼｽﾃﾑ");
    // The subfolder is appended by plain concatenation below, so the separator has to be there
    // exactly once.
    if (!folder.ends_with(L'\\'))
        folder += L'\\';
    const std::vector<std::wstring> order =
        tarvo::pipe::SingleLineShapeOrder(folder + L"単線配管\\");
    const auto at = std::find(order.begin(), order.end(), std::wstring(kBender));
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

// 700: the first shape row for welding, else the bender shape "一般(ひげ無)" of the shape order.
void SwitchWeldingBender(CPipeView& palette)
{
    const host::WindowHandle shapes = palette.Item(ids::kShapeList);
    if (shapes.IsNull())
        return;
    int row = 0;
    // Row 0 is the welding shape, so being on it or on no row means changing to the bender; from a
    // later row the preset 0 is used.
    if (ShapeRow(palette) <= 0) {
        row = BenderShapeRow(shapes);
        // Without a bender row the selection stays as it was and nothing is announced.
        if (row < 0)
            return;
    }
    ctl::Select(shapes, row);
    // Selecting a row from code does not notify the palette, so the change is announced, and only
    // after the selection, so that the handler finds the new row.
    ctl::AnnounceSelection(palette.Handle(), ids::kShapeList, shapes);
}

// 800 to 899: the riser end with the destination chosen.
void ChooseDestination(CPipeView& palette, int item)
{
    host::StringList entries;
    std::size_t index = 0;
    // Tested from the highest range down, as each test checks only the lower bound. Item 833 is
    // entry 3 of 2F, and 851 is entry 1 of the floor now shown.
    if (item >= menu_ids::kDestinationSet) {
        entries = Destinations(FloorShowsFirstRow(palette) ? L"1F" : L"2F");
        index = static_cast<std::size_t>(item - menu_ids::kDestinationSet);
    } else if (item >= menu_ids::kDestination2F) {
        entries = Destinations(L"2F");
        index = static_cast<std::size_t>(item - menu_ids::kDestination2F);
    } else {
        entries = Destinations(L"1F");
        index = static_cast<std::size_t>(item - menu_ids::kDestination1F);
    }
    if (index >= entries.size())
        return;
    // The whole item id is kept as the request, unlike the plain riser ends with 1 to 3, so it
    // also tells which range the choice came from. It must be stored before Esc, because
    // OnDragCancel reads the request and then resets it to 0.
    palette.m_nRiserEndRequest = item;
    palette.m_strRiserDestination = entries[index];
    SendEscapeToCommandLine();
}

// 1100: a height, or with the keyword A a slope angle, at which the route stops sloping.
void AskSlopeStop(CPipeView& palette)
{
    bool angle = false;
    for (;;) {
        host::PromptOptions options;
        options.prompt = angle ? L"\n勾配角を入力 または 高さ(H):" : L"\n高さを入力 または 勾配角(A):";
        options.keywords = angle ? L"H" : L"A";
        const host::Answer<double> answer = host::PromptReal(options);
        if (answer.status == host::Status::Keyword) {
            // The keyword switches what the next number means and the prompt is shown again; A
            // leads to the angle and H back to the height.
            angle = answer.keyword == L"A";
            continue;
        }
        // Any other ending of the prompt leaves an earlier slope stop as it was.
        if (answer.status != host::Status::Normal)
            return;
        // The mode says how to read the value: A followed by 30 stores 1 and 30.0, while 2500
        // typed at the first prompt stores 2 and 2500.0.
        palette.m_nSlopeStop = angle ? 1 : 2;
        palette.m_dSlopeStop = answer.value;
        return;
    }
}

void ChooseBore(CPipeView& palette, int row)
{
    const host::WindowHandle list = palette.Item(ids::kSizeList);
    if (list.IsNull() || row >= ctl::Count(list))
        return;
    ctl::Select(list, row);
    ctl::AnnounceSelection(palette.Handle(), ids::kSizeList, list);
}

}  // namespace

host::Menu* CPipeView_BuildDragMenu(const host::ClassInfo* /*hostClass*/,
                                    const host::ObjectIdList* /*ids*/, host::Menu* menu,
                                    CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CPipeView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr) {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    *menu = host::Menu();
    AddBores(*palette, *menu);
    // With the R drawing box checked the elbow choice is left out and the snap angle switch
    // further down is added.
    const bool rDrawing = ctl::IsChecked(palette->Item(ids::kRDrawingCheck));
    if (!rDrawing)
        AddElbows(*palette, *menu);
    AddRiserStops(*palette, *menu);
    if (!tarvo::Settings().keitouMode)
        (void)menu->AddItem(menu_ids::kHeightPick, L"高さ選択");
    std::wstring bossSetting;
    (void)KxComn_readEnvConfig(bossSetting, L"ボス直付");
    // The result of the read is not looked at: if nothing was read the text stays empty, ON is not
    // found and the item is left out.
    if (tarvo::Contains(bossSetting, L"ON") &&
        CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
            CSecCtrl::kPlanWithSectionsRole)
        (void)menu->AddItem(menu_ids::kBoss, L"直付、ボス",
                            palette->m_bBoss ? host::kMenuChecked : 0u);
    if (tarvo::BeginsWith(tarvo::ReadOption(L"CRANGLE"), L"ON"))
        (void)menu->AddItem(menu_ids::kRightAngle, L"直角接続",
                            palette->m_nRightAngle != 0 ? host::kMenuChecked : 0u);
    AddWeldingBender(*palette, *menu);
    if (rDrawing)
        (void)menu->AddItem(menu_ids::kSnapAngle,
                            palette->m_bSnapAngleSet ? L"作図角度設定" : L"作図角度解除");
    AddExtraParts(*palette, *menu);
    AddSlopeStop(*palette, *menu);
    AddRiserItems(*palette, *menu);
    if (palette->m_strKind != ids::kConduitKind)
        (void)menu->AddItem(menu_ids::kLineNumber, L"ﾗｲﾝNo取込");
    (void)menu->AddItem(menu_ids::kTwoPartConnect, L"２部品接続",
                        tarvo::pipe::RouteEnds().twoPartConnection ? host::kMenuChecked : 0u);
    return menu;
}

void CPipeView_OnDragMenu(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CPipeView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr)
        return;
    const int item = static_cast<int>(id);
    tarvo::pipe::RouteEndRequests& ends = tarvo::pipe::RouteEnds();
    if (item >= menu_ids::kElbowFirst && item <= menu_ids::kElbowLast) {
        ChooseElbow(*palette, item);
    } else if (item >= menu_ids::kRiserMiddle && item <= menu_ids::kCleanoutB) {
        const bool cleanout = item >= menu_ids::kCleanoutA;
        // Items 200 to 202 give requests 1 to 3. Both cleanouts are upward ends, so they share
        // request 3 with 上向 and differ only in the cleanout number.
        palette->m_nRiserEndRequest = cleanout ? 3 : item - 199;
        // COA gives 1 and COB 2. The plain ends write 0, so a cleanout from an earlier choice does
        // not stay in force.
        ends.cleanout = cleanout ? item - menu_ids::kCleanoutA + 1 : 0;
        SendEscapeToCommandLine();
    } else if (item == menu_ids::kHeightPick) {
        PostButton(*palette, ids::kHeightPickButton);
    } else if (item == menu_ids::kBoss) {
        ToggleBoss(*palette);
    } else if (item == menu_ids::kRiserStopHere) {
        StopAtCurrentPoint(*palette);
    } else if (item == menu_ids::kRightAngle) {
        ToggleRightAngle(*palette);
    } else if (item == menu_ids::kSnapAngle) {
        ToggleSnapAngle(*palette);
    } else if (item == menu_ids::kRiserPlacement) {
        // Esc goes first, so the route drag is told to end before the posted click starts the
        // riser placement.
        SendEscapeToCommandLine();
        PostButton(*palette, ids::kRiserButton);
    } else if (item >= menu_ids::kRiserTop && item <= menu_ids::kRiserBottom) {
        // Indexed by the item's offset from 1201: 上 gives 1, 中 gives 0 and 下 gives 2.
        constexpr int kModes[] = {1, 0, 2};
        palette->m_nRiserConnection = kModes[item - menu_ids::kRiserTop];
    } else if (item == menu_ids::kLineNumber) {
        (void)ApiComn_sendCommand(L"'kx_line_no", false, true, false);
    } else if (item >= menu_ids::kBoreFirst && item <= menu_ids::kBoreLast) {
        ChooseBore(*palette, item - menu_ids::kBoreFirst);
    } else if (item == menu_ids::kTwoPartConnect) {
        // The flag lives in the shared route end requests and not in the palette; the next menu
        // reads it from there for its check mark.
        ends.twoPartConnection = !ends.twoPartConnection;
    } else if (item == menu_ids::kWeldingBender) {
        SwitchWeldingBender(*palette);
    } else if (item >= menu_ids::kDestination1F && item <= menu_ids::kDestinationLast) {
        ChooseDestination(*palette, item);
    } else if (item == menu_ids::kSlopeStop) {
        AskSlopeStop(*palette);
    } else if (item >= menu_ids::kExtraPartFirst && item <= menu_ids::kExtraPartLast) {
        // Stores the row and does not toggle: choosing the checked part again keeps it.
        palette->m_nExtra3DPart = item - menu_ids::kExtraPartFirst;
    }
}
