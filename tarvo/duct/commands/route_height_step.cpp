// The height difference of a stretch of a straight rectangular duct piece: the layout of the two
// offset fittings, their records, and the cut of the piece at both.
#include "tarvo/duct/commands/route_height_step.h"

#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/commands/route_length_fix.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/block_anno_texts.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// Slack required beyond the two fitting lengths when the layout is checked. With fittings 200 long
// the span between the crossings must be at least 2 * 200 + 10 = 410; exactly 410 still passes.
constexpr double kStepClearanceMm = 10.0;
// Bounds the detour over a point in LiesBetween. A point on the line but e beyond an end adds 2e
// to the path, so an overshoot of up to 0.5 mm still counts as between.
constexpr double kBetweenToleranceMm = 1.0;
// Shared by the two connection queries: the one that finds a part to take the defaults from, and
// the one that finds out which piece touches the first fitting.
constexpr int kStepPartClass = 2;

// The foot of the perpendicular from point on the segment start-end; nullopt when it falls
// beyond either end or the segment has no length.
std::optional<Point3d> FootOnSegment(const Point3d& point, const Point3d& start,
                                     const Point3d& end)
{
    // Works in plan: the z of the picked point plays no part, and a segment that runs straight up
    // has no plan length and gives nullopt.
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared <= 0.0)
        return std::nullopt;
    // Fraction of the way from start to end. For a segment from (0,0) to (1000,0) and a pick at
    // (250,80), t is 250000 / 1000000 = 0.25 and the foot is (250,0).
    const double t = ((point.x - start.x) * dx + (point.y - start.y) * dy) / lengthSquared;
    if (t < 0.0 || t > 1.0)
        return std::nullopt;
    // The height is interpolated with the same fraction, so the foot lies on the segment even when
    // its two ends differ in z.
    return Point3d(start.x + t * dx, start.y + t * dy, start.z + t * (end.z - start.z));
}

// Expects ux, uy as a plan direction of length 1, otherwise distance is scaled with it. A negative
// distance goes backwards, and z is kept from the starting point.
Point3d Along(const Point3d& from, double ux, double uy, double distance)
{
    return Point3d(from.x + ux * distance, from.y + uy * distance, from.z);
}

bool LiesBetween(const Point3d& point, const Point3d& a, const Point3d& b)
{
    // On the stretch a-b the two partial distances add up to the whole. For a at 0, b at 1000 and
    // a point at -150 they add up to 150 + 1150 = 1300, which is 300 too much, so the point is
    // refused.
    return std::fabs(a.DistanceTo(b) - (point.DistanceTo(a) + point.DistanceTo(b))) <=
           kBetweenToleranceMm;
}

// The result of the read is dropped. The text starts empty, so an item the call does not fill in
// comes back as an empty string.
std::wstring StepAttr(ObjectId id, const wchar_t* key)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, key, value);
    return value;
}

std::wstring HeightText(double heightMm)
{
    return KxComn_RealFormat(heightMm, RealPrecision(), 0);
}

// What a pass reads of the picked piece before anything changes.
struct StepPiece {
    // A null group does not stop the pass from reading the piece, but the cut at the end is
    // skipped without one.
    ObjectId id, group;
    std::wstring heightText;  // S401 as written
    double height = 0.0;
    int width = 0, depth = 0;
    std::wstring number;  // S501
    bool elevations = false;
    // Stays 0 when no elevations are kept, so adding it to a height is harmless in that case.
    double floorLevel = 0.0;  // of the piece's floor, when elevations are kept
    std::wstring floorLevelText, floorName;
    Point3d start, end;
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    bool doubleLine = false;
    // The piece's link strings, copied onto both new fittings when there are any.
    host::StringList link;
};

// Both sides are reduced to yes or no before they are compared, so a mark other than 1 counts the
// same as no mark. The pass turns a disagreeing piece away and starts over.
bool BusMarkAgrees(ObjectId piece)
{
    const bool busMarked = host::WtoI(StepAttr(piece, L"$BD1")) == 1;
    return busMarked == (DuctEngine().attrDefaults.busDuct == 1);
}

