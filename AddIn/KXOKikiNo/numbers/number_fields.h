// The panel number's fields as plain values: the construction item, load name, number and
// sub-number boxes of the panel-number dialog with their entries, selection and text, and the
// rules that compose a number from them, split one back into them and count them up. The dialog
// copies its boxes into these values and back, so the rules run without a window.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace okikino {

// One combo box: its entries in list order, the selected position (-1: none) and its text (the
// selected entry's, or what was typed).
struct ComboField {
    host::StringList entries;
    int selection = -1;
    std::wstring text;
};

struct PanelFields {
    ComboField item;             // construction items by name
    host::StringList itemCodes;  // the code of each item, by position
    ComboField loadName;
    ComboField number;
    ComboField subNumber;
};

// True when text is not empty and holds only the half-width digits 0-9.
bool OKikiNo_IsDigits(std::wstring_view text);

// Load name, then "-" and the number, then "-" and the sub-number, an empty field left out with
// its "-"; one leading and then one trailing "-" are removed.
std::wstring ComposeNumber(std::wstring_view loadName, std::wstring_view number,
                           std::wstring_view subNumber);
std::wstring ComposeNumber(const PanelFields& fields);

// The three parts of a panel number: before the first "-" (all of it without one), between the
// first and the second (the rest without a second), after the second with any further "-".
struct NumberParts {
    std::wstring loadName;
    std::wstring number;
    std::wstring subNumber;
};
NumberParts SplitNumber(std::wstring_view number);

// Shows part in the box: empty clears selection and text; else the entry equal to it (letter case
// ignored) is selected, and without one the part becomes the text.
void ShowInField(ComboField& field, const std::wstring& part);

// The item whose code equals code (exactly) is selected, none without one; the number's parts go
// to the load name, number and sub-number.
void SetFromEquipment(PanelFields& fields, const std::wstring& code, const std::wstring& number);

// The selected item's code; false (code untouched) when no item is selected.
bool GetItemCode(const PanelFields& fields, std::wstring& code);

// With count-up on: the sub-number, or the number when the sub-number is empty, goes one up when
// it is all digits (the value as a 32-bit integer plus 1, without leading zeros), the entry equal
// to the new text selected or the text typed. True when a field changed.
bool CountUp(PanelFields& fields, bool countUpOn);

}  // namespace okikino
