// Operations on plane-link targets in the plan document.
#include "tarvo/duct/core/plane_link_ops.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_geometry.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document.h"

#include <cmath>
#include <optional>

namespace {

using tarvo::duct::PlaneDocumentFrame;

constexpr int kDuctRouteGroup = 2;

// The frame of the operations that act in the plan document, made current.
class PlanFrame : public PlaneDocumentFrame {
public:
    // The plan is looked up before the base switches documents. Outside a plan the lookup gives
    // null, so the frame stays closed and its users must test IsOpen() or go through LinkTargetOf.
    PlanFrame() : PlaneDocumentFrame(tarvo::duct::PlanDocumentIfCurrent(), Mode::MakeCurrent) {}
};

// The frame of the operations that act in a given document, made current.
class DocumentFrame : public PlaneDocumentFrame {
public:
    explicit DocumentFrame(host::Document* document)
        : PlaneDocumentFrame(document, Mode::MakeCurrent)
    {
    }
};

// The attribute text of value over a current value: with decimals not 0 that many, else "%f"
// keeping the current value's sign.
std::wstring PlaneAttrText(double value, double current, int decimals, const int* flag)
{
    // This case comes first, so with decimals set neither the current value nor the flag has any
    // influence on the text.
    if (decimals != 0)
        return KxComn_RealFormat(value, decimals, 1);
    // A null flag counts the same as one pointing at a value other than 1: the current value's
    // sign then applies.
    if (flag != nullptr && *flag == 1)
        return host::Format(L"%f", value);
    // The sign is the current value's: a negative value passed over a negative current one
    // would otherwise be written with two signs.
    if (current < 0.0)
        return host::Format(L"-%f", std::fabs(value));
    // Over a zero or positive current value the new value keeps its own sign: -250 over 300 gives
    // "-250.000000".
    return host::Format(L"%f", value);
}

}  // namespace

namespace tarvo::duct {

host::ObjectId RouteGroupOfLinkTargetIn(host::Document* document, host::ObjectId entity)
{
    const DocumentFrame frame(document);
    // A closed frame gives no target, so this one test covers a null document, a refused lock and
    // a missing link. The group is looked up while the frame still holds the document.
    if (const auto target = frame.LinkTargetOf(entity))
        return RuleComn_getGroupID(*target, kDuctRouteGroup);
    return host::ObjectId();
}

int EraseAllIn(host::Document* document, host::ObjectId id)
{
    const DocumentFrame frame(document);
    // The id is used directly and not through LinkTargetOf, so the closed frame has to be caught
    // here, before anything is erased.
    if (!frame.IsOpen())
        return -1;
    (void)RuleComn_eraseAll(id);
    // The erase result is dropped: 0 says only that the frame was open, not that something was
    // erased.
    return 0;
}

void SetLinkTargetAttrIn(host::Document* document, host::ObjectId entity, double value,
                         const std::wstring& attributeId, int decimals, const int* flag)
{
    const DocumentFrame frame(document);
    const auto target = frame.LinkTargetOf(entity);
    if (!target)
        return;
    CAttributeData attributes;
    // Has to be read before the write below, which replaces it. It supplies nothing but the sign
    // of the new text.
    const double current = host::WtoF(attributes.GetValueAttID(*target, attributeId));
    DuctCore_SetAttrValue(*target, attributeId, PlaneAttrText(value, current, decimals, flag));
}

void AddLinkTargetToGroupIn(host::Document* document, host::ObjectId group,
                            host::ObjectId entity)
{
    const DocumentFrame frame(document);
    if (const auto target = frame.LinkTargetOf(entity)) {
        // Only fills the third argument of the call; its content is not used afterwards.
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, *target, groupName);
    }
}

int AddGroupMemberIn(host::Document* document, host::ObjectId group, host::ObjectId entity)
{
    const DocumentFrame frame(document);
    if (!frame.IsOpen())
        return -1;
    std::wstring groupName;
    return RootComn_AddGroupMember(group, entity, groupName);
}

}  // namespace tarvo::duct

void DuctCore_GetPlanGroupId(host::ObjectId& groupId, host::ObjectId entity)
{
    // Assigned in every case, so an id the caller left in groupId is replaced by null when there
    // is no group to give.
    groupId = tarvo::duct::RouteGroupOfLinkTargetIn(tarvo::duct::PlanDocumentIfCurrent(), entity);
}

int DuctCore_MergePlanRouteGroups(host::ObjectId first, host::ObjectId second)
{
    const PlanFrame frame;
    if (!frame.IsOpen())
        return -1;
    // Both targets are resolved in the same frame before the groups are touched, so a missing
    // second link cannot leave a half-done merge.
    const auto firstTarget = frame.LinkTargetOf(first);
    const auto secondTarget = frame.LinkTargetOf(second);
    if (firstTarget && secondTarget)
        DuctCore_MergeRouteGroups(*firstTarget, *secondTarget);
    return 0;
}

int DuctCore_EraseAllInDoc(host::ObjectId id)
{
    return tarvo::duct::EraseAllIn(tarvo::duct::PlanDocumentIfCurrent(), id);
}

void DuctCore_SetPlaneAttrValue(host::ObjectId entity, double value,
                                const std::wstring& attributeId, const int* flag)
{
    // The decimals setting is read anew on each call, so a changed setting takes effect with the
    // next write.
    tarvo::duct::SetLinkTargetAttrIn(tarvo::duct::PlanDocumentIfCurrent(), entity, value,
                                     attributeId, tarvo::duct::RealPrecision(), flag);
}

void DuctCore_AddToPlanGroup(host::ObjectId group, host::ObjectId entity)
{
    tarvo::duct::AddLinkTargetToGroupIn(tarvo::duct::PlanDocumentIfCurrent(), group, entity);
}

int DuctCore_AddGroupMemberInDoc(host::ObjectId group, host::ObjectId entity)
{
    return tarvo::duct::AddGroupMemberIn(tarvo::duct::PlanDocumentIfCurrent(), group, entity);
}

void DuctCore_Draw3DOfPlanLink(host::ObjectId entity, int kind, int refresh)
{
    const PlanFrame frame;
    if (!frame.IsOpen())
        return;
    if (const auto target = frame.LinkTargetOf(entity))
        DuctCore_Draw3DInPlan(*target, kind, refresh);
}

int DuctCore_SetPlaneInDoc(host::ObjectId entity, host::ObjectId planeId, host::StringList items)
{
    // With LockOnly neither the current document nor the route library's work database is changed
    // for this write.
    const PlaneDocumentFrame frame(tarvo::duct::PlanDocumentIfCurrent(),
                                   PlaneDocumentFrame::Mode::LockOnly);
    if (!frame.IsOpen())
        return -1;
    // The size is tested first, so an empty list is never indexed. The list is the function's own
    // copy, and the added text does not reach the caller's; a list that already has three items
    // passes through as it is.
    if (items.size() == 2 && items[0] == L"F") {
        std::wstring angleText;
        DuctCore_GetBaseAngleText(angleText);
        items.push_back(angleText);
    }
    (void)KxceComn_SetPlane(planeId, entity, &items, tarvo::kPlaneLinkApp);
    // The same value as for a frame that did not open, so callers cannot tell from it whether the
    // link was written.
    return -1;
}
