// The lighting-section input of KX_CAL_GENTANI_B1E: the reference direction, the drawing mode,
// a rectangle along the direction or an outline point by point, kept apart from the sections
// already in the drawing, and the section block made from it with its measures.
#pragma once

#include "AddIn/KXGenTaniDlg/records/outline_vertices.h"
#include "host/db/ids.h"

#include <array>

namespace gentani {

namespace input_result {
inline constexpr int kMade = 0;
inline constexpr int kCancelled = 1;  // at the direction prompt, in the mode dialog, or F / R
inline constexpr int kNoBasePoint = 2;
inline constexpr int kDragCancelled = 3;
}  // namespace input_result

// Width and depth in metres and area in square metres, each rounded half up to 0.01.
struct SectionMeasures {
    double widthM = 0;
    double depthM = 0;
    double areaM2 = 0;
};

// One of input_result; on kMade the new (or automatically created) section and its measures.
int InputLightingSection(SectionMeasures& measures, host::ObjectId& sectionId);

// The rectangle spanned by base and opposite along angleDeg: base, second (along the angle),
// opposite, fourth (across it).
std::array<host::Point3d, 4> RectangleAlong(const host::Point3d& base,
                                            const host::Point3d& opposite, double angleDeg);
// The quadrant of cursor seen from base with the first axis along angleDeg: 1 left of the first
// axis and right of the second, 3 left of both, 2 right of the first and left of the second, 4
// right of both (on an axis counts as left).
int ClassifyCorner(const host::Point3d& base, double angleDeg, const host::Point3d& cursor);
inline int GetCursorQuadrant(const host::Point3d& base, double angleDeg, const host::Point3d& cursor)
{
    return ClassifyCorner(base, angleDeg, cursor);
}

// The outlines of the drawing's section blocks ("RKL…" references), which a new section must
// neither cross, enclose nor lie in.
std::vector<PointList> ExistingSectionOutlines();

// Why an outline point or the closing of the picked points is refused (the message shown); empty
// when it is accepted, a single blank when there is nothing to close yet.
std::wstring RefusePoint(const std::vector<PointList>& sections, const PointList& picked,
                         const host::Point3d& point);
std::wstring RefuseClosing(const std::vector<PointList>& sections, const PointList& picked);

}  // namespace gentani
