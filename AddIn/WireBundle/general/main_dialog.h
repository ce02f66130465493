// CMainDlg, "複数配線" (resource 200): the general build's trunk list. A modeless tool window in
// which the user keeps trunks (trunk number, wire size, panel or load name and a hidden detail),
// stores them as a named .pr2 project and starts the record commands: 設定 hands the selected
// rows to KXMW_SETATT, 取得 takes a route's wires back from KXMW_GETATT, 記入 starts KXMW_NOTE and
// 確認 opens the trunk-number check. One window at a time (KX_WIREBUNDLE). Main thread only.
#pragma once

#include "AddIn/WireBundle/common/files/trunk_project.h"
#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/ui/dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace wirebundle::general {

class CDetailDlg;

namespace main_ids {
inline constexpr int kResource = 200;
inline constexpr int kSizeDetail = 203;
inline constexpr int kTrunk = 204;
inline constexpr int kSize = 205;
inline constexpr int kPanel = 206;
inline constexpr int kAdd = 209;
inline constexpr int kReplace = 210;
inline constexpr int kDelete = 211;
inline constexpr int kDeleteAll = 212;
inline constexpr int kSet = 213;
inline constexpr int kTake = 214;
inline constexpr int kNote = 215;
inline constexpr int kLoad = 216;
inline constexpr int kSave = 217;
inline constexpr int kCheck = 218;
inline constexpr int kSaveAs = 219;
inline constexpr int kDeleteProject = 220;
inline constexpr int kUp = 226;
inline constexpr int kDown = 227;
inline constexpr int kSelectAll = 233;
inline constexpr int kSelectNone = 234;
inline constexpr int kNoteTrunk = 239;
inline constexpr int kNoteSize = 240;
inline constexpr int kNew = 246;
inline constexpr int kList = 250;  // made in code
}  // namespace main_ids

host::DialogTemplate MainDialogTemplate();

// KX_WIREBUNDLE: shows the open trunk list (its selection cleared), or opens a new one.
void OpenMainDialog();

}  // namespace wirebundle::general

class CMainDlg final : public host::Dialog {
public:
    explicit CMainDlg(host::Window* owner);
    ~CMainDlg() override;

    // Makes the list, places the window at the view's corner and loads the remembered project.
    bool OnInit() override;
    // Closing: saves after asking, remembers the project, destroys the window and its detail
    // dialog and cancels a note being placed.
    void OnDismiss() override;
    void OnAccept() override {}  // Enter does not close the list
    host::LResult OnMessage(host::Message& m) override;

    CListCtrlExt& List() { return m_list; }
    std::vector<wirebundle::TrunkRow> Rows() const;
    bool Changed() const { return m_changed; }
    const std::wstring& ProjectName() const { return m_projectName; }
    const std::wstring& DetailText() const { return m_detail; }
    wirebundle::general::CDetailDlg* DetailDialog() const { return m_detailDialog.get(); }

private:
    bool OnCommand(int id);
    void Add();
    void Replace();
    void DeleteRows();
    void DeleteAll();
    void Move(int step);
    void SelectAll(bool on);
    void TakeSelectedRow();
    void ShowDetailDialog();
    void Set();
    void Take();
    void RowsRead();
    void Note();
    void Check();
    void New();
    void Load();
    void DeleteProject();
    void SaveAs();
    // Saving as 保存 does (closing: asking first); false when the user cancelled or it failed.
    bool SaveWithPrompts(bool closing);
    // Asks "changed, save?" before a new list or a load; false to stop.
    bool KeepChangesFirst();
    bool WriteUnder(const std::wstring& name, bool tellSaved);
    std::wstring AskName();
    void ShowRows(const std::vector<wirebundle::TrunkRow>& rows);
    void InsertRow(int row, const wirebundle::TrunkRow& values);
    void SetCaptionFor(const std::wstring& name);
    std::vector<int> SelectedTopDown() const;
    std::wstring InputText(int control) const;
    void RememberEntry(int control, const std::wstring& text);
    std::wstring StorageFolder() const;

    CListCtrlExt m_list;
    host::Window* m_owner;
    std::unique_ptr<wirebundle::general::CDetailDlg> m_detailDialog;
    std::wstring m_detail;
    std::wstring m_projectName;
    bool m_changed = false;
};
