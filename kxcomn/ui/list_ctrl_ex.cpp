// The shared report list: column and row helpers, the selection, column fitting and the
// double-click message.
#include "kxcomn/ui/list_ctrl_ex.h"

#include "kxcomn/ui/in_place_editors.h"

#include "host/ui/font_metrics.h"
#include "host/ui/messages.h"
#include "host/ui/os_version.h"

#include <algorithm>

namespace {

// The longest text SetWidths reads from a cell.
constexpr std::size_t kCellTextMax = 259;

}  // namespace

CListCtrlEx::CListCtrlEx()
{
    // Newer systems leave parts of the rows unpainted after a scroll.
    const host::OsVersion version = host::QueryOsVersion();
    m_repaintAfterScroll = version.major > 4 && version.minor != 0;
}

CListCtrlEx::~CListCtrlEx() = default;

// Measures with the font the list has at the time of the call, so widths worked out earlier stay
// as they were when the font changes.
int CListCtrlEx::TextWidth(const std::wstring& text) const
{
    return host::MeasureTextWidth(host::Font{kxcomn::FontOfWindow(Handle())}, text);
}

int CListCtrlEx::InsertColumn(int index, const std::wstring& title, int format, int width, int)
{
    ++m_columnCount;
    // Only -1 asks for a measured width; a title 60 pixels wide then gives a column of 80.
    if (width == -1)
        width = TextWidth(title) + kxcomn::kListTextMarginPx;
    const host::ListViewColumn column{title, width & 0xFFFF, format};
    const auto at = static_cast<int>(host::Send(Handle(), host::msg::kListViewInsertColumn,
                                                static_cast<host::WParam>(index),
                                                host::LParamFromPointer(&column)));
    if (at >= 0)
        SetColumnWidth(at, width & 0xFFFF);
    return at;
}

int CListCtrlEx::AddItem(int row, int column, const std::wstring& text, host::LParam data,
                         int image)
{
    int result = 0;
    int imageRow = row;
    if (column == 0) {
        result = host::ListView::InsertItem(row, text, -1, data);
        // The list may place the row elsewhere than asked, so the image goes to the index it
        // answered, not to row.
        imageRow = result;
    } else {
        result = SetItemText(row, column, text) ? 1 : 0;
    }
    if (image != -1)
        SetItemImage(imageRow, image);
    return result;
}

int CListCtrlEx::InsertItem(int row, int column, const std::wstring& text, host::LParam data)
{
    if (column == 0) {
        // The row lands where the list puts it (the end, for a row past the last).
        const int at = host::ListView::InsertItem(row, text, -1, data);
        return at >= 0 && SetItemText(at, 0, text) ? 1 : 0;
    }
    return SetItemText(row, column, text) ? 1 : 0;
}

int CListCtrlEx::GetItemString(int row, int column, wchar_t* buffer, int size) const
{
    if (buffer != nullptr && size > 0) {
        const std::wstring text = ItemText(row, column);
        // One place is kept for the terminator: with size 4, "hello" becomes "hel", and with size
        // 1 the buffer gets an empty text.
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
        std::copy_n(text.begin(), count, buffer);
        buffer[count] = L'\0';
    }
    // Does not depend on the buffer, so a call with a null buffer can ask for the selection alone.
    return ItemState(row, host::kListStateSelected) != 0 ? 2 : 0;
}

int CListCtrlEx::GetSelected(std::vector<int>& rows) const
{
    rows.clear();
    // Going from last to first lets a caller delete the rows in the order given: removing one does
    // not move the lower ones still to come.
    for (int row = Count() - 1; row >= 0; --row) {
        if (ItemState(row, host::kListStateSelected) != 0)
            rows.push_back(row);
    }
    return static_cast<int>(rows.size());
}

// Finds the widest cell of each column over all rows before it changes a width. Titles are not
// measured here; the present width is the lower limit. In a column 80 wide, a widest text of 75
// gives 95, while one of 40 gives 60 and leaves the 80.
void CListCtrlEx::SetWidths()
{
    std::vector<int> widths(static_cast<std::size_t>(std::max(m_columnCount, 0)), 0);
    for (int row = Count() - 1; row >= 0; --row) {
        for (int c = 0; c < m_columnCount; ++c) {
            std::wstring text = ItemText(row, c);
            if (text.size() > kCellTextMax)
                text.resize(kCellTextMax);
            auto& widest = widths[static_cast<std::size_t>(c)];
            widest = std::max(widest, TextWidth(text) + kxcomn::kListTextMarginPx);
        }
    }
    for (int c = 0; c < m_columnCount; ++c)
        SetColumnWidth(c, std::max(ColumnWidth(c), widths[static_cast<std::size_t>(c)]));
}

host::LResult CListCtrlEx::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kHScroll || m.id == host::msg::kVScroll) {
        // The list scrolls first, so that the repaint asked for below shows the rows at their new
        // places.
        const host::LResult result = Default(m);
        if (m_repaintAfterScroll)
            Handle().Invalidate(nullptr, true);
        return result;
    }
    return Default(m);
}

// Claims the double click alone. For anything else it returns false and leaves result untouched;
// CListCtrlExt::OnReflected ends here for what it does not handle itself.
bool CListCtrlEx::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kNotify)
        return false;
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    if (header == nullptr || header->code != host::notify::kDoubleClick)
        return false;
    host::Send(Handle().Parent(), kxcomn::kListDoubleClickMessage, 0, m.lParam);
    result = 0;
    return true;
}
