// The commands of the route-attribute annotation add-in that are built so far.
#pragma once

namespace kxannotation {

// KX_AIN_ANNOTATION: shows the palette, creating it when needed.
void AinAnnotation_Command();

}  // namespace kxannotation
