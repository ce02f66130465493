// Fitting lengths measured on a fitting drawn once for the current sizes, and the engine's
// fallbacks for the reaches and corner shifts.
#include "tarvo/duct/fitting/fitting_length_estimates.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/elbow_geometry.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/fitting_shares.h"
#include "tarvo/duct/fitting/rvm_reducer_length.h"
#include "tarvo/duct/fitting/straight_fitting_engine.h"
#include "tarvo/duct/fitting/straight_fitting_geometry.h"
#include "tarvo/duct/fitting/tee_geometry.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct {

double SymbolPlacementScale()
{
    const double factor = DuctCore_GetDisplayScale();
    return factor == 0.0 ? 1.0 : factor;
}

double ScaledSymbolLength()
{
    return SymbolPlacementScale() * DuctCore_GetSymbolLength();
}

}  // namespace tarvo::duct

namespace tarvo::duct {
namespace {

constexpr double kEstimateCollar = 25.0;
constexpr double kNoValue = -99999.0;
constexpr double kFailedTeeLength = 200.0;
constexpr int kEstimatePlanType = 1;
constexpr int kTeeType = 3;

struct CurrentSizes {
    double d1 = 0.0, d2 = 0.0, w1 = 0.0, w2 = 0.0, h1 = 0.0, h2 = 0.0;
};

CurrentSizes ReadCurrentSizes()
{
    CurrentSizes s;
    DuctCore_GetSixSizes(s.d1, s.d2, s.w1, s.w2, s.h1, s.h2);
    return s;
}

double EstimateDisplayFactor()
{
    return DuctEngine().route.DisplayFactor;
}

double FallbackFittingLength()
{
    return EstimateDisplayFactor() * DuctEngine().reducerLength;
}

// Draws the code once; the groups are freed by the caller's guard.
class DrawnFitting {
public:
    DrawnFitting() = default;
    ~DrawnFitting() { KXFreeGroupAll(&m_groups); }
    DrawnFitting(const DrawnFitting&) = delete;
    DrawnFitting& operator=(const DrawnFitting&) = delete;

    bool Draw(const wchar_t* code, int type, FittingSizeRecord record)
    {
        return DuctCore_DrawFittingShape(code, type, record, m_groups) == kShapeDrawn;
    }
    KXGroup*& Groups() { return m_groups; }

private:
    KXGroup* m_groups = nullptr;
};

// The round reducer between the two diameters (the dispatch takes l1 off L2 again).
FittingSizeRecord RoundReducerRecord(double first, double second)
{
    const double larger = std::max(first, second);
    const double smaller = std::min(first, second);
    FittingSizeRecord record{};
    record[0] = larger;
    record[1] = smaller;
    record[2] = RoundReducerEndLength(larger);
    record[7] = (larger - smaller) * 1.4 + record[2];
    return record;
}

double MeasuredDistance(const KXGroup* groups)
{
    std::vector<host::Point3d> points;
    return DuctCore_GetGroupConnectDistance(groups, points);
}

// Which connection point a reach is measured to.
enum class ReachOf { Nearest, Farthest };

// The distance from the fitting's origin to its nearest or farthest connection point (0 when it
// has none), or the display factor x symbol length when the calculator gave no fitting.
double ConnectReach(const FittingCalcResult& out, ReachOf which)
{
    if (out.type == kNoFitting)
        return ScaledSymbolLength();
    std::vector<host::Point3d> points;
    (void)DuctCore_GetGroupConnectPoints(out.groups, points);
    if (points.empty())
        return 0.0;
    const host::Point3d origin(0.0, 0.0, 0.0);
    // The nearest starts from 10000, as far as any fitting reaches.
    double reach = which == ReachOf::Nearest ? 10000.0 : 0.0;
    for (const host::Point3d& point : points) {
        const double distance = point.DistanceTo(origin);
        reach = which == ReachOf::Nearest ? std::min(reach, distance) : std::max(reach, distance);
    }
    return reach;
}

// The material the reach of an incline elbow is measured in when none is given.
constexpr int kStandardMaterial = 0;

// The largest reach of the incline elbow with the first up/down flag, the second clear, arm
// choice 0 and the first diameter.
int InclineElbowReach(int shape, int material, int upDown, double& length)
{
    FittingCalcResult out = CalcInclineElbow(shape != 0, material, {upDown != 0, false}, 0, false,
                                             EngineFittingInput());
    length = ConnectReach(out, ReachOf::Farthest);
    KXFreeGroupAll(&out.groups);
    return 0;
}

// Keeps W1, H1, W2 and H2 of the current sizes (rectangular pieces only) and puts them back at
// the end of the scope, whatever the calculation did.
class SavedRectangularSizes {
public:
    explicit SavedRectangularSizes(bool rectangular) : m_active(rectangular)
    {
        const FittingSizeSet& set = DuctEngine().fittingSizeSet;
        m_sizes = {set.widthA, set.heightA, set.widthB, set.heightB};
    }
    ~SavedRectangularSizes()
    {
        if (!m_active)
            return;
        FittingSizeSet& set = DuctEngine().fittingSizeSet;
        set.widthA = m_sizes[0];
        set.heightA = m_sizes[1];
        set.widthB = m_sizes[2];
        set.heightB = m_sizes[3];
    }
    SavedRectangularSizes(const SavedRectangularSizes&) = delete;
    SavedRectangularSizes& operator=(const SavedRectangularSizes&) = delete;

private:
    bool m_active;
    std::array<double, 4> m_sizes{};
};

}  // namespace
}  // namespace tarvo::duct

