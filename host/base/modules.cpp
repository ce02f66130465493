// Modules on the dynamic loader: dlopen for loading, dl_iterate_phdr for the loaded list and for
// the module that holds an address.
#include "host/base/modules.h"

#include "host/base/detail/module_resources.h"
#include "host/base/text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace host {

namespace {

std::wstring Wide(const std::filesystem::path& path)
{
    return FromUtf8(path.native());
}

// The loader's reason for the last failure on this thread.
std::wstring LoaderText()
{
    const char* text = dlerror();
    return text != nullptr ? FromUtf8(text) : std::wstring(L"no reason given");
}

const link_map* LinkMapOf(ModuleHandle module)
{
    link_map* map = nullptr;
    if (!module || dlinfo(module.m_impl, RTLD_DI_LINKMAP, &map) != 0)
        return nullptr;
    return map;
}

// The loaded object whose segments hold the address. The loader's own dladdr also looks for the
// nearest symbol, a walk over the whole symbol table of a large module, on every call; the
// segments are all that is asked here.
const link_map* LinkMapOfAddress(const void* address)
{
    if (address == nullptr)
        return nullptr;
    struct Search {
        std::uintptr_t address = 0;
        ElfW(Addr) base = 0;
        const char* name = nullptr;
    } search{reinterpret_cast<std::uintptr_t>(address)};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            auto& search = *static_cast<Search*>(data);
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD)
                    continue;
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (search.address >= start && search.address - start < segment.p_memsz) {
                    search.base = info->dlpi_addr;
                    search.name = info->dlpi_name != nullptr ? info->dlpi_name : "";
                    return 1;
                }
            }
            return 0;
        },
        &search);
    if (search.name == nullptr)
        return nullptr;
    for (const link_map* map = LinkMapOf(ProgramModule()); map != nullptr; map = map->l_next)
        if (map->l_addr == search.base && std::strcmp(map->l_name, search.name) == 0)
            return map;
    return nullptr;
}

// The handle of an object the loader already holds, without keeping a reference: the loader
// gives one handle per object, so opening it again answers that handle and closing undoes the
// count. Null when the object is not loaded.
ModuleHandle HandleOfLoadedFile(const char* loaderName)
{
    void* handle = dlopen(loaderName, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr)
        return {};
    dlclose(handle);
    return ModuleHandle{handle};
}

std::filesystem::path ProgramFile()
{
    std::error_code ec;
    auto file = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : file;
}

// The loader's name of every loaded object, the program first (as an empty name).
std::vector<std::string> LoadedObjectNames()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            try {
                static_cast<std::vector<std::string>*>(data)->emplace_back(
                    info->dlpi_name != nullptr ? info->dlpi_name : "");
                return 0;
            } catch (...) {
                return 1;  // out of memory: stop walking, never throw through the loader
            }
        },
        &names);
    return names;
}

std::wstring_view WithoutFolder(std::wstring_view name)
{
    const auto slash = name.find_last_of(L"/\\");
    return slash == std::wstring_view::npos ? name : name.substr(slash + 1);
}

// The module's own definition of name, or null with the reason in *why.
void* OwnSymbol(ModuleHandle module, std::string_view name, std::wstring* why)
{
    const std::string symbol(name);
    dlerror();
    void* address = dlsym(module.m_impl, symbol.c_str());
    if (address == nullptr) {
        if (why != nullptr)
            *why = LoaderText();
        return nullptr;
    }
    // dlsym also searches the libraries the module links; an export is the module's own.
    const link_map* owner = LinkMapOfAddress(address);
    if (owner == nullptr || owner != LinkMapOf(module)) {
        if (why != nullptr)
            *why = L"defined only in another module it links";
        return nullptr;
    }
    return address;
}

}  // namespace

Result<ModuleHandle> LoadModule(const std::filesystem::path& path)
{
    if (path.empty())
        return Error{Status::InvalidInput, L"cannot load module: no path given"};
    std::error_code ec;
    const auto file = std::filesystem::absolute(path, ec).lexically_normal();
    if (ec || !std::filesystem::is_regular_file(file, ec))
        return Error{Status::FileNotFound, Wide(path) + L": module not found"};
    dlerror();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return Error{Status::ReadFailed, Wide(file) + L": cannot load module: " + LoaderText()};
    return ModuleHandle{handle};
}

Status UnloadModule(ModuleHandle module)
{
    if (!module)
        return Status::InvalidInput;
    if (module == ProgramModule())
        return Status::Refused;
    const auto file = ModuleFileName(module);
    dlerror();
    if (dlclose(module.m_impl) != 0) {
        LogLine(Wide(file) + L": cannot unload module: " + LoaderText());
        return Status::Error;
    }
    if (HandleOfLoadedFile(file.c_str()))
        return Status::Ok;  // other references keep it loaded
    detail::ForgetModuleResources(module);
    return Status::Ok;
}

namespace {

// The loader's counts of objects loaded and unloaded since the program started: while both stay
// the same, so does the list of loaded objects.
struct LoaderGeneration {
    unsigned long long adds = 0;
    unsigned long long subs = 0;
    bool operator==(const LoaderGeneration&) const = default;
};

LoaderGeneration CurrentLoaderGeneration()
{
    LoaderGeneration generation;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t size, void* data) -> int {
            if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof(info->dlpi_subs))
                *static_cast<LoaderGeneration*>(data) = {info->dlpi_adds, info->dlpi_subs};
            return 1;  // the counts are the same on every object: the first tells
        },
        &generation);
    return generation;
}

