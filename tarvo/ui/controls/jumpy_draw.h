// CJumpyDraw: a static control that shows one line of text as a short animation. The text first
// stands whole; then, one timer tick at a time, its characters settle from the left while the
// rest is shown randomly swapped, until the final text stands still. It is drawn with a shadow on
// a band of stripes inside a sunken frame. Main thread only.
#pragma once

#include "host/ui/font_object.h"
#include "host/ui/label.h"
#include "host/ui/painting.h"

#include <cstdint>
#include <string>

namespace host {
class Canvas;
}

class CJumpyDraw : public host::Label {
public:
    static constexpr std::uintptr_t kTimerId = 2310;

    CJumpyDraw();
    // Deletes the control's font.
    ~CJumpyDraw() override;

    // Starts the animation of text over durationMs with an italic font of face and height; the
    // colours are stored, duration, face and height serve this start only. The timer ticks every
    // durationMs / characters. An empty text starts nothing and changes nothing. False then, or
    // when the control has no window.
    bool Play(const std::wstring& text, int durationMs, const std::wstring& face, int height,
              host::Rgb textColor, host::Rgb shadowColor, host::Rgb bandColor1,
              host::Rgb bandColor2);
    // The same start from the stored properties, with an upright font; false as Play.
    bool Restart();

    const std::wstring& GetText() const { return m_finalText; }
    // Sets the final and the shown text.
    void SetText(const std::wstring& text);
    int GetDuration() const { return m_durationMs; }
    void SetDuration(int durationMs) { m_durationMs = durationMs; }
    const std::wstring& GetFaceName() const { return m_faceName; }
    void SetFaceName(const std::wstring& face) { m_faceName = face; }
    int GetFontHeight() const { return m_fontHeight; }
    void SetFontHeight(int height) { m_fontHeight = height; }
    host::Rgb GetTextColor() const { return m_textColor; }
    void SetTextColor(host::Rgb color) { m_textColor = color; }
    host::Rgb GetShadowColor() const { return m_shadowColor; }
    void SetShadowColor(host::Rgb color) { m_shadowColor = color; }
    host::Rgb GetBandColor1() const { return m_bandColor1; }
    void SetBandColor1(host::Rgb color) { m_bandColor1 = color; }
    host::Rgb GetBandColor2() const { return m_bandColor2; }
    void SetBandColor2(host::Rgb color) { m_bandColor2 = color; }

    // The text shown now: the final text, or a state of the animation.
    const std::wstring& ShownText() const { return m_shownText; }
    // The font the control draws with (owned by the control).
    const host::FontSpec* FontOfControl() const { return host::FontObjectSpec(m_font); }

    host::LResult OnMessage(host::Message& m) override;

protected:
    void OnPaint(host::Message& m);
    void OnTimer();
    // Swaps characters of tail at random, showing prefix + tail after each pass.
    void Shuffle(const std::wstring& prefix, std::wstring& tail);
    // Stripes across rect with a three-pixel sunken frame round them.
    void PaintBands(host::Canvas& canvas, const host::RectPx& rect, int bands) const;

private:
    bool Start(const std::wstring& text, int durationMs, const std::wstring& face, int height,
               bool italic);
    void ReplaceFont(const host::FontSpec& spec);
    void OnBound() override;

    std::wstring m_finalText = L"The quick brown fox jumps over the lazy dog. 1234567890";
    std::wstring m_shownText = m_finalText;
    int m_step = -1;
    int m_durationMs = 1000;
    std::wstring m_faceName = L"MS Sans Serif";
    int m_fontHeight = 24;
    host::Rgb m_textColor{0, 255, 0};
    host::Rgb m_shadowColor{0, 0, 0};
    host::Rgb m_bandColor1{123, 158, 198};
    host::Rgb m_bandColor2{0, 0, 255};
    host::FontHandle m_font = host::kNoFont;
};
