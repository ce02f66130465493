// A fitting calculator for the parameter writers' tests: each routine reports
// the fitting set up in it (code, type, sizes, result, angle; or none) and generates a group of
// two nodes, so that a writer that does not free it leaks. It remembers the angle and the
// reversal flag it was handed.
#pragma once

#include "ductform/model/entity_model.h"
#include "tarvo/duct/params/fitting_calculator.h"

#include <string>

namespace tarvo_test {

class ReportingCalculator : public tarvo::duct::FittingCalculator {
public:
    std::wstring code;
    int vsNo = 3;
    tarvo::duct::FittingSizeRecord sizes{};
    int result = 1;
    double angleDeg = 0.0;
    int reveOut = -1;  // the reversal flag handed back; -1 leaves the caller's
    int calls = 0;
    double angleSeen = 0.0;  // the angle the writer handed in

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
    void CalcRiserDownTeeGeometry(int, int, int, int, double& doubleAngleDeg, int, int, int, int&,
                                  tarvo::duct::FittingGeometry& out) override
    {
        angleSeen = doubleAngleDeg;
        doubleAngleDeg = -1.0;  // a writer must not take the angle back from here
        Fill(out);
    }
    void CalcRiserUpTeeGeometry(int, int, int, int, double& doubleAngleDeg, int, int, int, int&,
                                tarvo::duct::FittingGeometry& out) override
    {
        angleSeen = doubleAngleDeg;
        Fill(out);
    }
    void CalcRouteTeeGeometry(int, int, int, int, double& branchAngleDeg,
                              tarvo::duct::FittingGeometry& out) override
    {
        angleSeen = branchAngleDeg;
        Fill(out);
    }
    void CalcHopperGeometry(int, int& reve, int, int, int, double, double,
                            tarvo::duct::FittingGeometry& out) override
    {
        TakeReve(reve);
        Fill(out);
    }
    void CalcSModelGeometry(int, int& reve, int, int, tarvo::duct::FittingGeometry& out) override
    {
        TakeReve(reve);
        Fill(out);
    }
    void CalcSquareCircleGeometry(int, int, int, int, int,
                                  tarvo::duct::FittingGeometry& out) override
    {
        Fill(out);
    }
    void CalcRouteJointGeometry(int, int, tarvo::duct::FittingGeometry& out) override { Fill(out); }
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
    void CalcXYElbowGeometry(int, int, int, int, int, double arm1, double, int,
                             tarvo::duct::FittingGeometry& out) override
    {
        angleSeen = arm1;
        Fill(out);
    }

protected:
    virtual void TakeReve(int& reve) const
    {
        if (reveOut >= 0)
            reve = reveOut;
    }
    // What every routine hands back; a derived calculator may hand back other groups.
    virtual void Fill(tarvo::duct::FittingGeometry& out)
    {
        ++calls;
        KXEntity item{};
        out.groups = KXGrpAppendEntity(nullptr, &item);
        out.groups = KXGrpAppendEntity(out.groups, &item);
        out.result = result;
        out.code = code;
        out.vsNo = vsNo;
        out.sizes = sizes;
        out.doubleLineAngleDeg = angleDeg;
    }
};

}  // namespace tarvo_test
