// The connection-point queries: one connection of a fitting in a view, drawn by the fitting's own
// generator, and all connections of a generated list; and their agreement with the plan lists of
// every built generator in all six views.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/query/connection_points.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/test_outlines.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace connection_query {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
using Xyz = std::array<double, 3>;

// Values the query must leave alone when it has no answer.
constexpr Xyz kUnset{7.5, -8.25, 9.125};

// The reducer: W1, H1, W2, H2, S2, L2, SL1, SL2, Z2, F1, F2, OR; its plan connections lie at
// (-250, 0) and (250, 100).
const Record kReducer{400, 300, 600, 300, 100, 500, 25, 25, 150, 25, 25, 0};

// The branch tee's worked plan with its ends raised: W1, H1, W2, H2, W3, H3, split (default),
// S3, L3, Z2, Z3, A2, R2, l1, l2, l3, f1, f2, f3, QW2, QW3. Its plan connections lie at (-350, 0),
// (0, -500) and (850, 0).
const Record kBranchTee{600, 400, 300, 300, 400, 400, -99999, 0,  1200, 50, 30,
                        90,  200, 25,  25,  25,  25,  25,     25, 0,    0};

struct Answer {
    std::int32_t status = 0;
    Xyz xyz = kUnset;
};

Answer Query(const wchar_t* code, std::int32_t view, std::int32_t n, Record record)
{
    Answer a;
    a.status =
        DuctUtil_GetDuctPartsCPPos(code, view, n, record.data(), &a.xyz[0], &a.xyz[1], &a.xyz[2]);
    return a;
}

TEST(ConnectionQuery, OneConnectionInAView)
{
    Record failing = kReducer;
    failing[0] = -400;  // no valid width: the generator refuses
    struct Case {
        const char* what;
        const wchar_t* code;
        std::int32_t view;
        std::int32_t n;
        Record record;
        Xyz expected;
    };
    const Case cases[] = {
        {"plan, connection 1", L"LJD110", 1, 1, kReducer, {-250, 0, 0}},
        {"plan, connection 2 at its height", L"LJD110", 1, 2, kReducer, {250, 100, 150}},
        {"plan from the other side", L"LJD110", 2, 2, kReducer, {-250, 100, -150}},
        {"section", L"LJD110", 3, 2, kReducer, {100, 150, 250}},
        {"section from the other side", L"LJD110", 4, 2, kReducer, {-100, 150, -250}},
        {"elevation", L"LJD110", 5, 2, kReducer, {250, 150, -100}},
        {"elevation from the other side", L"LJD110", 6, 2, kReducer, {-250, 150, 100}},
        {"lower-case code", L"ljd110", 1, 2, kReducer, kUnset},
        {"view 7", L"LJD110", 7, 2, kReducer, kUnset},
        {"view 0", L"LJD110", 0, 1, kReducer, kUnset},
        {"no connection 3", L"LJD110", 1, 3, kReducer, kUnset},
        {"a tee's connection 3 at its height", L"LJD140", 1, 3, kBranchTee, {850, 0, 30}},
        {"a tee's branch at its height", L"LJD140", 1, 2, kBranchTee, {0, -500, 50}},
        {"no connection 0", L"LJD110", 1, 0, kReducer, kUnset},
        {"the generator fails", L"LJD110", 1, 1, failing, kUnset},
        {"a code with a generator but no connection family", L"LMDP001S", 1, 1, kReducer, kUnset},
        {"a longer code", L"LJD110X", 1, 1, kReducer, kUnset},
        {"circular damper by its prefix", L"LMDP001SS-250", 1, 2, {300, 600}, {300, 0, 0}},
        {"circular damper", L"LMDP001SS", 6, 1, {300, 600}, {300, 0, 0}},
        {"a damper code with other characters", L"LMDP001X", 1, 1, {300, 600}, kUnset},
    };
    for (const Case& c : cases) {
        const Answer a = Query(c.code, c.view, c.n, c.record);
        EXPECT_EQ(a.status, 0) << c.what;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a.xyz[k], c.expected[k], 1e-9) << c.what << " coordinate " << k;
    }
}

