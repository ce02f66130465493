// The reset of the plug-in's process-wide state.
#include "tarvo/ui/designmgr/folder_order.h"
#include "tarvo/app/process_state.h"

#include "tarvo/addin/addin_state.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/records/program_blocks.h"

#include "tarvo/standin/stand_ins.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/count_mark_commands.h"
#include "tarvo/annotation/mark_commands.h"
#include "tarvo/annotation/note_modify_dialog.h"
#include "tarvo/annotation/riser_note_dialogs.h"
#include "tarvo/annotation/riser_note_menu.h"
#include "tarvo/annotation/riser_note_size_change.h"
#include "tarvo/annotation/riser_note_state.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/annotation/size_config_dialog.h"
#include "tarvo/annotation/size_dialogs.h"
#include "tarvo/annotation/size_items.h"
#include "tarvo/app/bar/bar_buttons.h"
#include "tarvo/app/common_seams.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/app/command_registration.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/pipe/common/prog_part_view.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/route_convert.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/app/scale_change.h"
#include "tarvo/app/section/equipment_section_settings.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/setup/addin_loading.h"
#include "tarvo/app/shell/addin_views.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/debug_level.h"
#include "tarvo/common/section/section_making.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/common/routines/plugin_lists.h"
#include "tarvo/common/routines/rack_bend_style.h"
#include "tarvo/common/routines/shared_values.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/common/size_text_suppression.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/connect/even_connect_mode.h"
#include "tarvo/duct/connect/height_join.h"
#include "tarvo/duct/connect/height_join_engines.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/plane_counterpart_refresh.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/parts/duct_equal_connect_dialog.h"
#include "tarvo/duct/palette/duct_option_dialog.h"
#include "tarvo/pipe/commands/couple_debug.h"
#include "tarvo/pipe/commands/insulation_blocks.h"
#include "tarvo/pipe/engine/section/route_section.h"
#include "tarvo/pipe/engine/symbol_scale.h"
#include "tarvo/pipe/palette/pipe_option_dialog.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view_section_angle.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/part_line_switch.h"
#include "tarvo/duct/parts/variable_command.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/duct/piece/piece_core_routines.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/rework/cut_piece_redraw.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/line_types.h"
#include "tarvo/equipment/palette/kiki_linetype_list.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/paramparts/param_globals.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/rework/flex_annotation_texts.h"
#include "tarvo/flexduct/palette/kduct_palette_host.h"
#include "tarvo/flexduct/pipe/kpipe_palette_host.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/box/masu_option_dialog.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/course/course_table.h"
#include "tarvo/rack/palette/rack_option_dialog.h"
#include "tarvo/wiring/wire_option_dialog.h"
#include "tarvo/equipment/tools/kiki_option_dialog.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/riser_end.h"
#include "tarvo/pipe/engine/route_end_requests.h"
#include "tarvo/pipe/engine/fittings/spec_folders.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "tarvo/routeedit/rework/route_height_rework_engines.h"
#include "tarvo/routeedit/rework/route_size_change_engines.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/routeedit/edit/rebuild/run_outline.h"
#include "tarvo/common/rebuild/saved_notes.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/routeedit/edit/height_pick.h"
#include "tarvo/common/routines/route_height_pick.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/equipment_route_move_set.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/duct/connect/even_connect_jobs.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo/common/routines/other_part.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/routeedit/section/duct_section_state.h"
#include "tarvo/routeedit/section/rack_section_state.h"
#include "tarvo/routeedit/section/kduct_section_state.h"
#include "tarvo/ui/designmgr/gs_preview.h"
#include "tarvo/routeedit/section/box_section_state.h"
#include "tarvo/routeedit/section/section_with_dialog.h"

