// The closing-plate generator and the generator table: the drawn cases with their coordinates,
// the refused types and sizes, the drawing style left behind, the structural rules over a grid of
// records, and nothing left allocated on any failure.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#if defined(KX_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#define DUCTFORM_TEST_LEAK_CHECK 1
#endif

namespace {

namespace dt = ductform::test;
using ductform::kKindCircle;
using ductform::kKindLine;
using ductform::kKindPoint;

using Record = std::array<double, 7>;

// A generated list owned by the test.
struct Generated {
    std::int32_t status = 0;
    KXGroup* list = nullptr;
    Generated(std::uint32_t type, const Record& record)
    {
        status = D001(type, record.data(), &list);
    }
    Generated(const Generated&) = delete;
    Generated& operator=(const Generated&) = delete;
    ~Generated() { KXFreeGroupAll(&list); }
};

constexpr std::int64_t kSolid = 0;
constexpr std::int64_t kDotted = 7;
constexpr std::int32_t kNarrow = 1;
constexpr std::int32_t kWide = 2;

void ExpectLine(const dt::NodeView* node, double x1, double y1, double x2, double y2,
                std::int64_t lineType, std::int32_t width, std::int32_t meaning)
{
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->kind, kKindLine);
    EXPECT_DOUBLE_EQ(node->v[0], x1);
    EXPECT_DOUBLE_EQ(node->v[1], y1);
    EXPECT_DOUBLE_EQ(node->v[3], x2);
    EXPECT_DOUBLE_EQ(node->v[4], y2);
    EXPECT_EQ(node->lineType, lineType);
    EXPECT_EQ(node->widthClass, width);
    EXPECT_EQ(node->meaning, meaning);
}

void ExpectConnections(const KXGroup* list, std::vector<std::array<double, 2>> expected)
{
    const auto points = dt::NodesWithMeaning(list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].kind, kKindPoint);
        EXPECT_DOUBLE_EQ(points[i].v[0], expected[i][0]) << "connection " << i + 1;
        EXPECT_DOUBLE_EQ(points[i].v[1], expected[i][1]) << "connection " << i + 1;
    }
}

TEST(GeneratorTable, KnowsTheBuiltCodesOnly)
{
    EXPECT_EQ(ductform::FindGenerator("D001"), &D001);
    EXPECT_EQ(ductform::FindGenerator("LJD120"), &LJD120);
    for (const char* code : {"", "d001", "D0011", "LJD120X", "LJD999", "XYZ"})
        EXPECT_EQ(ductform::FindGenerator(code), nullptr) << code;
    for (const ductform::GeneratorRow& row : ductform::GeneratorTable())
        EXPECT_EQ(ductform::FindGenerator(row.code), row.generator) << row.code;
}

TEST(ClosingPlate, RefusesTypesAndSizesOutsideItsRange)
{
    const Record round{1, 0, 0, 200, 0, 20, 5};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::uint32_t type;
        Record record;
    };
    const Case cases[] = {
        {"type 0", 0, round},
        {"type 7", 7, round},
        {"huge type", 0xFFFFFFFFu, round},
        {"shape 2", 1, {1, 2, 0, 200, 0, 20, 5}},
        {"shape -1", 3, {1, -1, 0, 200, 0, 20, 5}},
        {"shape NaN", 1, {1, nan, 0, 200, 0, 20, 5}},
        {"W 0", 1, {1, 0, 0, 0, 0, 20, 5}},
        {"W negative", 3, {1, 0, 0, -200, 0, 20, 5}},
        {"W NaN", 5, {1, 0, 0, nan, 0, 20, 5}},
        {"rectangular H 0", 5, {1, 1, 0, 400, 0, 10, 5}},
        {"rectangular H negative", 3, {1, 1, 0, 400, -1, 10, 5}},
        {"plate kind NaN", 1, {1, 0, nan, 200, 0, 20, 5}},
        {"symbol in section", 3, {0, 0, 0, 0, 0, 0, 0}},
        {"symbol in section, mirrored", 4, {2, 0, 0, 0, 0, 0, 0}},
        {"symbol in elevation", 5, {0, 0, 0, 0, 0, 0, 0}},
        {"symbol in elevation, mirrored", 6, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        KXGroup* list = reinterpret_cast<KXGroup*>(&list);  // a value the call must clear
        EXPECT_EQ(D001(c.type, c.record.data(), &list), -1) << c.what;
        EXPECT_EQ(list, nullptr) << c.what;
    }
    EXPECT_EQ(D001(1, nullptr, nullptr), -1);
    KXGroup* list = nullptr;
    EXPECT_EQ(D001(1, nullptr, &list), -1);
}

TEST(ClosingPlate, RoundPlateInPlanIsOneSolidStrokeAcrossTheAxis)
{
    for (std::uint32_t type : {1u, 2u}) {
        Generated g(type, {1, 0, 0, 200, 0, 20, 5});
        ASSERT_EQ(g.status, 0);
        const auto nodes = dt::Nodes(g.list);
        ExpectLine(dt::FindNamed(nodes, L"N1A"), 0, 120, 0, -120, kSolid, kNarrow, 1);
        ExpectLine(dt::FindNamed(nodes, L"N10A"), 0, 120, 0, -120, kSolid, kWide, 2);
        ExpectConnections(g.list, {{5, 0}, {-5, 0}});
        EXPECT_EQ(nodes.size(), 4u);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.closedHiding = false}), "");
    }
}

