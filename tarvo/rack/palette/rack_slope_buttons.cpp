// The cable-rack palette's slope state.
#include "tarvo/rack/palette/rack_slope_buttons.h"

#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_slope_state.h"

namespace {

constexpr int kSlopeBeingDrawn = 2;

}  // namespace

bool IsRackSlopeMode(const CCRackView& palette)
{
    return palette.slopeFlag;
}

int GetRackSlopeDirection(const CCRackView& palette)
{
    return palette.slopeFlag ? palette.slopeDirection : 0;
}

int GetRackSlopeStep(const CCRackView& palette)
{
    return palette.slopeFlag ? palette.slopeStep : 0;
}

void BeginRackSlopeMode(CCRackView& palette)
{
    palette.slopeFlag = true;
    palette.slopeStep = 1;
}

void SetRackSlopeUp(CCRackView& palette)
{
    palette.slopeDirection = 1;
    tarvo::rack::SetRackSlopeMode(kSlopeBeingDrawn);
}

void SetRackSlopeDown(CCRackView& palette)
{
    palette.slopeDirection = 2;
    tarvo::rack::SetRackSlopeMode(kSlopeBeingDrawn);
}

int NextRackSlopeStep(CCRackView& palette)
{
    if (!palette.slopeFlag)
        return 0;
    tarvo::rack::SetRackSlopeStep(palette.slopeStep);
    return ++palette.slopeStep;
}

void ResetRackSlopeMode(CCRackView& palette)
{
    palette.slopeFlag = false;
    palette.slopeDirection = 0;
    palette.slopeStep = 0;
    tarvo::rack::ResetRackSlopeState();
}
