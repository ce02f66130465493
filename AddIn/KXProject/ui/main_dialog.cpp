/*
 * Runs a modal dialog over the projects of one store folder and turns its buttons into changes to
 * the drawing's stamp or to the store on disk. Opening settles the variant, the system folder and
 * the store folder in that order, since each later step uses the earlier ones, and then fills the
 * list. A click arrives in OnMessage and goes to one handler, which takes its project from the
 * list's selection or from a name dialog; handlers that may have changed the store refill the
 * list. Under the Rvm variant a remembered project is kept beside the stamp and is stamped again
 * on dismissal.
 */
#include "AddIn/KXProject/ui/main_dialog.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_stamp.h"
#include "AddIn/KXProject/project/project_store.h"
#include "AddIn/KXProject/ui/name_dialogs.h"
#include "AddIn/KXProject/ui/settings_dialog.h"
#include "AddIn/KXProject/ui/shared.h"
#include "AddIn/shared/frame_state.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/format.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;
namespace mids = kxproject::main_ids;
using kxproject::ProjectText;
namespace text = kxproject::text;

// Stands in the caption for a missing project under Rvm. It is display text: an unset m_current is
// empty, and OnDismiss also refuses to stamp this text as a project name.
constexpr wchar_t kUnset[] = L"未設定";
// Pixel widths of the single column. The narrow one is for a long list; the 18 pixels between them
// are about the width of a vertical scroll bar.
constexpr int kWideColumn = 310;
constexpr int kNarrowColumn = 292;

host::DialogTemplate MainTemplate()
{
    host::DialogTemplate t{.id = mids::kDialog,
                           .caption = L"未設定 - プロジェクト設定",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 420, 222}};
    // Takes a position and a size but stores left, top, right and bottom: the button at 340, 18
    // sized 66 by 14 is kept as {340, 18, 406, 32}.
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* label, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, label, {x, y, x + w, y + h}, style});
    };
    add(mids::kList, L"ListView", L"", 6, 10, 318, 184,
        kListViewReport | kListViewShowSelAlways | kBorder | kTabStop);
    add(mids::kSet, L"Button", L"設定", 340, 18, 66, 14, kTabStop);
    add(mids::kRelease, L"Button", L"解除", 340, 35, 66, 14, kTabStop);
    add(mids::kCreate, L"Button", L"作成", 340, 70, 66, 14, kTabStop);
    add(mids::kEdit, L"Button", L"編集", 340, 87, 66, 14, kTabStop);
    add(mids::kChangeFolder, L"Button", L"ﾌﾟﾛｼﾞｪｸﾄﾌｫﾙﾀﾞの変更", 336, 122, 74, 14, kTabStop);
    add(mids::kDelete, L"Button", L"削除", 340, 139, 66, 14, kTabStop);
    add(mids::kRename, L"Button", L"名称変更", 340, 156, 66, 14, kTabStop);
    add(mids::kCopy, L"Button", L"コピー", 340, 173, 66, 14, kTabStop);
    add(mids::kFolderText, L"Edit", L"", 6, 200, 318, 14, kBorder | kEditReadOnly);
    add(host::kIdCancel, L"Button", L"終了", 348, 200, 58, 14, kTabStop);
    // The group frames come after their buttons, which they would otherwise hide.
    add(-1, L"Button", L"図面へ設定・解除", 332, 6, 82, 48, kButtonGroupBox);
    add(-1, L"Button", L"作成・編集", 332, 58, 82, 48, kButtonGroupBox);
    add(-1, L"Button", L"管理", 332, 110, 82, 82, kButtonGroupBox);
    return t;
}

void Say(const std::wstring& message, host::MessageBoxIcon icon,
         host::MessageBoxButtons buttons = host::MessageBoxButtons::Ok)
{
    (void)host::ShowMessageBox({}, message, ProjectText(text::kMenuCaption), buttons, icon);
}

// Accepts either slash as an ending, so a folder never gets a second one. An empty folder stays
// empty rather than becoming the root "\".
std::wstring WithSlash(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder;
}

}  // namespace

