// The common library's Esg_ routines as built into the shape library against the common
// library's own build, on the same inputs: equal, except for the three ways the shape library's
// build differs (a degenerate line's length, the side test of offsets and fillets, and the
// circle test of common tangents).
#include "ductform/geom/kernel.h"
#include "kxcomn/data/esg_geometry.h"

#include "host/base/modules.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using kxcomn::esg::Arcs;
using kxcomn::esg::Circle;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

// The common library, loaded as other modules load it; its exports bound by name.
class TwinKernel : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto loaded = host::LoadModule(KX_TEST_KXCOMN_FILE);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        m_module = *loaded;
    }
    void TearDown() override
    {
        if (m_module)
            host::UnloadModule(m_module);
    }

    template <class Fn>
    Fn Common(Fn, const char* name)
    {
        auto fn = host::FindExportAs<Fn>(m_module, name);
        EXPECT_NE(fn, nullptr) << name;
        // Our own copy must be another function, or the comparison compares nothing.
        return fn;
    }

    host::ModuleHandle m_module;
};

bool Same(const void* a, const void* b, std::size_t size)
{
    return std::memcmp(a, b, size) == 0;
}

#define KX_TWIN(fn) Common(&fn, #fn)

TEST_F(TwinKernel, TheCommonLibrarysBuildIsAnotherCopy)
{
    auto common = KX_TWIN(Esg_line_length);
    ASSERT_NE(common, nullptr);
    EXPECT_NE(reinterpret_cast<void*>(common), reinterpret_cast<void*>(&Esg_line_length));
}

TEST_F(TwinKernel, LineLengthDiffersOnlyForADegenerateLine)
{
    auto common = KX_TWIN(Esg_line_length);
    ASSERT_NE(common, nullptr);
    Line line{{0.0, 0.0}, {3.0, 4.0}};
    double ours = -1.0, theirs = -1.0;
    EXPECT_EQ(Esg_line_length(&line, &ours), common(&line, &theirs));
    EXPECT_EQ(ours, theirs);
    Line degenerate{{2.0, 2.0}, {2.0, 2.0}};
    ours = theirs = 7.0;
    EXPECT_EQ(Esg_line_length(&degenerate, &ours), 1);
    EXPECT_EQ(common(&degenerate, &theirs), 1);
    EXPECT_EQ(ours, 0.0);    // the shape library's build writes 0
    EXPECT_EQ(theirs, 7.0);  // the common library's leaves it
}

