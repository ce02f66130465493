// INI files ("profiles") read and written as the platform's private-profile calls treat them:
//  - a bare file name (no folder, no drive) names a file in WindowsFolder();
//  - section and key names compare caselessly (ASCII and full-width Latin letters; Japanese names
//    such as 環境設定 or ｵﾌﾟｼｮﾝ compare exactly); the first of duplicate sections or keys wins;
//  - names and values are trimmed of spaces and tabs, and one pair of surrounding quotes ("..."
//    or '...') is removed from a value; lines starting with ';' are comments;
//  - files may be CP932, UTF-8 (with or without BOM) or UTF-16 with BOM; a write keeps the file's
//    encoding, line ends, comments, blank lines and order, and replaces the file atomically. New
//    files are CP932 with "\r\n", as the platform writes them.
// A file is parsed once while its size and time stay the same (file_cache.h); a file that cannot
// be decoded reads as missing (logged).
#pragma once

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/export.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

namespace detail {
class IniDocument;
}

// The real path a profile name stands for.
HOST_API std::filesystem::path ProfilePath(const PathArg& file);

// The value of key, cut to bufferChars - 1 characters as the caller's buffer would cut it. A
// missing file, section or key gives defaultText (trailing spaces removed, also cut).
HOST_API std::wstring ReadProfileString(const PathArg& file, std::wstring_view section,
                                        std::wstring_view key, std::wstring_view defaultText,
                                        std::size_t bufferChars = 512);

// The integer value of key (WtoI: "12abc" is 12, "abc" is 0); defaultValue when it is missing.
HOST_API std::int32_t ReadProfileInt(const PathArg& file, std::wstring_view section,
                                     std::wstring_view key, std::int32_t defaultValue);

// The value of key as one finite real number (blanks around it allowed): nullopt when the file,
// section or key is missing; an error naming the file, the key's line and the key when the value
// is no number ("abc", "12abc", empty) or out of range ("1e999").
HOST_API std::optional<Result<double>> ReadProfileReal(const PathArg& file,
                                                       std::wstring_view section,
                                                       std::wstring_view key);

// The line number (from 1) of the entry of key in section that the readers read; nullopt when
// the file, section or key is missing. For messages that name where a value stands.
HOST_API std::optional<std::size_t> ReadProfileLine(const PathArg& file, std::wstring_view section,
                                                    std::wstring_view key);

// The entries of section as written ("key=value", trimmed), in file order; empty when missing.
HOST_API StringList ReadProfileSection(const PathArg& file, std::wstring_view section);
// Section names in file order, each once.
HOST_API StringList ReadProfileSectionNames(const PathArg& file);
// The keys of section in file order, each once.
HOST_API StringList ReadProfileKeys(const PathArg& file, std::wstring_view section);

// Sets key to value, creating the file, section or key when missing. No value deletes the key;
// no key deletes the section with all its lines. Deleting what is not there succeeds without
// touching the file. False when the file cannot be read (logged) or written (logged; the old
// file stays whole); LastSystemError() says why.
HOST_API bool WriteProfileString(const PathArg& file, std::wstring_view section,
                                 std::optional<std::wstring_view> key,
                                 std::optional<std::wstring_view> value);

// One look at a profile for many look-ups: the file as parsed when the snapshot was taken (from
// the file cache), read by the same rules as ReadProfileString. For readers that ask for many
// keys of one file in one call; a change of the file is seen by the next snapshot.
class HOST_API ProfileSnapshot {
public:
    // A missing file reads as empty; one that cannot be read or decoded too (logged).
    explicit ProfileSnapshot(const PathArg& file);
    ProfileSnapshot() = default;
    ~ProfileSnapshot();

    bool Exists() const { return m_document != nullptr; }
    std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                            std::wstring_view defaultText, std::size_t bufferChars = 512) const;

private:
    std::shared_ptr<const detail::IniDocument> m_document;
};

}  // namespace host
