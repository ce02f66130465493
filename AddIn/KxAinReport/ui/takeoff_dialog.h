// CAinReport, dialog 205 "拾い確認": the result of a take-off run as a list narrowed by seven
// filter combo boxes, with the serial numbers (with or without leaders), attribute editing and
// marking of a row's element, and the file output. Modeless, hosted in a palette, one per
// add-in; it belongs to the drawing of the run (the take-off document).
#pragma once

#include "AddIn/KxAinReport/ui/takeoff_list.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "host/ui/list_view.h"

#include <array>
#include <string>
#include <vector>

namespace kxreport {

namespace takeoff_dialog {
inline constexpr int kResource = 205;
inline constexpr int kExecute = 208;
inline constexpr int kSerialNumbers = 209;
inline constexpr int kAttributeEdit = 210;
inline constexpr int kFilterLevel1 = 211;
inline constexpr int kFilterLevel2 = 213;
inline constexpr int kFilterLevel3 = 214;
inline constexpr int kFilterArea = 215;
inline constexpr int kFilterDetail = 216;
inline constexpr int kFilterCommon = 217;
inline constexpr int kFilterName = 218;
inline constexpr int kTextSize = 219;
inline constexpr int kList = 220;
inline constexpr int kFileOutput = 223;
inline constexpr int kTitle = 225;
inline constexpr int kLeaders = 236;
// The combo boxes in the order of the filter texts.
inline constexpr int kFilterIds[kFilterCount] = {kFilterLevel1, kFilterLevel2, kFilterLevel3,
                                                 kFilterArea,   kFilterDetail, kFilterCommon,
                                                 kFilterName};
}  // namespace takeoff_dialog

host::DialogTemplate TakeOffDialogTemplate();

class CAinReport : public host::Dialog {
public:
    explicit CAinReport(host::Window* parent);

    bool OnInit() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Level 0 refills all seven combo boxes; 1 to 6 (sent by 211 to 217) those below the sender.
    void FillFilterCombos(int level);
    void CaptureFilterTexts();
    void FillTakeOffList();
    // A click on the header of the column (only with option EXREPORT on).
    void SortByColumn(int column);

    const std::vector<TakeOffListRow>& Rows() const { return m_rows; }
    host::ListView& List() { return m_list; }

private:
    void ReadTakeOffSettings();
    void ShowTitle();
    void HideLeaderBoxUnlessOffered();
    void ShowRows();
    void OnSerialNumbers();
    void OnAttributeEdit();
    void OnListDoubleClick();
    void OnFileOutput();
    void OnDestroyed();
    // The handle text of the first selected row; empty without one or for a subtotal row.
    std::wstring SelectedHandle() const;

    std::array<host::ComboBox, kFilterCount> m_filters;
    host::ComboBox m_textSizes;
    host::ListView m_list;
    std::wstring m_textSize;
    std::wstring m_title;
    int m_leaders = 0;
    int m_sortColumn = -1;
    int m_sortDirection = 1;
    std::vector<TakeOffListRow> m_rows;
};

}  // namespace kxreport
