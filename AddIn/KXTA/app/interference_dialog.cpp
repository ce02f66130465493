// The interference-check dialog's handlers.
#include "AddIn/KXTA/app/interference_dialog.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/app/tag_settings.h"
#include "AddIn/KXTA/settings/ta_settings.h"

#include "hostutil/commands_core.h"

#include "host/base/format.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document_view.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = kxta::interference_dialog;

constexpr wchar_t kEscapeChar = 0x1B;
// Room left below the cut line when CutToTopGroup shortens the window.
constexpr int kCutMarginPx = 10;

// What each button sends, and whether it stores the tag settings first.
struct InterferenceButton {
    int id;
    const wchar_t* command;
    bool storesTags;
};
// The four rows with true are those whose commands read the tag settings before their body runs. A
// new command of that kind needs true as well, or it would work with the values stored earlier.
constexpr InterferenceButton kInterferenceButtons[] = {
    {ids::kRouteRoute, L"KX_TA_PIPECOM", false},
    {ids::kRouteEquipment, L"KX_TA_EQUIPCOM", false},
    {ids::kRouteStructure, L"KX_TA_KutaiCom", true},
    {ids::kClear, L"KX_TA_CLEARCOM", false},
    {ids::kAllBeams, L"KX_TA_KutaiTCom", true},
    {ids::kSleeveTag, L"KX_TA_TAGCOM", true},
    {ids::kClearTags, L"KX_TA_CLEARTAGCOM", false},
    {ids::kBeamThrough, L"KX_TA_PENETRATINGBEAMCOM", true},
    {ids::kBeamClear, L"KX_TA_BEAMCLEARCOM", false},
    {ids::kSleeveCheck, L"KX_TA_SLEEVECHKCOM", false},
    {ids::kArrowClear, L"KX_TA_SLEEVEARRORCLEARCOM", false},
    {ids::kSlabSleeves, L"KX_TA_SURABUPENETRATINGCOM", false},
    {ids::kMoveSleeves, L"KX_TA_ATMOVESLEEVECOM", false},
};

int CheckStateOf(host::WindowHandle box)
{
    return static_cast<int>(host::Send(box, host::msg::kButtonGetCheck, 0, 0));
}

void SetChecked(host::WindowHandle box)
{
    (void)host::Send(box, host::msg::kButtonSetCheck, host::kChecked, 0);
}

}  // namespace

cKXta_InterferenceDlg::cKXta_InterferenceDlg(host::Window* parent)
    : host::Dialog(InterferenceDialogTemplate(), parent)
{
}

cKXta_InterferenceDlg::~cKXta_InterferenceDlg() = default;

// Answers from the members, not from the controls: what the user has typed or ticked since is not
// seen here, and before the first SetTagSetting the values are 0.0 and 0.
bool cKXta_InterferenceDlg::GetTagSetting(double& textHeight, int& writeElevation) const
{
    textHeight = m_textHeight;
    writeElevation = m_writeElevation;
    return true;
}

bool cKXta_InterferenceDlg::SetTagSetting(double textHeight, int writeElevation)
{
    (void)Item(ids::kTextHeight).SetText(host::Format(L"%.1f", textHeight));
    SetChecked(Item(ids::kWriteElevation));
    // The member keeps the full value while the field shows one decimal: 3.14 is kept, "3.1" is
    // shown.
    m_textHeight = textHeight;
    m_writeElevation = writeElevation;
    return true;
}

bool cKXta_InterferenceDlg::OnInit()
{
    host::Dialog::OnInit();
    (void)m_textHeightField.Bind(Item(ids::kTextHeight));
    PlaceOnActiveView();
    // Needed by the read just below, and later by OnButton and OnClose, which write to the same
    // file.
    m_settingsPath = kxta::TaSettingsPath();
    (void)Item(ids::kTextHeight)
        .SetText(kxta::ReadIniValue(kxta::LoadText(kxta::res::kCustomSection),
                                    kxta::LoadText(kxta::res::kTagHeightKey), m_settingsPath));
    CutToTopGroup();
    // The tick is not read from the settings file: the height is carried over from the last use,
    // the tick starts set each time.
    SetChecked(Item(ids::kWriteElevation));
    return true;
}

// Moves the window to the top left corner of the first drawing window and keeps its size: with the
// view's left at 50, a dialog spanning 400 to 700 goes to 50 to 350. Without a drawing window it
// stays where it is.
void cKXta_InterferenceDlg::PlaceOnActiveView()
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (views.empty())
        return;
    const host::RectPx view = views.front().ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    (void)Handle().Place({view.left, view.top, view.left + own.right - own.left,
                          view.top + own.bottom - own.top});
}

void cKXta_InterferenceDlg::CutToTopGroup()
{
    const host::RectPx own = Handle().ScreenRect();
    // Measured from the window's top edge, so the caption is included: a top at 100 and a cut line
    // at 260 give 160 + 10 = 170 pixels.
    const int height = Item(ids::kCutLine).ScreenRect().top - own.top + kCutMarginPx;
    (void)Handle().PlaceEx(host::PlaceNotTopmost(),
                           {own.left, own.top, own.right, own.top + height}, host::place::kNoMove);
    (void)Item(ids::kCutLine).Show(host::ShowCommand::Hide);
    (void)Item(ids::kWholeGroup).Show(host::ShowCommand::Hide);
    (void)Item(ids::kTopGroup).Show(host::ShowCommand::NoActivate);
}

// Looks the button up in the table and sends its command; an id without a row does nothing.
void cKXta_InterferenceDlg::OnButton(int id)
{
    for (const InterferenceButton& button : kInterferenceButtons) {
        if (button.id != id)
            continue;
        // Stored before the command is sent, because the command reads the settings back from the
        // file.
        if (button.storesTags)
            kxta::StoreTagSettings(m_settingsPath, Item(ids::kTextHeight).Text(),
                                   CheckStateOf(Item(ids::kWriteElevation)));
        (void)hostutil::SendCommandLine(button.command, true, false, false);
        return;
    }
}

void cKXta_InterferenceDlg::OnDismiss()
{
    // Hidden, not destroyed: only the close box ends the dialog.
    (void)Handle().Show(host::ShowCommand::Hide);
}

void cKXta_InterferenceDlg::OnAccept() { OnDismiss(); }

void cKXta_InterferenceDlg::OnClose()
{
    // Hiding alone would keep the dialog for its next use; the steps after it belong to the close
    // box: the stored elevation is cleared, a waiting command is cancelled, and End comes last.
    OnDismiss();
    kxta::ClearTagElevation(m_settingsPath);
    // A check still waiting for input is cancelled, as two Escapes typed on the command line.
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    // Posted, not sent, so the command line handles them after this handler has moved on.
    for (int i = 0; i < 2; ++i)
        (void)host::Post(line, host::msg::kChar, static_cast<host::WParam>(kEscapeChar), 0);
    End(host::kIdCancel);
}

host::LResult cKXta_InterferenceDlg::OnMessage(host::Message& m)
{
    // The answer 1 keeps the keyboard focus in the panel, so that the text height can be typed
    // while the drawing stays active.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // Taken here so that the close box reaches OnClose; the base class handling would not run its
    // clean-up.
    if (m.id == host::msg::kClose) {
        OnClose();
        return 0;
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        // OK and Cancel go on to the base class, as does the check box; every other click is
        // looked up in the button table.
        if (id != host::kIdCancel && id != host::kIdOk && id != ids::kWriteElevation) {
            OnButton(id);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
