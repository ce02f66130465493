// The layout rules of a side note: height from the paper size, the drawing scale and the block's
// Y scale, the line pitch, the angle typed in the palette and the nine base positions.
#pragma once
#include "host/db/entities/text.h"

#include <optional>
#include <string>

namespace kxnotemodify {

// Height inside the block of a note of paper size sizeMm: size x drawing scale / |Y scale|.
// nullopt when the size, the scale or the Y scale is 0 or less in magnitude.
std::optional<double> NoteHeight(double sizeMm, double drawingScale, double refScaleY);

// Distance between the lines of one typed text: 1.25 times the height.
double NoteLinePitch(double height);

// The palette's angle text in whole degrees: rounded by adding 0.5 and dropping the fraction,
// reduced by 360 once when 360 or more (so "-10.7" gives -10). nullopt when it is not a number.
std::optional<int> NoteAngleDeg(const std::wstring& angleText);

// The rotation written at a commit, in radians: the world angle less the reference's rotation,
// plus a full turn when negative.
double CommittedNoteRotationRad(double worldAngleRad, double refRotationRad);

// The alignment of base position code 1..9 (左上 .. 右下, by rows); the 下 row uses the
// baseline. nullopt for any other code.
struct NoteAlignment {
    host::TextHorzMode horizontal;
    host::TextVertMode vertical;
};
std::optional<NoteAlignment> BasePositionAlignment(int code);

}  // namespace kxnotemodify
