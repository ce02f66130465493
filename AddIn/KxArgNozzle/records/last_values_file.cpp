/*
 * Reads and writes the text file that carries the last placement's values. Reading cuts the text
 * into lines and hands each to TakeLine, which tells its meaning from the number of fields alone;
 * RowFromFields then fills a row by position. Writing puts the same fields out in the same order,
 * so a change to the field order has to be made in both LastValuesText and RowFromFields.
 */
#include "AddIn/KxArgNozzle/records/last_values_file.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/encoding.h"
#include "host/base/format.h"

#include <system_error>

namespace kxnozzle {

namespace {

// The lines begin with "#", which is what makes TakeLine pass over them when the file is read
// back.
constexpr const wchar_t* kHeaderLines[] = {
    L"#1行目",
    L"#機器番号",
    L"#2行目以降",
    L"#No \t|種類\t\t\t| 規格\t\t|ｻｲｽﾞ \t|突出距離 |角度\t|視方向\t|取付高/位置 |ｽﾍﾟｯｸ |平行移動距離",
    L"#=======================+===============+=======+=======+=======+=======+=======+=========",
};

// A data line of eight or more fields as a row; first is the field of the kind.
NozzleRow RowFromFields(const host::StringList& fields, bool withNumber)
{
    // The reads run in file order through one moving index, so they can't be reordered. Without
    // the number all later fields move down by one, and number keeps its default.
    NozzleRow row;
    std::size_t at = 0;
    if (withNumber)
        row.number = fields[at++];
    row.kind = fields[at++];
    row.standard = fields[at++];
    row.size = fields[at++];
    row.projection = fields[at++];
    row.angle = fields[at++];
    row.viewCode = ViewCodeOfLetter(fields[at++]);
    row.mounting = fields[at++];
    row.spec = fields[at++];
    if (at < fields.size())
        row.offset = fields[at];
    return row;
}

void TakeLine(const std::wstring& line, LastValues& values)
{
    if (!line.empty() && line.front() == L'#')
        return;
    host::StringList fields;
    (void)KxComn_SeparateString(line.c_str(), fields, L'|');
    // A line that splits into nothing still counts as one field, which is how an empty line comes
    // to replace the equipment number.
    if (fields.empty())
        fields.push_back(line);
    if (fields.size() == 1)
        values.equipmentNumber = fields.front();
    else if (fields.size() == 8 || fields.size() == 9)
        values.rows.push_back(RowFromFields(fields, false));
    else if (fields.size() >= 10)
        values.rows.push_back(RowFromFields(fields, true));
}

}  // namespace

int ReadLastValues(const std::filesystem::path& file, LastValues& values)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return 0;
    const auto text = host::ReadTextFile(file);
    if (!text)
        return -1;
    const std::wstring& all = text->text;
    std::size_t start = 0;
    // A line end at the close of the text starts no further line: "A1\r\n" gives just "A1". An
    // extra empty line there would wipe an equipment number read before it.
    while (start < all.size()) {
        std::size_t end = all.find(L'\n', start);
        if (end == std::wstring::npos)
            end = all.size();
        std::wstring line = all.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        TakeLine(line, values);
        start = end + 1;
    }
    return 1;
}

std::wstring LastValuesText(const std::wstring& equipmentNumber, const std::vector<NozzleRow>& rows)
{
    std::wstring text;
    for (const wchar_t* line : kHeaderLines)
        text.append(line).append(L"\r\n");
    text.append(equipmentNumber).append(L"\r\n");
    // The nine bars make ten fields, so TakeLine reads these lines back with the nozzle number
    // first.
    for (const NozzleRow& row : rows)
        text += host::Format(L"%s\t\t|%s\t\t\t|%s\t\t|%s\t|%s\t|%s\t|%s\t|%s\t|%s\t|%s\r\n", row.number,
                             row.kind, row.standard, row.size, row.projection, row.angle,
                             ViewLetterOf(row.viewCode), row.mounting, row.spec, row.offset);
    return text;
}

int WriteLastValues(const std::filesystem::path& file, const std::wstring& equipmentNumber,
                    const std::vector<NozzleRow>& rows)
{
    std::error_code error;
    if (!std::filesystem::is_directory(file.parent_path(), error))
        return 0;
    return host::WriteTextFile(file, LastValuesText(equipmentNumber, rows),
                               host::TextEncoding::Cp932) == host::Status::Ok
               ? 1
               : -1;
}

}  // namespace kxnozzle
