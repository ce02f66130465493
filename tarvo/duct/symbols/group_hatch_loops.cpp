// Hatch loops from the marked nodes of a group list.
#include "tarvo/duct/symbols/group_hatch_loops.h"

#include "ductform/model/entity_model.h"
#include "hostutil/entities.h"
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "host/geom/point_vector.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr std::int16_t kOutlineRole = 1;
constexpr std::int16_t kHoleRole = 2;
constexpr double kLoopStepDeg = 10.0;

// The arc from startDeg through sweepDeg at startDeg and every further whole step; an arc whose
// sweep is no multiple of the step stops at its last whole step.
void TraceArc(const double* v, double startDeg, double sweepDeg, bool fullCircle,
              std::vector<host::Point2d>& points)
{
    // A full circle must skip this reduction, or its 360 would become 0 and leave a single point.
    if (!fullCircle) {
        if (sweepDeg >= 360.0)
            sweepDeg -= 360.0;
        else if (sweepDeg <= -360.0)
            sweepDeg += 360.0;
    }
    // The sweep loses its fraction first, then its incomplete step: 95.7 gives 9 steps, hence 10
    // points ending 90 degrees after the start. A negative sweep gives the same count and is
    // walked backwards by the sign of the step.
    const int steps = std::abs(static_cast<int>(std::trunc(std::trunc(sweepDeg) / kLoopStepDeg)));
    const double step = sweepDeg > 0.0 ? kLoopStepDeg : -kLoopStepDeg;
    const double radius = v[3];
    for (int i = 0; i <= steps; ++i) {
        const double angleRad = ApiComn_ConvToRadian(startDeg + step * i);
        points.emplace_back(v[0] + radius * std::cos(angleRad), v[1] + radius * std::sin(angleRad));
    }
}

void TraceOutlineNode(const KXEntity& item, std::vector<host::Point2d>& points)
{
    // A line keeps its start in values 0 and 1 and its end in 3 and 4. A curve keeps its centre in
    // 0 and 1, its radius in 3, and an arc its start angle and sweep in 4 and 5.
    const double* v = item.value;
    switch (item.kind) {
        case ductform::kKindLine:
            points.emplace_back(v[0], v[1]);
            points.emplace_back(v[3], v[4]);
            return;
        case ductform::kKindCircle:
            TraceArc(v, 0.0, 360.0, true, points);
            return;
        default:
            TraceArc(v, v[4], v[5], false, points);
            return;
    }
}

// Only the start of a line is taken, because the next node in the list is expected to begin where
// it ends; the order of the nodes is thus the order of the loop.
void TraceHoleNode(const KXEntity& item, std::vector<host::Point2d>& points)
{
    const double* v = item.value;
    if (item.kind == ductform::kKindLine)
        points.emplace_back(v[0], v[1]);
    else if (item.kind == ductform::kKindArc)
        TraceArc(v, v[4], v[5], false, points);
}

void Close(HatchLoopPoints& loop)
{
    if (loop.vertices.empty())
        return;
    // The bulges are sized after the first point is repeated, so there is one for each vertex:
    // four corners give five vertices and five zeros. An empty loop stays empty in both lists.
    loop.vertices.push_back(loop.vertices.front());
    loop.bulges.assign(loop.vertices.size(), 0.0);
}

}  // namespace

void TraceGroupHatchLoops(const KXGroup* groups, HatchLoopPoints& outer, HatchLoopPoints& inner)
{
    outer = {};
    inner = {};
    // Starts from the head of the list, so a caller may pass a node from its middle and still get
    // whole loops.
    for (const KXGroup* node = FirstGroupNode(groups); node != nullptr; node = node->next) {
        // A node without an entity is passed over, since both tracing routines dereference it.
        if (node->item == nullptr)
            continue;
        if (node->hatchRole == kOutlineRole)
            TraceOutlineNode(*node->item, outer.vertices);
        else if (node->hatchRole == kHoleRole)
            TraceHoleNode(*node->item, inner.vertices);
    }
    Close(outer);
    Close(inner);
}

}  // namespace tarvo::duct
