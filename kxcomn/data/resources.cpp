// The choice of the library's resource module and the loading of strings by id.
#include "kxcomn/data/resources.h"

#include "kxcomn/data/detail/string_table.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/module.h"

#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <filesystem>

namespace kxcomn {
namespace {

// Serves the library's texts from one shared state: a flag for the built-in table, the language id
// and an optional language module. KxComn_SetResource picks the module, and ResourceModule then
// hands out that module or, without one, the library itself. The table is registered on the first
// use of either, so no set-up call has to come before LoadText. ModuleString and both
// KxComn_LoadString overloads read from a module the caller names and leave the state alone.
constexpr int kJapanese = 1041;

// Module-wide state of the library's resources; main thread only.
struct ResourceState {
    bool tableRegistered = false;
    int languageId = kJapanese;
    host::ModuleHandle languageModule;  // loaded for a language other than Japanese, else null
};

ResourceState& State()
{
    static ResourceState state;
    return state;
}

// The Japanese texts are registered on first need, never in a global constructor.
void RegisterTable(ResourceState& state)
{
    if (state.tableRegistered)
        return;
    if (host::RegisterStringTable(LibraryModule(), detail::JapaneseStrings()) != host::Status::Ok)
        host::LogLine(L"KxComn: its string table was not registered");
    // Set after a failed registration too, so the failure is logged once and not again at every
    // text load.
    state.tableRegistered = true;
}

// Loads the language module for languageId beside the library; prints the failure with its path.
host::ModuleHandle LoadLanguage(int languageId)
{
    const host::ModuleHandle library = LibraryModule();
    const std::filesystem::path libraryFile = host::ModuleFileName(library);
    const std::filesystem::path path = host::LanguageModulePath(libraryFile, languageId);
    // Only the library's own folder is looked in, never the current one.
    if (libraryFile.is_absolute()) {
        auto loaded = host::LoadLanguageModule(library, languageId);
        if (loaded)
            return *loaded;
        // A missing file gets no log line of its own; the command-line message below is printed
        // for every kind of failure.
        if (loaded.status() != host::Status::FileNotFound)
            host::LogLine(loaded.error().message);
    } else {
        host::LogLine(L"KxComn: the library's own file is not known; no language module");
    }
    host::PrintF(L"Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
    return {};
}

}  // namespace

host::ModuleHandle ResourceModule() noexcept
{
    return host::Guarded(LibraryModule(), [] {
        ResourceState& state = State();
        RegisterTable(state);
        return state.languageModule ? state.languageModule : LibraryModule();
    });
}

std::wstring LoadText(unsigned id) noexcept
{
    try {
        host::ScopedResourceModule scope(ResourceModule());
        return host::LoadResourceString(id).value_or(std::wstring());
    } catch (...) {
        host::LogLine(L"KxComn: string " + std::to_wstring(id) + L" could not be loaded");
        return {};
    }
}

int LanguageId() noexcept
{
    return State().languageId;
}

void EndResources() noexcept
{
    ResourceState& state = State();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    // Cleared so that ResourceModule falls back to the library instead of handing out the unloaded
    // handle. The table's flag stays set, so a later KxComn_SetResource does not register the
    // table twice.
    state.languageModule = {};
    state.languageId = kJapanese;
}

}  // namespace kxcomn

void KxComn_SetResource() noexcept
{
    host::Guarded(0, [] {
        using namespace kxcomn;
        ResourceState& state = State();
        RegisterTable(state);
        const int language = host::UiLanguageId();
        // Stored before the load is tried: with a UI language of 1033 and no module for it,
        // LanguageId gives 1033 while the texts in use stay as they were.
        state.languageId = language;
        // Japanese or no language keeps the module chosen before.
        if (language != 0 && language != kJapanese) {
            const host::ModuleHandle loaded = LoadLanguage(language);
            if (loaded) {
                // The old module goes only once the new one has loaded, so a failed load keeps the
                // current texts. The comparison spares a module that a repeated call got again.
                if (state.languageModule && state.languageModule != loaded)
                    (void)host::UnloadModule(state.languageModule);
                state.languageModule = loaded;
            }
        }
        // Must follow the switch above, since the names are read from whichever module is now
        // chosen.
        ReloadLayerNames(ResourceModule());
        return 0;
    });
}

std::optional<std::wstring> kxcomn::ModuleString(host::ModuleHandle module, unsigned id)
{
    host::ScopedResourceModule scope(module ? module : LibraryModule());
    const host::ModuleHandle from = module ? module : host::ProgramModule();
    return host::LoadResourceString(from, id);
}

int KxComn_LoadString(host::ModuleHandle module, unsigned id, std::wstring& out) noexcept
{
    return host::Guarded(0, [&] {
        out.clear();
        std::optional<std::wstring> text = kxcomn::ModuleString(module, id);
        if (!text)
            return 0;
        out = std::move(*text);
        // An empty string that exists still gives 1 here; the buffer overload gives 0 for it, the
        // same as for an absent one.
        return 1;
    });
}

int KxComn_LoadString(host::ModuleHandle module, unsigned id, wchar_t* buffer,
                      int bufferChars) noexcept
{
    if (buffer == nullptr || bufferChars <= 0)
        return 0;
    buffer[0] = L'\0';
    return host::Guarded(0, [&] {
        const std::optional<std::wstring> found = kxcomn::ModuleString(module, id);
        if (!found)
            return 0;
        const std::wstring& text = *found;
        // The check on bufferChars above keeps this subtraction from going negative and wrapping
        // in the cast. A text of 12 characters in a buffer of 8 is cut to 7, the terminator goes
        // to index 7 and 7 is returned.
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(bufferChars - 1));
        std::copy_n(text.data(), count, buffer);
        buffer[count] = L'\0';
        return static_cast<int>(count);
    });
}