double DuctCore_GetGroupConnectDistance(const KXGroup* groups, std::vector<host::Point3d>& points)
{
    points.clear();
    if (DuctCore_GetGroupConnectPoints(groups, points) != 0)
        return -1.0;
    return points.size() < 2 ? 0.0 : points[0].DistanceTo(points[1]);
}

double DuctCore_GetGroupConnectLength(const KXGroup* groups, int which,
                                      std::vector<host::Point3d>& points)
{
    points.clear();
    if (DuctCore_GetGroupConnectPoints(groups, points) != 0)
        return -1.0;
    if (which < 0 || which > 3 || static_cast<std::size_t>(which) >= points.size())
        return 0.0;
    return points[static_cast<std::size_t>(which)].DistanceTo(host::Point3d(0.0, 0.0, 0.0));
}

int DuctCore_CalcReducerLength(int shape, int material, double& length, const int* side)
{
    using namespace tarvo::duct;
    const CurrentSizes s = ReadCurrentSizes();
    DrawnFitting fitting;
    bool drawn = true;
    double rectangularLength = 0.0;
    if (shape != 0) {
        if (IsRectangularMaterial(material)) {
            const bool mainWider = s.w1 > s.w2;
            FittingSizeRecord record{};
            record[0] = mainWider ? s.w2 : s.w1;  // W1, H1: the narrower end first
            record[1] = mainWider ? s.h2 : s.h1;
            record[2] = mainWider ? s.w1 : s.w2;  // W2, H2
            record[3] = mainWider ? s.h1 : s.h2;
            if (side != nullptr)
                record[4] = (*side == 1 ? 1.0 : -1.0) * (s.w1 - s.w2) * 0.5;  // S2
            record[5] = DuctCore_RvmReducerLength(record[0], record[1], record[2], record[3],
                                                  record[4]);  // L2
            record[6] = record[7] = kEstimateCollar;                   // SL1, SL2
            record[9] = record[10] = kEstimateCollar;                  // F1, F2
            rectangularLength = record[5];
            drawn = fitting.Draw(L"LJD110", kEstimatePlanType, record);
        }
    } else {
        if (s.d1 == s.d2) {
            length = FallbackFittingLength();
            return 0;
        }
        if (IsRectangularMaterial(material))
            drawn = fitting.Draw(L"LJD410", kEstimatePlanType, RoundReducerRecord(s.d1, s.d2));
    }
    if (!drawn)
        length = FallbackFittingLength();
    else if (side != nullptr && std::trunc(rectangularLength) != 0.0)
        length = rectangularLength;
    else
        length = MeasuredDistance(fitting.Groups());
    return 0;
}

