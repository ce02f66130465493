// The key store: hives loaded on first use, every change written to the hive's file before it
// takes effect in memory, so memory and file never disagree.
#include "host/base/key_store.h"

#include "host/base/detail/key_store_file.h"
#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/process_state.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace host {

namespace fs = std::filesystem;
using detail::HiveKeys;
using detail::StoredKey;
using detail::StoredValue;

namespace {

// The store Get() hands out; replaced when the host root changes.
std::unique_ptr<KeyStore> g_store;

const wchar_t* HiveName(KeyHive hive)
{
    return hive == KeyHive::CurrentUser ? L"CurrentUser" : L"LocalMachine";
}

// The path's components joined with "\", or nullopt when one is empty or holds a line break
// (which the file format cannot carry in a header).
std::optional<std::wstring> CleanPath(std::wstring_view path)
{
    const std::wstring trimmed = Trim(path, L"\\");
    if (trimmed.empty())
        return trimmed;
    for (const auto& part : Split(trimmed, L"\\")) {
        if (part.empty() || part.find_first_of(L"\r\n") != std::wstring::npos)
            return std::nullopt;
    }
    return trimmed;
}

std::wstring LastComponent(const std::wstring& path)
{
    const std::size_t cut = path.rfind(L'\\');
    return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

// The first value of key named name (caseless); Key is StoredKey or const StoredKey.
template <class Key>
auto FindValue(Key& key, std::wstring_view name) -> decltype(&key.values.front())
{
    for (auto& value : key.values) {
        if (EqualCaseless(value.name, name))
            return &value;
    }
    return nullptr;
}

// The key at clean, created with every missing key on its way; returns it.
StoredKey& MakeKey(HiveKeys& keys, const std::wstring& clean)
{
    std::wstring spelled;  // the path as spelled by the keys that exist already
    StoredKey* key = nullptr;
    for (const auto& part : Split(clean, L"\\")) {
        spelled = spelled.empty() ? part : spelled + L"\\" + part;
        auto [place, added] =
            keys.try_emplace(detail::FoldKeyPath(spelled), StoredKey{spelled, {}});
        key = &place->second;
        spelled = key->path;
    }
    if (key == nullptr) {  // the hive itself
        auto [place, added] = keys.try_emplace(std::wstring(), StoredKey{});
        key = &place->second;
    }
    return *key;
}

}  // namespace

struct KeyStore::Impl {
    struct Hive {
        bool loaded = false;
        bool unreadable = false;  // its file is there but could not be read: never rewritten
        HiveKeys keys;
    };

    fs::path folder;
    std::array<Hive, 2> hives;

    fs::path FileOf(KeyHive hive) const
    {
        return folder / ToPath(std::wstring(HiveName(hive)) + L".txt");
    }

    Hive& Loaded(KeyHive hive)
    {
        Hive& h = hives[static_cast<std::size_t>(hive)];
        if (h.loaded)
            return h;
        h.loaded = true;
        auto decoded = ReadTextFile(FileOf(hive));
        if (!decoded) {
            if (decoded.status() != Status::FileNotFound) {
                h.unreadable = true;
                LogLine(decoded.error().message);
            }
            return h;
        }
        auto keys = detail::ParseHive(decoded->text, PathToText(FileOf(hive)));
        if (!keys) {
            h.unreadable = true;
            LogLine(keys.error().message);
            return h;
        }
        h.keys = std::move(*keys);
        return h;
    }

    const StoredKey* Find(KeyHive hive, std::wstring_view path)
    {
        const auto clean = CleanPath(path);
        if (!clean)
            return nullptr;
        const HiveKeys& keys = Loaded(hive).keys;
        const auto it = keys.find(detail::FoldKeyPath(*clean));
        return it != keys.end() ? &it->second : nullptr;
    }

    const StoredValue* FindValueAt(KeyHive hive, std::wstring_view path, std::wstring_view name)
    {
        const StoredKey* key = Find(hive, path);
        return key != nullptr ? FindValue(*key, name) : nullptr;
    }

    bool Exists(KeyHive hive, std::wstring_view path)
    {
        const auto clean = CleanPath(path);
        return clean && (clean->empty() || Find(hive, *clean) != nullptr);
    }

