// The report list's sort by header clicks with the header's arrow, its owner-drawn rows and the
// class's registration.
#include "kxcomn/ui/list_compare.h"
#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/base/text.h"
#include "host/db/system_registry.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/font_metrics.h"
#include "host/ui/header_bar.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"

#include <algorithm>
#include <array>
#include <cwchar>

namespace {

// Type() registers the class under this name and desc() looks it up by the same name, so both must
// go on using this one constant.
constexpr wchar_t kListClassName[] = L"CListCtrlExt";
// Room for 1023 characters and the closing null.
constexpr std::size_t kShortBufferSize = 1024;

// The one shortening buffer of every list (main thread only).
std::array<wchar_t, kShortBufferSize>& ShortStringBuffer()
{
    // Each shortened text overwrites the one before it, so a pointer into the buffer holds only
    // until the next shortening in any list.
    static std::array<wchar_t, kShortBufferSize> buffer{};
    return buffer;
}

// A format that is neither right nor centre, including one not known here, falls to left.
unsigned ColumnAlignment(int format)
{
    if (format == host::kListColumnRight)
        return host::text_flag::kRight;
    if (format == host::kListColumnCenter)
        return host::text_flag::kCenter;
    return host::text_flag::kLeft;
}

// kNoPrefix keeps an ampersand in a cell's text as a plain character instead of an underline mark.
constexpr unsigned kListCellTextFlags =
    host::text_flag::kSingleLine | host::text_flag::kVCenter | host::text_flag::kNoPrefix;

// The texts of a row for the sort: its string array, else what the list shows.
host::StringList SortRowTexts(const CListCtrlExt& list, int row)
{
    // Any non-zero item data is read as a pointer to a live StringList. A list that keeps
    // something else in its item data must not be sorted through here.
    if (const auto* texts = reinterpret_cast<const host::StringList*>(list.ItemData(row)))
        return *texts;
    host::StringList texts;
    for (int column = 0; column < list.ColumnCount(); ++column)
        texts.push_back(list.ItemText(row, column));
    return texts;
}

}  // namespace

CListCtrlExt::CListCtrlExt() = default;

// Takes over the list with header sorting and the drawn arrow. m_ownHandling has to be set before
// BindHeader, which returns at once without it.
bool CListCtrlExt::Subclass(host::WindowHandle list)
{
    m_ownHandling = true;
    m_modeFlags |= kxcomn::kListSortByHeader;
    if (!Bind(list))
        return false;
    // The header may not be there yet; InsertColumn tries again after each column it adds.
    BindHeader();
    return true;
}

// With m_ownHandling off, BindHeader does nothing, so this way in leaves the header as the host
// draws it.
bool CListCtrlExt::Attach(host::WindowHandle list)
{
    m_ownHandling = false;
    return Bind(list);
}

int CListCtrlExt::InsertColumn(int index, const std::wstring& title, int format, int width,
                               int subItem)
{
    const int at = CListCtrlEx::InsertColumn(index, title, format, width, subItem);
    if (at >= 0)
        BindHeader();
    return at;
}

// Can be called any number of times: once the header is bound, later calls return at once.
void CListCtrlExt::BindHeader()
{
    if (!m_ownHandling || m_header.Handle().Exists())
        return;
    // The child is bound only if its class name is the header bar's, so another kind of child
    // window is left alone.
    const host::WindowHandle header = Handle().Child(0);
    if (header.Exists() && header.ClassName() == host::kHeaderBarClass)
        (void)m_header.Bind(header);
}

// Compares two rows by the current sort column. The two parameters are addresses of string lists
// passed as integers, as item data holds them and as Sort() passes them.
int CListCtrlExt::_CompareFunction(host::LParam first, host::LParam second, CListCtrlExt* list)
{
    if (list == nullptr)
        return 0;
    // A null row or one with too few strings counts as an empty cell: with sort column 4 and a
    // list of three strings, the text compared is empty. A sort column of -1 turns into a huge
    // index and ends the same way.
    const auto* a = reinterpret_cast<const host::StringList*>(first);
    const auto* b = reinterpret_cast<const host::StringList*>(second);
    const auto column = static_cast<std::size_t>(list->SortColumn());
    // s1 and s2 are references and may refer to this string, so it has to live until the
    // comparison is done.
    const std::wstring empty;
    const std::wstring& s1 = a != nullptr && column < a->size() ? (*a)[column] : empty;
    const std::wstring& s2 = b != nullptr && column < b->size() ? (*b)[column] : empty;
    return kxcomn::CompareListCells(s1, s2, list->SortAscending());
}

