// The size and height notes a single-line flexible-duct route piece carries inside its own block,
// along the piece, under the plug-in's pipe-annotation settings: the size with its suffix, the
// height as prefix, sign and whole number, placed so that on paper the size stands left of the
// centre and the height right of it, and left out when the piece is too short for them.
// Main thread only.
#pragma once

#include "host/db/entities/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Entity;
}

namespace tarvo::flexduct {

// What the notes are made from: the pipe-annotation switches and texts, the band's text height
// before scaling and the drawing scale.
struct FlexNoteSettings {
    bool sizeOn = true;
    bool heightOn = true;
    std::wstring sizeSuffix = L"A";
    std::wstring heightPrefix = L"FL";
    double bandTextHeight = 2.5;
    double widthFactor = 0.8;
    double spacing = 1.0;
    double scale = 1.0;
};

// One note as it is written: text, layer, alignment point and horizontal alignment.
struct FlexNote {
    std::wstring text;
    std::wstring layer;
    host::Point3d anchor;
    host::TextHorzMode horizontal = host::TextHorzMode::Center;
};

// The notes of one segment, in the piece's block frame (origin at the segment's start): text
// height, rotation (degrees), width factor, the signed sideways offset and the notes (none when
// nothing is on or the texts do not fit).
struct FlexNoteLayout {
    double textHeight = 0.0;
    double rotationDeg = 0.0;
    double sideOffset = 0.0;
    std::vector<FlexNote> notes;
};

// The height note: prefix, "±" for a height that reads as 0, "+" for a positive one, the text.
std::wstring FlexHeightNoteText(const std::wstring& prefix, const std::wstring& height);
// The current pipe-annotation settings, the band height chosen for the global drawing scale.
FlexNoteSettings CurrentFlexNoteSettings();
// The notes of a segment of length and direction (degrees, rounded to whole degrees here);
// suppressSize leaves the size note out, its room still counted.
FlexNoteLayout LayOutFlexNotes(const FlexNoteSettings& settings, double length,
                               double directionDeg, bool suppressSize,
                               const std::wstring& sizeText, const std::wstring& heightText);

}  // namespace tarvo::flexduct

// Writes the notes of the piece (a block reference whose block has its origin at the piece's
// start) for the segment start-end into its block definition. Nothing while the plug-in's
// size-text suppression is set or with both notes off. 0; -1 when the id is no block reference.
int KDuctCore_DrawSizeNote(host::ObjectId piece, const host::Point3d& start,
                           const host::Point3d& end, int suppressSize,
                           const std::wstring& sizeText, const std::wstring& heightText);
// The route engine's form: the line is the segment, a rectangular piece notes its height only,
// a round one its diameter; width and depth are not noted; height is the level.
int KDuctCore_DrawSizeNote(host::ObjectId piece, const host::Entity* line, int rectangular,
                           const std::wstring& diameter, const std::wstring& width,
                           const std::wstring& depth, const std::wstring& height);
