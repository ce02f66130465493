// Combo boxes: simple, drop-down (editable) and drop-list, and the extended combo box whose items
// carry image indexes. A selection a user makes notifies the parent with kCommand
// (notify::kComboSelChange); typing into the edit part, notify::kComboEditChange; losing the
// focus, notify::kComboKillFocus.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

namespace msg {
constexpr MessageId kComboAddString = 0x0143;     // lParam: const wchar_t*; answers the index
constexpr MessageId kComboDeleteString = 0x0144;  // wParam: index; answers the count left
constexpr MessageId kComboGetCount = 0x0146;
constexpr MessageId kComboGetCurSel = 0x0147;
constexpr MessageId kComboGetItemText = 0x0148;  // wParam: index, lParam: wchar_t* big enough
constexpr MessageId kComboGetItemTextLength = 0x0149;
constexpr MessageId kComboInsertString = 0x014A;  // wParam: index (-1: at the end)
constexpr MessageId kComboResetContent = 0x014B;
constexpr MessageId kComboFindString = 0x014C;  // wParam: start after (-1: all), lParam: prefix
constexpr MessageId kComboSelectString = 0x014D;
constexpr MessageId kComboSetCurSel = 0x014E;     // wParam: index, -1 none
constexpr MessageId kComboShowDropDown = 0x014F;  // wParam: 1 show
constexpr MessageId kComboGetItemData = 0x0150;
constexpr MessageId kComboSetItemData = 0x0151;
constexpr MessageId kComboGetDroppedState = 0x0157;
constexpr MessageId kComboSetItemHeight = 0x0153;  // wParam: -1 the field, else the rows; lParam: px
constexpr MessageId kComboGetItemHeight = 0x0154;  // wParam: -1 the field, else the rows
constexpr MessageId kComboFindStringExact = 0x0158;
constexpr MessageId kComboGetHorizontalExtent = 0x015D;
constexpr MessageId kComboSetHorizontalExtent = 0x015E;  // wParam: width of the list's content
constexpr MessageId kComboGetDroppedWidth = 0x015F;
constexpr MessageId kComboSetDroppedWidth = 0x0160;
// Extended combo box.
constexpr MessageId kComboExInsertItem = kUser + 11;  // lParam: const ComboExItem*
constexpr MessageId kComboExSetItem = kUser + 12;
constexpr MessageId kComboExGetItem = kUser + 13;  // lParam: ComboExItem* (index in)
}  // namespace msg

namespace style {
constexpr unsigned kComboSimple = 0x1;
constexpr unsigned kComboDropDown = 0x2;
constexpr unsigned kComboDropList = 0x3;
constexpr unsigned kComboTypeMask = 0x3;
constexpr unsigned kComboOwnerDrawFixed = 0x10;
constexpr unsigned kComboOwnerDrawVariable = 0x20;
constexpr unsigned kComboSort = 0x100;
constexpr unsigned kComboHasStrings = 0x200;
constexpr unsigned kComboDisableNoScroll = 0x800;  // the list's scroll bars show even when not needed
}  // namespace style

// The height of a drop-down's field: the window is that high until its list drops.
constexpr int kComboFieldHeightPx = 22;

// An item of an extended combo box.
struct ComboExItem {
    int index = -1;  // -1: at the end
    std::wstring text{};
    int image = -1;
    int selectedImage = -1;
    LParam data = 0;
};

// The procedure of the "ComboBox" and "ComboBoxEx32" classes.
HOST_API LResult ComboBoxProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class HOST_API ComboBox : public Window {
public:
    ~ComboBox() override;
    // Index of the new item; kControlError when the window is gone.
    int AddString(std::wstring_view text);
    int InsertString(int index, std::wstring_view text);
    int DeleteString(int index);  // the count left; kControlError for a bad index
    void ResetContent();
    int Count() const;
    int Selection() const;  // -1: none
    // -1 clears it. Answers the index, or kControlError for a bad index (selection cleared).
    int SetSelection(int index);
    std::wstring ItemText(int index) const;  // empty for a bad index
    LParam ItemData(int index) const;        // kControlError for a bad index
    bool SetItemData(int index, LParam data);
    // Caseless, from after startAfter (-1: from the top) round to it; kControlError when none.
    int FindString(int startAfter, std::wstring_view prefix) const;
    int FindStringExact(int startAfter, std::wstring_view text) const;
    int SelectString(int startAfter, std::wstring_view prefix);  // the index or kControlError
    void ShowDropDown(bool show = true);
    bool IsDroppedDown() const;
    int DroppedWidth() const;
    int SetDroppedWidth(int widthPx);  // answers the width now in force
    int HorizontalExtent() const;
    void SetHorizontalExtent(int widthPx);
    bool IsOwnerDrawn() const;
    // The height of the selection field (index -1) or of the list's rows (any other index), as an
    // owner-drawn box measures its items; SetItemHeight false for a height under 1 or over 255.
    bool SetItemHeight(int index, int heightPx);
    int ItemHeight(int index) const;
};

class HOST_API ComboBoxEx : public ComboBox {
public:
    ~ComboBoxEx() override;
    int InsertItem(const ComboExItem& item);  // index, or kControlError
    std::optional<ComboExItem> Item(int index) const;
};

}  // namespace host
