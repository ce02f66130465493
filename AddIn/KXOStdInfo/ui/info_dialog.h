// CAttrInfJob (dialog 1000 属性情報の確認・編集): the information groups of one standard drawing,
// one group at a time, with its item lines edited, added, deleted and moved in memory; 登録 writes
// every group back to the sheet-number text, ｷｬﾝｾﾙ drops the edits after asking. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/info/choice_lists.h"
#include "AddIn/KXOStdInfo/info/item_lines.h"
#include "AddIn/KXOStdInfo/ui/comma_refusing_field.h"
#include "AddIn/KXOStdInfo/ui/list_ctrl2.h"

#include "host/db/ids.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <array>
#include <string>

namespace kxostd::info_ids {
inline constexpr int kResource = 1000;
inline constexpr int kList = 1001;
inline constexpr int kSymbol = 1100;
inline constexpr int kWorkItem = 1101;
inline constexpr int kAMaterial = 1102;
inline constexpr int kMember = 1103;
inline constexpr int kDimension1 = 1104;
inline constexpr int kDimension2 = 1105;
inline constexpr int kDimension3 = 1106;
inline constexpr int kMaterial = 1107;
inline constexpr int kQuantity = 1108;
inline constexpr int kDesignation = 1109;
inline constexpr int kRemark = 1110;
inline constexpr int kGrade = 1111;
inline constexpr int kDrawingSymbol = 1202;
inline constexpr int kAfterDimension1 = 1212;
inline constexpr int kAfterDimension2 = 1213;
inline constexpr int kAfterDimension3 = 1214;
inline constexpr int kEdit = 1300;
inline constexpr int kAdd = 1301;
inline constexpr int kDelete = 1302;
inline constexpr int kUp = 1303;
inline constexpr int kDown = 1304;
inline constexpr int kBack = 1305;
inline constexpr int kAbove = 1400;
inline constexpr int kBelow = 1401;
}  // namespace kxostd::info_ids

namespace kxostd {

host::DialogTemplate InfoDialogTemplate();

inline constexpr wchar_t kWorkItemMissingMessage[] = L"工事項目を入力して下さい。";
inline constexpr wchar_t kSelectLineToDeleteMessage[] = L"削除する行を選択してください。";
inline constexpr wchar_t kDeleteLineQuestion[] = L"行を削除します。よろしいですか。";
inline constexpr wchar_t kCannotMoveUpMessage[] = L"上へのシフトはできません。";
inline constexpr wchar_t kCannotMoveDownMessage[] = L"下へのシフトはできません。";

// The fields, in the order of the list columns 2 to 16 they hold.
inline constexpr std::array<int, 15> kInfoFieldIds = {
    info_ids::kWorkItem,        info_ids::kAMaterial,       info_ids::kDrawingSymbol,
    info_ids::kMember,          info_ids::kDimension1,      info_ids::kAfterDimension1,
    info_ids::kDimension2,      info_ids::kAfterDimension2, info_ids::kDimension3,
    info_ids::kAfterDimension3, info_ids::kMaterial,        info_ids::kGrade,
    info_ids::kQuantity,        info_ids::kDesignation,     info_ids::kRemark};

}  // namespace kxostd

class CAttrInfJob : public host::Dialog {
public:
    CAttrInfJob();
    ~CAttrInfJob() override;

    // Runs the dialog on the groups of the sheet-number text: kIdOk after 登録, kIdCancel after
    // ｷｬﾝｾﾙ, 0 when the text carries no group.
    virtual int DoModal(host::ObjectId sheetNoText);

    bool OnInit() override;
    void OnAccept() override;   // 登録
    void OnDismiss() override;  // asks before the edits are dropped
    host::LResult OnMessage(host::Message& m) override;

private:
    enum class Mode { Viewing, Editing, Adding };

    void OnCommand(int id, int code);
    void OnListSelection(bool clicked);
    void OnEditButton();
    void OnAddButton();
    void SaveAddition();
    void OnDelete();
    void OnMove(bool up);
    void EnterMode(Mode mode);

    void ShowInfoGroup(int group);
    void SelectLine(int line);
    kxostd::InfoListLine LineOfList(int line) const;
    std::vector<kxostd::InfoListLine> ListLines() const;
    void LinesIntoFields(int line);
    void FieldsIntoLine(int line);
    std::wstring FieldText(int id) const;

    void LoadTextList(int id, const std::wstring& file);
    void LoadMaterialLists(const std::wstring& aMaterialValue, bool keepTexts);
    void LoadWorkItems();
    void LoadSizeLists();
    void UpdateBMaterialCode(int changedId, const std::wstring& changedText);
    host::ComboBox* Combo(int id);

    CListCtrl2 m_list;
    std::array<kxostd::CommaRefusingCombo, 11> m_combos;
    std::array<kxostd::CommaRefusingEdit, 4> m_edits;
    host::ComboBox m_symbols;
    host::ObjectId m_sheetNoText;
    kxostd::InfoGroupSet m_groups;
    kxostd::InfoFolders m_folders;
    kxostd::CodeTable m_bMaterialSettings;
    kxostd::AttributeLists m_attributes;
    Mode m_mode = Mode::Viewing;
    int m_shownGroup = 0;
    int m_linesAtAdd = 0;
    int m_selected = -1;
    bool m_addBelow = false;
    bool m_filling = false;  // the list is being refilled: its notifications are not the user's
};
