// The start group of a section-drawn rack route and the riser fit at a slope part.
#include "tarvo/rack/rack_start_group.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <array>
#include <cmath>

namespace tarvo::rack {

namespace {

// The role of the current document decides: a plan with sections is its own answer, a section
// drawing is asked for its plan record. Null for any other document and for a section drawing
// whose record is not found.
host::Document* PlanDocumentOfCurrent()
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (current == nullptr)
        return nullptr;
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kPlanWithSectionsRole)
        return current;
    host::Document* plan = nullptr;
    if (CSecCtrl::IsSectionDocument(current) && CSecCtrl::GetPlanRecord(current, plan))
        return plan;
    return nullptr;
}

// The library's work drawing for the scope, put back when it ends.
class WorkDatabaseScope {
public:
    // The previous work drawing is read in the initializer list, before the body sets the new one;
    // the other way round the destructor would put back db itself.
    explicit WorkDatabaseScope(host::Database* db) : m_previous(KxComn_getWorkDatabase())
    {
        KxComn_workDatabase(db);
    }
    ~WorkDatabaseScope() { KxComn_workDatabase(m_previous); }
    // A copy would put the earlier drawing back when it ended, while the first scope was still in
    // use.
    WorkDatabaseScope(const WorkDatabaseScope&) = delete;
    WorkDatabaseScope& operator=(const WorkDatabaseScope&) = delete;

private:
    host::Database* m_previous;
};

host::ObjectId PlanCounterpartOf(host::ObjectId sectionEntity, host::Document& plan)
{
    host::ObjectId linked;
    // A nonzero result of the look-up counts as no counterpart, whatever it left in linked.
    if (sectionEntity.IsNull() || GetRackPlanLink(sectionEntity, plan, nullptr, &linked, 0) != 0)
        return {};
    return linked;
}

double AttrNumber(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(duct::AttrText(part, id));
}

}  // namespace

host::ObjectId GetRackStartPlanGroup(host::ObjectId sectionEntity)
{
    host::Document* const plan = PlanDocumentOfCurrent();
    if (plan == nullptr)
        return {};
    // Declared before the work-drawing scope below, so it ends after it: the library's work
    // drawing is put back first, then the document.
    const PartnerDocumentScope inPlan(*plan);
    if (!inPlan.IsOpen())
        return {};
    const host::ObjectId counterpart = PlanCounterpartOf(sectionEntity, *plan);
    if (counterpart.IsNull())
        return {};
    const WorkDatabaseScope work(&plan->GetDatabase());
    const host::ObjectId group = RuleComn_getGroupID(counterpart, kRackRouteKind);
    std::wstring name;
    // The group is returned even when its name cannot be read; CurrentRouteGroupName then still
    // holds the earlier name.
    if (!group.IsNull() && RootComn_GetGroupNameFromGroupOid(group, name) == 0)
        CurrentRouteGroupName = name;
    return group;
}

void FitRackRiserToSlope(host::Document& plan, const host::ObjectIdList& sectionList,
                         host::ObjectIdList* out)
{
    // The count is unsigned, so without this test count - 3 would wrap round for a short list.
    const std::size_t count = sectionList.size();
    if (count < 3)
        return;
    const host::ObjectId riser = PlanCounterpartOf(sectionList[count - 1], plan);
    const std::array<host::ObjectId, 2> others = {PlanCounterpartOf(sectionList[count - 2], plan),
                                                  PlanCounterpartOf(sectionList[count - 3], plan)};
    if (riser.IsNull() || GetRackPartType(riser) != kRiserType)
        return;
    // A missing counterpart gets type -1, which isPlain accepts, so a slope part next to a piece
    // without a plan counterpart still counts. Two plain or two sloped neighbours leave the riser
    // alone.
    auto typeOf = [](host::ObjectId id) { return id.IsNull() ? -1 : GetRackPartType(id); };
    auto isPlain = [](int type) { return type == kRackStraightType || type == -1; };
    auto isSloped = [](int type) { return type == kSlopeSymbolType || type == kFortyFiveType; };
    const int firstType = typeOf(others[0]);
    const int secondType = typeOf(others[1]);
    host::ObjectId slope;
    if (isPlain(firstType) && isSloped(secondType))
        slope = others[1];
    else if (isSloped(firstType) && isPlain(secondType))
        slope = others[0];
    else
        return;

    // c is the slope part's S401, e and f the riser's bottom and top. With e = 1000 and S304 =
    // 2500, f is 3500. For c = 3000 the top is nearer, so S304 becomes 2000 and the range 1000 to
    // 3000. For c = 1200 the bottom is nearer, so S401 becomes 1200 and S304 2300, which keeps the
    // top at 3500. Equal distances move the top. Both ends are read before either attribute is
    // written.
    const double c = AttrNumber(slope, L"S401");
    const double e = AttrNumber(riser, L"S401");
    const double f = e + AttrNumber(riser, L"S304");
    if (std::abs(c - f) > std::abs(c - e)) {
        (void)DuctCore_SetEntityAttr(riser, L"S401", duct::AttrText(slope, L"S401"));
        (void)DuctCore_SetEntityAttr(riser, L"S304", host::Format(L"%d", static_cast<int>(f - c)));
    } else {
        (void)DuctCore_SetEntityAttr(riser, L"S304", host::Format(L"%d", static_cast<int>(c - e)));
    }
    // The slope part is queued and listed too, although its attributes are not changed here.
    for (const host::ObjectId part : {slope, riser}) {
        KxceComn_Draw3D(part, 2, 0);
        if (out != nullptr)
            out->push_back(part);
    }
}

}  // namespace tarvo::rack
