// The isometric symbols of plan parts drawn from another view of the same part in the parts
// library: a part standing vertically or on a 45-degree slope (turned out of the plan), and a
// part shown from another view as it is. Each is placed at the part's plan position and added to
// model space with the part's name; the caller lifts it to the part's height.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace kxisopipe {

// A block reference, not in the drawing, of the part drawing at path under a free name with the
// prefix, at position. With mode 0, a programmed part ($PP1 "1") takes the drawing of its size:
// route-parts folder + SDNM + SSP1 + the path's part from its last "-". A part whose name holds
// "L" is inserted by the main plug-in as a program part under the prefix + "L" when Tarvo.arx
// exports KXAddinMakeDxfEntity; otherwise the common library reads the drawing. 0, or the
// maker's negative code.
int MakePartEntityFromDxf(host::ObjectId source, std::unique_ptr<host::Entity>& entity,
                          std::wstring path, const std::wstring& prefix,
                          const host::Point3d& position, bool flag, int mode);

// The symbol of view code 3-6 or 13-16 in variant 1 or 2, at placement angle a (degrees): the
// drawing "<folder><SSNM>-0v.dxf", its plan rotation and turn, the symbol scale, then KX_LINK with
// field 5 the variant, KX_ATTR with $ISO and KX_ISOMETRIC "code|a|0". symbol stays null when the
// source is no block reference, there is no route-parts folder or the drawing cannot be read.
void MakeVerticalPartSymbol(host::ObjectId source, int code, int variant, int a,
                            host::ObjectId& symbol);

// The symbol of a programmed part or a part with a slope angle ($3UA): its view and slope from
// $3UA with the plan's view code, else from "VsNo:" and "UA:" of the block's KX_PROG_PARTS; the
// drawing of that view's variant, turned by the slope about the horizontal axis at angle a; the
// records as for a vertical part with the shown view as code. False when there is no slope, the
// record shows the plan's own view, or on the failures above.
bool MakeProgPartSymbol(host::ObjectId source, int code, int a, host::ObjectId& symbol);

// The symbol of another view code as the drawing "<folder><SSNM>-NN.dxf" shows it, at rotation a
// with the symbol scale; no turn and no records beyond the part name. False on the same failures.
bool MakeViewPartSymbol(host::ObjectId source, int code, int a, host::ObjectId& symbol);

}  // namespace kxisopipe
