// The pipe run edit at a riser fitting: the elevation-fitting branch and the symbol-chain branch.
#include "tarvo/routeedit/edit/run_edit_at_end.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/route_mark_piece.h"
#include "tarvo/routeedit/edit/connected_part_tests.h"
#include "tarvo/routeedit/edit/edit_record_builders.h"
#include "tarvo/routeedit/edit/marker_routines.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/block_realign.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/common/routines/route_services.h"
#include "tarvo/routeedit/edit/run_edit_ends.h"
#include "tarvo/routeedit/edit/run_edit_relink.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include <algorithm>
#include <string>

namespace tarvo::routeedit {

namespace {

constexpr int kRunPieceClass = 1;
constexpr int kRunFittingClass = 2;
constexpr int kRunEquipmentClass = 5;
constexpr int kRunElbow = 2;
constexpr int kRunTee = 3;
constexpr int kRunSlopeElbow = 5;
constexpr int kRunSlopeTee = 6;
constexpr int kRunSlopeSymbol = 7;
constexpr int kRunStandSymbol = 8;
constexpr int kRunEquipmentAtRiser = 10;

// The three values the record builders read while the run edit adds its records; 0 again on
// every way out.
class RunEditContext {
public:
    // Construction sets nothing. RouteEdit_RunEditAtEnd fills the three values, and the two
    // branches write the side value again once the far end of the moving piece is known. The
    // object has to outlive the calls that add records.
    RunEditContext() : m_state(RouteEditStateValue()) {}
    ~RunEditContext()
    {
        m_state.runPairValue = 0;
        m_state.runKindValue = 0;
        m_state.runSideValue = 0;
    }
    RunEditContext(const RunEditContext&) = delete;
    RunEditContext& operator=(const RunEditContext&) = delete;
    RouteEditState& State() { return m_state; }

private:
    RouteEditState& m_state;
};

host::Point3d RunFarPoint(host::ObjectId part, const host::Point3d& from)
{
    // The result starts as the given point, so a lookup that finds no other end and leaves it
    // alone yields that same point.
    host::Point3d far = from;
    (void)KxComn_GetFarConnectPoint(part, from, far);
    return far;
}

host::ObjectIdList RunPartsAt(host::ObjectId part, const host::Point3d& at, int partClass)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock5(RouteEditStateValue().pipeEditGroup, part, at, found, nullptr,
                                    partClass, 0);
    // The part itself is taken out, so a non-empty result means that another part of the class is
    // at the point.
    std::erase(found, part);
    return found;
}

// A copy of the chosen elbow at `at`, turned half a turn. A mirrored copy is repaired first
// (when the repair is on) so that turning it, which makes its X scale positive, keeps its bend.
host::ObjectId PlaceTurnedElbowCopy(const host::Point3d& at)
{
    const host::ObjectId copy = KxceComn_DuplicatePartBlock(RouteEditStateValue().chosenElbow);
    if (copy.IsNull())
        return copy;
    DuctCore_SetBlockPosition(copy, at);
    // The scale starts at 1, so if the read leaves it alone the copy counts as not mirrored.
    double xScale = 1.0;
    (void)GetBlockRotationById(copy, &xScale);
    if (xScale < 0.0 && IsMirrorRepairEnabled())
        (void)NormaliseMirroredPartBlock(copy);
    // The rotation is read after the repair, which may have changed it. A copy standing at 90
    // degrees is set from 90 + 180 = 270.
    const double rotation = DuctCore_Round3(GetBlockRotationById(copy, nullptr));
    SetBlockRotationById(copy, KXComn_AngleAptitude(rotation + 180.0));
    return copy;
}

// The new piece from `from` to `to`, of the moving piece's material; null when it cannot be made.
host::ObjectId MakeJoiningPiece(host::ObjectId movingPiece, const host::Point3d& from,
                                const host::Point3d& to)
{
    host::ObjectId made;
    // A zero result with a null id counts as a failure too, so callers need to test just the
    // returned id.
    if (PipeComn_MakeRouteMarkPiece(movingPiece, {from, to}, &made) != 0 || made.IsNull())
        return {};
    (void)RootReplaceBlockByKind(1, made, from, to, from, to);
    return made;
}

// The copy and the new piece become provisional members of the pipe edit group.
void AddProvisional(host::ObjectId copy, host::ObjectId piece)
{
    // The connection searches in RunPartsAt are given this same group, so the copy and the piece
    // have to join it before the branch tests whether they meet. A null id is skipped, which lets
    // the copy be added alone when the joining piece could not be made.
    RouteEditState& state = RouteEditStateValue();
    for (const host::ObjectId id : {copy, piece}) {
        if (id.IsNull())
            continue;
        state.provisionalPieces.push_back(id);
        std::wstring name;
        (void)RootComn_AddGroupMember(state.pipeEditGroup, id, name);
    }
}

void RunRefillPoints(RouteEditPart& record, host::ObjectId part)
{
    // Both point lists are read from the part as it stands now, so this has to follow the turn.
    // Called earlier, it would leave the record with the connection points of the old position.
    record.movedPoints = ConnectPointsOfPart(part);
    record.initialPoints = record.movedPoints;
}

// What one call works on.
struct RunEditCall {
    RouteEditModel& model;
    CDrag& drag;
    int& previewCounter;
    int pieceIndex;
    // The model holds its records through pointers, so this reference stays good while the
    // branches append more records to the list.
    RouteEditPart& record;  // the fitting's record
    host::ObjectId movingPiece;
    host::ObjectId fitting;
    int kind;
    // The count is taken before the branches add anything, so RelinkRunEdit can tell older records
    // from those of this call. With 6 records before, the first one added has index 6.
    std::size_t partsBefore;
};

void RecordRunTurn(RouteEditPart& record, int mode, double rotation, double turn)
{
    // The mode says how the part took part: 1 the fitting of the elevation branch, 2 a slope
    // symbol saved with no turn, 3 the fitting of the symbol chain, 4 another part of that chain.
    // A non-zero mode also makes RouteEdit_RunEditAtEnd leave the part alone next time.
    record.runMode = mode;
    record.savedRotation = rotation;
    record.runTurn = turn;
}

// Puts a half-turned copy of the chosen elbow at the fitting's insertion point, turns the fitting
// by a quarter or three quarters, and joins the two with a new piece. The copy and the piece then
// get records and are linked into the model. The order matters: neighbours are searched before the
// turn, while the new piece's end is read after it.
void ElevationFittingBranch(RunEditCall& call, RunEditContext& context, host::ObjectIdList& runList)
{
    // When parts beyond the branch were collected, they are all this call contributes: nothing is
    // turned and no copy is made.
    if (RouteEdit_CollectBeyondBranch(call.movingPiece, call.fitting, runList) > 0)
        return;
    // The fitting goes to the front of the list, which is why the failure path below can take it
    // out again by erasing the first entry.
    runList.insert(runList.begin(), call.fitting);
    const host::Point3d w = RuleComn_getInsertPos(call.fitting);
    // The point starts as the insertion point, so the searches below still have a place to look
    // when no connection point is found.
    host::Point3d o = w;
    double distance = 0.0;
    (void)RootComn_GetNearConnectPoint(call.fitting, w, o, distance);
    // Searched before the fitting is turned, while its connection at this point is still where its
    // neighbours meet it. The list is used again near the end for the slope symbols.
    const host::ObjectIdList fittingsAtO = RunPartsAt(call.fitting, o, kRunFittingClass);
    if (const host::ObjectIdList equipment = RunPartsAt(call.fitting, o, kRunEquipmentClass);
        !equipment.empty()) {
        const int index = FindMoveEntryById(call.model, equipment.front());
        if (index >= 0 && static_cast<std::size_t>(index) < call.partsBefore)
            call.model.parts[static_cast<std::size_t>(index)]->runMode = kRunEquipmentAtRiser;
    }
    const host::ObjectId elbow = RouteEditStateValue().chosenElbow;
    const host::Point3d e1 = RunFarPoint(elbow, w);
    // This is the direction of the chosen elbow itself, not of the turned copy. It is stored as
    // the copy's run angle further down.
    const double a = RootComn_Get2PointAngle(RuleComn_getInsertPos(elbow), e1);

    const host::ObjectId copy = PlaceTurnedElbowCopy(w);
    if (copy.IsNull()) {
        runList.erase(runList.begin());
        return;
    }
    // The far end of the moving piece decides which end of the copy is used: t is the copy's end
    // away from it, where the new piece starts.
    const host::Point3d p = RunFarPoint(call.movingPiece, w);
    const host::Point3d t = RunFarPoint(copy, p);
    context.State().runSideValue = PieceFarEndNearerSecond(call.fitting, p) ? 1 : 0;

    const int q = duct::WholeDirectionDegrees(w, t);
    const int g = duct::WholeDegreeAngle(q - duct::WholeDirectionDegrees(p, w));
    // The turn follows the side on which the copy leaves the run. If the moving piece runs towards
    // w at 0 degrees and the copy points to 90, g is 90 and the fitting turns by 90. If the copy
    // points to 270, g is 270 and it turns by 270.
    const double turn = g < 180 ? 90.0 : 270.0;
    // The rotation has to be read before the turn, because it is the value saved for putting the
    // fitting back.
    const double r0 = GetBlockRotationDegrees(call.fitting);
    (void)SetBlockRotationDegrees(call.fitting, r0 + turn);
    // Recorded at once, so that the drag's cancel turns the fitting back whatever follows.
    RecordRunTurn(call.record, 1, r0, turn);
    RunRefillPoints(call.record, call.fitting);

    // Read after the turn, so the new piece ends at the fitting's connection in its new position.
    const host::Point3d far = RunFarPoint(call.fitting, w);
    const host::ObjectId piece = MakeJoiningPiece(call.movingPiece, t, far);
    AddProvisional(copy, piece);

    host::Point3d o1, o2, o3;
    unsigned copyRecord = 0;
    // The call hands back the index of the copy's record and three points of the copy, which the
    // meeting test and the piece record below depend on.
    AddLinkedPartRecord(call.drag, call.previewCounter, call.model, call.movingPiece, copy, 0,
                        host::Point3d(), o1, o2, o3, copyRecord);
    call.model.parts[copyRecord]->runAngle = KXComn_AngleAptitude(DuctCore_Round3(a));
    // Without a joining piece the branch ends here: the fitting stays turned and the copy keeps
    // its record, but no piece record is added and nothing is relinked.
    if (piece.IsNull())
        return;

    // The copy has to meet a run piece at its second or third point before the new piece is
    // recorded. The copy itself is left out of the search, and the new piece can be found because
    // it has already joined the group.
    bool met = !RunPartsAt(copy, o2, kRunPieceClass).empty() ||
               !RunPartsAt(copy, o3, kRunPieceClass).empty();
    if (!met) {
        // For these four kinds a run piece at the first point is accepted as well. With any other
        // kind, a piece met just there does not count.
        const int detail = DuctCore_GetPartKindDetail(copy);
        if (detail == 51 || detail == 52 || detail == 53 || detail == 9)
            met = !RunPartsAt(copy, o1, kRunPieceClass).empty();
    }
    if (!met)
        return;
    AddPieceRecord(call.drag, call.previewCounter, call.model, 0, piece, copyRecord, 0, o2);
    // The record just added is the last one: with 4 piece records before, the list now has 5 and
    // the index is 4.
    const int newPieceRecord = static_cast<int>(call.model.pieces.size()) - 1;

    call.record.pointSource = 1;
    for (const host::ObjectId fitting : fittingsAtO) {
        if (PipeComn_PgetPartsType(fitting) != kRunSlopeSymbol)
            continue;
        // The search stops before the copy's record, so it covers records that were there earlier.
        // The symbol's present rotation is saved with a turn of 0, because this branch does not
        // turn it.
        for (std::size_t i = 0; i < copyRecord && i < call.model.parts.size(); ++i)
            if (call.model.parts[i] && call.model.parts[i]->part == fitting)
                RecordRunTurn(*call.model.parts[i], 2, GetBlockRotationDegrees(fitting), 0.0);
    }
    RelinkRunEdit(call.model, {.movingRecord = call.pieceIndex,
                               .newPieceRecord = newPieceRecord,
                               .copyRecord = copyRecord,
                               .partsBefore = call.partsBefore,
                               .fitting = call.fitting,
                               .copyPoint = t,
                               .fittingPoint = far,
                               .endMark = call.kind});
}

// Does for a stand symbol what the elevation branch does for a riser, but turns the whole chain of
// parts up to the nozzle about the nozzle's insertion point. The elbow copy is placed at that
// centre and joined to the turned fitting by a new piece.
void SymbolChainBranch(RunEditCall& call, RunEditContext& context, host::ObjectIdList& runList,
                       std::vector<int>& indexList)
{
    host::ObjectId nozzle;
    // The chain has to end in class 1 or 6. Otherwise the branch stops with nothing turned, though
    // runList keeps what the walk put into it.
    const int nozzleClass = RouteEdit_FollowSymbolChain(call.fitting, nozzle, runList);
    if (nozzleClass != 1 && nozzleClass != 6)
        return;
    indexList.clear();
    // The ids are mapped to record indices now, before the copy gets its record, so the index list
    // covers the chain alone.
    MapIdsToMoveEntries(call.model, runList, indexList);
    const host::Point3d h = RuleComn_getInsertPos(nozzle);
    // The fitting's insertion point is kept from before the turn. The direction q2 is measured to
    // it, and the fitting's far end is later searched from it.
    const host::Point3d b = RuleComn_getInsertPos(call.fitting);
    const host::ObjectId copy = PlaceTurnedElbowCopy(h);
    if (copy.IsNull())
        return;
    const host::Point3d o = RunFarPoint(call.movingPiece, h);
    const host::Point3d t = RunFarPoint(copy, o);
    context.State().runSideValue = PieceFarEndNearerSecond(call.fitting, o) ? 1 : 0;

    const int q = duct::WholeDirectionDegrees(h, t);
    const int q2 = duct::WholeDirectionDegrees(o, b);
    const int q3 = duct::WholeDegreeAngle(q2 + 180.0);
    // With the moving piece running towards the fitting at 0 degrees, q2 is 0 and q3 is 180. A
    // copy pointing to 90 then gives a turn of 90, and one pointing to 270 gives 270.
    const double turn = duct::WholeDegreeAngle(q - q2) < 180 ? 90.0 : 270.0;
    std::vector<host::Point3d> positions;
    std::vector<double> rotations;
    // Entry i of positions and rotations belongs to entry i of runList. The loop below stores them
    // as each part's saved place, so runList must not be reordered in between.
    RealignBlocksAroundCentre(runList, h, q3, turn, positions, rotations, false);
    // Every part turned is recorded at once, so that the drag's cancel puts it back.
    for (std::size_t i = 0; i < runList.size() && i < positions.size() && i < rotations.size();
         ++i) {
        RouteEditPart* record = nullptr;
        // The fitting's record comes straight from the call, while the other parts are looked up
        // by id. Parts of the chain without a record in the model are passed over.
        if (runList[i] == call.fitting) {
            record = &call.record;
        } else if (const int index = FindMoveEntryById(call.model, runList[i]); index >= 0) {
            record = call.model.parts[static_cast<std::size_t>(index)].get();
        }
        if (record == nullptr)
            continue;
        RecordRunTurn(*record, runList[i] == call.fitting ? 3 : 4, rotations[i], turn);
        record->savedPosition = positions[i];
    }
    RunRefillPoints(call.record, call.fitting);
    // The other turned parts need fresh connection points too. The fitting's own record is left
    // out because it was refilled just above.
    for (const int index : indexList)
        if (index >= 0 && static_cast<std::size_t>(index) < call.model.parts.size() &&
            call.model.parts[static_cast<std::size_t>(index)] &&
            call.model.parts[static_cast<std::size_t>(index)].get() != &call.record) {
            RouteEditPart& other = *call.model.parts[static_cast<std::size_t>(index)];
            RunRefillPoints(other, other.part);
        }

    // The fitting has been realigned by now, so this is its end away from the old insertion point
    // b, and the new piece is drawn to it.
    const host::Point3d u = RunFarPoint(call.fitting, b);
    const host::ObjectId piece = MakeJoiningPiece(call.movingPiece, t, u);
    AddProvisional(copy, piece);
    host::Point3d o1, o2, o3;
    unsigned copyRecord = 0;
    AddLinkedPartRecord(call.drag, call.previewCounter, call.model, call.movingPiece, copy, 0,
                        host::Point3d(), o1, o2, o3, copyRecord);
    // As in the elevation branch, a missing piece leaves the turned parts and the copy's record in
    // place but skips the piece record and the relink.
    if (piece.IsNull())
        return;
    // No test for a met run piece comes first here: the piece is recorded as soon as it exists, at
    // the copy's second point.
    AddPieceRecord(call.drag, call.previewCounter, call.model, 0, piece, copyRecord, 0, o2);
    call.record.pointSource = 1;
    RelinkRunEdit(call.model, {.movingRecord = call.pieceIndex,
                               .newPieceRecord = static_cast<int>(call.model.pieces.size()) - 1,
                               .copyRecord = copyRecord,
                               .partsBefore = call.partsBefore,
                               .fitting = call.fitting,
                               .copyPoint = t,
                               .fittingPoint = u,
                               .endMark = 0});
}

}  // namespace

