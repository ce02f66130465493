// The rewrite of one duct fitting's parameter list for the other duct shape (rectangular to
// round or back), the size table of its counterpart, and the small per-part routines the duct
// change command runs on fittings: single-line scale, no-hatch test, elbow length keys,
// stand-pipe test, hide-mark colour and the line weight of a part's own entities. Each works on
// one part by id and keeps no state. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The shape being left by the duct change command: 0 none, 1 rectangular parts become round, 2
// round parts become rectangular. The command sets it per run; the option loader clears it.
int& ShapeBeingLeft();

// Rewrites the part's KX_DUCTPARA list for the shape ShapeBeingLeft() turns it into, after
// keeping the list unchanged as KX_DUCTPARA_KAKU (1) or KX_DUCTPARA_MARU (2). A part without a
// list is left alone; with 0 the list is written back unchanged.
void DuctView_ConvertFittingShape(host::ObjectId part);

// The size table of the same fitting in the other shape's fitting folder; currentTable itself
// when ShapeBeingLeft() is 0 or the part's kind has no counterpart.
std::wstring DuctView_GetCounterpartFittingTable(host::ObjectId part,
                                                 const std::wstring& currentTable);

// Sets "単線倍率:" to scale (0 becomes 1) as "%f" with trailing zeros dropped but one digit kept.
void DuctView_SetSingleLineScale(double scale, host::ObjectId part);

// 1 for a fitting drawn without duct hatching (by its "複線PG:" and "単線PG:" codes), else 0.
int DuctView_IsNoHatchFitting(host::ObjectId part);

// The elbow length keys (DuctView_LowerElbowLengthKeys) live with the merges of the palette that
// first needed them (tarvo/duct/palette/duct_view_picks_merge.h).

// 0 when the part's block holds an entity on the stand-pipe layer; -1 when none does or the id is
// no readable block reference.
int DuctView_HasStandpipeEntity(host::ObjectId part);

// Gives the entities of the part's block on the hide-mark layer the colour index.
void DuctView_SetHideMarkColor(host::ObjectId part, int colourIndex);

// Gives the entities of the reference's block that lie on the reference's own layer (exact
// name) the line weight, the fixed program layers excepted. 0; -1 when reference is null, no
// block reference or its block cannot be walked; -2 when the block cannot be opened for write.
int DuctView_SetOwnLayerLineWeight(host::ObjectId reference, int lineWeight);

// Rebuilds the size block after the list's first "複線倍率:" item for code: items at the
// table's positions overwritten, missing ones appended, further ones removed; "A2"/"A4" keep
// their values from before (LJD440 and LJD170: "90.0" when empty). The list is unchanged for a
// code without a table or a list without the item.
void DuctView_ApplyFittingDefaults(host::StringList& list, const std::wstring& code);

namespace tarvo::duct {

// The list rewrite of DuctView_ConvertFittingShape for a part of the kind (the part kinds of
// DuctCore_GetPartKindDetail) and shape being left; directTee picks 直付 for a tee turned
// rectangular. False, list unchanged, for a kind outside the tables or shape 0.
bool ConvertParaListShape(host::StringList& list, int partKind, int shapeBeingLeft, bool directTee);

}  // namespace tarvo::duct
