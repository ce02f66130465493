// Parsed library tables kept with the stamps of their files.
#include "tarvo/duct/library/table_memo.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/tables.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace tarvo::duct {
namespace {

namespace fs = std::filesystem;

struct Stamp {
    std::int64_t size = -1;
    std::int64_t timeNs = 0;
};

bool StampOf(const std::string& path, Stamp& stamp)
{
    std::error_code ec;
    const fs::directory_entry entry(fs::path(path), ec);
    if (ec || !entry.is_regular_file(ec))
        return false;
    stamp.size = static_cast<std::int64_t>(entry.file_size(ec));
    const auto time = entry.last_write_time(ec);
    if (ec)
        return false;
    stamp.timeNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return true;
}

std::int64_t SteadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool StillCurrent(TableMemoEntry& entry)
{
    if (!entry.settled || entry.resolvedPath.empty())
        return false;
    const std::int64_t nowNs = SteadyNowNs();
    if (nowNs - entry.checkedAtNs <
        std::chrono::nanoseconds(kTableRecheckInterval).count())
        return true;
    Stamp now;
    if (!StampOf(entry.resolvedPath, now) || now.size != entry.size || now.timeNs != entry.timeNs)
        return false;
    entry.checkedAtNs = nowNs;
    return true;
}

// Reads the value again and stamps the entry with the file it came from (stamped after the read,
// so that a change during the read is seen next time).
template <class ReadValue>
void Refresh(TableMemoEntry& entry, const std::wstring& windowsPath, ReadValue&& read)
{
    read(entry);
    entry.resolvedPath = host::PathArg(windowsPath).Resolve().native();
    Stamp stamp;
    entry.settled = false;
    if (!StampOf(entry.resolvedPath, stamp)) {
        entry.resolvedPath.clear();
        return;
    }
    entry.size = stamp.size;
    entry.timeNs = stamp.timeNs;
    entry.checkedAtNs = SteadyNowNs();
    const auto fileTime = std::chrono::file_clock::time_point(
        std::chrono::duration_cast<std::chrono::file_clock::duration>(
            std::chrono::nanoseconds(stamp.timeNs)));
    // A file whose time is this close to now may change again within the same time stamp.
    entry.settled =
        fileTime + host::FileStampSettleTime(stamp.timeNs) < std::chrono::file_clock::now();
}

}  // namespace

const host::StringList& MemoFlatTable(const std::wstring& windowsPath)
{
    TableMemoEntry& entry = DuctEngine().tableMemo.tables[windowsPath];
    if (!StillCurrent(entry))
        Refresh(entry, windowsPath,
                [&](TableMemoEntry& e) { e.fields = ReadFlatTable(windowsPath); });
    return entry.fields;
}

const std::vector<host::StringList>& MemoParsedRows(const std::wstring& windowsPath,
                                                    std::wstring_view kind, RowParser parse)
{
    std::wstring key(kind);
    key += L'\n';
    key += windowsPath;
    TableMemoEntry& entry = DuctEngine().tableMemo.rowTables[key];
    if (!StillCurrent(entry))
        Refresh(entry, windowsPath, [&](TableMemoEntry& e) { e.rows = parse(windowsPath); });
    return entry.rows;
}

std::vector<host::StringList> ReadRowTable(const std::wstring& windowsPath)
{
    auto rows =
        kxcomn::ReadTable(host::PathArg(windowsPath), 0, kxcomn::ColumnSelection(), L'|');
    return rows ? std::move(*rows) : std::vector<host::StringList>();
}

namespace {

// The main settings' standard-parts folder and system folder, kept while the file is unchanged.
const host::StringList& MemoSettingsFolders()
{
    const std::wstring& file = Settings().settingsFile;
    TableMemoEntry& entry = DuctEngine().tableMemo.settings[file];
    if (!StillCurrent(entry)) {
        // The main settings file is a bare name in the Windows folder or a full path.
        const std::wstring path = file.find_first_of(L"\\/") == std::wstring::npos
                                      ? host::PathToText(host::WindowsFolder() / host::ToPath(file))
                                      : file;
        Refresh(entry, path, [](TableMemoEntry& e) {
            e.fields = host::StringList{StandardPartsFolder(), SystemFolder()};
        });
    }
    return entry.fields;
}

}  // namespace

std::wstring MemoStandardPartsFolder()
{
    const host::StringList& folders = MemoSettingsFolders();
    return folders.empty() ? std::wstring() : folders[0];
}

std::wstring MemoSystemFolder()
{
    const host::StringList& folders = MemoSettingsFolders();
    return folders.size() < 2 ? std::wstring() : folders[1];
}

}  // namespace tarvo::duct
