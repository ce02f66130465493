// Imported flexible refrigerant pipes drawn as program pipe routes: a straight pipe piece per
// polyline segment, a program elbow at every inner vertex, all in one new group, the pieces
// re-joined to the elbows and their 3D models made.
#pragma once

#include "AddIn/KXIfc/rebuild/pipe_record.h"

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxifc {

// The row of a material's size table nearest to a nominal size.
struct RefrigerantSize {
    std::wstring sizeText;          // the row's first field
    std::optional<double> diameter; // its third field; none without a row
};
// The rows of "<system>\材質\<material>-RT.csv"; the earlier of two equally near rows wins.
// A row without a size and outer diameter (fields 1 and 3) that are numbers up to 1000 mm, or a
// last row cut short, is passed over; a table missing or without rows gives no size. Each is
// said once on the command line, naming the table (and its line and field).
RefrigerantSize NearestRefrigerantSize(const std::wstring& material, double nominalSize);

// The bend angle of an elbow at v between p and n: the plan angle between the legs, with a point
// of another height first turned by 90 degrees about the other, flatter leg.
double RefrigerantBendAngle(const host::Point3d& p, const host::Point3d& v, const host::Point3d& n);

// The elbow's parameter list for the program-part builder.
host::StringList RefrigerantElbowParameters(double diameter, double bendAngle, int view);

// Draws the record's route; every main plug-in export it draws with must be there, else
// nothing is drawn.
void RebuildFlexiblePipe(const PipeRecord& record);

}  // namespace kxifc
