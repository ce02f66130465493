// The shared pieces of the two ventilation data dialogs.
#include "AddIn/KxKXCAL/ventilation/room_dialog_fields.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/ui/value_choices.h"

#include "host/base/format.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"

namespace kxcal {

namespace {

// Kept as a literal, unlike the other messages, which are loaded by id through LoadText.
constexpr wchar_t kRoomNameWithBar[] = L"室名に「|」は使用できません";

// The first column of the named table, in file order; empty without a calculation object.
std::vector<std::wstring> FirstColumn(cKXCAL_ComFunc* calc, unsigned tableId)
{
    // The null test comes first in the condition below, so a dialog without a calculation object
    // gets an empty list rather than a call through null.
    std::vector<std::wstring> texts;
    std::vector<CalNamedRow> rows;
    if (calc != nullptr && calc->GetNamedTableRows(LoadText(tableId), rows))
        for (const CalNamedRow& row : rows)
            texts.push_back(row.columns[0]);
    return texts;
}

}  // namespace

// nValue must not be 0; the N-value dialog ensures this by passing both numbers through
// PositiveValue first. An area of 30 with N of 3 gives 200.
double NValueVolume(double floorAreaM2, double nValue)
{
    return 20.0 * floorAreaM2 / nValue;
}

double GasUseVolume(double kValue, double nValue, double qValue)
{
    return kValue * nValue * qValue;
}

// "%g" keeps six significant digits and drops trailing zeros: 12.50 becomes "12.5" and 1234567
// becomes "1.23457e+06".
std::wstring PositiveValueText(double value)
{
    return value > 0.0 ? host::Format(L"%g", value) : std::wstring();
}

void FillRoomNames(cKXCAL_ComFunc* calc, host::ComboBox& combo, const std::wstring& roomName)
{
    combo.ResetContent();
    for (const std::wstring& name : FirstColumn(calc, res::kRoomNameTable))
        (void)combo.AddString(name);
    // Returns before the record's name is looked at, so without table rows the name is not put
    // into the field either.
    if (combo.Count() == 0)
        return;
    if (roomName.empty()) {
        (void)combo.SetSelection(0);
        return;
    }
    // Searches the whole list for the complete text, so a name that is only the beginning of a
    // listed one is not taken for it.
    const int found = combo.FindStringExact(-1, roomName);
    if (found >= 0)
        (void)combo.SetSelection(found);
    else
        (void)combo.Handle().SetText(roomName);
}

void FillNChoices(cKXCAL_ComFunc* calc, host::ComboBox& combo, unsigned tableId, double n)
{
    (void)FillValueChoices(calc, combo, LoadText(tableId), n);
}

std::optional<double> PositiveValue(host::WindowHandle owner, const std::wstring& text,
                                    unsigned missingId, unsigned badId)
{
    return PositiveFieldValue(owner, text, LoadText(missingId), LoadText(badId),
                              kVentilationCaption);
}

bool CheckRoomName(host::WindowHandle owner, const std::wstring& roomName)
{
    // Emptiness is tested first, so one message at most appears. The text is not trimmed: a name
    // of blanks alone passes.
    if (roomName.empty()) {
        ShowVentilationMessage(owner, res::kRoomNameMissing);
        return false;
    }
    if (roomName.find(L'|') != std::wstring::npos) {
        (void)host::ShowMessageBox(owner, kRoomNameWithBar, kVentilationCaption);
        return false;
    }
    return true;
}

void ShowVentilationMessage(host::WindowHandle owner, unsigned textId)
{
    (void)host::ShowMessageBox(owner, LoadText(textId), kVentilationCaption);
}

}  // namespace kxcal
