// KX_SCALE_CHGE and KX_SCALE_STEP: parts rescaled and symbols redrawn for the drawing scale,
// then the connected routes re-joined one piece per command.
#include "tarvo/app/scale_change.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/files.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/commands/line_change_commands.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/app/scale_step_watch.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/app/wire_mark_exports.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/sysvars.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// The host reads an input point typed as "x,y" with a decimal point whatever the locale.
std::wstring PointText(const host::Point3d& p)
{
    // Six decimals each, so (12.5, 3) is sent as "12.500000,3.000000". The z value is left out.
    return host::Format(L"%lf,%lf", p.x, p.y);
}

// Sets the size of the scale, not a multiple of the old one, so a second run at the same scale
// changes nothing. The old signs stay, which keeps a mirrored part mirrored: (-2, 2, 2) with
// factor 0.5 gives (-0.5, 0.5, 0.5).
host::Scale3d SignedScale(const host::Scale3d& old, double factor)
{
    return {std::copysign(factor, old.sx), std::copysign(factor, old.sy),
            std::copysign(factor, old.sz)};
}

// The order of the points matters to RescaleEquipment, which pairs the points before and after
// scaling by their index.
std::vector<host::Point3d> ConnectPoints(host::ObjectId part)
{
    return MarksOn(part, KXCONECT_LAYER);
}

// The snap points of a part, else its connection points.
std::vector<host::Point3d> PlacingPoints(host::ObjectId part)
{
    // The connection points are read only when the part has no snap mark at all; the two kinds are
    // not mixed.
    auto snaps = MarksOn(part, KXSNAP_LAYER);
    return snaps.empty() ? ConnectPoints(part) : snaps;
}

// A linear search. The callers use it to add each id once while keeping the order in which the ids
// were found.
bool ListHolds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The route pieces of the part's groups that touch it.
host::ObjectIdList ConnectedGroupPieces(host::ObjectId part)
{
    // A group whose query fails is skipped and the others still count. A piece found through two
    // groups is listed once, and a part without groups gives an empty list.
    host::ObjectIdList pieces;
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(part, groups, false))
        return pieces;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList found;
        int count = 0;
        if (RootComn_GetConnectBlock3(group, part, found, &count, 0, 0) != 0)
            continue;
        for (const host::ObjectId id : found)
            if (!ListHolds(pieces, id))
                pieces.push_back(id);
    }
    return pieces;
}

// False as well when the entity cannot be opened for writing.
bool SetVisible(host::ObjectId id, bool visible)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    return entity && entity->SetVisible(visible) == host::Status::Ok;
}

// The symbol of the equipment redrawn from the library file, keeping the drawing's own texts of
// its definition. False when neither file exists or the definition cannot be opened.
bool RedrawSymbol(host::ObjectId equipment, const std::wstring& dxfFile,
                  const std::wstring& kxfFile)
{
    // Tested before anything is erased, so an equipment without a library file keeps its present
    // symbol.
    if (!host::PathExists(dxfFile) && !host::PathExists(kxfFile))
        return false;
    host::ObjectId definition;
    std::wstring layer;
    {
        // The reference is held open only for these two reads and is closed again before its
        // definition is rebuilt.
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return false;
        // The definition is shared by the references that insert it, so redrawing it changes their
        // symbol too, not just that of this equipment.
        definition = reference->BlockRecordId();
        layer = reference->Layer();
    }
    std::wstring name;
    host::ObjectIdList keptTexts;
    {
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return false;
        name = block->Name();
        // Two passes: the texts are collected first, then everything not on that list is erased.
        // The ids in keptTexts are also what tells the drawing's texts from the file's texts after
        // the rebuild.
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity && (host::Cast<host::Text>(entity.get()) != nullptr ||
                           host::Cast<host::MText>(entity.get()) != nullptr))
                keptTexts.push_back(id);
        }
        for (const host::ObjectId id : block->EntityIds())
            if (!ListHolds(keptTexts, id))
                if (auto entity = host::OpenForWrite<host::Entity>(id))
                    (void)entity->Erase();
    }
    // The current layer is switched to the equipment's layer while the symbol is built and set
    // back near the end. The early returns all lie above this line; one added below it would have
    // to restore CLAYER first.
    const std::wstring oldLayer = host::GetVarString(L"CLAYER");
    (void)host::SetVarString(L"CLAYER", layer);
    {
        // Built under the name of the emptied definition, so the existing references go on showing
        // it.
        CAcadDxf dxf(dxfFile, 1, 0, 0);
        (void)dxf.MakeBlock(name, true, 0, false);
    }
    KxComn_ExChangeProperties(equipment, 0);
    // The file's own texts go; the drawing's texts of the definition stay.
    if (auto block = host::OpenForRead<host::BlockRecord>(definition)) {
        // The definition now holds the kept texts and whatever the file brought in. A text whose
        // id is not in keptTexts therefore came from the file.
        for (const host::ObjectId id : block->EntityIds()) {
            if (ListHolds(keptTexts, id))
                continue;
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (entity && (host::Cast<host::Text>(entity.get()) != nullptr ||
                           host::Cast<host::MText>(entity.get()) != nullptr))
                (void)entity->Erase();
        }
    }
    (void)host::SetVarString(L"CLAYER", oldLayer);
    (void)RuleComn_blockRefresh(equipment);
    PipeComn_UpdateDisplay();
    return true;
}

