// Parsed library tables kept with the stamps of their files.
#include "tarvo/duct/library/table_memo.h"

#include "tarvo/app/plugin_settings.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/library/index_files.h"

#include "host/base/paths.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace tarvo::duct {
namespace {

namespace fs = std::filesystem;

// A file whose time is this close to now may change again within the same time stamp.
constexpr auto kSettleTime = std::chrono::seconds(1);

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
const host::StringList& Refresh(TableMemoEntry& entry, const std::wstring& windowsPath,
                                ReadValue&& read)
{
    entry.fields = read();
    entry.resolvedPath = host::PathArg(windowsPath).Resolve().native();
    Stamp stamp;
    entry.settled = false;
    if (!StampOf(entry.resolvedPath, stamp)) {
        entry.resolvedPath.clear();
        return entry.fields;
    }
    entry.size = stamp.size;
    entry.timeNs = stamp.timeNs;
    entry.checkedAtNs = SteadyNowNs();
    const auto fileTime = std::chrono::file_clock::time_point(
        std::chrono::duration_cast<std::chrono::file_clock::duration>(
            std::chrono::nanoseconds(stamp.timeNs)));
    entry.settled = fileTime + kSettleTime < std::chrono::file_clock::now();
    return entry.fields;
}

}  // namespace

const host::StringList& MemoFlatTable(const std::wstring& windowsPath)
{
    TableMemoEntry& entry = DuctEngine().tableMemo.tables[windowsPath];
    if (StillCurrent(entry))
        return entry.fields;
    return Refresh(entry, windowsPath, [&] { return ReadFlatTable(windowsPath); });
}

std::wstring MemoStandardPartsFolder()
{
    const std::wstring& file = Settings().settingsFile;
    TableMemoEntry& entry = DuctEngine().tableMemo.settings[file];
    if (!StillCurrent(entry)) {
        // The main settings file is a bare name in the Windows folder or a full path.
        const std::wstring path = file.find_first_of(L"\\/") == std::wstring::npos
                                      ? host::PathToText(host::WindowsFolder() / host::ToPath(file))
                                      : file;
        (void)Refresh(entry, path, [] { return host::StringList{StandardPartsFolder()}; });
    }
    return entry.fields.empty() ? std::wstring() : entry.fields.front();
}

}  // namespace tarvo::duct
