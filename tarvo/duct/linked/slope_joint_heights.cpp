// The height range of a plan riser stand met through a slope symbol or 45-degree part.
#include "tarvo/duct/linked/slope_joint_heights.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document.h"

#include <cmath>

namespace {

// Follows the last three section entries to their plan counterparts, checks that their kinds form
// the expected run, and then shortens or extends the riser so that one end meets the middle part.
// The checks all come before the first write, so a run that does not match changes nothing.
constexpr int kStraightKind = 1;
constexpr int kFortyFiveKind = 8;
constexpr int kSlopeSymbolKind = 51;
constexpr int kRiserStandKind = 5;

host::ObjectId PlanCounterpart(host::ObjectId sectionEntry, host::Document& plan)
{
    host::ObjectId linked;
    // A failed lookup becomes a null id, which makes the caller leave the plan alone.
    if (KxceComn_GetPlaneLink(sectionEntry, plan, nullptr, &linked) != 0)
        return {};
    return linked;
}

double Attr(host::ObjectId id, const wchar_t* item)
{
    return host::WtoF(tarvo::duct::AttrText(id, item));
}

}  // namespace

void DuctCore_FitSlopeJointHeights(host::Document& plan, const host::ObjectIdList& sectionList)
{
    const std::size_t count = sectionList.size();
    if (count <= 2)
        return;
    const host::ObjectId newest = PlanCounterpart(sectionList[count - 1], plan);
    const host::ObjectId middle = PlanCounterpart(sectionList[count - 2], plan);
    const host::ObjectId riser = PlanCounterpart(sectionList[count - 3], plan);
    if (newest.IsNull() || middle.IsNull() || riser.IsNull())
        return;
    const int middleKind = DuctCore_GetPartKindDetail(middle);
    if (DuctCore_GetPartKindDetail(newest) != kStraightKind ||
        (middleKind != kFortyFiveKind && middleKind != kSlopeSymbolKind) ||
        DuctCore_GetPartKindDetail(riser) != kRiserStandKind)
        return;
    const double d = Attr(middle, L"S401");
    const double b = Attr(riser, L"S401");
    // S401 is the riser's bottom and S304 its height, so their sum is the top; both are read
    // before either is rewritten below.
    const double t = b + Attr(riser, L"S304");
    // For a riser from 2000 to 3000, a middle part at 2800 is nearer the top, so the riser becomes
    // 2800 with height 200. At 2300 the bottom stays and the height becomes 300. A middle part
    // exactly halfway also keeps the bottom.
    if (std::abs(d - t) > std::abs(d - b)) {
        (void)DuctCore_SetEntityAttr(riser, L"S401", tarvo::duct::AttrText(middle, L"S401"));
        (void)DuctCore_SetEntityAttr(riser, L"S304", host::Format(L"%d", static_cast<int>(t - d)));
    } else {
        (void)DuctCore_SetEntityAttr(riser, L"S304", host::Format(L"%d", static_cast<int>(d - b)));
    }
    KxceComn_Draw3D(middle, 2, 0);
    KxceComn_Draw3D(riser, 2, 0);
}