int DuctCore_CalcOffsetLength(int shape, int mode, double& length)
{
    using namespace tarvo::duct;
    const CurrentSizes s = ReadCurrentSizes();
    const double offset = DuctEngine().sideOffsetPreset;
    const OffsetPieceSizes sizes{s.w1, s.h1, s.d1, s.w2, s.h2, s.d2, s.w1 > s.w2 ? -offset : offset};
    length = OffsetPieceLength(shape, mode, sizes, FallbackFittingLength());
    return 0;
}

double tarvo::duct::OffsetPieceLength(int shape, int mode, const OffsetPieceSizes& s,
                                      double fallbackLength)
{
    // Only modes 0 and 3 draw; any other mode has no piece to measure and takes the fallback.
    const bool drawMode = mode == 0 || mode == 3;
    DrawnFitting fitting;
    bool drawn = false;
    if (shape != 0) {
        if (drawMode) {
            const bool firstWider = s.w1 > s.w2;
            FittingSizeRecord record{};
            record[0] = firstWider ? s.w2 : s.w1;
            record[1] = firstWider ? s.h2 : s.h1;
            record[2] = firstWider ? s.w1 : s.w2;
            record[3] = firstWider ? s.h1 : s.h2;
            record[4] = record[5] = kEstimateCollar;   // SL1, SL2
            record[6] = record[7] = kNoValue;  // the generator's own radii
            record[8] = 900.0;                 // LL2
            record[10] = s.z2;
            record[11] = record[12] = kEstimateCollar;  // F1, F2
            drawn = fitting.Draw(L"LJD11E", kEstimatePlanType, record);
        }
    } else if (s.d1 != s.d2 && drawMode) {
        drawn = fitting.Draw(L"LJD410", kEstimatePlanType, RoundReducerRecord(s.d1, s.d2));
    }
    return drawn ? MeasuredDistance(fitting.Groups()) : fallbackLength;
}

int DuctCore_CalcSquareCircleLength(int shape, int kind, double& length)
{
    using namespace tarvo::duct;
    FittingCalcResult out;
    CalcSquareCircleGeometry(shape != 0, false, kind, StraightFittingValuesFromEngine(),
                             EngineFittingInput(), out);
    length = out.result == kShapeDrawn ? MeasuredDistance(out.groups)
                                       : EstimateDisplayFactor() * DuctEngine().transitionLength;
    KXFreeGroupAll(&out.groups);
    return 0;
}