// Steps 7.1 to 7.5 for one equipment: symbol, scale, placement and its queue records.
void RescaleEquipment(host::ObjectId equipment, double scale, const std::wstring& folder)
{
    // Equipment without link data, or with fewer than two fields, is left as it is.
    const auto fields = routeedit::LinkFields(equipment);
    if (!fields || fields->size() < 2)
        return;
    // The display mode is the record's last field (LinkFields leaves out the empty one after the
    // closing "|"), as the change commands read it.
    const std::wstring& kindField = fields->back();
    CAttributeData attributes;
    bool redrawn = false;
    // The redraw needs the exact text "0" and at least five fields, because fields 3 and 4 go into
    // the file name. The test further down goes by number instead: a field "00" gets no redraw but
    // is still rescaled.
    if (kindField == L"0" && fields->size() > 4) {
        const std::wstring symbolName = attributes.GetValueAttID(equipment, L"SSNM");
        redrawn = RedrawSymbol(
            equipment,
            SymbolFileName(folder, (*fields)[4], symbolName, scale, (*fields)[3], L"dxf"),
            SymbolFileName(folder, (*fields)[4], symbolName, scale, (*fields)[3], L"kxf"));
    }
    // Any other display mode ends here with symbol, scale and queue untouched; the redraw above
    // cannot have run for it, since it asks for "0".
    if (host::WtoI(kindField) != 0)
        return;
    const std::wstring sscl = attributes.GetValueAttID(equipment, L"SSCL");
    // Without an SSCL value the equipment is rescaled only if its symbol has just been redrawn.
    if (!redrawn && sscl.empty())
        return;
    const double factor = EquipmentScale(sscl, scale);

    // The points and the touching pieces are read after the redraw but before the scaling. The old
    // and new points then differ only by the scale and the wall shift, and the pieces are looked
    // up while they still meet the part.
    const std::vector<host::Point3d> oldPlacing = PlacingPoints(equipment);
    const std::vector<host::Point3d> oldConnect = ConnectPoints(equipment);
    const host::ObjectIdList touching = ConnectedGroupPieces(equipment);
    std::vector<StConnect> records;
    // One record for each connection point that has pieces on it. With three points and nothing on
    // the middle one, the records carry index 0 and 2.
    for (std::size_t j = 0; j < oldConnect.size(); ++j) {
        host::ObjectIdList atPoint;
        int count = 0;
        host::Point3d point = oldConnect[j];
        (void)RootComn_GetConnectBlock7(touching, equipment, point, atPoint, &count, 0, 0);
        StConnect record;
        // Parts of type 7 are left out, and a piece reported twice at the point is taken once.
        // ScaleStepCommand works through this list from its end.
        for (const host::ObjectId piece : atPoint)
            if (PipeComn_PgetPartsType(piece) != 7 && !ListHolds(record.pieces, piece))
                record.pieces.push_back(piece);
        if (record.pieces.empty())
            continue;
        record.part = equipment;
        // Kept so that the same point can be found again among the points read after scaling.
        record.index = static_cast<int>(j);
        record.oldPoint = oldConnect[j];
        records.push_back(std::move(record));
    }

    const bool wall = attributes.GetValueAttID(equipment, L"SPOS") == L"WALL";
    {
        // If the equipment cannot be opened for writing, the records are dropped with the return
        // and nothing reaches the queue.
        auto reference = host::OpenForWrite<host::BlockReference>(equipment);
        if (!reference)
            return;
        (void)reference->SetScaleFactors(SignedScale(reference->ScaleFactors(), factor));
    }
    // A part on a wall keeps its first snap point (connection point without snaps) where it was.
    if (wall && !oldPlacing.empty()) {
        // Scaling works about the insertion point, so the snap point wanders. With the insertion
        // at x = 90 and the snap at 100, doubling the scale puts the snap at 110; the shift of 100
        // - 110 = -10 moves the insertion to 80 and the snap back to 100.
        const std::vector<host::Point3d> newPlacing = PlacingPoints(equipment);
        if (!newPlacing.empty()) {
            auto reference = host::OpenForWrite<host::BlockReference>(equipment);
            if (reference)
                (void)reference->SetPosition(reference->Position() +
                                             (oldPlacing.front() - newPlacing.front()));
        }
    }
    // Read back only now, so that it includes the wall shift.
    host::Point3d position;
    if (auto reference = host::OpenForRead<host::BlockReference>(equipment))
        position = reference->Position();
    const std::vector<host::Point3d> newConnect = ConnectPoints(equipment);
    // The records of one equipment share its final position as target. If the index no longer
    // exists, the new point is set to the old one, and ScaleStepCommand then gets an offset of
    // zero.
    for (StConnect& record : records) {
        record.target = position;
        const auto j = static_cast<std::size_t>(record.index);
        record.newPoint = j < newConnect.size() ? newConnect[j] : record.oldPoint;
        // Appended in the order in which the equipment was found; the records wait here for
        // KX_SCALE_STEP.
        ScaleStepQueue().push_back(std::move(record));
    }
}

