// The seam between the flexible-duct parameter writers and the engine's fitting calculators: a
// writer hands its family's calculator the writer's arguments and reads back the code, variant
// number, sizes, fitting kind and the angles and values the calculator may change. The default
// runs the engine's calculators (kduct_calculators.h) over the engine state; tests put in their
// own. The writer frees the groups on every path (ParaFitting does at the end of its scope).
// Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

struct KXGroup;

namespace tarvo::duct::flex {

// The calculator of each writer family.
enum class ParaFamily {
    Elbow,          // the plain elbow
    XYElbow,        // the 45-degree elbow of the X/Y elbow geometry
    Elbow45,        // the 45-degree elbow of the 45-degree elbow geometry
    Tee,            // the branch tee
    Cross,
    RouteTee,       // the tee placed into a route
    XTee,           // the 45-degree tee
    ElbowAlt,       // the vertical elbow with the corner flag set
    ElbowEx,        // the riser elbow
    InclineDown,
    InclineUp,
    RiserDownTee,
    RiserUpTee,
    Hopper,
    SModel,
    SquareCircle,
    RouteJoint,
};

// What a writer hands its calculator by value.
struct ParaCalcArgs {
    int shape = 0;  // 0 round
    int direct = 0;
    int material = 0;
    int upDown = 0;
    int swingNo = 0;
    int swhType = 0;
    // The values handed on unchanged: the tee options, the second direction flag, the incline's,
    // offset's and transition's options, the riser tees' two flags.
    int option1 = 0;
    int option2 = 0;
    int ptcg = 0;
    int hflg = 0;
    double hle2 = 0.0;
    double hle3 = 0.0;
};

// The arguments of a writer that hands on only the shape, direction and material.
inline ParaCalcArgs ParaArgs(int shape, int direct, int material)
{
    ParaCalcArgs args;
    args.shape = shape;
    args.direct = direct;
    args.material = material;
    return args;
}

// What a calculator may read and change, and what it gives back. The groups are freed with the
// object (or by FreeGroups).
struct ParaFitting {
    ParaFitting() = default;
    ~ParaFitting();
    ParaFitting(const ParaFitting&) = delete;
    ParaFitting& operator=(const ParaFitting&) = delete;
    void FreeGroups();

    // In and out.
    double armDeg[4] = {0.0, 0.0, 0.0, 0.0};
    double angleDeg = 0.0;  // the double-line angle (the tee into a route: the arm difference)
    int reve = 0;
    int riserOption = 0;  // the riser tees' last argument
    // Out; zeroed and emptied by the writer first.
    int kind = 0;  // the representation or fitting kind, 0 no fitting
    int vsNo = 0;
    FittingSizeRecord sizes{};
    std::wstring code;
    double hle[3] = {0.0, 0.0, 0.0};  // the hopper's HLE1-HLE3 (0: the writer's)
    double arm2Deg = 0.0;             // the hopper's second arm
    host::Point3d offset;             // the hopper's offset point
    KXGroup* groups = nullptr;
};

class ParaCalculator {
public:
    virtual ~ParaCalculator();
    virtual void Calculate(ParaFamily family, const ParaCalcArgs& args, ParaFitting& io);
};

// The engine's calculator: the one set last, else the default one.
ParaCalculator& CurrentParaCalculator();
// Makes calculator the engine's (null: back to the default); the engine state reset drops it.
void SetParaCalculator(std::shared_ptr<ParaCalculator> calculator);

}  // namespace tarvo::duct::flex
