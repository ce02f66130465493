// The per-module string tables, language resource modules, the user-interface language and the
// current resource module.
#include "host/base/resources.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "host/base/detail/module_resources.h"
#include "host/base/text.h"

namespace host {

namespace {

constexpr int kJapanese = 1041;

using TextsById = std::unordered_map<unsigned, std::wstring>;

struct ModuleTexts {
    TextsById texts;
    ModuleHandle fallback;  // for a language module: the module it was loaded for
};

// Process-wide resource state, owned here so every module sees the same one.
struct Registry {
    std::mutex mutex;
    std::map<void*, ModuleTexts> tables;
    std::map<void*, std::map<unsigned, std::vector<std::byte>>> images;
    ModuleHandle current;  // null: the program
    std::optional<int> languageOverride;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::wstring ModuleLabel(ModuleHandle module)
{
    return FromUtf8(ModuleFileName(module).native());
}

// Copies a table, refusing null texts and ids given twice; what names the table in messages.
Result<TextsById> CopyTable(std::span<const StringEntry> table, const std::wstring& what)
{
    TextsById texts;
    texts.reserve(table.size());
    for (const auto& entry : table) {
        const std::wstring id = std::to_wstring(entry.id);
        if (entry.text == nullptr)
            return Error{Status::InvalidInput, what + L": string " + id + L": no text"};
        if (!texts.emplace(entry.id, entry.text).second)
            return Error{Status::DuplicateKey, what + L": string " + id + L": given twice"};
    }
    return texts;
}

std::optional<int> LanguageFromEnvironment()
{
    const char* value = std::getenv("KX_UI_LANGUAGE");
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    const std::string_view text(value);
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id < 1 || id > 0xFFFF) {
        LogLine(L"KX_UI_LANGUAGE: \"" + FromUtf8(text) + L"\" is not a language id; using 1041");
        return std::nullopt;
    }
    return id;
}

}  // namespace

Status RegisterStringTable(ModuleHandle module, std::span<const StringEntry> table)
{
    if (!module) {
        LogLine(L"string table: no module given");
        return Status::InvalidInput;
    }
    auto texts = CopyTable(table, ModuleLabel(module));
    if (!texts) {
        LogLine(texts.error().message);
        return texts.status();
    }
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.tables[module.m_impl] = ModuleTexts{std::move(*texts), {}};
    return Status::Ok;
}

std::optional<std::wstring> LoadResourceString(ModuleHandle module, unsigned id)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.tables.find(module.m_impl);
    if (found == registry.tables.end())
        return std::nullopt;
    if (const auto text = found->second.texts.find(id); text != found->second.texts.end())
        return text->second;
    const ModuleHandle fallback = found->second.fallback;
    if (!fallback)
        return std::nullopt;
    const auto owner = registry.tables.find(fallback.m_impl);
    if (owner == registry.tables.end())
        return std::nullopt;
    if (const auto text = owner->second.texts.find(id); text != owner->second.texts.end())
        return text->second;
    return std::nullopt;
}

Status RegisterImageTable(ModuleHandle module, std::span<const ImageEntry> table)
{
    if (!module) {
        LogLine(L"image table: no module given");
        return Status::InvalidInput;
    }
    std::map<unsigned, std::vector<std::byte>> images;
    for (const ImageEntry& entry : table) {
        if (!images
                 .emplace(entry.id, std::vector<std::byte>(entry.bytes.begin(), entry.bytes.end()))
                 .second) {
            LogLine(ModuleLabel(module) + L": image " + std::to_wstring(entry.id) +
                    L": given twice");
            return Status::DuplicateKey;
        }
    }
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.images[module.m_impl] = std::move(images);
    return Status::Ok;
}

std::optional<std::vector<std::byte>> LoadResourceImage(ModuleHandle module, unsigned id)
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto table = registry.images.find(module.m_impl);
    if (table == registry.images.end())
        return std::nullopt;
    const auto image = table->second.find(id);
    if (image == table->second.end())
        return std::nullopt;
    return image->second;
}

std::optional<std::wstring> LoadResourceString(unsigned id)
{
    return LoadResourceString(CurrentResourceModule(), id);
}

std::filesystem::path LanguageModulePath(const std::filesystem::path& modulePath, int languageId)
{
    if (modulePath.empty())
        return {};
    const std::filesystem::path deliverable(ToUtf8(DeliverableFileName(modulePath)));
    return modulePath.parent_path() / std::to_string(languageId)
           / (deliverable.stem().native() + ".dll");
}

Result<ModuleHandle> LoadLanguageModule(ModuleHandle owner, int languageId)
{
    if (!owner)
        return Error{Status::InvalidInput, L"language module: no module given to load it for"};
    return LoadLanguageModuleAt(owner, LanguageModulePath(ModuleFileName(owner), languageId));
}

Result<ModuleHandle> LoadLanguageModuleAt(ModuleHandle owner, const std::filesystem::path& path)
{
    if (!owner)
        return Error{Status::InvalidInput, L"language module: no module given to load it for"};
    auto module = LoadModule(path);
    if (!module)
        return module.error();
    auto tableExport = LookUpExport(*module, kResourceTableExport);
    if (!tableExport) {
        (void)UnloadModule(*module);
        return tableExport.error();
    }
    const std::wstring pathText = FromUtf8(path.native());
    const ResourceTable* table = reinterpret_cast<ResourceTableFunction>(*tableExport)();
    if (table == nullptr) {
        (void)UnloadModule(*module);
        return Error{Status::InvalidInput, pathText + L": " + FromUtf8(kResourceTableExport)
                                               + L" gave no table"};
    }
    auto texts = CopyTable(table->strings, pathText);
    if (!texts) {
        (void)UnloadModule(*module);
        return texts.error();
    }
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.tables[module->m_impl] = ModuleTexts{std::move(*texts), owner};
    return *module;
}

int UiLanguageId()
{
    auto& registry = TheRegistry();
    {
        std::lock_guard lock(registry.mutex);
        if (registry.languageOverride)
            return *registry.languageOverride;
    }
    return LanguageFromEnvironment().value_or(kJapanese);
}

void SetUiLanguageId(std::optional<int> languageId)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.languageOverride = languageId;
}

ModuleHandle CurrentResourceModule()
{
    auto& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    const ModuleHandle current = registry.current;
    lock.unlock();
    return current ? current : ProgramModule();
}

ModuleHandle SetCurrentResourceModule(ModuleHandle module)
{
    auto& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    const ModuleHandle previous = std::exchange(registry.current, module);
    lock.unlock();
    return previous ? previous : ProgramModule();
}

ScopedResourceModule::ScopedResourceModule(ModuleHandle module)
    : m_previous(SetCurrentResourceModule(module))
{
}

ScopedResourceModule::~ScopedResourceModule()
{
    SetCurrentResourceModule(m_previous);
}

namespace detail {

void ForgetModuleResources(ModuleHandle module) noexcept
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.tables.erase(module.m_impl);
    for (auto& [handle, texts] : registry.tables) {
        if (texts.fallback == module)
            texts.fallback = {};
    }
    if (registry.current == module)
        registry.current = {};
}

}  // namespace detail

}  // namespace host
