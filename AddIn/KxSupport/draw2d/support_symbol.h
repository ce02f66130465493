// The plan part of one placed support: the support lines in an anonymous block inserted on
// KX_DUCTSUPPORT2D at the support's origin, the label (leader, circle, divider, number and type)
// on KX_DUCTSUPPORTLABEL2D, and the one selectable group of everything a support is made of.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/defs/support_settings_files.h"
#include "AddIn/KxSupport/geom/placement_record.h"
#include "AddIn/KxSupport/members/member_builder.h"

#include "host/db/ids.h"

namespace kxsupport {

inline constexpr wchar_t kSymbolLayer[] = L"KX_DUCTSUPPORT2D";
inline constexpr wchar_t kLabelLayer[] = L"KX_DUCTSUPPORTLABEL2D";

// The label's sizes: radius 5, line length 500 and text height radius / 2 where the settings
// hold 0; radius and text height (not the line length) times the drawing scale.
struct LabelSizes {
    double radius = 0.0;
    double lineLength = 0.0;
    double textHeight = 0.0;
};
LabelSizes LabelSizesOf(const Symbol2DSettings& settings, double drawingScale);

// Draws the label at the support line's right (or, for a line across x, upper) end into model
// space; its ids join ids. False at the first entity that cannot be added.
bool DrawLabel(const SupportDefinition& definition, const PlacementRecord& placement,
               const Symbol2DSettings& settings, MemberIds& ids);

// The symbol of a ceiling, wall or floor support (one line) or of a vertical-duct support (four
// lines) with its label, linked to the route. A non-standard definition draws nothing and answers
// true with a null symbol. False when the layout, a layer, the block or the reference fails; the
// symbol made before a failing link is handed out and listed all the same.
bool DrawHorizontalSymbol(host::ObjectId route, SupportDefinition definition,
                          PlacementRecord& placement, MemberIds& ids, host::ObjectId& symbol);
bool DrawVerticalSymbol(host::ObjectId route, SupportDefinition definition,
                        PlacementRecord& placement, MemberIds& ids, host::ObjectId& symbol);

// One anonymous selectable group of the ids, in list order; false when the group dictionary
// cannot be opened or an id cannot be added.
bool GroupEntities(const MemberIds& ids);

}  // namespace kxsupport
