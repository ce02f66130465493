// The style of a part and of the entities of its block.
#include "tarvo/duct/piece/piece_styles.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kByBlockColour = 0;
constexpr int kUnchangedColour = -1;
constexpr int kByBlockWeight = static_cast<int>(host::LineWeight::ByBlock);
constexpr wchar_t kByBlockLinetype[] = L"ByBlock";
constexpr wchar_t kContinuousLinetype[] = L"CONTINUOUS";
constexpr wchar_t kRouteLineLayer[] = L"2";
constexpr wchar_t kFixedWeightLayer[] = L"16";

bool OnAnyOf(const std::wstring& layer, std::initializer_list<const std::wstring*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::wstring* name) { return host::EqualCaseless(layer, *name); });
}

bool IsDataLayer(const std::wstring& layer)
{
    return OnAnyOf(layer, {&KXHIDE_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER, &KXBASIS_LAYER,
                           &KXSERVICESPACE_LAYER, &KXSNAP_LAYER, &KXSUBHIDE_LAYER,
                           &KXCENTERLINE_LAYER, &KXRTSIGN_LAYER, &KXANNOSIZE_LAYER,
                           &KXANNOFL_LAYER, &KXARRANGE_LAYER, &KXANNOVARIOUS_LAYER,
                           &KXHIDEMARK_LAYER});
}

bool IsKeptLayer(const std::wstring& layer)
{
    return OnAnyOf(layer, {&KXANNO_LAYER, &KXUNDRAW_LAYER, &KXSLENDER_LAYER, &KXPRIMARY_LAYER,
                           &KXSHELTER_LAYER, &STANDPIPE_LAYER});
}

void StyleEntity(host::Entity& entity, const std::wstring& layer, const std::wstring& linetype,
                 int lineWeight, int colour)
{
    const std::wstring before = entity.Layer();
    if (IsDataLayer(before)) {
        if (host::EqualCaseless(before, KXHIDEMARK_LAYER) && colour != kUnchangedColour)
            (void)entity.SetColorIndex(colour);
        return;
    }
    const bool fineLine = host::EqualCaseless(before, KXSLENDER_LAYER);
    if (colour != kUnchangedColour && !fineLine)
        (void)entity.SetColorIndex(colour);
    if (!linetype.empty())
        (void)entity.SetLinetype(linetype);
    if (!layer.empty() && !IsKeptLayer(before))
        (void)entity.SetLayer(layer);
    if (before == kRouteLineLayer) {
        (void)entity.SetLinetype(kContinuousLinetype);
        (void)entity.SetLineWeight(gblComn_lineWeight);
    } else if (before != kFixedWeightLayer && !fineLine &&
               host::Cast<host::Hatch>(&entity) == nullptr) {
        (void)entity.SetLineWeight(static_cast<host::LineWeight>(lineWeight));
    }
}

// The reference's block record and its own layer; false when the part is no block reference.
bool ReadReference(host::ObjectId part, host::ObjectId& block, std::wstring* ownLayer)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return false;
    block = reference->BlockRecordId();
    if (ownLayer != nullptr)
        *ownLayer = reference->Layer();
    return true;
}

}  // namespace

namespace tarvo::duct {

int SetBlockEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                          const std::wstring& linetype, int lineWeight, int colour)
{
    host::ObjectId block;
    if (!ReadReference(part, block, nullptr))
        return -1;
    host::ObjectIdList members;
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return -1;
        members = record->EntityIds();
    }
    for (const host::ObjectId id : members) {
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            StyleEntity(*entity, layer, linetype, lineWeight, colour);
    }
    return 0;
}

}  // namespace tarvo::duct

void DuctParts_SetPartEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                                    const std::wstring& linetype, int lineWeight, int colour)
{
    if (tarvo::duct::SetBlockEntitiesStyle(part, layer, kByBlockLinetype, kByBlockWeight,
                                           kByBlockColour) != 0)
        return;
    auto reference = host::OpenForWrite<host::BlockReference>(part);
    if (!reference)
        return;
    if (colour != kUnchangedColour)
        (void)reference->SetColorIndex(colour);
    if (!layer.empty())
        (void)reference->SetLayer(layer);
    if (!linetype.empty())
        (void)reference->SetLinetype(linetype);
    (void)reference->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
}

void DuctParts_SetPieceStyleByBlock(host::ObjectId part, int continuous)
{
    host::ObjectId block;
    std::wstring ownLayer;
    if (!ReadReference(part, block, &ownLayer))
        return;
    (void)tarvo::duct::SetBlockEntitiesStyle(part, ownLayer,
                                             continuous != 0 ? kContinuousLinetype : kByBlockLinetype,
                                             kByBlockWeight, kByBlockColour);
}

void DuctParts_SetBlockEntitiesByBlock(host::ObjectId part, int continuous)
{
    DuctParts_SetPieceStyleByBlock(part, continuous);
}
