// Safe name parts of the NF paths.
#include "AddIn/KXRVMNFFILE/services/nf_file_names.h"

namespace kxrvmnf {

std::wstring SafeFileNamePart(std::wstring_view name)
{
    // The two dots are refused anywhere in the name, so "a..b" also gives the empty text. Callers
    // have to expect an empty result from a name that was not empty.
    if (name.find(L"..") != std::wstring_view::npos)
        return {};
    std::wstring safe(name);
    // "A/B:1" becomes "A_B_1". Different names can therefore end up the same, as "A/B" and "A:B"
    // do.
    for (wchar_t& c : safe)
        if (c == L'\\' || c == L'/' || c == L':')
            c = L'_';
    return safe;
}

bool IsPlainNamePart(std::wstring_view name)
{
    // An empty name passes this test, which is why ConvertOne checks for it separately.
    return name.find_first_of(L"\\/:") == std::wstring_view::npos &&
           name.find(L"..") == std::wstring_view::npos;
}

}  // namespace kxrvmnf
