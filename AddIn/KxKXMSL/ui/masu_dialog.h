// cKXMSL_Masudlg: the modeless pit-list dialog "桝リスト". One list row per pit, sorted as the
// pit records sort; the edit row under the list edits the selected row, and the buttons write
// one row or every row back into the pits' attribute records or start the table placement. The
// pit of the selected row is shown in the check colour. Main thread only.
#pragma once

#include "AddIn/KxKXMSL/records/attribute_parameters.h"
#include "AddIn/KxKXMSL/records/masu_row.h"
#include "AddIn/KxKXMSL/ui/custom_edit.h"

#include "host/db/ids.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

#include <cstdint>
#include <string>
#include <vector>

class cKXMSL_Masudlg : public host::Dialog {
public:
    // read: where the pits' values come from (Tarvo.arx's export in the add-in).
    explicit cKXMSL_Masudlg(host::Window* parent = nullptr,
                            kxmsl::AttributeReader read = kxmsl::MainPlugInAttributes());
    ~cKXMSL_Masudlg() override;

    virtual void SetMasuIds(const std::vector<host::ObjectId>& ids);
    // The pit ids in list-row order.
    virtual void GetMasuIds(std::vector<host::ObjectId>& ids) const;
    // The note the table passes on; always empty.
    virtual std::wstring GetTableNote() const;
    virtual void InitListColumns();
    virtual void FillList();
    virtual void FillChoiceLists();
    virtual void SelectFirstRow();
    // Writes list row index into its pit's record; an index that names no row does nothing.
    virtual void WriteRowAttributes(int index);
    // Selects the first item of the list whose text is exactly text; none keeps the selection.
    virtual void SelectChoice(host::ComboBox& list, const std::wstring& text);
    virtual bool OnChoiceListsFilled();
    // Shows the pit of row index in the check colour and restores the one shown before.
    virtual void HighlightMasu(int index);
    virtual bool ReadCheckColour(std::int16_t& colour);

    bool OnInit() override;
    // Closing the window, by its close box or the cancel command: puts the shown pit back,
    // cancels a command waiting for input, destroys the window and sends KX_BOX_TOOL.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // The pit shown in the check colour; null before the first highlight.
    host::ObjectId HighlightedMasu() const { return m_highlighted; }
    std::int16_t CheckColour() const { return m_checkColour; }
    // The dialog's list, for the table command and for tests; null before OnInit.
    const host::ListView& List() const { return m_list; }

private:
    void LoadRowIntoEditRow(int row);
    void OnListClick();
    void OnUpdateRow();
    void OnWriteRow();
    void OnWriteAll();
    int SelectedRow() const;
    // A drop-down list gives its displayed text.
    std::wstring EditRowText(int control);
    host::ComboBox* ChoiceOf(int control);

    kxmsl::AttributeReader m_read;
    std::vector<host::ObjectId> m_ids;
    std::vector<kxmsl::MasuRow> m_rows;
    kxmsl::AttributeParameters m_parameters;
    host::ObjectId m_highlighted;
    std::int16_t m_checkColour = 1;

    host::ListView m_list;
    host::ComboBox m_kind;
    host::ComboBox m_grating;
    host::ComboBox m_odourTrap;
    host::ComboBox m_cover;
    cKXMSL_CustomEdit2 m_width;
    cKXMSL_CustomEdit2 m_depthInPlan;
    cKXMSL_CustomEdit m_pipeBottom;
    cKXMSL_CustomEdit m_groundLevel;
};