// Collects plain values up front, so that the fittings and the raised stretch can be written from
// them after the cut has replaced the piece.
StepPiece ReadStepPiece(ObjectId piece)
{
    StepPiece p;
    p.id = piece;
    p.heightText = StepAttr(piece, L"S401");
    p.height = host::WtoF(p.heightText);
    p.width = host::WtoI(StepAttr(piece, L"S121"));
    p.depth = host::WtoI(StepAttr(piece, L"S122"));
    p.number = StepAttr(piece, L"S501");
    p.elevations = ElevationItemsKept();
    if (p.elevations) {
        p.floorLevel = DuctCore_GetFloorLevelText(1, piece, p.heightText, p.floorLevelText);
        p.floorName = StepAttr(piece, L"SFLN");
    }
    (void)RootComn_GetRootLineInfo(piece, nullptr, p.layer, p.linetype, p.lineWeight, p.colour);
    // Decides both how the fitting symbols are drawn and how they are added to the drawing, so
    // they match the piece they are set into.
    p.doubleLine = PartNameOf(piece).starts_with(L"RTM");
    (void)hostutil::ReadXDataStrings(piece, kxcomn::kLinkApp, p.link);
    p.group = RuleComn_getGroupID(piece, kDuctRouteKind);
    return p;
}

// The duct type, material and $P01 defaults from the first part connected to the piece in its
// group, or from the piece itself.
void LoadStepDefaults(const StepPiece& piece)
{
    // Stays empty when the piece has no group, and the defaults then come from the piece itself.
    ObjectIdList connected;
    if (!piece.group.IsNull())
        (void)RootComn_GetConnectBlock3(piece.group, piece.id, connected, nullptr,
                                        kStepPartClass, kDuctRouteKind);
    DuctCore_LoadAttrDefaults(connected.empty() ? piece.id : connected.front());
}

// Serves both fittings and the raised stretch, so their elevations are worked out alike: a height
// of 2500 on a floor level of 3000 gives an SELV of 5500.
void SetElevationItems(host::StringList& list, const StepPiece& piece, double heightMm)
{
    if (!piece.elevations)
        return;
    DuctCore_SetAttrSELV(list, HeightText(heightMm + piece.floorLevel));
    DuctCore_SetAttrSFLN(list, piece.floorName);
    DuctCore_SetAttrSELD(list, piece.floorLevelText);
}

// The fitting's KX_ATTR from the reducer table of the rectangular fitting folder.
void WriteStepFittingAttrs(ObjectId fitting, const StepPiece& piece, double heightMm,
                           const std::wstring& heightText)
{
    // Runs on a fitting that is already in the drawing, because the symbol code that selects the
    // folder is read from the entity.
    std::wstring tableName;
    (void)DuctCore_GetReducerTableName(1, &tableName);
    CAttributeData attributes;
    attributes.m_dScale = 1.0;
    const std::wstring folder = DuctCore_FittingRecordFolder(1, 0, GetPartSymbolCode(fitting));
    // When the table cannot be read the fitting stays without these attributes. Nothing has been
    // handed out by WriteData yet, so there is nothing to release.
    if (attributes.ReadData(folder + tableName, 0) != 0)
        return;
    // Filled by WriteData and released by WriteDataFree below. A return added between the two
    // would skip the release.
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    if (!lists.empty() && lists.front() != nullptr && !lists.front()->empty()) {
        // A reference into the first list, so the edits below change the table's own entries
        // before they are attached to the fitting.
        host::StringList& list = *lists.front();
        (void)attributes.SetAtAtt(&list, L"S501|", piece.number);
        (void)attributes.SetAtAtt(&list, L"S401|", heightText);
        SetElevationItems(list, piece, heightMm);
        if (DuctEngine().attrDefaults.busDuct == 1)
            DuctCore_SetAttrBD1(list, 1);
        (void)ApiComn_appendAttributesArray(fitting, kxcomn::kAttributeApp, &list, true);
    }
    attributes.WriteDataFree(lists);
}

