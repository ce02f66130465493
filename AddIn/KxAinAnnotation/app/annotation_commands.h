// The commands of the route-attribute annotation add-in.
#pragma once

namespace kxannotation {

// KX_AIN_ANNOTATION: shows the palette, creating it when needed.
void AinAnnotation_Command();
// KX_AIN_ANNOTATION_ENTRY: a new text on a picked route, dragged into place; queued again.
void AinAnnotationEntry_Command();
// KX_AIN_ANNOTATION_MOVE: a picked annotation text dragged to a new place; queued again.
void AinAnnotationMove_Command();
// KX_AIN_ANNOTATION_DELETE: a picked annotation text erased; queued again.
void AinAnnotationDelete_Command();

}  // namespace kxannotation
