#include "AddIn/WireMark/symbols/registration_dialog.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/symbols/maintenance_dialog.h"
#include "AddIn/WireMark/symbols/symbol_library.h"
#include "AddIn/WireMark/symbols/symbol_name_dialog.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace wiremark {

namespace {

host::DialogTemplate RegistrationTemplate()
{
    using namespace host::style;
    return {.id = registration::kResource,
            .caption = L"条数記号登録",
            .style = kPopup | kCaption | kSysMenu,
            .rectDlu = {0, 0, 220, 60},
            .items = {
                {0, L"Static", L"登録する条数記号", {7, 7, 80, 17}},
                {registration::kSymbolName, L"Static", L"", {82, 7, 213, 17}},
                {registration::kMaintenance, L"Button", L"メンテナンス", {7, 38, 67, 53}, kTabStop},
                {registration::kRegister,
                 L"Button",
                 L"登録",
                 {107, 38, 157, 53},
                 kTabStop | kButtonDefaultPush},
                {host::kIdCancel, L"Button", L"閉じる", {163, 38, 213, 53}, kTabStop},
            }};
}

void ShowError(unsigned text)
{
    (void)host::ShowMessageBox({}, LoadText(text), LoadText(res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

bool AppendSortOrderRecord(const std::wstring& name)
{
    const std::wstring path = SortOrderFilePath();
    std::wstring text;
    host::TextEncoding encoding = host::TextEncoding::Utf8;
    if (host::IsRegularFile(path)) {
        auto read = host::ReadTextFile(path);
        if (!read) {
            ShowError(res::kSortOrderSaveFailed);
            return false;
        }
        text = std::move(read->text);
        encoding = read->encoding;
    }
    text += L"\n" + name + L"|1";
    if (host::WriteTextFile(path, text, encoding) != host::Status::Ok) {
        ShowError(res::kSortOrderSaveFailed);
        return false;
    }
    return true;
}

bool SaveSymbolDrawing(const host::Database& drawing, const std::wstring& generatedName,
                       host::Window* parent)
{
    if (generatedName.empty()) {
        ShowError(res::kNoSymbolFileName);
        return false;
    }
    const std::wstring folder = SymbolFolder() + L"\\";
    cInputUserKigou input(parent);
    input.SetName(generatedName);
    input.SetFolder(folder);
    if (input.RunModal() != host::kIdOk || input.Name().empty())
        return false;
    const std::wstring path = folder + input.Name() + L".dxf";
    if (auto written = host::dxf::Write(drawing, host::NormalizePath(path)); !written) {
        // The writer's reason names the file; the old drawing of that name stays whole.
        (void)host::ShowMessageBox({}, written.error().message, LoadText(res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    if (IsSymbolRegistered(input.Name()))
        return true;
    return AppendSortOrderRecord(input.Name());
}

}  // namespace wiremark

cUserEntoryDlg::cUserEntoryDlg(host::Window* parent)
    : host::Dialog(wiremark::RegistrationTemplate(), parent)
{
}

cUserEntoryDlg::~cUserEntoryDlg() = default;

void cUserEntoryDlg::SetSymbol(const host::Database* drawing, std::wstring generatedName)
{
    m_drawing = drawing;
    m_generatedName = std::move(generatedName);
}

bool cUserEntoryDlg::OnInit()
{
    (void)Item(wiremark::registration::kSymbolName).SetText(m_generatedName);
    return true;
}

void cUserEntoryDlg::OnAccept()
{
    if (m_drawing != nullptr && wiremark::SaveSymbolDrawing(*m_drawing, m_generatedName, this))
        End(host::kIdOk);
}

host::LResult cUserEntoryDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        host::LowWord(m.wParam) == wiremark::registration::kMaintenance) {
        cMaintenanceDlg maintenance(this);
        (void)maintenance.RunModal();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