// Makes one offset fitting at position and gives it the piece's line settings and records.
ObjectId MakeStepFitting(const StepPiece& piece, const Point3d& position, double angleDeg,
                         double heightMm, double stepMm)
{
    // The symbol maker works with shared engine lists. They are emptied first so that the
    // parameters read back after it do not carry entries of the previous fitting.
    DuctCore_ClearParaLists();
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> entity;
    Point3d armEnd1;
    Point3d armEnd2;
    if (DuctCore_MakeHopperSymbol(entity, 1, 0, 0, 0, position, angleDeg, armEnd1, armEnd2,
                                  piece.doubleLine ? 1 : 0, 0, 0, 0) != 0 ||
        !entity)
        return {};
    // Held as a local copy from here on, so the step value can be added to this fitting's record
    // without touching the engine's list.
    host::StringList para = DuctCore_GetRouteAttrArray();
    const ObjectId fitting = corner::AddRebuiltPiece(std::move(entity), piece.layer,
                                                     piece.linetype, piece.lineWeight,
                                                     piece.colour, piece.doubleLine ? 1 : 0);
    // A null id tells the pass that the fitting failed, and the cut is then left out.
    if (fitting.IsNull())
        return {};
    KxComn_ExChangeProperties(fitting, 0);
    if (!piece.link.empty())
        (void)hostutil::WriteXDataStrings(fitting, kxcomn::kLinkApp, piece.link);
    WriteStepFittingAttrs(fitting, piece, heightMm, HeightText(heightMm));
    // The step is stored with its sign: for a difference of 300 the first fitting gets 300 and the
    // second -300, since the duct returns to its old height there.
    const int add = 1;
    (void)DuctCore_SetOrAddParaValue(para, L"Z2:", HeightStepText(stepMm, RealPrecision()), &add);
    (void)StoreDuctParaRecord(fitting, para);
    DuctCore_StoreAttr(fitting);
    KxceComn_Draw3D(fitting, 0, 1);
    return fitting;
}

void RecordFor3D(const ObjectIdList& parts)
{
    // Hands over a copy, so the caller's list stays as it was whatever the call does with its own.
    ObjectIdList copy = parts;
    KxceComn_Draw3DList(copy, 0, 1);
}

// The piece of the first cut lying under the second point: the first piece when the
// perpendicular through the point meets it, else the second (the first when there is no other).
ObjectId PieceUnder(const ObjectIdList& pieces, const Point3d& point)
{
    // The list must not be empty; the caller checks that. If the first cut left pieces from 0 to
    // 1000 and from 1200 to 3000, a pick at 2000 gives t = 2 on the first one, so the second is
    // taken.
    Point3d start;
    Point3d end;
    if (RuleComn_rootPoint(pieces.front(), start, end, false) == 0 &&
        FootOnSegment(point, start, end))
        return pieces.front();
    return pieces.size() > 1 ? pieces[1] : pieces.front();
}

ObjectId MiddlePiece(const ObjectIdList& pieces, ObjectId firstFitting)
{
    // After the second cut the pieces lie on either side of the second fitting, and the wanted one
    // also touches the first fitting. Just the front piece is tested; if it does not touch, the
    // other is taken. The list must not be empty.
    ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(pieces.front(), touching, kStepPartClass, kDuctRouteKind);
    if (std::find(touching.begin(), touching.end(), firstFitting) != touching.end())
        return pieces.front();
    return pieces.size() > 1 ? pieces[1] : pieces.front();
}

bool HeightNoteFollowsElevation()
{
    // Either the engine variant together with its elevation annotation, or the elevation route
    // option together with the "EL" prefix, makes the note show an elevation.
    const DuctOptionSwitches& options = DuctOptions();
    return (options.rvmEngineVariant && options.elHeightAnnotation) ||
           (options.elRoute && DuctNote_Settings().HeightPrefix == L"EL");
}

