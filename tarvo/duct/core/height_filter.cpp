// The height comparisons of the rework's connection searches.
#include "tarvo/duct/core/height_filter.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/duct/core/part_heights.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

constexpr int kEquipmentLinkKind = 0;
constexpr int kRoutePieceKind = 1;
constexpr int kFilterSlopedHeightKind = 2;
constexpr int kFilterStandSymbolCode = 12;

bool IsSymbolKind(int kind)
{
    return kind > kRoutePieceKind || kind < 0;
}

bool IsStandSymbolName(host::ObjectId part)
{
    return host::StartsWithCaseless(tarvo::duct::PartNameOf(part), L"RBS-");
}

bool HeightStrictlyWithin(double value, double centre, double tolerance)
{
    return value > centre - tolerance && value < centre + tolerance;
}

struct RawHeights {
    double start = 0.0;
    double end = 0.0;
};

RawHeights RawHeightsForFilter(host::ObjectId part)
{
    RawHeights heights;
    (void)GetPartRawEndHeights(part, heights.start, heights.end);
    return heights;
}

double HeightParaNumber(const host::StringList& para, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_FindParaValue(para, key, value);
    return host::WtoF(value);
}

double LargestMagnitude(std::initializer_list<double> values)
{
    double largest = 0.0;
    for (double value : values)
        largest = std::max(largest, std::fabs(value));
    return largest;
}

// How far from the reference a symbol's ends may lie and still count as at its height: the
// offset fittings reach as far as their offset and their size.
double SymbolHeightTolerance(host::ObjectId symbol)
{
    host::StringList para;
    (void)tarvo::duct::ReadDuctParaRecord(symbol, para);
    std::wstring program;
    (void)DuctCore_FindParaValue(para, L"複線PG:", program);
    if (DuctCore_IsRoundShape(symbol) == 1 && program != L"LJD461")
        return 1.0;
    const auto number = [&](const wchar_t* key) { return HeightParaNumber(para, key); };
    const int view = host::WtoI([&] {
        std::wstring value;
        (void)DuctCore_FindParaValue(para, L"VsNo:", value);
        return value;
    }());
    if (view == 1 || view == 2)
        return LargestMagnitude({number(L"Z2:"), number(L"Z3:")}) +
               std::max(1.0, LargestMagnitude({number(L"H1:"), number(L"H2:"), number(L"H3:"),
                                               number(L"H4:")})) +
               1.0;
    if (view == 5 || view == 6)
        return LargestMagnitude({number(L"S2:"), number(L"S3:")}) +
               std::max(1.0, LargestMagnitude({number(L"W1:"), number(L"W2:"), number(L"W3:"),
                                               number(L"W4:")})) +
               1.0;
    return 1.0;
}

bool SymbolAwayFromPiece(host::ObjectId piece, host::ObjectId symbol, const host::Point3d* point,
                         const double* reference)
{
    bool atStart = true;
    if (point != nullptr) {
        int pointCount = 0;
        atStart = RootComn_GetConnectPointNo(piece, *point, pointCount) == 0;
    }
    double pieceStart = 0.0;
    double pieceEnd = 0.0;
    if (GetPartEndHeights(piece, pieceStart, pieceEnd) == kFilterSlopedHeightKind)
        return false;
    const double g = atStart ? pieceStart : pieceEnd;
    const RawHeights symbolHeights = RawHeightsForFilter(symbol);
    const double tolerance = SymbolHeightTolerance(symbol);
    const double ref = reference != nullptr ? *reference : g;
    return !HeightStrictlyWithin(symbolHeights.start, ref, tolerance) &&
           !HeightStrictlyWithin(symbolHeights.end, ref, tolerance);
}

