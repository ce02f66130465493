// Arm lines, fillet arcs and whiskers of the single-line symbols.
#include "tarvo/duct/symbols/symbol_arms.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <utility>

// Appends the arms, fillet arcs and whiskers of single-line symbols to a block definition. Each
// appending routine has a maker build the entity in a local pointer and then moves it into the
// block, so the block is touched only after the maker has run. The arc and the whisker depend on
// the maker's result and are left out when it fails; the line routines hand back the far end for
// the caller's next step.
int DuctCore_AppendByBlockArc(host::BlockRecord& block, double firstDirDeg, double secondDirDeg,
                              const host::Point3d& first, const host::Point3d& second)
{
    std::unique_ptr<host::Arc> arc;
    if (DuctCore_MakeArcEntity(arc, firstDirDeg, secondDirDeg, first, second, nullptr) != 0)
        return -1;
    tarvo::duct::AppendByBlock(block, std::move(arc));
    return 0;
}

int DuctCore_AppendByBlockLine(host::BlockRecord& block, const host::Point3d& start,
                               double angleDeg, int /*unused*/, host::Point3d& end1,
                               host::Point3d& end2)
{
    std::unique_ptr<host::Line> line;
    DuctCore_MakeAngleLine(line, start, angleDeg, end1);
    end2 = end1;
    tarvo::duct::AppendByBlock(block, std::move(line));
    return 0;
}

namespace tarvo::duct {

host::Point3d SymbolArmPoint(const host::Point3d& centre, double directionDeg)
{
    host::Point3d point;
    RootComn_PointRotation2(centre, DuctCore_GetSymbolLength(), directionDeg, point);
    // Flattens the point whatever z the centre has, so arm points lie in the plane of the symbol.
    point.z = 0.0;
    return point;
}

host::Point3d AppendArmLine(host::BlockRecord& block, const host::Point3d& centre,
                            double directionDeg)
{
    std::unique_ptr<host::Line> line;
    host::Point3d end;
    host::Point3d same;
    DuctCore_MakeArmLine(line, directionDeg, centre, 0, end, same);
    AppendByBlock(block, std::move(line));
    return end;
}

void AppendWhisker(host::BlockRecord& block, double directionDeg, const host::Point3d& at)
{
    std::unique_ptr<host::Line> whisker;
    // A whisker that cannot be made is left out, and the caller gets no sign of it.
    if (DuctCore_MakeWhiskerLine(whisker, directionDeg, at) == 0)
        AppendPlain(block, std::move(whisker));
}

}  // namespace tarvo::duct
