/*
 * Connects the host's load, unload and drawing messages to the add-in's set-up and clean-up
 * functions. Loading registers commands and menus and then binds the main plug-in; LISP functions
 * are defined and undefined with each drawing message.
 */
#include "AddIn/KXTA/app/ta_app.h"

#include "AddIn/KXTA/app/command_table.h"
#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/ta_windows.h"

CKXTAApp::~CKXTAApp() = default;

// Every message answers Ok, as the host's entry expects of this add-in.
host::EntryResult CKXTAApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    (void)kxta::KxTa_RegisterCommands();
    kxta::KxTa_AddMenus();
    kxta::KxTa_BindMainPlugin();
    return host::EntryResult::Ok;
}

host::EntryResult CKXTAApp::OnUnload(void* /*appId*/)
{
    // Commands go first so that none can open a dialog during clean-up, and the windows go before
    // the module state is reset.
    kxta::KxTa_UnregisterCommands();
    kxta::DestroyWindows();
    kxta::ResetModuleState();
    return host::EntryResult::Ok;
}

host::EntryResult CKXTAApp::OnLoadDrawing(void* /*appId*/)
{
    (void)kxta::KxTa_DefineLispFunctions();
    return host::EntryResult::Ok;
}

host::EntryResult CKXTAApp::OnUnloadDrawing(void* /*appId*/)
{
    kxta::KxTa_UndefineLispFunctions();
    return host::EntryResult::Ok;
}

host::EntryResult CKXTAApp::OnInvokeFunction(void* /*appId*/)
{
    kxta::KxTa_InvokeLispFunction();
    return host::EntryResult::Ok;
}
