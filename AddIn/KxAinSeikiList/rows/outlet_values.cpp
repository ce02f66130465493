/*
 * Reads an outlet's attribute texts as they are stored and derives the size text from width and
 * depth; one shared test decides when a text counts as unset.
 */
#include "AddIn/KxAinSeikiList/rows/outlet_values.h"

#include "kxcomn/data/attribute_data.h"

namespace seikilist {

namespace {

std::wstring BeforePoint(const std::wstring& text)
{
    return text.substr(0, text.find(L'.'));
}

}  // namespace

bool IsUnset(const std::wstring& text)
{
    return text.empty() || text == L"-" || text == L"－";
}

std::wstring SizeText(const std::wstring& width, const std::wstring& depth)
{
    if (IsUnset(width))
        return {};
    std::wstring size = BeforePoint(width);
    // The depth is tested after its cut, the width before it: a depth of ".5" is cut to nothing
    // and dropped, so "300.0" with ".5" gives "300".
    if (const std::wstring cutDepth = BeforePoint(depth); !IsUnset(cutDepth))
        size += L"x" + cutDepth;
    return size;
}

OutletValues ReadOutletValues(host::ObjectId outlet)
{
    CAttributeData attributes;
    auto value = [&](const wchar_t* id) { return attributes.GetValueAttID(outlet, id); };
    return {.room = value(L"S966"),
            .use = value(L"S303"),
            .airflow = value(L"S100"),
            .width = value(L"SSL0"),
            .depth = value(L"SSW0"),
            .remarks = value(L"S315"),
            .kindCode = value(L"S060"),
            .designation = value(L"S001"),
            .grade = value(L"S002")};
}

}  // namespace seikilist