TEST_F(TwinKernel, ParallelLinesDifferOnlyForASidePointInsideTheCommonBand)
{
    auto common = KX_TWIN(Esg_parallel_line);
    ASSERT_NE(common, nullptr);
    struct Case {
        Point side;
        bool differs;
    };
    // The common library's band: a cross product with the full direction within 0.1.
    const Case cases[] = {
        {{5.0, 3.0}, false}, {{5.0, -3.0}, false}, {{5.0, 0.005}, true}, {{5.0, 0.0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side.y);
        Line line{{0.0, 0.0}, {10.0, 0.0}};
        Point side = c.side;
        Line ours{}, theirs{};
        EXPECT_EQ(Esg_parallel_line(&line, &side, 2.0, &ours), 0);
        EXPECT_EQ(common(&line, &side, 2.0, &theirs), 0);
        EXPECT_EQ(!Same(&ours, &theirs, sizeof(Line)), c.differs);
        if (c.differs) {
            EXPECT_EQ(ours.start.y, 2.0);     // left, where the point is
            EXPECT_EQ(theirs.start.y, -2.0);  // inside the band: the right side
        }
    }
}

TEST_F(TwinKernel, CommonTangentsDifferOnlyWhereTheCircleTestsDisagree)
{
    auto common = KX_TWIN(Esg_tangentLine_c2c);
    ASSERT_NE(common, nullptr);
    struct Case {
        const char* what;
        Circle first;
        Circle second;
        int oursCount;
        int theirsCount;
    };
    const Case cases[] = {
        {"apart", {{0, 0}, 2}, {{10, 1}, 3}, 4, 4},
        {"crossing", {{0, 0}, 5}, {{6, 1}, 4}, 2, 2},
        // Centres 0.04 apart in y: the shape library's test takes them as level and finds the
        // circles touching, the common library's finds them apart and adds the inner tangents.
        {"a hair apart, centres nearly level", {{0, 0}, 5}, {{10, 0.04}, 5}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Circle a = c.first, b = c.second;
        Line ours[4]{}, theirs[4]{};
        int oursCount = 0, theirsCount = 0;
        EXPECT_EQ(Esg_tangentLine_c2c(&a, &b, ours, &oursCount), 0);
        EXPECT_EQ(common(&a, &b, theirs, &theirsCount), 0);
        EXPECT_EQ(oursCount, c.oursCount);
        EXPECT_EQ(theirsCount, c.theirsCount);
        EXPECT_TRUE(Same(ours, theirs, 2 * sizeof(Line)));  // the outer tangents agree
    }
}

TEST_F(TwinKernel, FilletsDifferOnlyWhenThePickLiesInsideTheCommonBand)
{
    auto common = KX_TWIN(Esg_fillet_l2l);
    ASSERT_NE(common, nullptr);
    Line first{{0.0, 0.0}, {10.0, 0.0}};
    Line second{{0.0, 0.0}, {10.0, 10.0}};
    struct Case {
        Point pick;
        bool differs;
    };
    // (6, 0.005) lies 0.005 above the first line: the common library's band puts it on the line,
    // so its build turns the second direction round and fillets another corner.
    const Case cases[] = {
        {{6.0, 2.0}, false}, {{2.0, 6.0}, false}, {{-5.0, 1.0}, false}, {{6.0, 0.005}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick.x);
        Point pick = c.pick;
        Arcs oursArc{}, theirsArc{};
        Line oursA{}, oursB{}, theirsA{}, theirsB{};
        const int oursResult =
            Esg_fillet_l2l(&pick, &first, &second, 1.0, &oursArc, &oursA, &oursB);
        const int theirsResult =
            common(&pick, &first, &second, 1.0, &theirsArc, &theirsA, &theirsB);
        EXPECT_EQ(oursResult, theirsResult);
        EXPECT_EQ(!Same(&oursArc, &theirsArc, sizeof(Arcs)), c.differs);
        EXPECT_EQ(!Same(&oursA, &theirsA, sizeof(Line)), c.differs);
    }
}

TEST_F(TwinKernel, TheOtherSharedRoutinesAgree)
{
    auto angle = KX_TWIN(Esg_get_angle);
    auto unit = KX_TWIN(Esg_line_vectle);
    auto cross = KX_TWIN(Esg_inter_l2l);
    auto lineCircle = KX_TWIN(Esg_inter_l2c);
    auto project = KX_TWIN(Esg_project_p2l);
    auto mirror = KX_TWIN(Esg_mirror);
    auto rotate = KX_TWIN(Esg_rotate);
    auto tangentArcs = KX_TWIN(Esg_tangentArc_l2l);
    ASSERT_TRUE(angle && unit && cross && lineCircle && project && mirror && rotate && tangentArcs);
    const Line lines[] = {{{0, 0}, {10, 0}}, {{1, 1}, {4, 5}},    {{3, 3}, {3, 3}},
                          {{0, 5}, {0, -5}}, {{2, 0}, {2.05, 9}}, {{-4, 2}, {6, -3}}};
    const Point points[] = {{0, 0}, {5, 5}, {-3, 2}, {0.05, 0.05}};
    const Circle circles[] = {{{0, 0}, 5}, {{3, 4}, 0.5}, {{1, -2}, 2}};
    for (const Line& l1 : lines) {
        Line a = l1;
        Point ourUnit{}, theirUnit{};
        EXPECT_EQ(Esg_line_vectle(&a, &ourUnit), unit(&a, &theirUnit));
        EXPECT_TRUE(Same(&ourUnit, &theirUnit, sizeof(Point)));
        double ourAngle = 0, theirAngle = 0;
        EXPECT_EQ(Esg_get_angle(&a.start, &a.end, &ourAngle), angle(&a.start, &a.end, &theirAngle));
        EXPECT_EQ(ourAngle, theirAngle);
        for (const Line& l2 : lines) {
            Line b = l2;
            Point ours{9, 9}, theirs{9, 9};
            EXPECT_EQ(Esg_inter_l2l(&a, &b, &ours), cross(&a, &b, &theirs));
            EXPECT_TRUE(Same(&ours, &theirs, sizeof(Point)));
            Circle ourCircles[4]{}, theirCircles[4]{};
            EXPECT_EQ(Esg_tangentArc_l2l(&a, &b, 2.0, ourCircles),
                      tangentArcs(&a, &b, 2.0, theirCircles));
            EXPECT_TRUE(Same(ourCircles, theirCircles, sizeof(ourCircles)));
        }
        for (const Circle& c : circles) {
            Circle circle = c;
            Point ours[2]{}, theirs[2]{};
            EXPECT_EQ(Esg_inter_l2c(&a, &circle, &ours[0], &ours[1]),
                      lineCircle(&a, &circle, &theirs[0], &theirs[1]));
            EXPECT_TRUE(Same(ours, theirs, sizeof(ours)));
        }
        Point input[4] = {points[0], points[1], points[2], points[3]};
        Point ours[4]{}, theirs[4]{};
        Esg_mirror(&a, 4, input, ours);
        mirror(&a, 4, input, theirs);
        EXPECT_TRUE(Same(ours, theirs, sizeof(ours)));
        Esg_rotate(33.0, &a.start, 4, input, ours);
        rotate(33.0, &a.start, 4, input, theirs);
        EXPECT_TRUE(Same(ours, theirs, sizeof(ours)));
        for (const Point& p : points) {
            Point point = p, ourFoot{}, theirFoot{};
            Esg_project_p2l(&point, &a, &ourFoot);
            project(&point, &a, &theirFoot);
            EXPECT_TRUE(Same(&ourFoot, &theirFoot, sizeof(Point)));
        }
    }
}

}  // namespace
