// The plug-in's entry: the host's messages handed to the start-up steps in their order.
#include "tarvo/app/entry.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/app/common_seams.h"
#include "tarvo/app/command_registration.h"
#include "tarvo/app/drawing_load.h"
#include "tarvo/app/load_settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/settings_handover.h"
#include "tarvo/rack/box/masu_option_dialog.h"
#include "tarvo/ui/ui_texts.h"
#include "tarvo/rack/palette/rack_beam_change.h"
#include "tarvo/rack/palette/rack_option_dialog.h"
#include "tarvo/routeedit/rework/route_height_rework_engines.h"
#include "tarvo/routeedit/rework/route_size_change_engines.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tarvo/routeedit/hidden/hide_tool_dialog.h"
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/wiring/wire_option_dialog.h"
#include "tarvo/equipment/tools/kiki_option_dialog.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_route_callbacks.h"
#include "tarvo/rack/rack_section_route.h"
#include "tarvo/app/shell.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/connect/even_connect_run.h"
#include "tarvo/duct/connect/height_join_engines.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/duct/linked/plane_counterpart_refresh.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"
#include "tarvo/duct/palette/duct_option_dialog.h"
#include "tarvo/pipe/commands/insulation_blocks.h"
#include "tarvo/pipe/palette/pipe_option_dialog.h"
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/part_line_switch.h"
#include "tarvo/duct/piece/piece_core_routines.h"
#include "tarvo/duct/rework/cut_piece_redraw.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/equipment/engine/nozzle_shape_items.h"
#include "tarvo/equipment/engine/param_part_loading.h"
#include "tarvo/equipment/engine/route_opening.h"
#include "tarvo/equipment/engine/reverse_direction.h"
#include "tarvo/equipment/engine/route_part_entity.h"
#include "tarvo/equipment/engine/through_hole_info.h"
#include "tarvo/equipment/engine/tower_blocks.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/paramparts/pipe_part_views.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/pipe/commands/flange_tables.h"
#include "tarvo/pipe/commands/route_connect_calls.h"
#include "tarvo/pipe/edit/pipe_edit_calls.h"
#include "tarvo/pipe/engine/fittings/spec_folders.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "tarvo/routeedit/edit/height_pick.h"
#include "tarvo/standin/stand_ins.h"

#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

