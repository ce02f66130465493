// The first accepted point of a two-step 45-degree offset: the rise is taken from the palette's
// height, or made from the dragged length, and the accepted point is moved so that the run
// equals the rise.
#include "tarvo/duct/route/route_continue_steps.h"

#include "hostutil/drag/drag_data.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/points_angles.h"

#include "host/base/numbers.h"
#include "host/geom/angles.h"

#include <cmath>
#include <string>

namespace tarvo::duct {

void TakeFirstOffsetStep(ContinueCall& call)
{
    DuctRouteState& route = DuctEngine().route;
    tarvo::duct::DuctPaletteModel* palette = call.palette;
    const double riseStart = host::WtoF(palette->m_strRiseHeight);
    route.SlopeStartHeight = static_cast<int>(riseStart);
    std::wstring centreText;
    DuctCore_GetCenterHeightText(centreText, palette);
    const double centre = host::WtoF(centreText);
    const host::Point3d& s = call.lineStart;
    const host::Point3d c = call.drag->point;
    double rise = std::fabs(centre - riseStart);
    if (rise == 0.0) {
        // The height was left as it was: the dragged length becomes the rise.
        rise = std::hypot(c.x - s.x, c.y - s.y);
        const double raised = palette->m_nLevelChange == 2 ? centre - rise : centre + rise;
        DuctCore_SetCenterHeight(palette, raised, 0, 0.0);
        const int row =
            palette->AddFieldNumber(tarvo::duct::DuctPaletteField::FL, palette->m_strFL, 0);
        if (row >= 0)
            palette->SelectFieldRow(tarvo::duct::DuctPaletteField::FL, row);
    }
    const double direction = host::RadToDeg(std::atan2(c.y - s.y, c.x - s.x));
    host::Point3d moved;
    RootComn_PointRotation2(s, rise, direction, moved);
    call.drag->point = moved;
    palette->SelectHeightCombo();
}

}  // namespace tarvo::duct