// What FindLoadedModule and FindLoadedExport answered while the loaded objects stayed the same.
// Callers look the same export up at every cursor move; a walk over every loaded object with a
// file-name match for each costs far more than the call it finds.
struct LoadedLookups {
    std::mutex mutex;
    LoaderGeneration generation;
    std::map<std::wstring, ModuleHandle, std::less<>> modules;
    std::map<std::pair<void*, std::string>, void*, std::less<>> exports;

    // Forgets every answer once a module came or went; called with the mutex held.
    void Refresh()
    {
        const LoaderGeneration now = CurrentLoaderGeneration();
        if (now == generation)
            return;
        generation = now;
        modules.clear();
        exports.clear();
    }
};

LoadedLookups& TheLoadedLookups()
{
    static LoadedLookups lookups;
    return lookups;
}

ModuleHandle SearchLoadedModule(std::wstring_view wanted)
{
    const auto names = LoadedObjectNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool isProgram = i == 0 && names[i].empty();
        const std::filesystem::path file =
            isProgram ? ProgramFile() : std::filesystem::path(names[i]);
        if (EqualCaseless(Wide(file.filename()), wanted) ||
            EqualCaseless(DeliverableFileName(file), wanted))
            return isProgram ? ProgramModule() : HandleOfLoadedFile(names[i].c_str());
    }
    return {};
}

}  // namespace

ModuleHandle FindLoadedModule(std::wstring_view fileName)
{
    const auto wanted = WithoutFolder(fileName);
    if (wanted.empty())
        return {};
    LoadedLookups& lookups = TheLoadedLookups();
    std::lock_guard lock(lookups.mutex);
    lookups.Refresh();
    if (const auto found = lookups.modules.find(wanted); found != lookups.modules.end())
        return found->second;
    const ModuleHandle module = SearchLoadedModule(wanted);
    lookups.modules.emplace(std::wstring(wanted), module);
    return module;
}

void* FindExport(ModuleHandle module, std::string_view name)
{
    if (!module || name.empty())
        return nullptr;
    return OwnSymbol(module, name, nullptr);
}

void* FindLoadedExport(std::wstring_view moduleFileName, std::string_view exportName)
{
    const ModuleHandle module = FindLoadedModule(moduleFileName);
    if (!module || exportName.empty())
        return nullptr;
    LoadedLookups& lookups = TheLoadedLookups();
    std::lock_guard lock(lookups.mutex);
    lookups.Refresh();
    auto key = std::pair{module.m_impl, std::string(exportName)};
    if (const auto found = lookups.exports.find(key); found != lookups.exports.end())
        return found->second;
    void* address = OwnSymbol(module, exportName, nullptr);
    lookups.exports.emplace(std::move(key), address);
    return address;
}

Result<void*> LookUpExport(ModuleHandle module, std::string_view name)
{
    const std::wstring exportName = FromUtf8(name);
    if (!module)
        return Error{Status::InvalidInput, L"export " + exportName + L": no module given"};
    if (name.empty())
        return Error{Status::InvalidInput,
                     Wide(ModuleFileName(module)) + L": no export name given"};
    std::wstring why;
    if (void* address = OwnSymbol(module, name, &why))
        return address;
    return Error{Status::KeyNotFound,
                 Wide(ModuleFileName(module)) + L": export " + exportName + L" not found: " + why};
}

Result<void*> LoadExportBeside(ModuleHandle beside, const std::filesystem::path& fileName,
                               std::string_view exportName)
{
    auto module = LoadModule(ModuleFileName(beside).parent_path() / fileName);
    if (!module)
        return module.error();
    return LookUpExport(*module, exportName);
}

std::filesystem::path ModuleFileName(ModuleHandle module)
{
    const link_map* map = LinkMapOf(module);
    if (map == nullptr)
        return {};
    if (map == LinkMapOf(ProgramModule()) || map->l_name == nullptr || map->l_name[0] == '\0')
        return ProgramFile();
    std::error_code ec;
    auto file = std::filesystem::absolute(map->l_name, ec);
    return ec ? std::filesystem::path(map->l_name) : file;
}

ModuleHandle ModuleOfAddress(const void* address) noexcept
{
    const link_map* map = LinkMapOfAddress(address);
    if (map == nullptr)
        return {};
    if (map == LinkMapOf(ProgramModule()))
        return ProgramModule();
    return HandleOfLoadedFile(map->l_name);
}

Status KeepLoadedUntilExit(const void* address) noexcept
{
    const link_map* map = LinkMapOfAddress(address);
    if (map == nullptr)
        return Status::InvalidInput;
    if (map == LinkMapOf(ProgramModule()))
        return Status::Refused;
    // Opened again without loading, marked never to be unloaded; the reference this takes is
    // never dropped, which is what keeps it.
    if (dlopen(map->l_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) == nullptr)
        return Status::Error;
    return Status::Ok;
}

ModuleHandle ProgramModule() noexcept
{
    // The loader's handle of the program never changes and holds no reference worth dropping.
    static void* const handle = dlopen(nullptr, RTLD_LAZY);
    return ModuleHandle{handle};
}

std::wstring DeliverableFileName(const std::filesystem::path& file)
{
    constexpr std::wstring_view kPrefix = L"lib";
    constexpr std::wstring_view kSuffix = L".so";
    std::wstring name = Wide(file.filename());
    if (name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
        name.ends_with(kSuffix))
        return name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()) + L".dll";
    return name;
}

}  // namespace host