// A duct piece's duct data "単線倍率:" (its single-line factor) set to factor x its $P01 attribute
// ($P01 empty counts as 1), written with six decimals; nothing for another route kind or data
// without that item.
void SetSingleLineFactor(host::ObjectId piece, double factor)
{
    // Serves both to find the item and to write it back, so the two cannot drift apart.
    constexpr std::wstring_view kKey = L"単線倍率:";
    int routeKind = 0, second = 0;
    if (KxceComn_GetRouteKind(piece, routeKind, second) != 0 || routeKind != 2)
        return;
    auto para = hostutil::XDataStrings(piece, duct::kDuctParaRecordApp);
    if (!para)
        return;
    // Only the first matching item is changed. The whole list is written back, so the other items
    // keep their values and order.
    const auto item = std::find_if(para->begin(), para->end(), [&](const std::wstring& text) {
        return text.starts_with(kKey);
    });
    if (item == para->end())
        return;
    CAttributeData attributes;
    const std::wstring multiplier = attributes.GetValueAttID(piece, L"$P01");
    // With factor 0.5 and $P01 "1.5" the item becomes "単線倍率:0.750000"; with $P01 empty it becomes
    // "単線倍率:0.500000".
    const double value = factor * (multiplier.empty() ? 1.0 : host::WtoF(multiplier));
    *item = std::wstring(kKey) + host::Format(L"%lf", value);
    (void)hostutil::WriteXDataStrings(piece, duct::kDuctParaRecordApp, *para);
}

