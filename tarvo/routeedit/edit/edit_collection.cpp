// The collection steps of the main route edit.
#include "tarvo/routeedit/edit/edit_collection.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/connected_parts.h"
#include "tarvo/routeedit/edit/drag_angles.h"
#include "tarvo/routeedit/edit/edit_record_builders.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

namespace tarvo::routeedit {

namespace {

constexpr int kCollectPieceClass = 1;
constexpr int kCollectFittingClass = 2;

// Reducers, hoppers, silencers, valves and the LJD140-family tees with an S3 value keep the run
// going through them.
bool SymbolKeepsRunInLine(host::ObjectId symbol)
{
    const std::wstring name = tarvo::PartNameOf(symbol);
    if (host::StartsWithCaseless(name, L"RBRD") || host::StartsWithCaseless(name, L"RBHP") ||
        host::StartsWithCaseless(name, L"RBMS") || host::StartsWithCaseless(name, L"RBV"))
        return true;
    // An RBT- name alone is not enough: with kind 0 the symbol falls through to false, and
    // otherwise DuctCore_VizA3 decides.
    if (host::StartsWithCaseless(name, L"RBT-") && DuctCore_GetLJD140Kind(symbol) != 0)
        return DuctCore_VizA3(symbol) != 0;
    return false;
}

// Counts one branch direction d against the directions o and t met before; true when the
// counter is above 1 afterwards.
bool CountBranchDirection(double d, double& o, double& t, int& counter)
{
    // Directions are compared within 1e-9 after both have gone through KXComn_AngleAptitude.
    const auto same = [](double a, double b) {
        return std::abs(KXComn_AngleAptitude(a) - KXComn_AngleAptitude(b)) < 1e-9;
    };
    // Opposite directions count as one. The sequence 0, 180, 90, 270, 45 takes the counter through
    // 1, 1, 2, 2, 3, and it goes no higher than 3.
    if (counter == 0) {
        o = d;
        counter = 1;
    } else if (counter == 1) {
        if (!same(d, o) && !same(d, o + 180.0)) {
            t = d;
            counter = 2;
        }
    } else if (counter == 2) {
        if (!same(d, o) && !same(d, t) && !same(d, o + 180.0) && !same(d, t + 180.0))
            counter = 3;
    }
    // The test is on the total, not on this call: once 0 and 90 have been met, another branch at 0
    // also returns true.
    return counter > 1;
}

}  // namespace

// Empties the pieces and then the parts, each from the back. The model itself and its members list
// stay, and a null model counts as done.
int ReleaseEditRecords(RouteEditModel* model)
{
    if (model == nullptr)
        return 0;
    while (!model->pieces.empty())
        model->pieces.pop_back();
    while (!model->parts.empty()) {
        RouteEditPart& part = *model->parts.back();
        part.movedPoints.clear();
        part.initialPoints.clear();
        part.flags.clear();
        model->parts.pop_back();
    }
    return 0;
}

// Removes each occurrence of the listed ids and keeps the order of the rest. The two arguments
// must be different lists, because others is walked while ids is being erased from.
void RemoveIdsOfList(host::ObjectIdList& ids, const host::ObjectIdList& others)
{
    for (const host::ObjectId other : others) {
        if (ids.empty())
            return;
        ids.erase(std::remove(ids.begin(), ids.end(), other), ids.end());
    }
}

// The return value is 0 whatever the lookup reports, so callers must look at out or count. The
// count is the size of out, not the number the lookup hands back in found.
int CollectPartsAtPart(int mode, host::ObjectId group, host::ObjectId part, host::ObjectIdList& out,
                       int* count)
{
    out.clear();
    int extended = 1;
    int found = 0;
    (void)RootComn_GetConnectBlock4EXGroup(mode, group, part, out, &found, &extended);
    if (count != nullptr)
        *count = static_cast<int>(out.size());
    return 0;
}

namespace {

// The first record of each id among the records seen so far of one kind.
struct RecordTable {
    std::unordered_map<host::ObjectId, std::size_t> first;
    std::size_t seen = 0;

