// Buttons 416 and 417 of the duct palette: the FL raised or lowered by one 90-degree rise of the
// duct, its elbows included, and the FL list and height display brought up to date.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/numbers.h"

#include <cmath>
#include <string>

namespace {

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::duct::duct_view;

// The clearance a rise keeps above and below its two elbows.
constexpr double kRiseClearance = 200.0;

}  // namespace

void CDuctView::RaiseByRightAngle(int direction)
{
    double rise = 0.0;
    if (m_strDivision != tarvo::LoadText(tarvo::res::kRectangularDuct)) {
        rise = 2.0 * host::WtoF(m_strSizeD) + kRiseClearance;
    } else {
        const double h = host::WtoF(m_strSizeH);
        const double radius = DuctCore_GetDefaultElbowRadius(h, h);
        rise = 2.0 * (radius + 0.5 * h) + kRiseClearance;
    }
    ApplyRaisedFL(host::WtoF(m_strFL) + (direction < 0 ? -rise : rise));
}

void CDuctView::ApplyRaisedFL(double value)
{
    const int decimals = tarvo::duct::DuctOptions().realDecimals;
    // Half away from zero: -150.5 gives -151.
    m_strFL = tarvo::duct::HeightText(value, true);
    if (Item(ids::kFLList).Exists()) {
        tarvo::duct::DuctPaletteList& list = m_flList;
        int row = list.FindExact(m_strFL);
        if (row < 0)
            row = decimals == 0 ? list.AddNumber(m_strFL, 0) : list.Add(m_strFL);
        list.Choose(row);
        tarvo::duct::ShowFLList(*this);
    }
    (void)TransferData(false);
    SelectHeightCombo();
    if (tarvo::duct::ElevationDisplayOn())
        UpdateHeightDisplay(5);
}
