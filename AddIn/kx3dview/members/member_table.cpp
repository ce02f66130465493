/*
 * Finds the member table through the main settings and turns its text into rows for the classifier
 * and the builder. Each line is trimmed, split at "|" and checked against the field count its
 * first field calls for. Short rows are logged and dropped without failing the read, so one bad
 * line does not cost the others.
 */
#include "AddIn/kx3dview/members/member_table.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "kxcomn/data/tables.h"

#include "host/base/result.h"
#include "host/base/text.h"

namespace kx3d::members {

namespace {

// The fields a row of that name needs; 0 for a row of another name (kept as it is).
std::size_t MemberRowFields(const std::wstring& name)
{
    if (name == kClassifierRow)
        return 3;
    if (name == kGirderRow || name == kColumnRow)
        return 4;
    return 0;
}

}  // namespace

std::optional<MemberTable> ReadMemberTable(const std::wstring& path)
{
    auto parsed = kxcomn::ReadSharedTable(path, 0, L'\0', {.endLine = true, .comments = true});
    if (!parsed)
        return std::nullopt;
    MemberTable table;
    host::StringList fields;
    for (const kxcomn::NumberedRow& row : **parsed) {
        // The first field is taken as the whole line; the split into columns happens below.
        const std::wstring line = row.fields.empty() ? std::wstring() : host::Trim(row.fields[0], L" \t");
        if (line.empty())
            continue;
        SplitFields(line, L"|", fields);
        const std::size_t needed = MemberRowFields(fields.empty() ? std::wstring() : fields[0]);
        // "Girder|module|axis" has 3 fields of 4 and is skipped. Other names need 0 and pass, and
        // surplus fields are kept.
        if (fields.size() < needed) {
            host::LogLine(path + L":" + std::to_wstring(row.line) + L": " +
                          std::to_wstring(fields.size()) + L" fields, " + std::to_wstring(needed) +
                          L" needed: row skipped");
            continue;
        }
        table.push_back(fields);
    }
    return table;
}

std::optional<std::wstring> MemberTablePath()
{
    auto folder = ConfigData(L"環境設定", L"ｼｽﾃﾑ");
    auto file = ConfigData(L"環境設定", L"ﾌﾟﾛｷｼ");
    // An empty file name counts as unset, since the path would then name only the folder.
    if (!folder || !file || file->empty())
        return std::nullopt;
    return *folder + L"\\" + *file;
}

}  // namespace kx3d::members
