// The material editor's changes: add, modify, delete, set the current KX element, and the KX
// element chosen as a part table file.
#include "kxspec/dialogs/modify_material_dlg.h"
#include "kxspec/tables/folder_files.h"
#include "kxspec/tables/spec_state.h"
#include "kxspec/tables/table_readers.h"
#include "kxspec/tables/table_writes.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace materialIds = kxspec::material_dialog;

namespace {

constexpr wchar_t kNoCategory[] = L"カテゴリが入力されていません。";
constexpr wchar_t kNoMaterial[] = L"材質が入力されていません。";
constexpr wchar_t kAlreadyThere[] = L"入力されている情報は既に存在します。";
constexpr wchar_t kNotSelected[] = L"材質情報が選択されていません。";
constexpr wchar_t kAttrUpdateFailed[] = L"属性ﾌｧｲﾙの更新に失敗しました。";
constexpr wchar_t kRouteCopyFailed[] = L"配管定義ファイルのコピーに失敗しました。";

// The KX element a part table file makes: its path from the start folder without the extension,
// "/" between folders ("sub/name", "../sibling/name"); empty when there is none.
std::wstring ElementOfRelativePath(std::wstring relative)
{
    const std::size_t dot = relative.find_last_of(L'.');
    relative = dot == std::wstring::npos ? std::wstring() : relative.substr(0, dot);
    if (relative.starts_with(L"\\"))
        relative.erase(0, 1);
    else if (relative.starts_with(L".\\"))
        relative.erase(0, 2);
    std::replace(relative.begin(), relative.end(), L'\\', L'/');
    return relative;
}

std::wstring UpToFirstBackslash(const std::wstring& path)
{
    const std::size_t slash = path.find(L'\\');
    return slash == std::wstring::npos ? path : path.substr(0, slash + 1);
}

}  // namespace

void CModifyMaterialDlg::OnAdd()
{
    const std::wstring category = TextOf(materialIds::kCategory);
    const std::wstring material = TextOf(materialIds::kMaterial);
    const int kind = MaterialKindOf(category);
    if (category.empty())
        return Warn(kNoCategory, materialIds::kCategory);
    if (material.empty())
        return Warn(kNoMaterial, materialIds::kMaterial);
    if (kind == 0 && BossChecked()) {
        if (TextOf(materialIds::kBossSize).empty())
            return Warn(L"ボス境界口径が入力されていません。", materialIds::kBossSize);
        if (TextOf(materialIds::kBoss).empty())
            return Warn(L"ボスが入力されていません。", materialIds::kBoss);
    }
    if (FindRow(category, material, -1) >= 0)
        return Warn(kAlreadyThere, materialIds::kCategory);
    MaterialChange change;
    change.category = category;
    change.material = material;
    change.element = TextOf(materialIds::kElement);
    change.bossInUse = BossChecked() ? 1 : 0;
    change.bossSize = TextOf(materialIds::kBossSize);
    change.boss = TextOf(materialIds::kBoss);
    const int result = MaterialTable_Rewrite(kxspec::kAdd, change);
    if (result == kxspec::kCategoryDefUnreadable)
        return Warn(L"カテゴリ定義ファイル(" + category + L".csv)の読み込みに失敗しました。", 0);
    if (result != kxspec::kRewriteDone)
        return Warn(L"追加処理に失敗しました。", 0);
    Inform(L"[" + category + L"-" + material + L"]を追加しました。");
    if (AttrTables_AddMaterial(category, material) != 1)
        return Warn(kAttrUpdateFailed, 0);  // Material.csv is written; list and lists stay
    kxspec::SpecState& state = kxspec::State();
    (void)SpecTable_ReadMaterials(state.folders.info + L"Material.csv", state.materials);
    for (std::size_t i = 0; i < state.materials.size(); ++i) {
        const MaterialRecord& record = state.materials[i];
        if (record.category != category || record.material != material)
            continue;
        const int row = m_list.InsertItem(static_cast<int>(i), record.category);
        SetRowTexts(row, record);
        break;
    }
    if (kind == 0 && !RouteTables_Ensure(material))
        Warn(kRouteCopyFailed, 0);
    m_changed = true;
}

void CModifyMaterialDlg::OnSetCurrent()
{
    const std::wstring category = TextOf(materialIds::kCategory);
    const std::wstring material = TextOf(materialIds::kMaterial);
    const std::wstring element = TextOf(materialIds::kElement);
    if (MaterialKindOf(category) == 0)
        return Warn(category + L"カテゴリは登録できません。", materialIds::kCategory);
    if (category.empty())
        return Warn(kNoCategory, materialIds::kCategory);
    if (material.empty())
        return Warn(kNoMaterial, materialIds::kMaterial);
    if (element.empty())
        return Warn(L"KX要素が入力されていません。", materialIds::kElement);
    const int row = FindRow(category, material, -1);
    if (row < 0)
        return Warn(L"入力されている情報に合致する情報が見つかりません。", materialIds::kCategory);
    MaterialChange change;
    change.category = category;
    change.material = material;
    change.element = element;
    const int result = MaterialTable_Rewrite(kxspec::kSetCurrent, change);
    if (result == kxspec::kAlreadyCurrent)
        return Warn(L"[" + element + L"]は既にカレントとして登録しています。", 0);
    if (result != kxspec::kRewriteDone)
        return Warn(L"登録処理に失敗しました。", 0);
    Inform(L"[" + element + L"]をカレントとして登録しました。");
    MaterialRecord& record = kxspec::State().materials[static_cast<std::size_t>(row)];
    record.currentElement = element;
    if (std::find(record.elements.begin(), record.elements.end(), element) == record.elements.end())
        record.elements.push_back(element);
    m_list.SetItemText(row, materialIds::kElementColumn, element);
    m_changed = true;
}

