// What sets one add-in of the customer and drawing-aid family apart on the shared frame: how it
// binds Tarvo.arx at load and finds it at each call, whether it keeps the main settings file's
// path, whether it chooses a language module, its command table and its menu entry. Each add-in
// defines one constant record; the frame does the rest.
#pragma once

#include "host/base/resources.h"
#include "host/editor/command_stack.h"

#include <span>

namespace kxaddin {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";
// The main plug-in's own command group; add-ins that register into it remove only their rows.
inline constexpr wchar_t kMainGroup[] = L"TESSAL";

// What the load does with Tarvo.arx before anything is registered.
enum class MainBinding {
    None,              // nothing bound: the add-in loads regardless
    Required,          // Tarvo.arx with KXAddinGetIniFile, else the load is refused (3)
    OptionalAtExtras,  // after the commands, the settings path when Tarvo.arx offers it
};

// How each call of a main plug-in export finds the module.
enum class MainLookUp {
    ByName,        // the loaded module named Tarvo.arx, at every call
    AttachHandle,  // the handle taken when the add-in attached; none when Tarvo.arx was absent
};

// One row of an add-in's command table, registered in table order. The flag word is the
// product's (0 modal, 2 pick-first set, 3 transparent with the pick-first set, 0x200000 session).
struct FrameCommand {
    const wchar_t* group;
    const wchar_t* name;  // global and local name
    unsigned flagWord;
    void (*run)();       // null: the command stands in until its body is built
    const char* owner;   // for a stand-in: the work that replaces it
    unsigned captionId;  // the text a stand-in names itself by (its dialog's caption); 0: the name
    const wchar_t* localName = nullptr;  // null: the global name
    // Asked at the load, after the settings path is kept: false leaves the row out (a command a
    // setting enables). Null: always registered.
    bool (*wanted)() = nullptr;
    // Host flags the flag word has no bit for (redraw, interruptible, no history), added to it.
    host::CommandFlags hostFlags = host::CommandFlags::Modal;
};

// The one menu record KXAddinAddMenu receives, in its section ("計算" unless named).
struct FrameMenu {
    const wchar_t* caption;
    const wchar_t* command;
    int id;
    const wchar_t* section = nullptr;
};

// What an add-in does beyond the frame, each step optional (null). load runs last at the load,
// after the commands and extras; false refuses the load, and the frame then takes back the
// commands (the add-in undoes its own steps before answering). unload runs first at the unload.
// The drawing steps follow the host's drawing messages (the current drawing is the one meant).
struct AddInHooks {
    bool (*load)(void* appId) = nullptr;
    void (*unload)() = nullptr;
    void (*drawingLoaded)() = nullptr;
    void (*drawingUnloading)() = nullptr;
};

// A part of the add-in other than a command that stands in until its body is built (a routine
// that refuses), listed with the command stand-ins.
struct FrameStandIn {
    const char* kind;  // "routine", "dialog", ...
    const char* name;
    const char* file;   // the source that holds it
    const char* owner;  // the work that replaces it
};

struct AddInPolicy {
    const wchar_t* moduleName;  // the deliverable's file name, "KxDim.arx"
    MainBinding binding = MainBinding::None;
    MainLookUp lookUp = MainLookUp::ByName;
    bool keepsSettingsPath = false;
    bool languageModule = false;  // chooses a language resource module from LANGUAGE/LCID
    std::span<const FrameCommand> commands{};
    const FrameMenu* menu = nullptr;           // null: no menu entry
    const char* commandFile = "";              // the source of the table, for the stand-in listing
    std::span<const host::StringEntry> texts{};  // the add-in's own texts, registered at load
    // Printed on the command line when a required binding refuses the load; with it an empty
    // settings path refuses too. Null: the refusal is silent.
    const wchar_t* refusalText = nullptr;
    const AddInHooks* hooks = nullptr;
    std::span<const FrameStandIn> standIns{};  // listed after the commands that stand in
};

// The host's flags for a product flag word; an unknown bit is dropped.
host::CommandFlags HostFlagsOf(unsigned flagWord);

// The record of the add-in this module is; each add-in defines it in its own folder.
const AddInPolicy& ThisAddInPolicy();

}  // namespace kxaddin
