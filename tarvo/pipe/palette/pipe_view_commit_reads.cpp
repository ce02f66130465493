// The palette state the fitting commit and the route continuation read and set.
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"

namespace tarvo::pipe {

// Passes reads and writes straight through to the fields of the CPipeView the caller hands in. The
// methods use no state of the reads object itself, so even the setters are const and it is the
// palette that changes. A setter stores its value as given, with no range check and no update of a
// control. Refreshing the element list is the one call that goes on to a palette function.
void PipeViewReads::RefreshElementList(CPipeView& palette) const
{
    CPipeView_RefreshElementList(palette);
}

int PipeViewReads::SectionHeightMode(const CPipeView& palette) const
{
    return palette.m_nSectionHeightMode;
}

void PipeViewReads::SetSectionHeightMode(CPipeView& palette, int mode) const
{
    palette.m_nSectionHeightMode = mode;
}

int PipeViewReads::SectionMode(const CPipeView& palette) const
{
    return palette.m_nSectionMode;
}

void PipeViewReads::SetSectionMode(CPipeView& palette, int mode) const
{
    palette.m_nSectionMode = mode;
}

void PipeViewReads::SetSectionOffset(CPipeView& palette, const host::Vector3d& offset) const
{
    palette.m_sectionOffset = offset;
}

bool PipeViewReads::FittingsSuspended(const CPipeView& palette) const
{
    return palette.m_bFittingsSuspended;
}

void PipeViewReads::SetFittingsSuspended(CPipeView& palette, bool suspended) const
{
    palette.m_bFittingsSuspended = suspended;
}

bool PipeViewReads::ReducerOn(const CPipeView& palette) const
{
    return palette.m_bReducerOn;
}

void PipeViewReads::SetReducerOn(CPipeView& palette, bool on) const
{
    palette.m_bReducerOn = on;
}

// The text is the palette's variant field, the same one the drag menu compares with "MV" to offer
// riser stops by destination.
std::wstring PipeViewReads::PartsStandard(const CPipeView& palette) const
{
    return palette.m_strVariant;
}

int PipeViewReads::SlopeMode(const CPipeView& palette) const
{
    return palette.m_nSlopeMode;
}

void PipeViewReads::SetSlopeMode(CPipeView& palette, int mode) const
{
    palette.m_nSlopeMode = mode;
}

// Returned by value, so a text already fetched does not follow a later SetSlopeButtonText.
std::wstring PipeViewReads::SlopeButtonText(const CPipeView& palette) const
{
    return palette.m_strSlopeButton;
}

void PipeViewReads::SetSlopeButtonText(CPipeView& palette, const std::wstring& text) const
{
    palette.m_strSlopeButton = text;
}

}  // namespace tarvo::pipe
