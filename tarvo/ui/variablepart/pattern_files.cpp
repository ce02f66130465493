// Reading and writing the pattern, parameter and table files of variable parts.
#include "tarvo/ui/variablepart/pattern_files.h"

#include "kxcomn/data/tables.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

namespace tarvo::ui::variablepart {
namespace {

// Parses the "|"-separated files of variable parts and saves the chosen pattern. Pattern files are
// decoded here, split into lines and cut into fields by a cursor that moves along the line, while
// parameter files and tables go through the KxComn config reader. The save uses the same line
// reader as the pattern file, so it can write the text back in the encoding it found. Apart from
// the save, failures appear as nullopt, an empty list or a default value.
bool IsCommentLine(std::wstring_view line)
{
    return !line.empty() && (line.front() == L'#' || line.front() == L';');
}

// The text up to the next "|" from at (moved past it); nullopt when no "|" follows.
std::optional<std::wstring> TakeField(std::wstring_view line, std::size_t& at)
{
    const std::size_t bar = line.find(L'|', at);
    if (bar == std::wstring_view::npos)
        return std::nullopt;
    std::wstring field(line.substr(at, bar - at));
    at = bar + 1;
    return field;
}

// The file's lines without their line ends, in the encoding found; nullopt when it cannot be read.
std::optional<host::DecodedText> ReadLines(const std::wstring& path, host::StringList& lines)
{
    host::Result<host::DecodedText> decoded = host::ReadTextFile(path);
    if (!decoded)
        return std::nullopt;
    // Splitting at the line feed and then trimming carriage returns handles both line-end styles.
    // The returned text object still carries the encoding, which the save needs.
    lines = host::Split(decoded->text, L"\n");
    for (std::wstring& line : lines)
        line = host::TrimRight(line, L"\r");
    return std::move(*decoded);
}

}  // namespace

std::optional<PatternLine> ParsePatternLine(std::wstring_view line)
{
    // One cursor is shared by all the TakeField calls, so their order is the column order. When no
    // bar follows, TakeField leaves the cursor where it was, and the last value relies on that.
    std::size_t at = 0;
    const std::optional<std::wstring> model = TakeField(line, at);
    if (!model)
        return std::nullopt;
    const std::optional<std::wstring> number = TakeField(line, at);
    if (!number)
        return std::nullopt;
    PatternLine pattern{*model, host::WtoI(*number), {}};
    // Triples of title, ID and value; the last value runs to the end of the line.
    while (at < line.size()) {
        const std::optional<std::wstring> title = TakeField(line, at);
        if (!title)
            break;
        const std::optional<std::wstring> id = TakeField(line, at);
        if (!id)
            break;
        std::wstring value;
        if (std::optional<std::wstring> next = TakeField(line, at))
            value = std::move(*next);
        else {
            // Without a closing bar the rest of the line is the value, and moving the cursor to
            // the end stops the loop. In "A|1|T|SSW0|1600" the value is "1600", the same as with a
            // bar after it.
            value = std::wstring(line.substr(at));
            at = line.size();
        }
        // The ID is cut to four characters before it is trimmed, so a leading blank counts as one
        // of the four.
        pattern.triples.push_back({host::Trim(*title), host::Trim(host::Left(*id, 4)),
                                   host::Trim(value)});
    }
    return pattern;
}

std::optional<PatternFileContent> ReadPatternFile(const std::wstring& path)
{
    host::StringList lines;
    if (path.empty() || !ReadLines(path, lines))
        return std::nullopt;
    PatternFileContent content;
    // A "$" line counts only until the first pattern is parsed; if several come before it, the
    // last one wins.
    bool patternSeen = false;
    for (const std::wstring& line : lines) {
        if (line.empty() || IsCommentLine(line))
            continue;
        if (line.front() == L'$') {
            if (!patternSeen)
                content.choice = host::WtoI(std::wstring_view(line).substr(1));
            continue;
        }
        std::optional<PatternLine> pattern = ParsePatternLine(line);
        // A malformed line ends the loop but not the function: the patterns read so far are still
        // returned.
        if (!pattern)
            break;
        patternSeen = true;
        // Reading goes on past the capacity only to count: 203 valid lines give 200 patterns and
        // leftOut 3.
        if (static_cast<int>(content.patterns.size()) >= kPatternCapacity) {
            ++content.leftOut;
            continue;
        }
        content.patterns.push_back(std::move(*pattern));
    }
    return content;
}

int ChosenPatternIndex(const PatternFileContent& content)
{
    const int count = static_cast<int>(content.patterns.size());
    // Turns the 1-based choice into a 0-based index. With two patterns, "$2" gives 1, while "$0"
    // and "$3" both give 0. An empty pattern list also gives 0, so callers must check the list
    // before indexing.
    return content.choice >= 1 && content.choice <= count ? content.choice - 1 : 0;
}

std::wstring WorkingCopyPath(const std::wstring& workingFolder, const std::wstring& patternFile)
{
    const host::PathParts parts = host::SplitPath(patternFile);
    // Trailing separators go first, otherwise the text after the last separator would be empty
    // instead of the folder's name.
    std::wstring folder = host::TrimRight(parts.folder, L"\\/");
    const int slash = std::max(host::FindLast(folder, L'\\'), host::FindLast(folder, L'/'));
    const std::wstring lastFolder = host::Mid(folder, slash + 1);
    std::wstring copy = workingFolder;
    // A separator is added only where the working folder lacks one: "W\" and "D:\a\b\Y.pat" give
    // "W\bY.pat". An empty working folder gets none, which leaves the result relative.
    if (!copy.empty() && copy.back() != L'\\' && copy.back() != L'/')
        copy += L'\\';
    return copy + lastFolder + parts.baseName + parts.extension;
}

std::wstring ParameterFilePath(const std::wstring& partFolder, const std::wstring& partName,
                               int number)
{
    return partFolder + partName + std::to_wstring(number) + L".csw";
}

ParameterFile::ParameterFile(const std::wstring& path)
{
    // A failed read clears whatever fields were filled, so the lookups all act as for a file
    // without fields.
    if (path.empty() || KxComn_ReadConfigFile(path.c_str(), m_fields, 0, nullptr, L"|", 0) != 0)
        m_fields.clear();
}

int ParameterFile::TypeOf(std::wstring_view id) const
{
    // Tested before the fields, so NKNO is free text even when the file is missing or lists it
    // with another type.
    if (host::EqualCaseless(id, L"NKNO"))
        return kFreeTextType;
    // The search runs over the flat list and the first equal field decides. For
    // "TAI2|5/L/100|1000" the type is 1000; an ID with fewer than two fields after it gives
    // kUnnamedType.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (host::EqualCaseless(m_fields[i], id))
            return i + 2 < m_fields.size() ? host::WtoI(m_fields[i + 2]) : kUnnamedType;
    return kUnnamedType;
}

bool ParameterFile::Names(std::wstring_view id) const
{
    for (const std::wstring& field : m_fields)
        if (host::EqualCaseless(field, id))
            return true;
    return false;
}

std::wstring ParameterFile::ValueAfter(std::wstring_view id) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (host::EqualCaseless(m_fields[i], id))
            return i + 1 < m_fields.size() ? m_fields[i + 1] : std::wstring();
    return {};
}

