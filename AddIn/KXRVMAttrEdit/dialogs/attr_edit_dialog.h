// CAttrEditDlg: the attribute-pattern editor (dialog 147 "属性編集") over the selected blocks:
// fifteen item rows with a scroll bar, values and flags edited for every block at once, items
// added, deleted and moved, a pattern file read in, the state as read brought back, and 決定
// writing every block's KX_ATTR record. Every button and notification is handled here; Escape and
// the close box take 終了's path. Main thread only.
#pragma once

#include "AddIn/KXRVMAttrEdit/model/attr_edit_model.h"

#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <string>
#include <string_view>

namespace kxattredit {

// True for the empty text and for a text of decimal digits that does not begin with "0" unless
// it is "0" itself (no sign, point or blank).
bool IsDigitText(std::wstring_view text);

class CAttrEditDlg final : public host::Dialog {
public:
    // ids: the selected block references, in selection order; mainFile: the main settings file
    // the folders are read from ("0" when the main plug-in does not give one).
    CAttrEditDlg(host::ObjectIdList ids, std::wstring mainFile, host::Window* parent);
    ~CAttrEditDlg() override;

    bool OnInit() override;
    void OnAccept() override;   // 決定
    void OnDismiss() override;  // 終了, Escape and the close box
    host::LResult OnMessage(host::Message& m) override;

    // Draws the rows from the shown item of index first.
    void UpdateRows(int first);
    // Clamps the position to 0 .. shown items - 15, sets the scroll bar and draws from there.
    void ClampAndUpdate(int position);
    void SetAddMode(bool on);
    // 0 when the add row may be added; -1 no item chosen; -2 no input flag; -3 the input flag is
    // not a digit text; -4 no display flag; -5 the display flag is not a digit text; -9 no type
    // or no number field.
    int CheckAddRow() const;
    // The first block's type, flags and number field of every shown item are digit texts; at the
    // first that is not, its row is scrolled into view, the field's message shown and the focus
    // put on its edit.
    bool CheckNumbers();
    void FillPatternList();

    int ScrollPosition() const { return m_first; }
    const AttrEditModel& Model() const { return m_model; }

private:
    void OnCommandFrom(int id, int code);
    void OnScroll(int code, int thumb);
    bool OnRowChange(int id, int code);
    void OnAddItemChosen();
    void RefillRowList(int row);
    void RefillAddItemList();
    void DrawRow(int row, const AttrEditItem& item);
    void ClearRow(int row, bool used);
    std::wstring RowId(int row) const;
    void AddNewItem();
    void DeleteItems();
    void MoveMarked();
    void Restore();
    void ReadChosenPattern();
    void Decide();
    void Quit(int result);
    int Warn(std::wstring_view text, bool question = false) const;

    AttrEditModel m_model;
    host::ObjectIdList m_ids;
    std::wstring m_mainFile;
    int m_first = 0;
    // False while the rows are filled by the dialog itself, so that only a user's change is
    // taken into the items.
    bool m_ready = false;
};

}  // namespace kxattredit
