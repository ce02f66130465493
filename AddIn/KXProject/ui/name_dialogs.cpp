/*
 * Builds two small name prompts in memory and checks what is typed before letting them close.
 * Accepting reads the edit box, shows an error and returns if the name will not do, and otherwise
 * stores the name and ends the dialog. A caller should read the name only after the dialog
 * returned OK.
 */
#include "AddIn/KXProject/ui/name_dialogs.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_paths.h"

#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;
namespace nids = kxproject::name_ids;

host::DialogTemplate NewTemplate()
{
    host::DialogTemplate t{.id = nids::kNewDialog,
                           .caption = L"新規ﾌﾟﾛｼﾞｪｸﾄの作成",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 220, 52}};
    // Rectangles here are left, top, right and bottom in dialog units, so the edit box at 62 to
    // 213 is 151 wide.
    t.items.push_back({-1, L"Static", L"ﾌﾟﾛｼﾞｪｸﾄ名：", {7, 9, 60, 18}, 0});
    t.items.push_back({nids::kName, L"Edit", L"", {62, 7, 213, 19}, kBorder | kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {106, 30, 156, 44}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {163, 30, 213, 44}, kTabStop});
    return t;
}

host::DialogTemplate RenameTemplate()
{
    host::DialogTemplate t{.id = nids::kRenameDialog,
                           .caption = L"プロジェクト名の変更",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 220, 70}};
    t.items.push_back({-1, L"Static", L"現在の名称：", {7, 9, 60, 18}, 0});
    // The current name is read-only and has no tab stop, so the Tab key goes straight to the new
    // name.
    t.items.push_back({nids::kName, L"Edit", L"", {62, 7, 213, 19}, kBorder | kEditReadOnly});
    t.items.push_back({-1, L"Static", L"新しい名称：", {7, 27, 60, 36}, 0});
    t.items.push_back({nids::kNewName, L"Edit", L"", {62, 25, 213, 37}, kBorder | kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {106, 48, 156, 62}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {163, 48, 213, 62}, kTabStop});
    return t;
}

// Returns nothing, so OnAccept can leave with "return Refuse(...)". Since End is not called on
// that path, the dialog stays open with the typed text.
void Refuse(unsigned id)
{
    (void)host::ShowMessageBox({}, kxproject::ProjectText(id),
                               kxproject::ProjectText(kxproject::text::kMenuCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

CNewPrjDlg::CNewPrjDlg(int mode, host::Window* parent)
    : host::Dialog(NewTemplate(), parent), m_mode(mode)
{
}

CNewPrjDlg::~CNewPrjDlg() = default;

bool CNewPrjDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    (void)Handle().SetText(kxproject::ProjectText(m_mode == 1 ? kxproject::text::kCopyCaption
                                                              : kxproject::text::kNewCaption));
    return result;
}

void CNewPrjDlg::OnAccept()
{
    const std::wstring name = Item(nids::kName).Text();
    if (name.empty())
        return Refuse(kxproject::text::kNoName);
    if (!kxproject::IsPlainName(name))
        return Refuse(kxproject::text::kBadName);
    // Set only once the name has passed both checks, so Name() stays empty after a cancel.
    m_name = name;
    End(host::kIdOk);
}

CRenamePrj::CRenamePrj(std::wstring current, host::Window* parent)
    : host::Dialog(RenameTemplate(), parent), m_current(std::move(current))
{
}

CRenamePrj::~CRenamePrj() = default;

bool CRenamePrj::OnInit()
{
    // The base class goes first; the current name is then put into the read-only box.
    const bool result = host::Dialog::OnInit();
    (void)Item(nids::kName).SetText(m_current);
    return result;
}

void CRenamePrj::OnAccept()
{
    const std::wstring name = Item(nids::kNewName).Text();
    // An empty name skips the check and ends with OK. The main dialog then treats it as no rename.
    if (!name.empty() && !kxproject::IsPlainName(name))
        return Refuse(kxproject::text::kBadName);
    m_newName = name;
    End(host::kIdOk);
}
