// The palette's values as a composition uses them: those the palette shows when its window
// exists, else the last ones stored in KxConfig.ini over the lists of 経路属性表記.csv.
#pragma once

#include "AddIn/KxAinAnnotation/palette/annotation_settings.h"
#include "AddIn/KxAinAnnotation/palette/attribute_choices.h"

namespace kxannotation {

struct PaletteValues {
    AnnotationSettings settings;
    AttributeChoices choices;
};

PaletteValues CurrentPaletteValues();

}  // namespace kxannotation
