// The animated text control: its timer steps, the seeded shuffle and the off-screen paint.
#include "tarvo/ui/controls/jumpy_draw.h"

#include "host/base/random.h"
#include "host/ui/canvas.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kJumpyBandCount = 60;
constexpr int kJumpyShufflePasses = 10;
constexpr int kJumpySwapsPerPass = 3;
constexpr host::Rgb kJumpyBandFill{153, 51, 51};

host::FontSpec JumpyFontSpec(const std::wstring& face, int height, bool italic)
{
    host::FontSpec spec;
    spec.height = height;
    spec.italic = italic;
    spec.faceName = face;
    return spec;
}

}  // namespace

CJumpyDraw::CJumpyDraw()
{
    m_font = host::CreateFontObject(JumpyFontSpec(m_faceName, m_fontHeight, false));
}

CJumpyDraw::~CJumpyDraw()
{
    // The window goes first, so it never paints with a deleted font.
    if (Handle().Exists())
        (void)Handle().Destroy();
    host::DeleteFontObject(m_font);
}

void CJumpyDraw::OnBound()
{
    host::SetWindowFont(Handle(), m_font, false);
}

void CJumpyDraw::SetText(const std::wstring& text)
{
    m_finalText = text;
    m_shownText = text;
}

void CJumpyDraw::ReplaceFont(const host::FontSpec& spec)
{
    const host::FontHandle previous = m_font;
    m_font = host::CreateFontObject(spec);
    host::SetWindowFont(Handle(), m_font, true);
    host::DeleteFontObject(previous);
}

bool CJumpyDraw::Start(const std::wstring& text, int durationMs, const std::wstring& face,
                       int height, bool italic)
{
    // The interval divides the duration by the characters: an empty text has no animation.
    if (text.empty() || Handle().IsNull())
        return false;
    ReplaceFont(JumpyFontSpec(face, height, italic));
    SetText(text);
    m_step = -1;
    const int interval = durationMs / static_cast<int>(text.size());
    return host::StartTimer(Handle(), kTimerId, static_cast<std::uint32_t>(std::max(interval, 0)));
}

bool CJumpyDraw::Play(const std::wstring& text, int durationMs, const std::wstring& face,
                      int height, host::Rgb textColor, host::Rgb shadowColor, host::Rgb bandColor1,
                      host::Rgb bandColor2)
{
    if (text.empty() || Handle().IsNull())
        return false;
    m_textColor = textColor;
    m_shadowColor = shadowColor;
    m_bandColor1 = bandColor1;
    m_bandColor2 = bandColor2;
    return Start(text, durationMs, face, height, true);
}

bool CJumpyDraw::Restart()
{
    return Start(m_finalText, m_durationMs, m_faceName, m_fontHeight, false);
}

void CJumpyDraw::OnTimer()
{
    ++m_step;
    const int length = static_cast<int>(m_finalText.size());
    if (m_step + 1 >= length) {
        (void)host::StopTimer(Handle(), kTimerId);
        m_shownText = m_finalText;
        m_step = -1;
        Handle().Invalidate(nullptr, true);
        return;
    }
    const std::wstring prefix = m_step <= 0 ? std::wstring() : m_finalText.substr(0, m_step);
    std::wstring tail = m_step <= 0 ? m_shownText : m_finalText.substr(m_step);
    Shuffle(prefix, tail);
    m_shownText = prefix + tail;
    Handle().Invalidate(nullptr, true);
}

void CJumpyDraw::Shuffle(const std::wstring& prefix, std::wstring& tail)
{
    if (tail.empty())
        return;
    host::SeedRandomFromTime();
    const int length = static_cast<int>(tail.size());
    for (int pass = 0; pass < kJumpyShufflePasses; ++pass) {
        for (int swap = 0; swap < kJumpySwapsPerPass; ++swap) {
            const int first = host::NextRandom() % length;
            const int second = host::NextRandom() % length;
            std::swap(tail[static_cast<std::size_t>(first)],
                      tail[static_cast<std::size_t>(second)]);
        }
        m_shownText = prefix + tail;
        Handle().Invalidate(nullptr, true);
    }
}

void CJumpyDraw::PaintBands(host::Canvas& canvas, const host::RectPx& rect, int bands) const
{
    const host::Pen previousPen = canvas.Use(host::NullPen());
    const int width = rect.Width() / bands;
    for (int band = 0; band < bands; ++band) {
        const int left = rect.left + band * width;
        const int right = band + 1 == bands ? rect.right : left + width;
        canvas.FillSolid({left, rect.top, right, rect.bottom}, kJumpyBandFill);
    }
    canvas.Use(previousPen);
    host::RectPx frame = rect;
    for (int ring = 0; ring < 3; ++ring) {
        canvas.Draw3dFrame(frame, host::Rgb{0, 0, 0}, host::Rgb{255, 255, 255});
        frame = {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    }
}

void CJumpyDraw::OnPaint(host::Message& m)
{
    host::PaintScope scope(m);
    host::RectPx client = Handle().ClientRect();
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    // Drawn off screen and copied at once, so a tick never shows half a frame.
    host::Canvas offscreen(client.Width(), client.Height());
    offscreen.FillSolid(client, host::SystemColor(host::sys_color::kActiveCaption));
    (void)offscreen.SetBackTransparent(true);
    PaintBands(offscreen, client, kJumpyBandCount);
    if (const host::FontSpec* spec = host::FontObjectSpec(m_font))
        offscreen.Use(host::Font{*spec});
    constexpr unsigned kFlags = host::text_flag::kCenter | host::text_flag::kVCenter |
                                host::text_flag::kSingleLine | host::text_flag::kNoClip;
    (void)offscreen.SetTextRgb(m_shadowColor);
    host::RectPx shadow = client;
    (void)offscreen.DrawTextIn(shadow, m_shownText, kFlags);
    host::RectPx text = {client.left - 4, client.top - 4, client.right, client.bottom};
    (void)offscreen.SetTextRgb(m_textColor);
    (void)offscreen.DrawTextIn(text, m_shownText, kFlags);
    (void)scope.Target().Blit(client, offscreen, {0, 0});
}

host::LResult CJumpyDraw::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kPaint) {
        OnPaint(m);
        return 0;
    }
    if (m.id == host::msg::kTimer && m.wParam == kTimerId) {
        OnTimer();
        return 0;
    }
    return Default(m);
}
