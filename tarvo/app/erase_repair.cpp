// The route repair after ERASE.
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/app/erase_repair.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/wire_routes.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/document_guards.h"
#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/route_merge.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/wiring/wiring_kind.h"
#include "tarvo/duct/connect/even_connect_continuation.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/section_route_switches.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/piece_join.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/route_mark_carry.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/wiring/even_connect_after_command.h"
#include "tarvo/duct/connect/even_connect_chain_start.h"
#include "tarvo/duct/connect/even_connect_jobs.h"
#include "tarvo/wiring/wiring_arc_joint.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace tarvo {
namespace {

// Linear search, so the callers can keep plain lists in the order their ids were found. That order
// carries meaning in places: RewireAcrossEquipment hands over pieces[0] and pieces[1] in different
// roles.
bool IsListed(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A KX_ATTR record that cannot be read gives nullopt. The callers here turn that into empty text
// with value_or, so a missing record and an empty value look the same to them.
std::optional<std::wstring> AttributeOfId(host::ObjectId id, const wchar_t* attribute)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(id, L"KX_ATTR", &record, true) != 0)
        return std::nullopt;
    return AttributeValue(record, attribute);
}

// The part kind of a part that may be erased: from the part name its definition keeps.
int PartKindOf(host::ObjectId id)
{
    // The name sits on the block definition, not on the reference, so the reference is opened
    // first, erased or not, just to find its definition.
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(id, true))
        definition = reference->BlockRecordId();
    host::StringList element;
    // A null definition, a failed read and an empty record all answer -1. RepairWiring takes 0 for
    // equipment, so a part that cannot be identified is handled there as something other than
    // equipment.
    if (definition.IsNull() ||
        ApiComn_extractAttributesArrayID(definition, L"KX_ELEMENT", &element, true) != 0 ||
        element.empty())
        return -1;
    return pipe::PartsTypeOfName(element.front());
}

