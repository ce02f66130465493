// The level ladder of a linked section drawing: a line and a text ("FL±0", "FL+%.0lf",
// "FL%.0lf") for every level at the reference-line interval, on "_KX_SECTION_MLINE" and
// "_KX_SECTION_MTEXT", drawn in full after a section run and extended when a new element lies
// beyond it; and the view framed on the section. Section x runs along the section, y is the
// height. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <optional>

namespace host {
class Document;
class Extents3d;
class WindowHandle;
struct ViewParams;
}  // namespace host

namespace tarvo {

inline constexpr wchar_t kSectionLineLayer[] = L"_KX_SECTION_MLINE";
inline constexpr wchar_t kSectionTextLayer[] = L"_KX_SECTION_MTEXT";
// The ladder reaches this far beyond the lowest and highest element levels.
inline constexpr double kSectionLevelMargin = 1000.0;

// The object's attribute S401 (its level); nullopt when it has none.
std::optional<double> SectionLevelOf(host::ObjectId object);

}  // namespace tarvo

// Draws the full ladder in the partner section drawing for the levels of the objects, from the
// section extents grown to the left by a margin to the plan's right end, and with setView frames
// the view on the section. The list is consumed; nothing is drawn for an empty list or without a
// partner. The palette is not read.
void KxceComn_DrawSectionLevels(host::ObjectIdList& objects, const host::WindowHandle& palette,
                                bool setView);
// Fills the view record for the extents: centre and size from the extents, projection,
// clipping, lens, target, direction and twist from the host's view system variables.
void KxceComn_SetViewFromSysVars(host::ViewParams& view, const host::Extents3d& extents);
// Extends the ladder of the current drawing so that it reaches the level, stepping by the
// interval (1000 when it is not above 0), and moves every level text to the right edge of the
// view. A drawing without level texts gets level 0 first.
void KxceComn_DrawSectionLevelLine(const host::Point3d& point, int level, double interval,
                                   host::Document* document);
// In object-section mode only: centres the view on the new section element and, in a section
// drawing, extends the ladder to its height.
void KxceComn_FollowSectionObject(host::ObjectId element, host::Document* document);