// A route mark rebuilt along the line between its two connection points, by its route kind.
void RedrawRouteMark(host::ObjectId mark)
{
    // The rebuild needs two connection points and two length marks. A mark with fewer of either is
    // left as drawn.
    const std::vector<host::Point3d> ends = ConnectPoints(mark);
    const std::vector<host::Point3d> lengths = MarksOn(mark, KXLENGTH_LAYER);
    if (ends.size() < 2 || lengths.size() < 2)
        return;
    // Raised before the rebuild, and only in a run that set scaleChangeRunning, that is with the
    // accessories setting on.
    if (scaleChangeRunning == 1)
        rescaleRedraw = 1;
    int routeKind = 0, second = 0;
    if (KxceComn_GetRouteKind(mark, routeKind, second) != 0)
        return;
    // A run whose root carries the mark attribute SM01 is rebuilt as every other one; wiring
    // marks are the wire-mark module's.
    if (routeKind != 3)
        (void)RootReplaceBlockByKind(routeKind, mark, ends[0], ends[1], lengths[0], lengths[1]);
}

// Looks the export up in a module that is already loaded and does not load it. The result is null
// when the module is absent, so callers test it before calling. The cast is unchecked: F has to
// match the export's real signature.
template <class F>
F BindWireMark(const wchar_t* name)
{
    const host::ModuleHandle module = host::FindLoadedModule(kWireMarkModule);
    if (module == host::ModuleHandle{})
        return nullptr;
    return reinterpret_cast<F>(ApiComn_GetProcAdrs(module, name));
}

// Closes the group that ScaleChangeCommand opens with "_UNDO BE". It is called there when no
// re-join is queued, otherwise by the last KX_SCALE_STEP, so a run that completes is one undo
// step.
void EndUndoGroup()
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"_UNDO", L"E"});
}

// The command belongs to the wire-count add-in: without the add-in loaded there are no notes to
// finish, and the name queued would only be reported as an unknown command.
void QueueChangeScale2()
{
    if (host::CommandStack::Get().Find(kChangeScale2Command) == nullptr)
        return;
    (void)ApiComn_sendCommand(kChangeScale2Command, true, false, true);
}

// The pieces connected to the equipment through its groups, and those connected to them through
// their own groups, each once.
host::ObjectIdList PiecesAroundEquipment(host::ObjectId equipment)
{
    // Goes two steps out: the direct neighbours by each group of the equipment, then their
    // neighbours by the root group of each. The equipment itself is not filtered out here; the
    // caller skips it.
    host::ObjectIdList around;
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(equipment, groups, false))
        return around;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList near;
        int count = 0;
        (void)RootComn_GetConnectBlock3(group, equipment, near, &count, 0, 0);
        for (const host::ObjectId n : near) {
            if (!ListHolds(around, n))
                around.push_back(n);
            // A piece without a root group is still listed, only its own neighbours are not
            // followed.
            const host::ObjectId nGroup = RootComn_GetRootGroups2(n, 0);
            host::ObjectIdList further;
            if (!nGroup.IsNull() &&
                RootComn_GetConnectBlock3(nGroup, n, further, &count, 0, 0) == 0)
                for (const host::ObjectId f : further)
                    if (!ListHolds(around, f))
                        around.push_back(f);
        }
    }
    return around;
}

// Hands the re-join of the record's last piece to KX_REJOB1, with the block the piece connects to
// as edit target and the part's target position as its point.
void RejoinWithRouteEditor(const StConnect& record, host::ObjectId block,
                           const host::Point3d& placed)
{
    if (PipeComn_PgetPartsType(block) == 0) {
        // The far side of the piece ends at other equipment: the pieces around it are taken
        // away for the re-join and brought back when it starts to drag.
        StConnect& first = ScaleStepQueue().front();
        for (const host::ObjectId id : PiecesAroundEquipment(block)) {
            // The record's own pieces stay out of the list: they are the ones being re-joined, and
            // one of them has just been brought back.
            if (id == block || ListHolds(record.pieces, id))
                continue;
            EraseForScaleStep(id);
            // Noted on the queue's front record, because the record passed in is only the caller's
            // copy and is gone when the step returns.
            first.restoreList.push_back(id);
        }
        // The callback is set only when there is something to bring back. ScaleStepCommand clears
        // it when the queue has run empty.
        if (!first.restoreList.empty())
            CDrag::notifyFunc(&ScaleStepRejobStart, nullptr, nullptr, nullptr);
    }
    // The watch and the preset are set before KX_REJOB1 is sent, so they are in place when it
    // starts. The point text is sent after the command name, since it is the input for that
    // command.
    BeginScaleStepWatch();
    routeedit::RouteEditPreset() = {1, block, placed, 0, 0, false};
    (void)ApiComn_sendCommand(L"KX_REJOB1", false, false, true);
    (void)ApiComn_sendCommand(PointText(record.target).c_str(), false, true, false);
}

}  // namespace

