// The steps every drag-update handler shares: the palette read-out, the branch mode and its
// announcement, the angles of the dragged line, the turn class of a forty-five-degree fitting,
// the stub length, the on/off rule R of the fitting-and-reducer handlers and piece 0's table
// name. Main thread only.
#pragma once

#include "tarvo/duct/preview/route_preview_inputs.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;
struct DuctRedrawPalette;

namespace tarvo::duct {

// What a handler reads first (the palette's sizes, the drag mode, check box 412, the counters
// and options) is the route preview's read-out.
using DragUpdateInputs = RoutePreviewInputs;
DragUpdateInputs ReadDragUpdateInputs(tarvo::duct::DuctPaletteModel* palette);
DuctRedrawPalette RedrawPaletteOf(const DragUpdateInputs& inputs);

// The branch-mode counter modulo modulus (3, or 4 where a handler says so).
int BranchModeOf(const DragUpdateInputs& inputs, int modulus);
// When mode differs from the last branch mode shown, the palette is rectangular and the drag
// mode is non-zero: prints the mode's text (1470, 1471, 1472; 881 for mode 3) and the drag
// prompt 1473, and remembers mode as shown. Nothing otherwise.
void AnnounceBranchMode(int mode, const DragUpdateInputs& inputs);

// The angle of q seen from c: degrees counter-clockwise, rounded to 0.001 and brought into
// [0, 360).
double AngleSeenFrom(const host::Point3d& c, const host::Point3d& q);
// The turn class of a forty-five-degree fitting: 1 when the absolute difference of the two
// angles is 0 or 180 (straight on), 2 when it is 90 or 270 (square), else 0.
int TurnClassOf(double routeAngleDeg, double dragAngleDeg);
// The dragged line's start S and end E (both origin without a line).
void DraggedLineEnds(const host::Line* line, host::Point3d& start, host::Point3d& end);

// The stub length from the fitting's outlet to the reducer's centre: double-line half the
// reducer length of the palette's shape and type plus 100; single-line half the reducer symbol
// length times the display factor (not multiplied when scaleSymbol is false) plus 100 times the
// display factor.
double StubLength(const DragUpdateInputs& inputs, bool scaleSymbol = true);
// The display factor of duct symbols and the reducer symbol length.
double DisplayFactor();
double ReducerSymbolLength();

// The preview piece index of the drag (null beyond the list) and its on/off flag (nothing for a
// piece beyond the list).
host::Entity* PreviewPiece(dragdata* drag, int index);
int PreviewPieceCount(dragdata* drag);
void SetPieceOn(dragdata* drag, int index, bool on);
// Makes index the engine's current piece index, read by the redraws.
void SetCurrentPiece(int index);
// Piece 0's reference names the fitting table name (nothing for an empty name).
void SetPieceZeroTable(dragdata* drag, const std::wstring& name);

// A start symbol's insertion point and its connection points on the connection layer.
struct StartSymbol {
    host::Point3d insertion;
    std::vector<host::Point3d> points;
};
StartSymbol ReadStartSymbol(host::ObjectId start);
// The cursor point kept in the drag record (the origin without one): the symbol handlers take
// it in place of the dragged line's end.
host::Point3d DragCursor(const dragdata* drag);
// The connection points of preview piece index (none beyond the list).
std::vector<host::Point3d> PieceConnectPoints(dragdata* drag, int index);

// The stub: pieces 1 and (double-line) 2 redrawn from outlet for length along angleDeg; the far
// end, where the reducer sits.
host::Point3d RedrawStub(dragdata* drag, const DragUpdateInputs& inputs,
                         const host::Point3d& outlet, double length, double angleDeg);
// The reducer's piece: 2 in single-line drawing, 3 in double-line drawing.
int ReducerPiece(const DragUpdateInputs& inputs);
// The reducer of hopperKind redrawn at position along angleDeg (base: where the stub starts),
// with the current piece index set to its piece; side: the branch side it is offset to (0 none).
void RedrawReducer(dragdata* drag, const DragUpdateInputs& inputs, const host::Point3d& base,
                   const host::Point3d& position, double angleDeg, int hopperKind, int side = 0);

// Piece 0 as a tee: the current piece index set to 0, the tee redrawn from the arm points, its
// centre and the branch point, its table name put into piece 0's text. outlet gets the tee's
// branch outlet.
void RedrawTeePiece(dragdata* drag, const DragUpdateInputs& inputs, const host::Point3d& arm1,
                    const host::Point3d& centre, const host::Point3d& arm2,
                    const host::Point3d& branch, int branchMode, int transition, int tableFlag,
                    host::Point3d& outlet);

// The customer variant RVM with the start route and the palette rectangular and the new duct
// within the route's vertical extent: its level not below the route's, its top (level plus
// height) not above the route's top.
bool RvmTeeWithinRoute(host::ObjectId start, const DragUpdateInputs& inputs);

// Rule R of the fitting-and-reducer handlers: double-line rectangular 1, 2, 3 off, round 1 on, 2
// off, 3 on; single-line rectangular or reducer option off 1 and 2 off, else on.
void ApplyRuleR(dragdata* drag, const DragUpdateInputs& inputs);

}  // namespace tarvo::duct
