// Buttons: push, default push, check box, three-state, radio (auto radios group themselves),
// group box and owner-drawn. A button keeps its check state; a click notifies the parent with
// kCommand (notify::kButtonClicked).
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/icon.h"
#include "host/ui/messages.h"

namespace host {

namespace msg {
constexpr MessageId kButtonGetCheck = 0x00F0;
constexpr MessageId kButtonSetCheck = 0x00F1;  // wParam: 0, 1 or 2
constexpr MessageId kButtonGetState = 0x00F2;
constexpr MessageId kButtonSetState = 0x00F3;  // wParam: 1 pushed
constexpr MessageId kButtonSetStyle = 0x00F4;
constexpr MessageId kButtonClick = 0x00F5;
constexpr MessageId kButtonGetImage = 0x00F6;
constexpr MessageId kButtonSetImage = 0x00F7;  // lParam: an IconHandle; answers the previous one
}  // namespace msg

namespace style {
constexpr unsigned kButtonPush = 0x0;
constexpr unsigned kButtonDefaultPush = 0x1;
constexpr unsigned kButtonCheckBox = 0x2;
constexpr unsigned kButtonAutoCheckBox = 0x3;
constexpr unsigned kButtonRadio = 0x4;
constexpr unsigned kButton3State = 0x5;
constexpr unsigned kButtonAuto3State = 0x6;
constexpr unsigned kButtonGroupBox = 0x7;
constexpr unsigned kButtonAutoRadio = 0x9;
constexpr unsigned kButtonOwnerDraw = 0xB;
constexpr unsigned kButtonTypeMask = 0xF;
constexpr unsigned kButtonIcon = 0x40;  // a push button that shows its icon instead of its text
constexpr unsigned kButtonBitmap = 0x80;  // the same for a picture given as a bitmap image
constexpr unsigned kButtonMultiLine = 0x2000;  // a push button's text wraps to its width
// A check box or radio drawn as a push button: pressed while checked (with kButtonIcon it shows
// its icon as a push button does).
constexpr unsigned kButtonPushLike = 0x1000;
}  // namespace style

constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kIndeterminate = 2;

// The procedure of the "Button" class.
HOST_API LResult ButtonProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class HOST_API Button : public Window {
public:
    ~Button() override;
    int Check() const;  // kUnchecked, kChecked, kIndeterminate
    void SetCheck(int state);
    // As a user's click: auto check boxes toggle, auto radios check and uncheck their group,
    // then the parent hears kButtonClicked.
    void Click();
    // The image the button shows (icon.h; a bitmap picture is kept as an icon too); a push
    // button with kButtonIcon or kButtonBitmap paints it centred in place of its text, while it
    // is a live image. The button does not own it.
    IconHandle Image() const;
    IconHandle SetImage(IconHandle icon);  // returns the previous one
};

}  // namespace host
