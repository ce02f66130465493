#include "AddIn/KXExtract/filter/extract_filter.h"

#include "AddIn/KXExtract/filter/att_value.h"
#include "AddIn/KXExtract/filter/list_lookups.h"

#include <algorithm>

namespace kxextract {

namespace {

constexpr wchar_t kHeightId[] = L"S401";
constexpr wchar_t kPositionId[] = L"SPOS";
constexpr wchar_t kPipeSubKindId[] = L"$P02";

bool InRange(const HeightRange& range, int height)
{
    return range.from <= height && height <= range.to;
}

// Steps common to the route kinds once 経路 is on: the kind's box, its division list (field
// fieldIndex of KX_LINK must name a checked row) and its height ranges.
bool IsRouteKindTarget(const ExtractSettings& settings, const RouteKind& kind,
                       std::size_t fieldIndex, const host::StringList& link,
                       const host::StringList& attr)
{
    if (!kind.on)
        return false;
    if (kind.listCheck &&
        (link.size() <= fieldIndex || !Extract_IsListChecked(kind.list, link[fieldIndex])))
        return false;
    if (kind.heightValid)
        return IsInRouteHeight(settings, ReadWholeNumber(Extract_GetAttValue(attr, kHeightId)));
    return true;
}

}  // namespace

int IsTarget(const ExtractSettings& settings, const EntityRecords& entity, std::wstring_view key)
{
    if (entity.hasLink)
        return IsTargetByKind(settings, entity);
    if (entity.blockName == kFrameBlock)
        return kSkip;
    if (IsLayerChecked(settings, key, entity.layer))
        return kTake;
    if (settings.originMark && entity.layer == kOriginMarkLayer)
        return kTakeOnce;
    return kSkip;
}

int IsTargetByKind(const ExtractSettings& settings, const EntityRecords& entity)
{
    if (!entity.hasAttr || entity.link.empty())
        return kSkip;
    bool taken = false;
    switch (ReadWholeNumber(entity.link.front())) {
        case 0:
            taken = IsEquipmentTarget(settings, entity.attr);
            break;
        case 1:
            taken = IsPipeTarget(settings, entity.link, entity.attr);
            break;
        case 2:
            taken = IsDuctTarget(settings, entity.link, entity.attr);
            break;
        case 3:
            taken = IsWireTarget(settings, entity.link, entity.attr);
            break;
        case 4: {
            // A cable rack is looked up under the rack list's own first row.
            host::StringList link = entity.link;
            link.resize(std::max<std::size_t>(link.size(), 2));
            link[1] = kRackDivision;
            taken = IsRackTarget(settings, link, entity.attr);
            break;
        }
        default:
            break;
    }
    return taken ? kTake : kSkip;
}

bool IsEquipmentTarget(const ExtractSettings& settings, const host::StringList& attr)
{
    if (!settings.equipment)
        return false;
    if (!settings.equipmentRange.on && !settings.attributes)
        return true;
    return IsEquipmentInRange(settings, ReadWholeNumber(Extract_GetAttValue(attr, kHeightId)),
                              Extract_GetAttValue(attr, kPositionId));
}

bool IsPipeTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr)
{
    if (!settings.routes)
        return false;
    // The sub-kind decides before the piping box: other routes and rack material drawn as pipes.
    const std::wstring subKind = Extract_GetAttValue(attr, kPipeSubKindId);
    if (subKind == L"2")
        return IsOtherRouteTarget(settings, attr);
    if (subKind == L"3")
        return IsRackTarget(settings, link, attr);
    return IsRouteKindTarget(settings, settings.pipe, 1, link, attr);
}

bool IsDuctTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr)
{
    return settings.routes && IsRouteKindTarget(settings, settings.duct, 2, link, attr);
}

bool IsWireTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr)
{
    return settings.routes && IsRouteKindTarget(settings, settings.wire, 3, link, attr);
}

bool IsRackTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr)
{
    return settings.routes && IsRouteKindTarget(settings, settings.rack, 1, link, attr);
}

bool IsOtherRouteTarget(const ExtractSettings& settings, const host::StringList& attr)
{
    if (!settings.routes || !settings.otherRoutes)
        return false;
    if (settings.otherHeight)
        return IsInRouteHeight(settings, ReadWholeNumber(Extract_GetAttValue(attr, kHeightId)));
    return true;
}

bool IsEquipmentInRange(const ExtractSettings& settings, int height, std::wstring_view position)
{
    const bool heightPart = settings.equipmentRange.on && InRange(settings.equipmentRange, height);
    if (!settings.attributes)
        return heightPart;
    bool positionPart = false;
    if (position == L"CEIL")
        positionPart = settings.ceil;
    else if (position == L"UPCEIL")
        positionPart = settings.upCeil;
    else if (position == L"SLAB")
        positionPart = settings.slab;
    else if (position == L"WALL")
        positionPart = settings.wall;
    else
        positionPart = !settings.ceil && !settings.upCeil && !settings.slab && !settings.wall;
    if (!settings.equipmentRange.on)
        return positionPart;
    return settings.both ? heightPart && positionPart : heightPart || positionPart;
}

bool IsInRouteHeight(const ExtractSettings& settings, int height)
{
    if (settings.route1.on && InRange(settings.route1, height))
        return true;
    if (settings.route2.on)
        return InRange(settings.route2, height);
    return !settings.route1.on;
}

}  // namespace kxextract
