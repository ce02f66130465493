#include "AddIn/KXProject/ui/floor_dialog.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_definitions.h"
#include "AddIn/KXProject/project/project_lists.h"
#include "AddIn/KXProject/ui/shared.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/format.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;
namespace fids = kxproject::floor_ids;
using kxproject::ProjectText;
namespace text = kxproject::text;

constexpr int kComboIds[] = {fids::kFloor, fids::kLevel, fids::kCeiling};
constexpr unsigned kSelected = host::kListStateSelected | host::kListStateFocused;

host::DialogTemplate FloorTemplate()
{
    host::DialogTemplate t{.id = fids::kDialog,
                           .caption = L"階・階高さの設定",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 250, 226}};
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* label, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, label, {x, y, x + w, y + h}, style});
    };
    add(-1, L"Static", L"ﾌﾟﾛｼﾞｪｸﾄ名：", 7, 9, 50, 9, 0);
    add(fids::kName, L"Edit", L"", 58, 7, 130, 12, kBorder | kEditReadOnly);
    add(-1, L"Static", L"階", 7, 27, 50, 9, 0);
    add(-1, L"Static", L"階高", 64, 27, 50, 9, 0);
    add(-1, L"Static", L"天井高さ", 121, 27, 50, 9, 0);
    for (int i = 0; i < 3; ++i)
        add(kComboIds[i], L"ComboBox", L"", 7 + 57 * i, 38, 52, 80,
            host::style::kComboDropDown | kVScroll | kTabStop);
    add(fids::kAbove, L"Button", L"上へ", 7, 58, 40, 10, kButtonAutoRadio | kTabStop);
    add(fids::kBelow, L"Button", L"下へ", 50, 58, 40, 10, kButtonAutoRadio);
    add(fids::kAdd, L"Button", L"追加", 7, 72, 40, 14, kTabStop);
    add(fids::kReplace, L"Button", L"置換", 50, 72, 40, 14, kTabStop);
    add(fids::kDelete, L"Button", L"削除", 93, 72, 40, 14, kTabStop);
    add(fids::kDeleteAll, L"Button", L"全削除", 136, 72, 40, 14, kTabStop);
    add(fids::kList, L"ListView", L"", 7, 92, 180, 120,
        kListViewReport | kListViewShowSelAlways | kBorder | kTabStop);
    add(fids::kUp, L"Button", L"↑", 193, 120, 20, 14, kTabStop);
    add(fids::kDown, L"Button", L"↓", 193, 140, 20, 14, kTabStop);
    add(fids::kSave, L"Button", L"保存", 193, 180, 50, 14, kTabStop);
    add(host::kIdCancel, L"Button", L"終了", 193, 198, 50, 14, kTabStop);
    return t;
}

host::StringList RowOf(const CListCtrlEx& list, int row)
{
    return {list.ItemText(row, 0), list.ItemText(row, 1), list.ItemText(row, 2)};
}

void SetRow(CListCtrlEx& list, int row, const host::StringList& values)
{
    for (int column = 0; column < 3; ++column)
        (void)list.SetItemText(row, column, values[column]);
}

}  // namespace

CFloorDlg::CFloorDlg(std::wstring store, std::wstring project, host::Window* parent)
    : host::Dialog(FloorTemplate(), parent),
      m_owner(parent),
      m_store(std::move(store)),
      m_project(std::move(project)),
      m_list(std::make_unique<CListCtrlEx>())
{
    for (auto& combo : m_combos)
        combo = std::make_unique<host::ComboBox>();
}

CFloorDlg::~CFloorDlg() = default;

host::ComboBox& CFloorDlg::Combo(int id) const
{
    return *m_combos[id - fids::kFloor];
}

