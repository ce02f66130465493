// One rule for every value the readers hand back, whether it came from a cell's shown text or
// from its value.
#include "sheetlink/cell_text.h"

#include "sheetlink/book/cell_value.h"
#include "sheetlink/cell_names.h"

#include "host/base/format.h"

namespace sheetlink {

std::wstring CellValueText(const book::CellValue& value)
{
    std::wstring text;
    switch (value.kind) {
    case book::ValueKind::Number: text = host::Format(L"%f", value.number); break;
    case book::ValueKind::Text: text = value.text; break;
    case book::ValueKind::Empty:
    case book::ValueKind::Boolean:
    case book::ValueKind::Error: break;
    }
    ZeroSupress(text);
    return text;
}

}  // namespace sheetlink
