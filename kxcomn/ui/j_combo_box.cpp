// The multi-column combo box: rows built column by column, look-ups across columns, the drawing
// of a row's cells, and the title tip.
#include "kxcomn/ui/j_combo_box.h"

#include "host/ui/canvas.h"
#include "host/ui/font_metrics.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr unsigned kComboCellTextFlags = 0x924;  // single line, centred vertically, no clip, no prefix
constexpr unsigned kClassSaveBits = 0x800;
constexpr unsigned kRowActionFocus = 0x4;
constexpr host::Rgb kRowBack{255, 255, 255};
constexpr host::Rgb kRowText{0, 0, 0};
constexpr host::Rgb kRowHighlight{0, 0, 128};
constexpr host::Rgb kRowHighlightText{255, 255, 255};

// The system's default GUI font (the host's default face and size).
host::Font GuiFont()
{
    return host::Font{};
}

void CheckBox(host::Canvas& canvas, const host::RectPx& r, bool ticked, int rightInset)
{
    canvas.DrawControlPart({r.right - rightInset, r.top, r.right + 1, r.bottom},
                           host::part::kButton,
                           host::part::kButtonCheck | (ticked ? host::part::kChecked : 0u));
}

}  // namespace

// ---- title tip ----------------------------------------------------------------------------

CTitleTip::CTitleTip() = default;
CTitleTip::~CTitleTip() = default;

bool CTitleTip::Create(host::WindowHandle owner)
{
    // The class is registered once and shared by the tips created later, so a second combo box
    // finds it and skips this step.
    if (!host::FindWindowClass(kxcomn::kTitleTipClass)) {
        // The library has no cursor of the arrow's id, so the class has none.
        const host::WindowClass cls{kxcomn::kTitleTipClass, &host::DefaultProcedure, kClassSaveBits,
                                    host::classic_color::kInfoBack, 0};
        if (!host::RegisterWindowClass(cls))
            throw std::runtime_error("title tip: the window class cannot be registered");
    }
    // Show gets its rectangles in the owner's client coordinates and needs this handle to map them
    // to the screen.
    m_owner = owner;
    return Window::Create({.className = kxcomn::kTitleTipClass,
                           .style = host::style::kPopup | host::style::kBorder,
                           .exStyle = host::style::kExToolWindow | host::style::kExTopmost,
                           .rect = {},
                           .parent = owner});
}

// Places the tip from rect and offset, then uses the tip's right edge to decide whether it is
// needed. With rect from 0 to 200 and offset 10, the tip starts at 6 and the limit is 185: a text
// 100 wide ends at 107 and hides the tip, one 180 wide ends at 187 and shows it.
void CTitleTip::Show(const host::RectPx& rect, const std::wstring& text, int offset)
{
    const host::WindowHandle w = Handle();
    if (host::FocusedWindow().IsNull() || !m_showPermission) {
        if (w.IsVisible())
            w.Show(host::ShowCommand::Hide);
        return;
    }
    // Stored only once focus and permission are confirmed, so after a refused call ShownText still
    // gives the earlier text. It does change when the text turns out to fit.
    m_text = text + L"  ";
    const int width = host::MeasureTextWidth(GuiFont(), m_text);
    host::RectPx tip{rect.left + offset - 4, rect.top + 24, 0, rect.bottom + 25};
    tip.right = tip.left + width + 1;
    if (tip.right < rect.right - offset - 5) {  // it fits: no tip
        if (w.IsVisible())
            w.Show(host::ShowCommand::Hide);
        return;
    }
    const host::RectPx screen = host::MapRect(m_owner, {}, tip);
    // Shown without activation, so the focus stays where it is while the tip appears.
    w.PlaceEx(host::PlaceTopmost(), screen, host::place::kNoActivate | host::place::kShowWindow);
    // The text can change while the rectangle stays the same, so a repaint is asked for
    // explicitly.
    w.Invalidate();
}

host::LResult CTitleTip::OnMessage(host::Message& m)
{
    // Only a paint message that carries a canvas in wParam is drawn here; one without goes to the
    // default handling.
    if (m.id == host::msg::kPaint && m.wParam != 0) {
        host::Canvas& canvas = *host::PointerFromParam<host::Canvas>(m.wParam);
        host::RectPx r = Handle().ClientRect();
        canvas.FillSolid(r, kRowHighlight);
        canvas.Use(GuiFont());
        canvas.SetBackTransparent(true);
        canvas.SetTextRgb(kRowHighlightText);
        canvas.DrawTextIn(r, m_text, kComboCellTextFlags);
        canvas.DrawFocusBox(Handle().ClientRect());
        // Default is not called on this path, so the window must be marked as painted here, or the
        // paint message would keep coming back.
        Handle().Validate();
        return 0;
    }
    return Default(m);
}

