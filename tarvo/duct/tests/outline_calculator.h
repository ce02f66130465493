// A fitting calculator for the double-line symbol tests: every geometry routine hands back the
// plan of one generated fitting of the shape library (the rectangular reducer LJD110 or the
// round elbow LJD420) or a small list of connection points at chosen places, with the angle set
// in it.
#pragma once

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "tarvo/duct/params/fitting_calculator.h"

#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo_test {

class OutlineCalculator : public tarvo::duct::FittingCalculator {
public:
    enum class Outline { Reducer, Elbow, Points };
    Outline outline = Outline::Reducer;
    double angleDeg = 0.0;              // the geometry's double-line angle
    std::vector<host::Point3d> points;  // the connection points of Outline::Points
    int reveOut = -1;                   // the reducer or offset flag handed back; -1 keeps it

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
    void Calc45ElbowGeometry(int, int, int, int, int, double, double, double& doubleAngleDeg, int,
                             tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
        out.result = 1;
        doubleAngleDeg = angleDeg;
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
        if (reveOut >= 0)
            reve = reveOut;
        Fill(out);
    }
    void CalcSModelGeometry(int, int& reve, int, int, tarvo::duct::FittingGeometry& out) override
    {
        if (reveOut >= 0)
            reve = reveOut;
        Fill(out);
    }
    void CalcSquareCircleGeometry(int, int, int, int, int,
                                  tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcRouteJointGeometry(int, int, tarvo::duct::FittingGeometry& out) override { Fill(out); }

private:
    void Fill(tarvo::duct::FittingGeometry& out) const
    {
        out.doubleLineAngleDeg = angleDeg;
        out.vsNo = 1;
        switch (outline) {
        case Outline::Reducer: {
            // W1, H1, W2, H2, S2, L2, SL1, SL2, Z2, F1, F2, OR.
            const std::array<double, 12> record{400, 300, 600, 300, 100, 500,
                                                25,  25,  0,   25,  25,  0};
            out.code = L"LJD110";
            (void)LJD110(1, record.data(), &out.groups);
            break;
        }
        case Outline::Elbow: {
            // D1, D2, L1, L2, B, R2, A2.
            const std::array<double, 7> record{200, 200, 100, 150, 50, 300, 90};
            out.code = L"LJD420";
            (void)LJD420(1, record.data(), &out.groups);
            break;
        }
        case Outline::Points:
            out.code = L"TEST";
            for (const host::Point3d& p : points) {
                KXEntity item{};
                item.kind = ductform::kKindPoint;
                item.value[0] = p.x;
                item.value[1] = p.y;
                KXGroup* node = KXGrpAppendEntity(out.groups, &item);
                if (out.groups == nullptr)
                    out.groups = node;
                node->meaning = ductform::kMeanConnection;
            }
            break;
        }
    }
};

}  // namespace tarvo_test
