// Operations on plane-link targets in the plan document.
#include "tarvo/duct/core/plane_link_ops.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/app/section/plan_links.h"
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
    PlanFrame() : PlaneDocumentFrame(tarvo::duct::PlanDocumentIfCurrent(), Mode::MakeCurrent) {}
};

// The attribute text of value over a current value: with decimals as the real-precision
// setting gives them, else "%f" keeping the current value's sign.
std::wstring PlaneAttrText(double value, double current, const int* flag)
{
    const int decimals = tarvo::duct::RealPrecision();
    if (decimals != 0)
        return KxComn_RealFormat(value, decimals, 1);
    if (flag != nullptr && *flag == 1)
        return host::Format(L"%f", value);
    // The sign is the current value's: a negative value passed over a negative current one
    // would otherwise be written with two signs.
    if (current < 0.0)
        return host::Format(L"-%f", std::fabs(value));
    return host::Format(L"%f", value);
}

}  // namespace

void DuctCore_GetPlanGroupId(host::ObjectId& groupId, host::ObjectId entity)
{
    groupId = host::ObjectId();
    const PlanFrame frame;
    if (!frame.IsOpen())
        return;
    if (const auto target = frame.LinkTargetOf(entity))
        groupId = RuleComn_getGroupID(*target, kDuctRouteGroup);
}

int DuctCore_MergePlanRouteGroups(host::ObjectId first, host::ObjectId second)
{
    const PlanFrame frame;
    if (!frame.IsOpen())
        return -1;
    const auto firstTarget = frame.LinkTargetOf(first);
    const auto secondTarget = frame.LinkTargetOf(second);
    if (firstTarget && secondTarget)
        DuctCore_MergeRouteGroups(*firstTarget, *secondTarget);
    return 0;
}

int DuctCore_EraseAllInDoc(host::ObjectId id)
{
    const PlanFrame frame;
    if (!frame.IsOpen())
        return -1;
    (void)RuleComn_eraseAll(id);
    return 0;
}

void DuctCore_SetPlaneAttrValue(host::ObjectId entity, double value,
                                const std::wstring& attributeId, const int* flag)
{
    const PlanFrame frame;
    if (!frame.IsOpen())
        return;
    const auto target = frame.LinkTargetOf(entity);
    if (!target)
        return;
    CAttributeData attributes;
    const double current = host::WtoF(attributes.GetValueAttID(*target, attributeId));
    DuctCore_SetAttrValue(*target, attributeId, PlaneAttrText(value, current, flag));
}

void DuctCore_AddToPlanGroup(host::ObjectId group, host::ObjectId entity)
{
    const PlanFrame frame;
    if (!frame.IsOpen())
        return;
    if (const auto target = frame.LinkTargetOf(entity)) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, *target, groupName);
    }
}

int DuctCore_AddGroupMemberInDoc(host::ObjectId group, host::ObjectId entity)
{
    const PlanFrame frame;
    if (!frame.IsOpen())
        return -1;
    std::wstring groupName;
    return RootComn_AddGroupMember(group, entity, groupName);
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
    const PlaneDocumentFrame frame(tarvo::duct::PlanDocumentIfCurrent(),
                                   PlaneDocumentFrame::Mode::LockOnly);
    if (!frame.IsOpen())
        return -1;
    if (items.size() == 2 && items[0] == L"F") {
        std::wstring angleText;
        DuctCore_GetBaseAngleText(angleText);
        items.push_back(angleText);
    }
    (void)KxceComn_SetPlane(planeId, entity, &items, tarvo::kPlaneLinkApp);
    return -1;
}
