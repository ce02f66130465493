// What a route piece's block holds that a redraw would lose, taken before the redraw: copies of
// its note entities (size, height and use notes, route notes and symbols, wire-size notes,
// hidden-line marks) and the points of its single line, whose gaps show where route symbols sit.
// Also the erase of those notes inside a block. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tarvo::routeedit {

// Copies of entities that are not in the drawing, owned by whoever holds the list.
using EntityCopies = std::vector<std::unique_ptr<host::Entity>>;

// The route-note layer "_KX_経路注記".
extern const wchar_t kRouteNoteLayer[];
// True for the layers a piece's notes lie on: size, route note, height, use, route symbol,
// annotation and hide-mark layers (compared ignoring case).
bool IsPieceNoteLayer(std::wstring_view layer);

// While set, EraseAnnotationsInBlock leaves the route symbols alone. Route code that rebuilds a
// piece whose symbols it keeps sets it around its call and puts the saved value back.
extern int KeepRouteSymbolsOnErase;

// Sorts points in place by their distance from reference; equal distances keep their order.
void SortPointsByDistance(const host::Point3d& reference, std::vector<host::Point3d>& points);

// True when a route symbol or annotation member of the part's block (a text's position, a line's
// ends, a polyline's vertices, a circle's or arc's centre; block coordinates) lies in the band
// over the segment a-b that reaches half its length to either side.
bool HasNotesInBand(host::ObjectId part, const host::Point3d& a, const host::Point3d& b);

}  // namespace tarvo::routeedit

// Erases the note entities inside the part's block definition: those on the size, route-note,
// height, use, annotation and hide-mark layers, and the route symbols unless
// KeepRouteSymbolsOnErase is set.
void EraseAnnotationsInBlock(host::ObjectId part);

// Empties notes and points and fills them from the part's block. mode (none counts as 0): 0 or 2
// copy every member on a note layer, 1 only the route symbols (the other notes then count as
// drawn lines), any other value copies nothing and reads no line. For a single-line piece the
// ends of its drawn lines give points (block coordinates), kept as: the first point, each
// following pair whose band holds notes (HasNotesInBand), the last point; two or fewer kept
// points leave none. The part's first two connection points (block coordinates) then frame the
// list. 0.
int CaptureNotesAndOutline(host::ObjectId part, tarvo::routeedit::EntityCopies& notes,
                           std::vector<host::Point3d>& points, const int* mode);
// As CaptureNotesAndOutline, copying only the hidden-line marks (the drawing-scale change keeps
// no other note); the lines on the other note layers do not count as drawn lines. 0.
int CaptureHideMarksAndOutline(host::ObjectId part, tarvo::routeedit::EntityCopies& notes,
                               std::vector<host::Point3d>& points);
