#include "AddIn/KXWater/ui/flag_class_lists.h"

#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/text.h"

#include <utility>

namespace kxwater {

AttributeTitles AttributeTitles::Read()
{
    const std::wstring& mainFile = kxaddin::State().settingsFile;
    if (mainFile.empty())
        return {};
    const std::wstring folder = KxComn_GetEnv(mainFile.c_str(), L"環境設定", L"標準部品");
    std::vector<host::StringList*> read;
    const std::wstring path = folder + L"\\属性IDタイトル.csv";
    (void)KxComn_ReadConfigFile(path.c_str(), read, 0, nullptr, L"|", 0);
    std::vector<host::StringList> rows;
    for (host::StringList* row : read)
        rows.push_back(*row);
    KxComn_RemoveAllFree(read);
    return AttributeTitles(std::move(rows));
}

std::wstring AttributeTitles::IdToTitle(const std::wstring& id) const
{
    for (const host::StringList& row : m_rows)
        if (row.size() >= 2 && host::EqualCaseless(row[0], id))
            return row[1];
    return {};
}

std::wstring AttributeTitles::TitleToId(const std::wstring& title) const
{
    for (const host::StringList& row : m_rows)
        if (row.size() >= 2 && host::EqualCaseless(row[1], title))
            return row[0];
    return {};
}

host::StringList AttributeTitles::Titles() const
{
    host::StringList titles;
    for (const host::StringList& row : m_rows)
        if (row.size() >= 2)
            titles.push_back(row[1]);
    return titles;
}

std::wstring AttributeTitles::IdAt(int titleIndex) const
{
    int index = 0;
    for (const host::StringList& row : m_rows) {
        if (row.size() < 2)
            continue;
        if (index++ == titleIndex)
            return row[0];
    }
    return {};
}

bool MoveClassRow(host::StringList& ids, int row, int step)
{
    const int other = row + step;
    const int count = static_cast<int>(ids.size());
    if (row < 0 || row >= count || other < 0 || other >= count)
        return false;
    std::swap(ids[static_cast<std::size_t>(row)], ids[static_cast<std::size_t>(other)]);
    return true;
}

}  // namespace kxwater
