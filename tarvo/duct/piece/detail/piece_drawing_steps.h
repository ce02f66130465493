// The steps of the straight-piece drawing (hatch_duct_piece.cpp runs them in order): the piece's
// frame along its axis, its four end corners, the line styles, and one function per step. Lines
// are built in the piece's own frame (x along the axis from the start, y to its left) and turned
// into block coordinates (relative to the start point, drawing orientation). Main thread only.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace tarvo::duct {

struct DuctPieceRequest;

// The marker entities of a piece block, in the block's order.
struct PieceMarkers {
    std::array<host::ObjectId, 3> lines;  // side line 1, side line 2, third line
    std::array<host::ObjectId, 2> connectPoints;
    std::array<host::ObjectId, 2> lengthPoints;
};

// The piece along its axis.
struct PieceFrame {
    double length = 0.0;        // L
    double directionDeg = 0.0;  // direction from start to end, [0, 360)
    // The local y of the side the normal points to: the normal is taken from the direction
    // folded below 180 degrees, so it does not flip when the piece is drawn the other way.
    double plusSide = 1.0;
    double half = 0.0;             // h
    bool flangeMode = true;        // neither the customer variant nor a bus duct
    double startCutDirDeg = 90.0;  // the cut lines' directions relative to the axis
    double endCutDirDeg = 90.0;

    // A point of the local frame in block coordinates.
    host::Point3d ToBlock(const host::Point2d& local) const;
};

// Four corners in the local frame; "plus" lies on the normal's side.
struct EndCorners {
    host::Point2d startPlus, startMinus, endPlus, endMinus;
};

struct LineStyle {
    std::wstring layer;
    host::LineWeight weight = host::LineWeight::ByBlock;
    int colour = -1;  // -1: left as the entity has it
    std::wstring linetype;
};

struct PieceStyles {
    LineStyle piece, flange, seam, hide;
};

// Texts placed by the text step, for the hatch's clearance outlines (use, size, height).
struct PlacedPieceText {
    bool placed = false;
    std::wstring contents;
    host::Point3d position;  // alignment point, block coordinates
    int horizontalMode = 0;  // 0 left, 1 centre, 2 right
    int verticalMode = 0;    // 0 baseline, 2 middle
    double rotationDeg = 0.0;
    double height = 0.0;
    double widthFactor = 1.0;
};
using PlacedPieceTexts = std::array<PlacedPieceText, 3>;

// Step 1: the markers of the block in its order; false when it is short of any.
bool FindPieceMarkers(const host::BlockRecord& block, PieceMarkers& markers);

PieceFrame MakePieceFrame(const DuctPieceRequest& request, bool customerVariant, bool busDuct);
// The corners at half width, cut at the end directions when cut is set, else square.
EndCorners PieceCorners(const PieceFrame& frame, double half, bool cut);

PieceStyles MakePieceStyles(const DuctPieceRequest& request);
void ApplyLineStyle(host::Entity& entity, const LineStyle& style);
// A new line from a to b (local frame) in the style, appended to the block.
void AppendPieceLine(host::BlockRecord& block, const PieceFrame& frame, const host::Point2d& a,
                     const host::Point2d& b, const LineStyle& style);

// Step 2: a centre-line point that does not lie along the axis becomes its foot on the axis.
host::Point3d OntoAxis(const host::Point3d& point, const DuctPieceRequest& request);
// Step 3: end lines, flanges and joints of a rectangular piece (the end-line counter advances).
void DrawRectangularEnds(host::BlockRecord& block, const PieceFrame& frame,
                         const DuctPieceRequest& request, const PieceStyles& styles);
// Step 4: the seams of a round piece of material 1 or 2.
void DrawRoundSeams(host::BlockRecord& block, const PieceFrame& frame,
                    const DuctPieceRequest& request, const PieceStyles& styles);
// Step 5: the hidden outline (and a round piece's end lines); its corners bound the hatch.
EndCorners DrawHiddenOutline(host::BlockRecord& block, const PieceFrame& frame,
                             const DuctPieceRequest& request, const PieceStyles& styles);
// Steps 6 and 7: the side lines, the third line and the marker points moved into place.
void PlacePieceMarkers(const PieceMarkers& markers, const PieceFrame& frame,
                       const DuctPieceRequest& request, const PieceStyles& styles);
// Step 8: the use, size and height texts, when the piece has room for them.
PlacedPieceTexts PlacePieceTexts(host::BlockRecord& block, const PieceFrame& frame,
                                 const DuctPieceRequest& request);
// Step 9: the hatch over the outline, cut back around the texts, as marked lines.
void HatchPiece(host::BlockRecord& block, const PieceFrame& frame, const EndCorners& outline,
                const PlacedPieceTexts& texts, const DuctPieceRequest& request,
                const PieceStyles& styles);

}  // namespace tarvo::duct