// Step 1: erased supports take their groups' remaining members along; an emptied group goes.
void EraseSupportGroups(CKXEditorReactor& editor)
{
    // The read handle on the group closes with the if/else below, before the same group is opened
    // for writing at the end of the round. A group that does not open is passed over.
    for (const host::ObjectId groupId : editor.supportGroups) {
        host::ObjectIdList members;
        if (auto group = host::OpenForRead<host::Group>(groupId))
            members = group->StoredEntityIds();
        else
            continue;
        // Walking from the back lets an entry be removed without shifting the ones still to be
        // visited.
        for (std::size_t i = members.size(); i-- > 0;) {
            const bool erased = [&] {
                // Opening with erased objects admitted tells an erased member from one that merely
                // fails to open. The lambda also closes this handle before the member is opened
                // for writing.
                auto entity = host::OpenForRead<host::Entity>(members[i], true);
                return entity && entity->IsErased();
            }();
            if (erased) {
                members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // A member that does not open for writing, or refuses to be erased, stays in the list;
            // a list that is not empty then keeps the group in the drawing.
            auto entity = host::OpenForWrite<host::Entity>(members[i]);
            if (entity && entity->Erase() == host::Status::Ok)
                members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (members.empty())
            if (auto group = host::OpenForWrite<host::Group>(groupId))
                (void)group->Erase();
    }
    // RepairAfterErase can run again from inside RepairWiring, and the emptied list keeps these
    // groups from being walked a second time.
    editor.supportGroups.clear();
}

// A fitting carrying nozzles keeps its shape: nothing around it is rebuilt through it.
bool IsNozzleFitting(host::ObjectId id)
{
    // Within parts type 8, both SNZ1 and SPP1 must hold text and SNZ1 must not be "-". SNZ1 "A"
    // with SPP1 "B" counts; SNZ1 "-" with SPP1 "B" does not.
    if (PipeComn_PgetPartsType(id) != 8)
        return false;
    const std::wstring snz1 = AttributeOfId(id, L"SNZ1").value_or(L"");
    const std::wstring spp1 = AttributeOfId(id, L"SPP1").value_or(L"");
    return !snz1.empty() && !spp1.empty() && snz1 != L"-";
}

// Refreshes what lies around one group of erased pieces. The neighbours are collected completely
// before the first one is refreshed, and the display is updated once for all of them, or not at
// all when there are none.
void RefreshNeighbours(ModifiedPieceGroup& group)
{
    host::ObjectIdList candidates;
    // When the group's last piece was a route piece, its outline narrows the search to what
    // crosses it; otherwise everything found by the box selection is taken.
    if (group.lastIsRoutePiece == 1) {
        // The search works on a copy, so the outline recorded in the group stays as it was.
        std::vector<host::Point3d> outline = group.outline;
        (void)FindCrossingLinkedObjects(group.extents.Min(), group.extents.Max(), outline,
                                        candidates);
    } else {
        (void)KxceComn_SelectKxEntitiesInBox(group.extents.Min(), group.extents.Max(), candidates);
    }
    for (const host::ObjectId id : candidates)
        if (!IsNozzleFitting(id))
            RefreshPartAfterEdit(id);
    if (!candidates.empty())
        PipeComn_UpdateDisplay();
}

// The straight route pieces of a route (KX_LINK kind not 0) with a connection point in the box of
// the erased parts, in drawing order. The pieces that met the erased parts reach beyond that box,
// so a box selection "wholly inside" would miss them: their connection points decide.
host::ObjectIdList StraightPiecesAround(const ModifiedPieceGroup& group)
{
    host::ObjectIdList pieces;
    // Without valid extents there is no place to look. The empty answer makes RejoinAtCluster stop
    // with 0 for each cluster of this group.
    if (!group.extents.IsValid())
        return pieces;
    // The box is widened on a copy by 0.1, the same figure as the point tolerance used for
    // clustering, so a connection point 0.05 outside the erased extents still counts.
    host::Extents3d box = group.extents;
    box.Expand(0.1);
    // Limits of 1e12 either way stand for the whole drawing; the real choice is made by the tests
    // in the loop.
    host::ObjectIdList all;
    (void)KxceComn_SelectKxEntitiesInBox({-1e12, -1e12, -1e12}, {1e12, 1e12, 1e12}, all);
    for (const host::ObjectId id : all) {
        if (PipeComn_PgetPartsType(id) != 1 || LinkKindOf(id) == 0)
            continue;
        const auto points = tarvo::ConnectPointsOf(id);
        if (std::any_of(points.begin(), points.end(),
                        [&](const host::Point3d& p) { return box.Contains(p); }))
            pieces.push_back(id);
    }
    return pieces;
}

// Step 5: each cluster of touching erased fittings is one place where pieces may be rejoined.
void RejoinAroundErasedFittings(const ModifiedPieceGroup& group)
{
    // The candidates are gathered once and shared by all clusters of the group, so a later cluster
    // may be given ids of pieces that an earlier join has already removed.
    const host::ObjectIdList candidates = StraightPiecesAround(group);
    const std::size_t count = group.connectPointSets.size();
    std::vector<bool> handled(count, false);
    const host::Tolerance tolerance{0.1, 0.1};
    for (std::size_t j = 0; j < count; ++j) {
        // A set marked as a route piece does not start a cluster. The flag list may be shorter
        // than the list of point sets; a set without a flag is treated as a fitting.
        if (handled[j] || (j < group.routePieceFlags.size() && group.routePieceFlags[j] == 1))
            continue;
        handled[j] = true;
        std::vector<host::Point3d> cluster = *group.connectPointSets[j];
        // The passes repeat until one adds nothing, because a set may touch the cluster only
        // through a set taken later. If set 0 touches 2 and 2 touches 1, the first pass takes 2,
        // the second takes 1 and the third ends the loop.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t k = 0; k < count; ++k) {
                if (handled[k])
                    continue;
                const auto& points = *group.connectPointSets[k];
                const bool touches = std::any_of(points.begin(), points.end(), [&](const auto& p) {
                    return std::any_of(cluster.begin(), cluster.end(),
                                       [&](const auto& q) { return p.IsEqualTo(q, tolerance); });
                });
                if (touches) {
                    handled[k] = true;
                    cluster.insert(cluster.end(), points.begin(), points.end());
                    grew = true;
                }
            }
        }
        (void)RejoinAtCluster(cluster, candidates);
    }
}

