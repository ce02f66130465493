// The linked section drawing as the piece-end continuation sees it: whether the current document
// is a section drawing of a plan, whether the piece's placement matches the palette's section
// choice, and the section-view flag set around one elbow redraw. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace tarvo::duct {

struct PieceEndFrame;

// The current document is a linked section drawing (document role 2).
bool InLinkedSection();

// The piece's placement against the palette's section combo (265): when the piece is placed
// alone and its double-line angle is 90 or 270, or it is not placed alone and the angle is
// neither, the combo showing "B" or "D"; in the other cases the combo showing "A" or "C".
bool SectionChoiceMatches(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette);

// Sets the engine's section-view flag to 1 for its lifetime in a linked section drawing when the
// route runs at 90 or 270 whole degrees and the section choice matches; the previous value comes
// back at the end.
class SectionViewForElbow {
public:
    SectionViewForElbow(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette,
                        const PieceEndFrame& frame);
    ~SectionViewForElbow();
    SectionViewForElbow(const SectionViewForElbow&) = delete;
    SectionViewForElbow& operator=(const SectionViewForElbow&) = delete;

private:
    bool m_set = false;
    int m_previous = 0;
};

}  // namespace tarvo::duct
