/*
 * Answers from one cached set of options, stamped with the settings file's name, write time and
 * size. Each call takes a fresh stamp and refills the cache when it differs. A file that cannot be
 * stamped leaves the defaults in force.
 */
#include "AddIn/KXToolAddIn/click/click_options.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <cwchar>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace kxtool {

namespace {

// Main thread only.
struct Cache {
    std::wstring file;
    std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> written;
    ClickOptions options;
    // Zero marks a cache never filled; a refresh without a readable file counts too.
    int reads = 0;
} gCache;

// The file's write time and size: a change of either is an edit.
std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> WriteStamp(
    const std::wstring& file)
{
    // With an error code the file calls report failure instead of throwing into the message
    // filter.
    std::error_code error;
    const std::filesystem::path path = host::ToPath(file);
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return std::pair{time, size};
}

}  // namespace

// "ON,250:LBUTTONUP" gives 250 ms on release, since the number ends at the colon. "ON,-5" and
// "ON," keep 400.
void ReadLightMove(const std::wstring& value, ClickOptions& options)
{
    options.lightMove = value.starts_with(L"ON");
    options.lightMoveOnRelease = value.find(L":LBUTTONUP") != std::wstring::npos;
    options.lightMoveMs = 400;
    if (const std::size_t comma = value.find(L','); comma != std::wstring::npos) {
        const wchar_t* field = value.c_str() + comma + 1;
        wchar_t* end = nullptr;
        const long ms = std::wcstol(field, &end, 10);
        if (end != field && ms >= 0)
            options.lightMoveMs = static_cast<int>(ms);
    }
}

// The reference points into the cache, and a later call may change what it refers to.
const ClickOptions& CurrentClickOptions(const std::wstring& settingsFile)
{
    const auto written = settingsFile.empty() ? std::nullopt : WriteStamp(settingsFile);
    if (gCache.reads > 0 && settingsFile == gCache.file && written == gCache.written)
        return gCache.options;
    gCache.file = settingsFile;
    gCache.written = written;
    // Reset first, so nothing of the former file survives when the new one has no stamp.
    gCache.options = {};
    ++gCache.reads;
    if (written) {
        gCache.options.holdToEdit =
            host::ReadProfileString(settingsFile, L"ｵﾌﾟｼｮﾝ", L"SPA_EDIT", L"") == L"ON";
        ReadLightMove(host::ReadProfileString(settingsFile, L"ｵﾌﾟｼｮﾝ", L"LIGHT_MOVE", L""),
                      gCache.options);
    }
    return gCache.options;
}

int ClickOptionReads()
{
    return gCache.reads;
}

}  // namespace kxtool
