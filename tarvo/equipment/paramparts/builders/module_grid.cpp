// The module grid: one row of modules in plan and bottom, one column in the sides, the whole
// grid in front and back.
#include "tarvo/equipment/paramparts/builders/module_grid.h"

#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"

namespace {

constexpr double kModuleGap = 10.0;  // not scaled with the symbols

// A count of modules: a hundredth above a whole number already takes the next one.
int ModuleCount(double value)
{
    return static_cast<int>(value + 0.99);
}

}  // namespace

using partgeom::kit::ModuleSpan;
using partgeom::kit::ModuleSpanAt;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP255(Sketch& sketch, const ParamView& params, int view)
{
    const int columns = ModuleCount(params[0]), rows = ModuleCount(params[1]);
    if (columns <= 0 || rows < 1 || view < 1 || view > 6)
        return -1;
    const double w = params[2], t = params[3], h = params[4];
    const double g = ModuleSpanAt(0, columns, w, kModuleGap).from;
    const double k = ModuleSpanAt(0, rows, h, kModuleGap).from;
    if (view <= 2) {
        const double e = view == 1 ? t : -t;
        for (int j = 0; j < columns; ++j) {
            const ModuleSpan x = ModuleSpanAt(j, columns, w, kModuleGap);
            sketch.Path({{x.from, 0}, {x.from, e}, {x.to, e}, {x.to, 0}, {x.from, 0}});
        }
        sketch.Outline({{g, 0}, {g, e}, {-g, e}, {-g, 0}, {g, 0}});
    } else if (view <= 4) {
        const double e = view == 3 ? t : -t;
        for (int i = 0; i < rows; ++i) {
            const ModuleSpan y = ModuleSpanAt(i, rows, h, kModuleGap);
            sketch.Path({{0, y.from}, {0, y.to}, {e, y.to}, {e, y.from}, {0, y.from}});
        }
        sketch.Outline({{0, k}, {0, -k}, {e, -k}, {e, k}, {0, k}});
    } else {
        for (int i = 0; i < rows; ++i) {
            const ModuleSpan y = ModuleSpanAt(i, rows, h, kModuleGap);
            for (int j = 0; j < columns; ++j) {
                const ModuleSpan x = ModuleSpanAt(j, columns, w, kModuleGap);
                sketch.Path({{x.from, y.from},
                             {x.from, y.to},
                             {x.to, y.to},
                             {x.to, y.from},
                             {x.from, y.from}});
            }
        }
        sketch.Outline({{g, k}, {g, -k}, {-g, -k}, {-g, k}, {g, k}});
    }
    sketch.ConnectPoint({0, 0});
    return 0;
}
