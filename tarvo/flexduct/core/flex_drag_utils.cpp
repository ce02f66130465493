// Drag utilities of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_drag_utils.h"

#include "hostutil/drag/drag.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "host/geom/angles.h"

#include <cmath>

// Small helpers that unpack preview counts, read a link kind, exchange a file name and stretch a
// run by its slope. The counts come from one pass over the drag, gathered in a struct and then
// copied to the caller's counters, while the return value is the drag's own length.
int KDuctCore_CountPreviewKinds(const CDrag* drag, int& elbow, int& tee, int& cross, int& incline,
                                int& riserTee, int& hopper, int& squareToRound, int& deg45,
                                int& deg90, int& hiddenHopper, int& offset)
{
    const KDuctPendingSymbols counts = KDuctCore_CountPendingSymbols(drag);
    elbow = counts.rbl;
    tee = counts.rbt;
    cross = counts.rbc;
    incline = counts.rbsl;
    riserTee = counts.rbst;
    hopper = counts.rbh;
    squareToRound = counts.rbv;
    deg45 = counts.rb4;
    deg90 = counts.rb9;
    hiddenHopper = counts.rbhh;
    offset = counts.rbms;
    return drag != nullptr ? drag->Length() : 0;
}

int KDuctCore_ParseLinkKind(const host::StringList& link)
{
    // The empty test must come first, since front() on an empty list is undefined.
    return link.empty() ? 0 : KDuctCore_LinkFlagOfText(link.front());
}

int KDuctCore_ReplaceFileName(const std::wstring& name, std::wstring& path)
{
    return DuctCore_ReplaceFileName(name, path);
}

double KDuctCore_SlopeLength(double length, double angleDeg)
{
    // A run of 1000 at 60 degrees gives 1000 / 0.5 = 2000; at exactly 0 the length comes back
    // untouched by rounding.
    return angleDeg != 0 ? length / std::cos(host::DegToRad(angleDeg)) : length;
}
