// CPipeDialog: the pipe-use library as a list grouped by category in the order files' order, the
// fields of one use, and the moves, order update, additions, edits and deletions on it. The
// changed flag says whether the pipe palette must reload when the dialog closes.
#pragma once

#include "AddIn/KxPipeTool/library/use_changes.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

#include <string>
#include <vector>

namespace kxpipetool {

class CPipeDialog : public host::Dialog {
public:
    CPipeDialog(LibraryPaths paths, std::wstring mainSettingsFile);
    ~CPipeDialog() override;

    bool OnInit() override;
    void OnAccept() override;  // Enter and 追加
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    bool Changed() const { return m_changed; }
    const std::vector<PipeUse>& Rows() const { return m_rows; }
    int Selected() const;
    void Select(int row);

    void FillList();
    void OnMove(int step);
    // The list's menu for the selected row: to the top (1) or the bottom (2).
    void OnContextMenu(host::PointPx at);
    void OnUpdateOrder();
    void OnAdd();
    void OnEdit();
    void OnDelete();

private:
    void ShowRows();
    void ShowSelected();
    PipeUse FieldsUse(bool* linetypeChosen) const;
    host::StringList OtherUses(int except) const;
    void Refuse(const std::wstring& message) const;
    void SelectLinetype(const std::wstring& name);
    void SelectLineWeight(const std::wstring& value);

    LibraryPaths m_paths;
    std::wstring m_mainSettingsFile;
    std::vector<PipeUse> m_rows;
    bool m_changed = false;
    host::ListView m_list;
    host::ComboBox m_linetypes, m_weights;
};

}  // namespace kxpipetool
