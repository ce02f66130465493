/*
 * Holds the one shared annotation state, built on first use.
 */
#include "AddIn/KxAinAnnotation/text/annotation_state.h"

namespace kxannotation {

AnnotationState& State()
{
    static AnnotationState state;
    return state;
}

}  // namespace kxannotation
