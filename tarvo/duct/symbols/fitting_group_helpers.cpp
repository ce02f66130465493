// Counting, connection points and measures of generated fitting groups; symbol kinds by name.
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/group_styles.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tarvo::duct {
namespace {

constexpr double kNoGroupValue = -99999.0;

// Record positions of the reducer LJD110.
constexpr int kReducerH1 = 1;
constexpr int kReducerH2 = 3;
constexpr int kReducerLength = 4;
constexpr int kReducerOffset = 6;
constexpr int kReducerRise = 9;


double SinDeg(double deg)
{
    return std::sin(deg * std::numbers::pi / 180.0);
}

double CosDeg(double deg)
{
    return std::cos(deg * std::numbers::pi / 180.0);
}

std::wstring BlockNameOf(host::ObjectId part)
{
    host::ObjectId block;
    // The reference goes out of scope at the end of this if statement, before the block record is
    // opened. A part that is no block reference gives an empty name, which matches none of the
    // prefixes in DuctCore_GetSymbolKind.
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    else
        return {};
    auto record = host::OpenForRead<host::BlockRecord>(block);
    return record ? record->Name() : std::wstring();
}

int ViewNumberOf(host::ObjectId part)
{
    return host::WtoI(DuctCore_GetDuctParaByKey(part, L"VsNo:"));
}

}  // namespace
}  // namespace tarvo::duct

int DuctCore_CountFittingElements(const KXGroup* chain, int& points, int& lines, int& circles,
                                  int& arcs, int& ellipses)
{
    points = lines = circles = arcs = ellipses = 0;
    int total = 0;
    for (const KXGroup* node = tarvo::duct::FirstGroupNode(chain); node != nullptr;
         node = node->next) {
        if (tarvo::duct::IsRecordNode(*node)) {
            ++total;
            continue;
        }
        const int kind = node->item != nullptr ? node->item->kind : 0;
        int* counter = nullptr;
        switch (kind) {
            case ductform::kKindPoint:
                counter = &points;
                break;
            case ductform::kKindLine:
                counter = &lines;
                break;
            case ductform::kKindCircle:
                counter = &circles;
                break;
            case ductform::kKindArc:
                counter = &arcs;
                break;
            case ductform::kKindEllipse:
                counter = &ellipses;
                break;
            default:
                tarvo::duct::ReportUnknownElement(kind);
                // This continues the for loop, not the switch, so a node of unknown kind is left
                // out of the total as well and the null counter is not dereferenced below.
                continue;
        }
        ++*counter;
        ++total;
    }
    return total;
}

int DuctCore_GetGroupConnectPoints(const KXGroup* chain, std::vector<host::Point3d>& points)
{
    const KXGroup* first = tarvo::duct::FirstGroupNode(chain);
    // Returning before the clear leaves the caller's points untouched for an empty chain. A chain
    // without connection points is no failure: it gives 0 and an empty list.
    if (first == nullptr)
        return -1;
    points.clear();
    for (const KXGroup* node = first; node != nullptr; node = node->next) {
        if (node->item == nullptr)
            continue;
        const int kind = node->item->kind;
        if (kind == ductform::kKindPoint) {
            std::wstring layer;
            host::ObjectId layerId;
            // The layer result must be 0 as well; a matching name with any other result is not
            // taken.
            if (DuctCore_GetGroupLayer(*node, layer, layerId) == 0 &&
                host::EqualCaseless(layer, KXCONECT_LAYER)) {
                const double* v = node->item->value;
                points.emplace_back(v[0], v[1], v[2]);
            }
        } else if (kind < ductform::kKindLine || kind > ductform::kKindEllipse) {
            // The range test relies on the circle and arc kinds being numbered between line and
            // ellipse. An unknown kind is reported and the walk goes on, so the result is still 0.
            tarvo::duct::ReportUnknownElement(kind);
        }
    }
    return 0;
}

