// Applying the palette's settings to one side-note text: its string, alignment, colour, height,
// width factor, rotation and, at a commit, its place in the block. The drawing's default
// properties are given by the caller before (layer, linetype, lineweight).
#pragma once
#include "AddIn/KxAinNoteModify/palette/note_settings.h"

#include "host/db/entities/text.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxnotemodify {

// What the settings are applied against: the equipment reference, the picked note as captured
// and the step of the operation.
struct NoteApplyContext {
    std::wstring angleText = L"0";  // the palette's angle combo
    double drawingScale = 1.0;
    double refScaleX = 1.0, refScaleY = 1.0;
    double refRotationRad = 0.0;
    host::Point3d refPosition;
    // The picked note (個別).
    host::TextHorzMode noteHMode = host::TextHorzMode::Left;
    host::TextVertMode noteVMode = host::TextVertMode::Base;
    double noteHeight = 0.0, noteWidthFactor = 1.0, noteRotationRad = 0.0;
    host::Point3d acceptPoint;  // the accepted drag point, world coordinates
    bool dragActive = false;    // the preview: the text sits at the preview block's origin
    bool enterPressed = false;  // Enter ended the drag: the note keeps its position
    bool inDatabase = false;    // a text already in the drawing keeps its colour without the check
};

// lineIndex >= 0 takes that line of the palette text, -1 the whole text; the package change
// passes its reference's rotation as packageRotationRad. False, with the text untouched, only
// when the line does not exist. A blank string (except in 一括) or a size or aspect of 0 or less
// leaves the text as it is and still gives true.
bool ApplyNoteSettings(const NoteSettings& palette, const std::wstring& paletteText,
                       const NoteApplyContext& context, int lineIndex, host::Text& text,
                       double packageRotationRad = 0.0);

}  // namespace kxnotemodify
