// The size, height and use notes of a route part remembered before its block is replaced or
// redrawn for another drawing scale, and the look-up through which the note writers place a note
// again where and as it stood, rescaled when the drawing scale changed. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::routeedit {

// One remembered note of a part's block.
struct SavedNoteRecord {
    host::ObjectId part;        // the part whose block held the note
    host::ObjectId textEntity;  // the note's text
    double rotationRad = 0.0;
    std::wstring layer;         // the look-up key
    std::wstring text;
    double height = 0.0;
    double widthFactor = 1.0;
    // Block coordinates: the alignment point, or the position when that is the origin.
    host::Point3d position;
    double offset = 0.0;            // from the part's axis, see BuildRouteSizeNoteText
    double offsetAngleRad = 0.0;    // from the foot on the axis to the note
    double axisAngleRad = 0.0;      // from the first to the second connection point
    double halfSize = 0.0;          // half the part's size value
    int horizontalMode = 0;
    int verticalMode = 0;
    bool side = false;              // the note lies on the positive side of the axis
};
using SavedNoteList = std::vector<SavedNoteRecord>;

// The plug-in-wide list the note writers look up; BuildRouteSizeNoteText fills it.
SavedNoteList& SavedNotes();

// On while the single/double-line switch redraws pieces: looked-up notes are rescaled as in a
// drawing-scale change (which rescales them by itself).
extern int RescaleNotes;

// The drawing scales before and after a drawing-scale change (the registered and the current
// scale while the change runs; the current one twice otherwise).
struct NoteScales {
    double oldScale = 1.0;
    double newScale = 1.0;
};
NoteScales CurrentNoteScales();

}  // namespace tarvo::routeedit

// Empties list and fills it with the texts of the part's block on the size, height and use
// layers. routeType picks the size value halved into each record: 1 pipe (the material table's
// outer diameter of the first group member with SM01, else $P40), 2 duct (S120 for a flexible or
// round duct, else S121), 3 cable rack (S121). The offset is the text's distance from the axis
// between the part's connection points; with mode 2 half the size is taken off an offset that
// exceeds it; a note on the negative side has its height taken off too. 1; -1 (list empty) when
// the part has not exactly two connection points.
int BuildRouteSizeNoteText(host::ObjectId part, int routeType,
                           tarvo::routeedit::SavedNoteList& list, int mode);

// The first remembered note on layer (exact name): its text and justification, and, while the
// drawing scale changes or RescaleNotes is on, its height (× r·G(new)/G(old), r = new / old
// scale, G the annotation kind's scale factor), rotation (less the axis angle for kind 1 in mode
// 2) and position (moved off the axis by the rescaled offset; type 1 turned back by the axis
// angle); otherwise as remembered. 1 found; 0 none (outputs untouched).
int LookupSavedNote(std::wstring& text, double& height, double& widthFactor, double& rotationRad,
                    host::Point3d& position, int& horizontalMode, int& verticalMode,
                    std::wstring_view layer, int kind, int type, int mode);