// The host list view keeps no sort of its own: the rows are taken out in the compared order and
// put back with their texts, data, images and states.
void CListCtrlExt::Sort()
{
    // The sort state lives in the header object even when no header window is bound, so sorting
    // from code works without one.
    const int column = m_header.m_sortColumn;
    if (column < 0 || column >= GetColumnCount() || !Handle().Exists())
        return;
    // texts is what the comparison reads and shown is what goes back into the list. They differ
    // when a row's string array holds other texts than its cells.
    struct SortRow {
        host::StringList texts, shown;
        host::LParam data = 0;
        int image = -1;
        unsigned state = 0;
    };
    std::vector<SortRow> rows;
    // Only these two states are saved and put back; the rows are new items afterwards, and no
    // other state is carried over.
    const unsigned states = host::kListStateSelected | host::kListStateFocused;
    // Everything is read out before DeleteAllItems, since nothing can be asked of the rows after
    // it.
    for (int row = 0; row < Count(); ++row) {
        SortRow r{SortRowTexts(*this, row), {}, ItemData(row), ItemImage(row),
                  ItemState(row, states)};
        for (int c = 0; c < ColumnCount(); ++c)
            r.shown.push_back(ItemText(row, c));
        rows.push_back(std::move(r));
    }
    // Stable, so rows that compare equal keep their present order: sorting by column 2 and then by
    // column 1 leaves equal cells of column 1 ordered by column 2.
    std::stable_sort(rows.begin(), rows.end(), [&](const SortRow& a, const SortRow& b) {
        return _CompareFunction(reinterpret_cast<host::LParam>(&a.texts),
                                reinterpret_cast<host::LParam>(&b.texts), this) < 0;
    });
    (void)DeleteAllItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SortRow& r = rows[i];
        // The qualified name calls the host's own InsertItem and passes by any override in the
        // classes between.
        const int at = host::ListView::InsertItem(static_cast<int>(i),
                                                  r.shown.empty() ? L"" : r.shown[0], r.image,
                                                  r.data);
        // Starts at 1 because InsertItem has already set the text of column 0.
        for (std::size_t c = 1; c < r.shown.size(); ++c)
            (void)SetItemText(at, static_cast<int>(c), r.shown[c]);
        (void)SetItemState(at, r.state, states);
    }
    // The arrow is painted by the header, which has to be redrawn to show the new column or
    // direction.
    if (m_header.Handle().Exists())
        m_header.Handle().Invalidate();
}

void CListCtrlExt::Sort(int column, bool ascending)
{
    // A column out of range leaves the former sort state and the row order untouched.
    if (column < 0 || column >= GetColumnCount())
        return;
    m_header.m_sortColumn = column;
    m_header.m_ascending = ascending ? 1 : 0;
    Sort();
}

// Returns either the caller's own pointer or the shared buffer, so the result must be used before
// the next call and while the caller's text still lives. A null text comes back as null.
const wchar_t* CListCtrlExt::MakeShortString(host::Canvas& canvas, const wchar_t* text, int width)
{
    const std::wstring shown = kxcomn::MakeListShortString(
        text == nullptr ? L"" : text, width,
        [&](std::wstring_view part) { return canvas.MeasureText(part).cx; });
    // A text that fits is not copied, so the buffer's length does not limit it.
    if (text == nullptr || shown == text)
        return text;
    auto& buffer = ShortStringBuffer();
    // Cuts to what the buffer holds: a shortened text of 1500 characters keeps 1023, and the null
    // goes to index 1023.
    const std::size_t count = std::min(shown.size(), buffer.size() - 1);
    std::copy_n(shown.begin(), count, buffer.begin());
    buffer[count] = L'\0';
    return buffer.data();
}

