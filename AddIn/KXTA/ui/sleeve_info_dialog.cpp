// The sleeve-creation dialog's handlers.
#include "AddIn/KXTA/ui/sleeve_info_dialog.h"

#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "hostutil/commands_core.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/editor/command_line.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document_view.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"

#include <cstdlib>

namespace {

namespace sids = kxta::sleeve_dialog;

constexpr wchar_t kSleeveEscapeChar = 0x1B;
constexpr std::size_t kConfigBuffer = 260;
constexpr wchar_t kConfigSectionName[] = L"KXTA";
constexpr wchar_t kWriteElevationKey[] = L"WRITE_ELEVATION";
constexpr wchar_t kTextHeightKey[] = L"TEXT_HEIGHT";
constexpr const wchar_t* kUseSymbols[] = {L"P", L"M", L"E", L"A"};

double NumberIn(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);  // no number reads as 0
}

host::ComboBox* Combo(host::WindowHandle handle)
{
    return dynamic_cast<host::ComboBox*>(host::Window::FromHandle(handle));
}

void FillCombo(host::WindowHandle handle, const std::vector<std::wstring>& entries)
{
    host::ComboBox* box = Combo(handle);
    if (box == nullptr)
        return;
    box->ResetContent();
    for (const std::wstring& entry : entries)
        (void)box->AddString(entry);
    if (box->Count() > 0)
        (void)box->SetSelection(0);
    else
        (void)box->AddString(L"");  // one empty entry, not selected
}

// The entry that equals the text (letter case ignored) is selected, else the text is written.
void ShowInCombo(host::WindowHandle handle, const std::wstring& text)
{
    host::ComboBox* box = Combo(handle);
    const int at = box != nullptr ? box->FindStringExact(-1, text) : host::kControlError;
    if (box != nullptr && at >= 0)
        (void)box->SetSelection(at);
    else
        (void)handle.SetText(text);
}

// The text a combo box shows: the typed text of an editable one, the chosen entry of a list.
std::wstring ComboText(host::WindowHandle handle)
{
    host::ComboBox* box = Combo(handle);
    if (box != nullptr &&
        (handle.Style() & host::style::kComboTypeMask) == host::style::kComboDropList)
        return box->Selection() >= 0 ? box->ItemText(box->Selection()) : std::wstring();
    return handle.Text();
}

bool IsChecked(host::WindowHandle button)
{
    return host::Send(button, host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
}

void SetChecked(host::WindowHandle button, bool checked)
{
    (void)host::Send(button, host::msg::kButtonSetCheck,
                     checked ? host::kChecked : host::kUnchecked, 0);
}

}  // namespace

cKXta_SleeveInfoDlg::cKXta_SleeveInfoDlg(host::Window* parent)
    : host::Dialog(SleeveInfoDialogTemplate(), parent)
{
}

cKXta_SleeveInfoDlg::~cKXta_SleeveInfoDlg() = default;

bool cKXta_SleeveInfoDlg::GetSleeveInfo(kxta::KXSleeveParam& param) const
{
    param.useSymbol = ComboText(Item(sids::kUseSymbol));
    param.routeSymbol = ComboText(Item(sids::kRouteSymbol));
    param.mountHeight = NumberIn(ComboText(Item(sids::kMountHeight)));
    param.size1 = NumberIn(ComboText(Item(sids::kSize1)));
    param.size2 = NumberIn(ComboText(Item(sids::kSize2)));
    param.round = IsChecked(Item(sids::kRectangular)) ? 0 : 1;
    param.writeElevation = IsChecked(Item(sids::kWriteElevation)) ? 1 : 0;
    param.textHeight = NumberIn(Item(sids::kTextHeight).Text());
    return true;
}

bool cKXta_SleeveInfoDlg::SetSleeveInfo(const kxta::KXSleeveParam& param)
{
    ShowInCombo(Item(sids::kUseSymbol), param.useSymbol);
    RefreshDependentLists();
    ShowInCombo(Item(sids::kRouteSymbol), param.routeSymbol);
    ShowInCombo(Item(sids::kSize1), host::Format(L"%g", param.size1));
    ShowInCombo(Item(sids::kSize2), host::Format(L"%g", param.size2));
    ShowInCombo(Item(sids::kMountHeight), host::Format(L"%g", param.mountHeight));
    SetChecked(Item(sids::kRectangular), param.round == 0);
    SetChecked(Item(sids::kRound), param.round != 0);
    (void)Item(sids::kTextHeight).SetText(host::Format(L"%.1f", param.textHeight));
    SetChecked(Item(sids::kWriteElevation), param.writeElevation != 0);
    return true;
}

bool cKXta_SleeveInfoDlg::ReadTable(unsigned fileText, unsigned failedText, std::size_t fields,
                                    std::vector<kxta::SleeveTableRow>& rows)
{
    const std::wstring path =
        kxta::AddInFilePath(kxta::GetSystemFolder(), kxta::LoadText(fileText));
    if (!kxta::ReadSleeveTable(path, fields, rows)) {
        host::Print(kxta::LoadText(failedText));
        return false;
    }
    return true;
}

bool cKXta_SleeveInfoDlg::ReadRouteSymbolTable()
{
    return ReadTable(kxta::res::kRouteSymbolTable, kxta::res::kRouteSymbolOpenFailed, 2,
                     m_routeSymbols);
}

bool cKXta_SleeveInfoDlg::ReadSleeveSizeTable()
{
    return ReadTable(kxta::res::kSleeveSizeTable, kxta::res::kSleeveSizeOpenFailed, 3,
                     m_sleeveSizes);
}

bool cKXta_SleeveInfoDlg::ReadMountHeightTable()
{
    return ReadTable(kxta::res::kMountHeightTable, kxta::res::kMountHeightOpenFailed, 2,
                     m_mountHeights);
}

