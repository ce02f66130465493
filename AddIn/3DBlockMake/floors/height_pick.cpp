#include "AddIn/3DBlockMake/floors/height_pick.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <optional>

namespace block3d {

namespace {

constexpr wchar_t kPickLinkApp[] = L"KX_LINK";
constexpr wchar_t kPickAttrApp[] = L"KX_ATTR";

bool HasBothRecords(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && entity->HasXDataLike(kPickLinkApp) && entity->HasXDataLike(kPickAttrApp);
}

// The first object of one single pick; nullopt after Escape, null for an empty pick.
std::optional<host::ObjectId> PickOne(bool pickMode)
{
    const host::CodedList programObjects{{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto set = host::SelectionSet::Select(L":S", pickMode ? nullptr : &programObjects);
    if (!set) {
        // Escape (and an input queue run dry) ends the pick; an empty answer asks again.
        if (set.status() == host::Status::Cancel)
            return std::nullopt;
        return host::ObjectId{};
    }
    const host::ObjectIdList ids = set->Ids();
    return ids.empty() ? host::ObjectId{} : ids.front();
}

// The object the height comes from; nullopt when the user ended the pick.
std::optional<host::ObjectId> AcceptedObject(bool pickMode)
{
    for (;;) {
        const std::optional<host::ObjectId> picked = PickOne(pickMode);
        if (!picked)
            return std::nullopt;
        if (picked->IsNull())
            continue;
        if (!pickMode || HasBothRecords(*picked))
            return *picked;
        host::ObjectId plan;
        if (KXComn_isKX3DID(*picked, &plan, nullptr) == 0 && !plan.IsNull())
            return plan;
    }
}

}  // namespace

double HeightOf(host::ObjectId object)
{
    CAttributeData attributes;
    double height = host::WtoF(attributes.GetValueAttID(object, L"S401"));
    const std::wstring given = attributes.GetValueAttID(object, L"$TCB");
    if (given == L"BOP" || given == L"TOP")
        height -= host::WtoF(attributes.GetValueAttID(object, L"$P04"));
    return height;
}

std::wstring PickHeightText(bool pickMode)
{
    const std::optional<host::ObjectId> object = AcceptedObject(pickMode);
    const double height = object ? HeightOf(*object) : 0.0;
    return KxComn_RealFormat(height, 0, 1);
}

}  // namespace block3d
