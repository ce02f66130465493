#include "AddIn/kx3dview/tables/fix_parts.h"

#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/encoding.h"
#include "host/base/format.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace kx3d {

namespace {

constexpr wchar_t kImplied[] = L"implied";

// A part's attribute IDs are upper-case letters and digits ("SBNM", "S016"); a key of other
// characters is a field left over from a damaged or shifted row, and a condition on it would
// never hold.
bool IsAttributeId(std::wstring_view key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
    });
}

// A part name that is absolute, names a drive or climbs out with "..": it leads outside the 3D
// parts folder the table's names are read below.
bool NameLeadsOutside(std::wstring_view name)
{
    return !host::StaysBelowRoot(name) || name.find(L':') != std::wstring_view::npos;
}

std::optional<CfixParts::ConeParts> ParseRule(std::wstring_view line)
{
    const host::StringList fields = SplitTrimmed(line, L'|');
    // name|kind and key|value pairs: an odd count is a pair cut or a field added.
    if (fields.size() < 4 || fields.size() % 2 != 0 || fields[0].empty() || NameLeadsOutside(fields[0]))
        return std::nullopt;
    CfixParts::ConeParts rule{fields[0], fields[1], {}};
    for (std::size_t i = 2; i + 1 < fields.size(); i += 2) {
        if (!IsAttributeId(fields[i]) || fields[i + 1].empty())
            return std::nullopt;
        rule.conditions.push_back({fields[i], fields[i + 1], {}});
    }
    return rule;
}

bool Holds(const CfixParts::Cattrval& condition, const AttributeMap& part)
{
    const auto found = part.find(condition.key);
    if (found == part.end())
        return condition.def == kImplied;
    return found->second == condition.value;
}

// The file's lines without their line ends; nullopt when it cannot be read or decoded.
// unfinished tells whether its last line has no line end: the tables end every line, so such a
// file was cut, and a cut at a line end leaves a sound-looking, shorter table.
std::optional<host::StringList> FileLines(const host::PathArg& path, bool& unfinished)
{
    auto text = host::ReadTextFile(path);
    if (!text)
        return std::nullopt;
    unfinished = !text->text.empty() && text->text.back() != L'\n';
    host::StringList lines = host::Split(text->text, L"\n", true);
    for (std::wstring& line : lines) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
    }
    // The line end of the last line leaves one empty item after it.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

}  // namespace

bool CfixParts::addLine(std::wstring_view line)
{
    auto rule = ParseRule(line);
    if (!rule)
        return false;
    m_rules.push_back(std::move(*rule));
    return true;
}

bool CfixParts::load(const host::PathArg& path, std::wstring* problem)
{
    bool unfinished = false;
    const auto lines = FileLines(path, unfinished);
    if (!lines) {
        if (problem != nullptr)
            *problem = path.Text() + L": ファイルを読めません。";
        return false;
    }
    // A table of no rule refuses every part it is for: a file emptied or cut to nothing.
    if (lines->empty()) {
        if (problem != nullptr)
            *problem = path.Text() + L": 部品の規則がありません。";
        return false;
    }
    if (unfinished) {
        if (problem != nullptr)
            *problem = host::Format(L"%s:%d: 最後の行に行末がありません。ファイルが途中で切れています。",
                                    path.Text(), static_cast<int>(lines->size()));
        return false;
    }
    // A line repeated in the file adds no rule: the first answers every look-up it would, and a
    // table grown by repeated lines would make every look-up that finds no rule walk all of them.
    std::unordered_set<std::wstring_view> seen;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        if (!seen.insert((*lines)[i]).second || addLine((*lines)[i]))
            continue;
        if (problem != nullptr) {
            const host::StringList fields = SplitTrimmed((*lines)[i], L'|');
            const bool outside = !fields.empty() && !fields[0].empty() && NameLeadsOutside(fields[0]);
            *problem = host::Format(outside ? L"%s:%d: 部品名が3D部品フォルダの外を指しています: \"%s\""
                                            : L"%s:%d: 部品の規則として読めません: \"%s\"",
                                    path.Text(), static_cast<int>(i + 1), host::Left((*lines)[i], 80));
        }
        return false;
    }
    return true;
}

const CfixParts::ConeParts* CfixParts::match(const AttributeMap& part) const
{
    for (const ConeParts& rule : m_rules) {
        if (std::all_of(rule.conditions.begin(), rule.conditions.end(),
                        [&part](const Cattrval& condition) { return Holds(condition, part); }))
            return &rule;
    }
    return nullptr;
}

const std::wstring* CfixParts::matchName(const AttributeMap& part) const
{
    const ConeParts* rule = match(part);
    return rule != nullptr ? &rule->name : nullptr;
}

const std::wstring* CfixParts::matchKind(const AttributeMap& part) const
{
    const ConeParts* rule = match(part);
    return rule != nullptr ? &rule->kind : nullptr;
}

void ReadListFile(const host::PathArg& path, host::StringList& out)
{
    bool unfinished = false;  // a list keeps every whole item it has
    const auto lines = FileLines(path, unfinished);
    if (!lines)
        return;
    for (const std::wstring& line : *lines) {
        std::wstring item = host::Trim(line, L" \t\r\n\u3000");
        if (!item.empty())
            out.push_back(std::move(item));
    }
}

}  // namespace kx3d