void cKXta_SleeveInfoDlg::RefreshDependentLists()
{
    const kxta::SleeveChoices choices = kxta::ChoicesFor(
        ComboText(Item(sids::kUseSymbol)), m_routeSymbols, m_sleeveSizes, m_mountHeights);
    FillCombo(Item(sids::kRouteSymbol), choices.routeSymbols);
    FillCombo(Item(sids::kSize1), choices.sizes1);
    FillCombo(Item(sids::kSize2), choices.sizes2);
    FillCombo(Item(sids::kMountHeight), choices.heights);
    SetChecked(Item(sids::kRound), true);
    SetChecked(Item(sids::kRectangular), false);
    ShowSecondSize(false);
}

void cKXta_SleeveInfoDlg::ShowSecondSize(bool show)
{
    const host::ShowCommand how = show ? host::ShowCommand::Normal : host::ShowCommand::Hide;
    (void)Item(sids::kSize2).Show(how);
    (void)Item(sids::kTimes).Show(how);
}

void cKXta_SleeveInfoDlg::PlaceOnActiveView()
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (views.empty())
        return;
    const host::RectPx view = views.front().ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    (void)Handle().Place(
        {view.left, view.top, view.left + own.right - own.left, view.top + own.bottom - own.top});
}

void cKXta_SleeveInfoDlg::SetUpTypeButtons()
{
    const host::ModuleHandle module = host::ThisModule();
    RegisterSleeveTypeBitmaps(module);
    const int pictures[2][3] = {{sids::kSquareBitmap, 45, sids::kRectangular},
                                {sids::kCircleBitmap, 48, sids::kRound}};
    for (int i = 0; i < 2; ++i) {
        if (host::LoadModuleImageList(m_typeImages[i], module, pictures[i][0], pictures[i][1],
                                      {255, 0, 255}) < 1)
            continue;
        (void)host::Send(Item(pictures[i][2]), host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(m_typeImages[i].ExtractIcon(0)));
    }
}

void cKXta_SleeveInfoDlg::ReadTagOptions()
{
    if (!kxta::HasConfigQuery())
        return;
    std::wstring folder = kxta::GetSystemFolder();
    if (folder.empty())
        return;
    if (folder.back() != L'\\')
        folder += L"\\";
    m_configPath = folder + L"KxConfig.ini";
    const std::wstring flag =
        host::ReadProfileString(host::NormalizePath(m_configPath), kConfigSectionName,
                                kWriteElevationKey, L"1", kConfigBuffer);
    SetChecked(Item(sids::kWriteElevation), std::wcstol(flag.c_str(), nullptr, 10) != 0);
    (void)Item(sids::kTextHeight)
        .SetText(host::ReadProfileString(host::NormalizePath(m_configPath), kConfigSectionName,
                                         kTextHeightKey, L"2.0", kConfigBuffer));
}

bool cKXta_SleeveInfoDlg::OnInit()
{
    host::Dialog::OnInit();
    const int combos[] = {sids::kUseSymbol, sids::kRouteSymbol, sids::kSize1, sids::kSize2,
                          sids::kMountHeight};
    for (int i = 0; i < 5; ++i)
        (void)m_combos[i].Bind(Item(combos[i]));
    (void)m_textHeightField.Bind(Item(sids::kTextHeight));
    PlaceOnActiveView();
    (void)ReadRouteSymbolTable();
    (void)ReadSleeveSizeTable();
    (void)ReadMountHeightTable();
    if (host::ComboBox* use = Combo(Item(sids::kUseSymbol))) {
        use->ResetContent();
        for (int i = 0; i < 4; ++i)
            (void)use->InsertString(i, kUseSymbols[i]);
        (void)use->SetSelection(0);
    }
    RefreshDependentLists();
    SetChecked(Item(sids::kWriteElevation), true);
    (void)Item(sids::kTextHeight).SetText(host::Format(L"%.1f", 2.0));
    SetUpTypeButtons();
    SetChecked(Item(sids::kRound), true);
    ReadTagOptions();
    return true;
}

void cKXta_SleeveInfoDlg::OnAccept() {}

void cKXta_SleeveInfoDlg::OnDismiss()
{
    if (!m_configPath.empty()) {
        const std::filesystem::path file = host::NormalizePath(m_configPath);
        const std::wstring flag =
            host::Format(L"%d", IsChecked(Item(sids::kWriteElevation)) ? 1 : 0);
        const std::wstring height = Item(sids::kTextHeight).Text();
        (void)host::WriteProfileString(file, kConfigSectionName,
                                       std::wstring_view(kWriteElevationKey),
                                       std::wstring_view(flag));
        (void)host::WriteProfileString(file, kConfigSectionName, std::wstring_view(kTextHeightKey),
                                       std::wstring_view(height));
    }
    // A make-sleeve command still waiting for input is cancelled.
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    (void)host::Post(line, host::msg::kChar, static_cast<host::WParam>(kSleeveEscapeChar), 0);
    // Hidden, not destroyed: the make-sleeve command keeps reading its last values.
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult cKXta_SleeveInfoDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (id == sids::kUseSymbol && code == host::notify::kComboSelChange) {
            RefreshDependentLists();
            return 0;
        }
        if (code == host::notify::kButtonClicked) {
            if (id == sids::kRectangular || id == sids::kRound) {
                const host::LResult result = host::Dialog::OnMessage(m);
                ShowSecondSize(id == sids::kRectangular);
                return result;
            }
            if (id == sids::kRun || id == sids::kClearTags) {
                (void)hostutil::SendCommandLine(
                    id == sids::kRun ? L"KX_TA_MAKESLEEVECOM" : L"KX_TA_CLEARTAGCOM", true, false,
                    false);
                return 0;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}
