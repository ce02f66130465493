// The rectangular elbow's drawing, shared by its two codes: the plain elbow draws the bend's
// walls as arcs, the trapezoid elbow as straight chords where both radii are positive. The
// customer-variant drawings of both codes reuse its plan and its views along an arm.
#pragma once

#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ductform::gen {

struct ElbowXy {
    double x = 0.0, y = 0.0;
};

// The record's sizes, with the effective inner radius and the outer radius once settled.
struct ElbowSizes {
    double w1, h1, w2, h2, l1, l2, r2, a2, z2, f1, f2;
    double rq = 0.0, t = 0.0;
};

// Which arm builder draws a view's arm: with bend arcs (90 degrees), with a face-on flange
// (other angles), or their straight twins for an elbow without outer radius.
enum class ArmBuilder {
    Bend,
    Bend2,
    Clipped,
    Clipped2,
    Straight,
    Straight2,
    ClippedStraight,
    ClippedStraight2,
    Run,
    Run2
};

// One view along an arm: the end seen face-on, the arm seen from the side, where each goes, the
// two connection points and the section variant mode the arm is drawn under.
struct ElbowView {
    bool endAtAngle = false;  // the end seen at the bend angle, with two flange widths
    double endW = 0.0, endH = 0.0, endFy = 0.0, endFx = 0.0;
    ElbowXy endAt;
    ArmBuilder arm = ArmBuilder::Bend;
    std::array<double, 8> args{};
    ElbowXy armAt;
    bool mirror = false;  // the arm mirrored about the y axis after its move
    ElbowXy c1, c2;
    std::int32_t mode = 0;
    double length1 = 0.0, length2 = 0.0;
};

// The elbow's list for the record (W1, H1, W2, H2, l1, l2, R2, A2, Z2, outer radius, F1, F2);
// the outer radius is written back. 0 with the list in *result, or -1 with null.
std::int32_t DrawRectElbow(std::uint32_t type, double* record, KXGroup** result, bool chords);

// The plan (types 1 and 2) of the settled sizes, at a right angle or below it. With corners the
// body (and its hiding copy, named hidingName) is the closed outline through them instead of
// the walls, arcs and end lines. 0 with the list in *result, or -1.
std::int32_t DrawElbowPlan(const ElbowSizes& sizes, std::uint32_t type, bool chords,
                           KXGroup** result, const std::vector<ElbowXy>* corners = nullptr,
                           const wchar_t* hidingName = L"N1");

// The standard view along an arm (types 3 to 6) of the settled sizes; false when refused.
bool PlanElbowView(const ElbowSizes& sizes, std::uint32_t type, ElbowView& view);
// The view's list: the part behind dashed under the part in front, the united outline, the two
// connection points. 0 with the list in *result, or -1.
std::int32_t DrawElbowView(const ElbowView& view, std::uint32_t type, KXGroup** result);

// The customer-variant drawing of the elbow, or of the trapezoid elbow, for a record that also
// holds R1, SL and EL after F2, which it writes. 0 with the list in *result, or -1 with null.
std::int32_t DrawRectElbowVariant(std::uint32_t type, double* record, KXGroup** result,
                                  bool trapezoid);

// The export's frame around both drawings: nothing escapes, a refusal leaves null, and the
// section variant mode is 0 afterwards.
std::int32_t ExportRectElbow(std::uint32_t type, const double* record, KXGroup** result,
                             bool chords) noexcept;

}  // namespace ductform::gen
