// Side notes: the single-line texts inside the blocks of equipment parts ("KK") and route-end or
// level-change symbols ("RB"). Finding the one nearest to a pick, writing a placed one back into
// the part's block, and turning every side note of the drawing to read horizontally. Main thread
// only.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class Entity;
}

namespace tarvo::annotation {

// The side note being edited, as found in its part.
struct SideNote {
    host::ObjectId part;  // the block reference
    host::ObjectId text;  // the text inside its block
    std::wstring string;
    double height = 0.0;
    double widthFactor = 1.0;
    int colorIndex = 256;
    std::wstring linetype;
    host::LineWeight lineWeight = host::LineWeight::ByLayer;
    double blockScale = 1.0;
    double rotationRad = 0.0;  // of the part
};

// The justification code (CreateTextEntity's keypad) of a base position text: "左上" 1 ... "右下"
// 9; any other text 7 (left, baseline).
int SideNoteBaseCode(const std::wstring& basePosition);

// Whether the part name begins with "KK" or "RB" (exactly, upper case).
bool IsSideNotePart(host::ObjectId part);

// The single-line text of the part's block whose extents centre, in the drawing, lies nearest to
// point (z ignored); of equally near texts the earlier one. None without a text, or when part is
// no block reference.
std::optional<SideNote> FindNearestSideNote(host::ObjectId part, const host::Point3d& point);

// What the dialog gives a side note when it is placed.
struct SideNoteEdit {
    std::wstring text;
    double angleDeg = 0.0;  // as read in the drawing
    std::wstring basePosition;
    bool sizeOn = false;
    double size = 2.5;  // paper size
};

// The preview text at the origin: the edit's text, angle and base position, the size (size on)
// or the note's own height, the note's width factor and properties.
std::unique_ptr<host::Entity> MakeSideNotePreview(const SideNote& note, const SideNoteEdit& edit,
                                                  double drawingScale);

// Writes the edit into the note's text inside its part's block, placed at point of the drawing.
// False when the text is gone or is no single-line text.
bool PlaceSideNote(const SideNote& note, const SideNoteEdit& edit, const host::Point3d& point,
                   double drawingScale);

// Every side note of the parts carrying KX_LINK and KX_ATTR reads horizontally about its own
// centre, and with sizeOn takes the size. A user break before a part stops there (the message is
// printed). The number of parts changed.
int MakeSideNotesHorizontal(bool sizeOn, double size, double drawingScale);

}  // namespace tarvo::annotation
