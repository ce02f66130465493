// The end tick and elbow hide-line setters.
#include "tarvo/duct/plan/plan_line_setters.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/symbols/fitting_primitives.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/geom/point_vector.h"

namespace {

constexpr int kPlainOutlineLines = 2;
constexpr int kSidedOutlineLines = 6;

// Names the layer in the drawing before the line takes it.
void PutLineOnLayer(host::Line& line, const std::wstring& layer)
{
    if (host::Database* db = line.GetDatabase())
        (void)host::FindOrAddLayer(*db, layer);
    (void)line.SetLayer(layer);
}

}  // namespace

int DuctCore_SetEndTickLine(host::Line& line, double angleDeg, const host::Point3d& routeEnd)
{
    host::Point3d left;
    host::Point3d right;
    (void)DuctCore_GetBothSidePoints(angleDeg, routeEnd, left, right);
    DuctCore_SetLine(line, left, right);
    return 0;
}

void DuctCore_SetElbowHideLine(int& counter, host::Line& line, const host::Point3d& parkPoint,
                               const host::Point3d (&points)[12])
{
    const int limit = DuctCore_GetElbowSide() != 0 ? kSidedOutlineLines : kPlainOutlineLines;
    if (counter >= limit) {
        DuctCore_SetLine(line, parkPoint, parkPoint);
        PutLineOnLayer(line, KXSHELTER_LAYER);
        return;
    }
    // A counter below 0 names no outline line: the line keeps its geometry.
    if (counter >= 0)
        DuctCore_SetLine(line, points[2 * counter], points[2 * counter + 1]);
    PutLineOnLayer(line, KXHIDE_LAYER);
    tarvo::duct::SetHiddenProperties(line);
    ++counter;
}
