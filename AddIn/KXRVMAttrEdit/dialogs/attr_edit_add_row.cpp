// The editor's add row: its mode, the list of IDs to add with their choices, its checks and the
// add itself.
#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_dialog.h"
#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_template.h"
#include "AddIn/KXRVMAttrEdit/dialogs/control_values.h"

#include "host/base/numbers.h"

namespace kxattredit {

namespace {

// The ID of an entry of the add list, "<ID>|<title>".
std::wstring IdOfEntry(const std::wstring& entry)
{
    return entry.substr(0, entry.find(L'|'));
}

}  // namespace

namespace ids = edit_ids;

void CAttrEditDlg::SetAddMode(bool on)
{
    (void)Item(ids::kDeleteOrAdd).SetText(on ? L"項目追加" : L"項目削除");
    controls::SetCheck(Item(ids::kAddMode), on);
    for (int id : {ids::kAddItem, ids::kAddValueList, ids::kAddBefore})
        (void)Item(id).Enable(on);
    for (int id = ids::kAddValueEdit; id <= ids::kAddUnused; ++id)
        (void)Item(id).Enable(on);
}

int CAttrEditDlg::CheckAddRow() const
{
    if (controls::Selection(Item(ids::kAddItem)) < 0)
        return -1;
    const std::wstring type = Item(ids::kAddType).Text();
    const std::wstring input = Item(ids::kAddInput).Text();
    const std::wstring number = Item(ids::kAddNumber).Text();
    const std::wstring display = Item(ids::kAddDisplay).Text();
    if (type.empty())
        return -9;
    if (input.empty())
        return -2;
    if (number.empty())
        return -9;
    if (display.empty())
        return -4;
    if (!IsDigitText(input))
        return -3;
    if (!IsDigitText(display))
        return -5;
    return 0;
}

void CAttrEditDlg::RefillAddItemList()
{
    const host::WindowHandle list = Item(ids::kAddItem);
    const int selected = controls::Selection(list);
    controls::ResetList(list);
    for (const auto& [id, title] : m_model.TitleRows())
        controls::AddEntry(list, id + L"|" + title);
    if (selected >= 0)
        controls::Select(list, selected);
}

void CAttrEditDlg::OnAddItemChosen()
{
    const host::WindowHandle items = Item(ids::kAddItem);
    const std::wstring id = IdOfEntry(controls::EntryText(items, controls::Selection(items)));
    const host::WindowHandle list = Item(ids::kAddValueList);
    const host::WindowHandle edit = Item(ids::kAddValueEdit);
    const int selected = controls::Selection(list);
    controls::ResetList(list);
    controls::AddEntry(list, L"");
    const host::StringList texts = m_model.ParameterTexts(id);
    for (const std::wstring& text : texts)
        controls::AddEntry(list, text);
    if (!texts.empty()) {
        (void)edit.SetText(L"");
        controls::Show(edit, false);
        controls::Show(list, true);
        (void)Item(ids::kAddType).SetText(L"9");
        if (selected >= 0)
            controls::Select(list, selected);
    } else {
        controls::ResetList(list);
        controls::Show(list, false);
        controls::Show(edit, true);
        (void)Item(ids::kAddType).SetText(L"1");
    }
    for (int field : {ids::kAddInput, ids::kAddNumber, ids::kAddDisplay})
        (void)Item(field).SetText(L"1");
}

void CAttrEditDlg::AddNewItem()
{
    static constexpr const wchar_t* kAddMessages[] = {nullptr,
                                                      L"追加する項目名称が選択されていません。　",
                                                      L"入力可ﾌﾗｸﾞが定義されていません。　",
                                                      L"入力可ﾌﾗｸﾞは、数値以外入力できません。　",
                                                      L"表示ﾌﾗｸﾞが定義されていません。　",
                                                      L"表示ﾌﾗｸﾞは、数値以外入力できません。　"};
    const int code = CheckAddRow();
    if (code != 0) {
        (void)Warn(code >= -5 ? kAddMessages[-code] : L"入力が正しないため、追加できません。　");
        return;
    }
    const host::WindowHandle items = Item(ids::kAddItem);
    // The ID is the entry's text before its bar, so that IDs of any length are added whole.
    const std::wstring id = IdOfEntry(controls::EntryText(items, controls::Selection(items)));
    if (m_model.IdExists(id)) {
        (void)Warn(L"指定した項目は、既に定義されています。　");
        return;
    }
    const int before = host::WtoI(Item(ids::kAddBefore).Text());
    std::wstring beforeId;
    m_model.BuildView();
    if (!m_model.Blocks().empty() && before >= 1 && before <= m_model.Blocks().front().Count())
        for (const AttrEditItem* item : m_model.ShownItems())
            if (item->ordinal == before)
                beforeId = item->fields.id;
    const host::WindowHandle edit = Item(ids::kAddValueEdit);
    const host::WindowHandle list = Item(ids::kAddValueList);
    AttrFields fields;
    fields.id = id;
    fields.value = edit.IsVisible() ? edit.Text()
                                    : m_model.ValueOfText(
                                          id, controls::EntryText(list, controls::Selection(list)));
    fields.type = Item(ids::kAddType).Text();
    fields.input = Item(ids::kAddInput).Text();
    fields.number = Item(ids::kAddNumber).Text();
    fields.display = Item(ids::kAddDisplay).Text();
    m_model.AddItem(fields, beforeId);
    ClampAndUpdate(m_first);
}

}  // namespace kxattredit
