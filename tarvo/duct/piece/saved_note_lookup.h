// The remembered notes of route pieces as the piece note writers look them up: while the drawing
// scale is changed, a text written again on a rebuilt piece takes the placement its note had
// before (the route-edit engine's saved-note list, LookupSavedNote of saved_notes.h).
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

// A note as looked up: what the caller computed going in, the remembered note's values coming out.
struct SavedNote {
    std::wstring text;
    double height = 0.0;
    double widthFactor = 1.0;
    double rotation = 0.0;  // radians
    host::Point3d position;
    int horizontalMode = 0;
    int verticalMode = 0;
};

// Finds the first remembered note on layer and, when found, replaces note's values with its own
// rescaled to the current drawing scale; 1 then. 0 when there is none (note unchanged). kind is
// the annotation kind whose scale factor rescales the height, type 1 turns the position back by
// the part's axis angle, mode 2 measures offsets from the route's edge.
int LookupSavedNote(SavedNote& note, std::wstring_view layer, int kind, int type, int mode);
