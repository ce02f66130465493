// What the route drawing engine reads and sets on the pipe palette while a route is drawn: the
// palette fills this in at load (tarvo/pipe/palette/pipe_view_draw_access.cpp), so that engine
// code never includes the palette's window. Without it the drawing engine draws nothing. Main
// thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeView;

namespace tarvo::pipe {

class PipeDrawPalette {
public:
    // The height text (358) and its change: added to the box when missing, selected, and the
    // palette told of the new selection.
    virtual std::wstring HeightText(const CPipeView& palette) const = 0;
    virtual void SetHeightText(CPipeView& palette, const std::wstring& text) const = 0;
    // A linked section drawing fixes the height: the height controls and the equipment-riser box
    // (set to its second entry) are disabled; the size box stays enabled.
    virtual void LockHeightControls(CPipeView& palette) const = 0;
    // The route table of the route chosen (folder\name.csv) and its system code (S501).
    virtual std::wstring RouteTable(const CPipeView& palette) const = 0;
    virtual std::wstring SystemText(const CPipeView& palette) const = 0;
    // The single- and double-line linetype and line weight of the route's product.
    virtual std::wstring SingleLineType(const CPipeView& palette) const = 0;
    virtual std::wstring SingleLineWeight(const CPipeView& palette) const = 0;
    virtual std::wstring DoubleLineType(const CPipeView& palette) const = 0;
    virtual std::wstring DoubleLineWeight(const CPipeView& palette) const = 0;
    // The height offset of the height reference for the current size, also kept by the
    // palette: top -d/2, centre 0, bottom +d/2 with d the outer size.
    virtual double SetHeightOffsetByReference(CPipeView& palette) const = 0;
    // The placed list: the parts committed for the route being drawn, in drawing order.
    virtual host::ObjectIdList& PlacedParts(CPipeView& palette) const = 0;
    // The route groups touched by the route being drawn.
    virtual host::ObjectIdList& RouteGroups(CPipeView& palette) const = 0;
    // The small-size rule of the joint settings: sizes up to the limit are drawn single-line.
    virtual bool SmallSizeSingleLine(const CPipeView& palette) const = 0;
    virtual std::wstring SingleLineSizeLimit(const CPipeView& palette) const = 0;
    // Flips the joint-direction check box (277).
    virtual void ToggleJointDirection(CPipeView& palette) const = 0;
    // The bend-cover option text, the cover size limit and the two cover sub-folders (the first
    // for sizes from the limit on, the second below it).
    virtual std::wstring BendCoverOption(const CPipeView& palette) const = 0;
    virtual std::wstring CoverSizeLimit(const CPipeView& palette) const = 0;
    virtual std::wstring CoverFolderLarge(const CPipeView& palette) const = 0;
    virtual std::wstring CoverFolderSmall(const CPipeView& palette) const = 0;
    // The 3D heights of the next and the last point, set by the drawing engine.
    virtual void SetHeights3D(CPipeView& palette, double next, double last) const = 0;

protected:
    ~PipeDrawPalette() = default;
};

// The palette's access, or null while none is registered.
const PipeDrawPalette* DrawPalette();
// Registered by the palette at load; null withdraws it.
void SetDrawPalette(const PipeDrawPalette* access);

}  // namespace tarvo::pipe
