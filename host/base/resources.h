// String resources compiled into modules, language resource modules that replace them, the
// user-interface language and the current resource module.
//
// A module keeps its texts in a constant table of {id, text} and registers it from its start-up
// (its entry function or first use, never a global constructor):
//     constexpr host::StringEntry kStrings[] = {{100, L"HostUtil"}, {120, L"サイズ"}};
//     host::RegisterStringTable(host::ThisModule(), kStrings);
// A language resource module is a shared object "<folder>/<langid>/<Name>.dll" beside the module
// "<folder>/<file>" whose deliverable name is "<Name>.<ext>" (see modules.h). It exports one C
// function returning its table:
//     extern "C" __attribute__((visibility("default")))
//     const host::ResourceTable* HostModuleResources()
//     {
//         static constexpr host::ResourceTable kTable{kEnglishStrings};
//         return &kTable;
//     }
// It needs nothing from the host at run time; it only includes this header.
#pragma once

#include "host/base/modules.h"
#include "host/base/result.h"
#include "host/export.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// One text of a string table; text is never null.
struct StringEntry {
    unsigned id;
    const wchar_t* text;
};

// What a language resource module hands out; constant data of that module.
struct ResourceTable {
    std::span<const StringEntry> strings;
};

// One image of a module (a bitmap, an icon group): its id and the bytes of its file (BMP, PNG or
// ICO), constant data of the module.
struct ImageEntry {
    unsigned id;
    std::span<const std::byte> bytes;
};

// The export of a language resource module and its type.
inline constexpr char kResourceTableExport[] = "HostModuleResources";
using ResourceTableFunction = const ResourceTable* (*)();

// Gives the module the texts of table, replacing any it had. The texts are copied, so the table
// may go with its module. InvalidInput for a null module or a null text, DuplicateKey for an id
// given twice; both logged with the module and the id, and nothing is changed.
HOST_API Status RegisterStringTable(ModuleHandle module, std::span<const StringEntry> table);

// The text with this id in the module's table. For a language resource module: its own text, else
// the text of the module it was loaded for. nullopt when neither has the id, or the module has no
// table. An empty text is a text.
HOST_API std::optional<std::wstring> LoadResourceString(ModuleHandle module, unsigned id);
// The same from the current resource module.
HOST_API std::optional<std::wstring> LoadResourceString(unsigned id);

// Gives the module its images, replacing any it had; the bytes are copied. DuplicateKey (logged,
// nothing changed) for an id given twice; InvalidInput for a null module.
HOST_API Status RegisterImageTable(ModuleHandle module, std::span<const ImageEntry> table);
// The bytes of the module's image with this id; nullopt when it has none.
HOST_API std::optional<std::vector<std::byte>> LoadResourceImage(ModuleHandle module, unsigned id);

// "<folder>/<languageId>/<Name>.dll" for the module file "<folder>/<file>" whose deliverable
// name is "<Name>.<ext>": "/opt/kx/Tarvo.arx", 1033 -> "/opt/kx/1033/Tarvo.dll". Empty for an
// empty path.
HOST_API std::filesystem::path LanguageModulePath(const std::filesystem::path& modulePath,
                                                  int languageId);

// Loads the language resource module of owner for languageId and takes its table. Whether a
// language needs one (not for 0 and 1041) is the caller's decision, as is the message it prints.
// Errors name the path: FileNotFound when there is no file, ReadFailed when it does not load,
// KeyNotFound without the table export, InvalidInput for a bad table (unloaded again then).
// The caller frees it with UnloadModule.
HOST_API Result<ModuleHandle> LoadLanguageModule(ModuleHandle owner, int languageId);
// The same for a language module at path, for a program that forms the path from where it was
// started rather than from its module file.
HOST_API Result<ModuleHandle> LoadLanguageModuleAt(ModuleHandle owner,
                                                   const std::filesystem::path& path);

// The user-interface language id: the one set by SetUiLanguageId, else the environment variable
// KX_UI_LANGUAGE (a decimal id 1-65535), else 1041 (Japanese). A value that is not an id is
// logged and gives 1041.
HOST_API int UiLanguageId();
// Overrides the language for this process; nullopt goes back to the environment.
HOST_API void SetUiLanguageId(std::optional<int> languageId);

// The module texts are loaded from when no module is named; the program until one is set.
HOST_API ModuleHandle CurrentResourceModule();
// Makes module current (null: the program again) and returns the one current before.
HOST_API ModuleHandle SetCurrentResourceModule(ModuleHandle module);

// Makes a module's resources current for a scope and restores the previous module when the scope
// ends, by return or by exception.
class HOST_API ScopedResourceModule {
public:
    explicit ScopedResourceModule(ModuleHandle module);
    ~ScopedResourceModule();
    ScopedResourceModule(const ScopedResourceModule&) = delete;
    ScopedResourceModule& operator=(const ScopedResourceModule&) = delete;

private:
    ModuleHandle m_previous;
};

}  // namespace host
