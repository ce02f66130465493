// The handlers the start-up owns, and the placeholder line of the others.
#include "tarvo/app/command_handlers.h"

#include "tarvo/annotation/anno_modify_commands.h"
#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/annotation/annotation_scale_dialog.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/annotation/count_mark_commands.h"
#include "tarvo/annotation/mark_commands.h"
#include "tarvo/annotation/note_modify_dialog.h"
#include "tarvo/annotation/riser_note_arrow_reversal.h"
#include "tarvo/annotation/riser_note_command.h"
#include "tarvo/annotation/riser_note_menu_place.h"
#include "tarvo/annotation/riser_note_size_change.h"
#include "tarvo/annotation/riser_note_stretch.h"
#include "tarvo/annotation/route_sign_command.h"
#include "tarvo/annotation/size_commands.h"
#include "tarvo/app/shell/attribute_palettes.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/app/auto_modify_commands.h"
#include "tarvo/app/bar/bar_buttons.h"
#include "tarvo/app/block_audits.h"
#include "tarvo/app/command_owners.h"
#include "tarvo/app/command_registration.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/document_activation.h"
#include "tarvo/app/double_click_edit.h"
#include "tarvo/app/drawing_load.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/app/file_choice.h"
#include "tarvo/app/history_bar_hooks.h"
#include "tarvo/ui/designmgr/favourites.h"
#include "tarvo/ui/takeoff/report_command.h"
#include "tarvo/app/pack_move.h"
#include "tarvo/app/parts_palettes.h"
#include "tarvo/equipment/valve_insertion.h"
#include "tarvo/app/window_layout.h"
#include "tarvo/app/wiring_commands.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/routeedit/hidden/hidden_commands.h"
#include "tarvo/routeedit/section/section_commands.h"
#include "tarvo/app/linked_selection.h"
#include "tarvo/app/quick_selection.h"
#include "tarvo/app/route_filter.h"
#include "tarvo/app/route_group_commands.h"
#include "tarvo/app/route_stretch.h"
#include "tarvo/app/scale_change.h"
#include "tarvo/app/section/linked_sections.h"
#include "tarvo/app/section_part_preview.h"
#include "tarvo/app/setup/drawing_setup.h"
#include "tarvo/app/setup/frame_dialog.h"
#include "tarvo/app/files/kxf_commands.h"
#include "tarvo/app/setup/first_drawing.h"
#include "tarvo/app/setup/maintenance_commands.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/app/shell/rotate_revise.h"
#include "tarvo/app/shell/version_stamp.h"
#include "tarvo/app/shell/version_values.h"
#include "tarvo/app/shell.h"
#include "tarvo/app/text_edits.h"
#include "tarvo/app/route_convert.h"
#include "tarvo/app/crack_pipe.h"
#include "tarvo/app/palettes/composite_palette.h"
#include "tarvo/duct/commands/duct_commands.h"
#include "tarvo/equipment/engine/variable_part_commands.h"
#include "tarvo/equipment/tools/routemove/lump_move_command.h"
#include "tarvo/equipment/tools/routemove/wire_drag_command.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_route_part_opener.h"
#include "tarvo/equipment/kiki_replace.h"
#include "tarvo/equipment/tools/tool_commands.h"
#include "tarvo/flexduct/palette/kduct_palette_host.h"
#include "tarvo/flexduct/pipe/kpipe_palette_host.h"
#include "tarvo/equipment/paramparts/check_connect_commands.h"
#include "tarvo/equipment/paramparts/route_part_picker.h"
#include "tarvo/duct/parts/fitting_edit.h"
#include "tarvo/ui/commands/user_part_export.h"
#include "tarvo/duct/parts/variable_command.h"
#include "tarvo/duct/fitting/parts_hatching_command.h"
#include "tarvo/pipe/commands/pipe_commands.h"
#include "tarvo/addin/commands/addin_commands.h"
#include "tarvo/routeedit/edit/connect_point_check.h"
#include "tarvo/routeedit/edit/slope_elbow_connect.h"
#include "tarvo/routeedit/edit/debug_toggle.h"
#include "tarvo/routeedit/edit/wire_group_hit.h"
#include "tarvo/routeedit/rework/route_slope_commands.h"
#include "tarvo/routeedit/rework/route_height_rework.h"
#include "tarvo/routeedit/rework/route_size_change.h"
#include "tarvo/routeedit/edit/route_move_commands.h"
#include "tarvo/routeedit/rework/bend_radius.h"
#include "tarvo/routeedit/rework/equipment_route_move.h"
#include "tarvo/routeedit/route_edit_hub.h"
#include "tarvo/routeedit/edit/route_edit_debug.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/wiring/even_connect_next_job.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/app/anno_scale_commands.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/editor/expressions.h"
#include "host/base/text.h"

