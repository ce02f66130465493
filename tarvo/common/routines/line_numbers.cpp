// The line numbers of drawn parts.
#include "tarvo/common/routines/line_numbers.h"

#include "tarvo/common/records/attribute_values.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/selection_scanner_core.h"
#include "hostutil/xdata_core.h"

#include "host/db/database.h"

#include <cwchar>
#include <map>

namespace tarvo {

namespace {

// The numbers a live LineNumberRun has counted: the next free number of each system walked, in
// the drawing it walked.
struct LineNumberCount {
    bool live = false;
    const host::Database* drawing = nullptr;
    std::map<std::wstring, long> nextBySystem;
};

LineNumberCount& RunCount()
{
    static LineNumberCount count;
    return count;
}

}  // namespace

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

std::wstring NextFreeLineNumber(const std::wstring& system)
{
    LineNumberCount& count = RunCount();
    if (!count.live)
        return NextLineNumber(LineNumbersOfSystem(system));
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing != count.drawing) {
        count.nextBySystem.clear();
        count.drawing = drawing;
    }
    auto found = count.nextBySystem.find(system);
    if (found == count.nextBySystem.end()) {
        const std::wstring first = NextLineNumber(LineNumbersOfSystem(system));
        found = count.nextBySystem.emplace(system, std::wcstol(first.c_str(), nullptr, 10)).first;
    }
    return std::to_wstring(found->second++);
}

LineNumberRun::LineNumberRun() : m_owner(!RunCount().live)
{
    if (m_owner)
        RunCount() = LineNumberCount{true, nullptr, {}};
}

LineNumberRun::~LineNumberRun()
{
    if (m_owner)
        RunCount() = LineNumberCount{};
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