namespace tarvo {
namespace {

// The engines this module holds, each declared in its own folder: no stand-in owned by one of
// them may be left by the end of the load, and the stand-in listing tells them from the engines
// still to come.
void DeclareLoadedEngines()
{
    DeclareBuiltEnginesLoaded();
    AddStandInSource(&ListUnavailableCommands);
}

}  // namespace

void ShowRefusal(unsigned messageId, int systemError)
{
    std::wstring text = LoadText(messageId);
    if (messageId == res::kNoTemporaryFolder)
        text = host::Format(text, systemError);
    (void)host::ShowMessageBox({}, text, LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

TarvoApp::~TarvoApp() = default;

host::EntryResult TarvoApp::OnInit(void* appId)
{
    SelectResourceModule();
    const HandOverResult handOver = FindSettingsFile();
    if (handOver.refusal) {
        ShowRefusal(handOver.refusal->messageId, handOver.refusal->systemError);
        // The host unloads a refused plug-in without an unload message.
        FreeResourceModule();
        return host::EntryResult::Error;
    }
    PlugInSettings& settings = Settings();
    settings.settingsFile = handOver.settingsFile;
    KxComn_SetResource();
    KxComn_SetIniFile(settings.settingsFile.c_str());
    host::SetUnloadable(appId);
    const auto refusal = ReadLoadSettings(settings);
    // The document awareness is registered whatever the settings check found; only "OFF" exactly
    // makes the plug-in single-document, "off" does not.
    settings.multiDocumentAware = ReadOption(L"MDI") != L"OFF";
    if (settings.multiDocumentAware)
        host::SetMultiDocumentAware(appId);
    if (refusal) {
        ShowRefusal(*refusal);
        FreeResourceModule();
        return host::EntryResult::Error;
    }
    DeclareLoadedEngines();
    // The height pick the palettes, the route rework and the common height pick call.
    routeedit::InstallRouteHeightPick();
    routeedit::InstallRouteHeightEngines();
    routeedit::InstallRouteSizeEngines();
    duct::InstallEngineFittingCalculator();
    duct::InstallEvenConnect();
    // The planning and the builder a branch joined to a route piece at another height takes.
    duct::InstallHeightJoin();
    // The routines other modules reach through registries: the fittings' redraws and rebuilds,
    // the single/double switch of one part, the plan counterpart refresh of linked drawings and
    // the view blocks of plan symbols made from section fittings.
    duct::InstallFittingKindRebuild();
    duct::InstallPartLineSwitch();
    duct::InstallFittingRedraw();
    duct::InstallPlaneCounterpartRefresh();
    duct::InstallPlanSymbolViewBlock();
    // The engines' and the shell's routines the shared routines call through registries.
    InstallCommonSeams();
    // The piece redraw, rebuild and cut-end redraw the engine's core hands drawn pieces to.
    duct::InstallCorePieceRedraw();
    duct::InstallCorePieceRebuild();
    duct::InstallCorePieceEndRedraw();
    // The route commit the drag steps hand their segments to.
    duct::InstallDragRouteCommit();
    // The main dialog bar's option dialog of the duct pages and its openers of the duct palette.
    duct::InstallDuctOptionDialog();
    rack::InstallRackOptionDialog();
    wiring::InstallWireOptionDialog();
    rack::box::InstallMasuOptionDialog();
    equipment::tools::InstallKikiOptionDialog();
    // The rack piece rebuild the route replacement, STRETCH and TRIM repairs and scale changes
    // hand rack pieces to.
    rack::InstallRackPieceBuilder();
    // The tee a picked rack bend becomes when a route starts on it.
    rack::InstallRackJointPreview();
    // The start and point call-backs and the undo step of the rack drawing command.
    rack::InstallRackRouteDrawing();
    // The plan side of rack parts drawn in a linked section drawing.
    rack::InstallRackSectionRoute();
    // KX_CHGE_CRACK's change of beam representation.
    rack::InstallRackBeamChange();
    pipe::InstallPipeOptionDialog();
    // The insulation view blocks the program-part view drawing hands to the pipe commands.
    pipe::InstallInsulationViewBuilder();
    duct::InstallBarDuctPaletteOpeners();
    pipe::InstallPipePaletteHandlers();
    wiring::InstallWiringPaletteHandlers();
    equipment::InstallDuctPartsPlacement();
    // The duct core's opening of a route piece around an inserted part: the placement's cut.
    equipment::InstallRouteOpeningAroundPart();
    // The tower parts' three blocks and the air terminals with their arrows for the placement
    // drag.
    equipment::InstallTowerParts();
    equipment::InstallAirTerminalParts();
    equipment::InstallParamPartBlocks();
    equipment::InstallPlacedPartItems();
    equipment::InstallThroughHoleFinish();
    // The pipe-type route parts with flanges, in-line combinations and placement sets.
    equipment::InstallRoutePartMaker();
    equipment::InstallReverseDirection();
    // The hidden-line marks the cutting draws at the ends of a covered wiring stretch.
    InstallHideMarkDrawing();
    // The break marks the route-edit engine draws across the gaps of a redrawn piece.
    InstallBreakMarkDrawing();
    // What the pipe route engine reads of the pipe palette while it builds fittings.
    pipe::InstallPipeViewReads();
    pipe::InstallSpecTableLookup();
    // The reducer port heights the route drawing writes through the pipe edit engine.
    pipe::InstallPipeEditCalls();
    pipe::InstallRouteConnectCalls();
    InstallFlangeLookUp();
    // The views of direct branches, bosses and insulation markers the pipe engine draws.
    paramparts::InstallPipePartViews();
    // The flexible-duct piece makers, which the duct piece makers hand flexible pieces to.
    duct::flex::RegisterKDuctPieceMakers();
    RegisterPlugInCommands();
    // One line says what the load made available; the registration itself reports nothing.
    host::Print(host::Format(L"Group %s: %d commands registered", kCommandGroup,
                             static_cast<int>(RegisteredCommands().size())));
    SetUpShell(appId);
    ReadHideConditionsTail(settings);
    return host::EntryResult::Ok;
}

host::EntryResult TarvoApp::OnUnload(void*)
{
    DestroyHideToolWindow();  // the hidden-line tool lives until the plug-in goes
    UnloadPlugIn();
    UnregisterPlugInCommands();
    RemoveDoubleClickFilter();
    FreeResourceModule();
    tarvo::ui::SetUiTextLoader(nullptr);  // KxComn's registry outlives this module
    return host::EntryResult::Ok;
}

host::EntryResult TarvoApp::OnLoadDrawing(void*)
{
    OnDrawingLoaded();
    ShowDialogBarPage(false);
    return host::EntryResult::Ok;
}

host::EntryResult TarvoApp::OnUnloadDrawing(void*)
{
    OnDrawingUnloaded();
    ShowDialogBarPage(true);
    return host::EntryResult::Ok;
}

host::EntryResult TarvoApp::OnPreQuit(void*)
{
    OnDrawingUnloaded();
    ShowDialogBarPage(true);
    return host::EntryResult::Ok;
}

}  // namespace tarvo
