// DragPaletteAccess: what a route or part palette lets the window that follows its drags (the 3D
// editing add-in's companion) read and set while the palette owns a drag: the parts drawn in the
// current route, its shape and size texts, its rise fields, its height and the id of its height
// list, and the state of the route being drawn. Each route palette registers one access for its kind when its window is made; the drag's
// owner window finds it. The add-ins reach it only through the exports of
// tarvo/addin/drag_palette_exports.h. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/window_handle.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvo {

enum class PaletteKind;

class DragPaletteAccess {
public:
    virtual ~DragPaletteAccess() = default;

    // The parts drawn in the current route, oldest first (the last is the newest).
    virtual host::ObjectIdList DrawnParts() const = 0;
    // Takes a part out of that list (a follower erased it); false when it is not there.
    virtual bool RemoveDrawnPart(host::ObjectId /*part*/) { return false; }
    // The shape text ("角ダクト" for a square duct), the size text (for a square duct the second
    // of its two sizes) and the second text that 3D records carry.
    virtual std::wstring ShapeText() const { return {}; }
    virtual std::wstring SizeText() const { return {}; }
    virtual std::wstring SecondText() const { return {}; }
    // The connect shape of a square duct ("Shape1" mounted directly, "Shape2" on a two-way
    // junction); empty elsewhere.
    virtual std::wstring ConnectShapeText() const { return {}; }
    // The rise angle (radians) and axis a follower keeps in the palette for the route.
    virtual double RiseAngle() const { return m_riseAngle; }
    virtual void SetRiseAngle(double radians) { m_riseAngle = radians; }
    virtual host::Vector3d RiseAxis() const { return m_riseAxis; }
    virtual void SetRiseAxis(const host::Vector3d& axis) { m_riseAxis = axis; }
    // The palette's height (equipment) and the control id of its height list; 0 without one.
    virtual double Height() const { return 0.0; }
    virtual void SetHeight(double /*height*/) {}
    virtual int HeightListId() const { return 0; }
    // Ticks the check box a 3D route drag asks for (duct: 421); nothing elsewhere.
    virtual void TickRiseCheck() {}
    // Whether the palette continues from the previous part, and whether a placement is pending.
    virtual bool ContinuesFromPrevious() const { return false; }
    virtual bool PlacementPending() const { return false; }
    // The route's drawing state: 1 while a 45-degree rising piece is drawn, 2 a dropping one,
    // 0 otherwise.
    virtual int DrawingState() const { return 0; }
    // Whether the route being drawn began at a point of its own rather than on a part.
    virtual bool CursorStart() const { return false; }
    // Whether the palette draws at height 0 whatever its height box shows.
    virtual bool ZeroHeight() const { return false; }
    // How a route drawn from a riser joins it (pipe: 0 centre, 1 top, 2 bottom; duct: 0 up,
    // 1 and 2 the middle or down, 3 and 4 a square duct down); nullopt for a palette without
    // one, which also refuses the set.
    virtual std::optional<int> RiserStyle() const { return std::nullopt; }
    virtual bool SetRiserStyle(int /*style*/) { return false; }

private:
    double m_riseAngle = 0.0;
    host::Vector3d m_riseAxis{};
};

// Takes over the access of the kind's palette (null removes it).
void RegisterDragPaletteAccess(PaletteKind kind, std::unique_ptr<DragPaletteAccess> access);
// The access of the palette whose window is owner; null when owner is no registered palette's
// window (or its window is gone).
DragPaletteAccess* FindDragPaletteAccess(host::WindowHandle owner);
// Forgets every access; the unload and the test fixtures call it.
void ResetDragPaletteAccess();

}  // namespace tarvo
