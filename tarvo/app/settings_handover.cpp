// The settings hand-over file and its fallbacks.
#include "tarvo/app/settings_handover.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {
namespace {

constexpr wchar_t kFirstFallback[] = L"kxkk.ini";
constexpr wchar_t kSecondFallback[] = L"C:\\KXXXXX.ini";
constexpr wchar_t kThirdFallback[] = L"KXMEAEEEEXXXX.ini";

HandOverResult Refused(unsigned messageId, int systemError = 0)
{
    return {{}, HandOverRefusal{messageId, systemError}};
}

// Owned by the user and writable by nobody else; for a file also a regular file, never a link.
bool IsPrivate(const std::filesystem::path& path, bool folder)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return false;
    const bool rightKind = folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
    return rightKind && info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The first line of a text file, without its line end; nullopt when it cannot be read.
std::optional<std::wstring> FirstLine(const host::PathArg& path)
{
    auto decoded = host::ReadTextFile(path);
    if (!decoded)
        return std::nullopt;
    std::wstring line = decoded->text.substr(0, decoded->text.find(L'\n'));
    if (!line.empty() && line.back() == L'\r')
        line.pop_back();
    return line;
}

HandOverResult Named(const std::wstring& line)
{
    if (!IsBareFileName(line))
        return Refused(res::kNoEditionFile);
    return {line, std::nullopt};
}

HandOverResult Fallbacks()
{
    const std::wstring section = LoadText(res::kEnvironmentSection);
    if (ReadKey(kFirstFallback, section, LoadText(res::kSystemFolderKey)))
        return {kFirstFallback, std::nullopt};
    if (auto line = FirstLine(kSecondFallback))
        return Named(*line);
    if (ReadKey(kThirdFallback, section, LoadText(res::kDebugKey)))
        return {kThirdFallback, std::nullopt};
    return Refused(res::kNoEditionFile);
}

}  // namespace

bool IsBareFileName(const std::wstring& text)
{
    return !text.empty() && text.find_first_of(L"\\/") == std::wstring::npos &&
           text.find(L"..") == std::wstring::npos;
}

HandOverResult FindSettingsFile()
{
    const std::filesystem::path folder = host::TempFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return Refused(res::kNoTemporaryFolder, host::syserr::kPathNotFound);
    const std::filesystem::path file = folder / host::ToUtf8(kHandOverFileName);
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return Fallbacks();
    // A hand-over someone else could have written is never read, nor deleted.
    if (!IsPrivate(folder, true) || !IsPrivate(file, false))
        return Refused(res::kNoEditionFile);
    const auto line = FirstLine(file);
    std::filesystem::remove(file, error);
    if (!line)
        return Refused(res::kNoEditionFile);
    return Named(*line);
}

}  // namespace tarvo