// Lives across commands: ScaleChangeCommand fills it and each KX_SCALE_STEP works on its front. A
// reference to an element goes stale once a record is added or erased.
std::vector<StConnect>& ScaleStepQueue()
{
    static std::vector<StConnect> queue;
    return queue;
}

// Drops the state only: it neither brings erased pieces back nor closes the undo group. With the
// queue empty and the chain marked closed, a KX_SCALE_STEP still to come returns without doing
// anything.
void ResetScaleChange()
{
    ScaleStepQueue().clear();
    scaleChangeRunning = 0;
    rescaleRedraw = 0;
    ScaleStepChainOpen() = false;
}

// For folder "P\", field4 "A", symbol "B", scale 50, field3 "C" and extension "dxf" the result is
// "P\AB_50-C.dxf". The folder has to end in a backslash already, and the scale loses its fraction:
// 33.3 is written as 33.
std::wstring SymbolFileName(std::wstring_view folder, std::wstring_view field4,
                            std::wstring_view symbolName, double scale, std::wstring_view field3,
                            std::wstring_view extension)
{
    return host::Format(L"%s%s%s_%d-%s.", std::wstring(folder), std::wstring(field4),
                        std::wstring(symbolName), static_cast<int>(scale), std::wstring(field3)) +
           std::wstring(extension);
}

