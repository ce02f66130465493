// CDeleteDlg, the dialog of KX_DELETE_SETUBI: it lists the equipment that the database links to
// the current drawing but the drawing no longer holds, and deletes all or the ticked ones. Rows
// stay listed when their deletion was rolled back, so the user can try again.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

#include <memory>

class CAdoDatabase;

namespace kxplant {

namespace delete_dlg {
inline constexpr int kResource = 105;
inline constexpr int kList = 102;
inline constexpr int kDeleteAll = 115;
inline constexpr int kDeleteChecked = 116;
}  // namespace delete_dlg

class CDeleteDlg : public host::Dialog {
public:
    explicit CDeleteDlg(host::Window* parent = nullptr);
    ~CDeleteDlg() override;

    // The list and the equipment number of each of its rows, for tests.
    host::ListView& List() { return m_list; }
    const host::StringList& Numbers() const { return m_numbers; }

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    // Ends the dialog (cancel) when the list cannot be made; false then.
    bool Connect();
    bool FillList();
    void DeleteAll();
    void DeleteChecked();
    void Paint(host::Message& m);

    std::unique_ptr<CAdoDatabase> m_db;
    host::ListView m_list;
    host::StringList m_numbers;
};

// The command handler: runs the dialog modally.
void DeleteSetubi();

}  // namespace kxplant
