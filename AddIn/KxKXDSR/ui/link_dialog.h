// cKXDSR_LinkDlg, template 200 "負荷記号付加": the modeless load-symbol list window. Its list shows
// the control-panel list (saved with the project, or read from a workbook); its buttons take the
// rows or the selected row and send the commands that write them into the drawing. Main thread
// only.
#pragma once

#include "AddIn/KxKXDSR/records/load_row.h"
#include "AddIn/KxKXDSR/ui/link_dialog_ids.h"

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "host/ui/list_view.h"

#include <functional>
#include <string>
#include <vector>

host::DialogTemplate LinkDialogTemplate();

namespace kxdsr {

// What the window reads from the main settings and the drawing: the project store folder
// (保管場所 of ﾌﾟﾛｼﾞｪｸﾄ管理) and the current drawing's project, where the saved list lives, and the
// system folder (ｼｽﾃﾑ of 環境設定), below which the workbook's definition lies; each empty when
// unknown.
struct ListSettings {
    std::function<std::wstring()> storeFolder{};
    std::function<std::wstring()> project{};
    std::function<std::wstring()> systemFolder{};
};

// All read through Tarvo.arx's exports.
ListSettings MainPlugInListSettings();

}  // namespace kxdsr

class cKXDSR_LinkDlg : public host::Dialog {
public:
    explicit cKXDSR_LinkDlg(host::Window* parent = nullptr,
                            kxdsr::ListSettings place = kxdsr::MainPlugInListSettings());
    ~cKXDSR_LinkDlg() override;

    void InitColumns();
    // Fills the list from the project's saved list; no store folder, project or file: empty.
    void LoadSavedList();
    // Command 205: writes the list into the project's saved list, saying how it went.
    void SaveList();
    // Every list row, each cell trimmed, into the row store.
    void CollectRows();
    // The four cells of the row (trimmed) into the selected-row values; -1: four empty texts.
    void TakeSelectedRow(int row);
    // The list from the control-panel workbook the user picks, as its definition file says; 0
    // when it was replaced (and the book closed), -1 otherwise, with a message for each failure.
    int LoadFromWorkbook();
    // Column 0 inserts a row at that index; a higher column sets that cell. At most 255
    // characters of the text are shown.
    void SetCell(int row, int column, const std::wstring& text);
    // 自動設定 and 個別設定 are enabled exactly when row 0's first cell is not empty.
    void UpdateButtons();

    const std::vector<kxdsr::LoadRow>& RowStore() const { return m_rows; }
    // The selected-row values; nullptr until 個別設定 was pressed.
    const kxdsr::LoadRow* SelectedValues() const { return m_hasSelected ? &m_selected : nullptr; }
    const host::ListView& List() const { return m_list; }

    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnButton(int id);
    int Message(const wchar_t* text, host::MessageBoxIcon icon,
                host::MessageBoxButtons buttons = host::MessageBoxButtons::Ok) const;

    kxdsr::ListSettings m_place;
    host::ListView m_list;
    std::vector<kxdsr::LoadRow> m_rows;
    kxdsr::LoadRow m_selected;
    bool m_hasSelected = false;
};