// Hands the spread duct pieces of this command to the even-connection queue and empties the
// editor's list, so that a nested RepairAfterErase does not queue them again.
void RedoEvenConnections(CKXEditorReactor& editor)
{
    if (editor.evenConnectDucts.empty())
        return;
    // One piece per block definition: a later piece takes the place of an earlier one.
    host::ObjectIdList ducts;
    // Runs parallel to ducts: the definition at an index belongs to the piece at the same index,
    // so both lists must grow together.
    std::vector<host::ObjectId> definitions;
    for (const host::ObjectId id : editor.evenConnectDucts) {
        host::ObjectId definition;
        if (auto reference = host::OpenForRead<host::BlockReference>(id, true))
            definition = reference->BlockRecordId();
        const auto same = std::find(definitions.begin(), definitions.end(), definition);
        if (same != definitions.end()) {
            // The newer id takes over the older one's position. Pieces P1, P2, P3 with definitions
            // D, E, D leave the list P3, P2.
            ducts[static_cast<std::size_t>(same - definitions.begin())] = id;
        } else {
            definitions.push_back(definition);
            ducts.push_back(id);
        }
    }
    // The duct engine's continuation queues the even connection of the equipment the pieces
    // were spread on; the wiring follow-up adds to the same list and one chain serves both.
    duct::QueueEvenConnectAfterCommand(ducts);
    editor.evenConnectDucts.clear();
}

// The parts among the candidates that connect at the point. RejoinAtCluster passes a null part, as
// it has only the point to go by; RewireAcrossEquipment passes the erased equipment. The count is
// dropped because the list already carries it.
host::ObjectIdList ConnectedAt(const host::ObjectIdList& candidates, host::ObjectId part,
                               const host::Point3d& point)
{
    host::ObjectIdList touching;
    int count = 0;
    (void)RootComn_GetConnectBlock7(candidates, part, point, touching, &count, 0, 0);
    return touching;
}

// Equipment wired through the erased part: the two wires at its connection points become one.
void RewireAcrossEquipment(host::ObjectId part)
{
    // The part and its group links are to be read although the part is erased. The mode is global,
    // so it is switched off again before the rejoin, and no early return may be put between the
    // two calls.
    KxComn_openErased(true);
    host::ObjectIdList groups;
    host::ObjectIdList pieces;
    // The wires are looked for only when the part belongs to exactly one group; with none or
    // several, pieces stays empty and nothing is joined.
    if (KxceComn_GetObjectGroups(part, groups, true) && groups.size() == 1) {
        host::ObjectIdList members;
        if (auto group = host::OpenForRead<host::Group>(groups.front()))
            members = group->AllEntityIds();
        const auto points = tarvo::ConnectPointsOf(part);
        // The wire at connection point 1 is taken before the one at point 0. It therefore becomes
        // the first argument of RejoinWiresAcrossPart, whose KX_LINK record and S401 value decide
        // the wiring kind.
        for (std::size_t i : {std::size_t{1}, std::size_t{0}})
            if (i < points.size())
                for (const host::ObjectId id : ConnectedAt(members, part, points[i]))
                    if (!IsListed(pieces, id))
                        pieces.push_back(id);
    }
    KxComn_openErased(false);
    // Anything but two distinct wires leaves no clear pair: one wire has no partner, and three or
    // more do not tell which two belong together.
    if (pieces.size() == 2)
        (void)RejoinWiresAcrossPart(pieces[0], pieces[1]);
}

// Adds to rebuild the parts of type 1 found within the part's extents. Pieces already in rebuild,
// in q or among the roots are left out, so a piece is not queued twice and the roots stay with the
// caller's own handling.
void PiecesInside(host::ObjectId part, host::ObjectIdList& rebuild, const host::ObjectIdList& q,
                  const host::ObjectIdList& roots)
{
    host::Extents3d extents;
    (void)KxComn_getBlockRefGeomExtents(part, extents, host::Matrix3d(), 0);
    host::ObjectIdList inside;
    if (!extents.IsValid() || !KxceComn_SelectKxEntitiesInBox(extents.Min(), extents.Max(), inside))
        return;
    for (const host::ObjectId id : inside)
        if (PipeComn_PgetPartsType(id) == 1 && !IsListed(rebuild, id) && !IsListed(q, id) &&
            !IsListed(roots, id))
            rebuild.push_back(id);
}

