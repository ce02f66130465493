// The hatching step of the palette's cascade. The hatching-pattern list and its preview belong to
// the palette window, which fills this step in; until then a choice keeps the current pattern.
#include "tarvo/duct/palette/duct_view.h"

void CDuctView::FillHatchPatterns(int /*patternIndex*/)
{
}
