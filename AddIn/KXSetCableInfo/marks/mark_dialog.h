// DrawMarkDlg ("記号設定画面"), the modeless mark dialog: the From and To sides of the project's
// cables in one combined list or two, and the buttons that send KX_DrawMark for the chosen item.
// One at a time per module, made anew at each opening and reached through CurrentMarkDialog.
#pragma once

#include "AddIn/KXSetCableInfo/lists/cable_project.h"
#include "AddIn/KXSetCableInfo/marks/mark_lists.h"

#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

#include <optional>

namespace cableinfo::mark_dialog {
inline constexpr int kResource = 130;
inline constexpr int kFromList = 238;
inline constexpr int kToList = 239;
inline constexpr int kFromButton = 1;
inline constexpr int kToButton = 240;
inline constexpr int kCancel = 2;
}  // namespace cableinfo::mark_dialog

class DrawMarkDlg final : public host::Dialog {
public:
    DrawMarkDlg(const cableinfo::CableProject& project, bool combined);
    ~DrawMarkDlg() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    // The first selected item of the side's list (1 From, 2 To; the From list when combined).
    std::optional<cableinfo::MarkItem> ChosenItem(int side) const;
    int Side() const { return m_side; }
    host::ListView& FromList() { return m_fromList; }
    host::ListView& ToList() { return m_toList; }

private:
    void SetColumns();
    void FillLists();
    void NarrowForOneList();
    void PressMarkButton(int side);

    host::ListView m_fromList;
    host::ListView m_toList;
    cableinfo::CableProject m_project;
    int m_side = 1;
    bool m_combined;
};

namespace cableinfo {

// Opens a new mark dialog for the session's project (an open one is destroyed first) at the
// drawing view's corner, registered to close when another command starts. Null when the window
// cannot be made.
DrawMarkDlg* OpenMarkDialog();
DrawMarkDlg* CurrentMarkDialog();
// Destroys the mark dialog (its Cancel, the add-in's unload).
void CloseMarkDialog();

}  // namespace cableinfo
