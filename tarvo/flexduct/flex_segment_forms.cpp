// The route core's segment-drag services.
#include "tarvo/flexduct/flex_route_forms.h"

void KDuctCore_ResetStubLength() {}

KDuctPaletteValues KDuctCore_ReadPaletteValues(const CKDuctView& /*palette*/)
{
    return {};
}

void KDuctCore_SetCenterHeight(CKDuctView& /*palette*/, int /*height*/) {}
