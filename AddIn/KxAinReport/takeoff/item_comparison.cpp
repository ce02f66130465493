/*
 * Compares two take-off items and looks codes up in two tables of the work record, the CI-NET
 * codes and the ZOLM codes. Both look-ups go through one linear search on the trimmed first
 * column, so an empty table simply finds nothing. The ZOLM text joins that search with the
 * entity's own attribute record, which tells plain values from parameter codes.
 */
#include "AddIn/KxAinReport/takeoff/item_comparison.h"

#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace item_comparison_local {

constexpr std::size_t kZolmAttributes = 4;  // never more attributes per row
constexpr wchar_t kParameterCodeType = L'9';

const host::StringList* RowOfFirstColumn(const TableRows& rows, const std::wstring& key)
{
    // Only the table side is trimmed, so a key with blanks around it finds nothing; the first
    // matching row wins.
    for (const host::StringList& row : rows) {
        if (!row.empty() && host::Trim(row[0]) == key)
            return &row;
    }
    return nullptr;
}

// Whether the entity's record holds the attribute with type 9 (a parameter code).
bool IsParameterCode(const host::StringList& record, const std::wstring& attributeId)
{
    CAttributeData reader;
    std::wstring element;
    if (reader.GetAtAtt(&record, attributeId + L"|", element) != 0)
        return false;
    // In "S120|25|9" the bars stand at 4 and 7, so the character at 8 is tested. Without a bar,
    // npos + 1 restarts the search at 0 and the result is false.
    const std::size_t second = element.find(L'|', element.find(L'|') + 1);
    return second != std::wstring::npos && second + 1 < element.size() &&
           element[second + 1] == kParameterCodeType;
}

}  // namespace item_comparison_local

int ItemsDiffer(const TakeOffItem& a, const TakeOffItem& b)
{
    if (a.name != b.name)
        return 1;
    // The suffix array is the shorter one and sets the bound; attribute texts beyond it are not
    // compared.
    for (std::size_t i = 0; i < a.attributeSuffixes.size(); ++i) {
        if (a.attributeTexts[i] + a.attributeSuffixes[i] !=
            b.attributeTexts[i] + b.attributeSuffixes[i])
            return 1;
    }
    return 0;
}

int IsCiNetIndex(const std::wstring& code)
{
    return item_comparison_local::RowOfFirstColumn(TakeOffWork().ciNetCodes, code) != nullptr ? 0
                                                                                              : -1;
}

int CustomCiNetAttributeText(host::ObjectId entity, const std::wstring& ciNetKey,
                             std::wstring& text)
{
    text.clear();
    const std::size_t ampersand = ciNetKey.find(L'&');
    const std::wstring rowKey = ampersand != std::wstring::npos && ampersand >= 1
                                    ? ciNetKey.substr(0, ampersand)
                                    : ciNetKey;
    const host::StringList* row =
        item_comparison_local::RowOfFirstColumn(TakeOffWork().zolmCiNetCodes, rowKey);
    if (row == nullptr)
        return 0;
    CAttributeData reader;
    host::StringList record;
    const bool hasRecord = reader.GetExtensionElementData(entity, record) == 0;
    std::size_t used = 0;
    // Column 0 is the row key. Blank columns are skipped without using up one of the four places.
    for (std::size_t column = 1;
         column < row->size() && used < item_comparison_local::kZolmAttributes; ++column) {
        const std::wstring attributeId = host::Trim((*row)[column]);
        if (attributeId.empty())
            continue;
        ++used;
        std::wstring value = reader.GetValueAttID(entity, attributeId);
        // A parameter code without a name becomes empty but keeps its comma, so the later values
        // hold their positions: "25,,".
        if (hasRecord && item_comparison_local::IsParameterCode(record, attributeId)) {
            std::wstring name;
            value = ParameterName(attributeId, value, name) == 0 ? name : std::wstring();
        }
        text += value + L",";
    }
    return 0;
}

}  // namespace kxreport
