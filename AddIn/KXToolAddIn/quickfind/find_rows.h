// The candidate conditions the quick-find dialog lists for a sample object (its area, its colour,
// then its shown attributes), and the condition records its ticked rows give on search.
#pragma once

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/quickfind/find_conditions.h"

#include <string>
#include <vector>

namespace kxtool {

struct FindRow {
    std::wstring title;
    std::wstring value;  // as shown; a coded attribute (type "9") by its display text
    std::wstring op;
    std::wstring id;
    std::wstring type;
    friend bool operator==(const FindRow&, const FindRow&) = default;
};

// Row 0 the area (a whole number, "$999"), row 1 the colour index ("$998"), both with operator
// "＝" and type "0"; then each KX_ATTR element (split at "|": 0 ID, 1 value, 2 type, 5 display
// flag) with at least six fields, a flag other than "0", an ID with a title and not listed
// before (IDs compared caselessly), with operator "＝".
std::vector<FindRow> FindRows(double area, int colourIndex,
                              const std::vector<std::wstring>& elements, const TableRows& titles,
                              const TableRows& parameters);

// The display texts the parameter table allows for a coded attribute, in its order.
std::vector<std::wstring> ChoiceTexts(const TableRows& parameters, const std::wstring& id);

// The condition record of a row: a coded attribute compares its stored code, the code of the
// parameter row with this ID and display text (the shown text itself when no row names it).
FindCondition ConditionOf(const FindRow& row, const TableRows& parameters);

// The wiring conditions of the dialog's lower part, each with its tick and operator.
struct WiringChoice {
    bool useSymbol = false;
    std::wstring symbol;  // symbol file name without extension
    std::wstring symbolOp;
    bool useText = false;
    std::wstring text;
    std::wstring textOp;
    bool useLineType = false;
    std::wstring lineType;
    std::wstring lineTypeOp;
};

// The records of the ticked wiring conditions, in the order symbol, text, line type: the text
// compared in upper case and only when not empty, the line type only when one is chosen.
std::vector<FindCondition> WiringConditions(const WiringChoice& choice);

}  // namespace kxtool
