// How the use, size and height texts of a route piece are laid out along their reading direction
// and written: one rule for the single-line size texts and the double-line piece drawing.
// Main thread only (reads the scale-change flag).
#pragma once

#include "tarvo/duct/piece/saved_note_lookup.h"

#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Text;
enum class TextHorzMode : int;
enum class TextVertMode : int;
}  // namespace host

namespace tarvo::duct {

struct SizeTextContents;

// Horizontal alignment of one text about its point.
enum class Anchor { Centred, RightAligned, LeftAligned };

// One text placed: its contents and layer (owned by the caller's contents and the layer names),
// its alignment point and anchor.
struct PlacedText {
    const std::wstring* text;
    const std::wstring* layer;
    host::Point3d point;
    Anchor anchor;
};

host::TextHorzMode HorizontalModeOf(Anchor anchor);

// The texts present along the reading direction r from P, in the order use, size, height: one
// centred on P; two ending characterWidth before and starting characterWidth after P; three with
// the size centred and the others half the primed size's count of characterWidth beside it.
std::vector<PlacedText> PlaceTexts(const SizeTextContents& texts, const host::Point3d& p,
                                   const host::Vector3d& r, double characterWidth);

// The note a text is written as: computed, or while the drawing scale changes the remembered
// note of the same text when there is one.
SavedNote NoteOf(const PlacedText& placed, double height, double widthFactor, double rotationRad,
                 host::TextVertMode vertical);

// The text of the note on layer, line weight ByLayer, colour 256 (ByLayer); the caller's.
std::unique_ptr<host::Text> TextOf(const SavedNote& note, const std::wstring& layer);

}  // namespace tarvo::duct
