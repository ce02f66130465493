// Record readers and derived values of the flexible-duct engine.
#include "tarvo/flexduct/kduct/kduct_params.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/fitting_size_texts.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

// The fallback length of an offset piece in symbol units, scaled by the display factor.
constexpr double kOffsetFallbackLength = 138.564064606;

// The elbow codes whose sizes can be turned on their side; the code must equal one of them.
constexpr std::array<const wchar_t*, 6> kTurnableElbowCodes = {
    L"LJD120", L"LJD121", L"LJD126", L"LJD127", L"LJD12B", L"LMJD12A"};

}  // namespace

int KDuctCore_GetFittingSizeText(const host::StringList& list, std::wstring& text)
{
    // The fittings' lists are the duct engine's records, read by the same rules.
    return DuctCore_GetFittingSizeText(list, text);
}

// This reader and the four after it hand their arguments on unchanged, so a change made in a
// DuctCore_ reader reaches both engines at once.
std::wstring KDuctCore_GetLineWeightText(int lineWeight)
{
    return DuctCore_LineWeightToText(lineWeight);
}

int KDuctCore_GetMaterialNo(host::ObjectId id)
{
    return DuctCore_GetMaterialNo(id);
}

int KDuctCore_IsSinglePlaced(host::ObjectId id)
{
    return DuctCore_IsSinglePlaced(id);
}

int KDuctCore_GetTypeAndMaterial(host::ObjectId id, std::wstring& type, std::wstring& material)
{
    return DuctCore_GetTypeAndMaterial(id, type, material);
}

std::wstring KDuctCore_GetPlaneHandleText(host::ObjectId id)
{
    return DuctCore_GetPlaneHandleText(id);
}

// A turned elbow has the height of one end where the other end has its width. With W1 400, H1 200,
// W2 200 and H2 400 both pairs agree and the answer is 1; with W2 400 and H2 200 the first
// comparison, 400 against 200, already gives 0. A square elbow, all four sizes 300, also answers
// 1.
int KDuctCore_IsTurnedElbow(host::ObjectId id)
{
    const std::wstring code = DuctCore_GetDuctParaByKey(id, tarvo::LoadText(tarvo::res::kDoubleLineProgramKey));
    const bool listed =
        std::any_of(kTurnableElbowCodes.begin(), kTurnableElbowCodes.end(),
                    [&](const wchar_t* listedCode) { return host::EqualCaseless(code, listedCode); });
    // The size items are read only for a listed code; other parts leave here after one read.
    if (!listed)
        return 0;
    // Sizes are compared as numbers, so two texts that write the same size differently still
    // agree.
    auto size = [&](const wchar_t* key) { return host::WtoF(DuctCore_GetDuctParaByKey(id, key)); };
    return size(L"W2:") == size(L"H1:") && size(L"W1:") == size(L"H2:") ? 1 : 0;
}

// The result depends on the engine state at the moment of the call: the shown and current sizes,
// the end offset and the display factor must be set before it. With a display factor of 2 the
// fallback is about 277.13.
int KDuctCore_CalcOffsetLength(int rectangular, int offsetType, double& length)
{
    const tarvo::duct::flex::KDuctEngineState& state = tarvo::duct::flex::KDuctEngine();
    // A is the shown size, B the engine's current size; the end offset is negated when the
    // shown width is the smaller.
    const int end = state.shown.width < state.current.width ? -state.endOffset : state.endOffset;
    // The values are matched to the fields by position: width, height and diameter of A, the same
    // three of B, then the end offset. A changed order would still compile but measure another
    // piece.
    const tarvo::duct::OffsetPieceSizes sizes{
        static_cast<double>(state.shown.width),   static_cast<double>(state.shown.height),
        static_cast<double>(state.shown.diameter), static_cast<double>(state.current.width),
        static_cast<double>(state.current.height), static_cast<double>(state.current.diameter),
        static_cast<double>(end)};
    // Offset types other than 0 and 3 draw nothing and take the fallback length, as the duct
    // engine's offset piece does.
    length = tarvo::duct::OffsetPieceLength(rectangular, offsetType, sizes,
                                            state.displayFactor * kOffsetFallbackLength);
    return 0;
}

