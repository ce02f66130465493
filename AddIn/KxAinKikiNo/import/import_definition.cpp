/*
 * Reads the import definition and cuts imported rows into fields. The file is decoded and split
 * into lines, and the parser picks out the keys it knows and ignores the rest. The resulting
 * column list goes to the workbook reader, whose row texts come back through ImportedRowFields.
 */
#include "AddIn/KxAinKikiNo/import/import_definition.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "hostutil/files.h"

namespace kikino {

std::wstring ImportDefinition::ColumnList() const
{
    std::wstring list;
    for (const auto& column : columns)
        list += (list.empty() ? L"" : L",") + column;
    return list;
}

ImportDefinition ParseImportDefinition(const std::vector<std::wstring>& lines)
{
    ImportDefinition definition;
    for (const auto& line : lines) {
        if (line.empty() || line.front() == L'#')
            continue;
        const std::size_t comma = line.find(L',');
        if (comma == std::wstring::npos)
            continue;
        const std::wstring key = host::Trim(line.substr(0, comma));
        const std::wstring value = host::Trim(line.substr(comma + 1));
        if (key == L"取得開始行") {
            definition.startRowText = value;
            // The cast drops any fraction. The text is kept beside the number because Valid()
            // tests the text, not the value.
            definition.startRow = static_cast<int>(ApiComn_atof(value.c_str()));
        } else if (key == L"シート名") {
            definition.sheet = value;
        } else if (key == L"記号" || key == L"名称" || key == L"仕様" || key == L"工事区分") {
            // The four keys are treated alike, so the order of the lines decides the fields: 名称,C
            // before 記号,B gives the list "C,B".
            definition.columns.push_back(value);
        }
    }
    return definition;
}

std::optional<ImportDefinition> ReadImportDefinition(const std::filesystem::path& file)
{
    const auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return std::nullopt;
    std::vector<std::wstring> lines;
    // Splitting at the line feed leaves a carriage return on files with CR LF ends; it is taken
    // off here, before the lines are parsed.
    for (const auto& line : host::Split(decoded->text, L"\n"))
        lines.push_back(host::TrimRight(line, L"\r"));
    return ParseImportDefinition(lines);
}

std::vector<std::wstring> ImportedRowFields(const std::wstring& rowText)
{
    std::vector<std::wstring> fields;
    std::wstring rest = rowText;
    // The result has four fields whatever the row holds. "A,B" gives A, B, B, B, since rest is no
    // longer cut once its commas are used up; "A,B,C,D,E" gives A, B, C, D and drops the E.
    for (int field = 0; field < 4; ++field) {
        const std::size_t comma = rest.find(L',');
        if (comma == std::wstring::npos) {
            fields.push_back(rest);
            continue;
        }
        fields.push_back(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    return fields;
}

}  // namespace kikino
