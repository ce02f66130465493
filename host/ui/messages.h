// The numbers windows exchange: message ids, notification codes, style bits, placement flags,
// dialog answer ids and message-box kinds. Callers and peers compare these numbers, so each keeps
// the value the suite's code was written against.
#pragma once

#include "host/ui/fwd.h"

#include <cstdint>

namespace host {

namespace msg {
constexpr MessageId kNull = 0x0000;
constexpr MessageId kCreate = 0x0001;  // lParam: const WindowSpec*; answer -1 to refuse
constexpr MessageId kDestroy = 0x0002;
constexpr MessageId kMove = 0x0003;  // lParam: MakeLParam(client x, client y) in parent terms
constexpr MessageId kSize = 0x0005;  // lParam: MakeLParam(client width, client height)
constexpr MessageId kActivate = 0x0006;  // wParam: 1 active, 0 inactive; lParam: the other window
constexpr MessageId kSetFocus = 0x0007;  // wParam: the window that lost the focus
constexpr MessageId kKillFocus = 0x0008;  // wParam: the window that gets the focus
constexpr MessageId kEnable = 0x000A;  // wParam: 1 enabled, 0 disabled
constexpr MessageId kSetRedraw = 0x000B;
constexpr MessageId kSetText = 0x000C;  // lParam: const wchar_t*
constexpr MessageId kGetText = 0x000D;  // wParam: buffer size with the terminator; lParam: wchar_t*
constexpr MessageId kGetTextLength = 0x000E;
constexpr MessageId kPaint = 0x000F;
constexpr MessageId kClose = 0x0010;
constexpr MessageId kEraseBackground = 0x0014;
constexpr MessageId kSysColorChange = 0x0015;
constexpr MessageId kShowWindow = 0x0018;  // wParam: 1 shown, 0 hidden
constexpr MessageId kCancelMode = 0x001F;
constexpr MessageId kSetCursor = 0x0020;
constexpr MessageId kDrawItem = 0x002B;
constexpr MessageId kMeasureItem = 0x002C;  // lParam: MeasureItemRecord*
constexpr MessageId kSetFont = 0x0030;
constexpr MessageId kGetFont = 0x0031;
constexpr MessageId kCompareItem = 0x0039;  // lParam: CompareItemRecord*; answers -1, 0 or 1
constexpr MessageId kCopyData = 0x004A;  // wParam: the sender; lParam: CopyDataRecord*
constexpr MessageId kNotify = 0x004E;  // lParam: NotifyHeader*
constexpr MessageId kContextMenu = 0x007B;
constexpr MessageId kNcDestroy = 0x0082;
constexpr MessageId kNcHitTest = 0x0084;
constexpr MessageId kNcPaint = 0x0085;
constexpr MessageId kGetDialogCode = 0x0087;  // answer bits: dialog_code::
constexpr MessageId kKeyDown = 0x0100;
constexpr MessageId kKeyUp = 0x0101;
constexpr MessageId kChar = 0x0102;
constexpr MessageId kSysKeyDown = 0x0104;
constexpr MessageId kInitDialog = 0x0110;
constexpr MessageId kCommand =
    0x0111;  // wParam: MakeWParam(id, code); lParam: the control's handle
constexpr MessageId kSysCommand = 0x0112;
constexpr MessageId kTimer = 0x0113;  // wParam: the timer id
constexpr MessageId kHScroll = 0x0114;
constexpr MessageId kVScroll = 0x0115;
// Colour requests a control sends its parent before painting; see ControlColorRecord.
constexpr MessageId kControlColorEdit = 0x0133;
constexpr MessageId kControlColorListBox = 0x0134;
constexpr MessageId kControlColorButton = 0x0135;
constexpr MessageId kControlColorStatic = 0x0138;
constexpr MessageId kMouseMove = 0x0200;
constexpr MessageId kLeftButtonDown = 0x0201;
constexpr MessageId kLeftButtonUp = 0x0202;
constexpr MessageId kLeftButtonDoubleClick = 0x0203;
constexpr MessageId kRightButtonDown = 0x0204;
constexpr MessageId kRightButtonUp = 0x0205;
constexpr MessageId kRightButtonDoubleClick = 0x0206;
constexpr MessageId kMiddleButtonDown = 0x0207;
constexpr MessageId kMiddleButtonUp = 0x0208;
constexpr MessageId kMiddleButtonDoubleClick = 0x0209;
constexpr MessageId kMouseWheel = 0x020A;
constexpr MessageId kCaptureChanged = 0x0215;  // lParam: the window that takes the capture
constexpr MessageId kMouseLeave = 0x02A3;
constexpr MessageId kUser = 0x0400;  // private messages of a window class count from here
constexpr MessageId kKeepFocus = 0x7101;
constexpr MessageId kApp = 0x8000;  // private messages of an application count from here
}  // namespace msg

// What a control answers to kGetDialogCode: the dialog keys it keeps for itself.
namespace dialog_code {
constexpr LResult kWantAllKeys = 0x0004;  // Enter and Escape included: no dialog key for them
}  // namespace dialog_code

// Control messages keep their numbers in the control headers: edit 0x00B0.., combo 0x0140..,
// list box 0x0180.., list view 0x1000.., tree 0x1100.., tooltip from kUser.

namespace notify {
constexpr int kButtonClicked = 0;
constexpr int kComboSelChange = 1;
constexpr int kComboKillFocus = 4;
constexpr int kComboEditChange = 5;
constexpr int kComboDropDown = 7;
constexpr int kComboCloseUp = 8;
constexpr int kListBoxSelChange = 1;
constexpr int kEditSetFocus = 0x0100;
constexpr int kEditKillFocus = 0x0200;
constexpr int kEditChange = 0x0300;
constexpr int kClick = -2;
constexpr int kDoubleClick = -3;
constexpr int kRightClick = -5;
constexpr int kCustomDraw = -12;
constexpr int kListItemChanged = -101;
constexpr int kListBeginDrag = -109;
constexpr int kListKeyDown = -155;
constexpr int kListEndLabelEdit = -176;
constexpr int kTreeSelChanged = -451;
constexpr int kTreeItemExpanding = -454;
constexpr int kTreeDeleteItem = -458;
constexpr int kTabSelChange = -551;
}  // namespace notify

namespace style {
constexpr unsigned kOverlapped = 0x00000000;
constexpr unsigned kPopup = 0x80000000;
constexpr unsigned kChild = 0x40000000;
constexpr unsigned kVisible = 0x10000000;
constexpr unsigned kDisabled = 0x08000000;
constexpr unsigned kClipChildren = 0x02000000;
constexpr unsigned kCaption = 0x00C00000;  // border and dialog frame together
constexpr unsigned kBorder = 0x00800000;
constexpr unsigned kDialogFrame = 0x00400000;
constexpr unsigned kVScroll = 0x00200000;
constexpr unsigned kHScroll = 0x00100000;
constexpr unsigned kSysMenu = 0x00080000;
constexpr unsigned kThickFrame = 0x00040000;
constexpr unsigned kGroup = 0x00020000;
constexpr unsigned kTabStop = 0x00010000;
// Extended styles.
constexpr unsigned kExTopmost = 0x8;
constexpr unsigned kExToolWindow = 0x80;
constexpr unsigned kExClientEdge = 0x200;
constexpr unsigned kExStaticEdge = 0x20000;  // a thin sunken edge, for controls that show no input
}  // namespace style

// Flags of WindowHandle::PlaceEx.
namespace place {
constexpr unsigned kNoSize = 0x0001;
constexpr unsigned kNoMove = 0x0002;
constexpr unsigned kNoZOrder = 0x0004;
constexpr unsigned kNoRedraw = 0x0008;
constexpr unsigned kNoActivate = 0x0010;
constexpr unsigned kFrameChanged = 0x0020;
constexpr unsigned kShowWindow = 0x0040;
constexpr unsigned kHideWindow = 0x0080;
}  // namespace place

// Answers of message boxes and modal dialogs; also the command ids of OK and Cancel buttons.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdAbort = 3;
constexpr int kIdRetry = 4;
constexpr int kIdIgnore = 5;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// The buttons a message box offers, in the order shown.
enum class MessageBoxButtons : int {
    Ok = 0,  // OK
    OkCancel = 1,  // OK, Cancel
    AbortRetryIgnore = 2,  // Abort, Retry, Ignore
    YesNoCancel = 3,  // Yes, No, Cancel
    YesNo = 4,  // Yes, No
    RetryCancel = 5,  // Retry, Cancel
};

enum class MessageBoxIcon : int {
    None = 0,
    Error = 0x10,
    Question = 0x20,
    Warning = 0x30,
    Information = 0x40,
};

// What kCopyData carries: a number for the receiver's own use and bytes it may read only while
// it handles the message.
struct CopyDataRecord {
    std::uintptr_t data = 0;
    std::uint32_t size = 0;
    const void* bytes = nullptr;
};

}  // namespace host
