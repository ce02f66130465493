// The step sizes and the pipe and flange diameters builders look up.
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"

#include <array>

namespace {

struct Step {
    double from;  // the lower bound belongs to this step
    double size;
};
constexpr std::array<Step, 6> kSteps{{{14, 38}, {12, 36}, {10, 30}, {9, 27}, {8, 24}, {6, 20}}};

// Rows up to 300 give both diameters; above, the flange is N + 140.
struct PipeRow {
    double upTo;
    double pipeDiameter;
    double flangeDiameter;
};
constexpr std::array<PipeRow, 21> kPipeRows{{
    {15, 21.7, 95},    {20, 27.2, 100},   {25, 34, 125},     {32, 42.7, 135},   {40, 48.6, 140},
    {50, 60.5, 155},   {65, 76.3, 175},   {80, 89.1, 185},   {100, 114.3, 210}, {125, 139.8, 250},
    {150, 165.2, 280}, {200, 216.3, 330}, {225, 241.8, 370}, {250, 267.4, 400}, {300, 318.5, 445},
    {350, 355.6, 0},   {400, 406.4, 0},   {450, 457.2, 0},   {500, 508, 0},     {550, 558.8, 0},
    {600, 609.6, 0},
}};

}  // namespace

void ParamPart_LookupStepSize(int index, const partgeom::kit::ParamView& params, double& size)
{
    const double value = params[index];
    size = 0.0;
    for (const Step& step : kSteps) {
        if (value >= step.from) {
            size = step.size;
            return;
        }
    }
}

void ParamPart_PipeFlangeDiameters(double nominalSize, double& pipeDiameter, double& flangeDiameter)
{
    // Above the last row the pipe diameter is the nominal size.
    pipeDiameter = nominalSize;
    flangeDiameter = nominalSize + 140.0;
    for (const PipeRow& row : kPipeRows) {
        if (row.upTo >= nominalSize) {
            pipeDiameter = row.pipeDiameter;
            if (nominalSize <= 300.0)
                flangeDiameter = row.flangeDiameter;
            return;
        }
    }
}