ChoiceList ReadChoiceList(const std::wstring& table, std::wstring_view id)
{
    ChoiceList list;
    // The rows are heap objects this function must free. Both return paths do so, the failure path
    // too, since some rows may already have been read.
    std::vector<host::StringList*> rows;
    if (table.empty() || KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return list;
    }
    // Rows with fewer than three columns are skipped whole, which keeps codes and texts equally
    // long and matched by index.
    for (const host::StringList* row : rows)
        if (row != nullptr && row->size() >= 3 && host::EqualCaseless((*row)[0], id)) {
            list.codes.push_back((*row)[1]);
            list.texts.push_back((*row)[2]);
        }
    KxComn_RemoveAllFree(rows);
    return list;
}

std::optional<std::wstring> SleeveDiameter(const std::wstring& table, const std::wstring& size)
{
    std::vector<host::StringList*> rows;
    std::optional<std::wstring> diameter;
    // The size must match exactly, case included, unlike the ID lookups. The first match ends the
    // loop with break rather than return, so the rows are still freed below.
    if (!table.empty() && KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : rows)
            if (row != nullptr && row->size() >= 2 && (*row)[0] == size) {
                // Two decimals are always written: "60.5" becomes "60.50".
                diameter = host::Format(L"%.2f", host::WtoF((*row)[1]));
                break;
            }
    KxComn_RemoveAllFree(rows);
    return diameter;
}

bool SaveChoiceIntoWorkingCopy(const std::wstring& patternFile, const std::wstring& workingCopy,
                               int choice, int& error)
{
    error = 0;
    // The pattern file must be readable even when the working copy exists: a part whose pattern
    // file is gone saves nothing, and the working copy stays as it was.
    if (patternFile.empty() || !host::ReadFileBytes(host::PathArg(patternFile).Resolve())) {
        error = patternFile.empty() ? 0 : host::LastSystemError();
        // A failure here must carry a nonzero error, because the caller shows its message only
        // then; an empty path has no system error of its own.
        if (error == 0)
            error = host::syserr::kFileNotFound;
        return false;
    }
    host::StringList lines;
    std::optional<host::DecodedText> source = ReadLines(workingCopy, lines);
    // A working copy that is missing starts as the pattern file; one that exists but cannot be
    // read is left alone.
    if (!source && (host::PathExists(workingCopy) || !(source = ReadLines(patternFile, lines))))
        return false;
    std::wstring text = host::Format(L"$%d\n", choice + 1);
    // Every "$" line is dropped wherever it stands, so only the new one at the top remains.
    // Comments stay, and CR LF line ends become LF.
    for (const std::wstring& line : lines)
        if (!line.empty() && line.front() != L'$')
            text += line + L"\n";
    // Written whole in its own encoding, or not at all.
    if (host::WriteTextFile(workingCopy, text, source->encoding) != host::Status::Ok) {
        error = host::LastSystemError();
        return false;
    }
    return true;
}

}  // namespace tarvo::ui::variablepart
