// Layer, colour, linetype and line weight of a part (a block reference) and the entities of its
// block. Entities on the program's data layers (connection points, hidden-line marks, size and
// height annotations ...) keep their style, entities on the kept layers keep their layer, and an
// entity on code layer "2" is always drawn continuous in the route line weight. An empty layer
// or linetype and a colour of -1 leave that property as it is; colour 0 and line weight -2 are
// ByBlock. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

// The block style: every entity of the reference's block, by its layer L before the change:
// L a data layer: only an entity on the hidden-mark layer takes the colour; otherwise the colour
// (not on the fine-line layer), the linetype, and the layer (unless L is a kept layer); then the
// line weight: on "2" linetype "CONTINUOUS" and the route line weight, on neither "16" nor the
// fine-line layer and no hatch the given weight. 0; -1 when the part is no block reference or its
// block cannot be opened (entities already styled stay so).
int SetBlockEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                          const std::wstring& linetype, int lineWeight, int colour);

// Where the flexible-duct fittings' block style differs from the one above.
struct BlockStyleRules {
    // Route-sign and hidden-mark entities count as data (off: they are styled like any other, and
    // no entity takes the colour alone).
    bool signAndHideMarkAreData = true;
    // Fine-line entities take the colour too.
    bool colourFineLines = false;
};
int SetBlockEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                          const std::wstring& linetype, int lineWeight, int colour,
                          const BlockStyleRules& rules);

// The block's entities get the reference's own layer, linetype "ByBlock" ("CONTINUOUS" when
// continuous), line weight ByBlock and colour ByBlock by the rules; the reference is not changed.
void SetPieceStyleByBlock(host::ObjectId part, bool continuous, const BlockStyleRules& rules);

// One set of style values; empty texts and colour -1 leave their property unchanged.
struct PartStyleValues {
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = -1;
};
// The part style: the block style with block's values, then the reference gets reference's
// colour (unless -1), layer and linetype (each unless empty) and line weight. Nothing of the
// reference changes when its block cannot be styled or it cannot be written.
void SetPartStyle(host::ObjectId part, const PartStyleValues& block,
                  const PartStyleValues& reference, const BlockStyleRules& rules);

// The data layers a part's block keeps untouched (caseless): those of the block style with
// withSignAndHideMark, else without the route-sign and hidden-mark layers.
bool OnPartDataLayer(const std::wstring& layer, bool withSignAndHideMark);
// The layers whose entities keep their layer when a part is restyled (caseless).
bool OnPartKeptLayer(const std::wstring& layer);

}  // namespace tarvo::duct

// The block's entities get the layer with linetype "ByBlock", line weight ByBlock and colour
// ByBlock (the block style); then the reference gets the colour (unless -1), the layer and the
// linetype (each unless empty) and the line weight. A reference that cannot be written keeps its
// own style; its block's entities are styled all the same.
void DuctParts_SetPartEntitiesStyle(host::ObjectId part, const std::wstring& layer,
                                    const std::wstring& linetype, int lineWeight, int colour);

// The block's entities get the reference's own layer, linetype "ByBlock" ("CONTINUOUS" with
// continuous set), line weight ByBlock and colour ByBlock; the reference is not changed.
void DuctParts_SetPieceStyleByBlock(host::ObjectId part, int continuous);
// The block style with the reference's own layer, linetype "ByBlock", line weight and colour
// ByBlock; the reference is not changed. unused is not read.
void DuctParts_SetBlockEntitiesByBlock(host::ObjectId part, int unused);