// ---- the combo box ------------------------------------------------------------------------

CJComboBox::CJComboBox() = default;

CJComboBox::~CJComboBox()
{
    // The items' data are plain pointers to these records; the records belong to m_rows alone.
    m_rows.clear();
    if (m_tip.Handle().Exists())
        m_tip.Handle().Destroy();
}

void CJComboBox::OnBound()
{
    Handle().ModifyExStyle(host::style::kExTopmost, 0);
    m_tip.Create(Handle());
}

void CJComboBox::FormatList(int columns, unsigned textFormat, int checkMarks, unsigned style,
                            int shownColumn)
{
    // Keeps every column loop within the five entries of m_lists and of a record's texts. The
    // shown column is stored unclamped, since a value at or beyond the column count has a meaning
    // of its own in TextsOf.
    m_columns = std::clamp(columns, 1, 5);
    m_textFormat = textFormat;
    m_checkMarks = checkMarks;
    m_style = style;
    m_shownColumn = shownColumn;
    m_lastRow = -1;
    m_remembered = -1;
    // Until column 0 is next added there is no current record, and texts for other columns go into
    // their lists only.
    m_current = nullptr;
}

void CJComboBox::ResetContent(int columns, unsigned textFormat, int checkMarks, unsigned style,
                              int shownColumn)
{
    // Freeing the records leaves m_current pointing at nothing valid until FormatList below sets
    // it to null, so the two steps belong together.
    m_rows.clear();
    for (auto& list : m_lists)
        list.clear();
    FormatList(columns, textFormat, checkMarks, style, shownColumn);
    host::ComboBox::ResetContent();
    m_widest = 0;
}

// The row is the text's position in its own column's list, not the returned index. A return of 0
// is ambiguous: the first item, a column that is not shown, or a column out of range.
int CJComboBox::AddItem(const std::wstring& text, int column, int, int, int)
{
    if (column < 0 || column > 4)
        return 0;
    int index = 0;
    // The box's item must exist before AddItemPtr attaches the record to it, so this comes first.
    if (column == m_shownColumn)
        index = host::ComboBox::AddString(text);
    auto& list = m_lists[static_cast<std::size_t>(column)];
    list.push_back(text);
    const int row = static_cast<int>(list.size()) - 1;
    AddItemPtr(column, row);
    m_lastRow = row;
    return index;
}

// Column 0 opens a new record and the other columns write to the record opened last, so a row has
// to be completed before the next one begins. Adding A to column 0, x to 1, B to 0 and y to 1
// gives the records A, x for row 0 and B, y for row 1.
void CJComboBox::AddItemPtr(int column, int row)
{
    const auto& list = m_lists[static_cast<std::size_t>(column)];
    if (column == 0) {
        auto record = std::make_unique<CJStruct>();
        m_current = record.get();
        m_rows.push_back(std::move(record));
        m_current->texts[0] = list[static_cast<std::size_t>(row)];
    } else if (m_current != nullptr) {
        m_current->texts[static_cast<std::size_t>(column)] = list[static_cast<std::size_t>(row)];
    }
    if (m_current != nullptr) {
        m_current->row = row;
        // Repeated for each column because the item appears only with the shown column's text:
        // when that is column 2, the calls for columns 0 and 1 come before the item exists and the
        // third one attaches the record.
        SetItemData(row, reinterpret_cast<host::LParam>(m_current));
    }
    // Only column 0 is measured, yet DrawThisText uses the result as the width of every column but
    // the last.
    if (column == 0)
        m_widest = std::max(
            m_widest, host::MeasureTextWidth(host::Font{}, list[static_cast<std::size_t>(row)]));
}

// Reads the column lists, not the records. A column outside 0 to 4 makes at() throw
// std::out_of_range, while a bad row throws std::invalid_argument.
int CJComboBox::GetLBText(int row, std::wstring& text, int column) const
{
    const auto& list = m_lists.at(static_cast<std::size_t>(column));
    if (row < 0 || row >= static_cast<int>(list.size()))
        throw std::invalid_argument("CJComboBox::GetLBText: no such row");
    text = list[static_cast<std::size_t>(row)];
    return static_cast<int>(text.size());
}

