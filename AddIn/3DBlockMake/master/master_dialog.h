// CMstKikiAttrSelDlg, dialog 103 "マスタ属性選択": five drop-down lists (分野 to 細分類, ids
// 104 to 108) walking the master attribute tree. Modal; RunModal answers 1 (OK), 2 (キャンセル)
// or -1 when the main settings file names no system folder (the dialog closes itself, at start
// or at a later list change). OK also sets the module's electrical flag from the level-1 entry.
#pragma once

#include "AddIn/3DBlockMake/master/master_tree.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <array>
#include <string>

namespace master_dialog {
inline constexpr int kResource = 103;
inline constexpr int kFirstList = 104;  // 104 to 108: level 1 to level 5
inline constexpr int kNoSystemFolder = -1;
}  // namespace master_dialog

host::DialogTemplate MasterDialogTemplate();

class CMstKikiAttrSelDlg : public host::Dialog {
public:
    explicit CMstKikiAttrSelDlg(host::Window* parent = nullptr);
    ~CMstKikiAttrSelDlg() override;

    void SetLevelIndices(int i1, int i2, int i3, int i4, int i5);
    void GetLevelIndices(int& i1, int& i2, int& i3, int& i4, int& i5) const;
    // The folder and attribute table of the deepest level chosen (full paths).
    const std::wstring& SelectedFolder() const { return m_tree.ResultFolder(); }
    const std::wstring& SelectedCsv() const { return m_tree.ResultCsv(); }
    const block3d::MasterTree& Tree() const { return m_tree; }
    const host::ComboBox& List(int level) const
    {
        return m_lists[static_cast<std::size_t>(level - 1)];
    }

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void FillLists();

    block3d::MasterTree m_tree;
    block3d::MasterTree::Indices m_indices{};
    std::array<host::ComboBox, block3d::kMasterLevels> m_lists;
};