    // Indexes only the records added since the last call, then looks the id up: after 3 records
    // seen and 2 appended, just indexes 3 and 4 are read. This relies on records being appended at
    // the end and on a record keeping its id once seen.
    template <class Records, class IdOf>
    std::optional<std::size_t> Find(const Records& records, host::ObjectId id, IdOf idOf)
    {
        // A list that has become shorter makes the stored indexes invalid, so the table is built
        // again from the start.
        if (seen > records.size()) {
            first.clear();
            seen = 0;
        }
        // emplace does not overwrite, so a repeated id keeps its lowest index, the same answer as
        // a plain scan from the front. A null slot is passed over but counts as seen.
        for (; seen < records.size(); ++seen)
            if (records[seen])
                first.emplace(idOf(*records[seen]), seen);
        const auto found = first.find(id);
        if (found == first.end())
            return std::nullopt;
        return found->second;
    }
};

struct ModelRecordTables {
    // Compared by address only; the tables answer for this one model object.
    const RouteEditModel* model = nullptr;
    RecordTable parts;
    RecordTable pieces;
};

// Holds the one set of tables shared by all lookups, null while no scope is open. It is returned
// by reference so that the scope can fill and clear it. There is no lock, so scopes and lookups
// belong on one thread.
ModelRecordTables*& ModelRecordTablesSlot()
{
    static ModelRecordTables* tables = nullptr;
    return tables;
}

// Null when no scope is open or the open one belongs to another model; the finders then scan the
// records one by one and give the same result, only slower.
ModelRecordTables* TablesFor(const RouteEditModel& model)
{
    ModelRecordTables* tables = ModelRecordTablesSlot();
    return tables != nullptr && tables->model == &model ? tables : nullptr;
}

}  // namespace

ModelRecordLookupScope::ModelRecordLookupScope(const RouteEditModel& model)
{
    ModelRecordTables*& slot = ModelRecordTablesSlot();
    // A scope opened inside another one does nothing, even for a different model, so scopes can be
    // nested freely.
    if (slot != nullptr)
        return;
    slot = new ModelRecordTables{&model, {}, {}};
    m_owner = true;
}

ModelRecordLookupScope::~ModelRecordLookupScope()
{
    // Only the scope that created the tables deletes them; the end of an inner scope leaves them
    // working for the outer one.
    if (!m_owner)
        return;
    ModelRecordTables*& slot = ModelRecordTablesSlot();
    delete slot;
    // Without this reset TablesFor would read the deleted tables, and the next scope would take
    // the slot for occupied.
    slot = nullptr;
}

// Gives the lowest index whose record holds the part, by table or by scan. The index is valid only
// until records are removed from the model.
unsigned FindMovedPartRecord(const RouteEditModel& model, host::ObjectId part)
{
    if (ModelRecordTables* tables = TablesFor(model)) {
        const auto found = tables->parts.Find(model.parts, part,
                                              [](const RouteEditPart& r) { return r.part; });
        return found ? static_cast<unsigned>(*found) : kNoRecordIndex;
    }
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        if (model.parts[i] && model.parts[i]->part == part)
            return static_cast<unsigned>(i);
    return kNoRecordIndex;
}

// Works like FindMovedPartRecord, but a missing piece gives -1 and not kNoRecordIndex, so the two
// results need different tests.
int FindPieceRecordIndex(const RouteEditModel& model, host::ObjectId piece)
{
    if (ModelRecordTables* tables = TablesFor(model)) {
        const auto found = tables->pieces.Find(model.pieces, piece,
                                               [](const RouteEditPiece& r) { return r.piece; });
        return found ? static_cast<int>(*found) : -1;
    }
    for (std::size_t i = 0; i < model.pieces.size(); ++i)
        if (model.pieces[i] && model.pieces[i]->piece == piece)
            return static_cast<int>(i);
    return -1;
}

// Sorts the candidates at a symbol into pieces that carry on the moving piece's line and branches
// that must stretch. Returns -1 when a second branch direction is refused or a layer is locked;
// records appended for earlier candidates then stay in the model.
int CollectSymbolRunPieces(CDrag& drag, int& previewCounter, RouteEditModel& model, SymbolRun& run)
{
    const RouteEditState& state = RouteEditStateValue();
    const bool inLineFlag = SymbolKeepsRunInLine(run.symbol);
    // A wiring symbol with two points passes a branch on to one bundle only.
    const bool twoPointWiring =
        GetLinkRouteKind(run.movingPiece) == 3 && ConnectPointsOfPart(run.symbol).size() == 2;
    double o = -1.0, t = -1.0;
    for (const host::ObjectId candidate : run.candidates) {
        if (candidate == run.movingPiece || candidate == run.neighbour ||
            PipeComn_PgetPartsType(candidate) != 1)
            continue;
        double d = 0.0;
        if (PiecesInLineAngle(run.movingPiece, candidate, d, inLineFlag) == 0) {
            // The first piece in line becomes the continuation and later ones go to the three
            // apart lists, which are filled together so that one index fits all three. With
            // nothing set before, three pieces in line give one continuation, two apart entries
            // and an inLineCount raised by 3.
            if (run.continuing.IsNull()) {
                run.continuing = candidate;
            } else {
                run.apartPieces.push_back(candidate);
                run.apartNeighbours.push_back(run.neighbour);
                run.apartSymbols.push_back(run.symbol);
            }
            ++run.inLineCount;
            continue;
        }
        // The count comes first in the condition so that directionCount is kept up even when
        // symbolOneRoute allows several directions.
        if (CountBranchDirection(d, o, t, run.directionCount) && !state.symbolOneRoute) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditTwoDirections));
            return -1;
        }
        // The branch stretches: its end at the symbol follows the symbol.
        const std::vector<host::Point3d> points = ConnectPointsOfPart(candidate);
        if (points.empty())
            continue;
        host::Point3d atSymbol = points[0];
        // With two or more points, the nearer of the first two to the exit point is taken as the
        // end at the symbol; a single point is used as it is.
        if (points.size() >= 2) {
            int choice = 0;
            (void)RootComn_GetNearPointToPoint(run.exitPoint, points[0], points[1], choice);
            atSymbol = points[choice == 0 ? 0 : 1];
        }
        host::ObjectIdList there;
        (void)RootComn_GetConnectBlock5(state.editedGroup, candidate, atSymbol, there, nullptr,
                                        kCollectFittingClass, 0);
        if (!there.empty() && AnyPartLayerLocked(there) != 0)
            return -1;
        // A fitting at the branch's end that already has a moved record takes precedence over the
        // symbol, so the branch follows the part it actually touches.
        unsigned partIndex = kNoRecordIndex;
        for (const host::ObjectId found : there) {
            partIndex = FindMovedPartRecord(model, found);
            if (partIndex != kNoRecordIndex)
                break;
        }
        const bool severalAtWiring = twoPointWiring && there.size() > 1;
        // The symbol's own record is the fallback, except where several fittings meet at a
        // two-point wiring symbol; there the index stays unset and the first fitting found
        // supplies the point number.
        if (partIndex == kNoRecordIndex && !severalAtWiring)
            partIndex = run.symbolRecord;
        int count = 0;
        const host::ObjectId atPart = partIndex < model.parts.size() ? model.parts[partIndex]->part
                                      : severalAtWiring                ? there.front()
                                                                       : run.symbol;
        const int partPoint = RootComn_GetConnectPointNo(atPart, atSymbol, count);
        AppendStretchedPieceRecord(
            drag, previewCounter, model, run.group, candidate, partIndex,
            partPoint < 0 ? kNoRecordIndex : static_cast<unsigned>(partPoint), atSymbol);
        // Ends the whole loop, so the remaining candidates are not examined, not even for being in
        // line.
        if (severalAtWiring)
            return 0;
    }
    return 0;
}