int KDuctCore_GetConnectPointOffset(host::ObjectId part, const host::Point3d& p,
                                    const host::Point3d& q, host::Vector3d& offset)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    // The result of the point read is discarded, so the number of points is what tells a failed
    // read. Only x and y of p and q are compared: two points that differ in z alone give no
    // direction in plan.
    if (points.size() < 2 || (p.x == q.x && p.y == q.y))
        return -1;
    // The strict comparison leaves a tie with the first point. For p (0,0), q (100,0) and
    // connection points (20,0) and (80,30), C is (80,30), its foot is (80,0) and the offset is
    // (0,30).
    const host::Point3d& c = p.DistanceTo(points[1]) > p.DistanceTo(points[0]) ? points[1]
                                                                             : points[0];
    // The point 10 units from C across the direction from p to q.
    const double across = RootComn_Get2PointRadian(q, p) + std::numbers::pi / 2.0;
    // This point only gives the line through C its direction; the distance of 10 does not enter
    // the result, because the lines are extended to their crossing.
    host::Point3d beside;
    RootComn_PointRotation3(c, 10.0, across, beside);
    host::Point3d foot;
    if (RootComn_IntersectionLineAndLine(c, beside, p, q, foot) != 0)
        return -1;
    offset = c - foot;
    return 0;
}

double KDuctCore_GetSectionDuctWidth(const CKDuctView& palette, const host::Line* rubberLine,
                                     const host::ObjectIdList& pieces, const int* count)
{
    constexpr int kLevelSymbol = 5;
    // A negative count is raised to 0 before the cast, since as an unsigned number it would become
    // huge and select all the pieces. With three pieces, a count of 5 uses 3 and a count of -1
    // uses none.
    const std::size_t used =
        count != nullptr ? std::min(pieces.size(), static_cast<std::size_t>(std::max(*count, 0)))
                         : pieces.size();
    // The test for no pieces must come first: with used at 0, used - 1 would wrap round and index
    // far outside the list.
    if (used == 0 || DuctCore_GetPartKind(pieces[used - 1]) != kLevelSymbol)
        return host::WtoF(palette.m_strSizeH);
    const host::ObjectId symbol = pieces[used - 1];
    double symbolDeg = GetBlockRotationDegrees(symbol);
    if (KDuctCore_IsSinglePlaced(symbol) == 0)
        symbolDeg -= 90.0;
    // Which end of the rubber line comes first does not matter for the result: swapping them turns
    // the angle by 180 degrees, and the test below treats opposite directions alike.
    const double lineDeg =
        rubberLine != nullptr ? RootComn_Get2PointAngle(rubberLine->End(), rubberLine->Start()) : 0.0;
    // fmod keeps the sign of its first argument, so a negative remainder is lifted into the range
    // from 0 to 360. A symbol at 90 that is not placed alone counts as 0; against a line at 90 the
    // difference is -90, becomes 270, and the width is taken.
    double difference = std::fmod(symbolDeg - lineDeg, 360.0);
    if (difference < 0.0)
        difference += 360.0;
    // The comparison with 360 is needed beside the one with 0: a rounding error just below zero
    // has been lifted to almost 360 and still means the same direction.
    const bool across = std::fabs(difference) > 1e-9 && std::fabs(difference - 180.0) > 1e-9 &&
                        std::fabs(difference - 360.0) > 1e-9;
    return host::WtoF(across ? palette.m_strSizeW : palette.m_strSizeH);
}

int KDuctCore_IsRouteStarted()
{
    return tarvo::duct::flex::KDuctEngine().routeStarted;
}

int KDuctCore_IsIntermediateCommit()
{
    return tarvo::duct::flex::KDuctEngine().intermediateCommit;
}
