// Scroll bars, spin buttons, progress bars and sliders: one range state, four message sets.
#include "host/ui/controls_ranges.h"

#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"

#include <algorithm>
#include <string>

namespace host {

namespace {

// The platform's scroll codes for kHScroll / kVScroll.
constexpr unsigned kScrollThumbPosition = 4;
constexpr unsigned kScrollEnd = 8;

enum class RangeKind { ScrollBar, Spin, Progress, Slider };

template <RangeKind Kind>
struct RangeState {
    RangeInt range = Kind == RangeKind::ScrollBar ? RangeInt{0, 0} : RangeInt{0, 100};
    int pos = 0;
    int page = 0;
    int step = 10;
    WindowHandle buddy;

    int Clamp(int value) const
    {
        const int lo = std::min(range.min, range.max);
        int hi = std::max(range.min, range.max);
        if (Kind == RangeKind::ScrollBar && page > 0)
            hi = std::max(lo, hi - page + 1);
        return std::clamp(value, lo, hi);
    }

    int Set(WindowHandle w, int value)
    {
        const int old = pos;
        pos = Clamp(value);
        if (Kind == RangeKind::Spin && !buddy.IsNull() &&
            (w.Style() & style::kSpinSetBuddyInt) != 0)
            buddy.SetText(std::to_wstring(pos));
        w.Invalidate();
        return old;
    }

    bool Vertical(WindowHandle w) const
    {
        if (Kind == RangeKind::ScrollBar)
            return (w.Style() & style::kScrollBarVertical) != 0;
        if (Kind == RangeKind::Slider)
            return (w.Style() & style::kSliderVertical) != 0;
        return Kind == RangeKind::Spin;
    }

    // Fraction of the way from the minimum, 0..1.
    double Fraction() const
    {
        const int span = range.max - range.min;
        return span == 0 ? 0.0 : std::clamp(double(pos - range.min) / span, 0.0, 1.0);
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx r = w.ClientRect();
        const bool vertical = Vertical(w);
        switch (Kind) {
            case RangeKind::Progress: {
                RectPx inside = detail::DrawSunkenField(canvas, r);
                inside.right = inside.left + static_cast<int>(inside.Width() * Fraction());
                canvas.FillSolid(inside, Rgb{0, 0, 128});
                break;
            }
            case RangeKind::Spin: {
                const RectPx up{r.left, r.top, r.right, r.top + r.Height() / 2};
                const RectPx down{r.left, up.bottom, r.right, r.bottom};
                canvas.DrawControlPart(up, part::kScroll, part::kScrollUp);
                canvas.DrawControlPart(down, part::kScroll, part::kScrollDown);
                break;
            }
            case RangeKind::ScrollBar: {
                canvas.FillSolid(r, classic_color::kLight);
                const int arrow = vertical ? r.Width() : r.Height();
                const int length = (vertical ? r.Height() : r.Width()) - 2 * arrow;
                const int thumb = std::max(
                    8, page > 0 ? length * page / std::max(1, range.max - range.min + 1) : arrow);
                const int offset = arrow + static_cast<int>((length - thumb) * Fraction());
                if (vertical) {
                    canvas.DrawControlPart({r.left, r.top, r.right, r.top + arrow}, part::kScroll,
                                           part::kScrollUp);
                    canvas.DrawControlPart({r.left, r.bottom - arrow, r.right, r.bottom},
                                           part::kScroll, part::kScrollDown);
                    canvas.DrawControlPart(
                        {r.left, r.top + offset, r.right, r.top + offset + thumb}, part::kButton,
                        part::kButtonPush);
                } else {
                    canvas.DrawControlPart({r.left, r.top, r.left + arrow, r.bottom}, part::kScroll,
                                           part::kScrollLeft);
                    canvas.DrawControlPart({r.right - arrow, r.top, r.right, r.bottom},
                                           part::kScroll, part::kScrollRight);
                    canvas.DrawControlPart(
                        {r.left + offset, r.top, r.left + offset + thumb, r.bottom}, part::kButton,
                        part::kButtonPush);
                }
                break;
            }
            case RangeKind::Slider: {
                const int mid = vertical ? r.left + r.Width() / 2 : r.top + r.Height() / 2;
                RectPx channel = vertical ? RectPx{mid - 2, r.top + 5, mid + 2, r.bottom - 5}
                                          : RectPx{r.left + 5, mid - 2, r.right - 5, mid + 2};
                canvas.DrawEdgeFrame(channel, edge::kSunken, edge::kRect);
                const int along =
                    static_cast<int>(((vertical ? r.Height() : r.Width()) - 10) * Fraction()) + 5;
                const RectPx thumb =
                    vertical ? RectPx{mid - 8, r.top + along - 4, mid + 8, r.top + along + 4}
                             : RectPx{r.left + along - 4, mid - 8, r.left + along + 4, mid + 8};
                canvas.DrawControlPart(thumb, part::kButton, part::kButtonPush);
                break;
            }
        }
    }

