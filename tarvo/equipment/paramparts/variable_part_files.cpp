// The model-number list and parameter-set files of variable parts, read and written.
#include "tarvo/equipment/paramparts/variable_part_files.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace tarvo::paramparts {
namespace {

// The type number in a set file that marks a parameter chosen from the choice table; its cell
// shows the choice's text instead of a number.
constexpr int kChoiceType = 9;
// PatchSetFile leaves a line with fewer fields than this as it is.
constexpr std::size_t kSetLineFields = 10;

// The lines of a text, without their line ends; whether they ended with "\r\n".
struct TextLines {
    std::vector<std::wstring> lines;
    // Set as soon as one line ends in "\r\n"; a file with mixed line ends is then patched to
    // "\r\n" throughout.
    bool crlf = false;
    bool endsWithNewline = false;
};

// A closing newline adds no empty line: "a\n" gives one line, "a\n\nb" gives three and an empty
// text none.
TextLines SplitLines(std::wstring_view text)
{
    TextLines out;
    out.endsWithNewline = !text.empty() && text.back() == L'\n';
    std::size_t at = 0;
    while (at < text.size()) {
        // find gives npos on a last line without a newline; the cap turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find(L'\n', at), text.size());
        std::wstring line(text.substr(at, end - at));
        if (!line.empty() && line.back() == L'\r') {
            line.pop_back();
            out.crlf = true;
        }
        out.lines.push_back(std::move(line));
        at = end + 1;
    }
    return out;
}

std::wstring TrimRight(std::wstring_view text)
{
    const std::size_t end = text.find_last_not_of(L" \t");
    return end == std::wstring_view::npos ? std::wstring() : std::wstring(text.substr(0, end + 1));
}

// "%.1f" of the value, as the list's cells show numbers.
std::wstring OneDecimal(double value)
{
    // swprintf returns a negative number when the text does not fit, and the cell then stays
    // empty.
    wchar_t text[64];
    const int written = std::swprintf(text, std::size(text), L"%.1f", value);
    return written > 0 ? std::wstring(text, static_cast<std::size_t>(written)) : std::wstring();
}

// Blanks after END are allowed, blanks before it are not, and the capitals count.
bool IsEndLine(std::wstring_view line)
{
    return TrimRight(line) == L"END";
}

}  // namespace

// An unreadable file gives nullopt, while an empty one gives an empty list.
std::optional<ModelList> ReadModelList(const std::wstring& path)
{
    auto decoded = host::ReadTextFile(host::PathArg(path));
    if (!decoded)
        return std::nullopt;
    ModelList list;
    list.encoding = decoded->encoding;
    // Counts the file's lines from 0 without the "$" lines, but with comments, blanks and END. In
    // "#a", "M1", "#b" the comments get 0 and 2, the places ModelListLines puts them back to.
    int number = 0;
    bool ended = false;
    for (const std::wstring& line : SplitLines(decoded->text).lines) {
        // The default-model line: not counted, neither shown nor kept.
        if (line.starts_with(L"$"))
            continue;
        // Tested before END is considered, so comments after END are kept although models there
        // are not.
        if (line.starts_with(L"#"))
            list.comments.push_back({number, line});
        else if (!ended && IsEndLine(line))
            ended = true;
        else if (!ended && !TrimRight(line).empty())
            list.models.push_back(line);
        ++number;
    }
    return list;
}

// Merges the comments back by line number. They must be in ascending order, as ReadModelList gives
// them, since only the next one is compared with the number of lines so far. Models M1 and M2 with
// comments at 0 and 2 give comment, M1, comment, M2.
std::vector<std::wstring> ModelListLines(const std::vector<std::wstring>& models,
                                         const std::vector<ModelListComment>& comments)
{
    std::vector<std::wstring> lines;
    std::size_t comment = 0;
    for (const std::wstring& model : models) {
        while (comment < comments.size() &&
               comments[comment].line == static_cast<int>(lines.size()))
            lines.push_back(comments[comment++].text);
        lines.push_back(model);
    }
    // Comments numbered past the last model, for instance because models were removed, follow at
    // the end instead of being lost.
    for (; comment < comments.size(); ++comment)
        lines.push_back(comments[comment].text);
    return lines;
}

