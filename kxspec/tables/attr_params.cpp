/*
 * Translates between the codes and display texts of attributes by scanning rows of ID, code and
 * text in file order. A table object is filled once by Read and then answers from memory, while
 * the free functions at the end build a new one for each call and add a success flag.
 */
#include "kxspec/tables/attr_params.h"

#include "kxspec/tables/table_text.h"

namespace kxspec {

std::optional<AttrParamTable> AttrParamTable::Read(const std::wstring& path)
{
    host::StringList lines, fields;
    if (!SpecTable_ReadLines(path, lines) || lines.empty())
        return std::nullopt;
    AttrParamTable table;
    // Other field counts are dropped here, which lets the look-ups index row[0] to row[2]
    // unchecked. If no row qualifies, the table is empty but still valid.
    for (const std::wstring& line : lines)
        if (SpecTable_Split(line, fields) == 3)
            table.m_rows.push_back(fields);
    return table;
}

std::wstring AttrParamTable::CodeOfText(const std::wstring& id, const std::wstring& text) const
{
    for (const host::StringList& row : m_rows)
        if (row[0] == id && row[2] == text)
            return row[1];
    return {};
}

host::StringList AttrParamTable::TextsOfCodes(const std::wstring& id,
                                              const host::StringList& codes) const
{
    // Sized up front so that texts[i] belongs to codes[i]: with a row for the second of two codes
    // only, the first text stays empty.
    host::StringList texts(codes.size());
    for (const host::StringList& row : m_rows) {
        if (row[0] != id)
            continue;
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == row[1])
                texts[i] = row[2];
    }
    return texts;
}

}  // namespace kxspec

bool AttrParam_CodeOfText(const std::wstring& table, const std::wstring& id,
                          const std::wstring& text, std::wstring& code)
{
    code.clear();
    const auto read = kxspec::AttrParamTable::Read(table);
    if (!read)
        return false;
    code = read->CodeOfText(id, text);
    return true;
}

bool AttrParam_TextsOfCodes(const std::wstring& table, const std::wstring& id,
                            const host::StringList& codes, host::StringList& texts)
{
    // texts must not be the same list as codes, since it is emptied before codes is looked at.
    texts.clear();
    if (codes.empty())
        return false;
    const auto read = kxspec::AttrParamTable::Read(table);
    if (!read)
        return false;
    texts = read->TextsOfCodes(id, codes);
    return true;
}
