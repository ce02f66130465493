// Lines of the small route symbols from their frame of points.
#include "tarvo/duct/fitting/symbol_lines.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"

#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// The frame points each line joins, by line index.
constexpr std::array<std::pair<int, int>, 4> kSymbolLines{{{7, 9}, {1, 4}, {3, 6}, {2, 5}}};
// The four pairs close a loop 1-4-6-3-1, the outline of the area to hide. The highest index used
// is 6, hence the minimum of seven frame points below.
constexpr std::array<std::pair<int, int>, 4> kHiddenLines{{{1, 4}, {3, 6}, {1, 3}, {4, 6}}};
constexpr int kHiddenFramePoints = 7;

}  // namespace

int DuctCore_SetSymbolLine(int index, host::Line& line, std::span<const host::Point3d> frame,
                           std::wstring_view layer)
{
    // An index outside 0 to 3 or a short frame leaves the line untouched and returns 0, the same
    // value as after drawing, so the result does not tell the two apart.
    if (index < 0 || index >= static_cast<int>(kSymbolLines.size()) ||
        frame.size() < static_cast<std::size_t>(kSymbolFramePoints))
        return 0;
    const auto [from, to] = kSymbolLines[static_cast<std::size_t>(index)];
    DuctCore_SetLine(line, frame[static_cast<std::size_t>(from)],
                     frame[static_cast<std::size_t>(to)]);
    // An empty layer name means that the line keeps the layer it already has.
    if (!layer.empty())
        hostutil::SetEntityLayer(line, layer);
    (void)line.SetLineWeight(host::LineWeight::ByBlock);
    (void)line.SetColorIndex(0);
    (void)line.SetLinetype(L"ByBlock");
    return 0;
}

int DuctCore_SetSymbolHiddenLine(int index, host::Line& line, std::span<const host::Point3d> frame)
{
    if (frame.size() < static_cast<std::size_t>(kHiddenFramePoints))
        return 0;
    // An index outside the table is not refused here: it yields a zero-length line at point 0 on
    // KXSHELTER_LAYER, while indices 0 to 3 go to KXHIDE_LAYER.
    const bool edge = index >= 0 && index < static_cast<int>(kHiddenLines.size());
    if (edge) {
        const auto [from, to] = kHiddenLines[static_cast<std::size_t>(index)];
        DuctCore_SetLine(line, frame[static_cast<std::size_t>(from)],
                         frame[static_cast<std::size_t>(to)]);
    } else {
        DuctCore_SetLine(line, frame[0], frame[0]);
    }
    hostutil::SetEntityLayer(line, edge ? KXHIDE_LAYER : KXSHELTER_LAYER);
    (void)line.SetLineWeight(host::LineWeight::W000);
    return 0;
}