    // Runs edit on a copy of the hive's keys, writes the result and only then keeps it.
    template <class Edit>
    Status Change(KeyHive hive, Edit&& edit)
    {
        Hive& h = Loaded(hive);
        if (h.unreadable)
            return Status::ReadFailed;
        HiveKeys keys = h.keys;
        const Status edited = edit(keys);
        if (edited != Status::Ok)
            return edited;
        std::error_code ec;
        fs::create_directories(folder, ec);
        const Status written = WriteTextFile(FileOf(hive), detail::FormatHive(keys, HiveName(hive)),
                                             TextEncoding::Utf8);
        if (written != Status::Ok)
            return Status::WriteFailed;
        h.keys = std::move(keys);
        return Status::Ok;
    }

    // Sets the values of the key in order, with one rewrite.
    Status SetValues(KeyHive hive, std::wstring_view path, std::vector<StoredValue> values)
    {
        const auto clean = CleanPath(path);
        if (!clean)
            return Status::InvalidInput;
        return Change(hive, [&](HiveKeys& keys) {
            StoredKey& key = MakeKey(keys, *clean);
            for (StoredValue& value : values) {
                if (StoredValue* old = FindValue(key, value.name)) {
                    value.name = old->name;  // keep the spelling it was first written with
                    *old = std::move(value);
                } else {
                    key.values.push_back(std::move(value));
                }
            }
            return Status::Ok;
        });
    }

    Status SetValue(KeyHive hive, std::wstring_view path, StoredValue value)
    {
        std::vector<StoredValue> values;
        values.push_back(std::move(value));
        return SetValues(hive, path, std::move(values));
    }
};

// StoreKey

StoreKey::StoreKey(KeyStore& store, KeyHive hive, std::wstring path)
    : m_store(&store), m_hive(hive), m_path(std::move(path))
{
}

std::optional<std::wstring> StoreKey::ReadString(std::wstring_view name) const
{
    return m_store->ReadString(m_hive, m_path, name);
}

std::optional<std::uint32_t> StoreKey::ReadDword(std::wstring_view name) const
{
    return m_store->ReadDword(m_hive, m_path, name);
}

std::optional<ValueKind> StoreKey::TypeOf(std::wstring_view name) const
{
    return m_store->TypeOf(m_hive, m_path, name);
}

StringList StoreKey::SubKeys() const
{
    return m_store->SubKeys(m_hive, m_path);
}

StringList StoreKey::ValueNames() const
{
    return m_store->ValueNames(m_hive, m_path);
}

Status StoreKey::WriteString(std::wstring_view name, std::wstring_view value)
{
    return m_store->WriteString(m_hive, m_path, name, value);
}

Status StoreKey::WriteDword(std::wstring_view name, std::uint32_t value)
{
    return m_store->WriteDword(m_hive, m_path, name, value);
}

Status StoreKey::DeleteValue(std::wstring_view name)
{
    return m_store->DeleteValue(m_hive, m_path, name);
}

// KeyStore

KeyStore& KeyStore::Get()
{
    // Never the working folder: without a chosen root, a job run in any folder would leave a
    // key store there, and each folder would hold settings of its own.
    const fs::path folder = HostRootChosen() ? NormalizePath(PathToText(HostRoot()) + L"/Registry")
                                             : UserConfigFolder() / "Registry";
    if (!g_store || g_store->Folder() != folder)
        g_store = std::make_unique<KeyStore>(folder);
    return *g_store;
}

KeyStore::KeyStore(fs::path folder) : m_impl(std::make_unique<Impl>())
{
    m_impl->folder = std::move(folder);
}

KeyStore::~KeyStore() = default;

const fs::path& KeyStore::Folder() const
{
    return m_impl->folder;
}

bool KeyStore::HasKey(KeyHive hive, std::wstring_view path) const
{
    return m_impl->Exists(hive, path);
}

std::optional<StoreKey> KeyStore::OpenKey(KeyHive hive, std::wstring_view path)
{
    if (!m_impl->Exists(hive, path))
        return std::nullopt;
    const StoredKey* key = m_impl->Find(hive, path);
    return StoreKey(*this, hive, key != nullptr ? key->path : std::wstring());
}

Result<StoreKey> KeyStore::CreateKey(KeyHive hive, std::wstring_view path)
{
    if (auto existing = OpenKey(hive, path))
        return std::move(*existing);
    const auto clean = CleanPath(path);
    if (!clean)
        return Error{Status::InvalidInput,
                     L"key \"" + std::wstring(path) + L"\": empty name in the path"};
    std::wstring spelled;
    const Status status = m_impl->Change(hive, [&](HiveKeys& keys) {
        spelled = MakeKey(keys, *clean).path;
        return Status::Ok;
    });
    if (status != Status::Ok)
        return Error{status, L"key \"" + *clean + L"\": cannot be created in " +
                                 PathToText(m_impl->FileOf(hive))};
    return StoreKey(*this, hive, spelled);
}

Status KeyStore::DeleteKey(KeyHive hive, std::wstring_view path)
{
    const auto clean = CleanPath(path);
    if (!clean || clean->empty())
        return Status::InvalidInput;
    if (!m_impl->Exists(hive, *clean))
        return Status::KeyNotFound;
    const std::wstring folded = detail::FoldKeyPath(*clean);
    return m_impl->Change(hive, [&](HiveKeys& keys) {
        keys.erase(folded);
        const std::wstring below = folded + L"\\";
        for (auto it = keys.lower_bound(below); it != keys.end() && it->first.starts_with(below);)
            it = keys.erase(it);
        return Status::Ok;
    });
}

StringList KeyStore::SubKeys(KeyHive hive, std::wstring_view path) const
{
    StringList names;
    const auto clean = CleanPath(path);
    if (!clean || !m_impl->Exists(hive, *clean))
        return names;
    const std::wstring folded = detail::FoldKeyPath(*clean);
    const std::wstring below = folded.empty() ? folded : folded + L"\\";
    const HiveKeys& keys = m_impl->Loaded(hive).keys;
    for (auto it = keys.lower_bound(below); it != keys.end() && it->first.starts_with(below);
         ++it) {
        const std::wstring_view tail = std::wstring_view(it->first).substr(below.size());
        if (!tail.empty() && tail.find(L'\\') == std::wstring_view::npos)
            names.push_back(LastComponent(it->second.path));
    }
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareCaseless(a, b) < 0;
    });
    return names;
}

