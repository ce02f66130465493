// What every standard control shares: the class names (built-in classes that carry their
// procedures from the start, see builtin_classes.cpp), the user-side action messages that scripts
// and dialogs drive controls with, and how a control paints itself onto a Canvas. The families have one header each (button.h, ...).
#pragma once

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/window_handle.h"

#include <string>
#include <string_view>
#include <variant>

namespace host {

class Canvas;

// Class names of the standard controls (compared without regard to ASCII case).
inline constexpr std::wstring_view kButtonClass = L"Button";
inline constexpr std::wstring_view kEditClass = L"Edit";
inline constexpr std::wstring_view kStaticClass = L"Static";
inline constexpr std::wstring_view kListBoxClass = L"ListBox";
inline constexpr std::wstring_view kComboBoxClass = L"ComboBox";
inline constexpr std::wstring_view kComboBoxExClass = L"ComboBoxEx32";
inline constexpr std::wstring_view kListViewClass = L"ListView";
inline constexpr std::wstring_view kTreeViewClass = L"TreeView";
inline constexpr std::wstring_view kTabStripClass = L"TabStrip";
inline constexpr std::wstring_view kToolTipClass = L"ToolTip";
inline constexpr std::wstring_view kScrollBarClass = L"ScrollBar";
inline constexpr std::wstring_view kSpinButtonClass = L"SpinButton";
inline constexpr std::wstring_view kProgressBarClass = L"ProgressBar";
inline constexpr std::wstring_view kSliderClass = L"Slider";

// Control answers for "no such item" and "out of room", with the platform's values.
constexpr LResult kControlError = -1;
constexpr LResult kControlNoSpace = -2;

// A value a user enters or picks: an index or a number, or a text.
using UserValue = std::variant<int, std::wstring>;

namespace msg {
// Actions as a user would do them, with every notification a user's action causes. Each answers
// 1 when the control did it, 0 when the control has no such action or the value does not fit
// (no item with that text, a number out of range). These numbers are the host's own.
constexpr MessageId kUserSetValue = 0x7E01;  // lParam: const UserValue*: type a text or a number
constexpr MessageId kUserClick = 0x7E02;     // a click: buttons, and the like
constexpr MessageId kUserCheck = 0x7E03;     // wParam: 0, 1 or 2
constexpr MessageId kUserSelect = 0x7E04;    // lParam: const UserValue*: an index or an item text
// Leaving a text field (an edit box, a combo box): its parent hears the focus-loss notification
// now, while the focus stays for keys that follow; the real loss of the focus later says nothing
// more unless the field had the focus again or was typed into since.
constexpr MessageId kUserLeave = 0x7E05;
// A double click on an item: lParam: const UserValue*: an index or an item text (list views).
constexpr MessageId kUserDoubleClick = 0x7E06;
// A press on the drop-down part of a split button: the parent hears the click as from that part.
constexpr MessageId kUserDropDown = 0x7E07;
}  // namespace msg

// Paint: kPaint with wParam pointing at a Canvas makes a control draw its client area onto that
// canvas with its top-left corner at 0,0 (and validate itself); with wParam 0 it only validates.
// RenderWindow / RenderWindowToPng (window_render.h) draw a dialog with all its controls so.

// Before painting, edit boxes, labels, list boxes and buttons (owner-drawn ones included) ask
// their parent for their colours: kControlColorEdit, ...Static, ...ListBox or ...Button with wParam
// pointing at the Canvas about to be painted, its text colour already the control's own, and
// lParam pointing at this record. A parent that answers non-zero has left in brush what the
// control's background is filled with and may have set the canvas's text colour, which the control
// then draws its text in; an answer of 0 keeps the control's own colours. A push button uses only
// the text colour, like the platform. An object bound to the control answers first, through
// Window::OnReflected; the parent is asked when it does not.
struct ControlColorRecord {
    WindowHandle control{};
    int controlId = 0;
    Brush brush{};
};

// Owner-drawn controls ask their parent to draw: kDrawItem with wParam the control id and lParam
// pointing at this record, once per paint (buttons, a combo box's field) or per row (list boxes,
// a dropped combo box's list). A control bound to an object is offered the request first through
// Window::OnReflected; when that handles it the parent is not asked.
struct DrawItemRecord {
    unsigned controlType = 0;  // kOwnerDrawButton, ...
    int controlId = 0;
    int itemId = -1;      // the row; -1 for a button or an empty field
    unsigned action = 0;  // kOwnerDrawEntire
    unsigned state = 0;   // kOwnerDrawSelected | ...
    WindowHandle control{};
    Canvas* canvas = nullptr;  // the control's client area at 0,0
    RectPx rect{};
    LParam itemData = 0;
};
// An owner-drawn list box asks its parent once, at creation, how high its rows are (kMeasureItem,
// wParam the control id, lParam pointing at this record). itemHeightPx comes filled with the
// default; the height left there is used.
struct MeasureItemRecord {
    unsigned controlType = 0;  // kOwnerDrawListBox
    int controlId = 0;
    int itemId = 0;
    int itemWidthPx = 0;
    int itemHeightPx = 0;
    LParam itemData = 0;
};

// A sorted owner-drawn list box without strings asks its parent to order two rows (kCompareItem,
// wParam the control id): the answer is negative when the first goes before the second, 0 when
// they are equal, positive when it goes after.
struct CompareItemRecord {
    unsigned controlType = 0;  // kOwnerDrawListBox
    int controlId = 0;
    WindowHandle control{};
    int firstItem = -1;  // -1: the row being inserted
    LParam firstData = 0;
    int secondItem = -1;
    LParam secondData = 0;
};

constexpr unsigned kOwnerDrawListBox = 2;
constexpr unsigned kOwnerDrawComboBox = 3;
constexpr unsigned kOwnerDrawButton = 4;
constexpr unsigned kOwnerDrawStatic = 5;
constexpr unsigned kOwnerDrawListView = 102;
constexpr unsigned kOwnerDrawEntire = 0x1;
constexpr unsigned kOwnerDrawSelected = 0x1;
constexpr unsigned kOwnerDrawDisabled = 0x4;
constexpr unsigned kOwnerDrawChecked = 0x8;
constexpr unsigned kOwnerDrawFocus = 0x10;

}  // namespace host