bool CFloorDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // The dialog opens at the top-left corner of the window that opened it.
    kxproject::PlaceAtTopLeftOf(Handle(),
                                m_owner != nullptr ? m_owner->Handle() : host::WindowHandle());
    (void)Item(fids::kName).SetText(m_project);
    (void)m_list->Bind(Item(fids::kList));
    (void)m_list->SetExtendedStyle(kListViewExFullRowSelect | kListViewExGridLines);
    (void)m_list->InsertColumn(0, ProjectText(text::kFloorColumn), host::kListColumnLeft, 74);
    (void)m_list->InsertColumn(1, ProjectText(text::kLevelColumn), host::kListColumnLeft, 90);
    (void)m_list->InsertColumn(2, ProjectText(text::kCeilingColumn), host::kListColumnLeft, 200);
    (void)m_list->SetColumnWidth(2, 90);
    for (int id : kComboIds)
        (void)Combo(id).Bind(Item(id));
    const kxproject::Variant variant = kxproject::CurrentVariant();
    (void)kxproject::PrjFile_LoadFloors(kxproject::ProjectFilePath(m_store, m_project, variant),
                                        *m_list);
    const kxproject::FloorDefinitions lists = kxproject::ReadFloorDefinitions(
        kxproject::FloorDefinitionFile(kxproject::DefinitionFolder()));
    for (const std::wstring& name : lists.names)
        (void)Combo(fids::kFloor).AddString(name);
    for (int level : lists.levels)
        (void)Combo(fids::kLevel).AddString(host::Format(L"%d", level));
    for (int ceiling : lists.ceilings)
        (void)Combo(fids::kCeiling).AddString(host::Format(L"%d", ceiling));
    (void)host::Send(Item(fids::kAbove), host::msg::kButtonSetCheck, 1);
    return result;
}