// The list object exists from construction, but it has no window until OnInit binds it to the list
// control.
CMainDlg::CMainDlg(int mode, host::Window* parent)
    : host::Dialog(MainTemplate(), parent), m_mode(mode), m_list(std::make_unique<CListCtrlEx>())
{
}

// Defined here, where CListCtrlEx is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
CMainDlg::~CMainDlg() = default;

bool CMainDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    kxproject::PlaceOnActiveView(Handle());
    m_variant = kxproject::CurrentVariant();
    m_system = kxproject::SystemFolder();
    // m_system stays empty on this path, and OnDismiss tests for that, so a dialog that never got
    // going leaves the stamp alone.
    if (m_system.empty()) {
        Say(ProjectText(text::kNoSystemFolder), host::MessageBoxIcon::None);
        End(host::kIdCancel);
        return result;
    }
    const std::wstring config = WithSlash(m_system) + L"KxConfig.ini";
    // Rvm is not asked for a folder here; if it has none, it ends up at the missing-store message
    // below.
    if (m_variant != kxproject::Variant::Rvm && kxproject::StoreFolder(m_variant).empty()) {
        const auto chosen = host::BrowseForFolder(ProjectText(text::kChooseStore), m_system);
        if (!chosen || chosen->empty()) {
            End(host::kIdCancel);
            return result;
        }
        (void)host::WriteProfileString(config, ProjectText(text::kMenuCaption),
                                       ProjectText(text::kStoreKey), *chosen);
    }
    (void)m_list->Bind(Item(mids::kList));
    (void)m_list->SetExtendedStyle(kListViewExFullRowSelect | kListViewExGridLines);
    (void)m_list->InsertColumn(0, ProjectText(text::kNameColumn), host::kListColumnLeft, 500);
    // The folder is asked for again instead of taking over the chosen path, so the dialog works
    // with what StoreFolder now reports. If that is still empty, the dialog stays open with an
    // unfilled list.
    m_store = kxproject::StoreFolder(m_variant);
    if (m_store.empty())
        Say(ProjectText(text::kStoreMissing), host::MessageBoxIcon::Error);
    else
        Relist();
    ShowFolder();
    std::wstring project;
    if (kxproject::PrjStamp_GetProject(project))
        SetCaptionFor(project);
    // The remembered project has the last word on the caption under Rvm, so this must follow the
    // stamp's caption above. With nothing remembered the caption shows the unset text even if the
    // drawing carries a stamp.
    if (m_variant == kxproject::Variant::Rvm) {
        m_current = kxproject::ReadCurrentProject(m_variant);
        SetCaptionFor(m_current.empty() ? std::wstring(kUnset) : m_current);
        (void)Item(mids::kChangeFolder).Enable(false);
    }
    return result;
}

void CMainDlg::SetCaptionFor(const std::wstring& project)
{
    // Keeps the part before the first bar: "P1|x" gives "P1". The search starts at index 1, so a
    // bar in first place does not cut the name to nothing, and an empty text passes through
    // unchanged.
    const std::size_t bar = project.find(L'|', 1);
    const std::wstring name = bar == std::wstring::npos ? project : project.substr(0, bar);
    (void)Handle().SetText(host::Format(ProjectText(text::kCaption), name));
}

void CMainDlg::ShowFolder()
{
    (void)Item(mids::kFolderText).SetText(ProjectText(text::kFolderLabel) + m_store);
}

void CMainDlg::Relist()
{
    // The list is filled before the width is chosen, because the width depends on the new row
    // count: 12 rows get 310 pixels, 13 get 292.
    if (m_variant == kxproject::Variant::Rvm)
        (void)kxproject::PrjDlg_ListProjectFolders(m_store, *m_list, -1);
    else
        (void)kxproject::PrjDlg_ListProjects(m_store, *m_list);
    (void)m_list->SetColumnWidth(0, m_list->Count() > 12 ? kNarrowColumn : kWideColumn);
}

int CMainDlg::SelectedCount() const
{
    std::vector<int> rows;
    return m_list->GetSelected(rows);
}