int DuctCore_CalcTeeLength(int shape, int split, int material, double& length)
{
    using namespace tarvo::duct;
    if (!IsRectangularMaterial(material)) {
        length = -1.0;
        return 0;
    }
    const CurrentSizes s = ReadCurrentSizes();
    FittingSizeRecord record{};
    const wchar_t* code = L"LJD440";
    if (shape != 0 && split != 0) {
        code = L"LJD140";
        record[0] = record[4] = s.w1;  // W1, W3
        record[1] = record[5] = s.h1;  // H1, H3
        // The branch end takes the second size turned, as a tee inserted into a route does.
        record[2] = s.h2;  // W2
        record[3] = s.w2;  // H2
        record[6] = kNoValue;
        record[8] = DuctCore_CalcBranchSpan(s.w1, s.h2, s.w2, 90.0, s.w1, s.h1);          // L3
        record[11] = 90.0;                                                                // A2
        record[12] = DuctCore_SplitLengthByArea(s.w1, s.h2, s.w2, s.w1, s.h1) - kEstimateCollar;  // R2
        for (int member = 13; member <= 18; ++member)
            record[member] = kEstimateCollar;  // l1-l3, f1-f3
        // QW2 and QW3 stay 0: the customer variant shares the width by the outlet widths.
        const bool rvm = DuctOptions().rvmEngineVariant;
        RewriteSplitTeeForRvm(rvm, rvm && RvmPaletteChoosesReducing(), record);
    } else if (shape != 0) {
        code = L"LJD141";
        const bool rvm = DuctOptions().rvmEngineVariant;
        record[0] = s.w1;
        record[1] = s.h1;
        record[2] = s.w2;
        record[3] = s.h2;
        record[7] = s.w2 + (rvm ? 300.0 : 150.0);  // W4
        record[8] = rvm ? s.h2 : s.h1;             // H4
        record[11] = rvm ? 200.0 : 150.0;          // L2
        record[12] = kEstimateCollar;                      // L4
    } else {
        record[0] = s.d1;
        record[1] = s.d2;
        record[5] = record[6] = kEstimateCollar;  // L1, L2
        record[7] = 90.0;                 // A2
        record[8] = s.d1;                 // D3
    }
    DrawnFitting fitting;
    if (!fitting.Draw(code, kTeeType, record)) {
        length = EstimateDisplayFactor() * kFailedTeeLength;
        return 0;
    }
    std::vector<host::Point3d> points;
    length = DuctCore_GetGroupConnectLength(fitting.Groups(), 1, points);
    return 0;
}

int DuctCore_GetTeeReach(int shape, int material, double& length)
{
    using namespace tarvo::duct;
    const TeeOptions tee = EngineTeeOptions(shape != 0, 1, material, 0, 0, 0);
    double arms[3] = {0.0, 180.0, 90.0};
    FittingCalcResult out;
    (void)DuctCore_CalcTeeGeometry(EngineFittingInput(), tee, arms, out);
    length = ConnectReach(out, ReachOf::Nearest);
    KXFreeGroupAll(&out.groups);
    return 0;
}

int DuctCore_GetInclineElbowReach(int shape, int upDown, double& length)
{
    using namespace tarvo::duct;
    return InclineElbowReach(shape, kStandardMaterial, upDown, length);
}

int DuctCore_CalcTeeMinReach(int shape, int material, double& length)
{
    return DuctCore_GetTeeReach(shape, material, length);
}

int DuctCore_CalcVerticalElbowReach(int shape, int material, double& length)
{
    using namespace tarvo::duct;
    return InclineElbowReach(shape, material, 0, length);
}

int DuctCore_GetTeeArmLength(int shape, int dragMode, int material, double& length)
{
    return DuctCore_CalcTeeLength(shape, dragMode != 0 ? 1 : 0, material, length);
}

int DuctCore_GetTeeArmReach(int shape, int material, double& length)
{
    return DuctCore_GetTeeReach(shape, material, length);
}

int DuctCore_CalcElbowLength(int shape, int kind, double angleDeg, double& length, int upright)
{
    using namespace tarvo::duct;
    FittingCalcResult out;
    {
        const SavedRectangularSizes saved(shape != 0);
        if (shape != 0 && upright == 0) {
            // A flat elbow is measured with both pieces laid on their side.
            FittingSizeSet& set = DuctEngine().fittingSizeSet;
            const double width = set.heightB;
            const double height = set.widthB;
            set.widthA = set.widthB = width;
            set.heightA = set.heightB = height;
        }
        double arm1Deg = 0.0;
        double arm2Deg = 180.0 - angleDeg;
        out = CalcPlanElbow(shape != 0, kind, arm1Deg, arm2Deg, EngineFittingInput());
    }
    length = ConnectReach(out, ReachOf::Farthest);
    KXFreeGroupAll(&out.groups);
    return 0;
}

int DuctCore_GetPieceRaise3D(host::ObjectId /*piece*/, double& pieceRotationRad,
                             double& paletteRotationRad, double& differenceDeg,
                             host::Point3d& /*point*/, int& sign)
{
    pieceRotationRad = 0.0;
    paletteRotationRad = 0.0;
    differenceDeg = 0.0;
    sign = 0;
    return 0;
}