// Paints a whole row in one call: the background first, then the label and the other cells from
// left to right, and the focus box last so that the fill does not cover it.
void CListCtrlExt::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr)
        return;
    host::Canvas& canvas = *record.canvas;
    const int row = record.itemId;
    // If the list gives no rectangle for the row, the record's is used; the label in turn falls
    // back to the bounds.
    const auto bounds = ItemRect(row, host::kListRectBounds).value_or(record.rect);
    host::RectPx label = ItemRect(row, host::kListRectLabel).value_or(bounds);
    const int parentRight = Handle().Parent().Exists() ? Handle().Parent().ClientRect().right - 2 : 0;
    // The fill runs past the last column to the farther of two edges: with a list 300 wide in a
    // parent 420 wide, it ends at 418.
    const host::RectPx back{label.left - 2, bounds.top - 1,
                            std::max(Handle().ClientRect().right, parentRight), bounds.bottom};
    const bool dropped = ItemState(row, host::kListStateDropHilited) != 0;
    // Selection is highlighted only in a list with the show-always style, while a drop target is
    // highlighted in any list.
    const bool selected = ItemState(row, host::kListStateSelected) != 0 &&
                          (Handle().Style() & host::style::kListViewShowSelAlways) != 0;
    const bool highlight = dropped || selected;
    canvas.FillSolid(back, host::SystemColor(highlight ? host::sys_color::kHighlight
                                                       : host::sys_color::kWindow));
    // Otherwise the text would paint its own background box over the row's fill.
    canvas.SetBackTransparent(true);
    canvas.SetTextRgb(host::SystemColor(highlight ? host::sys_color::kHighlightText
                                                  : host::sys_color::kWindowText));

    auto drawCell = [&](int column, host::RectPx cell) {
        // This copy must outlive the drawing, because MakeShortString may return a pointer into
        // it.
        const std::wstring text = ItemText(row, column);
        const auto format = Column(column).value_or(host::ListViewColumn{}).format;
        const wchar_t* shown = MakeShortString(canvas, text.c_str(), cell.Width());
        (void)canvas.DrawTextIn(cell, shown, kListCellTextFlags | ColumnAlignment(format));
    };
    drawCell(0, label);
    // Cells are placed by adding up widths from the label's right edge. With the label ending at
    // 120 and column 1 being 80 wide, its text gets 126 to 194 and the next column starts at 200.
    int right = label.right;
    for (int column = 1; column < ColumnCount(); ++column) {
        const int columnRight = right + ColumnWidth(column);
        drawCell(column, {right + 6, bounds.top, columnRight - 6, bounds.bottom});
        right = columnRight;
    }
    if (ItemState(row, host::kListStateFocused) != 0 && host::FocusedWindow() == Handle())
        canvas.DrawFocusBox(bounds);
}

// Draws one header item: face and edges, then the text, then the arrow if it is the sort column.
// All distances come from the item's height, so the arrow grows with the header.
void CListCtrlExt::CListHeaderCtrl::DrawItem(host::Canvas& canvas, int item,
                                             const host::RectPx& rect, bool pressed)
{
    // The face in the button colour, with the bar's own item edges around it.
    canvas.FillSolid(rect, host::SystemColor(host::sys_color::kButtonFace));
    (void)canvas.DrawControlPart(rect, host::part::kButton,
                                 host::part::kButtonPush | (pressed ? host::part::kPushed : 0u));
    host::HeaderItem value;
    (void)host::Send(Handle(), host::msg::kHeaderGetItem, static_cast<host::WParam>(item),
                     host::LParamFromPointer(&value));
    if (value.text.size() > 1023)
        value.text.resize(1023);
    const int quarter = rect.Height() / 4;  // q
    host::RectPx text{rect.left + quarter, rect.top, rect.right - quarter, rect.bottom};
    const bool sorted = item == m_sortColumn;
    // Keeps the arrow's place free. In an item 100 wide and 20 high, quarter is 5 and the text's
    // right edge moves from 95 to 80, while the arrow starts at 83 or 84.
    if (sorted)
        text.right -= 3 * quarter;
    if (pressed)
        text = {text.left + 1, text.top + 2, text.right + 1, text.bottom + 2};
    unsigned align = host::text_flag::kLeft;
    if (value.format == host::kHeaderFormatCenter)
        align = host::text_flag::kCenter;
    else if (value.format == host::kHeaderFormatRight)
        align = host::text_flag::kRight;
    canvas.SetBackTransparent(true);
    canvas.SetTextRgb(host::SystemColor(host::sys_color::kButtonText));
    // A narrow sorted column can have no room left for text: at width 18 and height 20 the text
    // would run from 5 to -2, so only the arrow is drawn.
    if (!text.IsEmpty())
        (void)canvas.DrawTextIn(text, value.text,
                                align | host::text_flag::kSingleLine | host::text_flag::kVCenter |
                                    host::text_flag::kEndEllipsis | host::text_flag::kNoPrefix |
                                    host::text_flag::kNoClip);
    if (!sorted)
        return;
    const host::Rgb light = host::SystemColor(host::sys_color::kButtonHighlight);
    const host::Rgb shadow = host::SystemColor(host::sys_color::kButtonShadow);
    const int right = rect.right;    // R
    const int bottom = rect.bottom;  // B
    auto line = [&](host::Rgb colour, host::PointPx from, host::PointPx to) {
        // The former pen goes back after each line, so the canvas does not keep the arrow's pen.
        const host::Pen former = canvas.Use(host::Pen{host::kPenSolid, 1, colour});
        canvas.DrawLine(from, to);
        (void)canvas.Use(former);
    };
    // Points up for ascending. In the item 100 wide and 20 high with its top at 0, the corners are
    // (90,5), (95,14) and (83,14).
    if (m_ascending != 0) {
        const host::PointPx apex{right - 2 * quarter, rect.top + quarter};
        const host::PointPx baseRight{right - quarter, bottom - quarter - 1};
        const host::PointPx baseLeft{right - 3 * quarter - 2, bottom - quarter - 1};
        line(light, apex, baseRight);
        line(light, baseRight, baseLeft);
        line(shadow, baseLeft, apex);
    } else {
        // Points down for descending, with corners (89,15), (84,5) and (94,5) in the same item.
        const host::PointPx apex{right - 2 * quarter - 1, bottom - quarter};
        const host::PointPx topLeft{right - 3 * quarter - 1, rect.top + quarter};
        const host::PointPx topRight{right - quarter - 1, rect.top + quarter};
        line(light, topRight, apex);
        line(shadow, apex, topLeft);
        line(shadow, topLeft, topRight);
    }
}

