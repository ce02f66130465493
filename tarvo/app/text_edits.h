// Small edits of program objects and their texts: text heights scaled, the linetype scale of a
// wiring, floor and type attributes, a route symbol or note erased from a route piece, and the
// parametric data and full data list of objects shown.
#pragma once

#include "tarvo/common/shell_switches.h"

#include "host/db/ids.h"

#include <string>

namespace tarvo {

// KX_CHANGE_ALLTEXTHEIGHT
void ChangeAllTextHeight();
// KX_LINE_SCALE
void LineScale();
// KX_FLOOR
void Floor();
// KX_CTYP
void TypeCode();
// KX_FGTP
void TypeNumber();
// KX_BLOCKIN_ERASE
void BlockInErase();
// KX_ENTITY_KIND
void EntityKind();
// KX_ATT_DISPLAY
void AttDisplay();

// Whether a layer matches a text-height layer pattern: a pattern without a final "*" the whole
// name, "*" every layer, another pattern ending in "*" the names beginning with its characters
// before the "*"; letters without case. An empty pattern matches nothing.
bool TextLayerMatches(const std::wstring& layer, const std::wstring& pattern);

}  // namespace tarvo

namespace tarvo {

}  // namespace tarvo