int AddEndPartEntries(CDrag& drag, int& previewCounter, RouteEditModel& model,
                      const host::ObjectIdList& found, int group,
                      const host::ObjectIdList& routeCountParts, host::ObjectId routeCountPart)
{
    const RouteEditState& state = RouteEditStateValue();
    for (const host::ObjectId part : found) {
        // Each new record is in the model before the next part is tested, so an id that appears
        // twice in found gets one record.
        if (FindMovedPartRecord(model, part) != kNoRecordIndex)
            continue;
        auto record = std::make_unique<RouteEditPart>();
        record->group = static_cast<unsigned>(group);
        // Read before AppendPartPreview is handed the counter at the end of this round.
        record->previewIndex = static_cast<unsigned>(previewCounter);
        const bool listed = IdListContains(part, routeCountParts) != 0;
        // Source 2 needs all three conditions: edit mode 0, 2 or 3, a route count part, and this
        // part in its list. Otherwise the source is 1.
        record->pointSource = (state.editMode == 0 || state.editMode == 2 || state.editMode == 3) &&
                                      !routeCountPart.IsNull() && listed
                                  ? 2
                                  : 1;
        record->part = part;
        const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
        record->connectCount = static_cast<int>(points.size());
        record->movedPoints = points;
        record->initialPoints = points;
        // Being listed alone decides the origin of the offset, whatever the edit mode: from the
        // route count part when listed, else from the edit base line.
        const host::Vector3d offset =
            listed ? GetOriginOffset(routeCountPart, part) : GetOffsetFromEditBaseLine(part);
        (void)RouteEdit_AddPickOffset(host::Point3d(offset.x, offset.y, offset.z),
                                      record->referencePoint);
        FillMovedPartRouteData(*record);
        // The record must be complete by now, because the move leaves the local pointer null. The
        // part's id goes into members along with it.
        model.parts.push_back(std::move(record));
        model.members.push_back(part);
        (void)AppendPartPreview(drag, previewCounter, part);
    }
    return 0;
}

