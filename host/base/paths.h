// Paths at the boundary: Windows-style names ("C:\data\a.ini", "..\x.csv") become real paths under
// the host root, found case-insensitively; the host's folders and the file calls that report the
// platform's error numbers through LastSystemError().
#pragma once

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/export.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

// The platform's error numbers that LastSystemError() reports; callers compare them.
namespace syserr {
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kGeneralFailure = 31;  // anything the others do not name (disk full, I/O error)
constexpr int kFileExists = 80;      // a copy that must not overwrite found the target there
constexpr int kAlreadyExists = 183;  // a move or folder creation found the target there
}  // namespace syserr

// A path argument of the file calls: Windows-style wide text (L"C:\\x\\a.txt", a relative name) or
// a std::filesystem::path. Both are normalised by NormalizePath when used. Exists so that nobody
// converts wide text to std::filesystem::path directly: that conversion reads the locale and
// throws in the "C" locale for any non-ASCII character.
class HOST_API PathArg {
public:
    PathArg(const wchar_t* text) : m_text(text != nullptr ? text : L"") {}
    PathArg(std::wstring_view text) : m_text(text) {}
    PathArg(const std::wstring& text) : m_text(text) {}
    PathArg(const std::filesystem::path& path);

    // The text as given (a filesystem path as UTF-8 decoded text).
    const std::wstring& Text() const { return m_text; }
    // NormalizePath(Text()).
    std::filesystem::path Resolve() const;

private:
    std::wstring m_text;
};

// Wide text <-> std::filesystem::path through UTF-8, without normalising and without the locale.
HOST_API std::filesystem::path ToPath(std::wstring_view text);
HOST_API std::wstring PathToText(const std::filesystem::path& path);

// The folder every Windows location lives under: set by SetHostRoot (hostcad's --root), else the
// environment variable KX_HOST_ROOT, else the current folder when first asked. Always absolute.
HOST_API std::filesystem::path HostRoot();
HOST_API void SetHostRoot(const std::filesystem::path& root);
// Whether the host root was chosen (SetHostRoot, KX_HOST_ROOT) rather than taken from the
// current folder.
HOST_API bool HostRootChosen();
// The user's own settings folder of the host: $XDG_CONFIG_HOME/hostcad, else
// $HOME/.config/hostcad, else hostcad in the system's temporary folder. Not created here.
HOST_API std::filesystem::path UserConfigFolder();

// A Windows-style path as a real one: "\" becomes "/", a drive "C:\x" becomes <root>/drive-c/x, a
// relative path stays relative (to the current folder), "." and ".." are resolved by name. Then
// each component that does not exist as spelled is replaced by an existing entry of its folder
// that matches it case-insensitively (EqualCaseless); from the first component that matches
// nothing, the rest is kept as given. An absolute POSIX path ("/tmp/a") is taken as it is.
HOST_API std::filesystem::path NormalizePath(std::wstring_view windowsPath);

// The existing file or folder that path names, found case-insensitively; nullopt when none.
// Whether a path named by product data stays below the host root when it is resolved: no ".."
// step, and not absolute without a drive ("\x", "/x"); a drive's path ("C:\x") lies in the
// root's drive folder, a relative one below the folder it is taken from.
HOST_API bool StaysBelowRoot(std::wstring_view path);
// Whether path, resolved by NormalizePath's rules (a relative one against the current folder),
// names a place below the host root; decided from the text alone, without looking anything up.
HOST_API bool ResolvesBelowRoot(std::wstring_view path);

// (An overload of text.h's FindCaseless(text, what, start), told apart by its single argument.)
HOST_API std::optional<std::filesystem::path> FindCaseless(std::wstring_view path);

// The parts of a Windows path as the old runtime's path splitter gives them: drive "C:", folder
// with its trailing separator ("\a\b\"), base name and extension with its dot (".txt"). Both "\"
// and "/" separate; the text is not normalised. A name starting with a dot is all extension.
struct PathParts {
    std::wstring drive;
    std::wstring folder;
    std::wstring baseName;
    std::wstring extension;
};
HOST_API PathParts SplitPath(std::wstring_view path);
// The position in path of the dot that starts its extension: the last "." of the file name, the
// part after the last "\" or "/". nullopt when the file name has no dot, whatever the folders
// hold, so a folder such as "lib.v2" never lends a file its extension. As in SplitPath, a name
// starting with a dot is all extension.
HOST_API std::optional<std::size_t> FileNameDot(std::wstring_view path);
// Joins the parts again, adding the ":" after a drive letter, the "\" after a folder and the "."
// before an extension when they are missing.
HOST_API std::wstring MakePath(const PathParts& parts);

enum class ListKind { Files, Folders, Both };

// Names (not paths) of the entries of folder whose names match pattern with "*" and "?",
// caseless; "*.*" and an empty pattern take every name. Sorted by CompareCaseless, then exactly.
// A missing folder gives an empty list and sets LastSystemError() to kPathNotFound.
HOST_API StringList ListFiles(const PathArg& folder, std::wstring_view pattern,
                              ListKind kind = ListKind::Files);

// <root>/Windows, <root>/System and <root>/Temp; each is created when missing, as these folders
// always exist on the platform.
HOST_API std::filesystem::path WindowsFolder();
HOST_API std::filesystem::path SystemFolder();
HOST_API std::filesystem::path TempFolder();

// Writes bytes to a temporary file beside path, then renames it over path, so the old file stays
// whole when anything fails. A path that names a folder is refused (kAccessDenied). Returns Ok or
// WriteFailed (a missing folder: FileNotFound); LastSystemError() says why.
HOST_API Status ReplaceFileAtomically(const PathArg& path, std::span<const std::byte> bytes);
HOST_API Status ReplaceFileAtomically(const PathArg& path, std::string_view bytes);

// The platform's file calls. Ok on success; otherwise FileNotFound when the source is missing
// (kFileNotFound, or kPathNotFound when its folder is), else WriteFailed, with the reason in
// LastSystemError(): kFileExists when a copy without overwrite finds the target, kAlreadyExists
// when a move does, kAccessDenied for a folder where a file is wanted or no permission.
// CopyFileTo writes the target atomically; MovePath renames files and folders alike.
HOST_API Status CopyFileTo(const PathArg& from, const PathArg& to, bool overwrite);
HOST_API Status RemoveFile(const PathArg& path);
HOST_API Status MovePath(const PathArg& from, const PathArg& to);
HOST_API bool PathExists(const PathArg& path);
// Whether path names a regular file itself: false for a folder, a link (to anything) and
// anything else, and for a missing path.
HOST_API bool IsRegularFile(const PathArg& path);
// RemoveFile for a regular file only: a link is never followed nor removed (kAccessDenied,
// WriteFailed), nor is a folder or any other kind of entry.
HOST_API Status RemoveRegularFile(const PathArg& path);

// The error number of the last file call here that failed (syserr::...); 0 before any failure.
// Successful calls leave it as it was. Set by the other host/base file functions too.
HOST_API int LastSystemError();
HOST_API void SetLastSystemError(int error);

}  // namespace host
