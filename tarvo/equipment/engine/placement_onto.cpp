// Equipment replaced by a placed part, and a placed part connected into a route piece.
#include "tarvo/equipment/engine/placement_onto.h"

#include "tarvo/common/section/section_follow.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/route_piece_links.h"
#include "tarvo/annotation/cut_piece_notes.h"
#include "tarvo/equipment/engine/route_rebuild_routines.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/equipment/part_connect_points.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <vector>

namespace tarvo::equipment {
namespace {

constexpr int kPieceClass = 1;

// A route group of the old equipment with the pieces of it that end at the equipment.
struct CarriedGroup {
    host::ObjectId group;
    int kind = 0;
    host::ObjectIdList pieces;
};

void AppendIds(host::ObjectIdList& to, const host::ObjectIdList& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// The group's members and the new pieces get their linked sections redrawn (pipe and duct
// routes in a plan).
void UpdateSectionsOf(host::ObjectId group, const host::ObjectIdList& made, int kind,
                      bool inSectionDrawing)
{
    if (inSectionDrawing || (kind != kPipeRouteKind && kind != kDuctRouteKind))
        return;
    auto open = host::OpenForRead<host::Group>(group);
    host::ObjectIdList objects = open ? open->AllEntityIds() : host::ObjectIdList{};
    open.Close();
    AppendIds(objects, made);
    tarvo::UpdateLinkedSections(objects);
}

// The new part takes every route of the old equipment: it joins each of its groups, the
// equipment (with its plane object) is erased, and each piece that ended at it is rebuilt to
// meet the part; an evenly connected piece first gets a connection point of its own on the part.
host::ObjectIdList ReplaceEquipment(const PlacementOntoRequest& request)
{
    host::ObjectIdList changed;
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(request.located, count, groups, names, kinds, 0, 0);
    // Every group is carried, however many the equipment is in.
    std::vector<CarriedGroup> carried;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::wstring name;
        (void)RootComn_AddGroupMember(groups[i], request.part, name);
        const int kind = i < kinds.size() ? kinds[i] : 0;
        CarriedGroup entry{groups[i], kind, {}};
        (void)RootComn_GetConnectBlock3(groups[i], request.located, entry.pieces, nullptr,
                                        kPieceClass, kind);
        if (!entry.pieces.empty())
            carried.push_back(std::move(entry));
    }
    (void)DuctCore_EraseLinkedPlanObject(request.located);
    (void)RuleComn_eraseAll(request.located);
    for (const CarriedGroup& entry : carried) {
        const RouteLineMaker maker = RebuildRoutineForKind(entry.kind);
        for (const host::ObjectId piece : entry.pieces) {
            if (hostutil::HasXData(piece, L"KX_EVENCONNECT")) {
                host::ObjectIdList added;
                AddRouteEndConnectPoint(piece, request.part, &added);
                const host::StringList mark{L"1"};
                for (const host::ObjectId point : added)
                    (void)ApiComn_appendAttributesArray(point, L"KX_EXTEND_CPOINT", &mark, false);
            }
            if (maker == nullptr)
                continue;
            // The rebuild draws the piece anew without its notes; they go back onto what it made.
            annotation::CutPieceNotes notes = annotation::TakeCutPieceNotes(piece);
            host::ObjectIdList made;
            (void)RuleComn_rootReplace(maker, piece, request.part, made, nullptr, entry.kind,
                                       false, false, false);
            annotation::PutCutPieceNotesBack(notes, made);
            UpdateSectionsOf(entry.group, made, entry.kind, request.inSectionDrawing);
            AppendIds(changed, made);
        }
    }
    return changed;
}

// Whether a piece of the route kind is cut at the part in the palette's mode.
bool CutsRouteOfKind(const PlacementOntoRequest& request, int kind)
{
    if (request.airTerminal)
        return kind == kPipeRouteKind || kind == kWiringRouteKind;
    if (request.throughHole)
        return kind == kWiringRouteKind;
    return kind == kPipeRouteKind || kind == kDuctRouteKind || kind == kWiringRouteKind;
}

// The part connected into the located piece: connection points where the piece's centre line
// crosses the part's outline, and the piece rebuilt on both sides of the part. An air terminal on
// a duct only joins the duct's route.
host::ObjectIdList ConnectIntoPiece(const PlacementOntoRequest& request)
{
    host::ObjectIdList changed;
    int kind = 0;
    (void)RootComn_GetBlockRootKind(request.located, kind);
    const host::ObjectId group = RuleComn_getGroupID(request.located, kind);
    if (request.airTerminal && kind == kDuctRouteKind) {
        if (!group.IsNull()) {
            std::wstring name;
            (void)RootComn_AddGroupMember(group, request.part, name);
        }
        changed.push_back(request.part);
        return changed;
    }
    const RouteLineMaker maker = RebuildRoutineForKind(kind);
    if (maker == nullptr || !CutsRouteOfKind(request, kind))
        return changed;
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, request.part, name);
    }
    AddRouteCrossingConnectPoints(request.located, request.part);
    // The rebuild draws the new pieces without the piece's notes; they go to one of them.
    annotation::CutPieceNotes notes = annotation::TakeCutPieceNotes(request.located);
    host::ObjectIdList made;
    (void)RuleComn_rootReplace(maker, request.located, request.part, made, nullptr, kind, true,
                               false, false);
    annotation::PutCutPieceNotesBack(notes, made);
    if (!group.IsNull())
        UpdateSectionsOf(group, made, kind, request.inSectionDrawing);
    if (kind == kWiringRouteKind)
        for (const host::ObjectId piece : made)
            UpdateRiserHeightSpan(piece);
    AppendIds(changed, made);
    return changed;
}

}  // namespace

host::ObjectIdList PlacePartOntoLocated(const PlacementOntoRequest& request)
{
    if (request.located.IsNull() || request.part.IsNull())
        return {};
    const std::wstring name = tarvo::duct::PartNameOf(request.located);
    if (host::StartsWithCaseless(name, L"KK"))
        return ReplaceEquipment(request);
    if (host::StartsWithCaseless(name, L"RT"))
        return ConnectIntoPiece(request);
    return {};
}

}  // namespace tarvo::equipment
