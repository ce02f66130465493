// The wire-count text of a wiring piece: its mark (strokes, a circle, an arc or ellipse, a text
// drawn in the piece's block on the wire-size layer), its KX_WIREJOSU data and its line type
// turned into a short text such as "3", "2E", "1-3E-IV", "maru", "空配管-CD" or "R-2".
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxplot {

inline constexpr int kEmptyConduitMark = -1;
inline constexpr int kCircleMark = -2;

// Brings a degree value into [0, 360); a value within 0.01 of 0 becomes 0. 1 for a missing
// argument, else 0.
int NormaliseAngle(double* angleDeg);

// Reads the marks of the piece between start and end (plan). count1: strokes of the main group,
// or kEmptyConduitMark / kCircleMark; count2: strokes of the second group; text: the mark text.
// 0 read; -1 when the piece is no readable block reference, or has no mark while the wire-count
// texts are not wanted; -9 when it carries KX_WIREJOSU data with no element.
int ReadWireCountMarks(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                       int& count1, int& count2, std::wstring& text);

// The piece's wire-count text, its line type mapped to its wire kind, and the empty-conduit
// flag. 0; -1 when no text was wanted (the line type is then left as it was).
int MakeWireCountText(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      std::wstring& wireText, std::wstring& linetype, bool& emptyConduit);

}  // namespace kxplot