double DuctCore_AdjustReducerForSlope(int type, tarvo::duct::FittingSizeRecord& record)
{
    namespace duct = tarvo::duct;
    const duct::SectionSlopeState& slope = duct::DuctEngine().sectionSlope;
    // Read before the record changes: every path returns the length as it was on entry, while the
    // adjusted one is left in the record.
    const double length = record[duct::kReducerLength];
    const double angle = std::fabs(slope.angleDeg);
    // A zero angle has to leave here, because its sine would turn the length into 0.
    if (slope.sloped == 0 || (type != 1 && type != 2) || angle == 0.0)
        return length;
    // At 30 degrees a length of 400 becomes 200.
    record[duct::kReducerLength] = duct::SinDeg(angle) * length;
    if (record[duct::kReducerOffset] == 0.0)
        return length;
    // The offset keeps its sign; at 30 degrees an offset of 100 counts as 86.6.
    const double offset = duct::CosDeg(angle) * record[duct::kReducerOffset];
    // The rise is compared with the length already multiplied by the sine, before the offset is
    // applied: with 200 from above, a rise of 250 is big.
    const bool big = record[duct::kReducerRise] > duct::SinDeg(angle) * length;
    const bool side = slope.side != 0;
    const double h1 = record[duct::kReducerH1];
    const double h2 = record[duct::kReducerH2];
    double& adjusted = record[duct::kReducerLength];
    // Which end is higher on the slope decides whether the reducer's offset shortens it.
    const bool higherFirst = slope.angleDeg >= 0.0 ? h1 > h2 : h1 < h2;
    // A negative angle swaps the two cases: h1 500 and h2 300 are higherFirst at 30 degrees and
    // lowerFirst at -30.
    const bool lowerFirst = slope.angleDeg >= 0.0 ? h1 < h2 : h1 > h2;
    // With 200 and 86.6, equal ends give 113.4. A big rise also subtracts in both other cases;
    // otherwise higherFirst gives 286.6 without side and 113.4 with it, and lowerFirst the
    // reverse.
    if (h1 == h2)
        adjusted -= offset;
    else if (higherFirst)
        adjusted += (big || side) ? -offset : offset;
    else if (lowerFirst)
        adjusted += (big || !side) ? -offset : offset;
    return length;
}

int DuctCore_GetSymbolKind(host::ObjectId part)
{
    namespace duct = tarvo::duct;
    const std::wstring name = duct::BlockNameOf(part);
    // The order of the tests matters: the plain RBS test further down would also match the RBS-,
    // RBSLU- and RBSLD- names, so these have to come first.
    if (host::StartsWithCaseless(name, L"RBS-"))
        return 1;
    if (host::StartsWithCaseless(name, L"RBSLU-"))
        return 2;
    if (host::StartsWithCaseless(name, L"RBSLD-"))
        return 3;
    if (host::StartsWithCaseless(name, L"RB45L-")) {
        const int view = duct::ViewNumberOf(part);
        if (view == 3 || view == 6)
            return 2;
        return view == 4 || view == 5 ? 3 : 0;
    }
    if (host::StartsWithCaseless(name, L"RBS")) {
        // Views 5 and 6 give the same kinds as for RB45L- names. For other views the part's code
        // decides, compared with case, unlike the prefixes: LJD141 and LJD461 give 0, any other 4.
        const int view = duct::ViewNumberOf(part);
        if (view == 5)
            return 3;
        if (view == 6)
            return 2;
        const std::wstring code = DuctCore_GetDuctParaByKey(part, L"複線PG:");
        return code == L"LJD141" || code == L"LJD461" ? 0 : 4;
    }
    if (host::StartsWithCaseless(name, L"KK-"))
        return 5;
    // The hyphen in RB- keeps other names that merely begin with RB out of this kind; they end at
    // 0.
    if (host::StartsWithCaseless(name, L"RBHP-") || host::StartsWithCaseless(name, L"RB-"))
        return 4;
    return 0;
}
