// One cell's value as the workbook engine holds it: what a cell's Value2 gives (numbers as doubles,
// texts, Booleans and error values), independent of how the cell is shown.
#pragma once

#include <string>

namespace sheetlink::book {

enum class ValueKind { Empty, Number, Text, Boolean, Error };

struct CellValue {
    ValueKind kind = ValueKind::Empty;
    double number = 0.0;  // Number; Boolean as 0 or 1
    std::wstring text;    // Text; Error as its code ("#N/A", "#DIV/0!")

    static CellValue OfNumber(double n) { return {ValueKind::Number, n, {}}; }
    static CellValue OfText(std::wstring t) { return {ValueKind::Text, 0.0, std::move(t)}; }
    static CellValue OfBoolean(bool b) { return {ValueKind::Boolean, b ? 1.0 : 0.0, {}}; }
    static CellValue OfError(std::wstring code) { return {ValueKind::Error, 0.0, std::move(code)}; }

    bool operator==(const CellValue&) const = default;
};

}  // namespace sheetlink::book