void CFloorDlg::Fail(unsigned id) const
{
    (void)host::ShowMessageBox({}, ProjectText(id), ProjectText(text::kMenuCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

int CFloorDlg::TakeFloor(const std::wstring& value)
{
    host::ComboBox& combo = Combo(fids::kFloor);
    // The platform's prefix search from index 0: a beginning of an item finds it, caselessly.
    const int found = combo.FindString(0, value);
    return found >= 0 ? found : combo.AddString(value);
}

int CFloorDlg::TakeHeight(int id, const std::wstring& value)
{
    host::ComboBox& combo = Combo(id);
    const int found = combo.FindString(0, value);
    if (found >= 0)
        return found;
    const int index = kxproject::PrjDlg_InsertNumberSorted(combo, value, true);
    if (index >= 0)
        (void)combo.SetSelection(index);
    return index;
}

int CFloorDlg::LastSelected() const
{
    std::vector<int> rows;
    return m_list->GetSelected(rows) == 0 ? -1 : rows.front();  // last to first
}

void CFloorDlg::SelectOnly(int row)
{
    (void)m_list->SetItemState(-1, 0, kSelected);
    (void)m_list->SetItemState(row, kSelected, kSelected);
}

void CFloorDlg::OnAdd()
{
    const host::StringList values = {Combo(fids::kFloor).Handle().Text(),
                                     Combo(fids::kLevel).Handle().Text(),
                                     Combo(fids::kCeiling).Handle().Text()};
    if (values[0].empty())
        return Fail(text::kNoFloor);
    (void)TakeFloor(values[0]);
    if (values[1].empty())
        return Fail(text::kNoLevel);
    (void)TakeHeight(fids::kLevel, values[1]);
    if (values[2].empty())
        return Fail(text::kNoCeiling);
    (void)TakeHeight(fids::kCeiling, values[2]);
    if (kxproject::PrjDlg_FindRowPlain(*m_list, values, 3, -1) >= 0)
        return Fail(text::kSameRow);
    const int selected = LastSelected();
    int row = m_list->Count();
    if (selected >= 0)
        row = kxproject::PrjDlg_GetInsertDirection(*this) == 2 ? selected + 1 : selected;
    (void)m_list->InsertItem(row, 0, values[0], 0);
    SetRow(*m_list, row, values);
    m_modified = true;
}

void CFloorDlg::OnReplace()
{
    const int row = LastSelected();
    if (row < 0)
        return;
    const host::StringList values = {Combo(fids::kFloor).Handle().Text(),
                                     Combo(fids::kLevel).Handle().Text(),
                                     Combo(fids::kCeiling).Handle().Text()};
    if (!values[0].empty())
        (void)TakeFloor(values[0]);
    for (int id : {fids::kLevel, fids::kCeiling})
        if (const std::wstring& value = values[id - fids::kFloor]; !value.empty())
            (void)TakeHeight(id, value);
    if (kxproject::PrjDlg_FindRowPlain(*m_list, values, 3, row) >= 0)
        return Fail(text::kSameRow);
    SetRow(*m_list, row, values);
    m_modified = true;
}

void CFloorDlg::OnDelete()
{
    if (kxproject::PrjDlg_DeleteSelectedRowsPlain(*m_list))
        m_modified = true;
}

void CFloorDlg::OnDeleteAll()
{
    if (m_list->Count() == 0)
        return;
    (void)m_list->DeleteAllItems();
    m_modified = true;
}

void CFloorDlg::OnMove(int step)
{
    std::vector<int> rows;
    if (m_list->GetSelected(rows) != 1)
        return;
    const int row = rows.front();
    const int target = row + step;
    if (target < 0 || target >= m_list->Count()) {
        SelectOnly(row);
        return;
    }
    const host::StringList values = RowOf(*m_list, row);
    (void)m_list->DeleteItem(row);
    (void)m_list->InsertItem(target, 0, values[0], 0);
    SetRow(*m_list, target, values);
    SelectOnly(target);
    m_modified = true;
}

void CFloorDlg::OnDoubleClick()
{
    const int row = LastSelected();
    if (row < 0)
        return;
    const host::StringList values = RowOf(*m_list, row);
    for (int id : kComboIds) {
        host::ComboBox& combo = Combo(id);
        const std::wstring& value = values[id - fids::kFloor];
        if (value.empty()) {
            (void)combo.SetSelection(-1);
            (void)combo.Handle().SetText(L"");
            continue;
        }
        const int index = id == fids::kFloor ? TakeFloor(value) : TakeHeight(id, value);
        if (index >= 0)
            (void)combo.SetSelection(index);
    }
}

bool CFloorDlg::Save(bool sayDone)
{
    if (m_project.empty())
        return true;
    const std::wstring file =
        kxproject::ProjectFilePath(m_store, m_project, kxproject::CurrentVariant());
    if (!kxproject::PrjFile_SaveFloorsAndStamp(file, 1, *m_list)) {
        Fail(text::kSaveFailed);
        return false;
    }
    m_modified = false;
    if (sayDone)
        (void)host::ShowMessageBox({}, ProjectText(text::kSaved), ProjectText(text::kMenuCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    return true;
}

void CFloorDlg::OnDismiss()
{
    if (m_modified) {
        const int answer = host::ShowMessageBox(
            {}, ProjectText(text::kAskSave), ProjectText(text::kMenuCaption),
            host::MessageBoxButtons::YesNoCancel, host::MessageBoxIcon::Question);
        if (answer == host::kIdCancel || (answer == host::kIdYes && !Save(false)))
            return;
    }
    host::Dialog::OnDismiss();
}

host::LResult CFloorDlg::OnMessage(host::Message& m)
{
    if (m.id == kxcomn::kListDoubleClickMessage) {
        OnDoubleClick();
        return 0;
    }
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case fids::kAdd:
                OnAdd();
                return 0;
            case fids::kReplace:
                OnReplace();
                return 0;
            case fids::kDelete:
                OnDelete();
                return 0;
            case fids::kDeleteAll:
                OnDeleteAll();
                return 0;
            case fids::kUp:
                OnMove(-1);
                return 0;
            case fids::kDown:
                OnMove(1);
                return 0;
            case fids::kSave:
                (void)Save(true);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