void PrepareMemberRecords(CDrag& drag, int& previewCounter, RouteEditModel& model)
{
    const RouteEditState& state = RouteEditStateValue();
    // The moving pieces are copied out first, because AppendMovedPartRecord below changes the
    // model and the loop must not depend on its lists.
    std::vector<std::pair<host::ObjectId, int>> moving;
    for (const auto& piece : model.pieces)
        if (piece && piece->type == 1)
            moving.emplace_back(piece->piece, piece->group);
    for (const auto& [piece, group] : moving) {
        host::ObjectIdList sitting;
        (void)CollectPartsAtPart(0, state.editedGroup, piece, sitting, nullptr);
        for (const host::ObjectId member : sitting) {
            // A part sitting on two moving pieces is recorded once, under the group of the piece
            // met first. Parts of type 1 are skipped as well.
            if (FindMovedPartRecord(model, member) != kNoRecordIndex ||
                PipeComn_PgetPartsType(member) == 1)
                continue;
            host::Point3d o1, o2, o3;
            unsigned index = 0;
            AppendMovedPartRecord(drag, previewCounter, model, piece, member, group,
                                  tarvo::InsertionPointOf(member), o1, o2, o3, index);
            // index was filled in by AppendMovedPartRecord and picks out the record it refers to.
            model.parts[index]->pointSource = 1;
        }
    }
}

void LinkEquipmentInModel(RouteEditModel& model)
{
    // The size is read again on each round, so records appended by the linking calls would be
    // visited too.
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        if (!model.parts[i] || PipeComn_PgetPartsType(model.parts[i]->part) != 0)
            continue;
        // The id is copied before the calls, which receive the model for writing, so the second
        // call does not depend on the record staying in place.
        const host::ObjectId equipment = model.parts[i]->part;
        LinkConnectionEntryToEquipment(static_cast<unsigned>(i), equipment, model);
        LinkPartsAtEquipmentPoints(equipment, model);
    }
}

}  // namespace tarvo::routeedit