TEST(ConnectionQuery, MissingArgumentsAndFamiliesWithoutAGenerator)
{
    Record record = kReducer;
    Xyz out = kUnset;
    EXPECT_EQ(DuctUtil_GetDuctPartsCPPos(nullptr, 1, 1, record.data(), &out[0], &out[1], &out[2]),
              -1);
    EXPECT_EQ(DuctUtil_GetDuctPartsCPPos(L"LJD110", 1, 1, nullptr, &out[0], &out[1], &out[2]), -1);
    EXPECT_EQ(DuctUtil_GetDuctPartsCPPos(L"LJD110", 1, 1, record.data(), nullptr, &out[1], &out[2]),
              -1);
    EXPECT_EQ(out, kUnset);
    // A family whose generator is not in the table answers as an unknown code: nothing written,
    // and the record as it was (no preparation runs).
    for (const ductform::query::ConnectionFamily& family : ductform::query::ConnectionFamilies()) {
        if (ductform::FindGenerator(family.generator) != nullptr)
            continue;
        const std::wstring code(family.code.begin(), family.code.end());
        Record before{400, 300, 200, 100, 50, 60, 70, 80, 90, 100, 110, 120};
        Record after = before;
        Xyz xyz = kUnset;
        EXPECT_EQ(
            DuctUtil_GetDuctPartsCPPos(code.c_str(), 1, 1, after.data(), &xyz[0], &xyz[1], &xyz[2]),
            0)
            << family.code;
        EXPECT_EQ(xyz, kUnset) << family.code;
        EXPECT_EQ(after, before) << family.code;
    }
}

// The offsets, the beam passes and the drum have no connection family: the query answers for
// them as for an unknown code although their plan lists hold both connections, and it does not
// run their generators (the offsets would write their radii into positions 6 and 7).
TEST(ConnectionQuery, CodesWithoutAFamilyAreNotAnsweredThoughTheyDraw)
{
    using LongRecord = std::array<double, 19>;
    struct Case {
        const char* code;
        LongRecord record;
    };
    const Case cases[] = {
        // W1, H1, W2, H2, SL1, SL2, r1, r2, LL2, S2, Z2, F1, F2
        {"LJD112", {400, 300, 400, 300, 100, 100, -99999, -99999, 1000, 300, 0, 25, 25}},
        {"LJD11E", {400, 300, 600, 300, 25, 25, -99999, -99999, 900, 100, 200, 25, 25}},
        // W1, H1, W2, H2, W3, H3, l1, l2, l3, Z3, Z2, r3, r2, R3, R2, L2, l4, F1, F2
        {"LJD113D",
         {400, 300, 400, 300, 600, 200, 100, 100, 400, 0, 0, 100, 100, 400, 400, 1000, 500, 50,
          50}},
        // W1 ... Z2, L2, l4, F1, F2
        {"LJD11C", {400, 300, 400, 300, 600, 200, 100, 100, 400, 0, 0, 1000, 500, 50, 50}},
        // W1, H1, W2, H2, S2, L2, l1, l2, Z2, F1, F2
        {"LJD11T", {400, 300, 600, 300, 100, 1000, 100, 100, 0, 25, 25}},
    };
    for (const Case& c : cases) {
        const std::wstring code(c.code, c.code + std::char_traits<char>::length(c.code));
        EXPECT_EQ(ductform::query::FindConnectionFamily(code), nullptr) << c.code;
        const KXFittingGenerator generator = ductform::FindGenerator(c.code);
        ASSERT_NE(generator, nullptr) << c.code;
        LongRecord drawn = c.record;
        dt::GeneratedList plan(generator, 1, drawn.data());
        ASSERT_EQ(plan.status, 0) << c.code;
        EXPECT_EQ(dt::NodesWithMeaning(plan.list, ductform::kMeanConnection).size(), 2u) << c.code;
        for (std::int32_t n = 1; n <= 2; ++n) {
            for (std::int32_t view = 1; view <= 6; ++view) {
                LongRecord record = c.record;
                Xyz xyz = kUnset;
                EXPECT_EQ(DuctUtil_GetDuctPartsCPPos(code.c_str(), view, n, record.data(), &xyz[0],
                                                     &xyz[1], &xyz[2]),
                          0)
                    << c.code;
                EXPECT_EQ(xyz, kUnset) << c.code << " connection " << n << " view " << view;
                EXPECT_EQ(record, c.record) << c.code;
            }
        }
    }
}

// A hand-made list of points: meaning and (x, y, z) each.
struct PointRow {
    std::int32_t meaning;
    double x, y, z;
};

dt::List PointList(const std::vector<PointRow>& rows)
{
    dt::List list;
    list.Add(dt::LineItem(0, 0, 10, 10))->meaning = ductform::kMeanConnection;  // not a point
    for (const PointRow& r : rows)
        list.Add(dt::Item(ductform::kKindPoint, {r.x, r.y, r.z}))->meaning = r.meaning;
    return list;
}