TEST(ClosingPlate, InsectScreenIsDottedInPlanAndHatchedInSection)
{
    {
        // Any non-zero plate kind draws dotted edge-on.
        for (double kind : {1.0, 2.0, -1.0, 1.7}) {
            Generated g(1, {1, 0, kind, 200, 0, 20, 5});
            ASSERT_EQ(g.status, 0);
            ExpectLine(dt::FindNamed(dt::Nodes(g.list), L"N1A"), 0, 120, 0, -120, kDotted, kNarrow,
                       1);
        }
    }
    Generated g(3, {1, 0, 1, 200, 0, 20, 5});
    ASSERT_EQ(g.status, 0);
    const auto visible = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_EQ(visible[0].kind, kKindCircle);
    EXPECT_DOUBLE_EQ(visible[0].v[3], 120);
    EXPECT_EQ(visible[0].lineType, kSolid);
    EXPECT_EQ(visible[1].kind, kKindCircle);
    EXPECT_DOUBLE_EQ(visible[1].v[3], 100);
    EXPECT_EQ(visible[1].lineType, kDotted);
    EXPECT_EQ(visible[2].kind, kKindCircle);
    EXPECT_EQ(visible[2].hatchRole, 1);
    EXPECT_DOUBLE_EQ(visible[2].v[3], 120);
    const KXGroup* hatchNode = g.list->head->next->next;
    ASSERT_NE(hatchNode->hatch, nullptr);
    EXPECT_EQ(hatchNode->hatch->familyCount, 2);
    EXPECT_DOUBLE_EQ(hatchNode->hatch->spacing1, 1);
    EXPECT_DOUBLE_EQ(hatchNode->hatch->angle1Deg, 45);
    EXPECT_DOUBLE_EQ(hatchNode->hatch->spacing2, 1);
    EXPECT_DOUBLE_EQ(hatchNode->hatch->angle2Deg, 135);
    const auto hiding = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
    ASSERT_EQ(hiding.size(), 1u);
    EXPECT_EQ(hiding[0].kind, kKindCircle);
    EXPECT_DOUBLE_EQ(hiding[0].v[3], 120);
    EXPECT_EQ(hiding[0].widthClass, kWide);
    ExpectConnections(g.list, {{0, 0}, {0, 0}});

    // Only plate kind exactly 1 hatches; a closing plate has the two circles alone.
    for (double kind : {0.0, 2.0}) {
        Generated other(4, {1, 0, kind, 200, 0, 20, 5});
        ASSERT_EQ(other.status, 0);
        EXPECT_EQ(dt::NodesWithMeaning(other.list, ductform::kMeanOutline).size(), 2u) << kind;
    }
}

TEST(ClosingPlate, HatchSpacingFollowsTheProjectFactor)
{
    KXSetProject(2);
    Generated g(3, {1, 1, 1, 400, 200, 10, 5});
    ASSERT_EQ(g.status, 0);
    const KXGroup* node = g.list->head;
    while (node != nullptr && node->hatchRole != 1)
        node = node->next;
    ASSERT_NE(node, nullptr);
    EXPECT_DOUBLE_EQ(node->hatch->spacing1, 10);
    EXPECT_DOUBLE_EQ(node->hatch->spacing2, 10);
}

TEST(ClosingPlate, RectangularPlateUsesTheHeightInElevationAndTheWidthInPlan)
{
    const Record rectangular{1, 1, 0, 400, 200, 10, 5};
    struct Case {
        std::uint32_t type;
        double half;
    };
    for (const Case c : {Case{5, 110}, Case{6, 110}, Case{1, 210}, Case{2, 210}}) {
        Generated g(c.type, rectangular);
        ASSERT_EQ(g.status, 0) << c.type;
        const auto nodes = dt::Nodes(g.list);
        ExpectLine(dt::FindNamed(nodes, L"N1A"), 0, c.half, 0, -c.half, kSolid, kNarrow, 1);
        ExpectLine(dt::FindNamed(nodes, L"N10A"), 0, c.half, 0, -c.half, kSolid, kWide, 2);
        ExpectConnections(g.list, {{5, 0}, {-5, 0}});
    }
    // A round plate in elevation keeps the diameter.
    Generated round(5, {1, 0, 0, 200, 999, 20, 5});
    ASSERT_EQ(round.status, 0);
    ExpectLine(dt::FindNamed(dt::Nodes(round.list), L"N1A"), 0, 120, 0, -120, kSolid, kNarrow, 1);
}