// The wiring parts whose even connection is redone: the erased parts' neighbours that are no
// equipment, and erased parts among them.
void RepairWiring(CKXEditorReactor& editor, host::ObjectIdList& spreadAgain)
{
    if (editor.erasedWiring.empty())
        return;
    // The loops walk a copy, so a change to the editor's list while parts are being erased cannot
    // disturb them.
    const host::ObjectIdList erased = editor.erasedWiring;
    // This pass comes before any change: the second one takes parts out of groups and erases them,
    // after which GetWireRoots could no longer be relied on for the original neighbours.
    for (const host::ObjectId id : erased) {
        host::ObjectIdList roots;
        (void)KxComn_GetWireRoots(id, roots, 0);
        // Equipment is taken into spreadAgain only if it was itself among the erased parts; other
        // neighbours always are. Each root is listed once, even when several erased parts share
        // it.
        for (const host::ObjectId root : roots)
            if ((PartKindOf(root) != 0 || IsListed(erased, root)) && !IsListed(spreadAgain, root))
                spreadAgain.push_back(root);
    }
    host::ObjectIdList rebuild;
    host::ObjectIdList symbols;
    for (const host::ObjectId id : erased) {
        const int kind = PartKindOf(id);
        if (kind == 0) {
            // Erased equipment is bridged only when its ETAT reads 3. Whatever the value,
            // equipment ends here and does not go through the treatment of its roots below.
            if (host::WtoI(AttributeOfId(id, L"ETAT").value_or(L"")) == 3)
                RewireAcrossEquipment(id);
            continue;
        }
        const host::ObjectId group = KxComn_GetGroupID(id, 3);
        host::ObjectIdList roots;
        (void)KxComn_GetWireRoots(id, roots, 0);
        // The part is opened without admitting erased ones, so this applies to a part of kind 1
        // that is still present in the drawing.
        if (kind == 1 && host::OpenForRead<host::Entity>(id))
            PiecesInside(id, rebuild, symbols, roots);
        // Three cases: a block whose name starts with "RBT" is put aside as a symbol for later,
        // equipment may have to leave the group, and any other root that opens for writing is
        // erased.
        for (const host::ObjectId root : roots) {
            std::array<wchar_t, 1024> name{};
            (void)KxComn_GetIDByBlockName(root, name.data());
            if (std::wstring_view(name.data()).starts_with(L"RBT")) {
                symbols.push_back(root);
            } else if (PartKindOf(root) == 0) {
                host::ObjectIdList touching;
                int count = 0;
                (void)RootComn_GetConnectBlock3(group, root, touching, &count, 0, 0);
                // Equipment that no longer touches anything in the group leaves it. If that was
                // its last group, it gets a new one named from the stem "RTGR", so it does not
                // stay without a group.
                if (touching.empty()) {
                    (void)RootComn_DelGroupMember(group, root);
                    host::ObjectIdList left;
                    if (!KxceComn_GetObjectGroups(root, left, false) || left.empty()) {
                        std::wstring name = L"RTGR";
                        (void)RootComn_GetNewGroupName(name);
                        host::ObjectId created;
                        (void)RootComn_CreateNewGroup(name, root, created, true);
                    }
                }
            } else if (host::OpenForWrite<host::Entity>(root)) {
                // The pieces inside are collected first, because the search needs the extents of
                // the root that the next call erases.
                PiecesInside(root, rebuild, symbols, roots);
                (void)RuleComn_eraseAll(root);
            }
        }
    }
    // Emptied before the nested RepairAfterErase below, which comes back into this function; with
    // the old entries still present it would repair the same parts again.
    editor.erasedWiring.clear();
    if (!symbols.empty()) {
        for (const host::ObjectId symbol : symbols) {
            // The symbol's roots are read while it still exists; they are needed after it is gone.
            host::ObjectIdList roots;
            (void)RuleComn_getGroupRootIDs(symbol, roots, 1, 3);
            // The symbol is recorded as a modified piece before it is erased, so the nested repair
            // has its place to work on. The write handle closes with this if, ahead of the erase
            // call.
            if (auto entity = host::OpenForWrite<host::Entity>(symbol))
                (void)AddModifiedPiece(*entity, 3);
            (void)RuleComn_eraseAll(symbol);
            if (roots.size() == 2) {
                // The wires that met at the tee continue through a bend of radius 150.
                Wiring_JoinWithBend(roots[0], roots[1], wiring::kJointBendRadius);
            }
        }
        // The removed symbols leave gaps of their own.
        RepairAfterErase(editor);
    }
    // The refresh waits until the symbols are gone and the bends are in place, so the pieces are
    // redrawn against the final state.
    for (const host::ObjectId id : rebuild)
        RefreshPartAfterEdit(id);
    PipeComn_UpdateDisplay();
}

