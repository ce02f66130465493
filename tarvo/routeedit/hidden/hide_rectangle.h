// Hidden lines in a rectangle (KX_HIDE_SQUARE, KX_HIDE_SQUARE2): every program object inside a
// rectangle drawn over the plan, or every object the user then picks, is drawn hidden where the
// rectangle covers it, as if a slab lay over that area.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

struct dragdata;

// The rectangle of two opposite corners, in any order: (x0, y0), (x0, y), (x, y), (x, y0),
// (x0, y0).
std::vector<host::Point3d> TwoCornerRectangle(const host::Point3d& first, const host::Point3d& other);
// The rectangle on p0-p1 reaching to the line through the cursor along p0-p1: p0, p1, X1, X0, p0
// (a cursor on the line p0-p1 collapses it to p0, p1, p1, p0, p0).
std::vector<host::Point3d> ThreePointRectangle(const host::Point3d& p0, const host::Point3d& p1,
                                               const host::Point3d& cursor);
// Grows a closed five-vertex outline by 0.1 on every side (vertex k moves 0.1 from k+1 towards k
// and 0.1 from k+2 towards k+1); other outlines are left alone.
void GrowHideRectangle(std::vector<host::Point3d>& outline);

// Hides the objects for one finished rectangle: with select the user picks them, else those
// crossing the rectangle's extents; each is cut inside the grown rectangle and gets marks and
// break marks at the cut.
void HideInRectangle(std::vector<host::Point3d> outline, bool select);

// What a finished rectangle does, and what Enter at its first point does.
using RectangleFinish = void (*)(const std::vector<host::Point3d>& outline);
using RectangleEnter = void (*)();
// An option keyword of the drag and its callback (the drag's option reply: 0 ends the drag).
struct RectangleKeyword {
    const wchar_t* keyword;
    const wchar_t* text;
    int (*callback)(dragdata* drag);
};
// Runs one rectangle drag (two corners, or three points with the distance readout on until the
// second), its preview following the cursor; the finished outline goes to finish. With enter,
// Enter at the first point runs it and ends the drag; with keyword, typing it runs its callback.
// False when the user cancelled.
bool RunRectangleDrag(bool threePoint, const wchar_t* prompt, RectangleFinish finish,
                      RectangleEnter enter = nullptr, const RectangleKeyword* keyword = nullptr);

void HideSquareCommand();
void HideAngledSquareCommand();
