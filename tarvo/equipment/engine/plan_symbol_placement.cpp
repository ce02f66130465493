// A route part from a section placed at a plan route symbol: beside it or in its place.
#include "tarvo/equipment/engine/plan_symbol_placement.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/annotation/cut_piece_notes.h"
#include "tarvo/equipment/engine/duct_section_flags.h"
#include "tarvo/equipment/engine/route_rebuild_routines.h"
#include "tarvo/equipment/engine/section_placement.h"
#include "tarvo/equipment/engine/section_placement_rules.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <string>

namespace tarvo::equipment {
namespace {

constexpr int kSymbolRoutePieceClass = 1;
constexpr double kSymbolConnectReach = 0.5;

std::wstring SymbolAttribute(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

// Appends "item|value|6|1|99|1|" to the part's attribute list unless it has the item.
void AppendSymbolSlopeItem(host::ObjectId part, const wchar_t* item, const std::wstring& value)
{
    if (value.empty() || !SymbolAttribute(part, item).empty())
        return;
    host::StringList records;
    if (ApiComn_extractAttributesArrayID(part, L"KX_ATTR", &records, false) != 0)
        return;
    records.push_back(host::Format(L"%s|%s|6|1|99|1|", item, value.c_str()));
    (void)ApiComn_appendAttributesArray(part, L"KX_ATTR", &records, true);
}

host::Point3d SymbolInsertionPoint(host::ObjectId id)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(id))
        return reference->Position();
    return {};
}

void MovePlanPartTo(host::ObjectId part, const host::Point3d& point)
{
    if (auto reference = host::OpenForWrite<host::BlockReference>(part))
        (void)reference->SetPosition(point);
}

void JoinSymbolGroup(host::ObjectId group, host::ObjectId part)
{
    std::wstring name;
    if (!group.IsNull())
        (void)RootComn_AddGroupMember(group, part, name);
}

// The part kept beside the plan symbol joins its pipe route at the connection point the section
// part meets, moved along the plane to where the section shows it.
void KeepBesideSymbol(const PlanSymbolPlacementRequest& request)
{
    JoinSymbolGroup(RuleComn_getGroupID(request.counterpart, kPipeRouteKind), request.planPart);
    if (request.counterpartPoints.empty())
        return;
    const int index = KxceComn_FindConnectIndex(request.sectionPart, request.located, nullptr,
                                                kSymbolConnectReach);
    const std::size_t at =
        index >= 0 && static_cast<std::size_t>(index) < request.counterpartPoints.size()
            ? static_cast<std::size_t>(index)
            : 0;
    const host::Point3d sectionPoint = SymbolInsertionPoint(request.sectionPart);
    MovePlanPartTo(request.planPart,
                   section::PlanPointBesideSymbol(request.planeLetter,
                                                  request.counterpartPoints[at], sectionPoint.x,
                                                  request.counterpartPoints.front(),
                                                  request.planeAngleDeg));
    // A part along the symbol carries the section part's slope angle and slope position.
    if (request.parallel)
        for (const wchar_t* item : {L"$3SA", L"$SSP"})
            AppendSymbolSlopeItem(request.planPart, item,
                                  SymbolAttribute(request.sectionPart, item));
}

// The section object a plan piece was linked with, and the plane it lies on.
struct SectionPartner {
    host::ObjectId id;
    std::wstring letter;
    double angleDeg = 0;
};

// The live section object that names the plan piece in its plane link; null without one.
host::ObjectId SectionObjectLinkedBack(host::ObjectId planPiece, const host::Database& sectionDb)
{
    const std::wstring handle = KxceComn_GetHandleStringById(planPiece);
    auto model = host::OpenForRead<host::BlockRecord>(sectionDb.ModelSpaceId());
    if (handle.empty() || !model)
        return {};
    for (const host::ObjectId id : model->EntityIds())
        if (PlaneHandleOf(id) == handle)
            return id;
    return {};
}

// The section object the plan piece is linked with: the one its link names, or, when that one
// was rebuilt meanwhile (the section's own route steps make new pieces), the one naming it.
SectionPartner SectionPartnerOf(host::ObjectId planPiece, const host::Database* sectionDb)
{
    SectionPartner partner;
    const std::wstring handle = PlaneHandleOf(planPiece);
    if (handle.empty() || sectionDb == nullptr)
        return partner;
    partner.id = IdOfHandleText(*sectionDb, handle);
    if (partner.id.IsNull() || !host::OpenForRead<host::DbObject>(partner.id))
        partner.id = SectionObjectLinkedBack(planPiece, *sectionDb);
    if (partner.id.IsNull())
        return {};
    partner.letter = SectionPlaneLetter(partner.id);
    DuctCore_GetPlaneItemAngle(partner.id, partner.letter, &partner.angleDeg);
    return partner;
}

// The plan symbol goes; each route piece that met it is rebuilt to meet the plan part. A duct's
// first new piece of each is linked both ways with the section object the old piece was linked
// with, on that object's plane.
PlanSymbolPlacementResult ReplaceSymbol(const PlanSymbolPlacementRequest& request)
{
    PlanSymbolPlacementResult result;
    const int kind = request.routeKind;
    // Plan ducts are rebuilt as plan pieces; one seen from above or below is not exchanged.
    const bool exchanged = kind == kDuctRouteKind && request.viewCode != L"01" &&
                           request.viewCode != L"02" && request.viewCode != L"1" &&
                           request.viewCode != L"2";
    const DuctSectionFlagsScope planView(false, exchanged);
    const host::ObjectId group = RuleComn_getGroupID(request.counterpart, kind);
    host::ObjectIdList ends;
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, request.counterpart, ends, nullptr,
                                        kSymbolRoutePieceClass, kind);
    // The pieces are rebuilt from the route's far ends once the symbol is gone.
    (void)RuleComn_eraseAll(request.counterpart);
    result.symbolErased = true;
    const RouteLineMaker maker = RebuildRoutineForKind(kind);
    for (const host::ObjectId end : ends) {
        if (maker == nullptr)
            break;
        const SectionPartner partner =
            kind == kDuctRouteKind ? SectionPartnerOf(end, request.sectionDb) : SectionPartner{};
        // The rebuild draws the piece anew without its notes; they go back onto what it made.
        annotation::CutPieceNotes notes = annotation::TakeCutPieceNotes(end);
        host::ObjectIdList made;
        (void)RuleComn_rootReplace(maker, end, request.planPart, made, nullptr, kind, false,
                                   false, false);
        annotation::PutCutPieceNotesBack(notes, made);
        if (!partner.id.IsNull() && !made.empty()) {
            host::StringList extras{partner.letter};
            if (partner.letter == L"F")
                extras.push_back(KxceComn_FormatReal(partner.angleDeg, 2));
            (void)KxceComn_SetPlane(partner.id, made.front(), &extras, kPlaneLinkApp);
            (void)KxceComn_SetPlane(made.front(), partner.id, nullptr, kPlaneLinkApp);
        }
        result.planPieces.insert(result.planPieces.end(), made.begin(), made.end());
    }
    // The part joins the route once its pieces meet it, so that no piece takes it for one of its
    // own route's parts while being rebuilt.
    JoinSymbolGroup(group, request.planPart);
    (void)KxceComn_AutoHideEntity(request.planPart);
    if (kind == kDuctRouteKind) {
        host::ObjectIdList refreshed = result.planPieces;
        refreshed.push_back(request.planPart);
        KxceComn_Draw3DList(refreshed, 2, 1);
    }
    return result;
}

}  // namespace

PlanSymbolPlacementResult PlacePartAtPlanSymbol(const PlanSymbolPlacementRequest& request)
{
    if (request.counterpart.IsNull() || request.planPart.IsNull())
        return {};
    if (request.routeKind == kPipeRouteKind && request.parallel)
        AppendSymbolSlopeItem(request.planPart, L"$3SA",
                              SymbolAttribute(request.counterpart, L"$3SA"));
    if (request.replaced &&
        (request.routeKind == kPipeRouteKind || request.routeKind == kDuctRouteKind))
        return ReplaceSymbol(request);
    if (!request.replaced && request.routeKind == kPipeRouteKind)
        KeepBesideSymbol(request);
    return {};
}

}  // namespace tarvo::equipment
