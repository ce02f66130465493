/*
 * Ties the add-in's set-up and clean-up to the host's load and unload calls. OnInit registers the
 * commands and then chooses the language; OnUnload withdraws the commands first and then releases
 * what they worked with.
 */
#include "AddIn/WireMark/app/wire_mark_app.h"

#include "AddIn/WireMark/app/command_table.h"
#include "AddIn/WireMark/app/main_plugin.h"
#include "AddIn/WireMark/app/module_state.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/palette/main_dialog.h"
#include "AddIn/WireMark/patterns/pattern_list.h"
#include "AddIn/WireMark/stamp/stamp_palette.h"

CWireMarkApp::~CWireMarkApp() = default;

host::EntryResult CWireMarkApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    if (!wiremark::RegisterCommands()) {
        // Takes back whatever was registered before the failure, so a failed load leaves no
        // commands behind.
        wiremark::UnregisterCommands();
        return host::EntryResult::Error;
    }
    wiremark::BindMainPlugin();
    return host::EntryResult::Ok;
}

host::EntryResult CWireMarkApp::OnUnload(void* /*appId*/)
{
    wiremark::UnregisterCommands();
    wiremark::DestroyPatternPalette();
    wiremark::DestroyStampPalette();
    wiremark::EndPlacement();
    // The hand-over block holds a plain pointer to a pattern, so it is reset before the pattern
    // list is cleared.
    wiremark::ResetHandover();
    wiremark::ClearPatternList();
    wiremark::WireLinetypeTable() = {};
    wiremark::ResetModuleState();
    return host::EntryResult::Ok;
}
