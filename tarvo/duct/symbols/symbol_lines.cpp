// Lines of the small route symbols from their frame of points.
#include "tarvo/duct/symbols/symbol_lines.h"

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
constexpr std::array<std::pair<int, int>, 4> kHiddenLines{{{1, 4}, {3, 6}, {1, 3}, {4, 6}}};
constexpr int kHiddenFramePoints = 7;

// The line of a symbol follows its inserting reference: weight, colour and linetype ByBlock.
void SetByBlockStyle(host::Line& line, std::wstring_view layer)
{
    if (!layer.empty())
        hostutil::SetEntityLayer(line, layer);
    (void)line.SetLineWeight(host::LineWeight::ByBlock);
    (void)line.SetColorIndex(0);
    (void)line.SetLinetype(L"ByBlock");
}

// A surplus line of a reused block: zero length at point, parked on the shelter layer.
void ParkLine(host::Line& line, const host::Point3d& point, std::wstring_view layer)
{
    DuctCore_SetLine(line, point, point);
    hostutil::SetEntityLayer(line, layer);
    (void)line.SetLineWeight(host::LineWeight::W000);
}

// The points (1-based among P1-P7) each kind joins, and whether the kind needs a two-port arm
// count.
struct KindLine {
    int from;
    int to;
    bool needsArmCount;
};
constexpr std::array<KindLine, 5> kKindLines{{{1, 2, false},
                                              {1, 3, false},
                                              {2, 3, false},
                                              {4, 5, true},
                                              {6, 7, true}}};

bool ArmCountDrawsPortLines(int armCount)
{
    return armCount == 1 || armCount == 2 || armCount == 4 || armCount == 5;
}

}  // namespace

int DuctCore_SetSymbolLine(int index, host::Line& line, std::span<const host::Point3d> frame,
                           std::wstring_view layer)
{
    if (index < 0 || index >= static_cast<int>(kSymbolLines.size()) ||
        frame.size() < static_cast<std::size_t>(kSymbolFramePoints))
        return 0;
    const auto [from, to] = kSymbolLines[static_cast<std::size_t>(index)];
    DuctCore_SetLine(line, frame[static_cast<std::size_t>(from)],
                     frame[static_cast<std::size_t>(to)]);
    SetByBlockStyle(line, layer);
    return 0;
}

int DuctCore_SetSymbolHiddenLine(int index, host::Line& line, std::span<const host::Point3d> frame)
{
    if (frame.size() < static_cast<std::size_t>(kHiddenFramePoints))
        return 0;
    const bool edge = index >= 0 && index < static_cast<int>(kHiddenLines.size());
    if (!edge) {
        ParkLine(line, frame[0], KXSHELTER_LAYER);
        return 0;
    }
    const auto [from, to] = kHiddenLines[static_cast<std::size_t>(index)];
    DuctCore_SetLine(line, frame[static_cast<std::size_t>(from)],
                     frame[static_cast<std::size_t>(to)]);
    hostutil::SetEntityLayer(line, KXHIDE_LAYER);
    (void)line.SetLineWeight(host::LineWeight::W000);
    return 0;
}

void DuctCore_SetLineByKind(int kind, host::Line& line, int armCount,
                            const host::Point3d& collapse, const host::Point3d& p1,
                            const host::Point3d& p2, const host::Point3d& p3,
                            const host::Point3d& p4, const host::Point3d& p5,
                            const host::Point3d& p6, const host::Point3d& p7, int,
                            std::wstring_view layer)
{
    const std::array<const host::Point3d*, 7> points{&p1, &p2, &p3, &p4, &p5, &p6, &p7};
    const bool known = kind >= 0 && kind < static_cast<int>(kKindLines.size());
    const KindLine* row = known ? &kKindLines[static_cast<std::size_t>(kind)] : nullptr;
    if (row == nullptr || (row->needsArmCount && !ArmCountDrawsPortLines(armCount))) {
        ParkLine(line, collapse, KXSHELTER_LAYER);
        return;
    }
    DuctCore_SetLine(line, *points[static_cast<std::size_t>(row->from - 1)],
                     *points[static_cast<std::size_t>(row->to - 1)]);
    SetByBlockStyle(line, layer);
}
