// Display of placed parts by the code layers of their block members: switching a route between
// its single-line and double-line drawing, and restyling a part with its reference.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"

// Rewrites the members of the block of a block reference the caller has open (it stays open) by
// code layer: display 0 keeps the single-line members ("1") on the reference's layer, any other
// value the double-line ones ("2") with the route line weight; the other code layers go to the
// program's layers. Layer, colour and line-weight changes reach the attributes of members that
// are block references too. 0; -1 for a null pointer, no block reference or a block that cannot
// be written.
extern "C" KXCOMN_API int KxComn_UpDateSingleDoubleEntity(host::Entity*& entity,
                                                          int display) noexcept;

// The members of the part take their display from the block (linetype, colour and line weight
// by block) on the part's own layer. The integer has no effect.
KXCOMN_API void KxComn_ExChangeProperties(host::ObjectId reference, int unused) noexcept;
// Restyles the members (the variant restyling when variant is set) and then the reference
// itself: colour unless -1, layer and linetype unless empty, and always the line weight, each on
// the reference's attributes too.
KXCOMN_API void KxComn_ExChangeProperties(host::ObjectId reference, const wchar_t* layer,
                                          const wchar_t* linetype, int lineWeight, int colour,
                                          int variant, int linetypeFlag) noexcept;
