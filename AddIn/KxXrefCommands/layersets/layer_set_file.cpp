/*
 * Turns a whole text file into a LayerSetModel and back. Reading splits the text into lines,
 * checks the signature, then lets each section line choose which row reader takes the lines after
 * it. Writing builds the full text in memory first and hands it over in one call. Row order is
 * kept both ways, but the selected and deleted marks are not carried through the file.
 */
#include "AddIn/KxXrefCommands/layersets/layer_set_file.h"

#include "AddIn/KxXrefCommands/layersets/layer_rows.h"

#include "host/base/encoding.h"

#include <filesystem>
#include <system_error>

namespace kxxref {

namespace {

enum class Section { None, Sets, Groups, Entries };

constexpr wchar_t kLineEnd[] = L"\r\n";

// The file's lines without their ends; a final line end starts no further line.
host::StringList LinesOf(std::wstring text)
{
    if (text.empty())
        return {};
    host::StringList lines = host::Split(text, L"\n");
    if (lines.back().empty())
        lines.pop_back();
    // Removing the CR here lets files with bare LF ends read the same way, and lets the signature
    // and section lines compare equal.
    for (std::wstring& line : lines)
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
    return lines;
}

// The whole line must match, so a section name with a trailing space counts as a row of the
// current section.
std::optional<Section> SectionOfLine(const std::wstring& line)
{
    if (line == kSetSection)
        return Section::Sets;
    if (line == kGroupSection)
        return Section::Groups;
    if (line == kEntrySection)
        return Section::Entries;
    return std::nullopt;
}

void ReadRow(Section section, const std::wstring& line, LayerSetModel& model)
{
    switch (section) {
        case Section::Sets:
            // Each row fills a fresh record, so a short row leaves defaults in the missing fields,
            // not values from the row before.
            if (XrefLayerSet set; ReadSetRow(line, set))
                model.sets.push_back(std::move(set));
            break;
        case Section::Groups:
            if (XrefLayerGroup group; ReadGroupRow(line, group))
                model.groups.push_back(std::move(group));
            break;
        case Section::Entries:
            if (XrefLayerEntry entry; ReadEntryRow(line, entry))
                model.entries.push_back(std::move(entry));
            break;
        case Section::None:
            break;
    }
}

template <class Record, class Writer>
void AppendRows(std::wstring& text, const std::vector<Record>& records, Writer write)
{
    // The writer's answer is not used: a set with an empty name still gives a blank line, which
    // ReadSetRow drops on the next read.
    for (const Record& record : records) {
        std::wstring row;
        (void)write(record, row);
        text += row;
        text += kLineEnd;
    }
}

// The encoding an existing file is kept in; UTF-8 for a new or unreadable one.
host::TextEncoding EncodingToKeep(const host::PathArg& path)
{
    auto old = host::ReadTextFile(path);
    return old ? old->encoding : host::TextEncoding::Utf8;
}

}  // namespace

bool ReadLayerSetFile(const host::PathArg& path, LayerSetModel& model)
{
    auto decoded = host::ReadTextFile(path);
    if (!decoded)
        return false;
    model.Clear();
    const host::StringList lines = LinesOf(std::move(decoded->text));
    if (lines.empty())
        return true;
    if (lines.front() != kLayerSetSignature)
        return false;
    // Sections may come in any order or more than once, as rows are appended to the sequence of
    // the latest section line.
    Section section = Section::None;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (auto next = SectionOfLine(lines[i]))
            section = *next;
        else
            ReadRow(section, lines[i], model);
    }
    return true;
}

std::wstring LayerSetFileText(const LayerSetModel& model)
{
    std::wstring text = std::wstring(kLayerSetSignature) + kLineEnd;
    text += std::wstring(kSetSection) + kLineEnd;
    AppendRows(text, model.sets, &WriteSetRow);
    text += std::wstring(kGroupSection) + kLineEnd;
    AppendRows(text, model.groups, &WriteGroupRow);
    text += std::wstring(kEntrySection) + kLineEnd;
    AppendRows(text, model.entries, &WriteEntryRow);
    return text;
}

host::Status WriteLayerSetFile(const host::PathArg& path, const LayerSetModel& model)
{
    std::error_code error;
    // The error_code form reports a failure without throwing. The code is not examined; the caller
    // learns the result from the write below.
    std::filesystem::create_directories(path.Resolve().parent_path(), error);
    // The old file is read for its encoding while the arguments are evaluated, so before the write
    // replaces it.
    return host::WriteTextFile(path, LayerSetFileText(model), EncodingToKeep(path));
}

}  // namespace kxxref
