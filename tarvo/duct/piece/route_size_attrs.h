// The size items of a committed duct piece (S120 diameter, S121 width, S122 height) taken from
// the duct palette's size texts or the engine's current sizes D1, W1 and H1, and the palette's
// sizes taken from a 45-degree symbol a route starts from. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

class CAttributeData;
namespace tarvo::duct {
struct DuctPaletteModel;
}

// S120 := the palette's diameter text; "%d" of D1 when the text's number differs from D1. 0.
int DuctCore_SetDiameterAttr(const tarvo::duct::DuctPaletteModel& palette,
                             const CAttributeData& data, host::StringList& rows);
// S121 := the palette's width text, S122 := its height text, as they stand. 0.
int DuctCore_SetSizeAttrs(const tarvo::duct::DuctPaletteModel& palette, const CAttributeData& data,
                          host::StringList& rows);
// The piece turned on its side: S121 := the palette's height text ("%d" of H1 when its number
// differs from H1), S122 := its width text ("%d" of W1 when it differs from W1). 0.
int DuctCore_SetTurnedSizeAttrs(const tarvo::duct::DuctPaletteModel& palette,
                                const CAttributeData& data, host::StringList& rows);
// S121 := the palette's width text ("%d" of W1 when its number differs from W1), S122 := its
// height text ("%d" of H1 when it differs from H1). 0.
int DuctCore_SetCheckedSizeAttrs(const tarvo::duct::DuctPaletteModel& palette,
                                 const CAttributeData& data, host::StringList& rows);

// The palette's sizes from a 45-degree symbol (detailed kind 8) of view 5 or 6, or 1 or 2 in a
// section drawing; any other part changes nothing. Its non-zero diameter S120 becomes D2 and
// the palette's diameter. When the symbol's W1 differs from H2 or H1 from W3, the end nearest
// to picked (connection point 0 or 1) chooses the width and height among W1, H1, H2 and W3;
// otherwise the symbol's route width S121 and height S122 are taken. The non-zero width and
// height become W2 and H2 and the palette's width and height, and the palette's size and height
// lists are brought to its texts. Nothing without a palette.
void DuctCore_SetPaletteSizesFromSymbol(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                                        const host::Point3d& picked);