    void NotifyScroll(WindowHandle w)
    {
        const WindowHandle parent = w.Parent();
        if (parent.IsNull() || Kind == RangeKind::Progress)
            return;
        const MessageId id = Vertical(w) && Kind != RangeKind::Spin ? msg::kVScroll : msg::kHScroll;
        Send(parent, Kind == RangeKind::Spin ? msg::kVScroll : id,
             MakeWParam(kScrollThumbPosition, static_cast<unsigned>(pos)), w.AsLParam());
        Send(parent, Kind == RangeKind::Spin ? msg::kVScroll : id, MakeWParam(kScrollEnd, 0),
             w.AsLParam());
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        const int wInt = static_cast<int>(static_cast<LParam>(wParam));
        const int lInt = static_cast<int>(lParam);
        const auto outRange = [&] {
            if (auto* lo = PointerFromParam<int>(wParam))
                *lo = range.min;
            if (auto* hi = PointerFromParam<int>(lParam))
                *hi = range.max;
            return 0;
        };
        if (id == msg::kPaint) {
            if (Canvas* canvas = detail::PaintTarget(wParam))
                Paint(w, *canvas);
            w.Validate();
            return 0;
        }
        if (id == msg::kUserSetValue || id == msg::kUserSelect) {
            const auto* value = PointerFromParam<const UserValue>(lParam);
            const int* number = value ? std::get_if<int>(value) : nullptr;
            if (number == nullptr || Kind == RangeKind::Progress || !w.IsEnabled() ||
                Clamp(*number) != *number)
                return 0;
            Set(w, *number);
            NotifyScroll(w);
            return 1;
        }
        if constexpr (Kind == RangeKind::ScrollBar) {
            switch (id) {
                case msg::kScrollBarSetPos:
                    return Set(w, wInt);
                case msg::kScrollBarGetPos:
                    return pos;
                case msg::kScrollBarSetRange:
                    range = {wInt, lInt};
                    Set(w, pos);
                    return 1;
                case msg::kScrollBarGetRange:
                    return outRange();
                case msg::kScrollBarSetPage:
                    page = std::max(0, wInt);
                    Set(w, pos);
                    return 1;
                case msg::kScrollBarGetPage:
                    return page;
                default:
                    return std::nullopt;
            }
        } else if constexpr (Kind == RangeKind::Spin) {
            switch (id) {
                case msg::kSpinSetBuddy:
                    return static_cast<LResult>(
                        std::exchange(buddy, WindowHandle::FromValue(wParam)).Value());
                case msg::kSpinGetBuddy:
                    return static_cast<LResult>(buddy.Value());
                case msg::kSpinSetRange32:
                    range = {wInt, lInt};
                    return 0;
                case msg::kSpinGetRange32:
                    return outRange();
                case msg::kSpinSetPos32:
                    return Set(w, lInt);
                case msg::kSpinGetPos32:
                    return pos;
                default:
                    return std::nullopt;
            }
        } else if constexpr (Kind == RangeKind::Progress) {
            switch (id) {
                case msg::kProgressSetPos:
                    return Set(w, wInt);
                case msg::kProgressDeltaPos:
                    return Set(w, pos + wInt);
                case msg::kProgressSetStep:
                    return std::exchange(step, wInt);
                case msg::kProgressStepIt: {
                    const int old = pos;
                    Set(w,
                        pos + step > range.max ? range.min + (pos + step - range.max) : pos + step);
                    return old;
                }
                case msg::kProgressSetRange32:
                    range = {wInt, lInt};
                    Set(w, pos);
                    return 0;
                case msg::kProgressGetRange:
                    return wParam != 0 ? range.min : range.max;
                case msg::kProgressGetPos:
                    return pos;
                default:
                    return std::nullopt;
            }
        } else {
            switch (id) {
                case msg::kSliderGetPos:
                    return pos;
                case msg::kSliderGetRangeMin:
                    return range.min;
                case msg::kSliderGetRangeMax:
                    return range.max;
                case msg::kSliderSetPos:
                    Set(w, lInt);
                    return 0;
                case msg::kSliderSetRangeMin:
                    range.min = lInt;
                    Set(w, pos);
                    return 0;
                case msg::kSliderSetRangeMax:
                    range.max = lInt;
                    Set(w, pos);
                    return 0;
                default:
                    return std::nullopt;
            }
        }
    }
};

int* IntOut(int& value)
{
    return &value;
}

}  // namespace

LResult ScrollBarProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<RangeState<RangeKind::ScrollBar>>(window, id, wParam, lParam);
}

