// The pipe palette's calls as the replacement reads them.
#include "tarvo/pipe/common/palette_sizes.h"

namespace tarvo::pipe {
namespace {

// A function-local static is built on the first call, so a setter run while other files' statics
// are being initialised still finds it constructed.
PaletteSizeCalls& PaletteCallsFilled()
{
    static PaletteSizeCalls calls;
    return calls;
}

RouteMarkBlockMaker& RouteMarkMakerFilled()
{
    static RouteMarkBlockMaker maker = nullptr;
    return maker;
}

}  // namespace

void SetPaletteSizeCalls(PaletteSizeCalls calls)
{
    if (!calls.selectEntry)
        calls.selectEntry = [](const std::wstring&, std::wstring&) { return 1; };
    if (!calls.currentSize)
        calls.currentSize = [](std::wstring& size, double& diameter) {
            size.clear();
            diameter = 0.0;
        };
    PaletteCallsFilled() = std::move(calls);
}

const PaletteSizeCalls& PaletteSizes()
{
    // True only before the first fill. The result refers to the one shared object, so a later fill
    // changes what a kept reference sees.
    if (!PaletteCallsFilled().selectEntry || !PaletteCallsFilled().currentSize)
        SetPaletteSizeCalls({});
    return PaletteCallsFilled();
}

void SetRouteMarkBlockMaker(RouteMarkBlockMaker maker)
{
    RouteMarkMakerFilled() = maker;
}

int MakePlainRouteMarkBlock(host::ObjectId* id, double width)
{
    return RouteMarkMakerFilled() != nullptr ? RouteMarkMakerFilled()(id, width) : -1;
}

}  // namespace tarvo::pipe
