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

// Applies layer, linetype, line weight and colour to the entities of a part's block and, where
// asked, to the block reference itself. The entry points choose the values, SetBlockEntitiesStyle
// walks the block's members, and StyleEntity decides for each one what it may take. That decision
// rests on the layer the entity had before the change. SetPartStyle changes the reference last,
// after its block has been styled.
constexpr int kByBlockColour = 0;
// Zero cannot mean "leave as it is", because colour 0 is already ByBlock.
constexpr int kUnchangedColour = -1;
constexpr int kByBlockWeight = static_cast<int>(host::LineWeight::ByBlock);
constexpr wchar_t kByBlockLinetype[] = L"ByBlock";
constexpr wchar_t kContinuousLinetype[] = L"CONTINUOUS";
constexpr wchar_t kRouteLineLayer[] = L"2";
constexpr wchar_t kFixedWeightLayer[] = L"16";

// Takes pointers to the names because an initializer list of strings would copy each layer name on
// every call.
bool OnAnyOf(const std::wstring& layer, std::initializer_list<const std::wstring*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::wstring* name) { return host::EqualCaseless(layer, *name); });
}

}  // namespace

namespace tarvo::duct {

bool OnPartDataLayer(const std::wstring& layer, bool withSignAndHideMark)
{
    if (OnAnyOf(layer, {&KXHIDE_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER, &KXBASIS_LAYER,
                        &KXSERVICESPACE_LAYER, &KXSNAP_LAYER, &KXSUBHIDE_LAYER,
                        &KXCENTERLINE_LAYER, &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
                        &KXARRANGE_LAYER, &KXANNOVARIOUS_LAYER}))
        return true;
    // With the flag off, entities on these two layers fall through to the normal styling in
    // StyleEntity.
    return withSignAndHideMark && OnAnyOf(layer, {&KXRTSIGN_LAYER, &KXHIDEMARK_LAYER});
}

bool OnPartKeptLayer(const std::wstring& layer)
{
    return OnAnyOf(layer, {&KXANNO_LAYER, &KXUNDRAW_LAYER, &KXSLENDER_LAYER, &KXPRIMARY_LAYER,
                           &KXSHELTER_LAYER, &STANDPIPE_LAYER});
}

}  // namespace tarvo::duct

namespace {

using tarvo::duct::BlockStyleRules;

void StyleEntity(host::Entity& entity, const std::wstring& layer, const std::wstring& linetype,
                 int lineWeight, int colour, const BlockStyleRules& rules)
{
    // Keeps a copy of the old layer, since SetLayer below may move the entity while the line
    // weight choice still depends on where it was.
    const std::wstring before = entity.Layer();
    if (tarvo::duct::OnPartDataLayer(before, rules.signAndHideMarkAreData)) {
        // A hidden mark takes the new colour but keeps its layer, linetype and weight; other data
        // entities are left wholly alone.
        if (host::EqualCaseless(before, KXHIDEMARK_LAYER) && colour != kUnchangedColour)
            (void)entity.SetColorIndex(colour);
        return;
    }
    // The fine-line layer is also a kept layer, so under the default rules such an entity takes
    // only the linetype.
    const bool fineLine = host::EqualCaseless(before, KXSLENDER_LAYER);
    if (colour != kUnchangedColour && (!fineLine || rules.colourFineLines))
        (void)entity.SetColorIndex(colour);
    if (!linetype.empty())
        (void)entity.SetLinetype(linetype);
    if (!layer.empty() && !tarvo::duct::OnPartKeptLayer(before))
        (void)entity.SetLayer(layer);
    // Must come after the general linetype step, because it replaces that linetype with the
    // continuous one. The caller's lineWeight is ignored here: with 30 passed in, an entity from
    // layer "2" still gets gblComn_lineWeight. Entities from "16", fine lines and hatches keep the
    // weight they have.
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
    // The reference is closed again on return, so callers can open it for writing afterwards. On
    // failure neither output is set.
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
    return SetBlockEntitiesStyle(part, layer, linetype, lineWeight, colour, BlockStyleRules{});
}

int SetBlockEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                          const std::wstring& linetype, int lineWeight, int colour,
                          const BlockStyleRules& rules)
{
    host::ObjectId block;
    if (!ReadReference(part, block, nullptr))
        return -1;
    // The ids are copied out so that the block record is closed before its entities are opened for
    // writing.
    host::ObjectIdList members;
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return -1;
        members = record->EntityIds();
    }
    for (const host::ObjectId id : members) {
        // An entity that cannot be opened is skipped, and the result is still 0.
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            StyleEntity(*entity, layer, linetype, lineWeight, colour, rules);
    }
    return 0;
}

void SetPieceStyleByBlock(host::ObjectId part, bool continuous, const BlockStyleRules& rules)
{
    host::ObjectId block;
    std::wstring ownLayer;
    // The reference's own layer is read first because it becomes the layer of the block's
    // entities.
    if (!ReadReference(part, block, &ownLayer))
        return;
    (void)SetBlockEntitiesStyle(part, ownLayer, continuous ? kContinuousLinetype : kByBlockLinetype,
                                kByBlockWeight, kByBlockColour, rules);
}

void SetPartStyle(host::ObjectId part, const PartStyleValues& block,
                  const PartStyleValues& reference, const BlockStyleRules& rules)
{
    if (SetBlockEntitiesStyle(part, block.layer, block.linetype, block.lineWeight, block.colour,
                              rules) != 0)
        return;
    auto opened = host::OpenForWrite<host::BlockReference>(part);
    if (!opened)
        return;
    if (reference.colour != kUnchangedColour)
        (void)opened->SetColorIndex(reference.colour);
    if (!reference.layer.empty())
        (void)opened->SetLayer(reference.layer);
    // Line weight has no "unchanged" value, unlike the three properties before it: the weight in
    // reference is written each time, even the default 0.
    if (!reference.linetype.empty())
        (void)opened->SetLinetype(reference.linetype);
    (void)opened->SetLineWeight(static_cast<host::LineWeight>(reference.lineWeight));
}

}  // namespace tarvo::duct

// With layer "A", linetype "CENTER", weight 30 and colour 3, an ordinary block entity gets "A",
// "ByBlock", -2 and 0, while the reference gets "A", "CENTER", 30 and 3. The entity then shows the
// reference's values, so a later change to the reference alone carries through.
void DuctParts_SetPartEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                                    const std::wstring& linetype, int lineWeight, int colour)
{
    // The block's entities follow the reference: ByBlock linetype, weight and colour.
    tarvo::duct::SetPartStyle(part, {layer, kByBlockLinetype, kByBlockWeight, kByBlockColour},
                              {layer, linetype, lineWeight, colour}, {});
}

void DuctParts_SetPieceStyleByBlock(host::ObjectId part, int continuous)
{
    tarvo::duct::SetPieceStyleByBlock(part, continuous != 0, {});
}

// Passing 0 selects the "ByBlock" linetype instead of the continuous one.
void DuctParts_SetBlockEntitiesByBlock(host::ObjectId part, int /*unused*/)
{
    DuctParts_SetPieceStyleByBlock(part, 0);
}
