#include "AddIn/WireBundle/common/dialogs/save_as_dialog.h"

#include "AddIn/WireBundle/common/dialogs/project_list_dialog.h"
#include "AddIn/WireBundle/common/drawing_queries.h"
#include "AddIn/WireBundle/common/files/size_lists.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"

namespace wirebundle {

host::DialogTemplate SaveAsTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = save_as_ids::kResource,
                           .caption = L"名前を付けて保存",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 187, 69}};
    t.items.push_back({-1, L"Static", L"プロジェクト名を入力して下さい。", {6, 6, 181, 16}});
    t.items.push_back({save_as_ids::kName,
                       L"Edit",
                       L"",
                       {6, 18, 140, 30},
                       kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back({save_as_ids::kBrowse, L"Button", L"参照", {144, 17, 181, 31}, kTabStop});
    t.items.push_back({-1, L"Static", L"図面ﾌﾟﾛｼﾞｪｸﾄ：", {6, 36, 66, 46}});
    t.items.push_back({save_as_ids::kDrawingProject, L"Static", L"", {68, 36, 181, 46}});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {86, 50, 132, 64}, kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {136, 50, 181, 64}, kTabStop});
    return t;
}

}  // namespace wirebundle

CSaveAsDlg::CSaveAsDlg(std::wstring name, std::wstring storageFolder, host::Window* owner)
    : host::Dialog(wirebundle::SaveAsTemplate(), owner),
      m_name(std::move(name)),
      m_storageFolder(std::move(storageFolder))
{
}

CSaveAsDlg::~CSaveAsDlg() = default;

void CSaveAsDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(wirebundle::save_as_ids::kName, m_name);
}

bool CSaveAsDlg::OnInit()
{
    const std::wstring project = wirebundle::GetProjectNameFromFrame();
    (void)Item(wirebundle::save_as_ids::kDrawingProject)
        .SetText(project.empty() ? std::wstring(L"未設定") : project);
    return host::Dialog::OnInit();
}

void CSaveAsDlg::OnAccept()
{
    if (!TransferData(true))
        return;
    // The name becomes "<storage>\<name>.pr2": one path component only.
    if (!wirebundle::ProjectNameValid(m_name)) {
        (void)host::ShowMessageBox(Handle(), wirebundle::kEnterProjectNameText, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    End(host::kIdOk);
}

host::LResult CSaveAsDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        static_cast<int>(host::LowWord(m.wParam)) == wirebundle::save_as_ids::kBrowse) {
        const std::filesystem::path folder =
            m_storageFolder.empty() ? std::filesystem::path() : host::ToPath(m_storageFolder);
        CProjList list(wirebundle::BuildKind::General, L"", folder, this);
        if (list.RunModal() == host::kIdOk)
            (void)Item(wirebundle::save_as_ids::kName).SetText(list.Result());
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
