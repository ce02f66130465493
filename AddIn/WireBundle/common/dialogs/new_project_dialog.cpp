#include "AddIn/WireBundle/common/dialogs/new_project_dialog.h"

#include "AddIn/WireBundle/common/files/size_lists.h"

#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"

namespace wirebundle {

namespace {

using namespace host::style;

constexpr NameMode kModes[] = {
    {L"新規プロジェクト", L"プロジェクト名を入力して下さい。"},
    {L"新規パターン", L"パターン名を入力して下さい。"},
    {L"プロジェクトのコピー", L"プロジェクト名を入力して下さい。"},
    {L"パターンの別名保存", L"パターン名を入力して下さい。"},
};

}  // namespace

const NameMode& NameModeOf(int mode)
{
    return kModes[mode < 0 ? 0 : mode > 3 ? 3 : mode];
}

host::DialogTemplate NewProjectTemplate()
{
    host::DialogTemplate t{.id = new_project_ids::kResource,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 203, 67}};
    t.items.push_back({new_project_ids::kPrompt, L"Static", L"", {8, 8, 195, 20}});
    t.items.push_back({new_project_ids::kName,
                       L"Edit",
                       L"",
                       {8, 24, 195, 36},
                       kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {90, 46, 140, 60}, kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {145, 46, 195, 60}, kTabStop});
    return t;
}

}  // namespace wirebundle

CNewProjDlg::CNewProjDlg(int mode, host::Window* owner)
    : host::Dialog(wirebundle::NewProjectTemplate(), owner), m_mode(mode), m_owner(owner)
{
}

CNewProjDlg::~CNewProjDlg() = default;

void CNewProjDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(wirebundle::new_project_ids::kName, m_name);
    exchange.Text(wirebundle::new_project_ids::kPrompt, m_prompt);
}

bool CNewProjDlg::OnInit()
{
    const wirebundle::NameMode& mode = wirebundle::NameModeOf(m_mode);
    m_prompt = mode.prompt;
    (void)Handle().SetText(mode.caption);
    const bool result = host::Dialog::OnInit();
    if (m_owner != nullptr && m_owner->Handle().Exists()) {
        const host::RectPx owner = m_owner->Handle().ScreenRect();
        const host::RectPx own = Handle().ScreenRect();
        const int width = own.right - own.left, height = own.bottom - own.top;
        const int left = owner.left + ((owner.right - owner.left) - width) / 2;
        const int top = owner.top + ((owner.bottom - owner.top) - height) / 2;
        (void)Handle().Place({left, top, left + width, top + height});
    }
    return result;
}

void CNewProjDlg::OnAccept()
{
    if (!TransferData(true))
        return;
    // The name becomes a file name in the project folder: one component only, so that nothing
    // outside the folder is ever created, copied or deleted.
    if (!wirebundle::ProjectNameValid(m_name)) {
        (void)host::ShowMessageBox(Handle(), m_prompt, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    End(host::kIdOk);
}
