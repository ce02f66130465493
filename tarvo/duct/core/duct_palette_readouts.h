// The duct palette's choices as the route preview and the drag-update handlers read them, the
// drag mode, the texts and symbol counts of the preview entities, the stored base points of the
// route end, and the palette brought in line when the user switches shape during a drag. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// isRectangular 0 when the palette's shape is 丸ダクト (string 1076, any case), else 1; the W, H
// and D texts as numbers (0 when not a number); the FL as the stored route height; the type
// table's number for the shape, use, type (430) and material (435) chosen (the model's own
// without a window). 0. Without a palette every output is 0 but isRectangular, which is 1.
int DuctCore_GetPaletteSizes(tarvo::duct::DuctPaletteModel* palette, int& isRectangular,
                             double& width, double& height, double& diameter, double& routeHeight,
                             int& typeNumber);

// mode 0 for start shape 0, else 1, or the start shape itself (1 or 2) with
// DUCT_TCHEESE_INTERRUPT ON; second always 0. The record is not consulted. 0.
int DuctCore_GetDragMode(const dragdata* record, int& mode, int& second);

// The path with its last component (after the last backslash; the whole path without one)
// replaced by name. 0; -1 for an empty path, which stays empty.
int DuctCore_ReplaceFileName(const std::wstring& name, std::wstring& path);
// Sets the text of preview entity index to tag, one blank and path. 0.
int DuctCore_SetDragText(CDrag* drag, int index, const std::wstring& tag, const std::wstring& path);
// The preview entity's text shown with another block: tag kept, last path component replaced
// by name. 0.
int DuctCore_SetDragAttribute(CDrag* drag, int index, const std::wstring& name);

// The number of preview entities of the record's drag, counting their symbol blocks ("RB"
// names, case kept) into counters 1 to 11 by the symbol letters (RBL 1, RBT 2, RBC 3, RBSL 4,
// RBST 5, RBH 6 or, fifth letter H, 11 (fifth letter R or W: none), RBV 7, RB4 8, RB9 9, RBMS
// 10); counters[n - 1] is counter n, and every counter starts at 0.
int DuctCore_CountDragSymbols(const dragdata* record, int (&counters)[11]);

// The route end's left-edge (kind 1), centre (2) or right-edge (3) base point; point for any
// other kind.
host::Point3d DuctCore_GetOffsetPoint(int kind, const host::Point3d& point);

// When the palette's shape differs from the route's and the route has parts (more than one
// stand symbol alone), brings the palette's height back from the last part (its S401 as the FL
// at the palette's reference), redisplays it and selects that FL; with the elevation display on
// refreshes the height display (mode 7).
void DuctCore_RefreshPaletteOnShapeChange(const host::ObjectIdList& routeParts,
                                          tarvo::duct::DuctPaletteModel* palette);
