// Plug-ins: loadable modules with an entry function the host calls with numbered messages (start,
// stop, a drawing opened or closed, the current drawing changed, the host about to quit).
//
// A plug-in exports exactly these two, besides the exports its design names:
//   extern "C" int HostModuleEntry(int message, void* appId);   // an EntryMessage; an EntryResult
//   extern "C" int HostModuleApiVersion();                       // kHostModuleApiVersion
// and usually forwards the entry to RunEntry with its PlugInApp. appId identifies the plug-in in
// the calls that take one; it stays the same while the plug-in is loaded.
#pragma once

#include "host/base/modules.h"
#include "host/base/result.h"
#include "host/export.h"

#include <filesystem>
#include <string_view>

namespace host {

// The API version a plug-in built against this host reports.
inline constexpr int kHostModuleApiVersion = 1;

// Entry messages; 101 and up are the host's own.
enum class EntryMessage : int {
    Init = 1,
    Unload = 2,
    LoadDrawing = 3,    // a drawing was opened or created and is current
    UnloadDrawing = 4,  // the current drawing is about to close
    InvokeFunction = 5, // a LISP function the plug-in defined is called (lisp_functions.h)
    PreQuit = 13,
    DocumentBecameCurrent = 101,
};

enum class EntryResult : int {
    Ok = 0,
    Error = 3,  // at Init: the plug-in is unloaded; at Unload: it stays loaded
};

// The application object of a plug-in. Every handler answers Ok unless overridden. The drawing a
// drawing message is about is the current document's.
class HOST_API PlugInApp {
public:
    virtual ~PlugInApp();
    virtual EntryResult OnInit(void* appId);
    virtual EntryResult OnUnload(void* appId);
    virtual EntryResult OnLoadDrawing(void* appId);
    virtual EntryResult OnUnloadDrawing(void* appId);
    virtual EntryResult OnInvokeFunction(void* appId);
    virtual EntryResult OnPreQuit(void* appId);
    virtual EntryResult OnDocumentBecameCurrent(void* appId);
};

// The body of every HostModuleEntry: calls the handler for the message and returns its result as
// a number. Unknown messages answer Ok; an exception from a handler is logged and answers Error.
HOST_API int RunEntry(PlugInApp& app, int message, void* appId);

// Loads the plug-in, sends Init, and then LoadDrawing for each open document (made current in
// turn, the current one last). A plug-in already loaded: Ok, nothing sent. Errors, each naming
// the file: the loader's (FileNotFound, ReadFailed); InvalidInput when HostModuleEntry is not
// exported; Refused, "<file>: refused to load", when Init answers Error, after unloading it.
HOST_API Result<ModuleHandle> LoadPlugIn(const std::filesystem::path& path);

// Sends Unload to the loaded plug-in with this file name (caseless, folder ignored) and unloads
// it. What the plug-in registered and did not take back goes with it: its commands (whatever
// their group), the object and default context menus added with its application id or made of
// its classes, and its editor reactors, document-manager reactors, database reactors, selection
// filters, input-point monitors and filters, window-message filters and double-click handlers; a
// leftover other than commands is logged ("Tarvo.arx: removed at unload: 1 editor reactor"). The
// same happens when Init is refused. KeyNotFound when no plug-in has that name; Refused, and
// nothing sent, while the plug-in has not called SetUnloadable; Refused when Unload answers Error
// (it stays loaded).
HOST_API Status UnloadPlugIn(std::wstring_view fileName);

// Lets the plug-in be unloaded with UnloadPlugIn; a plug-in is locked in until it calls this.
HOST_API void SetUnloadable(void* appId);
// Records that the plug-in works with several open drawings.
HOST_API void SetMultiDocumentAware(void* appId);
HOST_API bool IsMultiDocumentAware(void* appId);

// The loaded plug-in with this file name (caseless, folder ignored); null when none.
HOST_API ModuleHandle FindPlugIn(std::wstring_view fileName);

namespace detail {
// The module of the plug-in whose entry function or command the host is running now (the
// innermost); null when none is.
HOST_API ModuleHandle ModuleBeingServed();
// Marks the module as the one being served for the scope; nests.
class HOST_API ServingModule {
public:
    explicit ServingModule(ModuleHandle module);
    ~ServingModule();
    ServingModule(const ServingModule&) = delete;
    ServingModule& operator=(const ServingModule&) = delete;
};
// Removes what the module registered (as UnloadPlugIn describes) and logs the leftovers under
// fileName. Returns how many registrations of every kind went, commands included.
HOST_API std::size_t DropRegistrationsOf(ModuleHandle module, std::wstring_view fileName);
// Sends InvokeFunction to the loaded plug-in of this module; its answer, or Error (3) when no
// loaded plug-in has that module.
HOST_API int SendInvokeFunction(ModuleHandle module);
}  // namespace detail

// For the host at exit: PreQuit to every plug-in, in the order loaded.
HOST_API void SendPreQuit();
// For the host at exit, after its documents closed: Unload to every plug-in, last loaded first,
// and each unloaded, whatever it answers.
HOST_API void UnloadAllPlugIns();

}  // namespace host
