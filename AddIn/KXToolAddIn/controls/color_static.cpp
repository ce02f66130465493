/*
 * Keeps a steady colour and a pair of blink colours for both text and background, and picks among
 * them when the parent passes on the paint request. One timer serves both blinks: each tick flips
 * the phase of whichever is on and asks for a repaint, which leads back to TakeColorRequest.
 * m_intervalMs is nonzero exactly while that timer is held to be running.
 */
#include "AddIn/KXToolAddIn/controls/color_static.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

CColorStaticST::~CColorStaticST()
{
    StopTimer();
}

// Only 0, 1 and 2 are steps; 3 already means 3 ms.
unsigned CColorStaticST::BlinkIntervalMs(unsigned speed)
{
    switch (speed) {
        case 0:
            return 2000;
        case 1:
            return 1000;
        case 2:
            return 500;
        default:
            return speed;
    }
}

void CColorStaticST::SetTextColor(std::optional<host::Rgb> color)
{
    m_text = color.value_or(host::SystemColor(host::sys_color::kButtonText));
    Handle().Invalidate();
}

void CColorStaticST::SetBkColor(std::optional<host::Rgb> color)
{
    m_background = color.value_or(host::SystemColor(host::sys_color::kButtonFace));
    Handle().Invalidate();
}

void CColorStaticST::SetBlinkTextColors(host::Rgb phase0, host::Rgb phase1)
{
    m_blinkText = {phase0, phase1};
}

void CColorStaticST::SetBlinkBkColors(host::Rgb phase0, host::Rgb phase1)
{
    m_blinkBackground = {phase0, phase1};
    Handle().Invalidate();
}

void CColorStaticST::EnableTextBlinking(bool on, unsigned speed)
{
    Blink(true, on, speed);
}

void CColorStaticST::EnableBkBlinking(bool on, unsigned speed)
{
    Blink(false, on, speed);
}

void CColorStaticST::Blink(bool text, bool on, unsigned speed)
{
    // Text and background share the timer id, so when both blink, the speed given last drives
    // both.
    StopTimer();
    (text ? m_textBlinking : m_bkBlinking) = on;
    (text ? m_textPhase : m_bkPhase) = 0;
    // If the timer cannot be started the interval stays 0 and the label rests in its phase 0
    // colours.
    if (on && host::StartTimer(Handle(), kTimerId, BlinkIntervalMs(speed)))
        m_intervalMs = BlinkIntervalMs(speed);
}

// May be called repeatedly: after kDestroy has stopped the timer, the destructor finds the
// interval 0 and does nothing more.
void CColorStaticST::StopTimer()
{
    if (m_intervalMs != 0)
        (void)host::StopTimer(Handle(), kTimerId);
    m_intervalMs = 0;
}

void CColorStaticST::SetBlinkNotify(host::WindowHandle window, host::MessageId message)
{
    m_notify = window;
    m_notifyMessage = message;
}

void CColorStaticST::TakeColorRequest(host::Canvas& canvas, host::ControlColorRecord& record) const
{
    (void)canvas.SetTextRgb(m_textBlinking ? m_blinkText[m_textPhase] : m_text);
    record.brush = host::SolidBrush(m_bkBlinking ? m_blinkBackground[m_bkPhase] : m_background);
}

host::LResult CColorStaticST::OnMessage(host::Message& m)
{
    // The interval test lets a tick still queued after StopTimer pass to the label without
    // flipping a phase.
    if (m.id == host::msg::kTimer && m.wParam == kTimerId && m_intervalMs != 0) {
        if (m_textBlinking)
            m_textPhase ^= 1;
        if (m_bkBlinking)
            m_bkPhase ^= 1;
        if (!m_textBlinking && !m_bkBlinking)
            return 0;
        Handle().Invalidate();
        // One blink at 500 ms notifies once a second, at every other tick. If text and background
        // run in opposite phases, each tick notifies.
        if (!m_notify.IsNull() && (m_textPhase == 1 || m_bkPhase == 1))
            (void)host::Post(m_notify, m_notifyMessage, static_cast<host::WParam>(Handle().Id()));
        return 0;
    }
    if (m.id == host::msg::kDestroy)
        StopTimer();
    return host::Label::OnMessage(m);
}
