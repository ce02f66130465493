// The shared value lists and fields of the calculation dialogs.
#include "AddIn/KxKXCAL/ui/value_choices.h"

#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"

#include <vector>

namespace kxcal {

void FillTableColumn(cKXCAL_ComFunc* calc, host::ComboBox& combo, std::wstring_view tableName)
{
    combo.ResetContent();
    std::vector<CalNamedRow> rows;
    if (calc != nullptr && calc->GetNamedTableRows(tableName, rows))
        for (const CalNamedRow& row : rows)
            (void)combo.AddString(row.columns[0]);
}

bool FillValueChoices(cKXCAL_ComFunc* calc, host::ComboBox& combo, std::wstring_view tableName,
                      double value)
{
    FillTableColumn(calc, combo, tableName);
    if (combo.Count() == 0)
        return false;
    const int found = combo.FindStringExact(-1, host::Format(L"%g", value));
    (void)combo.SetSelection(found >= 0 ? found : 0);
    return found >= 0;
}

std::optional<double> PositiveFieldValue(host::WindowHandle owner, const std::wstring& text,
                                         std::wstring_view missingText, std::wstring_view badText,
                                         std::wstring_view caption)
{
    if (text.empty()) {
        (void)host::ShowMessageBox(owner, missingText, caption);
        return std::nullopt;
    }
    const double value = host::WtoF(text.c_str());
    if (value <= 0.0) {
        (void)host::ShowMessageBox(owner, badText, caption);
        return std::nullopt;
    }
    return value;
}

}  // namespace kxcal