void RaiseMiddlePiece(ObjectId middle, const StepPiece& piece, double newHeight)
{
    host::StringList attrs;
    // A piece without readable attributes is left as it is, its note included.
    if (hostutil::ReadXDataStrings(middle, kxcomn::kAttributeApp, attrs) !=
        hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    (void)attributes.SetAtAtt(&attrs, L"S401|", HeightText(newHeight));
    // Edits the same list as the S401 change, so height and elevation items reach the piece in one
    // write.
    SetElevationItems(attrs, piece, newHeight);
    if (DuctEngine().attrDefaults.busDuct == 1)
        DuctCore_SetAttrBD1(attrs, 1);
    (void)hostutil::WriteXDataStrings(middle, kxcomn::kAttributeApp, attrs);
    // The attributes are already stored at this point; what follows concerns the visible note
    // alone.
    if (!HeightNoteFollowsElevation())
        return;
    std::wstring sizeText;
    std::wstring heightNote;
    std::wstring useText;
    DuctCore_AccessBlockAnnoTexts(0, middle, sizeText, heightNote, useText);
    // The note shows the height above the floor level, unlike S401, which holds the plain height.
    // Without elevations the floor level is 0 and both are the same number.
    heightNote = DuctCore_ReplaceSignedValue(heightNote, HeightText(newHeight + piece.floorLevel));
    // Empty texts leave the size and use notes as they are.
    std::wstring keepSize;
    std::wstring keepUse;
    DuctCore_AccessBlockAnnoTexts(1, middle, keepSize, heightNote, keepUse);
    (void)host::Redraw(middle, static_cast<int>(host::RedrawMode::Show));
}

// Cuts the piece at both fittings and gives the stretch between them the new height, with the
// automatic notes off meanwhile so that the rebuilt pieces are not annotated anew.
void CutAtFittings(const StepPiece& piece, ObjectId first, ObjectId second,
                   const Point3d& secondPick, double newHeight)
{
    // Both fittings join the group before any cut, because MiddlePiece later looks for the first
    // fitting among the parts connected to a piece.
    std::wstring groupName;
    (void)RootComn_AddGroupMember(piece.group, first, groupName);
    (void)RootComn_AddGroupMember(piece.group, second, groupName);
    // A reference to the shared settings, while the next line takes a copy. Any return added
    // before the three switches are put back would leave the automatic notes off for later
    // commands.
    DuctNoteSettings& notes = DuctNote_Settings();
    const DuctNoteSettings kept = notes;
    notes.SizeNoteOn = notes.HeightNoteOn = notes.UseNoteOn = false;
    ObjectIdList firstCut;
    (void)RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, piece.id, first, firstCut, nullptr,
                               kDuctRouteKind, true, false, false);
    // If the first cut yields no pieces the second is skipped, but control still reaches the lines
    // that restore the notes.
    if (!firstCut.empty()) {
        // The original piece has been replaced by now, so the second cut has to be aimed at
        // whichever new piece runs under the second pick.
        const ObjectId underSecond = PieceUnder(firstCut, secondPick);
        RecordFor3D(firstCut);
        ObjectIdList secondCut;
        (void)RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, underSecond, second,
                                   secondCut, nullptr, kDuctRouteKind, true, false, false);
        if (!secondCut.empty()) {
            // The height is changed before the pieces are reported to the 3D view, so the view
            // receives the new height.
            RaiseMiddlePiece(MiddlePiece(secondCut, first), piece, newHeight);
            RecordFor3D(secondCut);
        }
    }
    notes.SizeNoteOn = kept.SizeNoteOn;
    notes.HeightNoteOn = kept.HeightNoteOn;
    notes.UseNoteOn = kept.UseNoteOn;
    PipeComn_UpdateDisplay();
}

// Again starts a new pass with a fresh pick, End leaves the command.
enum class StepPass { Again, End };

StepPass RunHeightStepPass()
{
    // All questions come first, then the layout check, and the fittings are made last, so a
    // cancelled or refused pass leaves no fitting behind.
    host::ObjectId picked;
    const int result = ChgeComn_PickRectDuctPiece(picked, 2);
    if (result == static_cast<int>(host::Status::Cancel))
        return StepPass::End;
    // A pick that failed without being cancelled, or a piece with the other bus mark, leads back
    // to the pick without a message.
    if (result != static_cast<int>(host::Status::Normal) || !BusMarkAgrees(picked))
        return StepPass::Again;
    const auto firstPick = host::PromptPoint({.prompt = LoadText(res::kFirstPointPrompt)});
    if (firstPick.status != host::Status::Normal)
        return StepPass::End;
    const auto secondPick = host::PromptPoint({.prompt = LoadText(res::kSecondPointPrompt)});
    if (secondPick.status != host::Status::Normal)
        return StepPass::End;
    // Read before the height prompt, which shows the S401 text of the piece.
    const StepPiece piece = ReadStepPiece(picked);
    LoadStepDefaults(piece);
    const auto answer = host::PromptReal(
        {.prompt = host::Format(LoadText(res::kHeightStepPrompt).c_str(),
                                piece.heightText.c_str())});
    // Relative and signed: on a piece at 2500 an answer of -300 puts the stretch at 2200.
    double difference = 0.0;
    if (answer.status == host::Status::Normal)
        difference = answer.value;
    else if (answer.status == host::Status::None)
        difference = piece.height;  // an empty answer takes the current height
    else
        return StepPass::End;
    // Without a difference there is no step to build, so the pass starts over.
    if (difference == 0.0) {
        host::Print(LoadText(res::kInvalidInput));
        return StepPass::Again;
    }
    double fittingLength = 0.0;
    (void)DuctCore_CalcReducerLength(1, 0, fittingLength, nullptr);
    Point3d start;
    Point3d end;
    if (RuleComn_rootPoint(picked, start, end, false) != 0)
        return StepPass::Again;
    HeightStepLayout layout;
    // A refusal is the resource id of the message to print, and 0 means that the layout has been
    // filled in.
    if (const unsigned refusal = LayOutHeightStep(start, end, firstPick.value,
                                                  secondPick.value, fittingLength, layout);
        refusal != 0) {
        host::Print(LoadText(refusal));
        return StepPass::Again;
    }
    // Fetched for the sake of d1 and d2, which are handed back unchanged. The width and depth
    // pairs are replaced by those of the piece, equal at both ends, so the fittings change the
    // height and not the size.
    double d1 = 0, d2 = 0, w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    DuctCore_GetSixSizes(d1, d2, w1, w2, h1, h2);
    DuctCore_SetCurrentSizes(d1, d2, piece.width, piece.width, piece.depth, piece.depth);
    const double newHeight = piece.height + difference;
    // The 3D view hears of the new fittings and the cut pieces once they are all in the run's
    // route group: before, it would take each fitting for a route of its own. A suspension the
    // caller holds stays its own.
    const bool suspendedBefore = tarvo::Queue3D().gbl3DSuspend != 0;
    KxceComn_Suspend3D(1, false);
    // The first fitting carries the old height and the step towards the new one; the second
    // carries the new height and the opposite step. Both share one angle.
    const ObjectId first =
        MakeStepFitting(piece, layout.first, layout.angleDeg, piece.height, difference);
    const ObjectId second =
        MakeStepFitting(piece, layout.second, layout.angleDeg, newHeight, -difference);
    if (!piece.group.IsNull() && !first.IsNull() && !second.IsNull())
        CutAtFittings(piece, first, second, secondPick.value, newHeight);
    // Lifted only if this pass set it, and after the cut, when the fittings and pieces belong to
    // the group.
    if (!suspendedBefore)
        KxceComn_Suspend3D(0, false);
    return StepPass::Again;
}

}  // namespace

