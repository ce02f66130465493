#include "AddIn/KxAinAnnotation/app/annotation_commands.h"

#include "AddIn/KxAinAnnotation/palette/annotation_palette.h"

namespace kxannotation {

void AinAnnotation_Command()
{
    // A palette that cannot be made ends the command quietly, as the host has said why.
    (void)ShowAnnotationPalette();
}

}  // namespace kxannotation
