/*
 * Keeps the lines of the 3D pipe table in step with the names of the pipe uses. An update reads
 * the whole table, decides from the other uses' names whether a line may change, edits the lines
 * in memory and writes them all back. New lines are reported only after the write has succeeded. A
 * result of 0 also covers the cases where nothing had to change.
 */
#include "AddIn/KxPipeTool/library/pipe_table.h"

#include "AddIn/KxPipeTool/library/definition_files.h"
#include "AddIn/KxPipeTool/library/library_text.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"

#include <algorithm>
#include <vector>

namespace kxpipetool {
namespace fs = std::filesystem;
namespace {

// Lines stay raw, with escapes undecoded, and the encoding is remembered so that the table goes
// back in the form it came in.
struct TableText {
    std::vector<std::wstring> lines;
    host::TextEncoding encoding = host::TextEncoding::Utf8;
    bool crlf = false;
};

std::optional<TableText> ReadTableText(const fs::path& table)
{
    auto decoded = host::ReadTextFile(table);
    if (!decoded)
        return std::nullopt;
    TableText text;
    text.encoding = decoded->encoding;
    // One CR LF anywhere counts for the whole table, so mixed line ends become uniform on writing.
    text.crlf = decoded->text.find(L"\r\n") != std::wstring::npos;
    std::wstring_view rest = decoded->text;
    while (!rest.empty()) {
        const std::size_t end = rest.find(L'\n');
        std::wstring_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        text.lines.emplace_back(line);
        if (end == std::wstring_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return text;
}

// Whether line belongs to the use name: at least four fields, the fourth equal to name.
bool NamesUse(const std::wstring& line, std::wstring_view name)
{
    // Escapes are decoded on a copy for the comparison alone. The other fields are not looked at,
    // so a line with a different first field matches too.
    host::StringList fields;
    kxcomn::AppendFields(kxcomn::DecodeTableEscapes(line), L'|', kxcomn::ColumnSelection(), fields);
    return fields.size() >= 4 && fields[3] == name;
}

// Writes every line with a line end, in the table's own encoding, through a temporary file.
bool WriteTableText(const fs::path& table, const TableText& text)
{
    std::wstring body;
    for (const std::wstring& line : text.lines)
        body += line + L"\n";
    // The library writer adds CR LF itself, so the crlf flag matters only for the other encodings.
    if (text.encoding == host::TextEncoding::Cp932)
        return WriteLibraryFile(table, body) == host::Status::Ok;
    if (text.crlf) {
        std::wstring crlf;
        for (const wchar_t c : body)
            crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        body = std::move(crlf);
    }
    return host::WriteTextFile(table, body, text.encoding) == host::Status::Ok;
}

}  // namespace

std::wstring PipeTableLine(std::wstring_view useName)
{
    // The name lands in the fourth field, where NamesUse looks for it; the two must change
    // together.
    return L"直管/chokkan_01.kxx||SBNM|" + std::wstring(useName);
}

int UpdatePipeTable(const fs::path& table, TableChange change, std::wstring_view newName,
                    std::wstring_view oldName, const host::StringList& otherNames,
                    const NewLineSink& notify)
{
    // A table that cannot be opened for writing fails here with -1, before any line is read.
    if (!CanTakeFile(table))
        return -1;
    auto text = ReadTableText(table);
    if (!text)
        return -1;
    // Uses in different categories can share a name, and so one line. If another use still has
    // oldName, Delete keeps the line and Rename adds one for newName beside it. If another already
    // has newName, Rename changes nothing. The first match in list order decides.
    if (change != TableChange::Add) {
        for (const std::wstring& other : otherNames) {
            if (other == oldName) {
                return change == TableChange::Rename
                           ? UpdatePipeTable(table, TableChange::Add, newName, L"", {}, notify)
                           : 0;
            }
            if (change == TableChange::Rename && other == newName)
                return 0;
        }
    }
    // Collected now and passed on after the write, so the listener never hears of a line that
    // failed to reach the disk. Delete sends nothing.
    std::vector<std::wstring> sent;
    switch (change) {
        case TableChange::Add:
            if (std::any_of(text->lines.begin(), text->lines.end(),
                            [&](const std::wstring& line) { return NamesUse(line, newName); }))
                return 0;
            // Every line is written back with its line end, so the new one never joins the last.
            text->lines.push_back(PipeTableLine(newName));
            sent.push_back(text->lines.back());
            break;
        case TableChange::Rename:
            // Each matching line is replaced whole, so its other fields take the fixed values of
            // PipeTableLine.
            for (std::wstring& line : text->lines) {
                if (NamesUse(line, oldName)) {
                    line = PipeTableLine(newName);
                    sent.push_back(line);
                }
            }
            break;
        case TableChange::Delete:
            std::erase_if(text->lines,
                          [&](const std::wstring& line) { return NamesUse(line, oldName); });
            break;
    }
    if (!WriteTableText(table, *text))
        return -3;
    if (notify) {
        for (const std::wstring& line : sent)
            notify(line);
    }
    return 0;
}

}  // namespace kxpipetool
