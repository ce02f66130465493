// A fitting calculator for the outline tests that hands back real outlines of the shape library:
// the reducer LJD110 or the round elbow LJD420 (or a line with given connection points, or no
// groups at all), with the code, angle and flags set up in it. It remembers how it was called.
#pragma once

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "reporting_calculator.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo_test {

// The reducer's plan: connections (-250, 0) and (250, 100); a flange line from (-250, 225) to
// (-250, -225).
inline constexpr std::array<double, 12> kReducerRecord{400, 300, 600, 300, 100, 500,
                                                       25,  25,  0,   25,  25,  0};
// The round elbow's plan: connections (-450, 0) and (0, -500); the outer arc about (-300, -300)
// with radius 400.
inline constexpr std::array<double, 7> kRoundElbowRecord{200, 200, 100, 150, 50, 300, 90};

// The calls are those of the reporting calculator; only the groups differ. reveOut is the
// reversal or straight flag handed back (-1 leaves the caller's).
class OutlineCalculator : public ReportingCalculator {
public:
    // Points: one outline line and a connection point at each of connections.
    enum class Outline { Reducer, RoundElbow, Points, None };
    Outline outline = Outline::RoundElbow;
    std::vector<host::Point3d> connections;

    OutlineCalculator() { code = L"LJD420"; }

protected:
    void Fill(tarvo::duct::FittingGeometry& out) override
    {
        ++calls;
        out.code = code;
        out.doubleLineAngleDeg = angleDeg;
        out.result = outline == Outline::None ? 0 : 1;
        if (outline == Outline::Reducer)
            (void)LJD110(1, kReducerRecord.data(), &out.groups);
        else if (outline == Outline::RoundElbow)
            (void)LJD420(1, kRoundElbowRecord.data(), &out.groups);
        else if (outline == Outline::Points)
            out.groups = PointsOutline();
    }

private:
    KXGroup* PointsOutline() const
    {
        KXEntity line{};
        line.kind = ductform::kKindLine;
        line.value[3] = 10.0;
        KXGroup* head = KXGrpAppendEntity(nullptr, &line);
        head->meaning = ductform::kMeanOutline;
        for (const host::Point3d& p : connections) {
            KXEntity point{};
            point.kind = ductform::kKindPoint;
            point.value[0] = p.x;
            point.value[1] = p.y;
            point.value[2] = p.z;
            KXGrpAppendEntity(head, &point)->meaning = ductform::kMeanConnection;
        }
        return head;
    }
};

// The kept parameters of a fitting being reworked: code, view number and double-line angle.
inline void KeepFitting(const wchar_t* code, int vsNo, double doubleAngleDeg)
{
    tarvo::duct::KeptFittingParams& kept = tarvo::duct::DuctEngine().keptFitting;
    kept = {};
    kept.code = code;
    kept.vsNo = vsNo;
    kept.doubleAngleDeg = doubleAngleDeg;
}

}  // namespace tarvo_test
