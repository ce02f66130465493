// The registries of the shared routines, filled with the engines' and the shell's routines.
#include "tarvo/app/common_seams.h"

#include "tarvo/annotation/riser_resize.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/quick_selection.h"
#include "tarvo/app/section/linked_sections.h"
#include "tarvo/app/section/section_updates.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/parts/flex_switch_routines.h"
#include "tarvo/duct/parts/pipe_piece_routines.h"
#include "tarvo/flexduct/kduct/flex_line_switch.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/equipment/palette/kiki_part_finish.h"
#include "tarvo/equipment/paramparts/param_dispatch.h"
#include "tarvo/pipe/commands/flange_tables.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/routines/route_edit_routines.h"
#include "tarvo/routeedit/edit/route_edit_entry.h"
#include "tarvo/routeedit/rework/route_network_search.h"
#include "tarvo/routeedit/rework/route_size_change.h"
#include "tarvo/routeedit/edit/rebuild/crossing_hide.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/run_outline.h"
#include "tarvo/common/routines/route_services.h"
#include "tarvo/routeedit/hidden/joint_keeping_undo.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/routeedit/section/duct_section_run.h"
#include "tarvo/routeedit/section/rack_section_run.h"
#include "tarvo/routeedit/section/kduct_section_run.h"
#include "tarvo/app/parts_palettes.h"
#include "tarvo/app/history_bar_hooks.h"
#include "tarvo/ui/controls/history_bar.h"
#include "tarvo/app/variable_part_seams.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/ui/takeoff/report_command.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/ui/attribute_size_rebuild.h"

#include "host/base/numbers.h"

#include <string>
#include <vector>

namespace {

// A width and height the attribute bar gave a rectangular duct piece or riser: the route-edit
// size change of one part redraws it and its fittings' joins. True once its record holds them.
bool RebuildDuctAtAttributeSize(host::ObjectId part, const std::wstring& width,
                                const std::wstring& height)
{
    // The kind, the route kind, the shape and both sizes are gathered first, so that a refusal
    // leaves the part as it was.
    const int kind = DuctCore_GetPartKindDetail(part);
    const double across = host::WtoF(width);
    const double up = host::WtoF(height);
    // The call's result is dropped and only routeKind is tested, so it starts at a set value, -1,
    // in case the call leaves it unwritten.
    int routeKind = -1;
    (void)RootComn_GetBlockRootKind(part, routeKind);
    // Only detail kinds 1 and 5 on a duct route pass, and round shapes are refused. Both sizes
    // must be above zero: width "400" with height "0" gives up = 0 and returns false before any
    // redraw.
    if (routeKind != kxcomn::route::kDuctRouteKind || (kind != 1 && kind != 5) ||
        DuctCore_IsRoundShape(part) == 1 || across <= 0 || up <= 0)
        return false;
    RouteEdit_ChangeDuctPartSize(part, across, up, 0.0);
    // The resize reports nothing used here, so success is judged by reading the record back. S121
    // is compared with the width and S122 with the height, as text and not as numbers: a stored
    // "400" matches "400" but not "400.0".
    CAttributeData attributes;
    return attributes.GetValueAttID(part, L"S121") == width &&
           attributes.GetValueAttID(part, L"S122") == height;
}

}  // namespace

// Registers plain functions and lambdas without captures, so no entry depends on an object that
// must outlive this call. The flange look-up is not among them; InstallFlangeLookUp sets it
// separately.
void tarvo::InstallCommonSeams()
{
    // These entries are matched by position, so their order must follow the struct's members.
    RegisterSectionFollow(
        {&KxceComn_UpdateWithSections, &KxceComn_MakeObjectSections, &RunSectionCommand});
    SetDuctHatchRedraw(&UpdateDuctHatch);
    SetJointKeepingUndo(&routeedit::UndoHideRedrawnBetweenJoints);
    SetDuctVersionReader(&DuctCore_GetVsNo);
    progparts::SetParamPartDispatcher(&paramparts::DrawParamPart);
    SetDatabaseWatch(&WatchWorkingDatabaseForSelection);
    // The local shares its name with the namespace; a name before :: ignores variables, so
    // rebuild::SetRebuildRoutines below still resolves. Set each member before that call.
    rebuild::RebuildRoutines rebuild;
    // The leading :: picks the global function, even if tarvo has one of the same name.
    rebuild.collect = &::CollectRouteRun;
    rebuild.rebuild = &::RebuildRoutePart;
    rebuild.redrawRebuilt = &::RedrawRebuiltPartFromSnapshot;
    rebuild.carryToReplaced = &::CarryNotesToReplacedPart;
    rebuild.refreshAfterEdit = &::RefreshPartAfterEdit;
    rebuild.readGapPoints = &::ReadPartGapPoints;
    rebuild.buildRunOutline = &::BuildRouteRunOutline;
    // The same routine as carryToReplaced, so a change to it affects both entries.
    rebuild.carryRun = &::CarryNotesToReplacedPart;
    rebuild.hideCrossings = &::FindCrossingRoutesForHide;
    rebuild::SetRebuildRoutines(rebuild);
    section::duct::InstallDuctSectionBuilders();
    section::rack::InstallRackSectionBuilder();
    section::kduct::InstallKDuctSectionBuilder();
    // Switch to double comes first, switch to single second.
    duct::SetFlexLineSwitch({&KChgeComn_SwitchToDouble, &KChgeComn_SwitchToSingle});
    duct::SetPipePieceRoutines({&PipeComn_InsertMaterialDwgPiece, &PipeComn_rootReplaceBlock,
                                &PipeComn_ReloadRouteMarkFromDwg, &PipeComn_UpdateSizeHeightNotes,
                                &PipeComn_MakeSizeHeightNote});
    // RouteEdit_PickAndStart takes no argument, so the choice has to be stored before it runs.
    routeedit::SetRouteEditRoutines({&RouteEdit_SearchRoute, [](int editChoice) {
                                         routeedit::RouteEdit_SetEditChoice(editChoice);
                                         routeedit::RouteEdit_PickAndStart();
                                     }});
    annotation::SetRiserResizer(&RouteEdit_ChangeDuctPartSize);
    // The wrapper is registered, not the resize itself, because the bar hands over text and needs
    // a yes or no back.
    kxcomn::SetAttributeSizeRebuild(&RebuildDuctAtAttributeSize);
    InstallPartsListPlacementSetter();
    // The chooser is reached through a returned reference, so this assignment replaces whatever it
    // held.
    ui::HistoryBarPartChooser() = &ChooseHistoryPart;
    InstallVariablePartSeams();
    SetReportFloorReader(
        [](std::wstring* floor, std::wstring* height) { return KxceComn_GetFloor(floor, height); });
}

void tarvo::InstallFlangeLookUp()
{
    // The look-up takes the connection first, while the table routine wants the piece first. Its
    // result is dropped; if no table is added, the caller gets an empty vector.
    equipment::SetFlangeLookUp([](const std::wstring& connection, host::ObjectId routePiece) {
        host::StringList tables;
        (void)PipeComn_GetFlangeGasketTables(tables, routePiece, connection);
        // Copies the names in list order into a standard vector, so callers need not handle the
        // host's list type.
        return std::vector<std::wstring>(tables.begin(), tables.end());
    });
}
