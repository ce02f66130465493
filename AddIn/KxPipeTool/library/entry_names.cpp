/*
 * Tests a name as typed, without changing it, and answers with the text of the first rule group it
 * breaks.
 */
#include "AddIn/KxPipeTool/library/entry_names.h"

namespace kxpipetool {

std::optional<std::wstring> RefuseEntryName(std::wstring_view name)
{
    if (name.empty())
        return L"名が指定されていません。";
    bool bad = name.find(L"..") != std::wstring_view::npos;
    for (const wchar_t c : name)
        bad = bad || c < 0x20 || c == 0x7F || c == L'\\' || c == L'/' || c == L':' || c == L'|';
    // back() needs the empty name refused above. U+3000 is the full-width blank.
    const wchar_t last = name.back();
    bad = bad || last == L'.' || last == L' ' || last == L'\u3000';
    if (bad)
        return L"名に使えない文字が含まれています。";
    return std::nullopt;
}

}  // namespace kxpipetool
