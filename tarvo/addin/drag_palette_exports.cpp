// The drag palette exports: firewalls over tarvo::DragPaletteAccess.
#include "tarvo/addin/drag_palette_exports.h"

#include "tarvo/common/windows/drag_palette_access.h"

#include "host/base/result.h"
#include "host/ui/framework.h"

namespace {

// Turns the caller's window into the palette access by its native handle, looked up afresh on each
// call so that no pointer is kept between calls. Null means no owner or no access, and every
// export answers that with 0.
tarvo::DragPaletteAccess* AccessOf(const host::Window* owner)
{
    return owner != nullptr ? tarvo::FindDragPaletteAccess(owner->Handle()) : nullptr;
}

}  // namespace

int KxDragPalette_Parts(const host::Window* owner, host::ObjectIdList* parts) noexcept
{
    return host::Guarded(0, [&] {
        const tarvo::DragPaletteAccess* access = AccessOf(owner);
        // Both pointers are checked before the write, so a failed call leaves the caller's list as
        // it was.
        if (access == nullptr || parts == nullptr)
            return 0;
        *parts = access->DrawnParts();
        return 1;
    });
}

int KxDragPalette_RemovePart(const host::Window* owner, host::ObjectId part) noexcept
{
    return host::Guarded(0, [&] {
        tarvo::DragPaletteAccess* access = AccessOf(owner);
        // The conditional applies to the whole && expression: 1 needs both an access and a part
        // that was really removed.
        return access != nullptr && access->RemoveDrawnPart(part) ? 1 : 0;
    });
}

int KxDragPalette_Text(const host::Window* owner, int field, std::wstring* text) noexcept
{
    return host::Guarded(0, [&] {
        const tarvo::DragPaletteAccess* access = AccessOf(owner);
        if (access == nullptr || text == nullptr)
            return 0;
        // An unknown field, including a numeric one, answers 0 and leaves the text untouched.
        switch (field) {
        case kDragPaletteShapeText: *text = access->ShapeText(); return 1;
        case kDragPaletteSizeText: *text = access->SizeText(); return 1;
        case kDragPaletteSecondText: *text = access->SecondText(); return 1;
        case kDragPaletteConnectShapeText:
            *text = access->ConnectShapeText();
            return 1;
        default: return 0;
        }
    });
}

int KxDragPalette_Number(const host::Window* owner, int field, double* value) noexcept
{
    return host::Guarded(0, [&] {
        const tarvo::DragPaletteAccess* access = AccessOf(owner);
        if (access == nullptr || value == nullptr)
            return 0;
        // Every value travels as a double, so one export serves angles, ids and flags; flags
        // become exactly 1.0 or 0.0.
        switch (field) {
        case kDragPaletteRiseAngle: *value = access->RiseAngle(); return 1;
        case kDragPaletteRiseAxisX: *value = access->RiseAxis().x; return 1;
        case kDragPaletteRiseAxisY: *value = access->RiseAxis().y; return 1;
        case kDragPaletteRiseAxisZ: *value = access->RiseAxis().z; return 1;
        case kDragPaletteHeight: *value = access->Height(); return 1;
        case kDragPaletteHeightListId: *value = access->HeightListId(); return 1;
        case kDragPaletteContinuesFromPrevious:
            *value = access->ContinuesFromPrevious() ? 1.0 : 0.0;
            return 1;
        case kDragPalettePlacementPending:
            *value = access->PlacementPending() ? 1.0 : 0.0;
            return 1;
        case kDragPaletteDrawingState: *value = access->DrawingState(); return 1;
        case kDragPaletteCursorStart: *value = access->CursorStart() ? 1.0 : 0.0; return 1;
        case kDragPaletteZeroHeight: *value = access->ZeroHeight() ? 1.0 : 0.0; return 1;
        case kDragPaletteRiserStyle: {
            // A palette without a riser style answers 0 and writes nothing, so the caller must
            // test the return value to tell that from a style numbered 0.
            const std::optional<int> style = access->RiserStyle();
            if (!style)
                return 0;
            *value = *style;
            return 1;
        }
        default: return 0;
        }
    });
}

int KxDragPalette_SetNumber(const host::Window* owner, int field, double value) noexcept
{
    return host::Guarded(0, [&] {
        tarvo::DragPaletteAccess* access = AccessOf(owner);
        if (access == nullptr)
            return 0;
        // Works on a copy of the current axis so that one component can change while the other two
        // are kept: setting X to 1 on (0, 0, 1) stores (1, 0, 1). Changing the whole axis takes
        // three calls, with mixed axes in between.
        host::Vector3d axis = access->RiseAxis();
        switch (field) {
        case kDragPaletteRiseAngle: access->SetRiseAngle(value); return 1;
        // The three axis cases break out to the shared SetRiseAxis below; the other cases return
        // directly and never touch the axis.
        case kDragPaletteRiseAxisX: axis.x = value; break;
        case kDragPaletteRiseAxisY: axis.y = value; break;
        case kDragPaletteRiseAxisZ: axis.z = value; break;
        case kDragPaletteHeight: access->SetHeight(value); return 1;
        case kDragPaletteTickRiseCheck: access->TickRiseCheck(); return 1;
        case kDragPaletteRiserStyle:
            // The cast drops any fraction, so 2.9 becomes 2, and the palette decides whether the
            // style is accepted.
            return access->SetRiserStyle(static_cast<int>(value)) ? 1 : 0;
        // Fields that can only be read, such as the height list id, end here as well and answer 0.
        default: return 0;
        }
        access->SetRiseAxis(axis);
        return 1;
    });
}
