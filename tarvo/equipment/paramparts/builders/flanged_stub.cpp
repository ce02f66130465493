// The flanged stub: open sides and the flange edge-on in the plan and the side views, the stub's
// end inside the flange in the views along it; a snap point at the flanged end.
#include "tarvo/equipment/paramparts/builders/flanged_stub.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"

namespace tarvo::paramparts::flanged_stub {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Only variant 4 reads m4; the other variants ignore it, and an unlisted variant gets 100. The
// result is added on each side, so a stub 400 wide with variant 2 has a flange line from -220 to
// 220.
double FlangeMargin(int variant, double m4)
{
    switch (variant) {
        case 2:
            return 20;
        case 3:
            return 50;
        case 4:
            return m4;
        default:
            return 100;
    }
}

}  // namespace
}  // namespace tarvo::paramparts::flanged_stub

int ParamPart_DrawP050(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant)
{
    using namespace tarvo::paramparts::flanged_stub;
    const double w = params[0] / 2, l = params[1];
    if (w <= 0 || l <= 0)
        return -1;
    // The fourth parameter is read only for variant 4, so the other variants draw whatever it
    // holds. This test and the one on W and L come before any drawing, so a refusal leaves the
    // sketch as it was.
    const double m4 = variant == 4 ? params[3] : 0.0;
    if (variant == 4 && m4 <= 0)
        return -1;
    const double m = FlangeMargin(variant, m4);
    if (view == 1) {
        sketch.Path({{-w, -l}, {-w, 0}, {w, 0}, {w, -l}});
        sketch.Line({-w - m, -l}, {w + m, -l});
        sketch.Outline({{-w, -l}, {-w, 0}, {w, 0}, {w, -l}, {-w, -l}});
        sketch.ConnectPoint({0, 0});
        sketch.SnapPoint({0, -l});
        return 0;
    }
    // H is read only here, since the plan does not need it, and it is not tested.
    const double h = params[2] / 2;
    if (view == 3 || view == 4) {
        // Taken before the first element is added, so the view transform gets just this stub's
        // elements and not those already in the sketch.
        const std::size_t first = sketch.Size();
        sketch.Path({{-l, h}, {0, h}, {0, -h}, {-l, -h}});
        sketch.Line({-l, -h - m}, {-l, h + m});
        sketch.Outline({{-l, h}, {0, h}, {0, -h}, {-l, -h}, {-l, h}});
        sketch.ConnectPoint({0, 0});
        sketch.SnapPoint({-l, 0});
        kit::TransformForView(view, sketch, first);
        return 0;
    }
    if (view == 5 || view == 6) {
        sketch.Path({{-w, h}, {w, h}, {w, -h}, {-w, -h}, {-w, h}});
        sketch.Path(
            {{-w - m, h + m}, {w + m, h + m}, {w + m, -h - m}, {-w - m, -h - m}, {-w - m, h + m}});
        // Along the stub the flange is the outermost shape, so the outline repeats its rectangle
        // and not the stub's.
        sketch.Outline(
            {{-w - m, h + m}, {w + m, h + m}, {w + m, -h - m}, {-w - m, -h - m}, {-w - m, h + m}});
        sketch.ConnectPoint({0, 0});
        return 0;
    }
    return -1;
}
