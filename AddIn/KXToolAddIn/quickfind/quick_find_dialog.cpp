/*
 * Runs the quick-find dialog from the sample's rows to the conditions for the search. OnInit fills
 * the list and binds the wiring controls. While the dialog is open, a cell move makes DefineCell
 * set the kind of editor for the cell entered, and a changed colour value recolours its row's
 * title. OnAccept reads the cells and controls back, not m_rows, so edits made in place count, and
 * appends to the caller's vector. Expand only changes the window's height; whether the wiring part
 * counts depends on the pick-up option.
 */
#include "AddIn/KXToolAddIn/quickfind/quick_find_dialog.h"

#include "AddIn/KXToolAddIn/quickfind/josu_list.h"
#include "AddIn/KXToolAddIn/quickfind/symbol_preview.h"
#include "AddIn/shared/wire_count_symbols.h"

#include "host/base/paths.h"
#include "host/ui/aci_colors.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/icon.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cwchar>
#include <filesystem>
#include <utility>

namespace {

using namespace host::style;

host::DialogTemplate QuickFindTemplate()
{
    namespace ids = kxtool::find_ids;
    host::DialogTemplate t{.id = kxtool::kQuickFindDialogId,
                           .caption = L"ｸｲｯｸ選択",
                           .style = kPopup | kCaption | kSysMenu,
                           // Wide enough for the three shown columns (540 pixels) whole.
                           .rectDlu = {0, 0, 380, 206}};
    t.items.push_back({kxtool::kQuickFindListId,
                       std::wstring(host::kListViewClass),
                       L"",
                       {4, 4, 376, 136},
                       kBorder | kTabStop | kListViewReport | kListViewShowSelAlways});
    t.items.push_back({ids::kToggle, L"Button", L"↓", {4, 141, 24, 155}, kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"検索", {264, 141, 316, 155}, kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {322, 141, 374, 155}, kTabStop});
    // An empty marker, not something to read: its top is where the client area ends when the lower
    // part is closed. Expand takes its placed position in pixels, so no dialog units need
    // converting there. Moving the controls above it means moving this too.
    t.items.push_back({ids::kCollapsedEdge, L"Static", L"", {0, 160, 1, 161}, 0});
    t.items.push_back({ids::kUseSymbol,
                       L"Button",
                       L"記号：",
                       {10, 176, 44, 186},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back(
        {ids::kSymbol, L"Button", L"", {46, 171, 106, 193}, kButtonBitmap | kTabStop});
    t.items.push_back({ids::kSymbolOp, L"ComboBox", L"", {0, 0, 30, 40}, kComboDropList});
    t.items.push_back({ids::kUseText,
                       L"Button",
                       L"文字：",
                       {112, 176, 146, 186},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back({ids::kText, L"Edit", L"", {148, 174, 194, 186}, kBorder | kTabStop});
    // The height of a drop-down list takes in its opened list, so 174 to 220 is more than the
    // closed field covers.
    t.items.push_back(
        {ids::kTextOp, L"ComboBox", L"", {196, 174, 236, 220}, kComboDropList | kTabStop});
    t.items.push_back(
        {ids::kUseLineType, L"Button", L"", {250, 176, 260, 186}, kButtonAutoCheckBox | kTabStop});
    t.items.push_back(
        {ids::kLineType, L"ComboBox", L"", {262, 174, 330, 240}, kComboDropList | kTabStop});
    t.items.push_back(
        {ids::kLineTypeOp, L"ComboBox", L"", {332, 174, 372, 220}, kComboDropList | kTabStop});
    // The frames after what they hold, so that they are drawn beneath it.
    t.items.push_back({ids::kWireGroup, L"Button", L"条数", {4, 162, 240, 198}, kButtonGroupBox});
    t.items.push_back(
        {ids::kLineTypeGroup, L"Button", L"線種", {244, 162, 376, 198}, kButtonGroupBox});
    // The marker for the open state. It lies below the group boxes, which end at 198, so that the
    // window takes in their lower border.
    t.items.push_back({ids::kExpandedEdge, L"Static", L"", {0, 204, 1, 205}, 0});
    return t;
}

}  // namespace

CQuickFind::CQuickFind(std::vector<kxtool::FindRow> rows, const kxtool::TableRows& parameters,
                       std::vector<kxtool::FindCondition>& conditions, kxtool::WiringStart wiring,
                       host::Window* parent)
    : host::Dialog(QuickFindTemplate(), parent),
      m_rows(std::move(rows)),
      m_parameters(parameters),
      m_conditions(conditions),
      m_wiring(std::move(wiring))
{
}

CQuickFind::~CQuickFind()
{
    // The button never owned its picture; it went with the dialog's windows.
    (void)host::DestroyIcon(m_symbolPicture);
}

bool CQuickFind::OnInit()
{
    using namespace kxtool;
    if (!m_list.Bind(Item(kQuickFindListId)))
        return true;
    (void)m_list.SetExtendedStyle(m_list.ExtendedStyle() | kListViewExCheckBoxes |
                                  kListViewExGridLines);
    m_list.InsertColumnEx(kFindTitle, L"項目名", 160);
    m_list.InsertColumnEx(kFindValue, L"値", 320);
    m_list.InsertColumnEx(kFindOp, L"条件", 60);
    // The ID and the type are kept as cells of the row because DefineCell and OnAccept read them
    // back from there. Without these columns a row could not be turned into a condition.
    m_list.InsertColumnEx(kFindId, L"ID", 0);
    m_list.InsertColumnEx(kFindType, L"型", 0);
    (void)m_list.ShowColumn(kFindId, false);
    (void)m_list.ShowColumn(kFindType, false);
    // Every member of the row goes into a cell, in the order of the columns, and the item data
    // keeps the row's index in m_rows.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const FindRow& row = m_rows[i];
        const int at = m_list.InsertItemText(static_cast<int>(i), kFindTitle, row.title,
                                             static_cast<host::LParam>(i));
        (void)m_list.InsertItemText(at, kFindValue, row.value);
        (void)m_list.InsertItemText(at, kFindOp, row.op);
        (void)m_list.InsertItemText(at, kFindId, row.id);
        (void)m_list.InsertItemText(at, kFindType, row.type);
    }
    // The area and the colour, the rows every sample has, in red: cell by cell, as a cell colour
    // of the list outranks its row colours.
    for (int row = 0; row < 2 && row < m_list.Count(); ++row)
        for (const int column : {kFindTitle, kFindValue, kFindOp})
            m_list.SetCellColor(row, column, {255, 0, 0}, {255, 255, 255});
    // Has to follow the loop above, as it replaces the red of the colour row's title; the value
    // and operator cells stay red.
    ShowColourCell();
    InitWiring();
    return true;
}

void CQuickFind::ShowColourCell()
{
    // The colour row's title in the colour its value names.
    if (m_list.Count() < 2)
        return;
    const std::wstring value = m_list.ItemText(1, kxtool::kFindValue);
    // Only the leading number counts: "12" gives 12, and a text that does not start with a number
    // gives 0.
    const int aci = static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
    m_list.SetCellColor(1, kxtool::kFindTitle, host::AciToRgb(aci), {255, 255, 255});
}

void CQuickFind::InitWiring()
{
    namespace ids = kxtool::find_ids;
    (void)m_useSymbol.Bind(Item(ids::kUseSymbol));
    (void)m_useText.Bind(Item(ids::kUseText));
    (void)m_useLineType.Bind(Item(ids::kUseLineType));
    // Binds the control before filling it and skips one that cannot be bound. The first text
    // becomes the starting choice, so the order of the texts below sets the defaults.
    const auto fill = [this](host::ComboBox& combo, int id,
                             std::initializer_list<const wchar_t*> texts) {
        if (!combo.Bind(Item(id)))
            return;
        for (const wchar_t* text : texts)
            (void)combo.AddString(text);
        (void)combo.SetSelection(0);
    };
    // This box is hidden just below, so the user cannot change its choice and the symbol is
    // compared with the first entry, "＝".
    fill(m_symbolOp, ids::kSymbolOp, {L"＝", L"≠"});
    fill(m_textOp, ids::kTextOp, {L"含む", L"一致"});
    fill(m_lineTypeOp, ids::kLineTypeOp, {L"＝", L"≠"});
    // No fixed texts: the call serves to bind the box. The drawing's line types are added next,
    // and the sample's own is looked up only after that, since it must be in the list to be found.
    fill(m_lineType, ids::kLineType, {});
    (void)Item(ids::kSymbolOp).Show(host::ShowCommand::Hide);
    for (const std::wstring& name : m_wiring.lineTypes)
        (void)m_lineType.AddString(name);
    (void)m_lineType.SetSelection(m_lineType.FindStringExact(-1, m_wiring.lineType));
    // The controls are hidden as well as cut off by the window's height, so that the keyboard
    // cannot reach them. The toggle goes too, which keeps the dialog closed, and OnAccept tests
    // the same flag before reading them.
    if (!m_wiring.pickUp) {
        for (const int id : {ids::kToggle, ids::kWireGroup, ids::kUseSymbol, ids::kSymbol,
                             ids::kUseText, ids::kText, ids::kTextOp, ids::kLineTypeGroup,
                             ids::kUseLineType, ids::kLineType, ids::kLineTypeOp})
            (void)Item(id).Show(host::ShowCommand::Hide);
        Expand(false);
        return;
    }
    (void)Item(ids::kText).SetText(m_wiring.text);
    m_symbol = m_wiring.symbol;
    (void)Item(ids::kSymbol).SetText(m_symbol);
    // The starting symbol comes without an extension, but ShowSymbol needs a file name, so ".dxf"
    // is added here. ChooseSymbol passes the name with the extension it already has.
    if (!m_symbol.empty())
        ShowSymbol(m_symbol + L".dxf");
    // A sample with a wire-count text or symbol opens the lower part at once; a line type alone
    // does not.
    Expand(!m_wiring.symbol.empty() || !m_wiring.text.empty());
}

void CQuickFind::Expand(bool expanded)
{
    namespace ids = kxtool::find_ids;
    m_expanded = expanded;
    const host::WindowHandle edge = Item(expanded ? ids::kExpandedEdge : ids::kCollapsedEdge);
    if (edge.IsNull())
        return;
    host::RectPx frame = Handle().ScreenRect();
    // The height of caption and borders, added back because the marker is measured inside the
    // client area. With a frame of 430, a client area of 400 and the marker at 260, the new height
    // is 30 + 260 = 290. The top edge and the width stay as they are.
    const int chromePx = frame.Height() - Handle().ClientRect().Height();
    frame.bottom = frame.top + chromePx + edge.PlacedRect().top;
    (void)Handle().Place(frame);
    (void)Item(ids::kToggle).SetText(expanded ? L"↑" : L"↓");
}

void CQuickFind::ChooseSymbol()
{
    CJosuList list(this);
    // Leaving the list without a choice keeps the earlier symbol, its picture and the tick.
    if (list.RunModal() != host::kIdOk || list.Result().empty())
        return;
    const std::wstring& file = list.Result();
    const std::size_t dot = file.rfind(L'.');
    // The condition compares the name without its extension, while the preview below needs the
    // whole file name.
    m_symbol = dot == std::wstring::npos ? file : file.substr(0, dot);
    (void)Item(kxtool::find_ids::kSymbol).SetText(m_symbol);
    ShowSymbol(file);
    // Choosing a symbol ticks its box as well, since OnAccept passes over an unticked one.
    if (!m_useSymbol.Handle().IsNull())
        m_useSymbol.SetCheck(host::kChecked);
}

void CQuickFind::ShowSymbol(const std::wstring& file)
{
    // The name stays the button's text: it shows when the symbol gives no picture.
    host::Button button;
    if (!button.Bind(Item(kxtool::find_ids::kSymbol)))
        return;
    const host::RectPx placed = button.Handle().PlacedRect();
    const std::filesystem::path path =
        host::NormalizePath(kxaddin::WireCountSymbolFolder() + L"\\" + file);
    // Stays empty when there is no preview, and setting it then takes the previous symbol's
    // picture off the button.
    host::IconHandle picture = host::kNoIcon;
    if (auto preview = kxtool::WireCountSymbolPreview(path, button.Handle(),
                                                      {placed.Width(), placed.Height()}))
        picture = host::CreateIconFromImage(preview->image);
    (void)button.SetImage(picture);
    // The old icon is destroyed only after the button has been given the new one, so the button is
    // not left showing a destroyed picture. The exchange keeps the new handle for the next call or
    // the destructor to free.
    button.Unbind();
    (void)host::DestroyIcon(std::exchange(m_symbolPicture, picture));
}

namespace {

std::wstring ChosenText(const host::ComboBox& combo)
{
    return combo.Handle().IsNull() ? std::wstring() : combo.ItemText(combo.Selection());
}

bool Ticked(const host::Button& box)
{
    return !box.Handle().IsNull() && box.Check() == host::kChecked;
}

}  // namespace

void CQuickFind::DefineCell(int row, int column)
{
    using namespace kxtool;
    // A move may lead to no row at all, which has no cell to define.
    if (row < 0 || row >= m_list.Count())
        return;
    if (column == kFindOp) {
        // The same four operators serve every row, the area and the colour included.
        m_list.SetComboCell(row, column, {L"＝", L"≠", L"＞", L"＜"});
    } else if (column == kFindValue && row >= 1) {
        // Row 0 is left out, so the area's value gets no editor. The colour in row 1 has type "0"
        // and so gets a plain edit cell. For type "9" the choices are looked up by the row's
        // hidden ID, which keeps the value to texts that ConditionOf can turn back into a code.
        const std::wstring type = m_list.ItemText(row, kFindType);
        if (type == L"9")
            m_list.SetComboCell(row, column,
                                ChoiceTexts(m_parameters, m_list.ItemText(row, kFindId)));
        else
            m_list.SetEditCell(row, column);
    }
}

void CQuickFind::OnAccept()
{
    using namespace kxtool;
    // Comes before the loop, so that no cell is still being edited while the cells are read.
    m_list.CloseCellEditor();
    for (int row = 0; row < m_list.Count(); ++row) {
        if (!m_list.IsChecked(row))
            continue;
        // The cells are given in the order of FindRow's members: title, value, operator, ID, type.
        const FindRow shown{m_list.ItemText(row, kFindTitle), m_list.ItemText(row, kFindValue),
                            m_list.ItemText(row, kFindOp), m_list.ItemText(row, kFindId),
                            m_list.ItemText(row, kFindType)};
        m_conditions.push_back(ConditionOf(shown, m_parameters));
    }
    if (m_wiring.pickUp) {
        namespace ids = find_ids;
        // The symbol's tick counts only with a name, as WiringConditions tests nothing but the
        // tick for it. An empty text or line type is left out there, so those ticks are passed on
        // as they are.
        const WiringChoice choice{Ticked(m_useSymbol) && !m_symbol.empty(),
                                  m_symbol,
                                  ChosenText(m_symbolOp),
                                  Ticked(m_useText),
                                  Item(ids::kText).Text(),
                                  ChosenText(m_textOp),
                                  Ticked(m_useLineType),
                                  ChosenText(m_lineType),
                                  ChosenText(m_lineTypeOp)};
        for (FindCondition& condition : WiringConditions(choice))
            m_conditions.push_back(std::move(condition));
    }
    // Reached with nothing ticked too: the dialog then still ends with OK and the caller's vector
    // is as it was.
    End(host::kIdOk);
}

host::LResult CQuickFind::OnMessage(host::Message& m)
{
    if (m.id == CExListCtrl::kCellChanged) {
        const auto* cell = host::PointerFromParam<const ExListCell>(m.lParam);
        // Only the value cell of the colour row decides the title's colour; changes in other cells
        // need no redraw here.
        if (cell != nullptr && cell->row == 1 && cell->column == kxtool::kFindValue)
            ShowColourCell();
        return 0;
    }
    if (m.id == CExListCtrl::kCellMoved) {
        if (const auto* move = host::PointerFromParam<const ExListCellMove>(m.lParam))
            DefineCell(move->newRow, move->newColumn);
        return 0;
    }
    // A high word of 0 is a button's click notification; other notifications from the same
    // controls go on to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == 0) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == kxtool::find_ids::kToggle) {
            Expand(!m_expanded);
            return 0;
        }
        if (id == kxtool::find_ids::kSymbol) {
            ChooseSymbol();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