// Sorts the block references of model space by kind, then rescales the equipment, switches the
// route groups and rebuilds the marks. Re-joins need the route editor, so they are only queued
// here and run afterwards as a chain of KX_SCALE_STEP commands, with the undo group left open
// until the chain ends.
void ScaleChangeCommand()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectIdList entities;
    {
        auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return;
        // A snapshot of the ids: blocks added by the redraws below are not visited by the scan.
        entities = space->EntityIds();
    }
    ScaleChangeValues& values = ScaleChange();
    // With the setting on, an unchanged scale ends the command, before the undo group is opened.
    // With it off, the work is done even when the scale is the same.
    if (Settings().leaveAccessoriesScale) {
        if (values.registered == values.current)
            return;
        scaleChangeRunning = 1;
    } else {
        scaleChangeRunning = 0;
    }
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"_UNDO", L"BE"});

    const double scale = KxComn_GetGlobalScale();
    // Divided by 100 where it is used as a factor: a display value of 50 gives 0.5.
    const double display = DisplayFactor(scale);
    // The scan mostly sorts into these lists, and the redraws follow once the kinds are known. An
    // id can stand in wiring as well as in one of the other lists.
    host::ObjectIdList equipment, parts, wireSizes, marks, wiring;
    for (const host::ObjectId id : entities) {
        host::ObjectId definition;
        {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            definition = reference->BlockRecordId();
        }
        // A reference whose definition cannot be opened is reported and left out, and the run goes
        // on with the next one.
        if (!host::OpenForRead<host::BlockRecord>(definition)) {
            host::Print(L"\nブロック図形に異常が検出されました、監査を行ってください。");
            continue;
        }
        // Blocks without link data do not belong to the linked parts. Those with no connection
        // point, or with two or more, keep their scale.
        if (!hostutil::XDataStrings(id, kxcomn::kLinkApp)) {
            // A plain symbol with one connection point is sized by the display factor.
            if (ConnectPoints(id).size() == 1)
                if (auto reference = host::OpenForWrite<host::BlockReference>(id))
                    (void)reference->SetScaleFactors(
                        SignedScale(reference->ScaleFactors(), display / 100.0));
            continue;
        }
        const int kind = PipeComn_PgetPartsType(id);
        if (kind == 0) {
            equipment.push_back(id);
        } else if (kind == 1) {
            // Zeroed, so the name is an empty string if the call writes nothing, and the part then
            // falls through to the general list.
            wchar_t name[260] = {};
            (void)KxComn_GetIDByBlockName(id, name);
            const std::wstring partName = host::ToUpperWide(name);
            // Tested before the name: a part with wire size data goes to wireSizes even if its
            // name starts with RTM, and is then not rebuilt as a mark.
            if (hostutil::XDataStrings(id, L"KX_WIRESIZE"))
                wireSizes.push_back(id);
            else if (partName.starts_with(L"RTM"))
                marks.push_back(id);
            else
                parts.push_back(id);
            // Only for parts that no route piece of their groups touches.
            if (ConnectedGroupPieces(id).empty())
                (void)KxceComn_ReMakeLeaderAnnoSelf(id);
            int routeKind = 0, second = 0;
            if (KxceComn_GetRouteKind(id, routeKind, second) == 0 && routeKind == 3)
                wiring.push_back(id);
        } else if (kind != -1) {
            parts.push_back(id);
        }
    }

    if (!wireSizes.empty())
        if (auto change = BindWireMark<ChangeTextScaleFunc>(kChangeTextScaleExport))
            change(wireSizes);
    // The export gets the scale registered before this run, which is why values.registered is
    // updated only at the end.
    if (scaleChangeRunning == 1) {
        rescaleRedraw = 1;
        if (!wiring.empty())
            if (auto change =
                    BindWireMark<ChangeBrokenSymbolScaleFunc>(kChangeBrokenSymbolScaleExport))
                change(wiring, values.registered);
    }

    // An empty setting stays empty. Adding the backslash to it would turn the file names into
    // paths from the root of the drive.
    std::wstring folder = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    // Comes before the route groups are redrawn, so the pieces touching the equipment are looked
    // up with their lines as the scan found them. This loop also fills the queue tested at the
    // end.
    for (const host::ObjectId id : equipment)
        RescaleEquipment(id, scale, folder);

    // Duct pieces take the single-line factor of the new scale; the route groups of parts and
    // pieces linked at kind 0 are redrawn for it.
    host::ObjectIdList groups;
    // The factor is written for each duct part, whatever its link kind; the kind decides only
    // whether its groups are redrawn. Collecting the groups first means that a group shared by
    // many parts is redrawn once, with the factors of all its parts already set.
    for (const host::ObjectId id : parts) {
        SetSingleLineFactor(id, display / 100.0);
        if (GetLinkKindById(id) != 0)
            continue;
        host::ObjectIdList own;
        if (KxceComn_GetObjectGroups(id, own, false))
            for (const host::ObjectId group : own)
                if (!ListHolds(groups, group))
                    groups.push_back(group);
    }
    for (const host::ObjectId group : groups) {
        host::ObjectIdList members;
        // The group is closed again before its members are switched.
        if (auto opened = host::OpenForRead<host::Group>(group))
            members = opened->AllEntityIds();
        if (members.empty())
            continue;
        int routeKind = 0, second = 0;
        // The first member decides the route kind for the whole group.
        if (KxceComn_GetRouteKind(members.front(), routeKind, second) != 0)
            continue;
        // Members that are double-line now stay double-line.
        if (routeKind == 1)
            ChgeComn_RootSingle(members, 0, nullptr, true);
        else if (routeKind == 2)
            ChgeComn_SwitchToSingle(members, 1.0, kSwitchWholeGroup);
        // Set again after each group, so the next group and the marks start with the flag raised
        // whatever the switch did to it.
        if (scaleChangeRunning == 1)
            rescaleRedraw = 1;
    }

    for (const host::ObjectId mark : marks)
        RedrawRouteMark(mark);

    auto& queue = ScaleStepQueue();
    if (!queue.empty()) {
        // The first record's pieces are taken away now; its step brings back the one it is about
        // to re-join.
        for (const host::ObjectId piece : queue.front().pieces)
            EraseForScaleStep(piece);
        (void)host::StatusProgress().Start(kScaleStepProgressLabel, 0,
                                           static_cast<int>(queue.size()));
        // Set before the step is sent: a step that finds the queue empty ends the undo group only
        // if the chain is marked open.
        ScaleStepChainOpen() = true;
        (void)ApiComn_sendCommand(L"KX_SCALE_STEP", false, true, false);
    } else {
        // Nothing to re-join, so the closing work of the chain is done here.
        EndUndoGroup();
        QueueChangeScale2();
    }
    // Done last, after the old value has been used above. The next run compares against it to see
    // whether the scale has changed.
    values.registered = values.current;
    scaleChangeRunning = 0;
}

