// Slope elbows broken again under the standpipe symbols above them.
#include "tarvo/routeedit/edit/rebuild/slope_elbow_rehide.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <string>

namespace {

// Finds slope elbows and standpipe symbols among the moved parts and lets each standpipe hide the
// elbows beneath it. One pass sorts the parts into two lists, under rules fixed by the first pipe
// or duct part it meets. A second pass asks, for each elbow, which of the listed standpipes stand
// over it. Sorting has to be finished first, because a standpipe may come later in the list than
// its elbow.
enum class SlopeRules { Unsettled, Pipe, Duct, FlexibleDuct };

// The same number means different things by route kind: 5 is a slope elbow under the pipe rules
// but a standpipe under the duct rules, so the rules must be settled before a part is sorted.
constexpr int kPipeSlopeElbow = 5;
constexpr int kPipeStandpipe = 7;
constexpr int kDuctSlopeElbow = 51;
constexpr int kDuctStandpipe = 5;
constexpr int kSlopeElbowVersion = 3;

bool IsLivePart(host::ObjectId id)
{
    if (id.IsNull())
        return false;
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && !entity->IsErased();
}

int SlopeElbowVersion(host::ObjectId id, bool flexible)
{
    const host::StringList para =
        hostutil::XDataStrings(id, L"KX_DUCTPARA").value_or(host::StringList());
    std::wstring value;
    const int found = flexible ? KDuctCore_GetParaValue(para, L"VsNo:", value)
                               : DuctCore_GetParaValue(para, L"VsNo:", value);
    // A missing value gives 0, which differs from the version asked for, so such an elbow is not
    // listed.
    return found == 0 ? host::WtoI(value) : 0;
}

}  // namespace

void RehideSlopeElbowsUnderStandpipes(const host::ObjectIdList& parts)
{
    SlopeRules rules = SlopeRules::Unsettled;
    host::ObjectIdList slopes, standpipes;
    for (const host::ObjectId id : parts) {
        if (!IsLivePart(id))
            continue;
        const auto fields = tarvo::routeedit::LinkFields(id);
        if (!fields || fields->empty() || fields->front() == L"0")
            continue;
        // Runs until one part settles the rules; parts of other kinds met before that are passed
        // over.
        if (rules == SlopeRules::Unsettled) {
            if (fields->front() == L"1")
                rules = SlopeRules::Pipe;
            else if (fields->front() == L"2")
                rules = IsFlexibleDuctPart(id) == 1 ? SlopeRules::FlexibleDuct : SlopeRules::Duct;
            else
                continue;
        }
        if (rules == SlopeRules::Pipe) {
            const int type = PipeComn_PgetPartsType(id);
            // The size is tested before the sixth field is read. An elbow of this type with
            // another value there goes into neither list.
            if (type == kPipeSlopeElbow && fields->size() >= 6 &&
                host::EqualCaseless((*fields)[5], L"03"))
                slopes.push_back(id);
            else if (type == kPipeStandpipe)
                standpipes.push_back(id);
        } else {
            const bool flexible = rules == SlopeRules::FlexibleDuct;
            const int detail =
                flexible ? KDuctCore_GetPartKindDetail(id) : DuctCore_GetPartKindDetail(id);
            // The detail number alone is not enough: the elbow's stored version must match as
            // well.
            if (detail == kDuctSlopeElbow && SlopeElbowVersion(id, flexible) == kSlopeElbowVersion)
                slopes.push_back(id);
            else if (detail == kDuctStandpipe)
                standpipes.push_back(id);
        }
    }
    for (const host::ObjectId slope : slopes) {
        // Hiding for earlier elbows has changed the drawing since the sorting, so the elbow is
        // checked again.
        if (!IsLivePart(slope))
            continue;
        host::ObjectIdList above;
        CollectDownwardPartsAt(slope, standpipes, above);
        // The standpipe is passed first, as the part that hides, and the elbow second, as the part
        // that is broken.
        for (const host::ObjectId standpipe : above)
            (void)KxceComn_HideUnderObject(standpipe, slope, nullptr, false);
    }
}