// With rows 1 and 4 selected the list reports {4, 1}, so row 4's name is returned. The range check
// turns a row beyond the end into an empty name, which callers take as nothing selected.
std::wstring CMainDlg::SelectedName() const
{
    std::vector<int> rows;
    if (m_list->GetSelected(rows) == 0 || rows.front() >= m_list->Count())
        return {};
    return m_list->ItemText(rows.front(), 0);  // the selection runs last to first
}

// Returns the spelling in the list, not the one asked for, so the "exists" message names the
// project as the user sees it.
std::wstring CMainDlg::ListedAs(const std::wstring& name) const
{
    for (int row = 0; row < m_list->Count(); ++row)
        if (host::EqualCaseless(m_list->ItemText(row, 0), name))
            return m_list->ItemText(row, 0);
    return {};
}

void CMainDlg::OnSet()
{
    const std::wstring name = SelectedName();
    if (name.empty())
        return;
    kxproject::PrjStamp_Set(name, 0, 0);
    SetCaptionFor(name);
    // Outside the Standard variant the choice is also recorded apart from the drawing.
    if (m_variant != kxproject::Variant::Standard)
        (void)kxproject::WriteCurrentProject(m_variant, name);
    // Must follow the new choice, or OnDismiss would stamp the earlier project over it.
    if (m_variant == kxproject::Variant::Rvm)
        m_current = name;
}

void CMainDlg::OnRelease()
{
    // An empty name is what marks the drawing as having no project. OnDelete comes here too, when
    // the drawing's own project was deleted.
    kxproject::PrjStamp_Set(L"", 0, 0);
    (void)Handle().SetText(ProjectText(text::kNoCaption));
    if (m_variant == kxproject::Variant::Rvm) {
        (void)kxproject::WriteCurrentProject(m_variant, L"");
        // Without this, OnDismiss would stamp the released project again; with it, OnDismiss
        // stamps the empty name.
        m_current.clear();
    }
}

void CMainDlg::OnCreate()
{
    CNewPrjDlg ask(0);
    if (ask.RunModal() != host::kIdOk)
        return;
    // The comparison ignores case, so "abc" is refused while "ABC" is listed. It covers the listed
    // projects, not the folder itself.
    if (const std::wstring listed = ListedAs(ask.Name()); !listed.empty())
        return Say(host::Format(ProjectText(text::kExists), listed), host::MessageBoxIcon::Error);
    // Nothing is created by this method itself. The settings dialog is modal, so the refill below
    // runs after it has closed and shows whatever it left in the store.
    kxproject::OpenProjectSettings(ask.Name(), this);
    Relist();
    (void)m_list->SetColumnWidth(0, m_list->Count() > 10 ? kNarrowColumn : kWideColumn);
}

void CMainDlg::OnEdit()
{
    const std::wstring name = SelectedName();
    if (!name.empty())
        kxproject::OpenProjectSettings(name, this);
}

void CMainDlg::OnChangeFolder()
{
    const auto chosen = host::BrowseForFolder(ProjectText(text::kChooseStore), m_store);
    if (!chosen || chosen->empty())
        return;
    // The member changes before the setting is written, and the result of the write is ignored:
    // this dialog uses the new folder even if it could not be stored.
    m_store = *chosen;
    (void)host::WriteProfileString(kxproject::ConfigFile(), ProjectText(text::kMenuCaption),
                                   ProjectText(text::kStoreKey), m_store);
    Relist();
    ShowFolder();
}

void CMainDlg::OnDelete()
{
    std::vector<int> rows;
    if (m_list->GetSelected(rows) == 0)
        return;
    if (host::ShowMessageBox({}, ProjectText(text::kAskDelete), ProjectText(text::kMenuCaption),
                             host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Question) != host::kIdYes) {
        Relist();
        return;
    }
    std::wstring stamped;
    (void)kxproject::PrjStamp_GetProject(stamped);
    // The stamp can carry more after a bar; only the name before it is compared. Without a bar,
    // find gives npos and the whole text is kept.
    stamped = stamped.substr(0, stamped.find(L'|'));
    bool ownDeleted = false;
    // The list is not refilled inside the loop, so the collected row numbers stay valid until
    // Relist.
    for (int row : rows) {  // last to first
        const std::wstring name = m_list->ItemText(row, 0);
        const int code = kxproject::DeleteProject(m_store, name, m_variant);
        if (code == 0) {
            ownDeleted = ownDeleted || name == stamped;
            continue;
        }
        // A failure asks whether to go on: Yes takes the next row, anything else stops. Projects
        // deleted before that stay deleted, and the refill below shows it.
        if (host::ShowMessageBox({}, host::Format(ProjectText(text::kDeleteFailed), code),
                                 ProjectText(text::kMenuCaption),
                                 host::MessageBoxButtons::YesNo) != host::kIdYes)
            break;
    }
    Relist();
    // The drawing is released only when its own project went.
    if (m_variant == kxproject::Variant::Rvm && ownDeleted)
        OnRelease();
}

