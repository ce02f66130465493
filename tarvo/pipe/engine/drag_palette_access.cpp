// The registry of the route drawing engine's access to the palette.
#include "tarvo/pipe/engine/drag_palette_access.h"

namespace tarvo::pipe {
namespace {

const PipeDrawPalette*& Registered()
{
    static const PipeDrawPalette* access = nullptr;
    return access;
}

}  // namespace

const PipeDrawPalette* DrawPalette()
{
    return Registered();
}

void SetDrawPalette(const PipeDrawPalette* access)
{
    Registered() = access;
}

}  // namespace tarvo::pipe
