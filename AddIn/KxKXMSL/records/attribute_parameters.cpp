/*
 * Loads a three-column table from a text file and answers look-ups over the loaded rows. A caller
 * fills an AttributeParameters list once with ReadAttributeParameters and passes it to the
 * look-ups, which keep no state and scan it from the front.
 */
#include "AddIn/KxKXMSL/records/attribute_parameters.h"

#include "AddIn/KxKXMSL/records/settings_folders.h"
#include "AddIn/shared/fields.h"
#include "kxcomn/data/tables.h"

namespace kxmsl {

std::wstring AttributeParameterFile()
{
    return FileBelowSettingsFolder(L"標準部品", {L"属性IDパラメータ.csv"});
}

bool ReadAttributeParameters(const host::PathArg& file, std::wstring_view filter,
                             AttributeParameters& triples)
{
    triples.clear();
    // Whole lines (the null separator cuts nowhere): the fields are cut here, so that a quoted
    // run keeps its separator. The table has no "END" line.
    auto lines = kxcomn::ReadTable(file, 0, kxcomn::ColumnSelection(), L'\0',
                                   kxcomn::TableRules{.endLine = false, .comments = true});
    if (!lines)
        return false;
    host::StringList fields;
    for (const host::StringList& line : *lines) {
        if (line.empty() || line.front().empty())
            continue;
        // A line with two fields is dropped and does not end the read; from the fourth field on,
        // the content is ignored.
        if (kxaddin::SplitFields(line.front(), L"|", fields) < 3)
            continue;
        if (filter.empty() || fields[0] == filter)
            triples.push_back({fields[0], fields[1], fields[2]});
    }
    return !triples.empty();
}

// Clears triples itself when there is no path, so that here too a false result leaves no rows of
// an earlier read.
bool ReadAttributeParameters(std::wstring_view filter, AttributeParameters& triples)
{
    const std::wstring file = AttributeParameterFile();
    if (file.empty()) {
        triples.clear();
        return false;
    }
    return ReadAttributeParameters(file, filter, triples);
}

std::wstring TextForCode(const AttributeParameters& triples, std::wstring_view id,
                         std::wstring_view code)
{
    // Codes are compared as text, so "01" does not match "1". An empty result can also come from a
    // matching row whose text is empty.
    for (const AttributeParameter& triple : triples)
        if (triple.id == id && triple.code == code)
            return triple.text;
    return {};
}

std::wstring CodeForText(const AttributeParameters& triples, std::wstring_view id,
                         std::wstring_view text)
{
    for (const AttributeParameter& triple : triples)
        if (triple.id == id && triple.text == text)
            return triple.code;
    return {};
}

host::StringList ChoiceTexts(const AttributeParameters& triples, std::wstring_view id)
{
    // Repeated texts stay in the list, while CodeForText gives the code of the first of them.
    host::StringList texts;
    for (const AttributeParameter& triple : triples)
        if (triple.id == id)
            texts.push_back(triple.text);
    return texts;
}

}  // namespace kxmsl
