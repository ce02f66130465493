// A label with its own text and background colours, which can blink between two text colours
// and two backgrounds on a timer, telling a window at each visible phase. Its parent hands it the
// colour request of the label (kControlColorStatic) through TakeColorRequest.
#pragma once

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/painting.h"
#include "host/ui/system_colors.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CColorStaticST : public host::Label {
public:
    ~CColorStaticST() override;

    // A colour, or the button text / button face colour for none.
    void SetTextColor(std::optional<host::Rgb> color);
    void SetBkColor(std::optional<host::Rgb> color);
    void SetBlinkTextColors(host::Rgb phase0, host::Rgb phase1);
    void SetBlinkBkColors(host::Rgb phase0, host::Rgb phase1);
    // On: blink from phase 0 with the speed 0 (2000 ms), 1 (1000 ms), 2 (500 ms) or any other
    // value taken as milliseconds; off: stop.
    void EnableTextBlinking(bool on, unsigned speed);
    void EnableBkBlinking(bool on, unsigned speed);
    // The window told (message, wParam: the label's id) at each phase 1.
    void SetBlinkNotify(host::WindowHandle window, host::MessageId message = 1024);
    host::Rgb BkColor() const { return m_background; }
    static const wchar_t* Version() { return L"1.0"; }
    static int VersionNumber() { return 10; }
    unsigned TimerInterval() const { return m_intervalMs; }  // 0 while it does not blink

    // The colours for the label's painting: the canvas's text colour and the record's brush.
    void TakeColorRequest(host::Canvas& canvas, host::ControlColorRecord& record) const;

    host::LResult OnMessage(host::Message& m) override;

    static unsigned BlinkIntervalMs(unsigned speed);

private:
    void Blink(bool text, bool on, unsigned speed);
    void StopTimer();

    static constexpr std::uintptr_t kTimerId = 1;
    host::Rgb m_text = host::SystemColor(host::sys_color::kButtonText);
    std::array<host::Rgb, 2> m_blinkText{m_text, m_text};
    host::Rgb m_background = host::SystemColor(host::sys_color::kButtonFace);
    std::array<host::Rgb, 2> m_blinkBackground{m_background, m_background};
    bool m_textBlinking = false;
    int m_textPhase = 0;
    bool m_bkBlinking = false;
    int m_bkPhase = 0;
    unsigned m_intervalMs = 0;
    host::WindowHandle m_notify{};
    host::MessageId m_notifyMessage = 1024;
};
