// Registered commands: each has a group, a global name (what scripts and "_NAME" use, and what
// reactors hear), a local name (what a user types), flags and the function that runs it.
#pragma once

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/export.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A bit set; the values are ours.
enum class CommandFlags : unsigned {
    Modal = 0,
    Transparent = 1,  // may run inside another command ("'NAME")
    UsePickSet = 2,
    Redraw = 4,
    NoHistory = 8,
    NoUndoMarker = 16,
    Interruptible = 32,
    Session = 64,  // runs in the application context: no automatic document lock
};
constexpr CommandFlags operator|(CommandFlags a, CommandFlags b)
{
    return static_cast<CommandFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(CommandFlags set, CommandFlags flag)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class ContextMenuSource;

struct CommandSpec {
    std::wstring group{};
    std::wstring globalName{};
    std::wstring localName{};  // empty: the same as the global name
    CommandFlags flags = CommandFlags::Modal;
    std::function<void()> run{};
    // The command's own context menu while it runs (InvokeCommandContextMenu); not owned, null
    // for none.
    ContextMenuSource* menu = nullptr;
    // The module the command belongs to; its commands go when it is unloaded (UnloadPlugIn).
    // Left null, Add fills it: the plug-in whose entry or command the host is running, else the
    // module that holds the command's function. The host's own commands are always the host's,
    // even when a plug-in is the first to ask for the stack.
    ModuleHandle owner{};
};

// How a typed command word was read: prefixes taken off and what they asked for.
struct CommandWord {
    std::wstring name{};       // without "'", "_" and "."; a leading "-" stays
    bool transparent = false;  // "'" was typed
    bool globalOnly = false;   // "_" was typed: match global names only
};
// "'_-LAYER" gives {"-LAYER", true, true}.
HOST_API CommandWord ParseCommandWord(std::wstring_view typed);

class HOST_API CommandStack {
public:
    static CommandStack& Get();
    CommandStack(const CommandStack&) = delete;
    CommandStack& operator=(const CommandStack&) = delete;
    ~CommandStack();

    // DuplicateKey when the global name is taken in any group (a built-in command of the host's
    // own group "HOST" is shadowed by a plug-in's of its name instead, as lookups take the one
    // added last), or the local name in the same group; InvalidInput for an empty global name or
    // a missing function.
    Status Add(CommandSpec spec);
    Status Add(std::wstring_view group, std::wstring_view globalName, std::wstring_view localName,
               CommandFlags flags, std::function<void()> run, ContextMenuSource* menu = nullptr);
    // By global or local name within the group; KeyNotFound when it has no such command.
    Status Remove(std::wstring_view group, std::wstring_view name);
    // KeyNotFound for a group with no commands.
    Status RemoveGroup(std::wstring_view group);
    // Every command the module owns, whatever its group; how many went.
    std::size_t RemoveOwnedBy(ModuleHandle owner);

    // Caseless. globalOnly matches global names; otherwise local names first, then global
    // names. The command added last wins among equals. Null when nothing matches. The pointer is
    // valid until the stack changes.
    const CommandSpec* Lookup(std::wstring_view name, bool globalOnly = false) const;
    // A typed word with its prefixes ("_NAME", "'NAME").
    const CommandSpec* LookupTyped(std::wstring_view typed) const;
    const CommandSpec* Find(std::wstring_view globalName) const { return Lookup(globalName, true); }
    std::vector<std::wstring> Groups() const;
    // The global names of the module's commands, in the order added.
    std::vector<std::wstring> CommandsOwnedBy(ModuleHandle owner) const;

private:
    CommandStack();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace host
