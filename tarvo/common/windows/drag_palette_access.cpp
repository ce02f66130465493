// The accesses of the route palettes, one slot per palette kind.
#include "tarvo/common/windows/drag_palette_access.h"

#include "tarvo/common/windows/palette_registry.h"

#include <array>
#include <utility>

namespace tarvo {
namespace {

// The slots are made on first use and indexed by the palette kind's number.
std::array<std::unique_ptr<DragPaletteAccess>, kPaletteKindCount>& Accesses()
{
    static std::array<std::unique_ptr<DragPaletteAccess>, kPaletteKindCount> accesses;
    return accesses;
}

}  // namespace

// Assigning destroys the access the slot held before, so pointers from FindDragPaletteAccess must
// not outlast a new registration.
void RegisterDragPaletteAccess(PaletteKind kind, std::unique_ptr<DragPaletteAccess> access)
{
    Accesses()[static_cast<std::size_t>(kind)] = std::move(access);
}

DragPaletteAccess* FindDragPaletteAccess(host::WindowHandle owner)
{
    // Refused before the loop, so that a null owner cannot match a kind whose palette has no
    // window.
    if (owner.IsNull())
        return nullptr;
    for (int i = 0; i < kPaletteKindCount; ++i) {
        DragPaletteAccess* access = Accesses()[static_cast<std::size_t>(i)].get();
        if (access != nullptr && PaletteWindow(static_cast<PaletteKind>(i)) == owner)
            return access;
    }
    return nullptr;
}

void ResetDragPaletteAccess()
{
    for (auto& access : Accesses())
        access.reset();
}

}  // namespace tarvo
