// The style entries of a placed part, duct and flexible-duct forms.
#include "tarvo/duct/parts/part_style.h"

#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/duct/parts/fitting_para_parse.h"

#include "host/db/color.h"

namespace {

using tarvo::duct::BlockStyleRules;

constexpr int kByBlockColour = 0;
constexpr int kByBlockWeight = static_cast<int>(host::LineWeight::ByBlock);
constexpr wchar_t kByBlockLinetype[] = L"ByBlock";

// The three flexible-duct entries that restyle block entities hand these rules on; the duct forms
// pass none or an empty set and so get the defaults of the route pieces.
constexpr BlockStyleRules kFlexibleRules{.signAndHideMarkAreData = false,
                                          .colourFineLines = true};

}  // namespace

int DuctParts_SetBlockEntitiesStyle(host::ObjectId reference, const std::wstring& layer,
                                    const std::wstring& linetype, int lineWeight, int colour)
{
    return tarvo::duct::SetBlockEntitiesStyle(reference, layer, linetype, lineWeight, colour);
}

int KDuctParts_SetBlockEntitiesStyle(host::ObjectId reference, const std::wstring& layer,
                                     const std::wstring& linetype, int lineWeight, int colour)
{
    return tarvo::duct::SetBlockEntitiesStyle(reference, layer, linetype, lineWeight, colour,
                                              kFlexibleRules);
}

void DuctParts_SetPartStyleWeights(host::ObjectId part, const std::wstring& layer,
                                   const std::wstring& linetype, int referenceWeight, int colour,
                                   int blockWeight)
{
    // The first style goes to the block's entities and the second to the reference. They differ
    // only in weight: with blockWeight 5 and referenceWeight 30, the entities get 5 and the
    // reference 30.
    tarvo::duct::SetPartStyle(part, {layer, linetype, blockWeight, colour},
                              {layer, linetype, referenceWeight, colour}, {});
}

void KDuctParts_SetPartEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                                     const std::wstring& linetype, int lineWeight, int colour)
{
    // The entities are set to ByBlock with colour 0, so they show the linetype, weight and colour
    // that the reference receives in the second style. Only the layer is written to both directly.
    tarvo::duct::SetPartStyle(part, {layer, kByBlockLinetype, kByBlockWeight, kByBlockColour},
                              {layer, linetype, lineWeight, colour}, kFlexibleRules);
}

void KDuctParts_SetBlockEntitiesByBlock(host::ObjectId part, int /*unused*/)
{
    // The integer parameter has no effect on the result.
    tarvo::duct::SetPieceStyleByBlock(part, false, kFlexibleRules);
}

int KDuctParts_SetPartLayerColor(host::ObjectId part, int colour, const std::wstring& layer)
{
    // Layer and colour follow no flexible-duct rule, so this is the duct form unchanged.
    return DuctParts_SetPartLayerColor(part, colour, layer);
}
