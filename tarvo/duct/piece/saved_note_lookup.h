// The remembered notes of route pieces: while the drawing scale is changed, a text written again
// on a rebuilt piece takes the placement its note had before. The route-edit engine keeps those
// notes; until it keeps any, every look-up finds none and the computed placement stands.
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

// Finds the remembered note with note's text on layer and, when found, replaces note's values with
// its own rescaled to the current drawing scale; 1 then. 0 when there is none (note unchanged).
// The three mode numbers choose how the note is matched and rescaled.
int LookupSavedNote(SavedNote& note, std::wstring_view layer, int matchMode, int scaleMode,
                    int alignMode);
