// The line numbers of drawn parts.
#include "tarvo/common/routines/line_numbers.h"

#include "tarvo/common/records/attribute_values.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/selection_scanner_core.h"
#include "hostutil/xdata_core.h"

#include <cwchar>

namespace tarvo {

std::wstring NextLineNumber(const std::vector<std::wstring>& numbersInUse)
{
    long highest = 0;
    for (const std::wstring& text : numbersInUse) {
        wchar_t* end = nullptr;
        const long number = std::wcstol(text.c_str(), &end, 10);
        if (!text.empty() && end != nullptr && *end == L'\0' && number > highest)
            highest = number;
    }
    return std::to_wstring(highest + 1);
}

std::vector<std::wstring> LineNumbersOfSystem(const std::wstring& system)
{
    std::vector<std::wstring> numbers;
    host::StringList attributes;
    (void)hostutil::ScanModelSpace([&](host::ObjectId& id) -> std::optional<bool> {
        attributes.clear();
        if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, attributes) ==
                hostutil::XDataRead::Found &&
            AttributeValue(attributes, L"S008").value_or(L"") == system)
            numbers.push_back(AttributeValue(attributes, L"S037").value_or(L""));
        return false;
    });
    return numbers;
}

std::wstring PipeLineNumber(const PipeLinePlace& place,
                            const std::function<std::wstring()>& newNumber)
{
    if (place.previousNumber.empty() || place.previousNumber == L"-")
        return newNumber();
    if (place.isTee)
        return place.previousNumber;
    return place.previousIsTee ? newNumber() : place.previousNumber;
}

}  // namespace tarvo
