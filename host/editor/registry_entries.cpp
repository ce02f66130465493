// The editor's system-registry entries: the command stack and the module linker.
#include "host/editor/registry_entries.h"

#include "host/db/system_registry.h"
#include "host/editor/command_stack.h"
#include "host/editor/double_click.h"

namespace host {

RegisteredCommands::~RegisteredCommands() = default;

const ClassInfo& RegisteredCommands::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"CommandStack", L"", &TypedObject::Type(), nullptr});
    return info;
}

CommandStack& RegisteredCommands::Stack() const
{
    return CommandStack::Get();
}

DynamicLinker::~DynamicLinker() = default;

const ClassInfo& DynamicLinker::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"DynamicLinker", L"", &TypedObject::Type(), nullptr});
    return info;
}

Result<ModuleHandle> DynamicLinker::LoadModule(const std::filesystem::path& path) const
{
    return LoadPlugIn(path);
}

Status DynamicLinker::UnloadModule(std::wstring_view fileName) const
{
    return UnloadPlugIn(fileName);
}

ModuleHandle DynamicLinker::FindModule(std::wstring_view fileName) const
{
    return FindPlugIn(fileName);
}

namespace detail {

void RegisterEditorRegistryEntries()
{
    // The editor's classes others look up by name are in the class dictionary from now on.
    (void)DoubleClickHandler::Type();
    (void)RegisteredCommands::Type();
    (void)DynamicLinker::Type();
    static RegisteredCommands commands;
    static DynamicLinker linker;
    SetSystemRegistryEntry(L"ACAD_REGISTERED_COMMANDS", &commands);
    SetSystemRegistryEntry(L"DynamicLinker", &linker);
}

}  // namespace detail

}  // namespace host
