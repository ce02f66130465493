// The palette that owns a drag, read and set through the main plug-in's drag palette exports
// (KxDragPalette_*, bound by name in Tarvo.arx). The field numbers are the exporter's. Without
// the main plug-in, an export or an owner that is no route palette, nothing is read or set.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace host {
class Window;
}

namespace kxdrag3d {

enum class PaletteField : int {
    RiseAngle = 10,
    RiseAxisX = 11,
    RiseAxisY = 12,
    RiseAxisZ = 13,
    Height = 14,
    TickRiseCheck = 18,
    RiserStyle = 22,
};

// What the companion reads of the owning palette at each point, step and preview.
struct PaletteRefs {
    bool bound = false;  // the owner answered as a route palette
    host::ObjectIdList parts;  // drawn in the current route, the newest last
    std::wstring shape;
    std::wstring size;
    std::wstring second;
    // A square duct's connect shape ("Shape1" mounted directly, "Shape2" on a two-way junction).
    std::wstring connectShape;
    double riseAngle = 0.0;
    host::Vector3d riseAxis{};
    double height = 0.0;
    int heightListId = 0;
    bool continuesFromPrevious = false;
    bool placementPending = false;
    // The palette's drawing state (1 and 2: a 45-degree rising or dropping piece is placed),
    // its cursor-start switch and the pipe palette's zero-height switch; 0 from an exporter
    // that does not answer them.
    int drawingState = 0;
    bool cursorStart = false;
    bool zeroHeight = false;
    // How a route drawn from a riser joins it (pipe: 0 centre, 1 top, 2 bottom; duct: 0 up, 1
    // the middle, 2 down, 3 and 4 a square duct down); nullopt for a palette without one.
    std::optional<int> riserStyle;

    host::ObjectId Newest() const { return parts.empty() ? host::ObjectId{} : parts.back(); }
    // The part before the newest; null with fewer than two.
    host::ObjectId BeforeNewest() const
    {
        return parts.size() < 2 ? host::ObjectId{} : parts[parts.size() - 2];
    }
};

PaletteRefs ReadPalette(const host::Window* owner);
bool SetPaletteNumber(const host::Window* owner, PaletteField field, double value);
// Takes part out of the palette's list of drawn parts; false when it was not there.
bool RemovePalettePart(const host::Window* owner, host::ObjectId part);

}  // namespace kxdrag3d
