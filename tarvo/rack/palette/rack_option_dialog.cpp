// The cable-rack options dialog and its runner for the main dialog bar.
#include "tarvo/rack/palette/rack_option_dialog.h"

#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace option_ids = tarvo::rack::crack_option;
namespace rack_palette_ids = tarvo::rack::view_ids;
namespace ctl = tarvo::duct::controls;

constexpr wchar_t kDefaultAngle[] = L"45";
constexpr wchar_t kAngleRefused[] = L"\n90.0 > Slope Angle > 0.0\n";

bool IsSlopeAngle(const std::wstring& text)
{
    // Blank text is refused before the conversion, so the range test never has to judge an empty
    // entry.
    if (host::Trim(text).empty())
        return false;
    const double angle = host::WtoF(text);
    // Both limits are excluded: 0 and 90 are refused, while 0.5 and 89.5 pass.
    return angle > 0.0 && angle < 90.0;
}

}  // namespace

CCrackOption::CCrackOption(CCRackView& palette, host::Window* parent)
    : host::Dialog(tarvo::rack::CrackOptionTemplate(), parent), m_palette(palette)
{
}

bool CCrackOption::OnInit()
{
    (void)host::Dialog::OnInit();
    // The template gives Cancel the same rectangle as OK, so Cancel has to be hidden for OK to be
    // seen there.
    for (const int hidden : {host::kIdCancel, option_ids::kHiddenEdit})
        ctl::Show(Item(hidden), false);
    const struct {
        int own;
        int palettes;
    } follows[] = {{option_ids::kUpButton, rack_palette_ids::kSlopeUpButton},
                   {option_ids::kDownButton, rack_palette_ids::kSlopeDownButton},
                   {option_ids::kAngleList, rack_palette_ids::kSlopeAngle}};
    // A control that is disabled in the palette is disabled here too. Nothing is enabled by this
    // loop, so the other controls keep the state the template gave them.
    for (const auto& follow : follows)
        if (!m_palette.Item(follow.palettes).IsEnabled())
            ctl::Enable(Item(follow.own), false);

    const host::WindowHandle paletteAngle = m_palette.Item(rack_palette_ids::kSlopeAngle);
    m_angleText = paletteAngle.Text();
    // The default goes into the palette as well as the dialog, so both show the same angle from
    // the start.
    if (m_angleText.empty()) {
        m_angleText = kDefaultAngle;
        paletteAngle.SetText(m_angleText);
    }
    const host::WindowHandle angles = Item(option_ids::kAngleList);
    // This gives 17 entries from 5 to 85. "%2d" pads the first to " 5", which is why the text is
    // trimmed before it goes to the palette.
    for (int angle = 5; angle <= 85; angle += 5)
        (void)ctl::Add(angles, host::Format(L"%2d", angle));
    angles.SetText(m_angleText);

    const host::WindowHandle risers = Item(option_ids::kRiserList);
    const host::WindowHandle paletteRisers = m_palette.Item(rack_palette_ids::kRiserList);
    ctl::Reset(risers);
    // The rows are copied in order, so a row number means the same riser in both lists. The
    // selection taken over below and the index kept on OK depend on that.
    for (int row = 0; row < ctl::Count(paletteRisers); ++row)
        (void)ctl::Add(risers, ctl::ItemText(paletteRisers, row));
    m_initialRiserIndex = ctl::Selection(paletteRisers);
    if (m_initialRiserIndex >= 0)
        ctl::Select(risers, m_initialRiserIndex);
    else
        risers.SetText(paletteRisers.Text());
    ctl::SetCheck(Item(option_ids::kSmallHeightCheck), m_smallHeightDifference != 0);
    return true;
}

// An invalid angle keeps the dialog open, while OnAccept replaces it with the default. The riser
// and the check box are not read on this path; m_riserIndex and m_smallHeightDifference stay as
// they were before the dialog opened.
void CCrackOption::OnSlopeButton(int code)
{
    const std::wstring text = Item(option_ids::kAngleList).Text();
    if (!IsSlopeAngle(text)) {
        host::Print(kAngleRefused);
        (void)Item(option_ids::kAngleList).TakeFocus();
        return;
    }
    m_palette.Item(rack_palette_ids::kSlopeAngle).SetText(host::Trim(text));
    End(code);
}

void CCrackOption::OnAccept()
{
    const host::WindowHandle angles = Item(option_ids::kAngleList);
    // The text is settled first, then stored and written to the palette, so the dialog,
    // m_angleText and the palette all end with the same valid angle.
    std::wstring text = host::Trim(angles.Text());
    if (!IsSlopeAngle(text)) {
        text = kDefaultAngle;
        angles.SetText(text);
    }
    m_angleText = text;
    m_palette.Item(rack_palette_ids::kSlopeAngle).SetText(text);
    m_riserIndex = ctl::Selection(Item(option_ids::kRiserList));
    m_smallHeightDifference = ctl::IsChecked(Item(option_ids::kSmallHeightCheck)) ? 1 : 0;
    End(host::kIdOk);
}

host::LResult CCrackOption::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int notification = static_cast<int>(host::HighWord(m.wParam));
        // The three buttons are finished here and return 0. Other clicks, OK among them, go on to
        // the base class.
        if (notification == host::notify::kButtonClicked) {
            switch (id) {
                case option_ids::kUpButton:
                    OnSlopeButton(option_ids::kSlopeUp);
                    return 0;
                case option_ids::kDownButton:
                    OnSlopeButton(option_ids::kSlopeDown);
                    return 0;
                case option_ids::kGirderButton:
                    End(option_ids::kGirderChange);
                    return 0;
                default:
                    break;
            }
        }
        // The text is kept as typed, without a range check; OnAccept settles it. There is no
        // return, so the base class still receives the message.
        if (id == option_ids::kAngleList && notification == host::notify::kComboKillFocus)
            m_angleText = Item(option_ids::kAngleList).Text();
    }
    return host::Dialog::OnMessage(m);
}

namespace tarvo::rack {

void InstallRackOptionDialog()
{
    bar::RegisterOptionDialog<bar::CrackOptionValues>([](int, bar::CrackOptionValues& values) {
        // Every value of the dialog comes from the palette: without it there is nothing to offer.
        (void)EnsureCRackView();
        CCRackView* palette = RackPaletteWindow();
        // Leaving here does not touch values, so the bar keeps what it had.
        if (palette == nullptr)
            return host::kIdCancel;
        CCrackOption dialog(*palette, &host::MainFrame());
        // The switch must be set before RunModal, because OnInit sets the check box from it.
        dialog.m_smallHeightDifference = values.bendStyle;
        const int result = dialog.RunModal();
        // Both values are copied back whatever the result code is. Only OnAccept changes the two
        // members, so after any other ending bendStyle is unchanged and combo276 becomes -1.
        values.bendStyle = dialog.m_smallHeightDifference;
        values.combo276 = dialog.m_riserIndex;
        return result;
    });
}

}  // namespace tarvo::rack