void CMainDlg::OnRename()
{
    if (SelectedCount() != 1)
        return;
    const std::wstring old = SelectedName();
    CRenamePrj ask(old);
    // The rename dialog accepts an empty name, and here it means the same as a cancel.
    if (ask.RunModal() != host::kIdOk || ask.NewName().empty())
        return;
    const int code = kxproject::RenameProject(m_store, old, ask.NewName(), m_variant);
    if (code != 0)
        return Say(host::Format(ProjectText(text::kRenameFailed), code),
                   host::MessageBoxIcon::Error);
    Relist();
}

void CMainDlg::OnCopy()
{
    const int selected = SelectedCount();
    if (selected == 0)
        return Say(ProjectText(text::kChooseCopy), host::MessageBoxIcon::Information);
    // Several selected rows end silently; the prompt above is for an empty selection.
    if (selected != 1)
        return;
    const std::wstring source = SelectedName();
    CNewPrjDlg ask(1);
    if (ask.RunModal() != host::kIdOk)
        return;
    if (const std::wstring listed = ListedAs(ask.Name()); !listed.empty())
        return Say(host::Format(ProjectText(text::kExists), listed), host::MessageBoxIcon::Error);
    const int code = kxproject::CopyProject(m_store, source, ask.Name(), m_variant);
    // Reached when the target exists although the list check above did not find it; the user gets
    // the same message as for a listed name.
    if (code == host::syserr::kFileExists)
        return Say(host::Format(ProjectText(text::kExists), ask.Name()),
                   host::MessageBoxIcon::Error);
    if (code != 0)
        return Say(host::Format(ProjectText(text::kWriteError), code), host::MessageBoxIcon::Error);
    Relist();
}

void CMainDlg::OnDismiss()
{
    // Puts the remembered project on the drawing as the dialog goes, even if no button was
    // pressed.
    if (m_variant == kxproject::Variant::Rvm && m_current != kUnset && !m_system.empty())
        kxproject::PrjStamp_Set(m_current, 0, 0);
    host::Dialog::OnDismiss();
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    // Comes from the list control as a message of its own, not as a command. With several rows
    // selected it is swallowed without opening anything.
    if (m.id == kxcomn::kListDoubleClickMessage) {
        if (SelectedCount() == 1)
            OnEdit();
        return 0;
    }
    // The high word of wParam is the notification and the low word the control. Other
    // notifications, and clicks on ids not listed here such as the closing button, fall through to
    // the base class.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case mids::kSet:
                OnSet();
                return 0;
            case mids::kRelease:
                OnRelease();
                return 0;
            case mids::kCreate:
                OnCreate();
                return 0;
            case mids::kEdit:
                OnEdit();
                return 0;
            case mids::kChangeFolder:
                OnChangeFolder();
                return 0;
            case mids::kDelete:
                OnDelete();
                return 0;
            case mids::kRename:
                OnRename();
                return 0;
            case mids::kCopy:
                OnCopy();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

namespace kxproject {

void OpenProjectSettings(const std::wstring& name, host::Window* parent)
{
    CModPrjDlg settings(name, parent);
    (void)settings.RunModal();
}

void RunMainDialog()
{
    // Declared before the dialog, so it is destroyed after it and the resource module stays set
    // for the dialog's whole life.
    const host::ScopedResourceModule resources(kxaddin::ResourceModule());
    CMainDlg dialog(2);
    (void)dialog.RunModal();
}

}  // namespace kxproject
