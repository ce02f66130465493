/*
 * Finds a parameter by exact, case-sensitive comparison in a fixed table; the result points to a
 * string literal, so callers must not free it.
 */
#include "AddIn/KXCeq/records/duct_size_keys.h"

namespace kxceq {

const wchar_t* StandardDuctSizeKey(const std::wstring& parameter)
{
    static const wchar_t* const kPairs[][2] = {
        {L"W1", L"WA"}, {L"H1", L"HA"}, {L"W2", L"WB"}, {L"H2", L"HB"}, {L"W3", L"WC"},
        {L"H3", L"HC"}, {L"W4", L"WD"}, {L"D1", L"DA"}, {L"D2", L"DB"},
    };
    for (const auto& pair : kPairs) {
        if (parameter == pair[0])
            return pair[1];
    }
    return nullptr;
}

}  // namespace kxceq
