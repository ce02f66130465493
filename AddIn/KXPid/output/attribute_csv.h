// The P&ID attribute CSV file (CP932, CR LF, no header): one line per P&ID element of the
// drawing, in selection order. A route line (a polyline on "_kx_l" without KX_ATTR) is
// "L,n" and its n vertices; a polyline symbol (a polyline on "_kx_s" with KX_ATTR) and a line
// symbol (a reference on "_kx_s" whose KX_LINK kind is 1, its block's first polyline carried by
// the reference's transform) are "S,S002,SBNM,S001,x0,y0,m", the m pairs (a closed one repeats
// its first vertex) and ",0.0"; a point symbol is "S,S002,SBNM,S001,x,y,1,0.00,0.00,angle".
// Layers are compared ignoring case; coordinates have two decimals. Main thread only.
#pragma once

#include "host/db/fwd.h"

#include <string>

namespace kxpid {

// The line of one entity (with its line end); empty when the entity is no P&ID element.
std::wstring PidElementLine(const host::Entity& entity);

// Writes the file: 0 written; -1 it cannot be opened or written; 1 the drawing holds no
// candidate (the file is left empty).
int PidWriteAttributeCsv(const std::wstring& path);

}  // namespace kxpid
