// Button 447 of the duct palette: the corner angle of an arbitrary ("F") linked section, from the
// direction the user picks (a duct part, a line or two points) and the side it is looked at from.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_picks.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <numbers>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::buttons;
namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::duct::duct_view;

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

std::wstring AngleText(double degrees)
{
    std::wstring text = host::Format(L"%f", degrees);
    DuctCore_TrimDecimalText(text, false);
    return text;
}

void StoreCornerAngle(double degrees)
{
    DuctEngineState& engine = DuctEngine();
    engine.baseAngleDeg = degrees;
    engine.route.BaseAngle = degrees;
}

// 0 to 360 degrees.
double NormalisedDegrees(double degrees)
{
    double result = std::fmod(degrees, 360.0);
    if (result < 0.0)
        result += 360.0;
    return result;
}

}  // namespace

void CDuctView::OnCornerAngleButton()
{
    if (m_viewDirectionList.ChosenText() != L"F")
        return;
    if (RefuseInSectionDrawing())
        return;
    const host::WindowHandle axis = Item(kAxisCheck);
    const host::WindowHandle angleEdit = Item(ids::kCornerAngleEdit);
    ctl::Enable(axis, true);
    host::Point3d unused;
    host::Point3d base;
    const double picked = DuctView_PickRouteAngle(unused, base);
    if (picked < 0.0) {
        StoreCornerAngle(0.0);
        if (!angleEdit.IsNull())
            angleEdit.SetText(L"0.0");
    } else {
        double angle = KxComn_C4O5I(picked);
        StoreCornerAngle(angle);
        if (!angleEdit.IsNull())
            angleEdit.SetText(AngleText(angle));
        std::wstring reference;
        (void)DuctView_ApplyAxisToBaseAngle(this, reference);
        host::PromptOptions options;
        options.prompt = tarvo::LoadText(tarvo::res::kViewDirectionPrompt);
        options.basePoint = base;
        const host::Answer<host::Point3d> view = host::PromptPoint(options);
        const double d = view.status == host::Status::Normal
                             ? std::hypot(view.value.x - base.x, view.value.y - base.y)
                             : 0.0;
        if (d > 0.0) {
            const double radians = angle / kDegreesPerRadian;
            const host::Point3d c2{base.x + d * std::cos(radians), base.y + d * std::sin(radians),
                                   base.z};
            const host::Point3d c1{base.x - d * std::cos(radians), base.y - d * std::sin(radians),
                                   base.z};
            // Looked at from the other side: the section turns round.
            if (RuleComn_isSide(c2, view.value, c1) == 2)
                angle += 180.0;
            angle = NormalisedDegrees(angle);
            StoreCornerAngle(angle);
            if (!angleEdit.IsNull())
                angleEdit.SetText(AngleText(angle));
        }
    }
    ctl::Enable(axis, false);
    host::Print(L"\n" + tarvo::LoadText(tarvo::res::kCommandPromptWord));
}
