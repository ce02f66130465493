// Upkeep of route entities: erasing a route part with its group membership and its anonymous
// block, redrawing a block reference, the display properties a new route line takes over,
// shifting the line ends inside a route block (hiding a stretch behind a part), breaking a curve
// between two points, and the tagged preview entities of a drag ("<tag> <rest>").
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

class CDrag;

extern "C" {

// Takes the entity out of its route group and erases it; a block reference's anonymous block
// goes too once nothing references it any more (in whichever drawing holds it), a named block
// through ApiComn_BlockErase. Always 0.
KXCOMN_API int RuleComn_eraseAll(host::ObjectId id) noexcept;
// Marks a block reference modified so that it is drawn again. 0; 1 when it cannot be opened for
// write.
KXCOMN_API int RuleComn_blockRefresh(host::ObjectId id) noexcept;
// Layer, linetype, colour index and line weight of the entity. 0; -1 when it cannot be opened
// (the outputs are then left alone).
KXCOMN_API int RuleComn_rootProperty(host::ObjectId id, host::ObjectId& layer,
                                     host::ObjectId& linetype, int& colourIndex,
                                     host::LineWeight& weight) noexcept;
// Moves the start of every line in the referenced block by the x and y of startOffset and its
// end by those of endOffset, then redraws the reference. 0; -1 for each failed open.
KXCOMN_API int RuleComn_rootHide(host::ObjectId reference, host::Point3d startOffset,
                                 host::Point3d endOffset) noexcept;
// Breaks the curve between the points nearest p and q as seen along Z: the stretch between them
// is taken out, the piece from the curve's start keeps the curve's id and data and the piece
// after the stretch becomes a new entity beside it (a closed curve keeps the piece running on
// from the second point round to the first). With both points the same, the curve is split
// there in two. False, with the curve unchanged, when it is no curve (or a leader), the points
// leave nothing to break, or a split fails.
KXCOMN_API bool RuleComn_rtbhide(host::ObjectId curve, host::Point3d p, host::Point3d q) noexcept;
// Placeholder kept for the route rules: does nothing, true.
KXCOMN_API bool RuleComn_kikiHide(host::ObjectId equipment, host::ObjectId routeLine) noexcept;

// Enables the preview entities whose tag is one of tags (ignoring case) and disables the other
// tagged ones; untagged entities and those tagged "RT" keep their state.
KXCOMN_API void RuleComn_dragDrawEnable(host::StringList& tags, CDrag* drag) noexcept;
// The tag (text up to the first blank) and the rest (after it, only written when there is a
// blank) of preview entity index. False when the entity has no text.
KXCOMN_API bool RuleComn_getDragAtt(CDrag* drag, int index, std::wstring* tag,
                                    std::wstring* rest) noexcept;
// Index of the first preview entity tagged tag (ignoring case); -1 when none.
KXCOMN_API int RuleComn_isDragFind(const wchar_t* tag, CDrag* drag) noexcept;

}  // extern "C"

namespace kxcomn::route {

// Takes the entity out of its route group and erases it, with a block reference's block as
// RuleComn_eraseAll describes. Nothing when it does not open.
void EraseRoutePart(host::ObjectId id);
// Marks a block reference modified so that it is drawn again; false when the object cannot be
// opened for write.
bool RedrawReference(host::ObjectId id);

// The display properties a new route line takes over from an entity.
struct DisplayProperties {
    host::ObjectId layer, linetype;
    int colourIndex = 0;
    host::LineWeight weight = host::LineWeight::ByLayer;
};
// The entity's layer, linetype, colour index and line weight; nullopt when it cannot be opened.
std::optional<DisplayProperties> DisplayPropertiesOf(host::ObjectId id);

// The tag of a preview entity and, when its text has a blank, the rest after it.
struct DragTag {
    std::wstring tag;
    std::optional<std::wstring> rest;
};
// The tag of preview entity index; nullopt when the entity has no text.
std::optional<DragTag> DragTagOf(CDrag& drag, int index);

}  // namespace kxcomn::route