// One link of the chain: it handles the last piece of the front record, then sends itself again.
// The run that finds the queue empty restores the progress bar, closes the undo group and clears
// the drag callback.
void ScaleStepCommand()
{
    auto& queue = ScaleStepQueue();
    (void)host::StatusProgress().SetPosition(static_cast<int>(queue.size()));
    if (queue.empty()) {
        // A chain closed by the watch's cancel has nothing left to end.
        if (!ScaleStepChainOpen())
            return;
        ScaleStepChainOpen() = false;
        (void)host::StatusProgress().Restore();
        EndUndoGroup();
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        QueueChangeScale2();
        return;
    }
    // A copy, since the queue can change during the step while these values are still needed.
    const StConnect record = queue.front();
    const host::ObjectId piece = record.pieces.empty() ? host::ObjectId{} : record.pieces.back();
    bool restored = false;
    // The piece was erased when its record's turn came, so it is opened with the flag that admits
    // erased objects. It is brought back only if its definition can still be opened.
    if (auto reference = host::OpenForWrite<host::BlockReference>(piece, true)) {
        if (host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())) {
            (void)reference->Erase(false);
            // Switches undo recording on again for the piece.
            reference->DisableUndoRecording(false);
            restored = true;
        }
    }
    // A piece that cannot be brought back is given up. With pieces A and B and B lost, B is
    // dropped and the next step tries A. When none is left, the part is shown again and its record
    // removed, so the chain always gets shorter.
    if (!restored) {
        StConnect& first = queue.front();
        if (!first.pieces.empty())
            first.pieces.pop_back();
        if (first.pieces.empty()) {
            (void)SetVisible(first.part, true);
            // Has to come after SetVisible: the erase ends the life of the record that first
            // refers to.
            queue.erase(queue.begin());
        }
    } else {
        // Puts the part where its scaled connection point meets the old one. With target (0,0),
        // old point (10,0) and new point (6,0) the part goes to (4,0), so the connection point
        // lies at (10,0) again, where the piece ends. The re-join then takes it to the target.
        const host::Point3d placed = record.target + (record.oldPoint - record.newPoint);
        if (auto part = host::OpenForWrite<host::BlockReference>(record.part))
            (void)part->SetPosition(placed);
        // Any block reference in model space can be the partner except the piece itself.
        host::ObjectIdList candidates;
        if (host::Database* db = host::WorkingDatabase())
            if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
                for (const host::ObjectId id : space->EntityIds())
                    if (id != piece && host::OpenForRead<host::BlockReference>(id))
                        candidates.push_back(id);
        host::ObjectIdList blocks;
        (void)RootComn_GetConnectBlock4(candidates, piece, blocks, 0, 0);
        // With no block touching the piece there is nothing to re-join, so the step is closed at
        // once without starting the route editor.
        if (blocks.empty()) {
            ScaleStepRejobEnded();
        } else {
            RejoinWithRouteEditor(record, blocks.front(), placed);
        }
    }
    (void)ApiComn_sendCommand(L"KX_SCALE_STEP", false, true, false);
}

}  // namespace tarvo
