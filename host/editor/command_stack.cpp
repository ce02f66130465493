// The command stack: commands by group, looked up by local or global name.
#include "host/editor/command_stack.h"

#include "host/editor/host_commands/host_commands.h"

#include "host/base/text.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/plugin.h"
#include "host/editor/registry_entries.h"

#include <algorithm>

namespace host {

namespace {
bool SameName(std::wstring_view a, std::wstring_view b)
{
    return EqualCaseless(a, b);
}
const std::wstring& LocalNameOf(const CommandSpec& spec)
{
    return spec.localName.empty() ? spec.globalName : spec.localName;
}
}  // namespace

CommandWord ParseCommandWord(std::wstring_view typed)
{
    CommandWord word;
    // Prefixes come in either order: "'_LINE" and "_'LINE" are both seen in menus and scripts.
    for (bool more = true; more && !typed.empty();) {
        more = false;
        if (typed.front() == L'\'') {
            word.transparent = true;
            typed.remove_prefix(1);
            more = true;
        } else if (typed.front() == L'_') {
            word.globalOnly = true;
            typed.remove_prefix(1);
            more = true;
        } else if (typed.front() == L'.') {
            // "." asks for the built-in command even where a program redefined it; commands are
            // never redefined here, so it only comes off.
            typed.remove_prefix(1);
            more = true;
        }
    }
    word.name = std::wstring(typed);
    return word;
}

struct CommandStack::Impl {
    std::vector<CommandSpec> commands;  // in the order added
};

CommandStack& CommandStack::Get()
{
    static CommandStack stack;
    // The host's own commands are there from the first use on; the flag is set first because
    // adding them asks for the stack again. They are the host's whoever asks first: filed under a
    // plug-in that touches the list while it loads, its unload would take them away.
    static bool hostCommandsAdded = false;
    if (!hostCommandsAdded) {
        hostCommandsAdded = true;
        const detail::ServingModule servingHost(ThisModule());
        commands::AddAllHostCommands(stack);
        detail::RegisterEditorRegistryEntries();
    }
    return stack;
}

CommandStack::CommandStack() : m_impl(std::make_unique<Impl>()) {}
CommandStack::~CommandStack() = default;

namespace {
// The plug-in the host is calling, else the module that holds the function: a plain function's
// own address, or the type information of a lambda or other function object.
ModuleHandle OwnerOf(const std::function<void()>& run)
{
    if (ModuleHandle served = detail::ModuleBeingServed())
        return served;
    if (auto* const* function = run.target<void (*)()>())
        return ModuleOfAddress(reinterpret_cast<const void*>(*function));
    return ModuleOfAddress(&run.target_type());
}
}  // namespace

Status CommandStack::Add(CommandSpec spec)
{
    if (spec.globalName.empty() || !spec.run)
        return Status::InvalidInput;
    if (!spec.owner)
        spec.owner = OwnerOf(spec.run);
    const bool fromHost = SameName(spec.group, kHostCommandGroup);
    for (const auto& c : m_impl->commands) {
        // A plug-in's command may shadow a built-in one of the same name, as on the real host;
        // the built-in serves again once the plug-in's goes.
        if (SameName(c.globalName, spec.globalName) && (fromHost || !SameName(c.group, kHostCommandGroup)))
            return Status::DuplicateKey;
        if (SameName(c.group, spec.group) && SameName(LocalNameOf(c), LocalNameOf(spec)))
            return Status::DuplicateKey;
    }
    m_impl->commands.push_back(std::move(spec));
    return Status::Ok;
}

Status CommandStack::Add(std::wstring_view group, std::wstring_view globalName,
                         std::wstring_view localName, CommandFlags flags, std::function<void()> run,
                         ContextMenuSource* menu)
{
    return Add(CommandSpec{std::wstring(group), std::wstring(globalName), std::wstring(localName),
                           flags, std::move(run), menu});
}

Status CommandStack::Remove(std::wstring_view group, std::wstring_view name)
{
    auto& list = m_impl->commands;
    const auto it = std::find_if(list.begin(), list.end(), [&](const CommandSpec& c) {
        return SameName(c.group, group) &&
               (SameName(c.globalName, name) || SameName(LocalNameOf(c), name));
    });
    if (it == list.end())
        return Status::KeyNotFound;
    list.erase(it);
    return Status::Ok;
}

Status CommandStack::RemoveGroup(std::wstring_view group)
{
    auto& list = m_impl->commands;
    const auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const CommandSpec& c) { return SameName(c.group, group); }),
               list.end());
    return list.size() == before ? Status::KeyNotFound : Status::Ok;
}

std::size_t CommandStack::RemoveOwnedBy(ModuleHandle owner)
{
    if (!owner)
        return 0;
    return std::erase_if(m_impl->commands, [&](const CommandSpec& c) { return c.owner == owner; });
}

std::vector<std::wstring> CommandStack::CommandsOwnedBy(ModuleHandle owner) const
{
    std::vector<std::wstring> names;
    for (const auto& c : m_impl->commands)
        if (owner && c.owner == owner)
            names.push_back(c.globalName);
    return names;
}

const CommandSpec* CommandStack::Lookup(std::wstring_view name, bool globalOnly) const
{
    const auto& list = m_impl->commands;
    if (name.empty())
        return nullptr;
    if (!globalOnly) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (SameName(LocalNameOf(*it), name))
                return &*it;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (SameName(it->globalName, name))
            return &*it;
    return nullptr;
}

const CommandSpec* CommandStack::LookupTyped(std::wstring_view typed) const
{
    const auto word = ParseCommandWord(typed);
    return Lookup(word.name, word.globalOnly);
}

std::vector<std::wstring> CommandStack::Groups() const
{
    std::vector<std::wstring> groups;
    for (const auto& c : m_impl->commands)
        if (std::none_of(groups.begin(), groups.end(),
                         [&](const auto& g) { return SameName(g, c.group); }))
            groups.push_back(c.group);
    return groups;
}

}  // namespace host
