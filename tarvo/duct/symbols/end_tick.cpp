// The end tick and the current-properties line of the symbol families.
#include "tarvo/duct/symbols/end_tick.h"

#include "tarvo/duct/symbols/symbol_drawing.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

namespace {

// Half the tick's length, measured from the leg's end to either side.
constexpr double kHalfTick = 60.0;

}  // namespace

int DuctCore_MakeEndTick(std::unique_ptr<host::Line>& line, double directionDeg,
                         const host::Point3d& point)
{
    using tarvo::duct::symbols::FoldAngle;
    using tarvo::duct::symbols::Toward;
    // Dropping z keeps the tick in the plan plane even when the leg's end has a height.
    const host::Point3d flat(point.x, point.y, 0.0);
    // For direction 300 the angles are 390 and 570, folded to 30 and 210, still opposite each
    // other.
    line = std::make_unique<host::Line>(Toward(flat, FoldAngle(directionDeg + 90.0), kHalfTick),
                                        Toward(flat, FoldAngle(directionDeg + 270.0), kHalfTick));
    line->SetDatabaseDefaults();
    return 0;
}

int DuctCore_MakeWhiskerLine(std::unique_ptr<host::Line>& line, double directionDeg,
                             const host::Point3d& point)
{
    return DuctCore_MakeEndTick(line, directionDeg, point);
}

int DuctCore_MakeCurrentPropsLine(std::unique_ptr<host::Line>& line, const host::Point3d& start,
                                  const host::Point3d& end)
{
    // Unlike the tick, this line keeps the z of both points. A line the pointer already held is
    // freed by the assignment.
    line = std::make_unique<host::Line>(start, end);
    line->SetDatabaseDefaults();
    return 0;
}
