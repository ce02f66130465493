// Windows-style paths mapped under the host root, caseless look-up, and the file calls that keep
// the platform's error numbers.
#include "host/base/paths.h"

#include "host/base/atomic_file.h"
#include "host/base/current_folder.h"
#include "host/base/detail/folder_listings.h"
#include "host/base/file_cache.h"
#include "host/base/file_check_rounds.h"
#include "host/base/process_state.h"
#include "host/base/result.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

namespace {

// Module-wide state, main thread only: the root chosen by hostcad (or found on first use) and the
// error number of the last failed file call.
std::optional<fs::path> g_hostRoot;
bool g_hostRootChosen = false;  // set by SetHostRoot or KX_HOST_ROOT, not the current folder
int g_lastSystemError = 0;

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool SameCharCaseless(wchar_t a, wchar_t b)
{
    return EqualCaseless(std::wstring_view(&a, 1), std::wstring_view(&b, 1));
}

// Replaces each component that does not exist as spelled by its caseless match, up to the first
// component that matches nothing.
fs::path MatchCaseless(const fs::path& path)
{
    // A path that exists as spelled is its own match (every folder above it exists as spelled
    // too): one stat instead of one per component, which settings reads pay on every call.
    std::error_code existsError;
    if (fs::exists(fs::symlink_status(path, existsError)))
        return path;
    // Mostly only the last name is not there as spelled (a file looked for under several
    // names): its folder there as spelled is its own match too, and only that name is matched.
    const fs::path folder = path.parent_path();
    const fs::path last = path.filename();
    if (!folder.empty() && !last.empty() && last != "." && last != ".." &&
        folder.relative_path().filename() != ".." &&
        fs::exists(fs::symlink_status(folder, existsError))) {
        if (auto found = detail::FolderEntryCaseless(folder, PathToText(last)))
            return folder / *found;
        return path;
    }
    fs::path result = path.root_path();
    bool matching = true;
    for (const fs::path& part : path.relative_path()) {
        if (!matching || part.empty() || part == "." || part == "..") {
            result /= part;
            continue;
        }
        std::error_code ec;
        fs::path candidate = result / part;
        if (fs::exists(fs::symlink_status(candidate, ec))) {
            result = std::move(candidate);
            continue;
        }
        if (auto found = detail::FolderEntryCaseless(result, PathToText(part))) {
            result /= *found;
        } else {
            result /= part;
            matching = false;
        }
    }
    return result;
}

fs::path EnsureFolder(std::wstring_view name)
{
    fs::path folder = HostRoot() / ToPath(name);
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return folder;
    folder = MatchCaseless(folder);
    fs::create_directories(folder, ec);
    return folder;
}

// File-name patterns as the platform's folder listing reads them: '*' any run, '?' one character.
bool MatchFileName(std::wstring_view name, std::wstring_view pattern)
{
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::wstring_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == L'?' || SameCharCaseless(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::wstring_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

Status FailWith(int error, Status status)
{
    g_lastSystemError = error;
    return status;
}

Status MissingSource(const fs::path& path)
{
    return FailWith(detail::SystemErrorFromErrno(ENOENT, path), Status::FileNotFound);
}

}  // namespace

PathArg::PathArg(const fs::path& path) : m_text(PathToText(path)) {}

fs::path PathArg::Resolve() const
{
    return NormalizePath(m_text);
}

fs::path ToPath(std::wstring_view text)
{
    return fs::path(ToUtf8(text));
}

std::wstring PathToText(const fs::path& path)
{
    return FromUtf8(path.native());
}

namespace resolved_paths {
void Forget();
}

fs::path HostRoot()
{
    if (!g_hostRoot) {
        std::error_code ec;
        const char* fromEnv = std::getenv("KX_HOST_ROOT");
        g_hostRootChosen = fromEnv != nullptr && *fromEnv != '\0';
        fs::path root = g_hostRootChosen ? fs::path(fromEnv) : fs::current_path(ec);
        g_hostRoot = fs::absolute(root, ec).lexically_normal();
    }
    return *g_hostRoot;
}

bool HostRootChosen()
{
    (void)HostRoot();
    return g_hostRootChosen;
}

fs::path UserConfigFolder()
{
    // The XDG base directory rules: $XDG_CONFIG_HOME when absolute, else ~/.config.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config == '/')
        return fs::path(config) / "hostcad";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/')
        return fs::path(home) / ".config" / "hostcad";
    std::error_code ec;
    return fs::temp_directory_path(ec) / "hostcad";
}

void SetHostRoot(const fs::path& root)
{
    std::error_code ec;
    g_hostRootChosen = true;
    g_hostRoot = fs::absolute(root, ec).lexically_normal();
    resolved_paths::Forget();  // drive paths resolve below the root
}

namespace resolved_paths {

// Whether the path names its place by itself: a drive's path or an absolute one. A relative path
// depends on the current folder, which a command may change.
bool NamesItsPlace(std::wstring_view path)
{
    return (path.size() >= 2 && path[1] == L':' && IsAsciiLetter(path[0])) ||
           (!path.empty() && (path.front() == L'/' || path.front() == L'\\'));
}

// The paths resolved in the round of file checks under way (file_check_rounds.h), by the text
// asked for: a command resolves the same settings, tables and part files again and again. Any
// thread (the 3D view reads part definitions on a worker).
KeptInRound<fs::path>& Resolved()
{
    static KeptInRound<fs::path> resolved;
    return resolved;
}

void Forget()
{
    Resolved().Forget();
}

fs::path Resolve(std::wstring_view windowsPath);

}  // namespace resolved_paths

fs::path NormalizePath(std::wstring_view windowsPath)
{
    if (!resolved_paths::NamesItsPlace(windowsPath))
        return resolved_paths::Resolve(windowsPath);
    return resolved_paths::Resolved().Get(std::wstring(windowsPath),
                                          [&] { return resolved_paths::Resolve(windowsPath); });
}

fs::path resolved_paths::Resolve(std::wstring_view windowsPath)
{
    std::wstring text(windowsPath);
    std::replace(text.begin(), text.end(), L'\\', L'/');
    fs::path path;
    if (text.size() >= 2 && text[1] == L':' && IsAsciiLetter(text[0])) {
        // "C:\x" and the drive-relative "C:x" both land in the drive's folder under the root.
        const wchar_t letter = ToLowerAscii(std::wstring_view(text.data(), 1))[0];
        path = HostRoot() / ToPath(std::wstring(L"drive-") + letter);
        const std::size_t restAt = text.find_first_not_of(L'/', 2);
        if (restAt != std::wstring::npos)
            path /= ToPath(std::wstring_view(text).substr(restAt));
    } else {
        path = ToPath(text);
        // An installation-relative path the current folder does not hold is the start folder's.
        if (path.is_relative() && !path.empty()) {
            std::error_code ec;
            // A path there as spelled from the current folder has its first step there, so the
            // current folder is its base: one stat, where the search for the base and the
            // caseless match take one each (settings and tables are read so on every call).
            if (fs::exists(fs::symlink_status(path, ec))) {
                fs::path normal = path.lexically_normal();
                return normal == path ? normal : MatchCaseless(normal);
            }
            const fs::path base = RelativePathBase(*path.begin());
            if (base != fs::current_path(ec))
                path = base / path;
        }
    }
    if (path.empty())
        return path;
    return MatchCaseless(path.lexically_normal());
}

bool StaysBelowRoot(std::wstring_view path)
{
    if (!path.empty() && (path.front() == L'\\' || path.front() == L'/'))
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find_first_of(L"\\/", start);
        const std::wstring_view step =
            path.substr(start, end == std::wstring_view::npos ? path.npos : end - start);
        // "C:..\x" climbs out of the drive folder as "..\x" does
        if (step == L".." || (start == 0 && step.size() > 2 && step[1] == L':' &&
                              step.substr(2) == L".."))
            return false;
        if (end == std::wstring_view::npos)
            return true;
        start = end + 1;
    }
}

namespace {

bool LiesBelowRoot(const fs::path& path)
{
    const fs::path full = path.lexically_normal();
    auto at = full.begin();
    for (const fs::path& part : HostRoot()) {
        if (part.empty())
            continue;  // a trailing separator
        if (at == full.end() || *at != part)
            return false;
        ++at;
    }
    return true;
}

}  // namespace

bool ResolvesBelowRoot(std::wstring_view path)
{
    std::wstring text(path);
    std::replace(text.begin(), text.end(), L'\\', L'/');
    if (text.size() >= 2 && text[1] == L':' && IsAsciiLetter(text[0])) {
        const wchar_t letter = ToLowerAscii(std::wstring_view(text.data(), 1))[0];
        const std::size_t restAt = text.find_first_not_of(L'/', 2);
        fs::path full = HostRoot() / ToPath(std::wstring(L"drive-") + letter);
        if (restAt != std::wstring::npos)
            full /= ToPath(std::wstring_view(text).substr(restAt));
        return LiesBelowRoot(full);
    }
    const fs::path given = ToPath(text);
    if (given.is_absolute() || given.empty())
        return LiesBelowRoot(given);
    // A relative path is read from the current or the start folder: where both give the same
    // answer, nothing is looked up (a folder outside the root is never searched for the name).
    std::error_code ec;
    const bool fromCurrent = LiesBelowRoot(fs::current_path(ec) / given);
    if (fromCurrent == LiesBelowRoot(StartFolder() / given))
        return fromCurrent;
    return LiesBelowRoot(RelativePathBase(*given.begin()) / given);
}

std::optional<fs::path> FindCaseless(std::wstring_view path)
{
    fs::path found = NormalizePath(path);
    std::error_code ec;
    if (found.empty() || !fs::exists(found, ec))
        return std::nullopt;
    return found;
}

PathParts SplitPath(std::wstring_view path)
{
    PathParts parts;
    std::wstring_view rest = path;
    if (rest.size() >= 2 && rest[1] == L':') {
        parts.drive = rest.substr(0, 2);
        rest.remove_prefix(2);
    }
    const std::size_t lastSeparator = rest.find_last_of(L"\\/");
    if (lastSeparator != std::wstring_view::npos) {
        parts.folder = rest.substr(0, lastSeparator + 1);
        rest.remove_prefix(lastSeparator + 1);
    }
    if (const auto dot = FileNameDot(rest)) {
        parts.baseName = rest.substr(0, *dot);
        parts.extension = rest.substr(*dot);
    } else {
        parts.baseName = rest;
    }
    return parts;
}

std::optional<std::size_t> FileNameDot(std::wstring_view path)
{
    const std::size_t lastSeparator = path.find_last_of(L"\\/");
    const std::size_t nameStart = lastSeparator == std::wstring_view::npos ? 0 : lastSeparator + 1;
    const std::size_t dot = path.rfind(L'.');
    if (dot == std::wstring_view::npos || dot < nameStart)
        return std::nullopt;
    return dot;
}

std::wstring MakePath(const PathParts& parts)
{
    std::wstring out = parts.drive;
    if (!out.empty() && out.back() != L':')
        out += L':';
    out += parts.folder;
    if (!parts.folder.empty() && parts.folder.back() != L'\\' && parts.folder.back() != L'/')
        out += L'\\';
    out += parts.baseName;
    if (!parts.extension.empty()) {
        if (parts.extension.front() != L'.')
            out += L'.';
        out += parts.extension;
    }
    return out;
}

StringList ListFiles(const PathArg& folder, std::wstring_view pattern, ListKind kind)
{
    StringList names;
    const fs::path where = folder.Resolve();
    std::error_code ec;
    if (!fs::is_directory(where, ec)) {
        g_lastSystemError = syserr::kPathNotFound;
        return names;
    }
    const bool everything = pattern.empty() || pattern == L"*.*";
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        const bool wanted = kind == ListKind::Both || (kind == ListKind::Folders) == isFolder;
        if (!wanted)
            continue;
        std::wstring name = PathToText(it->path().filename());
        if (everything || MatchFileName(name, pattern))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        const int order = CompareCaseless(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

fs::path WindowsFolder()
{
    return EnsureFolder(L"Windows");
}

fs::path SystemFolder()
{
    return EnsureFolder(L"System");
}

fs::path TempFolder()
{
    return EnsureFolder(L"Temp");
}

Status ReplaceFileAtomically(const PathArg& path, std::span<const std::byte> bytes)
{
    AtomicFile file;
    Status status = file.Begin(path.Resolve());
    if (status == Status::Ok)
        status = file.Write(bytes);
    if (status == Status::Ok)
        status = file.Commit();
    if (status != Status::Ok)
        LogLine(file.LastMessage());
    // Readers of the file cache must see the new content even when size and time look the same.
    ForgetCachedFile(path.Resolve());
    return status;
}

Status ReplaceFileAtomically(const PathArg& path, std::string_view bytes)
{
    return ReplaceFileAtomically(path, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

Status CopyFileTo(const PathArg& from, const PathArg& to, bool overwrite)
{
    const fs::path source = from.Resolve();
    const fs::path target = to.Resolve();
    std::error_code ec;
    if (fs::is_directory(source, ec))
        return FailWith(syserr::kAccessDenied, Status::WriteFailed);
    if (!fs::exists(source, ec))
        return MissingSource(source);
    if (!overwrite && fs::exists(target, ec))
        return FailWith(syserr::kFileExists, Status::WriteFailed);

    auto bytes = ReadFileBytes(source);
    if (!bytes)
        return bytes.status();
    AtomicFile file;
    Status status = file.Begin(target);
    if (status == Status::Ok)
        status = file.Write(*bytes);
    if (status == Status::Ok)
        status = file.Commit();
    // A missing target folder is a failed write, not a missing source.
    return status == Status::Ok ? Status::Ok : Status::WriteFailed;
}

Status RemoveFile(const PathArg& path)
{
    const fs::path target = path.Resolve();
    std::error_code ec;
    const auto state = fs::symlink_status(target, ec);
    if (!fs::exists(state))
        return MissingSource(target);
    if (fs::is_directory(state))
        return FailWith(syserr::kAccessDenied, Status::WriteFailed);
    if (::unlink(target.c_str()) != 0)
        return FailWith(detail::SystemErrorFromErrno(errno, target), Status::WriteFailed);
    NoteFilesChanged();
    return Status::Ok;
}

bool IsRegularFile(const PathArg& path)
{
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path.Resolve(), ec));
}

Status RemoveRegularFile(const PathArg& path)
{
    const fs::path target = path.Resolve();
    std::error_code ec;
    const auto state = fs::symlink_status(target, ec);
    if (!fs::exists(state))
        return MissingSource(target);
    if (!fs::is_regular_file(state))
        return FailWith(syserr::kAccessDenied, Status::WriteFailed);
    return RemoveFile(path);
}

Status MovePath(const PathArg& from, const PathArg& to)
{
    const fs::path source = from.Resolve();
    fs::path target = to.Resolve();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(source, ec)))
        return MissingSource(source);
    if (fs::exists(fs::symlink_status(target, ec))) {
        // The caseless look-up finds the source itself when only the letter case changes; the
        // platform allows that rename, so take the new name as written.
        if (!fs::equivalent(source, target, ec))
            return FailWith(syserr::kAlreadyExists, Status::WriteFailed);
        const std::wstring& given = to.Text();
        const std::size_t cut = given.find_last_of(L"\\/");
        target = target.parent_path() /
                 ToPath(cut == std::wstring::npos ? given : given.substr(cut + 1));
    }
    if (::rename(source.c_str(), target.c_str()) != 0)
        return FailWith(detail::SystemErrorFromErrno(errno, target), Status::WriteFailed);
    NoteFilesChanged();
    return Status::Ok;
}

bool PathExists(const PathArg& path)
{
    return FindCaseless(path.Text()).has_value();
}

int LastSystemError()
{
    return g_lastSystemError;
}

void SetLastSystemError(int error)
{
    g_lastSystemError = error;
}

}  // namespace host

void host::state::ResetPaths()
{
    g_hostRoot.reset();
    g_lastSystemError = 0;
    detail::ForgetFolderListings();
    resolved_paths::Forget();
}