std::wstring CJComboBox::GetItemDataString(int row, int column) const
{
    if (row < 0 || column < 0 || column > 4)
        return {};
    const host::LParam data = ItemData(row);
    // The item's data is only compared with the addresses of the records held, never followed, so
    // a value that belongs to no record gives an empty string.
    for (const auto& record : m_rows) {
        if (reinterpret_cast<host::LParam>(record.get()) == data)
            return record->texts[static_cast<std::size_t>(column)];
    }
    return {};
}

// Matches whole texts exactly, case included, and leaves the remembered row alone because it calls
// SetSelection rather than SetCurSel.
int CJComboBox::SelectString(const std::wstring& text, int row, int)
{
    auto has = [&](const CJStruct& record) {
        for (int c = 0; c < m_columns; ++c) {
            if (record.texts[static_cast<std::size_t>(c)] == text)
                return true;
        }
        return false;
    };
    if (row == -1) {
        // Columns form the outer loop, so a match in column 0 of a later row beats one in column 1
        // of an earlier row: with rows A, B and B, C, searching for B selects row 1.
        for (int c = 0; c < m_columns; ++c) {
            for (const auto& record : m_rows) {
                if (record->texts[static_cast<std::size_t>(c)] == text)
                    return SetSelection(record->row);
            }
        }
        return -1;
    }
    for (const auto& record : m_rows) {
        if (record->row == row && has(*record))
            return SetSelection(row);
    }
    return -1;
}

int CJComboBox::SetCurSel(int row)
{
    // DrawItem compares this with the item's number to decide which row gets the ticked box; -1
    // matches no row.
    m_remembered = row;
    return SetSelection(row);
}

void CJComboBox::MeasureItem(host::MeasureItemRecord& item) const
{
    if (IsGrid())
        item.itemHeightPx = kxcomn::kJComboGridRowPx;
}

const std::vector<std::wstring>& CJComboBox::TextsOf(int column) const
{
    // A shown column beyond the drawn ones replaces the text of every drawn column: with 1 column
    // and shown column 2, column 0 is drawn from list 2.
    const int list = m_shownColumn >= m_columns ? m_shownColumn : column;
    return m_lists.at(static_cast<std::size_t>(std::clamp(list, 0, 4)));
}

// Returns the width the caller should give the column, not the width of this text: a widest first
// column of 30 gives 30, while 0 or 80 gives the cap of 50. An empty text returns 0, so in that
// row the next column moves left into its place. Each drawn column needs a text for the row, or
// this throws.
int CJComboBox::DrawThisText(host::Canvas& canvas, host::RectPx rect, int column, int row)
{
    if (IsGrid())
        rect.top += 1;
    const auto& list = TextsOf(column);
    if (row < 0 || row >= static_cast<int>(list.size()))
        throw std::invalid_argument("CJComboBox::DrawThisText: no such row");
    const std::wstring& text = list[static_cast<std::size_t>(row)];
    if (text.empty())
        return 0;
    const host::Font previous = canvas.Use(GuiFont());
    if (IsGrid())
        canvas.DrawTextIn(rect, text, kComboCellTextFlags | m_textFormat);
    else
        canvas.DrawTextAt({rect.left, rect.top}, text);
    canvas.Use(previous);
    return m_widest >= 1 && m_widest <= kxcomn::kJComboColumnCapPx ? m_widest
                                                                   : kxcomn::kJComboColumnCapPx;
}

// Lays the cells out from left to right and returns the last one, which the grid style uses to
// place the tip. With r from 0 to 200, two columns and a width of 30, the cells run from 1 to 31
// and from 31 to 199, with texts starting at 3 and 35.
host::RectPx CJComboBox::OnDrawThisText(host::Canvas& canvas, const host::RectPx& r, int row)
{
    host::RectPx cell{r.left + 1, r.top, r.left + 1, r.bottom};
    for (int c = 0; c < m_columns; ++c) {
        cell.left = cell.right;
        if (c == 0)
            cell.left = r.left + 1;
        if (c < m_columns - 1) {
            // The rectangle has no width; the text still appears because it is drawn without
            // clipping.
            const int w =
                DrawThisText(canvas, {cell.left + 2, r.top, cell.left + 2, r.bottom}, c, row);
            cell.right = cell.left + w;
        } else {
            DrawThisText(canvas, {cell.left + 4, r.top, cell.left + 300, r.bottom}, c, row);
            cell.right = r.right - 1;
        }
        if (IsGrid()) {
            host::RectPx frame = cell;
            canvas.DrawEdgeFrame(frame, host::edge::kEtched, host::edge::kRect);
        }
    }
    return cell;
}

