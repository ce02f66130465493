// The palette's layout routines that need no window: which arrangement controls an operation
// offers, the rectangle layout of "一括" and "作図線交点" (corner, start point and pitches of the
// copies) and the choice of a grip point among its candidates.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::equipment {

// One arrangement control's state for an operation code; reset writes the text (and the member
// bound to it), caption replaces a label's text.
struct LayoutControlState {
    LayoutControlState(int id_, bool shown_, bool enabled_,
                       std::optional<std::wstring> reset_ = std::nullopt,
                       std::optional<std::wstring> caption_ = std::nullopt)
        : id(id_), shown(shown_), enabled(enabled_), reset(std::move(reset_)),
          caption(std::move(caption_))
    {
    }
    int id = 0;
    bool shown = true;
    bool enabled = true;
    std::optional<std::wstring> reset;
    std::optional<std::wstring> caption;
};
// The states of the offset, count and pitch controls and their labels for an operation code.
std::vector<LayoutControlState> LayoutControlStates(int operationCode);

// The distance of the first copy from the corner along one side of length side, for count copies
// at pitch; a pitch of 0 spreads them evenly and gives that pitch back.
struct LayoutSideStart {
    double first = 0;
    double pitch = 0;
};
LayoutSideStart ComputeSideStart(int count, double pitch, double side);

// The rectangle of the layout: P1 the first corner, P2 the diagonal corner turned with the base
// angle, P3 and P4 the other corners, P5 the diagonal corner as picked.
struct KikiLayoutRect {
    std::array<host::Point3d, 5> points{};
    host::Point3d base;    // the corner the copies start from
    int corner = 0;        // its quadrant code 1-4
    double crossAngle = 0; // the base angle when P5 was picked
    int crossCount = 0;    // 0 none, 1 first corner taken, 2 diagonal corner taken
    int crossStage = 1;
    // "作図線交点": the crossings of the drawing's lines inside the picked rectangle.
    std::vector<host::Point3d> crossPoints;
    void Reset();
};
// P3, P4 and the quadrant code of the second corner (P2 at stage 2, else q) for base angle x.
int GetLayoutCorner(KikiLayoutRect& rect, const host::Point3d& q, double x);
void RotateLayoutDiagonal(KikiLayoutRect& rect, double x);
void ChooseLayoutCorner(KikiLayoutRect& rect, const host::Point3d& q, double x);
// The first copy's position into q, the pitches and the copy counts, by the rectangle's stage.
struct LayoutCopies {
    int countX = 1, countY = 1;
    double pitchX = 0, pitchY = 0;
    int arrayCount = 1;
};
void ComputeLayoutStart(KikiLayoutRect& rect, double x, LayoutCopies& copies, double& u,
                        double& v, host::Point3d& q);

// Edge 0-3 of the layout rectangle as its two ends: the first corner, its two neighbours and the
// corner opposite, which is the cursor at pick stage 1 and the stored diagonal corner at stage 2.
// Nullopt for another edge or stage. The neighbours are computed for base angle x.
std::optional<std::pair<host::Point3d, host::Point3d>>
LayoutGuideEdge(KikiLayoutRect& rect, const host::Point3d& cursor, int edge, int stage, double x);

// The candidate a grip number picks: number modulo the candidate count; nullopt without
// candidates.
std::optional<std::size_t> GripCandidateIndex(int gripNo, std::size_t candidates);

}  // namespace tarvo::equipment
