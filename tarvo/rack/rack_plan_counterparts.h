// Plan counterparts of rack pieces drawn in a linked section drawing: the plan symbol of a
// fitting, the "RBS" riser symbol that stands for a vertical run, and the plan piece of a straight
// section segment with its slope, each linked to its section piece through KX_PLANE. Everything
// is made in the drawing of the current document (the builders make the plan current first); the
// section pieces are read by id. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockReference;
}

namespace tarvo::rack {

// The setting 実数精度桁数 as a number; 8 when it is unset.
int RackHeightDigits();
// A height as the rack builders write it: RackHeightDigits decimals, rounded; with 0 the whole
// part cut toward zero ("%d").
std::wstring RackHeightText(double value);

// A view letter's turn of a counterpart's rotation: "A" 0, "B" 90, "C" 180, "D" 270, any other
// letter the route frame's reference angle; the sum folded into 0 to below 360.
double TurnRackRotationByLetter(double rotationDeg, const std::wstring& letter);

// The counterpart of a section fitting or riser piece at point: neighbours are the section
// pieces before and after it (null when none), angleText replaces the piece's rotation when
// given. With no view for the piece a riser symbol (result 0), else a fitting symbol that
// replaces the plan object the piece's KX_PLANE named (result -1). The new id into newId when
// given (null when nothing was made); callers use the id, not the result. -1 with nothing made
// when no block name of the part's base is free.
int MakeRackCounterpart(host::ObjectId sectionPiece, host::ObjectId firstNeighbour,
                        host::ObjectId secondNeighbour, const std::wstring& letter,
                        const host::Point3d& point, host::ObjectId* newId,
                        const std::wstring* angleText = nullptr);

// The counterpart's view number and rotation for the letter: the fitting code ("複線PG:") always
// into code; a riser piece (type 6) 0 with view and rotation untouched. -1 without the system
// folder setting or when the view look-up finds nothing.
int GetRackCounterpartView(host::ObjectId sectionPiece, const std::wstring& letter,
                           double& rotationDeg, int& view, std::wstring& code,
                           const std::wstring* angleText = nullptr);

// The plan symbol of a section fitting at point, in the piece's colour and layer, with its
// KX_LINK (view number in field 2), KX_ATTR (S401 from the piece's height) and KX_PLANE both
// ways (the letter, and the base angle for "F", on the section piece). False, with newId
// untouched, when no view or block could be had.
bool MakeRackFittingCounterpart(host::ObjectId sectionPiece, host::ObjectId firstNeighbour,
                                host::ObjectId secondNeighbour, const host::Point3d& point,
                                const std::wstring& letter, host::ObjectId& newId);

// What a fitting symbol block is made from.
struct RackSymbolRequest {
    int fittingKind = 0;  // 100 to 108
    host::ObjectId sectionPiece;
    host::Point3d point;
    int view = 0;
    double rotationDeg = 0.0;
    std::wstring blockName;
    bool swapped = false;
    std::wstring bendAngleText;
    double firstSlope = 0.0;
    double secondSlope = 0.0;
};
// A new block of the name with a reference (not in the drawing) at the point, turned to the
// rotation rounded to whole degrees; with a view, the symbol of the kind drawn into it. The view
// given; 0 when no reference was made (the block stays in the block table); -1 when the block
// cannot be made.
int MakeRackFittingSymbolBlock(std::unique_ptr<host::BlockReference>& reference,
                               const RackSymbolRequest& request);

// The riser symbol at point from the template piece's records, with S401 the bottom level and
// S304 the rise (実数精度桁数 decimals, 8 when unset; "%d" cut toward zero with 0). 0; -1 when no
// symbol block could be made.
int MakeRackRiserCounterpart(double angleDeg, const host::Point3d& point,
                             host::ObjectId templatePiece, double bottomLevel, double topLevel,
                             host::ObjectId& newId);

// A new "RBS" block holding the rack's cross-section outline, and a reference to it (not in the
// drawing) at point turned to the angle (to 0.001 degree). 0; -1 when no name is free or the
// block or reference cannot be made.
int MakeRackRiserBlock(std::unique_ptr<host::BlockReference>& reference, double angleDeg,
                       const host::Point3d& point);

// The slope of a section segment: rise over run of its first two connection points, signed by
// the direction of the rise; 0 with fewer than two points, a vertical run or no rise.
double RackSegmentSlope(host::ObjectId sectionPiece);

// The plan straight piece of a section segment: line and ends from points (2: both; 3: line 1-2,
// ends 1 and 3 or 3 and 2 by which lies farther from point 3; 4 or more: line 1-2, ends 3 and 4),
// the width S121 (or widthText) and height S122 of the piece, the piece's KX_LINK and KX_ATTR
// with S402 its slope, and KX_PLANE naming the piece. The points are consumed: the list is empty
// after the call on every path. 0; -1 with fewer than two points or when nothing was made.
int MakeRackSegmentCounterpart(host::ObjectId sectionPiece, std::vector<host::Point3d>&& points,
                               host::ObjectId& newId, const std::wstring* widthText = nullptr);

}  // namespace tarvo::rack
