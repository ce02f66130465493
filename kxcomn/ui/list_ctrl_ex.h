// The report list the dialogs share: columns as wide as their titles, a row or a cell added in one
// call, the selected rows collected, every column fitted to its widest text, a word kept for the
// caller, and a double click reported to the parent by a private message.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/list_view.h"

#include <string>
#include <vector>

namespace kxcomn {

// Sent to the parent on a double click; lParam: the list's notification header.
inline constexpr host::MessageId kListDoubleClickMessage = 0x3400;
// What SetWidths and a column of width -1 add to a text's width.
inline constexpr int kListTextMarginPx = 20;

}  // namespace kxcomn

class KXCOMN_API CListCtrlEx : public host::ListView {
public:
    CListCtrlEx();
    ~CListCtrlEx() override;

    // Counts the call (also when the insertion fails); width -1: the title's width + 20. Returns
    // the new column's index or the list's error.
    int InsertColumn(int index, const std::wstring& title, int format = host::kListColumnLeft,
                     int width = -1, int subItem = -1);
    // Column 0 inserts a row with the text and data and answers its index; another column sets
    // the cell's text and answers the result. An image other than -1 becomes the row's image.
    int AddItem(int row, int column, const std::wstring& text, host::LParam data = 0,
                int image = -1);
    // Column 0 inserts a row with the text and data, then sets its text again; another column
    // sets the cell's text. Answers the set-text result.
    using host::ListView::InsertItem;
    int InsertItem(int row, int column, const std::wstring& text, host::LParam data);
    // Copies the cell's text into buffer (at most size - 1 characters and a terminator; nothing
    // for a size below 1). 2 when the row is selected, else 0.
    int GetItemString(int row, int column, wchar_t* buffer, int size) const;
    // The selected rows, last to first; their count.
    int GetSelected(std::vector<int>& rows) const;
    int GetColumnCount() const { return m_columnCount; }
    unsigned GetEnableState() const { return m_enableState; }
    void SetEnableState(unsigned state) { m_enableState = state; }
    // Widens every column to its widest text + 20; never narrows one.
    void SetWidths();
    bool RepaintsAfterScrolling() const { return m_repaintAfterScroll; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    int TextWidth(const std::wstring& text) const;

    int m_columnCount = 0;
    unsigned m_enableState = 0;
    bool m_repaintAfterScroll = false;
};
