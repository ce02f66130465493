// The process's current folder, moved with the platform's rules and read back as a drive path.
#include "host/base/current_folder.h"

#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

bool IsDriveLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// Taken while the host is loaded, before anything can move the current folder.
fs::path& StartFolderSlot()
{
    static fs::path folder = [] {
        std::error_code ec;
        return fs::current_path(ec);
    }();
    return folder;
}
[[maybe_unused]] const fs::path& g_startFolderAtLoad = StartFolderSlot();

// Whether folder holds an entry named step, caselessly.
bool HoldsEntry(const fs::path& folder, const fs::path& step)
{
    std::error_code ec;
    if (folder.empty())
        return false;
    if (fs::exists(folder / step, ec))
        return true;
    const std::wstring name = PathToText(step);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (EqualCaseless(PathToText(entry.path().filename()), name))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::wstring> WindowsPathOf(const fs::path& real)
{
    const fs::path root = HostRoot();
    const fs::path relative = fs::absolute(real).lexically_normal().lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    auto part = relative.begin();
    const std::wstring drive = PathToText(*part);
    if (drive.size() != 7 || drive.compare(0, 6, L"drive-") != 0 || !IsDriveLetter(drive[6]))
        return std::nullopt;
    std::wstring text = ToUpperAscii(drive.substr(6, 1)) + L":\\";
    bool first = true;
    for (++part; part != relative.end(); ++part) {
        const std::wstring name = PathToText(*part);
        if (name.empty() || name == L".")
            continue;
        if (!first)
            text += L'\\';
        text += name;
        first = false;
    }
    return text;
}

bool SetCurrentFolder(const PathArg& path)
{
    const fs::path folder = path.Resolve();
    std::error_code ec;
    if (folder.empty() || !fs::exists(folder, ec)) {
        SetLastSystemError(syserr::kPathNotFound);
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        SetLastSystemError(syserr::kFileNotFound);
        return false;
    }
    fs::current_path(folder, ec);
    if (ec) {
        SetLastSystemError(syserr::kAccessDenied);
        return false;
    }
    return true;
}

std::wstring CurrentFolder()
{
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (const auto drivePath = WindowsPathOf(here))
        return *drivePath;
    return PathToText(here);
}

fs::path StartFolder()
{
    return StartFolderSlot();
}

void SetStartFolder(const fs::path& folder)
{
    std::error_code ec;
    StartFolderSlot() = fs::absolute(folder, ec).lexically_normal();
}

fs::path RelativePathBase(const fs::path& firstStep)
{
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    if (firstStep.empty() || firstStep == "." || firstStep == ".." || HoldsEntry(current, firstStep))
        return current;
    const fs::path& start = StartFolderSlot();
    return start != current && HoldsEntry(start, firstStep) ? start : current;
}

}  // namespace host
