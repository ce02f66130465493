// The editor's entries in the system registry (system_registry.h): the command stack under
// "ACAD_REGISTERED_COMMANDS" and the module linker under "DynamicLinker".
#pragma once

#include "host/base/result.h"
#include "host/db/class_info.h"
#include "host/editor/plugin.h"
#include "host/export.h"

#include <filesystem>
#include <string_view>

namespace host {

class CommandStack;

// The registry entry that gives the command stack.
class HOST_API RegisteredCommands : public TypedObject {
public:
    ~RegisteredCommands() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    CommandStack& Stack() const;
};

// The registry entry that loads and unloads plug-ins (plugin.h).
class HOST_API DynamicLinker : public TypedObject {
public:
    ~DynamicLinker() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    Result<ModuleHandle> LoadModule(const std::filesystem::path& path) const;
    Status UnloadModule(std::wstring_view fileName) const;
    // Null when no plug-in with that file name is loaded.
    ModuleHandle FindModule(std::wstring_view fileName) const;
};

namespace detail {
// Puts both entries in the registry and the editor's classes in the class dictionary; the
// command stack does it on its first use.
void RegisterEditorRegistryEntries();
}  // namespace detail

}  // namespace host
