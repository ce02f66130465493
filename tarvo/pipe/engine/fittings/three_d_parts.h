// 3D drawing parts: the row of 3DDWG.csv chosen in the palette placed into the preview set
// behind the last fitting, so that the commit makes it a part of the route (tag "3DDWG"), in its
// plan view or, where the route rises or falls, its rising or falling view. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

class CDrag;
class CPipeView;
struct dragdata;

namespace tarvo::pipe {

// The view suffix of a part whose route rises by rise: "-01.dxf" within 0.1 of level, else
// "-03.dxf" falling and "-04.dxf" rising.
std::wstring ThreeDViewSuffix(double rise);

// How the base point of a 3D part is chosen among its connection points.
struct BaseChoice {
    bool level = true;
    bool twoD = false;  // [ｵﾌﾟｼｮﾝ] 3DDWG holds ",2D"
    bool shift = false;
    bool ctrl = false;
};
// A level part: the connection point of largest X; with ",2D" and Shift the one of smallest X,
// with ",2D" and Ctrl the origin. A rising or falling part: the first connection point. None
// without connection points (the origin for ",2D" with Ctrl).
std::optional<host::Point3d> ThreeDBasePoint(const std::vector<host::Point3d>& ports,
                                             const BaseChoice& choice);

// What the placement reads of the palette and the drag.
struct ThreeDPartInputs {
    int row = -1;            // the chosen 3DDWG.csv row
    bool firstPart = false;  // the palette's first-3D-part flag
    std::wstring sizeText;
    bool doubleLine = false;
    double height = 0.0;  // the drag's current height
    host::ObjectIdList placed;
};
// Places the chosen part into the preview set (see PipeComn_Insert3DDrawingPart). True when it
// was placed.
bool Insert3DDrawingPart(const ThreeDPartInputs& inputs, CPipeView* palette, CDrag& drag,
                         const host::Point3d& dragPoint);

}  // namespace tarvo::pipe

// With a 3DDWG.csv row chosen in the palette: its drawing (column 3 for a size below column 0,
// else column 2) goes into the preview set where the walk from its start meets the first line or
// route mark (or gives up at a special part behind a fitting), based on the connection point
// nearest the drag's point of the last fitting passed, with the text "3DDWG <drawing> <size>".
// A rising or falling part raises the first placed part's S401 by the plan view's length. The
// choice is cleared whenever it ran.
void PipeComn_Insert3DDrawingPart(dragdata* drag, host::ObjectIdList* placed, CPipeView* palette);
