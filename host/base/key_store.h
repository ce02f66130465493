// The registry's stand-in: hives of keys with "\"-separated paths (caseless), each key holding
// named string and 32-bit number values. Kept in one text file per hive under <root>/Registry/
// ("CurrentUser.txt", "LocalMachine.txt"), read when first used and rewritten atomically on every
// change.
//
// File format (UTF-8, "#" comment lines, keys in path order):
//   [Software\Nordane\QZ2017]
//   "StartLog" = dword 1
//   "Folder" = string "C:\\KX\\data"
// A header line names a key by its full path; the value lines under it follow in the order they
// were written. Names and strings are quoted with \\, \", \n, \r and \t escaped. The default
// value of a key has the empty name "".
#pragma once

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/export.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

enum class KeyHive { CurrentUser, LocalMachine };

// The value types, numbered as the registry numbers them.
enum class ValueKind : int { String = 1, Dword = 4 };

class KeyStore;

// An open key: one hive and path of one store, like a handle to an open registry key. A plain
// value; the store must outlive it. The key may be deleted meanwhile: reads then find nothing
// and writes create it again.
class HOST_API StoreKey {
public:
    KeyHive Hive() const { return m_hive; }
    const std::wstring& Path() const { return m_path; }  // the spelling the key was created with

    std::optional<std::wstring> ReadString(std::wstring_view name) const;
    std::optional<std::uint32_t> ReadDword(std::wstring_view name) const;
    std::optional<ValueKind> TypeOf(std::wstring_view name) const;
    StringList SubKeys() const;
    StringList ValueNames() const;
    Status WriteString(std::wstring_view name, std::wstring_view value);
    Status WriteDword(std::wstring_view name, std::uint32_t value);
    Status DeleteValue(std::wstring_view name);

private:
    friend class KeyStore;
    StoreKey(KeyStore& store, KeyHive hive, std::wstring path);

    KeyStore* m_store;
    KeyHive m_hive;
    std::wstring m_path;
};

class HOST_API KeyStore {
public:
    // The store of the host: <HostRoot()>/Registry when the root was chosen (HostRootChosen),
    // else <UserConfigFolder()>/Registry, never the current folder. Follows SetHostRoot: when
    // the root has changed since the last call, the store of the new root is read.
    static KeyStore& Get();

    // A store in folder (created on the first write).
    explicit KeyStore(std::filesystem::path folder);
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    const std::filesystem::path& Folder() const;

    // Paths: "\"-separated, caseless, leading and trailing "\" ignored; "" is the hive itself,
    // which always exists.
    bool HasKey(KeyHive hive, std::wstring_view path) const;
    // The existing key; nullopt when it is not there.
    std::optional<StoreKey> OpenKey(KeyHive hive, std::wstring_view path);
    // The key, created with every missing key on its way when it is not there. Errors:
    // InvalidInput for an empty component ("a\\\\b"), ReadFailed when the hive's file could not
    // be read (it is then never rewritten), WriteFailed when it cannot be written.
    Result<StoreKey> CreateKey(KeyHive hive, std::wstring_view path);
    // Deletes the key with all its subkeys. KeyNotFound when missing; InvalidInput for the hive.
    Status DeleteKey(KeyHive hive, std::wstring_view path);

    // Names of the key's direct subkeys, sorted caselessly; empty when the key is missing.
    StringList SubKeys(KeyHive hive, std::wstring_view path) const;
    // Names of the key's values in the order they were first written.
    StringList ValueNames(KeyHive hive, std::wstring_view path) const;

    // nullopt when the key or value is missing or holds the other kind.
    std::optional<std::wstring> ReadString(KeyHive hive, std::wstring_view path,
                                           std::wstring_view name) const;
    std::optional<std::uint32_t> ReadDword(KeyHive hive, std::wstring_view path,
                                           std::wstring_view name) const;
    std::optional<ValueKind> TypeOf(KeyHive hive, std::wstring_view path,
                                    std::wstring_view name) const;

    // Set a value (replacing one of either kind), creating the key as CreateKey does; the hive's
    // file is rewritten before they return. Errors as CreateKey.
    Status WriteString(KeyHive hive, std::wstring_view path, std::wstring_view name,
                       std::wstring_view value);
    Status WriteDword(KeyHive hive, std::wstring_view path, std::wstring_view name,
                      std::uint32_t value);
    // Sets every named number in order, creating the key, with one rewrite of the hive's file
    // (a window's position is several values, and each write rewrites the whole file). Nothing
    // is set when the file cannot be written. Errors as CreateKey.
    Status WriteDwords(KeyHive hive, std::wstring_view path,
                       const std::vector<std::pair<std::wstring, std::uint32_t>>& values);
    // KeyNotFound when the key or value is missing.
    Status DeleteValue(KeyHive hive, std::wstring_view path, std::wstring_view name);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace host
