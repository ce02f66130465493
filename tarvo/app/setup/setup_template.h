// The template drawing Kxce.dwt of the system folder merged into a drawing at set-up: its
// definitions, one customer's layer states, the text style's font and the linetype scale.
#pragma once

namespace tarvo {

struct TemplateMerge {
    // Print that the template was loaded.
    bool announce = false;
    // Copy the template layers' states onto the drawing's namesakes.
    bool copyLayerStates = false;
};

// Reads the template and, when it reads, inserts it into the working drawing (identity, source
// kept) and applies [ｵﾌﾟｼｮﾝ] TEXTSTYLE ("style,font file": the drawing's style of that name takes
// the font). CELTSCALE becomes the template's, or the default of an empty drawing when the
// template cannot be read. True when the template was read.
bool MergeSetupTemplate(const TemplateMerge& how);

}  // namespace tarvo