#include <set>
#include <source_location>
#include <string>

namespace tarvo {
namespace {

struct OwnHandler {
    const wchar_t* name;
    void (*run)();
};

// The table is searched from the top by exact, case-sensitive name, and the first match wins.
// Since the command modules are asked earlier, a row whose name a module also claims is never
// reached. An entry must fit a plain function pointer, so functions that return a value or take
// arguments are wrapped in lambdas without captures; KX_DUCT_CONST and KX_DUCT_RECONST, for
// example, share RunSectionCommand and differ only in the name and the last argument. Two names
// may share a function, as KX_KPKP and KX_KPKP1 do.
constexpr OwnHandler kOwnHandlers[] = {
    {L"KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES", &UpdateToolbarObjectProperties},
    {L"EndMonitor", &EndMonitor},
    {L"TrimExtend", &TrimExtend},
    {L"KX_LAYER_INIT", &LayerInit},
    {L"KX_MAIN_AWAKU", &MainAwaku},
    {L"KX_INIT", &RunKxInit},
    {L"KX_MAIN_MWAKU", &MainMwaku},
    {L"KX_CHGESCALE_ON", &ChangeScaleOn},
    {L"KX_CHGESCALE_OFF", &ChangeScaleOff},
    {L"KX_SSGET", &SwitchQuickSelection},
    {L"KX_SSGETG", &SelectAllListed},
    {L"KX_SSGETS", &SelectNothing},
    {L"KX_PASSWORD", &SelectByPassword},
    {L"KXHN", &SelectByHandleName},
    {L"KX_SPRDRAW", &SelectInLinkedDrawing},
    {L"KX_KXF_INPUT", &KxceComn_KxfInput},
    {L"KX_KXF_OUTPUT", &KxceComn_KxfOutput},
    {L"KX_KXF_DWG", &KxceComn_KxfDwg},
    {L"KX_KXF_DXF", &KxceComn_KxfDxf},
    {L"KX_KXF_PURGE", &KxceComn_KxfPurge},
    {L"KX_KXF_STEP1", &KxceComn_KxfStep1},
    {L"KX_KXF_STEP2", &KxceComn_KxfStep2},
    {L"KX_ATTR_EDIT", &AttrEdit},
    {L"KX_ATTR_EDIT2", &AttrEdit2},
    {L"KX_ATTREDIT_SEC3D", &AttrEditSec3D},
    {L"KX_DISP_ANGLE", &DispAngle},
    {L"KX_AUTOPARAM", &auto_anno::AutoParamCommand},
    {L"KX_ANNOSCALE", &AnnoScale_Command},
    {L"KX_ANNOSCALE_ON", &AnnoScaleOn},
    {L"KX_ANNOSCALE_OFF", &AnnoScaleOff},
    {L"KX_ANNO_SIZE", &AnnoPlace_RunSizeCommand},
    {L"KX_ANNO_ELEV", &AnnoPlace_RunElevCommand},
    {L"KX_ANNO_STAND", &RiserNote_Command},
    {L"KX_ANNO_REVERSEARROW", &RiserNote_ReverseArrowsCommand},
    {L"KX_ANNO_TNSTRETCH", &RiserNote_StretchCommand},
    {L"KX_ANNO_STAND2", &RiserNote_PlaceCommand},
    {L"KX_ANNO_TNSIZECHG", &RiserNote_SizeChangeCommand},
    {L"KX_ANNO_SIGN", &AnnoSign_Command},
    {L"KX_ANNO_JOSU", &AnnoJosu_Command},
    {L"KX_ANNO_JOSUROCATE", &AnnoJosuRocate_Command},
    {L"KX_ANNO_MARK", &AnnoMark_Command},
    {L"KX_ANNO_MARKWRITE", &AnnoMarkWrite_Command},
    {L"KX_ANNO_MARKCOPY", &AnnoMarkCopy_Command},
    {L"KX_ANNO_NOTEMOD", &AnnoNoteMod_Command},
    {L"KX_ANNO_ANMODIFY", &AnnoModify_ShowCommand},
    {L"KX_ANNO_ATMODIFY", &AnnoModify_CreateCommand},
    {L"KX_ANNO_ANROCATE", &AnnoModify_StepCommand},
    {L"KX_ANNO_ANMODROT", &AnnoModify_RotateCommand},
    {L"KX_ANNO_AUTOMOVE", &AnnoModify_AutoMoveCommand},
    {L"KX_EDIT_ANNOFL", &AnnoModify_EditElevationCommand},
    {L"KX_EDIT_ANNOSIZE", &AnnoModify_EditSizeCommand},
    {L"KX_EDIT_ANNOVAR", &AnnoModify_EditUseCommand},
    {L"KX_DRAG_DOC", &DragDoc},
    {L"KX_DRAWING_CHECK", &DrawingCheck},
    {L"KX_MANAGER_ON", &ManagerOn},
    {L"KX_MANAGER_OFF", &ManagerOff},
    {L"KX_SECTILE", &SecTile},
    {L"KX_CURR_LAYFILE", &CurrLayFile},
    {L"KX_CURR_PRJFILE", &CurrPrjFile},
    {L"KX3D", &Kx3d},
    {L"KX4D", &Kx4d},
    {L"KX_INSERT_VALVE", &InsertValve},
    {L"KX_PACK_MOVE", &PackMove},
    {L"KX_PACK_ROTATION", &PackRotation},
    {L"KX_SPPARTS", &SectionPartPreview},
    {L"KX_EDIT_STRETCH", &EditStretch},
    {L"KX_SCALE_CHGE", &ScaleChangeCommand},
    {L"KX_SCALE_STEP", &ScaleStepCommand},
    {L"KX_EDIT_AUTO", &EditAuto},
    {L"KX_EDIT_AUTO45", &EditAuto45},
    {L"KX_EDIT_AUTOHIGHT", &EditAutoHight},
    {L"KX_EDIT_AUTOSIZE", &EditAutoSize},
    {L"KX_EDIT_AUTOKIKI", &EditAutoKiki},
    {L"KX_EDIT_AUTOPTS", &EditAutoPts},
    {L"KX_ANNO_AUTOMODIFY", &AnnoAutoModify},
    {L"KX_JOSU_AUTOMODIFY", &JosuAutoModify},
    {L"KX_SIGN_AUTOMODIFY", &SignAutoModify},
    {L"KX_KIKI_WITHDRAW", &KikiWithdraw},
    {L"KX_WIRE_UNITY", &WireUnity},
    {L"KX_WIRE_JOINT", &WireJoint},
    {L"KX_ROOT_JOINT", &RootJoint},
    {L"KX_SPJOINT", &SpJoint},
    {L"KX_GROUP_MAKE", &GroupMake},
    {L"KX_GROUP_APED", &GroupAped},
    {L"KX_GROUP_TEST", &GroupTest},
    {L"KXGM", &GroupMerge},
    {L"KX_BLOCK_TEST", &BlockTest},
    {L"KX_LAYER_TEST", &LayerTest},
    {L"KX_ANAME_BLKS", &NameAnonymousBlocks},
    {L"KX_NNAME_BLKS", &MakeNamedBlocksAnonymous},
    {L"KX_REFEDIT", &RefEdit},
    {L"KX_CHANGE_ALLTEXTHEIGHT", &ChangeAllTextHeight},
    {L"KX_LINE_SCALE", &LineScale},
    {L"KX_FLOOR", &Floor},
    {L"KX_CTYP", &TypeCode},
    {L"KX_FGTP", &TypeNumber},
    {L"KX_BLOCKIN_ERASE", &BlockInErase},
    {L"KX_ENTITY_KIND", &EntityKind},
    {L"KX_ATT_DISPLAY", &AttDisplay},
    {L"DBLCLKFILTER", &DblClkFilter},
    {L"KX_ROUTE_CONVERT", &RouteConvert},
    {L"KX_RTSTD_STEP", &RouteStandardStep},
    {L"KX_CRACK_PIPE", &CrackPipe},
    {L"KX_DUCTPARTS_HATCHING", &duct::DuctPartsHatchingCommand},
    {L"KX_MAKE_LAYER", &MakeLayerCommand},
    {L"KX_GRPPURGE", &GroupPurgeCommand},
    {L"KX_TO_QZ", &ToQzCommand},
    {L"KX_DRAWING_ERASE", &DrawingEraseCommand},
    {L"KX_DRAW_MNGINIT", &DrawManagerInitCommand},
    {L"KX_VERNUM", &PrintVersionNumber},
    {L"KX_ROTATREVISE", &RotateRevise},
    {L"KX_CONVERT_V15", [] { (void)ConvertV15(); }},
    {L"KX_MENU", [] { (void)CreateMenuPalette(); }},
    {L"KX_DRAW_MANAGER", &OpenDesignManager},
    {L"KX_FAVORITE", &ui::FavoriteCommand},
    {L"KX_PARTS_SPECIAL", &PartsSpecialCommand},
    {L"KX_DUCT_CONST", [] { RunSectionCommand(L"KX_DUCT_CONST", 2, false); }},
    {L"KX_DUCT_RECONST", [] { RunSectionCommand(L"KX_DUCT_RECONST", 2, true); }},
    {L"KX_DUCT_VARIABLE", &duct::RunDuctVariableCommand},
    {L"KX_ROUTE_EVENVONNECT", &EvenConn_RunNextJob},
    {L"KX_DUCT_VEDIT", &duct::RunDuctFittingEditCommand},
    {L"KX_USER_PARTS", &ui::RunUserPartsCommand},
    {L"KX_REPORT", &Report_Command},
    {L"KX_CHECK_CONNECTNO", &paramparts::CheckConnectNumberCommand},
    {L"KX_PIPE_STAND", &equipment::RunPipeStandCommand},
    {L"KX_KPIPE_STAND", &equipment::RunFlexPipeStandCommand},
    {L"KX_BPIPE_STAND", &equipment::RunBoxRouteStandCommand},
    {L"KX_WIRING_OTHER", &equipment::RunWiringOtherCommand},
    {L"KX_DUCT_OTHER", &equipment::RunDuctOtherCommand},
    {L"KX_PIPE_OTHER", &equipment::RunPipeOtherCommand},
    {L"KX_KIKI_REPLACE", &equipment::RunKikiReplaceCommand},
    {L"KX_LUMP_MOVE", &equipment::RunLumpMoveCommand},
    {L"KX_WELBOW_DRAGMOVE", &equipment::RunWireDragMoveCommand},
    {L"KX_KIKI_DESIGN", &equipment::RunKikiDesignCommand},
    {L"KX_KIKI_VARIABLE", &equipment::RunKikiVariableCommand},
    {L"KX_KIKI_VARIABLE_EDIT", &equipment::RunKikiVariableEditCommand},
    {L"KX_KIKI_VARIABLE_HEIGHT", &equipment::RunKikiVariableHeightCommand},
    {L"KX_KIKI_VARIABLE_OK", &equipment::RunKikiVariableOkCommand},
    {L"KX_DUCT_STAND", &equipment::RunDuctStandCommand},
    {L"KX_KDUCT_STAND", &equipment::RunFlexDuctStandCommand},
    {L"KX_CRACK_STAND", &equipment::RunRackStandCommand},
    {L"KX_CHECK_CONNECTSEC", &paramparts::CheckConnectSectionCommand},
    {L"KX_CHECK_CONNECTPOINT", &routeedit::CheckConnectPointCommand},
    {L"KX_SLOPEELBOW_CONNECT", &routeedit::SlopeElbowConnect},
    {L"KX_PARTS_SELECT", &paramparts::PartsSelectCommand},
    {L"KX_DEBUG_JOB", &ToggleDocumentActivation},
    {L"KX_ROOT_WIREGROUPEDHIT", &routeedit::WireGroupHitCommand},
    {L"KX_SLOPE_INDIVIDUAL", &routeedit::SlopeIndividualCommand},
    {L"KX_SLOPE_LUMP", &routeedit::SlopeLumpCommand},
    {L"KX_REJOB2", &RouteEdit_ChangeHeight},
    {L"KX_REJOB4", &RouteEdit_ChangeHeight45},
    {L"KX_REJOB3", &RouteEdit_ChangeSize},
    {L"KX_REJOB1", &routeedit::RunRouteMoveCommand},
    {L"KX_REJOB6", &routeedit::RunFlangeMoveCommand},
    {L"KX_ROOT_MOVEKIKISETTLE", &routeedit::RunSettleMoveCommand},
    {L"KX_REJOB5", &RouteEdit_ChangeBendRadius},
    {L"KX_KIKI_CIRCUMFERENCE", &routeedit::EquipmentRouteMoveCommand},
    {L"KX_ROOT_EDIT", &routeedit::RunRootEditCommand},
    {L"KX_DEBUG", &RouteEdit_DebugPickHatch},
    {L"KX_KPKP", &routeedit::LabelPartNameCommand},
    {L"KX_KPKP0", &routeedit::LabelHandleCommand},
    {L"KX_KPKP1", &routeedit::LabelPartNameCommand},
    {L"KX_SEVNONOFF", &routeedit::SwitchSevnCommand},
};

// Hands the script's path to the host's SCRIPT command as its one answer: a path never becomes
// part of expression text, so no quote or backslash in it can change what runs.
void RunScriptCommand(const std::wstring& path)
{
    (void)host::QueueCommandTokens({L"_script", path});
}

}  // namespace

// Builds the line once from the global name: for ABC it reads "ABC is not available yet".
std::wstring NotAvailableLine(const wchar_t* globalName)
{
    return std::wstring(globalName) + L" is not available yet";
}

namespace {

// Every command of the table without a handler of its own runs this one; the stand-in listing
// names each such command with its owner (ListUnavailableCommands).
std::function<void()> UnavailableCommand(const wchar_t* globalName)
{
    // The closure keeps its own finished copy of the line and not the name pointer, so it can
    // outlive the caller's string.
    return [line = NotAvailableLine(globalName)] { host::Print(line); };
}
const std::source_location kUnavailableCommandAt = std::source_location::current();

}  // namespace

namespace {

// The plug-in's own handler of the command: the pipe commands', the duct commands', else the
// table's; empty when the command has none yet.
std::function<void()> OwnHandlerOf(const wchar_t* globalName)
{
    if (const pipe::PipeCommandRoutine pipe = pipe::PipeCommandHandler(globalName))
        return pipe;
    if (const duct::DuctCommandRoutine duct = duct::DuctCommandHandler(globalName))
        return duct;
    if (const flexduct::FlexCommandRoutine flex = flexduct::FlexDuctCommandHandler(globalName))
        return flex;
    // This variable shares its name with the one for the pipe commands above, but each exists only
    // inside its own if statement, so the two never meet.
    if (const flexpipe::FlexPipeCommandRoutine pipe = flexpipe::FlexPipeCommandHandler(globalName))
        return pipe;
    if (const wiring::WiringCommandRoutine wiring = wiring::WiringCommandHandler(globalName))
        return wiring;
    if (const rack::RackCommandRoutine rack = rack::RackCommandHandler(globalName))
        return rack;
    if (const rack::box::BoxCommandRoutine box = rack::box::BoxCommandHandler(globalName))
        return box;
    if (const rack::conduit::DenroCommandRoutine conduit =
            rack::conduit::DenroCommandHandler(globalName))
        return conduit;
    if (const PartsCommandRoutine parts = PartsCommandHandler(globalName))
        return parts;
    if (const palettes::CompositeCommandRoutine composite =
            palettes::CompositeCommandHandler(globalName))
        return composite;
    if (const HiddenLineCommandRoutine hidden = HiddenLineCommandHandler(globalName))
        return hidden;
    if (const SectionCommandRoutine section = SectionCommandHandler(globalName))
        return section;
    // The equipment tools and the add-in commands are asked last among the modules, so a name that
    // an earlier module also answers never gets this far.
    if (const equipment::tools::ToolCommandRoutine tool =
            equipment::tools::EquipmentToolHandler(globalName))
        return tool;
    if (const addin::AddInCommandRoutine addIn = addin::AddInCommandHandler(globalName))
        return addIn;
    // Reached only when no module claimed the name. The view compares the characters and not the
    // pointers, so the caller's string need not be the literal in the table.
    for (const OwnHandler& own : kOwnHandlers)
        if (std::wstring_view(own.name) == globalName)
            return own.run;
    // An empty function object, which tests false; HasOwnHandler and HandlerOf both rely on that
    // to tell a missing handler from a present one.
    return {};
}

}  // namespace

// Performs the full lookup and drops the routine it finds, so the answer cannot differ from what
// HandlerOf would pick for the same name.
bool HasOwnHandler(const wchar_t* globalName)
{
    return static_cast<bool>(OwnHandlerOf(globalName));
}

std::function<void()> HandlerOf(const wchar_t* globalName)
{
    std::function<void()> own = OwnHandlerOf(globalName);
    return own ? own : UnavailableCommand(globalName);
}

// Appends one entry for each registered command without a handler and leaves what the vector
// already holds, so a second call with the same vector lists the commands twice. Only registered
// commands are considered; a table row whose name is not registered does not show up here.
void ListUnavailableCommands(std::vector<StandIn>& into)
{
    // The names stay alive for the listing's use: one copy per command, made once.
    static std::set<std::string> names;
    // The registered commands drive the loop, so the entries appear in the order of registration.
    for (const RegisteredCommand& command : RegisteredCommands()) {
        if (HasOwnHandler(command.globalName.c_str()))
            continue;
        // The set hands back its stored string whether the name was just added or was there from
        // an earlier call. Its elements do not move when others are inserted, so a reference or
        // pointer to one stays valid for as long as the program runs; strings held directly in a
        // growing vector would not give that.
        const std::string& name = *names.insert(host::ToUtf8(command.globalName)).first;
        into.push_back(StandInAt(StandInKind::Command, name, CommandOwner(command.globalName),
                                 kUnavailableCommandAt));
    }
}

// The empty body is still a handler: the command does nothing quietly, where without its table row
// it would print the not-available line and appear in the listing.
void UpdateToolbarObjectProperties() {}

// The table needs a function without arguments or result, and this one only passes the command on
// to the input monitor's own ending.
void EndMonitor()
{
    EndInputMonitor();
}

// No trimming or extending is done here; the command carries out the rebuild that is pending at
// the time it runs.
void TrimExtend()
{
    RunPendingRebuild();
}

// Queues the layer script from the system folder for the host to run. The layers are set by that
// script and not by this function.
void LayerInit()
{
    const std::wstring script = JoinPath(SystemFolder(), L"LayerInit.scr");
    // Without the script the command ends silently, and the host's SCRIPT command is never started
    // with a path that leads nowhere.
    if (!host::PathExists(script))
        return;
    RunScriptCommand(script);
}

// Starts the drawing set-up with nothing of its own added, so changes to that command belong in
// RunDrawingSetup.
void MainAwaku()
{
    RunDrawingSetup();
}

}  // namespace tarvo