LResult SpinButtonProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<RangeState<RangeKind::Spin>>(window, id, wParam, lParam);
}

LResult ProgressBarProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<RangeState<RangeKind::Progress>>(window, id, wParam, lParam);
}

LResult SliderProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<RangeState<RangeKind::Slider>>(window, id, wParam, lParam);
}

namespace {
WParam Param(int value)
{
    return static_cast<WParam>(static_cast<LParam>(value));
}
}  // namespace

ScrollBar::~ScrollBar() = default;

RangeInt ScrollBar::Range() const
{
    RangeInt r{0, 0};
    Send(Handle(), msg::kScrollBarGetRange, WParamFromPointer(IntOut(r.min)),
         LParamFromPointer(IntOut(r.max)));
    return r;
}

void ScrollBar::SetRange(int min, int max)
{
    Send(Handle(), msg::kScrollBarSetRange, Param(min), max);
}

int ScrollBar::Position() const
{
    return static_cast<int>(Send(Handle(), msg::kScrollBarGetPos));
}

int ScrollBar::SetPosition(int pos)
{
    return static_cast<int>(Send(Handle(), msg::kScrollBarSetPos, Param(pos)));
}

int ScrollBar::Page() const
{
    return static_cast<int>(Send(Handle(), msg::kScrollBarGetPage));
}

void ScrollBar::SetPage(int page)
{
    Send(Handle(), msg::kScrollBarSetPage, Param(page));
}

SpinButton::~SpinButton() = default;

RangeInt SpinButton::Range() const
{
    RangeInt r{0, 0};
    Send(Handle(), msg::kSpinGetRange32, WParamFromPointer(IntOut(r.min)),
         LParamFromPointer(IntOut(r.max)));
    return r;
}

void SpinButton::SetRange(int min, int max)
{
    Send(Handle(), msg::kSpinSetRange32, Param(min), max);
}

int SpinButton::Position() const
{
    return static_cast<int>(Send(Handle(), msg::kSpinGetPos32));
}

int SpinButton::SetPosition(int pos)
{
    return static_cast<int>(Send(Handle(), msg::kSpinSetPos32, 0, pos));
}

WindowHandle SpinButton::Buddy() const
{
    return WindowHandle::FromValue(static_cast<std::uintptr_t>(Send(Handle(), msg::kSpinGetBuddy)));
}

WindowHandle SpinButton::SetBuddy(WindowHandle buddy)
{
    return WindowHandle::FromValue(
        static_cast<std::uintptr_t>(Send(Handle(), msg::kSpinSetBuddy, buddy.Value())));
}

ProgressBar::~ProgressBar() = default;

RangeInt ProgressBar::Range() const
{
    return {static_cast<int>(Send(Handle(), msg::kProgressGetRange, 1)),
            static_cast<int>(Send(Handle(), msg::kProgressGetRange, 0))};
}

void ProgressBar::SetRange(int min, int max)
{
    Send(Handle(), msg::kProgressSetRange32, Param(min), max);
}

int ProgressBar::Position() const
{
    return static_cast<int>(Send(Handle(), msg::kProgressGetPos));
}

int ProgressBar::SetPosition(int pos)
{
    return static_cast<int>(Send(Handle(), msg::kProgressSetPos, Param(pos)));
}

int ProgressBar::OffsetPosition(int delta)
{
    return static_cast<int>(Send(Handle(), msg::kProgressDeltaPos, Param(delta)));
}

int ProgressBar::SetStep(int step)
{
    return static_cast<int>(Send(Handle(), msg::kProgressSetStep, Param(step)));
}

int ProgressBar::StepIt()
{
    return static_cast<int>(Send(Handle(), msg::kProgressStepIt));
}

Slider::~Slider() = default;

RangeInt Slider::Range() const
{
    return {static_cast<int>(Send(Handle(), msg::kSliderGetRangeMin)),
            static_cast<int>(Send(Handle(), msg::kSliderGetRangeMax))};
}

void Slider::SetRange(int min, int max)
{
    Send(Handle(), msg::kSliderSetRangeMin, 0, min);
    Send(Handle(), msg::kSliderSetRangeMax, 0, max);
}

int Slider::Position() const
{
    return static_cast<int>(Send(Handle(), msg::kSliderGetPos));
}

void Slider::SetPosition(int pos)
{
    Send(Handle(), msg::kSliderSetPos, 1, pos);
}

}  // namespace host