void CModifyMaterialDlg::OnModify()
{
    const int row = m_list.GetNextItem(-1, host::kListNextSelected);
    if (row < 0)
        return Warn(kNotSelected, materialIds::kList);
    const std::wstring category = TextOf(materialIds::kCategory);
    if (category != m_list.ItemText(row, materialIds::kCategoryColumn))
        return Warn(L"選択されている材質情報とカテゴリが合致していません。",
                    materialIds::kCategory);
    const std::wstring material = TextOf(materialIds::kMaterial);
    if (material.empty())
        return Warn(kNoMaterial, materialIds::kMaterial);
    if (FindRow(category, material, row) >= 0)
        return Warn(kAlreadyThere, materialIds::kMaterial);
    const int kind = MaterialKindOf(category);
    if (kind == 0 && BossChecked()) {
        if (TextOf(materialIds::kBossSize).empty())
            return Warn(L"ボス境界口径が入力されていません。", materialIds::kBossSize);
        if (TextOf(materialIds::kBoss).empty())
            return Warn(L"ボスが入力されていません。", materialIds::kBoss);
    }
    MaterialChange change;
    change.category = category;
    change.oldMaterial = m_list.ItemText(row, materialIds::kMaterialColumn);
    change.material = material;
    if (kind != 0)
        change.oldElement = m_list.ItemText(row, materialIds::kElementColumn);
    change.element = TextOf(materialIds::kElement);
    change.bossInUse = BossChecked() ? 1 : 0;
    change.bossSize = TextOf(materialIds::kBossSize);
    change.boss = TextOf(materialIds::kBoss);
    const bool elementChanged = change.element != change.oldElement;
    if (change.material == change.oldMaterial && !elementChanged)
        return;  // nothing to change, nothing to say
    if (elementChanged && m_element.FindStringExact(-1, change.element) >= 0)
        return Warn(L"入力されているKX要素は既に存在します。", 0);
    if (MaterialTable_Rewrite(kxspec::kModify, change) != kxspec::kRewriteDone)
        return Warn(L"編集処理に失敗しました。", 0);
    Inform(L"材質情報を更新しました。");
    if (AttrTables_AddMaterial(category, material) != 1)
        return Warn(kAttrUpdateFailed, 0);
    MaterialRecord& record = kxspec::State().materials[static_cast<std::size_t>(row)];
    record.material = material;
    if (kind == 0) {
        record.bossInUse = change.bossInUse;
        record.bossSize = change.bossInUse != 0 ? change.bossSize : L"";
        record.boss = change.bossInUse != 0 ? change.boss : L"";
        SetRowTexts(row, record);
        if (!RouteTables_Ensure(material))
            Warn(kRouteCopyFailed, 0);
    } else {
        auto& elements = record.elements;
        const auto old = std::find(elements.begin(), elements.end(), change.oldElement);
        if (change.element.empty()) {
            if (old != elements.end())
                elements.erase(old);
            record.currentElement = elements.empty() ? L"" : elements.front();
        } else {
            record.currentElement = change.element;
            if (elements.empty())
                elements.push_back(change.element);
            else if (old != elements.end())
                *old = change.element;
        }
        m_list.SetItemText(row, materialIds::kMaterialColumn, material);
        m_list.SetItemText(row, materialIds::kElementColumn, record.currentElement);
        FillElementCombo(category, material);
        Item(materialIds::kElement).SetText(change.element);
    }
    m_changed = true;
}

void CModifyMaterialDlg::OnDelete()
{
    const int row = m_list.GetNextItem(-1, host::kListNextSelected);
    if (row < 0)
        return Warn(kNotSelected, materialIds::kList);
    if (host::ShowMessageBox(Handle(), L"材質情報を削除します。", L"",
                             host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::Information) != host::kIdOk)
        return;
    MaterialChange change;
    change.category = m_list.ItemText(row, materialIds::kCategoryColumn);
    change.material = m_list.ItemText(row, materialIds::kMaterialColumn);
    if (MaterialTable_Rewrite(kxspec::kDelete, change) != kxspec::kRewriteDone)
        return Warn(L"削除処理に失敗しました。", 0);
    Inform(L"材質情報を削除しました。");
    auto& materials = kxspec::State().materials;
    materials.erase(materials.begin() + row);
    m_list.DeleteItem(row);
    m_changed = true;
}

void CModifyMaterialDlg::OnBrowseElement()
{
    const std::wstring category = TextOf(materialIds::kCategory);
    const int kind = MaterialKindOf(category);
    if (category.empty() || kind == -1)
        return;
    const kxspec::SpecFolders& folders = kxspec::State().folders;
    const bool partsFolder = kind >= 1 && kind <= 3;
    const std::wstring start =
        partsFolder ? folders.parts + L"経路部品\\" : folders.system + L"経路部品\\配管部材\\";
    const wchar_t* label = partsFolder ? L"部品フォルダ" : L"システムフォルダ";
    host::FileDialogSpec spec;
    spec.folder = start;
    spec.filter = L"CSVファイル (*.csv)|*.csv||";
    spec.mustExist = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty() || chosen->front().empty())
        return;
    const std::wstring path = chosen->front();
    // The drive (the text up to the first "\") must be the start folder's, compared exactly.
    if (UpToFirstBackslash(path) != UpToFirstBackslash(start))
        return Warn(L"選択したファイルは" + std::wstring(label) + L"と同一ドライブに存在しません。",
                    0);
    std::wstring relative;
    if (!SpecTable_RelativeFolder(start, path, relative))
        return;
    const std::wstring element = ElementOfRelativePath(relative);
    if (!element.empty())
        Item(materialIds::kElement).SetText(element);
}
