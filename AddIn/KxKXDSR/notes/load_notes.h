// Load-symbol notes: a single-line text on the layer "_KX_傍記文字" inside the block definition of
// a piece of equipment, to the upper right of the definition's drawing, showing the load symbol
// on every reference of that definition.
#pragma once

#include "AddIn/KxKXDSR/records/part_queries.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxdsr {

inline constexpr wchar_t kNoteLayer[] = L"_KX_傍記文字";

// The size and place of a note at drawing scale s: height 2 s, width factor 0.8, 1.6 s below the
// corner.
struct NoteGeometry {
    double heightMm = 0.0;
    double widthFactor = 0.0;  // applied only above 0
    double offsetMm = 0.0;
};
NoteGeometry NoteGeometryForScale(double scale);

// The scale of notes: 縮尺 of the main settings file; when it is missing or 0, the drawing's
// scale (1 without one), so that a note is never made 0 high.
double NoteScale();

// The first plain text (exactly that class) of the reference's definition whose layer, trimmed,
// is the note layer (exact case); null when there is none or the reference does not open.
host::ObjectId FindNote(host::ObjectId equipment);

// The largest x and y of the definition's circles (quadrant points), lines (ends) and arcs (ends
// and middle), in its coordinates; nothing when it has none of them.
std::optional<host::Point3d> GetDefinitionCorner(host::ObjectId equipment);

// Updates the note's text, height and width factor, or makes a note at the corner (h to the
// right, the offset below) on the note layer in the reference's colour. False when neither was
// possible.
bool PlaceOrUpdateNote(host::ObjectId equipment, std::wstring_view symbol,
                       const NoteGeometry& geometry, std::wstring_view layer = kNoteLayer);

// KX_DSR_LINKERASE: the notes of the picked equipment (all of it without a pick) erased; the
// first note that cannot be erased ends the work. The number erased.
int EraseNotes(const PartQueries& queries);

}  // namespace kxdsr