// The duct engine's $BD1 switch holding a value for the scope, put back on every way out.
class BusDuctSwitch {
public:
    // The old value is saved as it stands, while the new one is reduced to 0 or 1: a busDuct of 5
    // sets 1. Scopes may nest, as when JoinInLinkedDrawing calls JoinPieces for kind 2; each puts
    // back what it found.
    explicit BusDuctSwitch(int busDuct) : m_saved(duct::DuctEngine().busDuctRoute)
    {
        duct::DuctEngine().busDuctRoute = busDuct != 0 ? 1 : 0;
    }
    ~BusDuctSwitch() { duct::DuctEngine().busDuctRoute = m_saved; }
    // A copy would write the saved value back a second time, at the wrong moment.
    BusDuctSwitch(const BusDuctSwitch&) = delete;
    BusDuctSwitch& operator=(const BusDuctSwitch&) = delete;

private:
    int m_saved;
};

bool IsSectionDocument(const host::Document* document)
{
    return CSecCtrl::IsSectionDocument(document);
}

// The join in the linked drawing, for two pieces that both show there. The $BD1 switch holds
// A's value for the whole step; the pieces are joined as the linked drawing's role asks.
void JoinInLinkedDrawing(int kind, host::ObjectId a, host::ObjectId b)
{
    host::StringList planeA;
    host::StringList planeB;
    // The first KX_PLANE entry of each piece is the handle text of its counterpart in the linked
    // drawing. A piece without one does not show there, and there is nothing to join.
    if (ApiComn_extractAttributesArrayID(a, L"KX_PLANE", &planeA, false) != 0 ||
        ApiComn_extractAttributesArrayID(b, L"KX_PLANE", &planeB, false) != 0 || planeA.empty() ||
        planeB.empty())
        return;
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return;
    // Read before the switch of documents, since a belongs to the drawing that is current now.
    const int busDuct = DuctCore_GetBD1(a);
    const BusDuctSwitch busDuctKept(busDuct);
    // The declaration order matters: on the way out the current-document guard goes first, then
    // the lock, then the duct switch, so the lock outlasts the time spent in the linked drawing.
    host::DocumentLock lock(*linked);
    if (lock.status() != host::Status::Ok)
        return;
    CurrentDocumentGuard current;
    if (!current.SwitchTo(*linked))
        return;
    // Text that is no handle, or a handle unknown to the linked database, gives a null id, and the
    // join there is dropped.
    auto find = [&](const std::wstring& text) {
        const auto handle = host::Handle::FromText(text);
        if (!handle)
            return host::ObjectId{};
        auto id = linked->GetDatabase().IdFromHandle(*handle);
        return id ? *id : host::ObjectId{};
    };
    const host::ObjectId first = find(planeA.front());
    const host::ObjectId second = find(planeB.front());
    if (first.IsNull() || second.IsNull())
        return;
    // Parts type 7 is joined as a pair of riser symbols, for kinds 1 and 2 only. Other parts go
    // through JoinPieces, and kind 3 is left alone in the linked drawing.
    if (PipeComn_PgetPartsType(first) == 7) {
        if (kind == 1 || kind == 2)
            JoinRiserSymbols(first, second);
    } else if (kind == 1 || kind == 2 || kind == 4) {
        JoinPieces(kind, first, second, IsSectionDocument(linked), busDuct);
    }
    PipeComn_UpdateDisplay();
}

}  // namespace

// Picks the join routine for the route kind. RejoinAtCluster goes on using a afterwards, for
// hiding and rebuilding, so a is the piece that has to survive. busDuct and sectionDocument matter
// to kind 2 only, and no result is reported.
void JoinPieces(int kind, host::ObjectId a, host::ObjectId b, bool sectionDocument, int busDuct)
{
    switch (kind) {
        case 1: {
            // Pieces of different sizes stay apart.
            host::ObjectId second = b;
            (void)PipeComn_JoinPieces(CPipeRoot{}, a, second);
            return;
        }
        case 2: {
            // The duct route core merges b into a when they are alike; in a section document
            // the levels need not match.
            const BusDuctSwitch busDuctKept(busDuct);
            const duct::SectionRouteSwitches sectionKept(sectionDocument);
            // The routine takes the flag by pointer; a null pointer, as passed outside section
            // documents, leaves the force unset.
            const int force = 1;
            host::ObjectId main;
            host::ObjectId second = b;
            (void)DuctCore_ChooseMainRoute(main, a, second, sectionDocument ? &force : nullptr);
            return;
        }
        case 3: {
            host::ObjectId first = a, second = b;
            (void)KxceComn_MergeRoutePieces(first, second);
            return;
        }
        case 4: {
            host::ObjectId first = a;
            rack::RackCore_JoinPieces(first, b);
            return;
        }
        default:
            return;
    }
}

