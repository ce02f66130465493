// CZTitleTip: a borderless top-most pop-up laid exactly over a cell or header section whose text
// is cut off, showing the whole text. It passes every click and key on to the window beneath it,
// so it never gets in the way. Window class "CJCOMBOX_TITTILETIP", made on first use.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/framework.h"
#include "host/ui/painting.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr wchar_t kTitleTipClassName[] = L"CJCOMBOX_TITTILETIP";
// A colour argument of Show that leaves the tip's colour as it is.
inline constexpr std::uint32_t kTitleTipDefaultColor = 0xFF000000;

class KXCOMN_API CZTitleTip : public host::Window {
public:
    // Registers the window class unless it exists; throws std::runtime_error when it cannot.
    CZTitleTip();
    ~CZTitleTip() override;

    // Makes the window (owned by owner) unless it exists; true when it exists afterwards.
    virtual bool Create(host::Window* owner);
    void SetOwner(host::Window* owner) { m_owner = owner; }
    bool DestroyWindow();
    void Hide();
    // Shows text over cellRect (owner client coordinates) when it does not fit there; hover
    // (owner client coordinates, null: the cell) is where the mouse may go before the tip hides.
    // Colours: an Rgb, or kTitleTipDefaultColor to keep the tip's own.
    void Show(const host::RectPx& cellRect, const std::wstring& text, int xOffset,
              const host::RectPx* hover, const host::FontSpec* font, std::uint32_t textColor,
              std::uint32_t backColor);
    bool IsShown() const;
    const std::wstring& ShownText() const { return m_text; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

private:
    void OnMouseMove(const host::Message& m);
    void Paint(const host::Message& m);
    void PassOn(const host::Message& m);

    host::Window* m_owner = nullptr;
    bool m_created = false;
    host::RectPx m_hover{};  // tip client coordinates
    std::uint32_t m_lastLeftDownMs = 0;
    bool m_hadLeftDown = false;
    std::wstring m_text;
    host::FontSpec m_font;
    std::optional<host::Rgb> m_textColor;
    std::optional<host::Rgb> m_backColor;
};
