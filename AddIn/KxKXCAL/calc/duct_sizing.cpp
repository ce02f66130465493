// The duct calculator's steps per element: the air volume of a terminal, the sum of the children's
// air volumes, and the size of a duct element for its air volume within the sizing limits.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

namespace {

constexpr double kFirstRoundSize = 50.0;  // [mm]: the size search starts here

}  // namespace

// Only an element of route kind 0 brings air. An open duct end gets 0 and still succeeds, and a
// failure leaves the element unchanged.
bool cKXCAL_ComFunc::SetTerminalAirflow(host::ObjectId id)
{
    const CalElement* known = ElementOf(id);
    if (known == nullptr)
        return false;
    double airVolume = 0.0;
    if (known->routeKind == 0 && !GetAirVolumeShare(id, airVolume))
        return false;
    ElementOf(id)->airVolume = airVolume;
    return true;
}

// Adds up the values stored in the children, so they must have theirs before the parent is summed.
// An element without children gives 0 and true.
bool cKXCAL_ComFunc::SumChildAirflow(host::ObjectId id, double& airVolume) const
{
    airVolume = 0.0;
    const CalElement* element = ElementOf(id);
    if (element == nullptr)
        return false;
    for (const host::ObjectId childId : element->children)
        if (const CalElement* child = ElementOf(childId))
            airVolume += child->airVolume;
    return true;
}

bool cKXCAL_ComFunc::SizeDuctForAirflow(host::ObjectId id, double airVolume,
                                        const DuctSizingParams& params)
{
    if (ElementOf(id) == nullptr)
        return false;
    // Stored before the sizing, so the air volume stays on the element even when no size is found;
    // the size and losses are written only on success.
    ElementOf(id)->airVolume = airVolume;
    double width = 0.0, height = 0.0;
    DuctCheckValues result;
    if (!SizeDuctElement(id, airVolume, params, width, height, result, true))
        return false;
    CalElement& element = *ElementOf(id);
    element.width = width;
    element.height = height;
    element.velocity = result.velocity;
    element.unitLoss = result.unitLoss;
    element.pressureLoss = result.pressureLoss;
    return true;
}

void cKXCAL_ComFunc::GetDefaultDuctParams(DuctSizingParams& params) const
{
    params.allowedUnitLoss = 1.2;
    params.allowedVelocity = 10.0;
    params.heightLimit = 400.0;
    params.airVolume = 450.0;
    params.flags[0] = 0;
    params.flags[1] = 0;
}

// Stores nothing itself: the size and check values go back through the references. The air volume
// used is the argument, not the one in params.
bool cKXCAL_ComFunc::SizeDuctElement(host::ObjectId id, double airVolume,
                                     const DuctSizingParams& params, double& width, double& height,
                                     DuctCheckValues& result, bool raise) const
{
    width = height = 0.0;
    result = DuctCheckValues{};
    if (ElementOf(id) == nullptr)
        return false;
    const int shape = GetDuctShapeKind(id);
    if (shape == 0)
        return false;
    // Shape 3 succeeds with a size of 0 and cleared check values, and SizeDuctForAirflow stores
    // those.
    if (shape == 3)
        return true;
    width = kFirstRoundSize;
    if (SearchDuctSize(id, params, airVolume, width, height, result) == 0)
        return false;
    if (shape == 2) {
        // The search may return a rectangle even for a round duct; it is turned into the round
        // size of equal effect.
        if (height > 0.0)
            width = GetRoundedEquivalentDiameter(width, height);
        height = 0.0;
        // Starting from its own width, a duct of 150 that feeds one of 200 becomes 200. This
        // happens whether or not raise is set.
        double childWidth = width, childHeight = 0.0;
        (void)GetMaxChildSize(id, childWidth, childHeight);
        width = childWidth;  // a round duct is never narrower than what it feeds
        return true;
    }
    // A height of 0 means the search gave only a round size, which is converted to a rectangle
    // within the height limit.
    if (height == 0.0)
        (void)SizeRectangleFromRound(width, params.allowedUnitLoss, params.allowedVelocity,
                                     params.heightLimit, 0.0, 0.0, airVolume, width, height);
    // For a rectangular duct the caller chooses whether the children's sizes count.
    if (raise)
        (void)GetMaxChildSize(id, width, height);
    return true;
}