int RejoinAtCluster(const std::vector<host::Point3d>& points, const host::ObjectIdList& candidates)
{
    // Only pieces whose S402 converts to 0 take part. A piece that connects at several points of
    // the cluster is listed once, so it cannot be paired with itself.
    host::ObjectIdList level;
    for (const host::Point3d& p : points)
        for (const host::ObjectId id : ConnectedAt(candidates, {}, p))
            if (host::WtoF(AttributeOfId(id, L"S402").value_or(L"")) == 0.0 && !IsListed(level, id))
                level.push_back(id);
    if (level.size() < 2)
        return 0;
    int joins = 0;
    std::vector<bool> used(level.size(), false);
    // Each round takes one unused piece, gathers the later ones of its kind that extend it in
    // line, and joins that line. A cluster where two lines cross can therefore give two joins.
    for (std::size_t i = 0; i < level.size(); ++i) {
        if (used[i])
            continue;
        used[i] = true;
        int kind = 0, second = 0;
        (void)KxceComn_GetRouteKind(level[i], kind, second);
        host::Point3d s, e;
        if (RuleComn_rootPoint(level[i], s, e, false) != 0)
            continue;
        host::ObjectIdList line{level[i]};
        std::vector<host::Point3d> starts{s};
        for (std::size_t j = i + 1; j < level.size(); ++j) {
            if (used[j])
                continue;
            int otherKind = 0, otherSecond = 0;
            (void)KxceComn_GetRouteKind(level[j], otherKind, otherSecond);
            host::Point3d s2, e2;
            // Pieces of another route kind are never joined, whatever their geometry.
            if (otherKind != kind || RuleComn_rootPoint(level[j], s2, e2, false) != 0 ||
                !AreAlignedExtensions(s, e, s2, e2))
                continue;
            used[j] = true;
            line.push_back(level[j]);
            starts.push_back(s2);
        }
        if (line.size() < 2)
            continue;
        // The two pieces whose start points lie farthest apart are kept. Starts at 0, 3000 and
        // 5000 along a line give distances 3000, 5000 and 2000, so the first and third stay and
        // the middle one is erased. Starting from -1 lets a pair at distance 0 count too.
        std::size_t first = 0, last = 1;
        double best = -1;
        for (std::size_t m = 0; m < line.size(); ++m)
            for (std::size_t n = m + 1; n < line.size(); ++n)
                if (const double d = starts[m].DistanceTo(starts[n]); d > best) {
                    best = d;
                    first = m;
                    last = n;
                }
        for (std::size_t m = 0; m < line.size(); ++m)
            if (m != first && m != last)
                (void)RuleComn_eraseAll(line[m]);
        const host::ObjectId a = line[first];
        const host::ObjectId b = line[last];
        // This comes before the join in this drawing, which drops B and with it the KX_PLANE
        // record that leads to its counterpart.
        JoinInLinkedDrawing(kind, a, b);
        // The duct join takes the bus-duct switch from the pair's first piece.
        const int busDuct = kind == 2 ? DuctCore_GetBD1(a) : 0;
        // In a section document the join is all that happens: the carrying of marks and the hiding
        // below are skipped.
        if (IsSectionDocument(host::DocumentManager::Get().MdiActive())) {
            JoinPieces(kind, a, b, true, busDuct);
            ++joins;
            continue;
        }
        // Either switch makes the marks be collected. The option is read only when the first is
        // off, and it is compared by its beginning, so "ON,1" counts as on.
        const bool keepSymbols = annotation::RouteSigns().keepRouteSigns;
        const bool carryMarks =
            keepSymbols || ReadOption(L"ROUTE_SUCCESSION").starts_with(L"ON");
        // The join redraws A and drops B: their route symbols are taken first.
        routeedit::RouteMarkLists marks;
        host::Point3d markPoint;
        if (carryMarks) {
            // A's position is noted now, because the join may redraw it elsewhere;
            // RouteEdit_PlaceMarks needs the old one.
            if (auto reference = host::OpenForRead<host::BlockReference>(a))
                markPoint = reference->Position();
            RouteEdit_CollectMarks(a, b, marks);
        }
        // Kept symbols are rebuilt into the joined piece from what both pieces carried; with
        // only the succession option they are put back in the drawing where they stood.
        routeedit::RoutePieceSnapshot snapshot;
        // The run is read from A before the join changes it, then the lists collected from both
        // pieces replace its own. They are moved out of marks, which is not read again on this
        // path.
        if (keepSymbols) {
            (void)CollectRouteRun(a, snapshot, nullptr);
            snapshot.copies = std::move(marks.copies);
            snapshot.linePoints = std::move(marks.linePoints);
            snapshot.gapPoints = std::move(marks.gapPoints);
        }
        JoinPieces(kind, a, b, false, busDuct);
        if (carryMarks && !keepSymbols)
            (void)RouteEdit_PlaceMarks(routeedit::kPlaceRouteSymbols, markPoint, marks);
        if (kind == 1 || kind == 2 || kind == 4)
            (void)KxceComn_AutoHideEntity(a);
        if (keepSymbols)
            RebuildRoutePart(a, snapshot.origin, snapshot, &kind, nullptr, nullptr);
        // Counts lines handed to a join, as JoinPieces does not say whether the pieces were
        // merged.
        ++joins;
    }
    return joins;
}

