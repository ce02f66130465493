// The style entries of a placed part (a block reference) and of its block's entities, duct and
// flexible-duct forms: the block style, the part style with two line weights, and the
// flexible-duct twins, whose block style restyles route-sign and hidden-mark entities like any
// other and colours fine lines too. The rules themselves are the route pieces' (piece_styles.h).
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The block style on the entities of the reference's block (the reference is not changed). 0; -1
// when the reference is no block reference or its block cannot be opened.
int DuctParts_SetBlockEntitiesStyle(host::ObjectId reference, const std::wstring& layer,
                                    const std::wstring& linetype, int lineWeight, int colour);
int KDuctParts_SetBlockEntitiesStyle(host::ObjectId reference, const std::wstring& layer,
                                     const std::wstring& linetype, int lineWeight, int colour);

// The block style with layer, linetype, blockWeight and colour; then the reference gets the colour
// (unless -1), the layer and linetype (each unless empty) and referenceWeight.
void DuctParts_SetPartStyleWeights(host::ObjectId part, const std::wstring& layer,
                                   const std::wstring& linetype, int referenceWeight, int colour,
                                   int blockWeight);

// The flexible-duct forms of DuctParts_SetPartEntitiesStyle, DuctParts_SetBlockEntitiesByBlock
// and DuctParts_SetPartLayerColor.
void KDuctParts_SetPartEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                                     const std::wstring& linetype, int lineWeight, int colour);
void KDuctParts_SetBlockEntitiesByBlock(host::ObjectId part, int unused);
int KDuctParts_SetPartLayerColor(host::ObjectId part, int colour, const std::wstring& layer);
