// Button 244 of the pipe palette: the arbitrary section angle.
#include "tarvo/pipe/palette/pipe_view_section_angle.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_picks.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <numbers>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Asks for an axis and then a viewing point, and turns them into a section angle in degrees from 0
// up to 360. PipeView_PickSectionAngle writes into the one shared PipeSectionAngles, first as the
// plain axis angle, then refined by the axis check and the side the viewer stands on. Stopping at
// the second prompt therefore still leaves the axis angle as the result. Angles stay in degrees
// and become radians only for the sine and cosine.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

std::wstring AngleText(double degrees)
{
    std::wstring text = host::Format(L"%f", degrees);
    DuctCore_TrimDecimalText(text, false);
    return text;
}

// 0 up to 360.
double Normalised(double degrees)
{
    // fmod keeps the sign of its input: 450 gives 90, while -90 stays -90 and becomes 270 by the
    // addition below.
    double result = std::fmod(degrees, 360.0);
    if (result < 0.0)
        result += 360.0;
    return result;
}

}  // namespace

PipeSectionAngles& PipeSectionAngleValues()
{
    // The one instance is made on the first call, and callers get a reference, so what they write
    // is seen by later callers.
    static PipeSectionAngles angles;
    return angles;
}

void ResetPipeSectionAngles()
{
    PipeSectionAngleValues() = {};
}

void PipeView_PickSectionAngle(CPipeView& palette)
{
    PipeSectionAngles& angles = PipeSectionAngleValues();
    const host::WindowHandle axis = palette.Item(ids::kAxisCheck);
    const host::WindowHandle shown = palette.Item(ids::kSectionAngleEdit);
    const auto show = [&](const std::wstring& text) {
        if (!shown.IsNull())
            (void)shown.SetText(text);
    };
    ctl::Enable(axis, true);
    host::Point3d first, base;
    const double picked = DuctView_PickRouteAngle(first, base);
    // A negative angle is the sign that no axis was picked; both angles go back to 0 and the check
    // is disabled before leaving.
    if (picked < 0.0) {
        angles.baseAngle = angles.sectionAngle = 0.0;
        show(L"0.0");
        ctl::Enable(axis, false);
        return;
    }
    angles.baseAngle = angles.sectionAngle = host::WtoF(KxceComn_FormatReal(picked, 2));
    show(AngleText(angles.sectionAngle));
    host::Print(L"\n");
    host::PromptOptions options;
    options.prompt = tarvo::LoadText(tarvo::res::kViewDirectionPrompt);
    options.basePoint = base;
    const host::Answer<host::Point3d> view = host::PromptPoint(options);
    if (view.status == host::Status::Normal) {
        // The check is read only after the viewing point is given, so the user can still switch it
        // during the prompt.
        angles.axisAddend = ctl::IsChecked(axis) ? 0.0 : 90.0;
        double angle = Normalised(angles.baseAngle + angles.axisAddend);
        // Folds the direction into 0 up to 180, so an axis gives the same line whichever end it
        // was picked from. With base 120 and addend 90 the sum 210 becomes 30.
        if (angle >= 180.0)
            angle -= 180.0;
        const double d = std::hypot(view.value.x - base.x, view.value.y - base.y);
        // A viewing point straight on the base point in plan gives no length for the test line, so
        // the side test is skipped and the folded angle stands.
        if (d > 0.0) {
            const double back = (angle + 180.0) * kRadiansPerDegree;
            const double ahead = angle * kRadiansPerDegree;
            const host::Point3d p1{base.x + d * std::cos(back), base.y + d * std::sin(back), 0};
            const host::Point3d p2{base.x + d * std::cos(ahead), base.y + d * std::sin(ahead), 0};
            // p1 and p2 lie on either side of the base point along the angle. When the viewer is
            // on side 2 of that line the angle turns half round, so 30 becomes 210.
            if (RuleComn_isSide(p1, p2, view.value) == 2)
                angle = Normalised(angle + 180.0);
        }
        angles.sectionAngle = angle;
        show(AngleText(angle));
    }
    ctl::Enable(axis, false);
    host::Print(L"\n" + tarvo::LoadText(tarvo::res::kCommandPromptWord));
}