// Gives a the wiring kind it names in its own KX_LINK, applied with the members of b's group, then
// merges the two. True means that the merge was attempted; false means that the link or the group
// could not be read and nothing was changed.
bool RejoinWiresAcrossPart(host::ObjectId a, host::ObjectId b)
{
    host::StringList link;
    if (ApiComn_extractAttributesArrayID(a, L"KX_LINK", &link, false) != 0 || link.empty())
        return false;
    const host::StringList fields = host::Split(link.front(), L"|");
    if (fields.size() < 4)
        return false;
    const host::ObjectId group = KxComn_GetGroupID(b, 3);
    host::ObjectIdList members;
    if (auto opened = host::OpenForRead<host::Group>(group))
        members = opened->AllEntityIds();
    else
        return false;
    // Fields 1 to 3 name nested folders and field 3 also the file. A link "x|A|B|C" leads to
    // 経路\配線\A\B\C\C below the standard parts folder; field 0 is not used, but it counts towards
    // the four required.
    const std::wstring folder = ReadSetting(L"環境設定", L"標準部品") + L"\\経路\\配線\\" +
                                fields[1] + L"\\" + fields[2] + L"\\" + fields[3];
    (void)ApplyWiringKind(a, members, folder + L"\\" + fields[3],
                          AttributeOfId(a, L"S401").value_or(L""));
    host::ObjectId first = a, second = b;
    (void)KxceComn_MergeRoutePieces(first, second);
    return true;
}

void RepairAfterErase(CKXEditorReactor& editor)
{
    // What the erase notifications could not do while the parts were being erased.
    ClearS475AfterErase(editor.phnErasedParts);
    EraseSupportGroups(editor);
    editor.ClearCommandName();
    auto& groups = ModifiedPieceGroups();
    for (const auto& group : groups)
        for (const host::ObjectId id : group->ids)
            (void)KxceComn_LeaderAnnoWork(id, id, 1);
    for (const auto& group : groups)
        RefreshNeighbours(*group);
    // A loop of its own, so that the neighbours of all groups are refreshed before any piece is
    // joined or erased.
    for (const auto& group : groups)
        RejoinAroundErasedFittings(*group);
    // The groups are shared state. Emptying them here means that the nested call made by
    // RepairWiring sees only what was recorded after this point.
    groups.clear();
    // One list of even-connection jobs for the ducts and the wiring, one chain and undo group; a
    // list left over is dropped only when this command gives the follow-ups something to do.
    if (!editor.evenConnectDucts.empty() || !editor.erasedWiring.empty())
        wiring::ClearEvenConnectJobs();
    RedoEvenConnections(editor);
    // RepairWiring fills this list, and it is queued only once the wiring is repaired, so the even
    // connection starts from the finished routes.
    host::ObjectIdList spreadAgain;
    RepairWiring(editor, spreadAgain);
    wiring::QueueWiringEvenConnectJobs(spreadAgain);
    wiring::StartEvenConnectChain();
}

}  // namespace tarvo
