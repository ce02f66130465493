/*
 * Ties the add-in's load and unload to the host's entry calls. OnInit runs Init3dView, maps the
 * commands in two goes with the main settings file check between them, and creates the editor
 * reactor last; a failure on the way frees the language and answers Error. OnUnload deletes the
 * reactor, then takes back commands, dialogs, windows and language, and stops the XML library
 * last. ResetProcessState puts the shared state back by hand but calls neither RemoveCommandRows
 * nor xml::StopLibrary, so it does not stand in for an unload.
 */
#include "AddIn/kx3dview/app/startup.h"

#include "AddIn/kx3dview/app/addin_menu.h"
#include "AddIn/kx3dview/app/command_table.h"
#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/blocks/display_settings.h"
#include "AddIn/kx3dview/builders/kept_solids.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/dialogs/conversion_dialog.h"
#include "AddIn/kx3dview/dialogs/interference_dialog.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/frame/frame_window.h"
#include "AddIn/kx3dview/fused/fused_chain.h"
#include "AddIn/kx3dview/layers/layer_manager.h"
#include "AddIn/kx3dview/layers/manager_dialog.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/reactors/view_reactors.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/sleeve_tables.h"
#include "AddIn/kx3dview/xml/xml_document.h"
#include "AddIn/kx3dview/xmlparts/definition_cache.h"
#include "AddIn/kx3dview/xmlparts/reader_thread.h"

#include "host/ui/dialogs.h"

#include <exception>

namespace kx3d {

bool Init3dView(const host::ModuleHandle& module)
{
    // The language is chosen first because the failure message below is itself read through
    // LoadText. A missing main settings file does not stop the start here: an empty name is passed
    // on, and OnInit asks for the file again.
    try {
        SelectLanguage(MainSettingsFile().value_or(L""));
        // Once the settings are read, OfferMenu's answer is the result: a false from it fails the
        // load without the message box, which is kept for unread settings and exceptions.
        if (Read3dEnv())
            return OfferMenu(module);
    } catch (const std::exception&) {
        // Falls through to the failed start: nothing raised inside leaves the entry.
    }
    // The settings file's problem names the file and the setting or line the user must mend.
    const std::wstring& problem = Env3dProblem();
    (void)host::ShowMessageBox({},
                               problem.empty() ? LoadText(res::kStartFailed)
                                               : LoadText(res::kStartFailed) + L"\n" + problem,
                               L"", host::MessageBoxButtons::Ok);
    return false;
}

host::EntryResult Kx3dViewApp::OnInit(void* appId)
{
    if (!Init3dView(host::ThisModule())) {
        FreeLanguage();
        return host::EntryResult::Error;
    }
    // The main plug-in check comes after the command map, which it then takes back.
    if (!kxaddin::AddCommandRows(CommandRows(), kCommandMap) || !MainSettingsFile() ||
        !kxaddin::AddCommandRows(CommandRows(), kLateModal)) {
        // The whole table is taken back whichever of the three conditions failed, so no command
        // stays mapped to a module whose load answers Error.
        kxaddin::RemoveCommandRows(CommandRows());
        FreeLanguage();
        return host::EntryResult::Error;
    }
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    CreateViewEditorReactor();
    return host::EntryResult::Ok;
}

host::EntryResult Kx3dViewApp::OnLoadDrawing(void* /*appId*/)
{
    AnnounceCurrentDrawing();
    return host::EntryResult::Ok;
}

host::EntryResult Kx3dViewApp::OnUnload(void* /*appId*/)
{
    // Before anything else goes: no reactor of this module may outlive its code.
    DeleteViewEditorReactor();
    kxaddin::RemoveCommandRows(CommandRows());
    CloseConversionDialog();
    CloseInterferenceDialog();
    Close3dWindows();
    // Freed after the dialogs and windows are closed, so that a text they load until then still
    // comes in the chosen language.
    FreeLanguage();
    // The reader thread's share of the XML library goes with it, before the library does.
    StopReaderThread();
    xml::StopLibrary();
    return host::EntryResult::Ok;
}

void ResetProcessState()
{
    DeleteViewEditorReactor();
    Env() = Cenv3d();
    // Real time goes off, flush on and the joint check back to 1. The listeners are dropped as
    // well, so windows still open until Close3dWindows below are no longer told of a switch.
    ModeState() = Mode();
    ReactorSlot() = nullptr;
    ClearSleeveTableCache();
    ResetConversionState();
    ResetShowDisp3d();
    RememberSeparate3dDocument(nullptr);
    CurrentInsulationLook() = InsulationLook();
    InsulationTransparency() = TransparencyOptions();
    xml::SetStyleSheetReadRoot({});
    ResetLayerManager();
    ForgetManagerSettingsName();
    CloseInterferenceDialog();
    Close3dWindows();
    ResetModelRuns();
    ResetFusedChain();
    ResetReadDefinitions();
    StopReaderThread();
    ResetKeptSolids();
    ResetPartReadPass();
    CloseConversionDialog();
    Model3dDocumentFreshlyOpened() = false;
    FreeLanguage();
}

}  // namespace kx3d
