// The capacity check dialog: its template, the sizes it keeps in KxConfig.ini and its buttons.
#include "AddIn/KxKXCAL/buildmulti/capacity_check_dialog.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/buildmulti/buildmulti_state.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"
#include "hostutil/commands.h"
#include "kxcomn/data/one_decimal.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace chk = kxcal::check_ids;

constexpr wchar_t kCheckSection[] = L"BUILDMULTI";
constexpr wchar_t kCheckHeightKey[] = L"TEXT_HEIGHT";
constexpr wchar_t kCheckWidthKey[] = L"TEXT_WIDTH";

host::DialogTemplate CheckTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = chk::kResource,
                           .caption = L"容量確認",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 160, 92}};
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    const unsigned push = kTabStop | kButtonPush;
    t.items = {
        {chk::kIndoor,
         L"Button",
         L"室内機",
         {14, 14, 70, 26},
         kTabStop | kGroup | kButtonAutoRadio},
        {chk::kOutdoor, L"Button", L"室外機", {80, 14, 140, 26}, kButtonAutoRadio},
        {-1, L"Button", L"機器", {7, 4, 153, 32}, kButtonGroupBox},
        {-1, L"Static", L"文字高さ", {14, 42, 60, 52}, 0},
        {chk::kTextHeight, L"Edit", L"", {64, 40, 120, 53}, edit},
        {-1, L"Static", L"文字幅", {14, 58, 60, 68}, 0},
        {chk::kTextWidth, L"Edit", L"", {64, 56, 120, 69}, edit},
        {host::kIdOk, L"Button", L"実行", {7, 74, 53, 88}, kTabStop | kButtonDefaultPush},
        {chk::kErase, L"Button", L"削除", {57, 74, 103, 88}, push},
        {host::kIdCancel, L"Button", L"戻る", {107, 74, 153, 88}, push},
    };
    return t;
}

std::wstring CheckSettingsFile()
{
    std::wstring folder;
    if (!KxComn_GetSystemPath(folder) || folder.empty())
        return {};
    if (folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder + L"KxConfig.ini";
}

void SendCheckCommand(const wchar_t* command)
{
    // No cancelling of a running command; the document left as it is, finished even when
    // another drawing has become current.
    (void)ApiComn_sendCommand(command, false, false, true);
}

}  // namespace

cKBms_CheckDlg::cKBms_CheckDlg(int radio, host::Window* parent)
    : host::Dialog(CheckTemplate(), parent),
      m_radio(radio),
      m_heightText(kxcal::BuildMulti().checkTextHeight),
      m_widthText(kxcal::BuildMulti().checkTextWidth),
      m_parent(parent)
{
}

cKBms_CheckDlg::~cKBms_CheckDlg() = default;

bool cKBms_CheckDlg::CreateCheckWindow()
{
    return CreateModeless(m_parent);
}

bool cKBms_CheckDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    CalComn_PlaceAtViewCorner(Handle());
    m_settingsFile = CheckSettingsFile();
    if (!m_settingsFile.empty()) {
        const std::wstring height =
            host::ReadProfileString(m_settingsFile, kCheckSection, kCheckHeightKey, L"", 256);
        const std::wstring width =
            host::ReadProfileString(m_settingsFile, kCheckSection, kCheckWidthKey, L"", 256);
        if (!height.empty())
            m_heightText = height;
        if (!width.empty())
            m_widthText = width;
    }
    (void)host::Send(Item(chk::kIndoor), host::msg::kButtonSetCheck,
                     m_radio == 0 ? host::kChecked : host::kUnchecked);
    (void)host::Send(Item(chk::kOutdoor), host::msg::kButtonSetCheck,
                     m_radio == 1 ? host::kChecked : host::kUnchecked);
    (void)Item(chk::kTextHeight).SetText(m_heightText);
    (void)Item(chk::kTextWidth).SetText(m_widthText);
    // Another command closes the dialog as 戻る would, but sends nothing.
    KxComn_SetCurrentWindow(Handle(), false, chk::kCloseQuietly, 2, 0);
    return true;
}

void cKBms_CheckDlg::ReadControls()
{
    if (host::Send(Item(chk::kIndoor), host::msg::kButtonGetCheck) == host::kChecked)
        m_radio = 0;
    else if (host::Send(Item(chk::kOutdoor), host::msg::kButtonGetCheck) == host::kChecked)
        m_radio = 1;
    m_heightText = Item(chk::kTextHeight).Text();
    m_widthText = Item(chk::kTextWidth).Text();
}

void cKBms_CheckDlg::OnAccept()
{
    ReadControls();
    const double height = host::WtoF(m_heightText.c_str());
    const double width = host::WtoF(m_widthText.c_str());
    if (height <= 0.0 || width <= 0.0) {
        (void)host::ShowMessageBox(Handle(), kxcal::LoadText(kxcal::res::kBadTextSize),
                                   kxcal::LoadText(kxcal::res::kErrorCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    kxcal::BuildMultiState& state = kxcal::BuildMulti();
    state.checkTextHeight = kxcomn::OneDecimalText(height);
    state.checkTextWidth = kxcomn::OneDecimalText(width);
    if (!m_settingsFile.empty()) {
        (void)host::WriteProfileString(m_settingsFile, kCheckSection, kCheckHeightKey,
                                       state.checkTextHeight);
        (void)host::WriteProfileString(m_settingsFile, kCheckSection, kCheckWidthKey,
                                       state.checkTextWidth);
    }
    SendCheckCommand(L"KX_CAL_CAPACHECK");
}

void cKBms_CheckDlg::OnDismiss()
{
    Leave(true);
}

void cKBms_CheckDlg::Leave(bool back)
{
    if (close_pLastWnd == Handle())
        KxceComn_ClearCurrentWindow(false);
    End(host::kIdCancel);
    if (back)
        SendCheckCommand(L"KX_CAL_BUILMULTI");
}

host::LResult cKBms_CheckDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == chk::kCloseQuietly) {
        Leave(false);
        return 0;
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        host::LowWord(m.wParam) == chk::kErase) {
        const int answer =
            host::ShowMessageBox(Handle(), kxcal::LoadText(kxcal::res::kEraseCapacityQuestion),
                                 kxcal::LoadText(kxcal::res::kCapacityCheckCaption),
                                 host::MessageBoxButtons::YesNo, host::MessageBoxIcon::Question);
        if (answer == host::kIdYes)
            SendCheckCommand(L"KX_CAL_REMOVECAPA");
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
