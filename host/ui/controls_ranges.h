// Controls that show a position in a range: scroll bars (with a page), spin buttons (with a
// buddy window that shows the number), progress bars (with a step) and sliders. A position a
// user sets notifies the parent with kHScroll / kVScroll (vertical ones), lParam the control.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace host {

namespace msg {
constexpr MessageId kScrollBarSetPos = 0x00E0;  // wParam: position; answers the previous
constexpr MessageId kScrollBarGetPos = 0x00E1;
constexpr MessageId kScrollBarSetRange = 0x00E2;  // wParam: min, lParam: max
constexpr MessageId kScrollBarGetRange = 0x00E3;  // wParam/lParam: int* min and max
constexpr MessageId kScrollBarSetPage = 0x7E10;   // wParam: page size (the host's own number)
constexpr MessageId kScrollBarGetPage = 0x7E11;
constexpr MessageId kSpinSetBuddy = kUser + 105;  // wParam: the buddy's handle value
constexpr MessageId kSpinGetBuddy = kUser + 106;
constexpr MessageId kSpinSetRange32 = kUser + 111;  // wParam: min, lParam: max
constexpr MessageId kSpinGetRange32 = kUser + 112;  // wParam/lParam: int* min and max
constexpr MessageId kSpinSetPos32 = kUser + 113;    // lParam: position; answers the previous
constexpr MessageId kSpinGetPos32 = kUser + 114;
constexpr MessageId kProgressSetPos = kUser + 2;  // wParam: position; answers the previous
constexpr MessageId kProgressDeltaPos = kUser + 3;
constexpr MessageId kProgressSetStep = kUser + 4;
constexpr MessageId kProgressStepIt = kUser + 5;
constexpr MessageId kProgressSetRange32 = kUser + 6;  // wParam: min, lParam: max
constexpr MessageId kProgressGetRange = kUser + 7;    // wParam: 1 the minimum, 0 the maximum
constexpr MessageId kProgressGetPos = kUser + 8;
constexpr MessageId kSliderGetPos = kUser;
constexpr MessageId kSliderGetRangeMin = kUser + 1;
constexpr MessageId kSliderGetRangeMax = kUser + 2;
constexpr MessageId kSliderSetPos = kUser + 5;       // lParam: position
constexpr MessageId kSliderSetRangeMin = kUser + 7;  // lParam: minimum
constexpr MessageId kSliderSetRangeMax = kUser + 8;  // lParam: maximum
}  // namespace msg

namespace style {
constexpr unsigned kScrollBarVertical = 0x1;
constexpr unsigned kSpinSetBuddyInt = 0x2;  // the buddy's text shows the position
constexpr unsigned kSliderVertical = 0x2;
}  // namespace style

// The procedures of the "ScrollBar", "SpinButton", "ProgressBar" and "Slider" classes.
HOST_API LResult ScrollBarProcedure(WindowHandle window, MessageId id, WParam wParam,
                                    LParam lParam);
HOST_API LResult SpinButtonProcedure(WindowHandle window, MessageId id, WParam wParam,
                                     LParam lParam);
HOST_API LResult ProgressBarProcedure(WindowHandle window, MessageId id, WParam wParam,
                                      LParam lParam);
HOST_API LResult SliderProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

struct RangeInt {
    int min = 0;
    int max = 100;
    friend bool operator==(const RangeInt&, const RangeInt&) = default;
};

// Positions are kept within the range (for a scroll bar: min to max - page + 1).
class HOST_API ScrollBar : public Window {
public:
    ~ScrollBar() override;
    RangeInt Range() const;
    void SetRange(int min, int max);
    int Position() const;
    int SetPosition(int pos);  // returns the previous
    int Page() const;
    void SetPage(int page);
};

class HOST_API SpinButton : public Window {
public:
    ~SpinButton() override;
    RangeInt Range() const;
    void SetRange(int min, int max);
    int Position() const;
    int SetPosition(int pos);  // returns the previous
    WindowHandle Buddy() const;
    WindowHandle SetBuddy(WindowHandle buddy);  // returns the previous
};

class HOST_API ProgressBar : public Window {
public:
    ~ProgressBar() override;
    RangeInt Range() const;
    void SetRange(int min, int max);
    int Position() const;
    int SetPosition(int pos);       // returns the previous
    int OffsetPosition(int delta);  // returns the previous
    int SetStep(int step);          // returns the previous
    int StepIt();                   // past the maximum wraps to the minimum; returns the previous
};

class HOST_API Slider : public Window {
public:
    ~Slider() override;
    RangeInt Range() const;
    void SetRange(int min, int max);
    int Position() const;
    void SetPosition(int pos);
};

}  // namespace host