struct ListReading {
    double distance = 0;
    Xyz origin = kUnset;
    std::array<Xyz, 4> connections{kUnset, kUnset, kUnset, kUnset};
};

ListReading ReadList(const dt::List& list, std::int32_t n)
{
    ListReading r;
    KXGroup* head = list.group() != nullptr ? list.group()->head : nullptr;
    auto& c = r.connections;
    r.distance = DuctUtil_Get_DLineConnectPointLength(
        &head, n, &r.origin[0], &r.origin[1], &r.origin[2], &c[0][0], &c[0][1], &c[0][2], &c[1][0],
        &c[1][1], &c[1][2], &c[2][0], &c[2][1], &c[2][2], &c[3][0], &c[3][1], &c[3][2]);
    return r;
}

TEST(ConnectionQuery, ListReadingWritesFourConnectionsAndTheOrigin)
{
    using ductform::kMeanConnection;
    using ductform::kMeanOrigin;
    const dt::List five = PointList({{kMeanConnection, 1, 2, 3},
                                     {kMeanOrigin, 100, 100, 5},
                                     {kMeanConnection, 4, 5, 6},
                                     {ductform::kMeanOutline, 50, 50, 50},
                                     {kMeanConnection, 7, 8, 9},
                                     {kMeanConnection, 10, 11, 12},
                                     {kMeanOrigin, 1, 1, 1},
                                     {kMeanConnection, 4, 5, 0}});
    // The later origin point counts; connection 5 is not written but measured.
    const ListReading r = ReadList(five, 5);
    EXPECT_EQ(r.origin, (Xyz{1, 1, 1}));
    EXPECT_EQ(r.connections[0], (Xyz{1, 2, 3}));
    EXPECT_EQ(r.connections[1], (Xyz{4, 5, 6}));
    EXPECT_EQ(r.connections[2], (Xyz{7, 8, 9}));
    EXPECT_EQ(r.connections[3], (Xyz{10, 11, 12}));
    EXPECT_DOUBLE_EQ(r.distance, 5.0);
    // Beyond the last connection (0, 0) stands in for it.
    EXPECT_DOUBLE_EQ(ReadList(five, 9).distance, std::sqrt(2.0));

    // Without an origin point the caller's values are measured from; absent connections stay.
    const dt::List two = PointList({{kMeanConnection, 3, 4, 0}, {kMeanConnection, -3, 4, 0}});
    const ListReading t = ReadList(two, 2);
    EXPECT_EQ(t.origin, kUnset);
    EXPECT_EQ(t.connections[2], kUnset);
    EXPECT_EQ(t.connections[3], kUnset);
    EXPECT_DOUBLE_EQ(t.distance, std::hypot(-3 - kUnset[0], 4 - kUnset[1]));

    // No connection point: 0, while the origin is still written.
    const dt::List none = PointList({{kMeanOrigin, 2, 3, 4}});
    const ListReading z = ReadList(none, 1);
    EXPECT_EQ(z.distance, 0.0);
    EXPECT_EQ(z.origin, (Xyz{2, 3, 4}));
    EXPECT_EQ(z.connections[0], kUnset);
    // The connection on the origin: the distance fails and gives 0.
    const dt::List same = PointList({{kMeanOrigin, 2, 3, 0}, {kMeanConnection, 2, 3, 0}});
    EXPECT_EQ(ReadList(same, 1).distance, 0.0);
    // A null list address or list holds nothing.
    EXPECT_EQ(DuctUtil_Get_DLineConnectPointLength(
                  nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              0.0);
}

TEST(ConnectionQuery, CoordinatesAreRoundedToEightDecimals)
{
    struct Case {
        double value, rounded;
    };
    const Case cases[] = {
        {1.234567896, 1.2345679},  {-1.234567896, -1.2345679},
        {1.234567891, 1.23456789}, {0.0, 0.0},
        {250.000000004, 250.0},    {-0.000000005, -0.00000001},
    };
    for (const Case& c : cases) {
        const dt::List list = PointList({{ductform::kMeanConnection, c.value, -c.value, c.value}});
        const ListReading r = ReadList(list, 1);
        EXPECT_DOUBLE_EQ(r.connections[0][0], c.rounded) << c.value;
        EXPECT_DOUBLE_EQ(r.connections[0][1], -c.rounded) << c.value;
        EXPECT_DOUBLE_EQ(r.connections[0][2], c.rounded) << c.value;
        EXPECT_DOUBLE_EQ(ductform::query::Round8(c.value), c.rounded) << c.value;
    }
}

// The query of every code with a connection family and a built generator, against the plan list
// of that generator: its meaning-4 points, the height offsets of the family and the view mapping.
// A generator added to the table for a code with a connection family needs a row here.
struct AgreementRow {
    const char* code;
    Record record;
    int connections;
    std::array<int, 4> offsetPosition;  // by connection 1-3; -1 none
};

const AgreementRow kAgreement[] = {
    // W1, H1, W2, H2, l1, l2, R2, A2, Z2, outer radius, F1, F2
    {"LJD120", {400, 300, 300, 250, 100, 120, 300, 90, 50, -99999, 30, 30}, 2, {-1, -1, 8, -1}},
    {"LJD120T", {400, 300, 300, 250, 100, 120, 300, 60, 50, -99999, 30, 30}, 2, {-1, -1, -1, -1}},
    {"LJD110", kReducer, 2, {-1, -1, 8, -1}},
    // W1, H1, D2, L2, S2, Z2, L1, L3, F1, S4
    {"LJD111", {400, 300, 200, 175, 40, 60, 25, 10, 25, 30}, 2, {-1, -1, 5, -1}},
    // W1, H1, W2, H2, L2, F1, F2
    {"LMDP001", {400, 300, 400, 300, 500, 30, 30}, 2, {-1, -1, -1, -1}},
    // W1, H1, W2, H2, L2, S2, Z2, F1, F2, SC
    {"LMDP011", {400, 300, 500, 400, 200, 30, 20, 40, 50, 1}, 2, {-1, -1, -1, -1}},
    {"LMDP011S", {300, 200}, 2, {-1, -1, -1, -1}},
    {"LMDP001SS", {300, 600}, 2, {-1, -1, -1, -1}},
    // D1, D2, l1, l2, F1, F2, B, L2: the query zeroes positions 2-6 before its plan call, so
    // the plan list agrees on a record whose collars and shares are already 0.
    {"LJD410", {400, 300, 0, 0, 0, 0, 0, 405}, 2, {-1, -1, -1, -1}},
    // D1, D2, L1, L2, B, R2, A2
    {"LJD420", {300, 300, 200, 150, 50, 450, 60}, 2, {-1, -1, -1, -1}},
    // D1, D2, A2, R2, SC
    {"LJD421", {300, 300, 60, 450, 0.01}, 2, {-1, -1, -1, -1}},
    // D1, D2, LL1, LL2, LL3, L1, L2, A2, D3: the tee as the duct engine sizes it (45 degrees,
    // collars 0) and a 90-degree tee drawn through the right-angled one, collars included.
    {"LJD440", {300, 200, 0, 0, 0, 150, 30, 45, 300}, 3, {-1, -1, -1, -1}},
    {"LJD440", {300, 200, 30, 20, 40, 150, 100, 90, 300}, 3, {-1, -1, -1, -1}},
    // plan: a (arm 1's width), b (arm 2's)
    {"LJD12B", {400, 300}, 2, {-1, -1, -1, -1}},
    {"LJD12BK", {400, 300}, 2, {-1, -1, -1, -1}},
    // W1, H1, W2, H2, L1, L2, R2, A2, Z2, OR2, F1, F2: at 90 degrees and below, and sharp.
    {"LJD121K", {400, 300, 250, 200, 100, 100, 300, 90, 50, 450, 30, 30}, 2, {-1, -1, 8, -1}},
    {"LJD121K", {400, 300, 250, 200, 100, 100, 300, 60, 50, 450, 30, 30}, 2, {-1, -1, 8, -1}},
    {"LJD121K", {400, 300, 250, 200, 100, 120, 0, 45, -40, 0, 30, 30}, 2, {-1, -1, 8, -1}},
    {"LJD140", kBranchTee, 3, {-1, -1, 9, 10}},
    // W1, H1, W2, H2, Z2, W3, H3, W4, H4, S4, Z4, L2, L4
    {"LJD141", {800, 500, 300, 250, 40, 0, 0, 400, 0, 20, 30, 300, 100}, 3, {-1, 10, 4, 10}},
    // D1, W2, H2, S2, Z2, L2 as stored; the plan reads L2 at position 4 (the query exchanges
    // positions 4 and 5 for its call) and the branch height is Z2.
    {"LJD411", {300, 400, 250, 20, -30, 500}, 2, {-1, -1, 4, -1}},
    // W1, H1, W2, H2, W3, H3, three written values, Z2, Z3, A2, A3, R2, R3, S3, L1, L2, L3, F1,
    // F2, F3, QW2, QW3: the Y-branch with branch 3 leading (exchanged) and raised ends.
    {"LJD150",
     {600, 400, 300, 300, 400, 400, 0, 0, 0, 20, -10, 90, 60, 300, 700, 0, 100, 100, 100, 25, 25,
      25, 0, 0},
     3,
     {-1, -1, 9, 10}},
};

Xyz MapToView(int view, double x, double y, double h)
{
    switch (view) {
        case 1:
            return {x, y, h};
        case 2:
            return {-x, y, -h};
        case 3:
            return {y, h, x};
        case 4:
            return {-y, h, -x};
        case 5:
            return {x, h, -y};
        default:
            return {-x, h, y};
    }
}

TEST(ConnectionQuery, AgreesWithThePlanListsOfEveryGenerator)
{
    int compared = 0;
    for (const ductform::GeneratorRow& generator : ductform::GeneratorTable()) {
        const std::wstring code(generator.code.begin(), generator.code.end());
        std::vector<const AgreementRow*> rows;
        for (const AgreementRow& r : kAgreement) {
            if (generator.code == r.code)
                rows.push_back(&r);
        }
        if (ductform::query::FindConnectionFamily(code) == nullptr) {
            // Not answered, whatever the record.
            EXPECT_TRUE(rows.empty()) << generator.code;
            for (std::int32_t view = 1; view <= 6; ++view) {
                const Answer a = Query(code.c_str(), view, 1, kReducer);
                EXPECT_EQ(a.status, 0) << generator.code;
                EXPECT_EQ(a.xyz, kUnset) << generator.code;
            }
            continue;
        }
        ASSERT_FALSE(rows.empty()) << generator.code << " has a connection family: add its row";
        for (const AgreementRow* row : rows) {
            Record planRecord = row->record;  // a generator may write its record back
            if (ductform::query::FindConnectionFamily(code)->preparation ==
                ductform::query::Preparation::SwapFourFive)
                std::swap(planRecord[4], planRecord[5]);
            dt::GeneratedList plan(generator.generator, 1, planRecord.data());
            ASSERT_EQ(plan.status, 0) << generator.code;
            const auto points = dt::NodesWithMeaning(plan.list, ductform::kMeanConnection);
            ASSERT_EQ(static_cast<int>(points.size()), row->connections) << generator.code;
            for (int n = 1; n <= row->connections; ++n) {
                const dt::NodeView& p = points[n - 1];
                const int position = row->offsetPosition[n];
                const double h = p.v[2] + (position >= 0 ? row->record[position] : 0.0);
                for (std::int32_t view = 1; view <= 6; ++view) {
                    const Xyz expected = MapToView(view, p.v[0], p.v[1], h);
                    const Answer a = Query(code.c_str(), view, n, row->record);
                    EXPECT_EQ(a.status, 0);
                    for (int k = 0; k < 3; ++k)
                        EXPECT_NEAR(a.xyz[k], expected[k], 1e-8)
                            << generator.code << " connection " << n << " view " << view << " "
                            << k;
                    ++compared;
                }
            }
            // One past the last connection has no answer.
            EXPECT_EQ(Query(code.c_str(), 1, row->connections + 1, row->record).xyz, kUnset)
                << generator.code;
        }
    }
    EXPECT_EQ(compared, 17 * 2 * 6 + 5 * 3 * 6);
}

TEST(ConnectionQuery, TheRoundReducersCollarsAndSharesAreZeroedForGood)
{
    // With l1 = 95 the plan's first connection would lie at -h/2 - 95; the query draws the
    // reducer without its collars, and the record keeps the zeros.
    Record record{400, 300, 95, 40, 20, 30, 10, 405};
    Xyz first = kUnset;
    EXPECT_EQ(
        DuctUtil_GetDuctPartsCPPos(L"LJD410", 1, 1, record.data(), &first[0], &first[1], &first[2]),
        0);
    EXPECT_NEAR(first[0], -202.5, 1e-8);
    EXPECT_NEAR(first[1], 0.0, 1e-8);
    const Answer second = Query(L"LJD410", 1, 2, record);
    EXPECT_NEAR(second.xyz[0], 202.5, 1e-8);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(record[static_cast<std::size_t>(i)], 0.0) << i;
    EXPECT_EQ(record[7], 405.0);
}

}  // namespace connection_query
}  // namespace
