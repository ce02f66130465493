// The recent-parts history's entries and list file.
#include "tarvo/ui/controls/history_list.h"

#include "tarvo/ui/designmgr/list_file.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::ui {
namespace {

constexpr wchar_t kDescriptionFormat[] = L"名称：%s   倍率：%s   高さ：%s   視方向：%s";
constexpr wchar_t kNameLabel[] = L"名称：";
constexpr wchar_t kScaleLabel[] = L"倍率：";
constexpr wchar_t kHeightLabel[] = L"高さ：";
constexpr wchar_t kViewLabel[] = L"視方向：";
// The column each field's blanks fill the line to, before its "|".
constexpr std::size_t kFieldColumns[] = {40, 50, 60, 70, 100};
constexpr std::size_t kListFields = 6;

void PadTo(std::wstring& line, std::size_t column)
{
    if (line.size() < column)
        line.append(column - line.size(), L' ');
}

}  // namespace

PartDescription ParseDescription(const std::wstring& description)
{
    CAttributeData attributes;
    PartDescription out;
    attributes.GettoolTipData(description, kNameLabel, out.name);
    attributes.GettoolTipData(description, kScaleLabel, out.scale);
    attributes.GettoolTipData(description, kHeightLabel, out.height);
    attributes.GettoolTipData(description, kViewLabel, out.view);
    return out;
}

std::wstring DescriptionOf(const std::wstring& name, const std::wstring& scale,
                           const std::wstring& height, const std::wstring& view)
{
    return host::Format(kDescriptionFormat, name.c_str(), scale.c_str(), height.c_str(),
                        view.c_str());
}

bool IsSamePlacement(const PartPlaceInfo& a, const PartPlaceInfo& b)
{
    if (a.partPath != b.partPath)
        return false;
    const PartDescription first = ParseDescription(a.description);
    const PartDescription second = ParseDescription(b.description);
    return first.name == second.name && first.view == second.view &&
           host::WtoF(first.scale) == host::WtoF(second.scale) &&
           host::WtoF(first.height) == host::WtoF(second.height);
}

std::wstring HistoryLine(const PartPlaceInfo& entry)
{
    const PartDescription values = ParseDescription(entry.description);
    // Columns count characters, as the line is held, not the bytes a code page gives them.
    std::wstring line = values.name;
    const std::wstring* fields[] = {&values.scale, &values.height, &values.view};
    PadTo(line, kFieldColumns[0]);
    for (std::size_t i = 0; i < 3; ++i) {
        line += L"|" + *fields[i];
        PadTo(line, kFieldColumns[i + 1]);
    }
    line += L"| ";
    PadTo(line, kFieldColumns[4]);
    return line + L"|" + entry.partPath;
}

std::vector<PartPlaceInfo> ReadHistoryList(const std::wstring& file)
{
    std::vector<PartPlaceInfo> entries;
    const auto rows = ReadListRows(file);
    if (!rows)
        return entries;
    for (const host::StringList& row : *rows) {
        // A row cut short (edited by hand, written by something else) names no placement.
        if (row.size() < kListFields)
            continue;
        entries.push_back({row[5], DescriptionOf(row[0], row[1], row[2], row[3]), {}, 0});
    }
    // The bar shows at most that many: a longer list keeps its newest rows.
    if (entries.size() > kHistoryEntries)
        entries.erase(entries.begin(), entries.end() - kHistoryEntries);
    return entries;
}

bool WriteHistoryList(const std::wstring& file, const std::vector<PartPlaceInfo>& entries)
{
    host::StringList lines;
    for (const PartPlaceInfo& entry : entries)
        lines.push_back(HistoryLine(entry));
    return RewriteListFile(file, lines);
}

std::wstring HistoryFileName(std::wstring_view drawingFile)
{
    if (drawingFile.empty())
        return {};
    // Only a dot after the last folder separator starts an extension; overwriting a fixed number
    // of characters after any dot would cut short extensions or write into folder names.
    const std::size_t folderEnd = drawingFile.find_last_of(L"\\/");
    const std::size_t nameStart = folderEnd == std::wstring_view::npos ? 0 : folderEnd + 1;
    std::size_t dot = drawingFile.rfind(L'.');
    // A leading dot names a hidden file rather than starting an extension.
    if (dot == std::wstring_view::npos || dot <= nameStart)
        dot = drawingFile.size();
    return std::wstring(drawingFile.substr(0, dot)) + L".box";
}

}  // namespace tarvo::ui
