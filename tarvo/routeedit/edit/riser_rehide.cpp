// Hidden-line breaks redone under a standalone riser fitting.
#include "tarvo/routeedit/edit/riser_rehide.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"

#include <string>
#include <vector>

namespace tarvo::routeedit {
namespace {

constexpr int kDuctKind = 2;
constexpr int kRiserSearchFittingClass = 2;
constexpr int kStandaloneRiserType = 7;  // "RBS" that is neither "RBSL" nor "RBST"

// Whether the fitting lies above the part as the edit needs it: "+" always, "-" never, otherwise
// when the part is lower, or level with a fitting whose S304 reads above 0.
bool RisesOverPart(host::ObjectId fitting, double partHeight, int mode)
{
    if (mode == kRehideAnyRiser)
        return true;
    CAttributeData attributes;
    const std::wstring direction = attributes.GetValueAttID(fitting, L"S304");
    if (direction == L"+")
        return true;
    if (direction == L"-")
        return false;
    const double height = host::WtoF(attributes.GetValueAttID(fitting, L"S401"));
    return partHeight < height || (partHeight == height && host::WtoI(direction) > 0);
}

bool IsStandaloneRiser(host::ObjectId fitting)
{
    return PipeComn_PgetPartsType(fitting) == kStandaloneRiserType &&
           DuctCore_GetDuctParaByKey(fitting, LoadText(res::kSinglePlacedKey)) == L"1";
}

}  // namespace

void RehideUnderStandaloneRiser(host::ObjectId part, int mode)
{
    const host::Point3d position = RuleComn_getInsertPos(part);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kDuctKind, 0);
    if (groups.empty())
        return;
    host::ObjectIdList fittings;
    (void)RootComn_GetConnectBlock5(groups.front(), part, position, fittings, nullptr,
                                    kRiserSearchFittingClass, kDuctKind);
    CAttributeData attributes;
    const double height = host::WtoF(attributes.GetValueAttID(part, L"S401"));
    for (const host::ObjectId fitting : fittings) {
        if (!IsStandaloneRiser(fitting) || !RisesOverPart(fitting, height, mode))
            continue;
        (void)KxceComn_UndoHide(part);
        (void)KxceComn_HideUnderObject(fitting, part, nullptr, false);
        return;
    }
}

}  // namespace tarvo::routeedit