bool WriteModelList(const std::wstring& path, const std::vector<std::wstring>& models,
                    const std::vector<ModelListComment>& comments, host::TextEncoding encoding)
{
    std::wstring text;
    // Every line gets "\r\n", the last one too, whatever line ends the file had when read.
    for (const std::wstring& line : ModelListLines(models, comments))
        text += line + L"\r\n";
    return host::WriteTextFile(host::PathArg(path), text, encoding) == host::Status::Ok;
}

// Empty fields inside the line stay so that positions hold; those at the end are dropped. "A||1
// ||" gives "A", "" and "1".
std::vector<std::wstring> SplitModelFields(std::wstring_view line)
{
    std::vector<std::wstring> fields;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = std::min(line.find(L'|', at), line.size());
        fields.push_back(TrimRight(line.substr(at, end - at)));
        if (end >= line.size())
            break;
        at = end + 1;
    }
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

// Parameters start at the third field and take three fields each. A last group cut short is filled
// with empty texts, so a line of seven fields gives two parameters.
std::vector<ModelParameter> ModelParameters(std::wstring_view line)
{
    const std::vector<std::wstring> fields = SplitModelFields(line);
    std::vector<ModelParameter> parameters;
    auto field = [&](std::size_t at) { return at < fields.size() ? fields[at] : std::wstring(); };
    for (std::size_t at = 2; at < fields.size(); at += 3)
        parameters.push_back({field(at), field(at + 1), field(at + 2)});
    return parameters;
}

// A line without a bar has no set number and gives 0.
int SetNumberOf(std::wstring_view line)
{
    const std::size_t bar = line.find(L'|');
    return bar == std::wstring_view::npos ? 0 : host::WtoI(line.substr(bar + 1));
}

int GetNextSetNumber(const std::vector<std::wstring>& models)
{
    bool any = false;
    int largest = 0;
    for (const std::wstring& line : models) {
        const std::vector<std::wstring> fields = SplitModelFields(line);
        if (fields.size() < 2)
            continue;
        const int number = host::WtoI(fields[1]);
        // The first number is taken as it is and not compared with 0, so a list whose only number
        // is -5 gives -4 as the next.
        largest = any ? std::max(largest, number) : number;
        any = true;
    }
    return any ? largest + 1 : 0;
}

// An id found anywhere in the line wins over a title; the title's first letter is tried only when
// no parameter has the id. A size found neither way is empty.
ModelSizes GetModelSizes(std::wstring_view line)
{
    const std::vector<ModelParameter> parameters = ModelParameters(line);
    auto find = [&](std::wstring_view id, wchar_t title) {
        for (const ModelParameter& p : parameters)
            if (host::EqualCaseless(p.id, id))
                return p.value;
        for (const ModelParameter& p : parameters)
            if (!p.title.empty() && p.title.front() == title)
                return p.value;
        return std::wstring();
    };
    return {find(L"SSL0", L'L'), find(L"SSW0", L'W'), find(L"SSH0", L'H')};
}

