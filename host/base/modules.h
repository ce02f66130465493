// Loadable modules: loading by path, look-up of loaded modules by file name, exports by name and
// the module that holds an address. The dynamic loader (dlopen) stays inside modules.cpp.
//
// Deliverable names. Plug-ins are built with their deliverable's file name ("Tarvo.arx"). Shared
// libraries keep the platform's form "lib<Name>.so" and answer to their deliverable name
// "<Name>.dll" as well: FindLoadedModule(L"HostUtil.dll") finds libHostUtil.so, and a language
// module beside it is looked for as "<langid>/HostUtil.dll". The rule is fixed, so no library has
// to register anything; only an exact "lib<Name>.so" file name takes part (versioned system
// libraries such as "libc.so.6" never do).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>

#include "host/base/result.h"
#include "host/export.h"

namespace host {

// A loaded module: the program itself, a library linked at build time or a module loaded at run
// time. Null means "no module". A plain value that C exports may pass; it stays valid while the
// module is loaded.
struct ModuleHandle {
    void* m_impl = nullptr;

    explicit operator bool() const noexcept { return m_impl != nullptr; }
    friend bool operator==(ModuleHandle, ModuleHandle) = default;
};

// Loads the module at path, resolving all its symbols now and keeping them out of the global
// scope. A module already loaded gets the same handle again and one more reference.
// Errors: FileNotFound when no file is there; ReadFailed with the loader's text otherwise.
// Both messages name the path.
HOST_API Result<ModuleHandle> LoadModule(const std::filesystem::path& path);

// Drops one reference taken by LoadModule; the module goes when the last one does, and with it
// its string tables. InvalidInput for a null handle, Refused for the program itself, Error
// (logged with the loader's text) when the loader refuses.
HOST_API Status UnloadModule(ModuleHandle module);

// The loaded module with this file name, compared caselessly with each module's file name and,
// for "lib<Name>.so", also with "<Name>.dll". A folder in fileName ("/" or "\") is ignored.
// Null when no loaded module matches. Takes no reference.
HOST_API ModuleHandle FindLoadedModule(std::wstring_view fileName);

// The address of an export defined in the module itself (not in a library it links), or null
// when the module is null or has no such export.
HOST_API void* FindExport(ModuleHandle module, std::string_view name);

// As FindExport, with an error naming the module file and the export when it is missing.
HOST_API Result<void*> LookUpExport(ModuleHandle module, std::string_view name);

// The export of the module fileName in the folder of the module beside (loaded as LoadModule
// loads it, kept loaded); the error of the load or of the look-up otherwise.
HOST_API Result<void*> LoadExportBeside(ModuleHandle beside, const std::filesystem::path& fileName,
                                        std::string_view exportName);

// The export of the loaded module with this file name (FindLoadedModule's rules); null when no
// such module is loaded or it lacks the export. Loads nothing.
HOST_API void* FindLoadedExport(std::wstring_view moduleFileName, std::string_view exportName);

template <class Fn>
Fn FindLoadedExportAs(std::wstring_view moduleFileName, std::string_view exportName)
{
    return reinterpret_cast<Fn>(FindLoadedExport(moduleFileName, exportName));
}

// FindExport cast to the export's function type; null when missing.
template <class Fn>
Fn FindExportAs(ModuleHandle module, std::string_view name)
{
    return reinterpret_cast<Fn>(FindExport(module, name));
}

// The module's file as an absolute path (the program's own file for the program). Empty for a
// null handle.
HOST_API std::filesystem::path ModuleFileName(ModuleHandle module);

// The module whose code or data holds address; null when no module does (a stack or heap
// address, null).
HOST_API ModuleHandle ModuleOfAddress(const void* address) noexcept;

// Keeps the loaded library whose code or data holds address, and so the libraries it links,
// loaded until the process ends, however often the modules that brought it in are unloaded:
// for client libraries whose own dependencies keep thread-local storage or process-wide state
// that does not survive being unloaded and loaded again. InvalidInput when no library holds
// address, Refused for the program itself.
HOST_API Status KeepLoadedUntilExit(const void* address) noexcept;

// The module that defines the dynamic class of a polymorphic object: its type information lies
// there. Tells which plug-in a reactor or menu object it registered belongs to; the object must
// be alive and its module loaded.
template <class T>
ModuleHandle ModuleOfClass(const T& object) noexcept
{
    return ModuleOfAddress(&typeid(object));
}

// The program's own module (hostcad, or a test program).
HOST_API ModuleHandle ProgramModule() noexcept;

// The module whose code calls this. Each module compiles its own hidden copy of this function, so
// its address lies in the calling library or plug-in: a module finds its own handle and file.
// The answer is kept once found: it holds while the module is loaded, and the copy that keeps it
// lives in the module itself, so a module loaded again looks again. Resource strings ask for it
// at every load, and a look-up walks the loader's list of objects.
[[gnu::visibility("hidden")]] inline ModuleHandle ThisModule() noexcept
{
    static ModuleHandle found;
    if (!found)
        found = ModuleOfAddress(reinterpret_cast<const void*>(&ThisModule));
    return found;
}

// The deliverable file name of a module file: "libHostUtil.so" -> "HostUtil.dll"; any other
// name is returned as it is ("Tarvo.arx"). The folder is dropped.
HOST_API std::wstring DeliverableFileName(const std::filesystem::path& file);

}  // namespace host
