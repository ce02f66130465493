// The annotation text of a route: the attribute IDs the palette's five items choose, joined by
// their separators, the size given its suffix; and the text entity made from it by Tarvo.arx's
// KXAddinCreateText with the state's placement.
#pragma once

#include "AddIn/KxAinAnnotation/text/palette_values.h"

#include "host/db/fwd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kxannotation {

struct ChosenAttribute {
    std::wstring id;
    std::wstring separator;  // what follows it when another chosen attribute does
};

// The IDs of the items' selected entries in order, skipping an empty or blank one; items whose
// text is no entry of their list choose nothing.
std::vector<ChosenAttribute> ChosenAttributes(const AnnotationSettings& settings,
                                              const AttributeChoices& choices);

using AttributeValueFn = std::function<std::wstring(const std::wstring& id)>;

// The composed text: each chosen value (a size without a diameter or inch mark gets the suffix),
// joined by its separator; an empty separator is two spaces, or nothing with noFiller.
std::wstring ComposeString(const std::vector<ChosenAttribute>& chosen, const AttributeValueFn& value,
                           const std::wstring& sizeSuffix, bool noFiller);

// The text of the state's route made at the origin, not in the drawing, on the annotation layer;
// null when Tarvo.arx or its KXAddinCreateText is missing. text gets the composed string.
std::unique_ptr<host::Entity> ComposeAnnotationText(const PaletteValues& values, std::wstring& text);

}  // namespace kxannotation
