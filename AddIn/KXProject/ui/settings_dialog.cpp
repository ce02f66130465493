#include "AddIn/KXProject/ui/settings_dialog.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_paths.h"
#include "AddIn/KXProject/ui/duct_dialog.h"
#include "AddIn/KXProject/ui/floor_dialog.h"
#include "AddIn/KXProject/ui/pipe_dialog.h"
#include "AddIn/KXProject/ui/shared.h"
#include "AddIn/KXProject/ui/wire_dialog.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <filesystem>
#include <system_error>

namespace {

using namespace host::style;
namespace sids = kxproject::settings_ids;
using kxproject::ProjectText;

constexpr const char* kCustomerTables[] = {"クランベル.csv", "ゼムリンⅡ.csv"};

host::DialogTemplate SettingsTemplate()
{
    host::DialogTemplate t{.id = sids::kDialog,
                           .caption = L"ﾌﾟﾛｼﾞｪｸﾄの設定",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 200, 104}};
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* label, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, label, {x, y, x + w, y + h}, style});
    };
    add(-1, L"Static", L"ﾌﾟﾛｼﾞｪｸﾄ名：", 7, 9, 50, 9, 0);
    add(sids::kName, L"Edit", L"", 58, 7, 135, 12, kBorder | kEditReadOnly);
    add(sids::kFloors, L"Button", L"階・階高さ", 7, 28, 90, 16, kTabStop);
    add(sids::kPipes, L"Button", L"配管材質", 103, 28, 90, 16, kTabStop);
    add(sids::kDucts, L"Button", L"ダクト", 7, 50, 90, 16, kTabStop);
    add(sids::kWiring, L"Button", L"配線高さ", 103, 50, 90, 16, kTabStop);
    add(sids::kClose, L"Button", L"終了", 143, 82, 50, 14, kTabStop);
    return t;
}

}  // namespace

CModPrjDlg::CModPrjDlg(std::wstring project, host::Window* parent)
    : host::Dialog(SettingsTemplate(), parent), m_owner(parent), m_project(std::move(project))
{
}

CModPrjDlg::~CModPrjDlg() = default;

bool CModPrjDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // The dialog opens at the top-left corner of the window that opened it.
    kxproject::PlaceAtTopLeftOf(Handle(),
                                m_owner != nullptr ? m_owner->Handle() : host::WindowHandle());
    const kxproject::Variant variant = kxproject::CurrentVariant();
    if (variant == kxproject::Variant::Mv)
        (void)Item(sids::kWiring).SetText(L"行く先設定");
    (void)Item(sids::kName).SetText(m_project);
    m_store = kxproject::StoreFolder(variant);
    if (m_store.empty()) {
        (void)host::ShowMessageBox({}, ProjectText(kxproject::text::kStoreMissing),
                                   ProjectText(kxproject::text::kMenuCaption));
        End(host::kIdCancel);
    }
    return result;
}

void CModPrjDlg::OnAccept()
{
    End(host::kIdOk);
}

void CModPrjDlg::OnWiring()
{
    if (kxproject::CurrentVariant() == kxproject::Variant::Mv)
        return kxproject::HandProjectToCustomer(m_project);
    CWireDlg wiring(m_store, m_project, this);
    (void)wiring.RunModal();
}

host::LResult CModPrjDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case sids::kFloors: {
                CFloorDlg floors(m_store, m_project, this);
                (void)floors.RunModal();
                return 0;
            }
            case sids::kPipes: {
                CPipeDlg pipes(m_store, m_project, this);
                (void)pipes.RunModal();
                return 0;
            }
            case sids::kDucts: {
                CDuctDlg ducts(m_store, m_project, this);
                (void)ducts.RunModal();
                return 0;
            }
            case sids::kWiring:
                OnWiring();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

namespace kxproject {

void HandProjectToCustomer(const std::wstring& project)
{
    const host::ModuleHandle customer = host::FindLoadedModule(kCustomerModule);
    if (!customer || !IsPlainName(project))
        return;
    using SetIkisakiFn = void (*)(const wchar_t* project);
    const auto call = host::FindExportAs<SetIkisakiFn>(customer, kCustomerExport);
    if (call == nullptr)
        return;
    const std::wstring system = SystemFolder();
    if (!system.empty()) {
        namespace fs = std::filesystem;
        const fs::path custom = host::NormalizePath(JoinPath(system, L"Custom"));
        const fs::path folder = custom / host::ToPath(project);
        std::error_code error;
        fs::create_directories(folder, error);
        for (const char* table : kCustomerTables) {
            const fs::path target = folder / fs::u8path(table);
            if (!fs::exists(target, error))
                fs::copy_file(custom / fs::u8path(table), target, error);
        }
    }
    call(project.c_str());
}

}  // namespace kxproject
