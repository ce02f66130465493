// The wiring unification and joining.
#include "tarvo/app/wiring_commands.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/routines/route_merge.h"
#include "tarvo/wiring/wiring_kind.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/wiring/wiring_arc_joint.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"

#include <algorithm>

namespace tarvo {
namespace {

// Passes the kind of one wiring piece on to another's run, and joins two selected pieces by an
// arc. LinkRouteKind decides what counts as wiring, both for the picking loop and for the scan of
// the drawing. WiringRunOf collects the pieces a change has to reach from the group and from a
// search over touching pieces, with InRun keeping duplicates out. WireUnity reads the first
// piece's fields, applies them to the second piece's run and merges the two pieces last, so the
// run is gathered while both are still separate.
bool InRun(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Gives field 0 as a number, or -1 when there are no fields, the text does not start with a number
// or the number overflows int. std::stoi stops at the first character that does not fit, so "3"
// and "3x" both give 3.
int LinkRouteKind(host::ObjectId id)
{
    const auto fields = routeedit::LinkFields(id);
    if (!fields || fields->empty())
        return -1;
    try {
        return std::stoi((*fields)[0]);
    } catch (const std::exception&) {
        return -1;
    }
}

// The model-space objects of the piece's drawing with route kind 3.
host::ObjectIdList WiringInDrawing(host::ObjectId piece)
{
    host::ObjectIdList wiring;
    host::Database* db = piece.GetDatabase();
    if (db == nullptr)
        return wiring;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return wiring;
    for (const host::ObjectId id : space->EntityIds())
        if (LinkRouteKind(id) == kWiringRouteKind)
            wiring.push_back(id);
    return wiring;
}

}  // namespace

std::optional<host::ObjectId> PickWiringPiece(const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    // Any status other than Cancel, and a normal pick of an object of another kind, asks again.
    for (;;) {
        const auto answer = host::PickEntity(options);
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
        if (answer.status == host::Status::Normal &&
            LinkRouteKind(answer.value.entity) == kWiringRouteKind)
            return answer.value.entity;
    }
}

std::wstring WiringKindPath(const std::wstring& system, const std::wstring& kind,
                            const std::wstring& construction)
{
    return project::StandardPartsFolder() + L"\\経路\\配線\\" + system + L"\\" + kind + L"\\" +
           construction + L"\\" + construction;
}

host::ObjectIdList WiringRunOf(host::ObjectId piece)
{
    host::ObjectIdList run{piece};
    // A piece without a group, or with a group that cannot be opened, still goes through the
    // connection search below.
    if (const host::ObjectId group = RuleComn_getGroupID(piece, kWiringRouteKind); !group.IsNull())
        if (auto members = host::OpenForRead<host::Group>(group))
            for (const host::ObjectId id : members->AllEntityIds())
                if (!InRun(run, id))
                    run.push_back(id);
    const host::ObjectIdList wiring = WiringInDrawing(piece);
    // The search starts from the piece alone, so what touches another group member is added only
    // if it can also be reached from the piece.
    host::ObjectIdList connected{piece};
    // The list is also the work queue and grows while it is walked, hence an index, which stays
    // valid when push_back reallocates. If A touches B and B touches C, it grows from A to A, B
    // and then A, B, C. The duplicate test ends the walk on closed loops.
    for (std::size_t next = 0; next < connected.size(); ++next) {
        host::ObjectIdList touching;
        if (RootComn_GetConnectBlock4(wiring, connected[next], touching, 0, kWiringRouteKind) != 0)
            continue;
        for (const host::ObjectId id : touching)
            if (!InRun(connected, id))
                connected.push_back(id);
    }
    for (const host::ObjectId id : connected)
        if (!InRun(run, id))
            run.push_back(id);
    return run;
}

void WireUnity()
{
    const auto first = PickWiringPiece(kWiringPrompt);
    if (!first)
        return;
    const auto second = PickWiringPiece(kWiringPrompt);
    if (!second)
        return;
    const auto fields = routeedit::LinkFields(*first);
    // Fields 1 to 3 are used below, so four are needed. The references point into fields, which
    // must stay unchanged until the path has been built.
    if (!fields || fields->size() < 4)
        return;
    const std::wstring& system = (*fields)[1];
    const std::wstring& kind = (*fields)[2];
    const std::wstring& construction = (*fields)[3];
    // The reader's result is ignored, so the command goes on with whatever height holds, which is
    // empty if nothing was written.
    std::wstring height;
    (void)KxPrj_ReadWiringHeight(CurrentProjectName().c_str(), CurrentFloorName().c_str(),
                                 system.c_str(), kind.c_str(), construction.c_str(), height);
    host::ObjectIdList run = WiringRunOf(*second);
    (void)ApplyWiringKind(*second, run, WiringKindPath(system, kind, construction), height);
    host::ObjectId a = *first;
    host::ObjectId b = *second;
    (void)KxceComn_MergeRoutePieces(a, b);
}

void WireJoint()
{
    // Code 0 filters on the entity type, -3 opens the extended-data part and each 1001 names an
    // application.
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, {}},
                                 {1001, std::wstring(L"KX_LINK")},
                                 {1001, std::wstring(L"KX_ATTR")}};
    auto set = host::SelectionSet::Select(L"", &filter);
    if (!set)
        return;
    const host::ObjectIdList picked = set->Ids();
    // With more than two objects selected, the order of the set decides which two are joined.
    if (picked.size() < 2)
        return;
    JoinWiringPiecesWithArc(picked[0], picked[1], wiring::kJointBendRadius);
}

}  // namespace tarvo