host::LResult CListCtrlExt::CListHeaderCtrl::OnMessage(host::Message& m)
{
    // Only a paint message that carries a canvas in wParam gets the arrow; everything else has the
    // default handling.
    if (m.id != host::msg::kPaint || m.wParam == 0)
        return Default(m);
    auto* canvas = reinterpret_cast<host::Canvas*>(m.wParam);
    // The header paints itself first, because DrawItem then covers the sorted item completely.
    const host::LResult result = Default(m);
    host::RectPx rect;
    if (m_sortColumn >= 0 &&
        host::Send(Handle(), host::msg::kHeaderGetItemRect, static_cast<host::WParam>(m_sortColumn),
                   host::LParamFromPointer(&rect)) != 0) {
        // DrawItem changes the text colour and background mode; the saved level gives the canvas
        // back as it was.
        const int level = canvas->PushState();
        DrawItem(*canvas, m_sortColumn, rect, false);
        canvas->PopState(level);
    }
    return result;
}

// A click on a column header: the click cycle of the sort state, and the rows sorted when it
// changed.
bool CListCtrlExt::OnHeaderClick(host::Message& m)
{
    const auto* click = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
    // The click works on a copy of the state. Sort(column, ascending) stores the new values
    // itself, after checking the column.
    kxcomn::ListSortState state{m_header.m_sortColumn, m_header.m_ascending != 0};
    kxcomn::ClickListHeader(state, click->subItem, GetColumnCount());
    // A click that leaves both column and direction as they were does not rebuild the rows.
    if (state.column != m_header.m_sortColumn || (state.ascending != (m_header.m_ascending != 0)))
        Sort(state.column, state.ascending);
    return true;
}

const host::ClassInfo& CListCtrlExt::Type()
{
    // The function-local static registers the class once, on the first call.
    static const host::ClassInfo& type =
        host::ClassInfo::Register({kListClassName, L"", &host::TypedObject::Type(), nullptr});
    return type;
}

const host::ClassInfo* CListCtrlExt::desc()
{
    // Only a successful lookup is kept. While the class is not registered the result is null and
    // the next call looks again.
    static const host::ClassInfo* found = nullptr;
    if (found == nullptr)
        if (const auto* classes =
                host::Cast<host::ClassDictionary>(host::SystemRegistryEntry(L"ClassDictionary")))
            found = classes->At(kListClassName);
    return found;
}

// Needs both the registered class and the C++ type to match. Before the class is registered, each
// object gives null.
CListCtrlExt* CListCtrlExt::cast(host::TypedObject* object)
{
    const host::ClassInfo* own = desc();
    if (object == nullptr || own == nullptr || !object->IsKindOf(*own))
        return nullptr;
    return dynamic_cast<CListCtrlExt*>(object);
}

namespace kxcomn {

// Called for its effect alone: the registration lets desc() and cast() find the class.
void RegisterListCtrlExtClass()
{
    (void)CListCtrlExt::Type();
}

}  // namespace kxcomn