// Checks the two record indices, sets the values the record builders read, and picks one way by
// the fitting's kind and view number. The elevation and symbol branches turn parts and add
// records, the third way just collects ids into runList, and any other fitting changes nothing in
// the model.
void RouteEdit_RunEditAtEnd(int /*side*/, RouteEditModel& model, int pieceIndex, int partIndex,
                            CDrag& drag, int& previewCounter, host::ObjectId movingPiece,
                            host::ObjectId fitting, host::ObjectIdList& runList,
                            std::vector<int>& indexList)
{
    // Both indices must name a filled record, since the branches use them without testing again.
    // On a refusal runList and indexList are left untouched.
    if (pieceIndex < 0 || static_cast<std::size_t>(pieceIndex) >= model.pieces.size() ||
        !model.pieces[static_cast<std::size_t>(pieceIndex)] || partIndex < 0 ||
        static_cast<std::size_t>(partIndex) >= model.parts.size() ||
        !model.parts[static_cast<std::size_t>(partIndex)] || fitting.IsNull())
        return;
    // A part a run edit has turned already keeps its first saved place: turned again, the
    // drag's cancel could only put it back to the first turn.
    if (model.parts[static_cast<std::size_t>(partIndex)]->runMode != 0)
        return;
    // Created after the refusals and before the first value is set, so the three values are
    // cleared on each return from here on.
    RunEditContext context;
    RouteEditState& state = context.State();
    const int kind = PipeComn_PgetPartsType(fitting);
    const int view = GetPartVsNo(fitting, 1);
    state.runKindValue = kind;
    state.runSideValue = 0;
    // This has to be set before a branch runs, because the records are built inside the branches.
    state.runPairValue = EndsMeetSameOrder(movingPiece, state.chosenElbow) ? 1 : 0;
    RunEditCall call{model,
                     drag,
                     previewCounter,
                     pieceIndex,
                     *model.parts[static_cast<std::size_t>(partIndex)],
                     movingPiece,
                     fitting,
                     kind,
                     model.parts.size()};
    const bool bend = kind == kRunElbow || kind == kRunSlopeElbow;
    const bool branch = kind == kRunTee || kind == kRunSlopeTee;
    // The view ranges differ by kind: a bend with view 5 takes the elevation branch, while a tee
    // with view 5 matches nothing. Either one with view 2 just has the parts beyond it collected,
    // and view 0, the result for a part without the number, does nothing for both.
    if ((bend && view >= 3 && view <= 6) || (branch && (view == 3 || view == 4)))
        ElevationFittingBranch(call, context, runList);
    else if ((bend || branch) && (view == 1 || view == 2))
        (void)RouteEdit_CollectBeyondBranch(movingPiece, fitting, runList);
    else if (kind == kRunStandSymbol)
        SymbolChainBranch(call, context, runList, indexList);
}

}  // namespace tarvo::routeedit