namespace tarvo {

// Puts the plug-in's process-wide state back to its starting values by calling the modules' resets
// one after another. The shell is shut down and the commands unregistered first; data, sections,
// annotations, palettes and engines follow. Where a module needs a routine or handler in place,
// its install comes after the matching reset, so the function leaves a usable start state and not
// just an empty one. It takes no arguments and reports nothing, and the order of its lines is part
// of its contract.
void ResetProcessState()
{
    // Comes before every reset, so whatever the shell does while closing still finds the settings,
    // project and palettes that the lines below take away. New resets belong after it.
    ShutDownShell();
    RemoveDoubleClickFilter();
    // The registration source is set to null only much further down, so this step still runs with
    // the source in place.
    UnregisterPlugInCommands();
    ClearSelectionData();
    FreeResourceModule();
    // The whole object is assigned, so a field added to PlugInSettings is covered by its own
    // initializer. The object itself stays where it is, and references to it remain valid.
    Settings() = PlugInSettings{};
    ResetCurrentProject();
    ResetChosenPart();
    ResetAddInSettings();
    addin::ResetAddinState();
    ResetCmdMenuHooks();
    // Assigned through the accessor with a default value, so fields added to the style need no
    // line here.
    DefaultMenuStyle() = {};
    // A plain variable set directly here. Any further loose variable of this kind needs its own
    // line, since nothing collects them.
    drawingLoadEnabled = false;
    ClearPendingCalls();
    // Clearing keeps the container itself, so a reference to it stays valid, but references to its
    // elements do not.
    routeedit::SavedNotes().clear();
    routeedit::CarriedGapWidths().clear();
    routeedit::RescaleNotes = 0;
    ResetModifiedPieces();
    progparts::ResetElbowWhiskerMode();
    progparts::ResetParamPartDrawer();
    paramparts::ResetParamGlobals();
    paramparts::ResetRoutePartSelection();
    ResetLinkedSectionTable();
    ResetRoutePieceRepairs();
    ResetScaleChange();
    ResetSizeTextSuppression();
    ResetRouteConversion();
    ResetSetupState();
    ResetQueue3D();
    // Level 0 is the starting value, so a level raised earlier does not carry over.
    SetDebugLevel(0);
    ResetAddinLoading();
    ResetAddinViews();
    ui::ResetProjectRouteFolders();
    ResetSectionState();
    ResetSectionMakers();
    // Set to null by hand, and no call to this setter follows in the function. Code that needs a
    // drawer has to cope with null or set one afterwards.
    pipe::SetRouteSectionDrawer(nullptr);
    // The section state is kept separately for pipe, duct, rack, kduct and basin, with one reset
    // for each in the lines here. A new kind of section needs a line of its own.
    section::ResetPipeSectionState();
    section::ForgetLinkedSectionRows();
    section::duct::ResetDuctSectionState();
    section::rack::ResetRackSectionState();
    section::kduct::ResetKDuctSectionState();
    section::basin::ResetBoxSectionState();
    section_with::ResetSectionWithMemory();
    ResetSizeTextHeights();
    ResetEquipmentSectionSettings();
    ResetHideState();
    ResetPlugInLists();
    ResetRackBendStyle();
    rack::ResetRackFittingState();
    ResetSharedRoutineValues();
    ResetAutoAnnoSettings();
    annotation::ResetRouteSignSwitches();
    // A default set of weights is copied over the shared one, so changed line weights do not last
    // beyond the reset.
    RouteSignLineWeights() = annotation::RouteSymbolWeights{};
    AnnoPlace_ResetState();
    ResetAnnotationSizeConfig();
    AnnoPlace_ForgetDialogPositions();
    ResetCountMarks();
    ResetNumberMarks();
    ResetSideNoteEditing();
    // The riser notes keep their state, dialog values, menu and size change apart, so all four
    // calls are needed to bring them back to the start.
    RiserNote_ResetState();
    RiserNote_ResetDialogValues();
    RiserNote_ResetMenu();
    RiserNote_ResetSizeChange();
    pipe::ForgetAnnotationAddIn();
    ResetLineTypeTable();
    equipment::ResetKikiPalette();
    equipment::ResetKikiPlacement();
    equipment::ResetKikiLinetypeList();
    // Only the text is emptied; the path object behind the accessor stays in use.
    equipment::RiserPartPath().clear();
    // The template of a pending replacement belongs to a drawing that may be gone: forgotten.
    PendingReplacement() = KikiPendingReplacement{};
    bar::ResetBarButtons();
    // Follows the unregistering of the commands near the top; the two should keep that order.
    SetRegistrationSource(nullptr);
    ResetDrawingAids();
    // A call on the class, not on an object, so it clears what the class holds for the whole
    // process.
    CSecCtrl::Clear();
    // Must stay ahead of the calculator's install: the other way round, the reset would leave the
    // engine without the calculator just installed.
    duct::ResetDuctEngineState();
    // The engine's state starts without a calculator; the plug-in always runs the real one.
    duct::InstallEngineFittingCalculator();
    duct::ResetFittingRebuild();
    ResetFittingRealignment();
    // The palette set goes before the palette it shows.
    duct::ResetDuctCommandValues();
    pipe::ResetPipePalette();
    // The pipe engine's symbol scale is the open palette's drawing scale: a process starts at 1.
    PipeSymbolScale() = PipeSymbolScaleState{};
    // The palette set that shows this palette went with ResetDuctCommandValues above. Moving this
    // line before that call would take the palette from under its set.
    duct::ResetDuctPaletteState();
    flexduct::ResetFlexDuctPalette();
    flexpipe::ResetFlexPipePalette();
    wiring::ResetWiringPalette();
    rack::ResetRackPalette();
    rack::conduit::ResetDenroPalette();
    rack::box::ResetBoxPalette();
    rack::ResetCourseTables();
    // The plug-in always runs the engine's own height pick.
    routeedit::ResetRouteHeightPick();
    // The second half of a pair: reset, then install. The height engines and the size engines
    // below follow the same order, and swapping a pair would let the reset undo the install.
    routeedit::InstallRouteHeightPick();
    routeedit::ResetRouteHeightEngines();
    routeedit::InstallRouteHeightEngines();
    routeedit::ResetRouteSizeEngines();
    routeedit::InstallRouteSizeEngines();
    routeedit::ResetRouteEditPreset();
    routeedit::ResetRouteEditFlags();
    routeedit::ResetRouteEditState();
    routeedit::ResetPlanTwinState();
    routeedit::ResetReworkRelay();
    routeedit::ResetEquipmentRouteMove();
    // False lifts a suspension still in force, so a command that stopped before resuming does not
    // leave the handling switched off.
    SuspendAppendedPartHandling(false);
    ResetDuctNoteSettings();
    duct::ResetRouteEngineHandovers();
    duct::ResetFlexibleTwins();
    duct::flex::ResetKDuctEngineState();
    duct::flex::ResetKDuctDragSetupState();
    duct::flex::ResetKDuctCommitMemories();
    // The palette pointer is dropped, and no later line in this function sets it again.
    duct::flex::SetKDuctPalette(nullptr);
    flexduct::ResetSharedAttrTexts();
    flexduct::ResetFlexLinkedUpdate();
    flexduct::ResetAnnotationSave();
    duct::flex::ResetKDuctPieceState();
    duct::ResetLinkedDrawingState();
    // Placed after the reset of the linked drawing state, in the same reset-then-install order as
    // the pairs above.
    duct::InstallPlaneCounterpartRefresh();
    duct::ResetEvenConnectMode();
    wiring::ResetEvenConnectJobs();
    wiring::ResetWiringDragState();
    ResetTakeOffTables();
    ResetOtherPart();
    duct::ResetHeightJoin();
    // Again the install follows its own reset, so the height join is in place when the function
    // ends.
    duct::InstallHeightJoin();
    duct::ResetDuctPartState();
    duct::ResetPartPlacementPalette();
    duct::ResetFittingKindRebuild();
    // The rebuild routine is put back straight after its reset; nothing should come between them
    // that needs it.
    duct::InstallFittingKindRebuild();
    // From here on come installs with no reset of the same name beside them. Each runs again
    // whenever the process state is reset, so repeating one must do no harm.
    duct::InstallPartLineSwitch();
    duct::InstallFittingRedraw();
    duct::InstallPlanSymbolViewBlock();
    InstallCommonSeams();
    duct::InstallCorePieceRedraw();
    duct::InstallCorePieceRebuild();
    duct::InstallCorePieceEndRedraw();
    duct::InstallDragRouteCommit();
    // Each option dialog has its own install here, for duct, rack, wire, masu, kiki and pipe.
    // There is no table to loop over, so a new dialog needs another line.
    duct::InstallDuctOptionDialog();
    rack::InstallRackOptionDialog();
    wiring::InstallWireOptionDialog();
    rack::box::InstallMasuOptionDialog();
    equipment::tools::InstallKikiOptionDialog();
    equipment::tools::ResetEqualSpacing();
    pipe::InstallPipeOptionDialog();
    pipe::InstallInsulationViewBuilder();
    ResetPipeSectionAngles();
    pipe::ResetPipeLinkedSectionState();
    pipe::ResetCoupleDebugLog();
    // The palette handlers and openers are installed only now, after the resets of the duct, pipe
    // and wiring palettes, so those resets cannot take them away again.
    duct::InstallBarDuctPaletteOpeners();
    pipe::InstallPipePaletteHandlers();
    wiring::InstallWiringPaletteHandlers();
    ResetPipeDragState();
    pipe::ResetTableElbow();
    pipe::ResetRouteEnds();
    // Cleared to null, while the view reads and the spec table lookup next to it are installed
    // afresh. Callers of the drain lookup must expect to find none after a reset.
    pipe::SetDrainPartLookup(nullptr);
    pipe::InstallPipeViewReads();
    pipe::InstallSpecTableLookup();
    duct::ResetEqualConnectChoice();
    // Runs after all the resets and installs, so a call above that consults the loaded owners does
    // so before this line resets them.
    ResetLoadedOwners();
}

}  // namespace tarvo
