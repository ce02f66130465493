// Pipe route pieces and pipe parts made for add-ins that rebuild pipe routes: a straight piece
// between two points (with its full record set from a route attribute table, a riser when it
// stands upright), a pipe part from its part table, and the vertical pipe symbol of a part
// redrawn. Built on the pipe engine's piece maker, special parts and part builder. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::addin {

// A straight pipe run between two points.
struct PipeRun {
    bool doubleLine = false;
    host::Point3d start;  // the connection points; their heights matter only to the records
    host::Point3d end;
    std::optional<host::Point3d> planStart;  // the drawn line's ends (x and y), else start, end
    std::optional<host::Point3d> planEnd;
    std::wstring size;
    std::wstring height;
    std::wstring material;
};

// The piece drawn at height 0: double-line, the route-mark drawing of the size in the material's
// route table; single-line, a route-line block with its size and height notes. 0 with made; -1
// when the material is no plain name, the size has no drawing or the piece cannot be made
// (nothing is added).
int MakePipe(const PipeRun& run, host::ObjectId& made);

// MakePipe with the records of the route attribute table (a path below the standard-parts
// folder) and the route layer of the table's folder; a piece standing upright (start and end
// within 0.1 in plan) is replaced by a riser between its two heights. Always 0; made gets the
// piece, the riser, or the null id when nothing was made (a table outside the parts library
// makes nothing). The drawing's current layer, colour, linetype and line weight are as they were
// afterwards.
int MakePipeAtt(const std::wstring& table, const PipeRun& run, host::ObjectId& made);

// A pipe part placed from its part table.
struct PipePartPlacement {
    std::wstring table;  // below the route-part index folder, or a full path in the parts library
    int mode = 1;        // not 0: the double-line drawing
    std::wstring code;   // the part code: the view of the drawing ("03")
    std::wstring size;
    host::Point3d point;
    double rotationRad = 0.0;
};
// The part with its KX_LINK, KX_ATTR (SSP1 the size, S401 the point's height) and the element
// name of its block chosen by its SSCL. 0 with made; -1 when a name would leave the parts library
// or no part was made.
int MakePipeParts(const PipePartPlacement& placement, host::ObjectId& made);

// The part's block refilled from the vertical drawing of its S040 and S120 in the material's
// route table; the drawing is read first, so a part whose drawing cannot be had stays as it was.
// 0; -1 for no block reference, no drawing for the size or one that cannot be read.
int MakePipeVert(host::ObjectId part);

}  // namespace tarvo::addin
