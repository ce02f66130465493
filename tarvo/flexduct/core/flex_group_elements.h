// The flexible-duct block regeneration's element entry points: the k-th point, line, circle, arc
// or ellipse of a fitting's shape-group list into its block definition, updated in place (mode 0)
// or created (mode 1). One body with the duct engine's element drawing; see FittingElementCall
// for the arguments. Each returns k + 1 when the element was handled, k when there is none.
#pragma once

#include "tarvo/duct/symbols/fitting_group_elements.h"

int KDuctCore_DrawFittingPoints(const FittingElementCall& call, int* originFlag);
int KDuctCore_DrawFittingLines(const FittingElementCall& call);
int KDuctCore_DrawFittingCircles(const FittingElementCall& call);
// From min(start, start + sweep) (360 added when negative) to max: 350/+20 runs 350..370 degrees,
// 10/-20 runs 350..10.
int KDuctCore_DrawFittingArcs(const FittingElementCall& call);
int KDuctCore_DrawFittingEllipses(const FittingElementCall& call);
