/*
 * Hands the drawing-aid values to a drag's distance readout; when the font setting has no face
 * name, no font is passed at all.
 */
#include "tarvo/flexduct/route/kduct_drag_readout.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"

void KDuctCore_EnableRouteReadout(CDrag& drag)
{
    const tarvo::DrawingAids& aids = tarvo::DrawingAidValues();
    const host::FontSpec font = tarvo::drawing_aid::ToFontSpec(aids.font);
    drag.DistEnabled(1, aids.angles[0], aids.dispMode, aids.coordinateCorrection[0],
                     aids.distanceCorrection, 0, aids.font.faceName.empty() ? nullptr : &font, 1);
}
