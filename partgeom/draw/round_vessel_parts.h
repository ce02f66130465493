// The round bodies and vessels: PQV001 (a round body with domed ends, a collar and a cone),
// PQV002 (a block, a shaft and a round casing on a base plate), PQV0100401 (a round body on a
// stem and foot with a side branch), PQV0100701 (an upright round body with a dome, a band and a
// stepped foot), PQV0100301 and PQV0100302 (vessels with a stepped end piece) and PQV0100601 (a
// body with a stub, a top plate and an arm to a hub). Views 1 to 6 as the dispatcher numbers
// them; any other view draws only the connection point at the origin. 0 drawn, -1 refused; a
// view refused part-way keeps what it drew before the refusal and has no connection point.
#pragma once

namespace partgeom::kit {
class Sketch;
}

// p: left tip, body length, right tip, collar half-length, D1, D2, collar diameter, cone length,
// seam size value.
int ParaDraw_PQV001(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: block back distance, block length, shaft end, side flange diameter, casing diameter, overall
// height, block height, base plate width, casing depth.
int ParaDraw_PQV002(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: body diameter, branch size, foot diameter, height to the underside, body height, branch
// depth below the top.
int ParaDraw_PQV0100401(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: body diameter, foot diameter, upper body height, lower sections offset, band height.
int ParaDraw_PQV0100701(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: overall length, end piece size, body diameter, spigot height, stem half-width, neck top,
// base depth, body height.
int ParaDraw_PQV0100301(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: overall length, end piece size, block size, disc diameter, band height, body size, body
// depth below the disc line.
int ParaDraw_PQV0100302(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: top diameter, stub size, body height, hub size, body width, base plate length, depth.
int ParaDraw_PQV0100601(partgeom::kit::Sketch& drawing, const double* p, int view);
