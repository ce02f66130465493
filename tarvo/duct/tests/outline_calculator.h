// A fitting calculator for the outline tests that hands back real outlines of the shape library:
// the reducer LJD110 for the straight pieces, the round elbow LJD420 for the bends and branches
// (or no groups at all when made so), with the code, angle and flags set up in it; and the
// elbow dispatcher for LJD120. It remembers how it was called.
#pragma once

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "tarvo/duct/params/fitting_calculator.h"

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

class OutlineCalculator : public tarvo::duct::FittingCalculator {
public:
    // Points: one outline line and a connection point at each of connections.
    enum class Outline { Reducer, RoundElbow, Points, None };
    std::vector<host::Point3d> connections;
    Outline outline = Outline::RoundElbow;
    std::wstring code = L"LJD420";
    double angleDeg = 0.0;  // the double-line angle handed back
    int flagOut = -1;       // the reversal or straight flag handed back; -1 leaves the caller's
    int calls = 0;
    std::wstring dispatched;  // the code the dispatcher was last asked for
    tarvo::duct::FittingSizeRecord dispatchedSizes{};
    int dispatchResult = 0;   // the dispatcher fails when not 0

    void CalcElbowGeometry(int, int, double&, double&, tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcElbowGeometryAlt(int, int, int, int, tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcElbowGeometryEx(int, int, int, int, tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcInclineDownElbowGeometry(int, int, int, double&, int, int,
                                      tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcInclineUpElbowGeometry(int, int, int, double&, int, int,
                                    tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void Calc45ElbowGeometry(int, int, int, int, int, double, double, double&, int,
                             tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcXYElbowGeometry(int, int, int, int, int, double, double, int,
                             tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcTeeGeometry(int, int, int, int, double&, double&, double&, int, int, int,
                         tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcCrossGeometry(int, int, int, double&, double&, double&, double&,
                           tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcXTeeGeometry(int, int, int, int, int, double, double, double, int,
                          tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcRiserDownTeeGeometry(int, int, int, int, double&, int, int, int, int&,
                                  tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcRiserUpTeeGeometry(int, int, int, int, double&, int, int, int, int&,
                                tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcRouteTeeGeometry(int, int, int, int, double&,
                              tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcHopperGeometry(int, int& reve, int, int, int, double, double,
                            tarvo::duct::FittingGeometry& out) override
    {
        TakeFlag(reve);
        Fill(out);
    }
    void CalcSModelGeometry(int, int& reve, int, int, tarvo::duct::FittingGeometry& out) override
    {
        TakeFlag(reve);
        Fill(out);
    }
    void CalcSquareCircleGeometry(int, int, int, int, int,
                                  tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    int DrawFittingShape(const std::wstring& fittingCode, int type,
                         const tarvo::duct::FittingSizeRecord& sizes, KXGroup*& groups) override
    {
        dispatched = fittingCode;
        dispatchedSizes = sizes;
        if (dispatchResult != 0 || fittingCode != L"LJD120")
            return dispatchResult != 0 ? dispatchResult : -1;
        tarvo::duct::FittingSizeRecord writable = sizes;  // the generator writes its radius back
        return LJD120(static_cast<std::uint32_t>(type), writable.data(), &groups);
    }

private:
    void TakeFlag(int& flag) const
    {
        if (flagOut >= 0)
            flag = flagOut;
    }
    void Fill(tarvo::duct::FittingGeometry& out)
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

}  // namespace tarvo_test
