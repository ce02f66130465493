// The plan picture of a straight double-line duct piece inside its block: side lines, end lines,
// flanges and joints of rectangular pieces, seams and the centre line of round ones, the hidden
// outline, the size, height and use texts and the hatching; or, in the reposition mode, only the
// side lines, the third line and the marker points. Main thread only (reads the engine state).
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace host {
class BlockReference;
class Line;
}  // namespace host

namespace tarvo::duct {

// End flags of a piece: how its ends meet the fittings.
namespace piece_end {
inline constexpr unsigned kStartCut = 1;      // the start is cut at the start angle
inline constexpr unsigned kEndCut = 2;        // the end is cut at the end angle
inline constexpr unsigned kNoEndLines = 8;    // no end line at the start (round: at neither)
inline constexpr unsigned kNoStartLine = 16;  // no end line at the start
inline constexpr unsigned kNoFarLine = 32;    // no end line (nor flange) at the end
}  // namespace piece_end

// What one piece is drawn from. Absent texts are std::nullopt.
struct DuctPieceRequest {
    host::Point3d start;  // the axis, in drawing coordinates
    host::Point3d end;
    host::Point3d centreA;  // the centre-line points; moved onto the axis by the drawing
    host::Point3d centreB;
    double planWidth = 0.0;   // diameter of a round piece, the width shown of a rectangular one
    bool reposition = false;  // only move the side lines, third line and markers
    bool rectangular = true;
    int material = 0;          // the 材質: item of the piece's parameter record
    bool layerSwitch = false;  // draw on layer, else on the drawing's current layer
    std::wstring layer;
    double sideOffset = 0.0;                     // shift of the side lines in the reposition mode
    std::optional<std::wstring> diameterText;    // S120
    std::optional<std::wstring> widthText;       // S121
    std::optional<std::wstring> depthText;       // S122
    std::optional<std::wstring> heightText;      // S401 as the caller formatted it
    std::optional<std::wstring> useText;         // S303
    std::optional<std::wstring> jointPitchText;  // S403
    bool jointsFromEnd = false;
    std::wstring hatchPattern;
    std::optional<double> slope;  // S402
    unsigned endFlags = 0;
    double startCutDeg = 0.0;
    double endCutDeg = 0.0;
};

// A text of the request from a C string: null is absent.
std::optional<std::wstring> TextOf(const wchar_t* text);

// Draws the piece into the block of piece and moves the reference to the start point; the
// centre-line points in request come back on the axis. 0; -1 when the block cannot be opened or
// holds fewer than three lines, two connection points or two length points (nothing changed).
int DrawDuctPiece(host::BlockReference& piece, DuctPieceRequest& request);

}  // namespace tarvo::duct

// The entry the route code calls, arguments in their documented order: the axis line (not in the
// drawing), the centre-line points A and B (moved onto the axis), the piece's reference open for
// write, the plan width, the reposition switch, the rectangular flag, the material number, the
// layer switch and layer, the side offset, the texts of S120, S121, S122, the height text and
// S303, the joint pitch text and the joints-from-end switch, the hatch pattern, the slope (null:
// none), the end flags and the start and end cut angles in degrees. Null texts are absent.
// 0 when drawn; -1 for a null axis or reference, or as DrawDuctPiece.
int DuctCore_HatchDuctPiece(const host::Line* axis, host::Point3d& centreA, host::Point3d& centreB,
                            host::BlockReference* piece, double planWidth, int reposition,
                            int rectangular, int material, int layerSwitch, const wchar_t* layer,
                            double sideOffset, const wchar_t* diameterText,
                            const wchar_t* widthText, const wchar_t* depthText,
                            const wchar_t* heightText, const wchar_t* useText,
                            const wchar_t* jointPitchText, int jointsFromEnd,
                            const wchar_t* hatchPattern, const double* slope, unsigned endFlags,
                            double startCutDeg, double endCutDeg);