void CJComboBox::DrawDropList(const host::DrawItemRecord& item, unsigned code)
{
    // An item number below 0 stands for no row, as when an empty box is drawn.
    if (item.canvas == nullptr || item.itemId < 0)
        return;
    host::Canvas& canvas = *item.canvas;
    const host::RectPx r = item.rect;
    const bool highlighted =
        code == kxcomn::kDrawPlainHighlighted || code == kxcomn::kDrawGridHighlighted;
    canvas.SetBackTransparent(true);
    canvas.SetTextRgb(highlighted ? kRowHighlightText : kRowText);
    // Offsets the cell margins in the plain styles: the first text starts exactly at r.left with
    // several columns, and at r.left + 2 with one.
    const host::RectPx shifted{r.left - 3, r.top, r.right, r.bottom};
    switch (code) {
        case kxcomn::kDrawPlain:
            canvas.FillSolid(r, kRowBack);
            if (m_checkMarks != 0) {
                CheckBox(canvas, r, false, 17);
                canvas.DrawFocusBox(r);
            }
            OnDrawThisText(canvas, shifted, item.itemId);
            break;
        case kxcomn::kDrawPlainHighlighted:
            canvas.FillSolid(r, kRowHighlight);
            if (m_checkMarks != 0)
                CheckBox(canvas, r, true, 17);
            OnDrawThisText(canvas, shifted, item.itemId);
            canvas.DrawFocusBox({r.left - 3, r.top, r.right + 20, r.bottom});
            if (const auto& list = TextsOf(m_shownColumn);
                item.itemId < static_cast<int>(list.size()))
                m_tip.Show(r, list[static_cast<std::size_t>(item.itemId)], 10);
            break;
        case kxcomn::kDrawRemembered:
            canvas.FillSolid(r, kRowBack);
            OnDrawThisText(canvas, r, item.itemId);
            CheckBox(canvas, r, true, 17);
            break;
        case kxcomn::kDrawGrid:
            canvas.FillSolid(r, kRowBack);
            OnDrawThisText(canvas, r, item.itemId);
            if (m_checkMarks != 0)
                CheckBox(canvas, r, false, 17);
            break;
        case kxcomn::kDrawGridHighlighted: {
            canvas.FillSolid({r.left + 1, r.top, r.right - 2, r.bottom}, kRowHighlight);
            // The last cell's rectangle is kept because the tip covers only the last column's text
            // in this style.
            const host::RectPx c = OnDrawThisText(canvas, r, item.itemId);
            if (m_checkMarks != 0)
                CheckBox(canvas, r, true, 16);
            const auto& list = m_lists[static_cast<std::size_t>(m_columns - 1)];
            if (item.itemId < static_cast<int>(list.size()))
                m_tip.Show({c.left + 5, c.top, c.right + 5, c.bottom},
                           list[static_cast<std::size_t>(item.itemId)], 0);
            break;
        }
        default:
            break;
    }
}

void CJComboBox::DrawItem(const host::DrawItemRecord& item)
{
    m_tip.SetShowPermission(false);
    const bool highlighted =
        (item.action & kRowActionFocus) != 0 || (item.state & host::kOwnerDrawSelected) != 0;
    const unsigned code = IsGrid()
                              ? (highlighted ? kxcomn::kDrawGridHighlighted : kxcomn::kDrawGrid)
                              : (highlighted ? kxcomn::kDrawPlainHighlighted : kxcomn::kDrawPlain);
    DrawDropList(item, code);
    // The remembered row is painted a second time over the first pass, so with check marks on it
    // ends up white with a ticked box even while highlighted.
    if (m_checkMarks != 0 && item.itemId == m_remembered)
        DrawDropList(item, kxcomn::kDrawRemembered);
}

void CJComboBox::OnCloseup()
{
    m_tip.SetShowPermission(false);
    // Passing the selection back through SetCurSel makes the row just chosen the remembered one,
    // which moves the tick.
    SetCurSel(Selection());
}

host::LResult CJComboBox::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kMouseMove)
        m_tip.SetShowPermission(true);
    return Default(m);
}

// Handles the draw, measure and close-up messages the parent hands back. Returning true ends the
// handling, so the base class sees only the others.
bool CJComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        DrawItem(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
        result = 1;
        return true;
    }
    if (m.id == host::msg::kMeasureItem && m.lParam != 0) {
        MeasureItem(*host::PointerFromParam<host::MeasureItemRecord>(m.lParam));
        result = 1;
        return true;
    }
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboCloseUp)) {
        OnCloseup();
        result = 0;
        return true;
    }
    return host::ComboBox::OnReflected(m, result);
}
