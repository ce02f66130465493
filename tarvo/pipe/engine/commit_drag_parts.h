// The commit of the pipe drag's preview set: every shown preview line becomes a straight route
// piece (merged into the piece before it when it runs on in line), a shown route-mark block a
// route-mark piece, and each new part gets its records. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

struct dragdata;
class CPipeView;

// The flags of a commit.
struct CommitFlags {
    int annotate = 1;       // hidden lines of each new part
    int clearPreview = 1;   // the preview set emptied at the end
    int refreshSection = 1; // the linked section refreshed after each new part
    int sectionLock = 1;    // in a linked section the height locked at the drag point
};

// While one lives, a commit keeps to the running command's undo step instead of setting the mark
// the drag's step back returns to: for a drawing without that step back (automatic routing),
// which one UNDO takes back as a whole. The marks come back with its end, on every path.
class PipeCommitMarksOff {
public:
    PipeCommitMarksOff();
    ~PipeCommitMarksOff();
    PipeCommitMarksOff(const PipeCommitMarksOff&) = delete;
    PipeCommitMarksOff& operator=(const PipeCommitMarksOff&) = delete;

private:
    bool m_saved;
};

// Commits the preview set into placed (the palette's list of the route's parts). outPoint, when
// given, gets where drawing goes on: the end of the last committed piece, or the line's start
// when the line ran back over the whole piece before it; partner, when given, the copy a riser
// tee's symbol gets for the other way. Always 0.
int PipeComn_CommitDragParts(dragdata* drag, host::ObjectIdList& placed, CPipeView* palette,
                             host::Point3d* outPoint, const CommitFlags& flags,
                             host::ObjectId* partner, const host::ObjectId* hideReference);
inline int PipeComn_InsertFittings(dragdata* drag, host::ObjectIdList& placed, CPipeView* palette,
                                   host::Point3d* outPoint, const CommitFlags& flags,
                                   host::ObjectId* partner, const host::ObjectId* hideReference)
{
    return PipeComn_CommitDragParts(drag, placed, palette, outPoint, flags, partner,
                                    hideReference);
}

// The parsed preview text: tag, file, size word and line flag.
struct PreviewText {
    std::wstring tag;
    std::wstring file;
    std::wstring sizeWord;
    int lineFlag = 0;
    std::wstring flagText;  // the whole text after the last "|"
};
PreviewText PipeComn_ParsePreviewText(const std::wstring& text);
