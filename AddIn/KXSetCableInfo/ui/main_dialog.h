// MainDlg ("ケーブル情報設定"), the add-in's modeless control panel: the loaded cable list with its
// lengths, and a button for every operation, which opens the other dialogs or sends the add-in's
// commands. Made once by KX_SetCableInfo and shown again by it; reached through MainDialog.
#pragma once

#include "AddIn/KXSetCableInfo/lists/cable_project.h"

#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

namespace cableinfo::main_dialog {
inline constexpr int kResource = 103;
inline constexpr int kLoad = 223;
inline constexpr int kNew = 234;
inline constexpr int kDelete = 224;
inline constexpr int kMarks = 226;
inline constexpr int kDeleteMark = 235;
inline constexpr int kDeleteAtt = 236;
inline constexpr int kDetail = 243;
inline constexpr int kInitLength = 262;
inline constexpr int kSaveOrder = 269;
inline constexpr int kList = 227;
inline constexpr int kSet = 228;
inline constexpr int kOutput = 229;
inline constexpr int kNote = 230;
inline constexpr int kCheck = 231;
inline constexpr int kBack = 242;
inline constexpr int kFromTo = 232;
inline constexpr int kCableNo = 233;
inline constexpr int kRecover = 260;
inline constexpr int kLengthColumn = 6;
}  // namespace cableinfo::main_dialog

class MainDlg final : public host::Dialog {
public:
    MainDlg();
    ~MainDlg() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    // Takes over a loaded project: its plant and facility become the current ones, the caption
    // names the facility, the columns are built again and the rows filled.
    void TakeOverProject(const cableinfo::CableProject& project);
    // Builds the columns in the definition's order and shows the buttons the settings ask for.
    void BuildColumns();
    void FillRows();
    host::ListView& List() { return m_list; }

private:
    void OnButton(int id);
    host::LResult OnListDraw(host::LParam record) const;
    bool HasList() const;
    void SaveColumnOrder();
    void StartCheck();

    host::ListView m_list;
};

namespace cableinfo {

// The main dialog, made at the first call (null when its window cannot be made) and shown.
MainDlg* ShowMainDialog();
// The main dialog; null before the first KX_SetCableInfo.
MainDlg* MainDialog();
void CloseMainDialog();

// Shows or hides "確認" and "戻す" for a check that starts (true) or ends.
void ShowCheckRunning(bool running);

}  // namespace cableinfo
