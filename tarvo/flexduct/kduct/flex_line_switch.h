// The single/double-line switch of flexible-duct routes: the flexible-duct twin of the duct route
// switch, with the flexible-duct engine's classifiers, records and piece drawings (the reload of
// an equipment part's block is equipment_block_reload.h). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Line;
}

// Switch a flexible-duct route in place. ids: first entry the picked piece; mode 0 asks for the
// direction, 1 the whole route group, 2 exactly the ids given; scale goes to every part switch.
// In every mode equipment parts are reloaded from their drawings.
void KChgeComn_SwitchToDouble(host::ObjectIdList ids, double scale, int mode);
void KChgeComn_SwitchToSingle(host::ObjectIdList ids, double scale, int mode);

// Switches one flexible-duct fitting or symbol part: to single-line when nameAttribute is "SSNM",
// else to double-line. Parameter items are looked up without regard to case.
void KDuctParts_SwitchPartDrawing(host::ObjectId part, const std::wstring& nameAttribute,
                                  double scale);

// Piece drawings of the flexible-duct route: the piece moves to the line's start and its block is
// redrawn double-line (hatched "ANSI31") or single-line. outLen (may be null) gets the line's
// length rounded to a whole number. 0; -1 when the piece cannot be opened for write.
int KDuctParts_DrawPieceDouble(host::ObjectId piece, host::Line* line, host::Point3d start,
                               host::Point3d end, double* outLen);
int KDuctParts_DrawPieceSingle(host::ObjectId piece, host::Line* line, host::Point3d start,
                               host::Point3d end, double* outLen);
// Redraw callbacks of the route replacement: the piece drawing above, then an "RT"/"RTM" name of
// the target drawing with a fresh number. 1; outId receives the null id.
int KDuctParts_RedrawPieceDouble(host::ObjectId piece, host::Line* line, host::Point3d start,
                                 host::Point3d end, host::ObjectId* outId, double* outLen);
int KDuctParts_RedrawPieceSingle(host::ObjectId piece, host::Line* line, host::Point3d start,
                                 host::Point3d end, host::ObjectId* outId, double* outLen);

// The part's S401 as a number; heights gets "Z1:" to "Z4:" of its KX_DUCTPARA list, trailing
// zeros trimmed, an empty item left empty.
double KDuctParts_GetConnectionHeights(host::ObjectId part, host::StringList& heights);
