// The colour button's face: solid colour, bevel by state, dotted focus frame.
#include "AddIn/KXProject/ui/color_button.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

namespace {

// Owner-draw actions: the whole control, a selection change, a focus change.
constexpr unsigned kDrawEntire = 0x1, kDrawSelect = 0x2, kDrawFocus = 0x4;
constexpr host::Rgb kBlack{0, 0, 0};
constexpr host::Rgb kWhite{255, 255, 255};

// Flipping the bits of a channel gives 255 minus its value, so {255, 128, 0} becomes {0, 127,
// 255}.
host::Rgb Inverted(host::Rgb c)
{
    return {static_cast<std::uint8_t>(c.r ^ 0xFF), static_cast<std::uint8_t>(c.g ^ 0xFF),
            static_cast<std::uint8_t>(c.b ^ 0xFF)};
}

// A run of lines from the canvas's current point in one solid one-pixel pen.
void Lines(host::Canvas& canvas, host::Rgb color, std::initializer_list<host::PointPx> points)
{
    // The caller must have moved the current point first. A second call carries on from where the
    // first ended, which is how the two halves of a bevel join. The former pen goes back
    // afterwards, so the pen does not leak into later drawing.
    const host::Pen former = canvas.Use(host::Pen{host::kPenSolid, 1, color});
    for (const host::PointPx& to : points)
        canvas.LineFromCurrent(to);
    (void)canvas.Use(former);
}

}  // namespace

CColorButton::CColorButton(host::Rgb color) : m_color(color) {}

CColorButton::~CColorButton() = default;

// Without a window the colour is just stored, and the first paint picks it up. This lets an owner
// set it before binding the button to its control.
void CColorButton::SetColor(host::Rgb color)
{
    m_color = color;
    if (Handle().Exists())
        Handle().Invalidate(nullptr, true);
}

void CColorButton::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr || (record.action & (kDrawEntire | kDrawSelect | kDrawFocus)) == 0)
        return;
    host::Canvas& canvas = *record.canvas;
    const host::RectPx r = record.rect;
    const int L = r.left, T = r.top, Rt = r.right, B = r.bottom;
    const bool pressed = (record.state & host::kOwnerDrawSelected) != 0;
    const bool focused = (record.state & host::kOwnerDrawFocus) != 0;
    (void)Handle().Text();  // read while painting, as the button's caption, but never drawn

    const host::Brush formerBrush = canvas.Use(host::SolidBrush(m_color));
    canvas.DrawRect(r);
    const host::Rgb formerText = canvas.SetTextRgb(Inverted(m_color));
    const host::Rgb formerBack = canvas.SetBackRgb(m_color);
    // White on the top and left with black on the bottom and right looks raised; swapping the two
    // looks pushed in.
    const host::Rgb first = pressed ? kBlack : kWhite;
    const host::Rgb second = pressed ? kWhite : kBlack;
    if (!focused) {
        (void)canvas.MoveCurrent({Rt, T});
        // For a 40 by 22 button at the origin, the first run goes from (40, 0) to (0, 0) to (0,
        // 21). The second starts there and goes to (39, 21), then up to (39, 1), or to (39, 0)
        // when pressed.
        Lines(canvas, first, {{L, T}, {L, B - 1}});
        Lines(canvas, second, {{Rt - 1, B - 1}, {Rt - 1, pressed ? T : T + 1}});
    } else {
        (void)canvas.MoveCurrent({pressed ? Rt - 1 : Rt - 2, T + 1});
        // With the focus the bevel moves one pixel inwards, because the black frame drawn next
        // takes the outer edge. The dotted frame lies further in, in the inverted colour so that
        // it stands out from the face.
        Lines(canvas, first, {{L + 1, T + 1}, {L + 1, B - 2}});
        Lines(canvas, second, {{Rt - 2, B - 2}, {Rt - 2, T + 1}});
        (void)canvas.MoveCurrent({Rt, T});
        Lines(canvas, kBlack, {{L, T}, {L, B}, {Rt, B}, {Rt, T}});
        const host::Pen formerPen = canvas.Use(host::Pen{host::kPenDot, 0, Inverted(m_color)});
        (void)canvas.MoveCurrent({Rt - 4, T + 3});
        for (const host::PointPx to : {host::PointPx{L + 3, T + 3}, host::PointPx{L + 3, B - 4},
                                       host::PointPx{Rt - 4, B - 4}, host::PointPx{Rt - 4, T + 3}})
            canvas.LineFromCurrent(to);
        (void)canvas.Use(formerPen);
    }
    (void)canvas.SetTextRgb(formerText);
    (void)canvas.SetBackRgb(formerBack);
    (void)canvas.Use(formerBrush);
}

bool CColorButton::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kDrawItem || m.lParam == 0)
        return false;
    const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
    // The record is checked for a button before drawing; a result of 1 with true reports the
    // message as handled.
    if (record->controlType != host::kOwnerDrawButton)
        return false;
    DrawItem(*record);
    result = 1;
    return true;
}
