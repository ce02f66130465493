// Dialog 4000: its template, the exchange with the clipping settings, the two actions and the
// place it comes back at.
#include "tarvo/routeedit/edit/clip/clip_dialog.h"

#include "tarvo/routeedit/edit/clip/clip_settings.h"

#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/geometry_px.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::routeedit::clip {

// Lays out the clipping dialog and carries values between its controls and the shared clipping
// settings. DoModal copies the settings into members, ExchangeData moves those to and from the
// controls, and OnMessage writes them back when the cut or restore button is clicked, together
// with the mode the pick loop acts on later. Closing by cancel therefore leaves width, order and
// symbol as they were, while the window's corner is remembered on every destroy and applied by
// OnInit next time.
host::DialogTemplate RootClippingTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kClipTemplateId;
    t.caption = L"隠線処理";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 111, 103};
    const unsigned radio = kButtonAutoRadio | kTabStop;
    constexpr int kStatic = -1;
    // The order of the items matters: kGroup on a first radio button opens a group and the group
    // box after the last one closes it. The symbol buttons stand for 0 to 3 in this order,
    // matching the numbers BreakSymbolEntities draws.
    t.items = {
        {kStatic, L"Static", L"隠線幅", {6, 8, 34, 18}},
        {kClipWidthEdit, L"Edit", L"", {36, 6, 86, 18}, kBorder | kEditAutoHScroll | kTabStop | kGroup},
        {kStatic, L"Static", L"mm", {90, 8, 106, 18}},
        {kClipOrderRadios[0], L"Button", L"上", {12, 34, 46, 44}, radio | kGroup},
        {kClipOrderRadios[1], L"Button", L"下", {56, 34, 90, 44}, radio},
        {kStatic, L"Button", L"切断順位", {4, 22, 107, 48}, kButtonGroupBox | kGroup},
        // The symbols' pictures are drawn as text: a slanted stroke, a vertical stroke, an S.
        {kClipSymbolRadios[0], L"Button", L"なし", {8, 62, 34, 72}, radio | kGroup},
        {kClipSymbolRadios[1], L"Button", L"／", {36, 62, 58, 72}, radio},
        {kClipSymbolRadios[2], L"Button", L"｜", {60, 62, 82, 72}, radio},
        {kClipSymbolRadios[3], L"Button", L"Ｓ", {84, 62, 106, 72}, radio},
        {kStatic, L"Button", L"破断記号", {4, 50, 107, 76}, kButtonGroupBox | kGroup},
        {kClipCutButton, L"Button", L"切断", {4, 82, 36, 96}, kButtonDefaultPush | kTabStop | kGroup},
        {kClipRestoreButton, L"Button", L"回復", {40, 82, 72, 96}, kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {76, 82, 107, 96}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::routeedit::clip

namespace clip = tarvo::routeedit::clip;

RootClipping::RootClipping(host::Window* parent)
    : host::Dialog(clip::RootClippingTemplate(), parent)
{
}

RootClipping::~RootClipping() = default;

int RootClipping::DoModal()
{
    // Read at each opening, so edits left in the members by a cancelled run do not show up again.
    const clip::ClipSettings& settings = clip::Settings();
    m_gapWidth = settings.gapWidth;
    m_cutOrder = settings.cutOrder;
    m_breakSymbol = settings.breakSymbol;
    return RunModal();
}

bool RootClipping::OnInit()
{
    const bool focusFirst = host::Dialog::OnInit();
    if (const auto& corner = clip::Settings().dialogCorner) {
        // The size is taken from the window as created, so just its position changes; with no
        // corner stored yet it stays where it was placed.
        const host::RectPx now = Handle().PlacedRect();
        (void)Handle().Place({corner->first, corner->second, corner->first + now.Width(),
                              corner->second + now.Height()});
    }
    return focusFirst;
}

void RootClipping::ExchangeData(host::DataExchange& exchange)
{
    exchange.Real(clip::kClipWidthEdit, m_gapWidth);
    // The exchange gets the first button's id alone; the value is the position of the checked
    // button within its group.
    exchange.Radio(clip::kClipOrderRadios[0], m_cutOrder);
    exchange.Radio(clip::kClipSymbolRadios[0], m_breakSymbol);
}

host::LResult RootClipping::OnMessage(host::Message& m)
{
    // Last moment at which the window still has a rectangle to read; the message goes on to the
    // base class afterwards.
    if (m.id == host::msg::kDestroy) {
        const host::RectPx placed = Handle().PlacedRect();
        clip::Settings().dialogCorner = std::pair{placed.left, placed.top};
        return host::Dialog::OnMessage(m);
    }
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        if (id == clip::kClipCutButton || id == clip::kClipRestoreButton) {
            // A width that is not a number has been reported; the dialog stays.
            if (!TransferData(true))
                return 0;
            // Reached after a successful transfer, so a rejected width changes none of the
            // settings, the mode included.
            clip::ClipSettings& settings = clip::Settings();
            settings.gapWidth = m_gapWidth;
            settings.cutOrder = m_cutOrder;
            settings.breakSymbol = m_breakSymbol;
            settings.mode =
                id == clip::kClipCutButton ? clip::ClipMode::Cut : clip::ClipMode::Restore;
            // kIdOk is the answer RootClipCommand waits for before it sends the picking command;
            // both buttons give it, and the mode tells them apart.
            End(host::kIdOk);
            return 0;
        }
    }
    // The cancel button is not handled above and ends up here, with the settings' values and mode
    // untouched.
    return host::Dialog::OnMessage(m);
}
