// CLinkFileDlg: the link dialog (203). In definition mode ("リンク定義", modeless) the user adds
// files (same drive as the drawing, each once), deletes and reorders rows and registers them
// with 登録, which starts KX_SAVE_FILE; in reference mode ("リンク参照", modal) it shows the
// picked entity's links, writes the rows back with 更新, and opens the selected file with
// ファイルを開く: a drawing ends the dialog (its rows written first), another file opens beside it.
// Every way the window goes sends KX_LINK_FILE, and in reference mode erases the link marks;
// a modeless dialog frees itself then. Main thread only.
#pragma once

#include "AddIn/KxLinkFile/dialogs/link_list_ctrl.h"
#include "AddIn/KxLinkFile/links/link_record.h"

#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace kxlinkfile {

namespace link_dialog_ids {
inline constexpr int kResource = 203;
inline constexpr int kList = 216;
inline constexpr int kAdd = 221;
inline constexpr int kDelete = 222;
inline constexpr int kUp = 219;
inline constexpr int kDown = 220;
inline constexpr int kUpdate = 223;
inline constexpr int kRegister = 3;  // the dialog's default, handled as its OK
inline constexpr int kOpenFile = 4;
inline constexpr int kCloseDrawing = 225;
inline constexpr int kClose = 2;  // Cancel
}  // namespace link_dialog_ids

enum class LinkDialogMode { Definition = 0, Reference = 1 };

class CLinkFileDlg final : public host::Dialog {
public:
    CLinkFileDlg(LinkDialogMode mode, host::ObjectId linkedEntity);

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;
    void OnFinalDestroy() override;

    // After a modal run ended with OK: the chosen file and the close choice.
    const std::wstring& ChosenFile() const { return m_chosenFile; }
    bool CloseChoice() const { return m_closeChoice; }
    // The rows as a link list, in row order.
    LinkList Rows() const;
    // The rows a modeless dialog frees itself after (definition mode).
    void FreeWhenDestroyed() { m_freeWhenDestroyed = true; }

private:
    void ApplyButtonRule();
    void AppendRow(const LinkEntry& entry);
    std::vector<int> SelectedRows() const;
    void AddFiles();
    void DeleteRows();
    void MoveRows(bool up);
    void Register();
    void Update();
    void OpenFile();
    void ListClicked(bool doubleClick);
    int ColumnAt(int row, int x) const;
    void Warn(const std::wstring& text) const;

    LinkDialogMode m_mode;
    host::ObjectId m_linkedEntity;
    std::wstring m_chosenFile;
    bool m_closeChoice = false;
    bool m_freeWhenDestroyed = false;
    CEditListCtrlEx m_list;
};

// The template 203 with the caption of the mode.
host::DialogTemplate LinkFileDialogTemplate(LinkDialogMode mode);

// KX_DEF_FILE's dialog: a new modeless definition dialog, registered and shown.
void ShowDefinitionDialog();

}  // namespace kxlinkfile