TEST(ClosingPlate, RectangularSectionIsTheFlangeAroundTheDottedDuct)
{
    Generated g(3, {1, 1, 0, 400, 200, 10, 5});
    ASSERT_EQ(g.status, 0);
    const auto nodes = dt::Nodes(g.list);
    ExpectLine(dt::FindNamed(nodes, L"N1A"), 210, 110, 210, -110, kSolid, kNarrow, 1);
    ExpectLine(dt::FindNamed(nodes, L"N1D"), -210, 110, 210, 110, kSolid, kNarrow, 1);
    ExpectLine(dt::FindNamed(nodes, L"N2A"), 200, 100, 200, -100, kDotted, kNarrow, 1);
    ExpectLine(dt::FindNamed(nodes, L"N10C"), -210, -110, -210, 110, kSolid, kWide, 2);
    ExpectConnections(g.list, {{0, 0}, {0, 0}});
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}, &area), "");
    EXPECT_NEAR(area, 420.0 * 220.0, 1e-6);
}

TEST(ClosingPlate, FixedSymbolIsTwoStrokesInPlanOnly)
{
    for (double drawSwitch : {0.0, 2.0, -1.0, 0.5}) {
        for (std::uint32_t type : {1u, 2u}) {
            // No size is looked at.
            Generated g(type, {drawSwitch, 9, 9, -1, -1, -1, -1});
            ASSERT_EQ(g.status, 0);
            const auto nodes = dt::Nodes(g.list);
            ExpectLine(dt::FindNamed(nodes, L"N1A"), 0.5, 150, 0.5, -150, kSolid, kNarrow, 1);
            ExpectLine(dt::FindNamed(nodes, L"N1B"), -0.5, 150, -0.5, -150, kSolid, kNarrow, 1);
            ExpectLine(dt::FindNamed(nodes, L"N10A"), 0.5, 150, 0.5, -150, kSolid, kWide, 2);
            ExpectLine(dt::FindNamed(nodes, L"N10B"), -0.5, 150, -0.5, -150, kSolid, kWide, 2);
            ExpectConnections(g.list, {{0.5, 0}, {-0.5, 0}});
            EXPECT_EQ(nodes.size(), 6u);
        }
    }
}

TEST(ClosingPlate, EvenTypesDrawAsOddOnesAndTheStyleIsLeftWide)
{
    const Record records[] = {{1, 0, 0, 200, 0, 20, 5},
                              {1, 0, 1, 200, 0, 20, 5},
                              {1, 1, 1, 400, 200, 10, 5},
                              {1, 1, 0, 0.5, 1e6, 0, 0}};
    for (const Record& record : records) {
        for (std::uint32_t odd : {1u, 3u, 5u}) {
            KXSetDrawStyle(L"D", L"M");
            Generated first(odd, record);
            ASSERT_EQ(first.status, 0);
            EXPECT_EQ(ductform::State().lineType, 0);
            EXPECT_EQ(ductform::State().widthClass, kWide);
            Generated second(odd + 1, record);
            ASSERT_EQ(second.status, 0);
            const auto a = dt::Nodes(first.list);
            const auto b = dt::Nodes(second.list);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].kind, b[i].kind);
                EXPECT_EQ(a[i].name, b[i].name);
                for (int k = 0; k < 8; ++k)
                    EXPECT_DOUBLE_EQ(a[i].v[k], b[i].v[k]);
            }
        }
    }
}

TEST(ClosingPlate, EverySectionKeepsTheStructuralRules)
{
    int checked = 0;
    for (double shape : {0.0, 1.0}) {
        for (double kind : {0.0, 1.0, 3.0}) {
            for (double width : {1.0, 37.5, 200.0, 2500.0}) {
                for (double height : {0.25, 150.0, 3000.0}) {
                    for (double margin : {0.0, 20.0, 75.0}) {
                        for (std::uint32_t type = 1; type <= 6; ++type) {
                            Generated g(type, {1, shape, kind, width, height, margin, 5});
                            ASSERT_EQ(g.status, 0);
                            const bool faceOn = type == 3 || type == 4;
                            double area = 0;
                            EXPECT_EQ(
                                dt::CheckGeneratedList(
                                    g.list, {.closedHiding = faceOn, .connectionsOnHiding = false},
                                    &area),
                                "")
                                << shape << " " << kind << " " << width << " " << height;
                            if (faceOn && shape == 1.0) {
                                EXPECT_NEAR(area, (width + 2 * margin) * (height + 2 * margin),
                                            1e-9 * area);
                            }
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 2 * 3 * 4 * 3 * 3 * 6);
}

TEST(ClosingPlate, FailuresLeaveNothingAllocated)
{
#if !defined(DUCTFORM_TEST_LEAK_CHECK)
    GTEST_SKIP() << "needs the leak sanitizer of the debug build";
#else
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0, 1, -1, 2, 0.5, 200, 1e300, -1e300, inf, nan};
    int failures = 0;
    for (std::uint32_t type = 0; type <= 7; ++type) {
        for (double a : values) {
            for (double b : values) {
                KXGroup* list = nullptr;
                const Record record{1, a, a, b, b, a, b};
                if (D001(type, record.data(), &list) != 0) {
                    EXPECT_EQ(list, nullptr);
                    ++failures;
                }
                KXFreeGroupAll(&list);
            }
        }
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
