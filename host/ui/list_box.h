// List boxes: items with a number each, one selection or several, owner-drawn when asked. Rows
// below the view are reached by scrolling (kVScroll codes, the mouse wheel, SetTopIndex), and a
// row selected by a call or a user's pick is scrolled into view. A
// selection a user makes (a click on a row, or kUserSelect) notifies the parent with kCommand
// (notify::kListBoxSelChange) when the box has the notify style. An owner-drawn box asks its
// parent for the row height once, at creation (kMeasureItem); one without the has-strings style
// keeps no texts: what an add or insert passes is the row's item data, and a sorted one asks its
// parent to order rows (kCompareItem). The control object bound to the box is asked first.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

namespace msg {
constexpr MessageId kListBoxAddString = 0x0180;     // lParam: const wchar_t*; answers the index
constexpr MessageId kListBoxInsertString = 0x0181;  // wParam: index (-1: at the end)
constexpr MessageId kListBoxDeleteString = 0x0182;  // answers the count left
constexpr MessageId kListBoxResetContent = 0x0184;
constexpr MessageId kListBoxSetSel = 0x0185;     // multiple: wParam 1 select, lParam index (-1 all)
constexpr MessageId kListBoxSetCurSel = 0x0186;  // single: wParam index, -1 none
constexpr MessageId kListBoxGetSel = 0x0187;     // wParam: index; answers 1 selected
constexpr MessageId kListBoxGetCurSel = 0x0188;
constexpr MessageId kListBoxGetText = 0x0189;  // wParam: index, lParam: wchar_t* big enough
constexpr MessageId kListBoxGetTextLength = 0x018A;
constexpr MessageId kListBoxGetCount = 0x018B;
constexpr MessageId kListBoxGetTopIndex = 0x018E;  // the first row shown
constexpr MessageId kListBoxFindString = 0x018F;  // wParam: start after (-1: all), lParam: prefix
constexpr MessageId kListBoxGetSelCount = 0x0190;
constexpr MessageId kListBoxGetSelItems = 0x0191;  // wParam: room, lParam: int*; answers count
constexpr MessageId kListBoxSetTopIndex = 0x0197;  // wParam: the row to show first
constexpr MessageId kListBoxGetItemRect = 0x0198;  // wParam: index, lParam: RectPx*; 1, or -1
constexpr MessageId kListBoxGetItemData = 0x0199;
constexpr MessageId kListBoxSetItemData = 0x019A;
constexpr MessageId kListBoxSetItemHeight = 0x01A0;  // lParam: px (1 to 255)
constexpr MessageId kListBoxGetItemHeight = 0x01A1;
constexpr MessageId kListBoxFindStringExact = 0x01A2;
}  // namespace msg

namespace style {
constexpr unsigned kListBoxNotify = 0x1;
constexpr unsigned kListBoxSort = 0x2;
constexpr unsigned kListBoxMultipleSel = 0x8;
constexpr unsigned kListBoxOwnerDrawFixed = 0x10;
constexpr unsigned kListBoxOwnerDrawVariable = 0x20;
constexpr unsigned kListBoxHasStrings = 0x40;
constexpr unsigned kListBoxNoIntegralHeight = 0x100;
constexpr unsigned kListBoxExtendedSel = 0x800;
}  // namespace style

// The procedure of the "ListBox" class.
HOST_API LResult ListBoxProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class HOST_API ListBox : public Window {
public:
    ~ListBox() override;
    int AddString(std::wstring_view text);  // the index; kControlError when the window is gone
    int InsertString(int index, std::wstring_view text);
    // A row of an owner-drawn box without strings, carrying data (index -1: at the end).
    int InsertData(int index, LParam data);
    int DeleteString(int index);  // the count left; kControlError for a bad index
    void ResetContent();
    int Count() const;
    // Single selection: the selected index (-1 none); SetSelection -1 clears.
    int Selection() const;
    int SetSelection(int index);  // the index, or kControlError
    // Multiple selection: index -1 means every item.
    bool SetSelected(int index, bool selected);
    bool IsSelected(int index) const;
    int SelectedCount() const;
    std::vector<int> SelectedItems() const;
    std::wstring ItemText(int index) const;
    LParam ItemData(int index) const;
    bool SetItemData(int index, LParam data);
    int FindString(int startAfter, std::wstring_view prefix) const;
    int FindStringExact(int startAfter, std::wstring_view text) const;
    bool IsOwnerDrawn() const;
    // The row's rectangle in client coordinates; nullopt for no such row.
    std::optional<RectPx> ItemRect(int index) const;
    // The rows' height, as an owner-drawn box measures them; false under 1 or over 255 px.
    bool SetItemHeight(int heightPx);
    int ItemHeight() const;  // every row's height in pixels
    int TopIndex() const;    // the first row shown
    // Scrolls so that the row is first, or as near as the rows below it allow; false for no row.
    bool SetTopIndex(int index);
};

}  // namespace host