StringList KeyStore::ValueNames(KeyHive hive, std::wstring_view path) const
{
    StringList names;
    if (const StoredKey* key = m_impl->Find(hive, path)) {
        for (const auto& value : key->values)
            names.push_back(value.name);
    }
    return names;
}

std::optional<std::wstring> KeyStore::ReadString(KeyHive hive, std::wstring_view path,
                                                 std::wstring_view name) const
{
    const StoredValue* value = m_impl->FindValueAt(hive, path, name);
    if (value == nullptr || value->kind != ValueKind::String)
        return std::nullopt;
    return value->text;
}

std::optional<std::uint32_t> KeyStore::ReadDword(KeyHive hive, std::wstring_view path,
                                                 std::wstring_view name) const
{
    const StoredValue* value = m_impl->FindValueAt(hive, path, name);
    if (value == nullptr || value->kind != ValueKind::Dword)
        return std::nullopt;
    return value->number;
}

std::optional<ValueKind> KeyStore::TypeOf(KeyHive hive, std::wstring_view path,
                                          std::wstring_view name) const
{
    const StoredValue* value = m_impl->FindValueAt(hive, path, name);
    if (value == nullptr)
        return std::nullopt;
    return value->kind;
}

Status KeyStore::WriteString(KeyHive hive, std::wstring_view path, std::wstring_view name,
                             std::wstring_view value)
{
    return m_impl->SetValue(
        hive, path, StoredValue{std::wstring(name), ValueKind::String, std::wstring(value), 0});
}

Status KeyStore::WriteDword(KeyHive hive, std::wstring_view path, std::wstring_view name,
                            std::uint32_t value)
{
    return m_impl->SetValue(hive, path,
                            StoredValue{std::wstring(name), ValueKind::Dword, {}, value});
}

Status KeyStore::WriteDwords(KeyHive hive, std::wstring_view path,
                             const std::vector<std::pair<std::wstring, std::uint32_t>>& values)
{
    std::vector<StoredValue> stored;
    stored.reserve(values.size());
    for (const auto& [name, number] : values)
        stored.push_back(StoredValue{name, ValueKind::Dword, {}, number});
    return m_impl->SetValues(hive, path, std::move(stored));
}

Status KeyStore::DeleteValue(KeyHive hive, std::wstring_view path, std::wstring_view name)
{
    const auto clean = CleanPath(path);
    if (!clean)
        return Status::InvalidInput;
    const std::wstring folded = detail::FoldKeyPath(*clean);
    if (m_impl->FindValueAt(hive, *clean, name) == nullptr)
        return Status::KeyNotFound;
    return m_impl->Change(hive, [&](HiveKeys& keys) {
        auto& values = keys[folded].values;
        std::erase_if(values, [&](const StoredValue& v) { return EqualCaseless(v.name, name); });
        return Status::Ok;
    });
}

}  // namespace host

void host::state::ResetKeyStore()
{
    g_store.reset();
}
