#include "sheetlink/book/entered_value.h"

#include "host/base/numbers.h"

namespace sheetlink::book {

CellValue EnteredValue(std::wstring_view text)
{
    // Only plain decimal notation counts: no "inf", "nan" or hexadecimal forms.
    const bool plain = !text.empty() && text.find_first_not_of(L"0123456789+-.eE ") == std::wstring_view::npos &&
                       text.find_first_of(L"0123456789") != std::wstring_view::npos;
    if (plain)
        if (const auto number = host::ParseRealStrict(text))
            return CellValue::OfNumber(*number);
    return CellValue::OfText(std::wstring(text));
}

}  // namespace sheetlink::book
