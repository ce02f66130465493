// What the N-value and gas-use dialogs share: the two ventilation formulas, the room-name and
// N lists filled from the ventilation tables, "%g" value fields and the checks of typed values
// with their message boxes.
#pragma once

#include "host/ui/window_handle.h"

#include <optional>
#include <string>

class cKXCAL_ComFunc;

namespace host {
class ComboBox;
}

namespace kxcal {

inline constexpr wchar_t kVentilationCaption[] = L"換気計算";

// V = 20 Af / N [m³/h]: Af the floor area [m²], N the floor area per person [m²].
double NValueVolume(double floorAreaM2, double nValue);
// V = K N Q [m³/h].
double GasUseVolume(double kValue, double nValue, double qValue);

// "%g" of a value above 0; empty for 0 and below.
std::wstring PositiveValueText(double value);
// Fills the list with the first column of the calculation folder's table; then the record's
// room name is selected when listed, typed into the field when not, item 0 for an empty name
// (a list that stays empty shows nothing).
void FillRoomNames(cKXCAL_ComFunc* calc, host::ComboBox& combo, const std::wstring& roomName);
// Fills the list with the first column of the table (the add-in's text tableId) and selects the
// item reading as "%g" of n, else item 0.
void FillNChoices(cKXCAL_ComFunc* calc, host::ComboBox& combo, unsigned tableId, double n);
// The number of a typed value: empty shows message missingId, a value not above 0 message badId
// (an OK box owned by owner); nullopt then.
std::optional<double> PositiveValue(host::WindowHandle owner, const std::wstring& text,
                                    unsigned missingId, unsigned badId);
// The room name as 登録 stores it: false, with a message box, for an empty name (message 184) or
// one holding "|", which the division record would cut there.
bool CheckRoomName(host::WindowHandle owner, const std::wstring& roomName);
// An OK message box with the add-in's text.
void ShowVentilationMessage(host::WindowHandle owner, unsigned textId);

}  // namespace kxcal