unsigned LayOutHeightStep(const Point3d& start, const Point3d& end, const Point3d& firstPick,
                          const Point3d& secondPick, double fittingLengthMm,
                          HeightStepLayout& layout)
{
    // Each pick has its own message, and the first pick is reported first when both miss the
    // piece.
    const auto firstFoot = FootOnSegment(firstPick, start, end);
    if (!firstFoot)
        return res::kFirstPointNoCrossing;
    const auto secondFoot = FootOnSegment(secondPick, start, end);
    if (!secondFoot)
        return res::kSecondPointNoCrossing;
    const double span = firstFoot->DistanceTo(*secondFoot);
    if (2.0 * fittingLengthMm + kStepClearanceMm > span)
        return res::kPointsTooClose;
    // Cannot be 0 here, since a segment without length has already been refused by FootOnSegment.
    const double length = start.DistanceTo(end);
    const double ux = (end.x - start.x) / length;
    const double uy = (end.y - start.y) / length;
    const double half = fittingLengthMm / 2.0;
    layout.firstCrossing = *firstFoot;
    layout.secondCrossing = *secondFoot;
    // The picks may come in either order along the piece. With feet at 1000 and 2000 and half 100,
    // 1100 fits; with the feet swapped, 2100 lies outside and 1900 is taken instead.
    layout.first = Along(*firstFoot, ux, uy, half);
    if (!LiesBetween(layout.first, *firstFoot, *secondFoot))
        layout.first = Along(*firstFoot, ux, uy, -half);
    // Mirrors the first fitting by trying the backward direction first: 1900 for a foot at 2000,
    // or 1100 after the swap when 900 falls outside.
    layout.second = Along(*secondFoot, ux, uy, -half);
    if (!LiesBetween(layout.second, *firstFoot, *secondFoot))
        layout.second = Along(*secondFoot, ux, uy, half);
    // Measured between the final positions, with the second passed first, so swapping the picks
    // turns the angle round.
    layout.angleDeg = RootComn_Get2PointAngle(layout.second, layout.first);
    return 0;
}

std::wstring HeightStepText(double differenceMm, int decimals)
{
    // The cast cuts the fraction off towards zero instead of rounding: 299.7 becomes "299" and
    // -299.7 becomes "-299".
    if (decimals == 0)
        return host::Format(L"%d", static_cast<int>(differenceMm));
    return KxComn_RealFormat(differenceMm, decimals, 0);
}

}  // namespace tarvo::duct

void ChgeComn_DuctHeightDifference()
{
    // Each pass is complete in itself, so steps already built stay when the user cancels a later
    // one.
    while (tarvo::duct::RunHeightStepPass() == tarvo::duct::StepPass::Again) {
    }
}