// Runs the fields of all rows together into one list, so a lookup goes by distance from the id and
// not by row.
std::optional<std::vector<std::wstring>> ReadSetFields(const std::wstring& setFile)
{
    auto rows = kxcomn::ReadTable(host::PathArg(setFile), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    std::vector<std::wstring> fields;
    for (const host::StringList& row : *rows)
        fields.insert(fields.end(), row.begin(), row.end());
    return fields;
}

// The type stands two fields after the first field equal to id. The result is -1 when the id is
// absent or the list ends before its type.
int AttrTypeIn(const std::vector<std::wstring>& fields, std::wstring_view id)
{
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (host::EqualCaseless(fields[at], id))
            return at + 2 < fields.size() ? host::WtoI(fields[at + 2]) : -1;
    return -1;
}

int GetAttrType(const std::wstring& setFile, std::wstring_view id)
{
    const auto fields = ReadSetFields(setFile);
    return fields ? AttrTypeIn(*fields, id) : -1;
}

std::vector<std::vector<std::wstring>> ReadChoiceRows(const std::wstring& choiceTable)
{
    auto rows = kxcomn::ReadTable(host::PathArg(choiceTable), 0, kxcomn::ColumnSelection(), L'|');
    // An unreadable table counts as one without rows, so its choices show as empty text.
    return rows ? std::move(*rows) : std::vector<std::vector<std::wstring>>{};
}

std::wstring ChoiceTextIn(const std::vector<std::vector<std::wstring>>& rows, std::wstring_view id,
                          std::wstring_view value)
{
    for (const auto& row : rows)
        if (row.size() >= 3 && host::EqualCaseless(row[0], id) && row[1] == value)
            return row[2];
    return {};
}

std::wstring GetChoiceText(const std::wstring& choiceTable, std::wstring_view id,
                           std::wstring_view value)
{
    return ChoiceTextIn(ReadChoiceRows(choiceTable), id, value);
}

const std::vector<std::wstring>* ParameterCellTexts::SetFields(const std::wstring& setFile)
{
    auto known = m_setFiles.find(setFile);
    // A failed read is stored as well, so an unreadable set file is tried once and not again for
    // each cell.
    if (known == m_setFiles.end())
        known = m_setFiles.emplace(setFile, ReadSetFields(setFile)).first;
    return known->second ? &*known->second : nullptr;
}

std::wstring ParameterCellTexts::CellText(const ModelParameter& parameter,
                                          const std::wstring& setFile)
{
    const std::vector<std::wstring>* fields = SetFields(setFile);
    if (fields != nullptr && AttrTypeIn(*fields, parameter.id) == kChoiceType) {
        // Read when the first choice parameter turns up and kept for later cells, so a list
        // without choices never opens the table.
        if (!m_choiceRows)
            m_choiceRows = ReadChoiceRows(m_choiceTable);
        return ChoiceTextIn(*m_choiceRows, parameter.id, parameter.value);
    }
    // Also reached when the set file cannot be read or does not know the id.
    return OneDecimal(host::WtoF(parameter.value));
}

bool PatchSetFile(const std::wstring& setFile, std::wstring_view id, std::wstring_view value)
{
    // Refused before the file is opened, so an empty value never replaces a stored one.
    if (value.empty())
        return false;
    auto decoded = host::ReadTextFile(host::PathArg(setFile));
    if (!decoded)
        return false;
    TextLines text = SplitLines(decoded->text);
    bool ended = false;
    for (std::wstring& line : text.lines) {
        if (!ended && IsEndLine(line))
            ended = true;
        // Comments and everything from END on go back unchanged.
        if (ended || line.starts_with(L"#"))
            continue;
        // Split without trimming, unlike SplitModelFields: the blanks and empty end fields of a
        // patched line must be written back as they were.
        std::vector<std::wstring> fields;
        for (std::size_t at = 0;;) {
            const std::size_t end = std::min(line.find(L'|', at), line.size());
            fields.push_back(line.substr(at, end - at));
            if (end >= line.size())
                break;
            at = end + 1;
        }
        // The id is the third field, compared without its end blanks or regard to case. The loop
        // does not stop at a match, so each line with this id gets the value.
        if (fields.size() < kSetLineFields || !host::EqualCaseless(TrimRight(fields[2]), id))
            continue;
        fields[3] = std::wstring(value);
        line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i)
            line += L"|" + fields[i];
    }
    const std::wstring newline = text.crlf ? L"\r\n" : L"\n";
    std::wstring out;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        out += text.lines[i];
        // The last line gets a line end only if the file had one there.
        if (i + 1 < text.lines.size() || text.endsWithNewline)
            out += newline;
    }
    // True means the file was written, whether or not a line carried the id.
    return host::WriteTextFile(host::PathArg(setFile), out, decoded->encoding) == host::Status::Ok;
}

}  // namespace tarvo::paramparts
