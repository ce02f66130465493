/*
 * Finds the definition files and parses them into plain lists. The floor and height files are line
 * based: DataLines cleans them, and a header line in brackets switches the list that receives the
 * following lines. The customer's system names, layers and colour come from an ini file through
 * the profile functions instead. Header words and file names come from ProjectText, so they follow
 * the language module, while the ini section and key names are fixed in the code.
 */
#include "AddIn/KXProject/project/project_definitions.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_paths.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"

#include <cwctype>

namespace kxproject {

namespace {

// Cuts white space at both ends; a line of blanks only becomes empty. This also removes the
// carriage return that splitting at line feeds leaves behind.
std::wstring Trimmed(std::wstring_view line)
{
    const auto blank = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    std::size_t first = 0, last = line.size();
    while (first < last && blank(line[first]))
        ++first;
    while (last > first && blank(line[last - 1]))
        --last;
    return std::wstring(line.substr(first, last - first));
}

// The file's lines, trimmed, without empty and "#" lines; none when it cannot be read.
host::StringList DataLines(const std::wstring& file)
{
    host::StringList lines;
    auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return lines;
    const std::wstring& text = decoded->text;
    std::size_t start = 0;
    // The bound includes the end of the text: there the substring is empty and is dropped, and the
    // next start lies past the end and stops the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = Trimmed(std::wstring_view(text).substr(start, end - start));
        // The test comes after trimming, so an indented "#" line is skipped too. No empty line
        // gets through, which lets the callers read line[0] without a check.
        if (!line.empty() && line[0] != L'#')
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// An empty word would be found in every line, so a text that cannot be loaded has to count as not
// contained.
bool Contains(const std::wstring& line, unsigned wordId)
{
    const std::wstring word = ProjectText(wordId);
    return !word.empty() && line.find(word) != std::wstring::npos;
}

host::StringList NumberedEntries(const std::wstring& file, const wchar_t* section,
                                 const wchar_t* keyForm)
{
    host::StringList entries;
    // The count bounds the loop, not the first gap: with 項目数=3 and an empty second entry, entries
    // 1 and 3 are returned; an entry numbered 4 is not read.
    const int count = host::WtoI(host::ReadProfileString(file, section, L"項目数", L""));
    for (int i = 1; i <= count; ++i) {
        std::wstring value = host::ReadProfileString(file, section, host::Format(keyForm, i), L"");
        if (!value.empty())
            entries.push_back(std::move(value));
    }
    return entries;
}

}  // namespace

std::wstring DefinitionFolder()
{
    const std::wstring config = ConfigFile();
    if (config.empty())
        return {};
    // A folder set in the configuration wins and is used as written; the default applies only when
    // the key is missing or empty.
    std::wstring folder = host::ReadProfileString(config, ProjectText(text::kMenuCaption),
                                                  ProjectText(text::kDefinitionKey), L"");
    if (folder.empty())
        folder = SystemFolder() + ProjectText(text::kDefinitionFolder);
    return folder;
}

std::wstring FloorDefinitionFile(const std::wstring& folder)
{
    return host::Format(ProjectText(text::kFloorFile), folder);
}

std::wstring PipeHeightFile(const std::wstring& folder)
{
    return host::Format(ProjectText(text::kPipeHeightFile), folder);
}

std::wstring DuctHeightFile(const std::wstring& folder)
{
    return host::Format(ProjectText(text::kDuctHeightFile), folder);
}

std::wstring WiringHeightFile(const std::wstring& folder)
{
    return host::Format(ProjectText(text::kWireHeightFile), folder);
}

std::wstring UseHeightFile(const std::wstring& folder, const std::wstring& use)
{
    return host::Format(ProjectText(text::kUseHeightFile), folder, use);
}

FloorDefinitions ReadFloorDefinitions(const std::wstring& file)
{
    // An unknown header selects None, so the lines below it are dropped rather than added to the
    // list before. The three lists are filled independently and may differ in length.
    enum class List { None, Names, Levels, Ceilings };
    FloorDefinitions lists;
    List selected = List::None;
    for (const std::wstring& line : DataLines(file)) {
        if (line[0] == L'[') {
            if (Contains(line, text::kFloorNames))
                selected = List::Names;
            else if (Contains(line, text::kFloorLevels))
                selected = List::Levels;
            else if (Contains(line, text::kCeilingLevels))
                selected = List::Ceilings;
            else
                selected = List::None;
            continue;
        }
        if (selected == List::Names)
            lists.names.push_back(line);
        else if (selected == List::Levels)
            lists.levels.push_back(host::WtoI(line));
        else if (selected == List::Ceilings)
            lists.ceilings.push_back(host::WtoI(line));
    }
    return lists;
}

HeightDefinitions ReadHeightDefinitions(const std::wstring& file)
{
    HeightDefinitions lists;
    // Points into the result being built, and stays null until the first known header, so numbers
    // above it are ignored.
    std::vector<int>* selected = nullptr;
    for (const std::wstring& line : DataLines(file)) {
        if (line[0] == L'[') {
            if (Contains(line, text::kFittingHeights))
                selected = &lists.fitting;
            else if (Contains(line, text::kCeilingHeights))
                selected = &lists.ceiling;
            else if (Contains(line, text::kUpperHeights))
                selected = &lists.upper;
            continue;
        }
        // Unlike in the floor file, text without a leading number adds no 0: "2500mm" gives 2500,
        // "FL+200" is skipped.
        if (selected != nullptr && (line[0] == L'-' || (line[0] >= L'0' && line[0] <= L'9')))
            selected->push_back(host::WtoI(line));
    }
    return lists;
}

host::StringList PrjDef_ReadSystemNames(const std::wstring& file)
{
    return NumberedEntries(file, L"系統", L"系統名%d");
}

host::StringList PrjDef_ReadLayers(const std::wstring& file)
{
    return NumberedEntries(file, L"レイヤ", L"画層%d");
}

std::uint32_t PrjDef_ReadDefaultColour(const std::wstring& file)
{
    const std::wstring value = host::ReadProfileString(file, L"色", L"デフォルト色(RGB)", L"");
    if (value.empty())
        return 0x00FFFFFF;
    std::uint32_t colour = 0;
    std::size_t position = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t comma = value.find(L',', position);
        const std::wstring piece = value.substr(
            position, comma == std::wstring::npos ? std::wstring::npos : comma - position);
        // Keeps the low byte of each part, so 300 becomes 44. "255,128,0" gives 255 | 128 << 8 | 0
        // << 16, which is 0x0080FF.
        colour |= (static_cast<std::uint32_t>(host::WtoI(piece)) & 0xFF) << (8 * part);
        // After a comma the position is at most the length of the value, which substr accepts:
        // "10," reads an empty second part as 0, then starts over, giving 10, 0, 10.
        position = comma == std::wstring::npos ? 0 : comma + 1;
    }
    return colour;
}

}  // namespace kxproject
