// Link information files: looking up values by key, and the export that saves them.
#include "kxcomn/data/link_info.h"

#include "kxcomn/data/detail/link_info_save.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/ui/dialogs.h"

#include <vector>

namespace {

constexpr unsigned kSaveFailedText = 179;  // ファイルの保存に失敗しました。(%d)
// A message box of the library carries the host program's name, as the framework's boxes do.
constexpr wchar_t kMessageCaption[] = L"hostcad";

// The value of key: a row with one field is the first line of a two-line key; a row with more
// is a key (after such a first line, the two joined by a line feed) and its value.
std::wstring ValueOf(const std::vector<host::StringList>& rows, const std::wstring& key)
{
    std::wstring pending;
    for (const host::StringList& row : rows) {
        if (row.size() == 1) {
            pending = row[0] + L"\n";
            continue;
        }
        if (row.size() < 2)
            continue;
        if (pending + row[0] == key)
            return row[1];
        pending.clear();
    }
    return {};
}

}  // namespace

bool KxComn_GetLinkInfo(const wchar_t* path, const host::StringList& keys,
                        host::StringList& values) noexcept
{
    if (path == nullptr)
        return false;
    return host::Guarded(false, [&] {
        auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
        if (!rows || rows->empty())
            return false;
        host::StringList found;
        found.reserve(keys.size());
        for (const std::wstring& key : keys)
            found.push_back(ValueOf(*rows, key));
        values.insert(values.end(), found.begin(), found.end());
        return true;
    });
}

bool KxComn_SaveLinkInfo(const wchar_t* path, const host::StringList& keys,
                         const host::StringList& values) noexcept
{
    if (path == nullptr)
        return false;
    return host::Guarded(false, [&] {
        const auto error = kxcomn::detail::SaveLinkInfoFile(path, keys, values);
        if (!error)
            return true;
        host::LogLine(error->message);
        if (error->fileStep)
            host::ShowMessageBox(
                {}, host::Format(kxcomn::LoadText(kSaveFailedText), error->systemError),
                kMessageCaption, host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    });
}
