// Element entry points of the flexible-duct block regeneration.
#include "tarvo/flexduct/core/flex_group_elements.h"

// Hands each element call unchanged to the duct engine's routine for the same shape and returns
// its result as is, so a change to that drawing affects both engines. Points alone carry an extra
// flag pointer.
int KDuctCore_DrawFittingPoints(const FittingElementCall& call, int* originFlag)
{
    return DuctCore_DrawFittingPoints(call, originFlag);
}

int KDuctCore_DrawFittingLines(const FittingElementCall& call)
{
    return DuctCore_DrawFittingLines(call);
}

int KDuctCore_DrawFittingCircles(const FittingElementCall& call)
{
    return DuctCore_DrawFittingCircles(call);
}

int KDuctCore_DrawFittingArcs(const FittingElementCall& call)
{
    return DuctCore_DrawFittingArcs(call);
}

int KDuctCore_DrawFittingEllipses(const FittingElementCall& call)
{
    return DuctCore_DrawFittingEllipses(call);
}