bool SymbolAwayFromSymbol(host::ObjectId first, host::ObjectId second, const double* reference)
{
    const RawHeights a = RawHeightsForFilter(first);
    const RawHeights b = RawHeightsForFilter(second);
    if (a.start == a.end && b.start == b.end) {
        const double ref = reference != nullptr ? *reference : a.start;
        return b.start <= ref - 1.0 || b.start >= ref + 1.0;
    }
    if (reference != nullptr)
        return !HeightStrictlyWithin(b.start, *reference, 1.0) &&
               !HeightStrictlyWithin(b.end, *reference, 1.0);
    for (double end : {b.start, b.end})
        if (HeightStrictlyWithin(end, a.start, 1.0) || HeightStrictlyWithin(end, a.end, 1.0))
            return false;
    return true;
}

}  // namespace

bool RouteEdit_IsAtOtherHeight(host::ObjectId a, host::ObjectId b, const host::Point3d* point,
                               const double* reference)
{
    const int kindA = PipeComn_PgetPartsType(a);
    const int kindB = PipeComn_PgetPartsType(b);
    const bool pieceFirst = !(kindB == kRoutePieceKind && kindA != kRoutePieceKind);
    const host::ObjectId r = pieceFirst ? a : b;
    const host::ObjectId s = pieceFirst ? b : a;
    const int kindR = pieceFirst ? kindA : kindB;
    const int kindS = pieceFirst ? kindB : kindA;
    if (kindR == kRoutePieceKind && IsSymbolKind(kindS))
        return SymbolAwayFromPiece(r, s, point, reference);
    if (IsSymbolKind(kindR) && IsSymbolKind(kindS))
        return SymbolAwayFromSymbol(r, s, reference);
    return false;
}

int RouteEdit_DropSymbolsAtOtherHeight(host::ObjectId part, host::ObjectIdList& ids)
{
    for (std::size_t i = ids.size(); i-- > 0;) {
        const int kind = PipeComn_PgetPartsType(ids[i]);
        if (kind == kEquipmentLinkKind || kind < 0)
            continue;
        if (IsStandSymbolName(ids[i]) || RouteEdit_IsAtOtherHeight(part, ids[i], nullptr, nullptr))
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return static_cast<int>(ids.size());
}

int RouteEdit_SplitStandsAtHeight(host::ObjectId part, const host::ObjectIdList& ids,
                                  host::ObjectIdList& stands, std::vector<double>& farHeights,
                                  host::ObjectIdList& others)
{
    stands.clear();
    farHeights.clear();
    others.clear();
    double partStart = 0.0;
    double h = 0.0;
    (void)GetPartEndHeights(part, partStart, h);
    for (host::ObjectId id : ids) {
        if (!IsStandSymbolName(id)) {
            others.push_back(id);
            continue;
        }
        double start = 0.0;
        double end = 0.0;
        (void)GetPartEndHeights(id, start, end);
        if (HeightStrictlyWithin(start, h, 1.0)) {
            stands.push_back(id);
            farHeights.push_back(end);
        } else if (HeightStrictlyWithin(end, h, 1.0)) {
            stands.push_back(id);
            farHeights.push_back(start);
        }
    }
    return static_cast<int>(stands.size());
}

int RouteEdit_KeepPartsNearHeights(const std::vector<double>& heights,
                                   const host::ObjectIdList& base, host::ObjectIdList& found,
                                   const host::ObjectIdList& candidates, host::ObjectIdList& out)
{
    for (double height : heights) {
        for (host::ObjectId candidate : candidates) {
            double start = 0.0;
            double end = 0.0;
            (void)GetPartEndHeights(candidate, start, end);
            if (HeightStrictlyWithin(start, height, 1.0))
                found.push_back(candidate);
        }
    }
    out.clear();
    IdArray_AppendUnique(out, base);
    IdArray_AppendUnique(out, found);
    return static_cast<int>(out.size());
}

void OrderStandFirst(const host::ObjectIdList& ids, host::ObjectIdList& out)
{
    for (host::ObjectId id : ids)
        if (GetPartSymbolCode(id) == kFilterStandSymbolCode)
            out.push_back(id);
    for (host::ObjectId id : ids)
        if (GetPartSymbolCode(id) != kFilterStandSymbolCode)
            out.push_back(id);
}
