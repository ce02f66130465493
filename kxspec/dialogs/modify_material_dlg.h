// CModifyMaterialDlg ("材質編集"): the material list of the spec editor in a report list, with
// adding, modifying and deleting a material and choosing a material's current KX element. Every
// change is written to the tables at once; the caller reads Changed() after the run.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"
#include "kxspec/grids/spec_combos.h"

#include "host/ui/button.h"
#include "host/ui/dialog.h"

#include <string>

namespace kxspec::material_dialog {
inline constexpr int kResource = 205;
inline constexpr int kCategory = 226;
inline constexpr int kMaterial = 227;
inline constexpr int kElement = 228;
inline constexpr int kAdd = 229;
inline constexpr int kDelete = 230;
inline constexpr int kModify = 231;
inline constexpr int kBrowseElement = 232;
inline constexpr int kList = 233;
inline constexpr int kSetCurrent = 234;
inline constexpr int kBossCheck = 235;
inline constexpr int kBossSize = 236;
inline constexpr int kBoss = 237;
inline constexpr int kBossBrowse = 238;
inline constexpr int kBossSizeLabel = 239;
inline constexpr int kBossLabel = 240;
// The list's columns; 2 and 3 have no width and cannot be widened.
enum Column { kCategoryColumn, kMaterialColumn, kBossFlagColumn, kBossSizeColumn, kElementColumn };
// The header's divider double-click notification, as the platform numbers it.
inline constexpr int kHeaderDividerDoubleClick = -325;
}  // namespace kxspec::material_dialog

// The dialog's template 205.
host::DialogTemplate ModifyMaterialDialogTemplate();

// The kind of the first material record of the category; -1 when there is none.
int MaterialKindOf(const std::wstring& category);

class CModifyMaterialDlg : public host::Dialog {
public:
    explicit CModifyMaterialDlg(host::Window* parent = nullptr);
    ~CModifyMaterialDlg() override;

    bool Changed() const { return m_changed; }

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    void OnCategoryChange();
    void OnMaterialChange();
    void OnMaterialKillFocus();
    void OnListItemChanged(int row, unsigned oldState, unsigned newState);
    // true stops the width change of the column.
    bool OnHeaderTrack(int column) const;
    void OnBossBoundaryCheck();
    void OnBrowseElement();
    void OnSetCurrent();
    void OnAdd();
    void OnModify();
    void OnDelete();

    void FillMaterialList();
    void FillCategoryCombo();
    void FillMaterialCombo(const std::wstring& category);
    void FillElementCombo(const std::wstring& category, const std::wstring& material);

private:
    void ApplyEnabling(int kind, bool browseByMaterialText);
    void SetRowTexts(int row, const MaterialRecord& record);
    int FindRow(const std::wstring& category, const std::wstring& material, int except) const;
    void Warn(const std::wstring& text, int focusId);
    void Inform(const std::wstring& text);
    std::wstring TextOf(int id) const;
    bool BossChecked() const;
    void Enable(int id, bool enable) const;

    CListCtrlEx m_list;
    CComboBoxExt m_category, m_material, m_element, m_bossSize, m_boss;
    host::Button m_bossCheck;
    bool m_changed = false;
};
