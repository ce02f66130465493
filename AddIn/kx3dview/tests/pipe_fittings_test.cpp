// The pipe route's own fittings, its riser and equipment boxes, prepared for the 3D builder from
// plan parts built in code: the shape each names, where it is placed and the sizes it is given
// from the sample SGP material table, and the parts each refuses.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/convert/conversion_support.h"

#include "host/base/numbers.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;
using testing_parts::SpecOf;

constexpr double kRunDiameter = 60.5;      // SGP 50A
constexpr double kReducedDiameter = 48.6;  // SGP 40A

std::vector<std::wstring> g_fittingLog;
void KeepFittingLogLine(const std::wstring& line)
{
    g_fittingLog.push_back(line);
}

class PipeFittingsTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        Env().matProp2ddir =
            host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "材質") + L"/";
        g_fittingLog.clear();
        host::SetLogSink(&KeepFittingLogLine);
    }
    void TearDown() override
    {
        host::SetLogSink(nullptr);
        PartFixture::TearDown();
    }
    // A steel pipe part (material SGP) of the sizes at 2500, with its points in block
    // coordinates, inserted at (1000, 2000) turned by rotationDeg.
    std::wstring AddPipePart(const wchar_t* sizes, const wchar_t* kind,
                             std::vector<host::Point3d> points, double rotationDeg = 0.0,
                             const wchar_t* partName = L"RBL9")
    {
        PartSpec spec = SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP"},
                               {{L"S120", sizes}, {L"SNAME", kind}, {L"S401", L"2500"}}, {}, {},
                               std::move(points));
        spec.at = {1000, 2000, 0};
        spec.rotation = rotationDeg * std::numbers::pi / 180;
        spec.partName = partName;
        return AddPart(spec);
    }
};

double Number(const Ckx2dparts& part, const wchar_t* key)
{
    const auto found = part.shapeParameters.find(key);
    return found == part.shapeParameters.end() ? -1.0 : host::WtoF(found->second);
}

TEST_F(PipeFittingsTest, EachFittingIsItsShapeFromItsSizesOnItsPlanPoints)
{
    struct Case {
        const char* what;
        const wchar_t* sizes;
        const wchar_t* kind;
        std::vector<host::Point3d> points;
        double rotationDeg;
        const wchar_t* shape;
        host::Point3d position;   // in the drawing, at the part's height
        double directionDeg;      // of the part's x
        std::map<std::wstring, double> sizesGiven;
    };
    const std::vector<Case> cases = {
        {"an elbow: two legs from the corner, the second turned a quarter", L"50x50", L"ELL",
         {{-300, 0, 0}, {0, 300, 0}}, 0, L"pipe_fitting_2.kxx", {1000, 2000, 2500}, 180,
         {{L"D1", 60.5}, {L"L1", 300}, {L"D2", 60.5}, {L"L2", 300}, {L"A2", 270}, {L"DH", 60.5}}},
        {"the elbow turned with its reference", L"50x50", L"ELL", {{-300, 0, 0}, {0, 300, 0}}, 90,
         L"pipe_fitting_2.kxx", {1000, 2000, 2500}, 270, {{L"L1", 300}, {L"A2", 270}}},
        {"a tee of a smaller branch", L"50x50x40", L"TEE", {{-300, 0, 0}, {300, 0, 0}, {0, 300, 0}},
         0, L"pipe_fitting_3.kxx", {1000, 2000, 2500}, 180,
         {{L"D2", 60.5}, {L"A2", 180}, {L"D3", 48.6}, {L"L3", 300}, {L"A3", 270}, {L"DH", 60.5}}},
        {"a cross", L"50", L"X", {{-300, 0, 0}, {300, 0, 0}, {0, 300, 0}, {0, -300, 0}}, 0,
         L"pipe_fitting_4.kxx", {1000, 2000, 2500}, 180,
         {{L"A3", 270}, {L"A4", 90}, {L"D4", 60.5}}},
        {"a reducer narrowing along its run", L"50x40", L"RD", {{-300, 0, 0}, {300, 0, 0}}, 0,
         L"pipe_reducer.kxx", {700, 2000, 2500}, 0, {{L"D1", 60.5}, {L"D2", 48.6}, {L"L1", 600}}},
        {"a reducer widening: built from its larger end back", L"40x50", L"RD",
         {{-300, 0, 0}, {300, 0, 0}}, 0, L"pipe_reducer.kxx", {1300, 2000, 2500}, 180,
         {{L"D1", 60.5}, {L"D2", 48.6}, {L"L1", 600}}},
        {"a valve from one face to the other", L"50", L"V", {{-50, 0, 0}, {50, 0, 0}}, 90,
         L"pipe_valve.kxx", {1000, 1950, 2500}, 90, {{L"D1", 60.5}, {L"L1", 100}}},
        {"another in-line part of one size", L"50", L"SOCKET", {{-50, 0, 0}, {50, 0, 0}}, 0,
         L"pipe_inline.kxx", {950, 2000, 2500}, 0, {{L"D1", 60.5}, {L"L1", 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part = Loaded(AddPipePart(c.sizes, c.kind, c.points, c.rotationDeg));
        ASSERT_TRUE(part.convPipeFitting());
        EXPECT_EQ(part.shapeName, c.shape);
        EXPECT_NEAR(part.position.x, c.position.x, 1e-6);
        EXPECT_NEAR(part.position.y, c.position.y, 1e-6);
        EXPECT_NEAR(part.position.z, c.position.z, 1e-6);
        const double direction = std::remainder(part.rotation * 180 / std::numbers::pi -
                                                    c.directionDeg, 360.0);
        EXPECT_NEAR(direction, 0.0, 1e-6);
        EXPECT_EQ(part.tilt, 0.0);
        EXPECT_EQ(part.version, 1);
        for (const auto& [key, value] : c.sizesGiven)
            EXPECT_NEAR(Number(part, key.c_str()), value, 1e-6) << host::ToUtf8(key);
    }
    EXPECT_TRUE(g_fittingLog.empty());
}

// The pipe route writes S401 at the reference it was drawn with, and after a size change the
// centre with the reference's offset in $P04.
TEST_F(PipeFittingsTest, APipesCentreLineFollowsItsHeightReference)
{
    struct Case {
        const char* what;
        const wchar_t* height;
        const wchar_t* reference;
        const wchar_t* offset;
        double centre;
    };
    const Case cases[] = {
        {"no reference: the height is the centre", L"2500", L"", L"0", 2500},
        {"the centre", L"2500", L"COP", L"0", 2500},
        {"drawn at the bottom", L"2500", L"BOP", L"0", 2530.25},
        {"drawn at the top", L"2500", L"TOP", L"0", 2469.75},
        {"the bottom kept over a size change", L"2530.25", L"BOP", L"30.25", 2530.25},
        {"the top kept over a size change", L"2469.75", L"TOP", L"-30.25", 2469.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec = SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP"},
                               {{L"SHAPE", L"MARU"}, {L"S120", L"50"}, {L"S401", c.height},
                                {L"$TCB", c.reference}, {L"$P04", c.offset}},
                               {}, {}, {{0, 0, 0}, {1000, 0, 0}});
        spec.partName = L"RT";
        Ckx2dparts part = Loaded(AddPart(spec));
        EXPECT_NEAR(PipeCentreHeight(part, kRunDiameter), c.centre, 1e-9);
        // The straight piece lies on that centre line.
        ASSERT_TRUE(part.convStraightPiece());
        EXPECT_NEAR(part.position.z, c.centre, 1e-9);
    }
}

// Fittings drawn at the bottom: an elbow's legs lie level on the run's centre line, a reducer
// keeps the bottom of both its ends (an eccentric reducer, its axis tilted a little).
TEST_F(PipeFittingsTest, FittingsDrawnAtTheBottomKeepTheirEndsOnTheirPipesCentreLines)
{
    const auto fitting = [&](const wchar_t* sizes, std::vector<host::Point3d> points) {
        PartSpec spec = SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP"},
                               {{L"S120", sizes}, {L"S401", L"2500"}, {L"$TCB", L"BOP"}}, {}, {},
                               std::move(points));
        return Loaded(AddPart(spec));
    };
    Ckx2dparts elbow = fitting(L"50x50", {{-300, 0, 0}, {0, 300, 0}});
    ASSERT_TRUE(elbow.convPipeFitting());
    EXPECT_NEAR(elbow.position.z, 2500 + kRunDiameter / 2, 1e-9);
    EXPECT_NEAR(Number(elbow, L"B1"), 0, 1e-9);
    EXPECT_NEAR(Number(elbow, L"B2"), 0, 1e-9);
    Ckx2dparts reducer = fitting(L"50x40", {{-300, 0, 0}, {300, 0, 0}});
    ASSERT_TRUE(reducer.convPipeFitting());
    const double rise = kReducedDiameter / 2 - kRunDiameter / 2;  // the smaller end's centre
    EXPECT_NEAR(reducer.position.z, 2500 + kRunDiameter / 2, 1e-9);
    EXPECT_NEAR(reducer.tilt, -std::atan2(rise, 600), 1e-9);
    EXPECT_NEAR(Number(reducer, L"L1"), std::hypot(600, rise), 1e-6);
}

TEST_F(PipeFittingsTest, PartsThatAreNoSuchFittingAreLeftToTheOthersOrSkippedWithAReason)
{
    struct Case {
        const char* what;
        PartSpec spec;
        const wchar_t* logged;  // in the one log line, or null for none
    };
    const std::pair<std::wstring, std::wstring> height{L"S401", L"2500"};
    const host::StringList pipe = {L"1", L"給水", L"鋼管", L"KX01", L"SGP"};
    const std::vector<host::Point3d> elbow = {{-300, 0, 0}, {0, 300, 0}};
    const std::vector<Case> cases = {
        {"a size the material table lacks",
         SpecOf(pipe, {{L"S120", L"50x99"}, height}, {}, {}, elbow),
         L"\"50x99\" is not in the pipe's material table SGP-RT.csv"},
        // A part table's pipe part carries neither (an imported refrigerant elbow): said as
        // such, not as a table "-RT.csv" or a name refused.
        {"no size", SpecOf(pipe, {{L"S120", L""}, height}, {}, {}, elbow),
         L"pipe fitting without a size (S120)"},
        {"no material", SpecOf({L"1", L"", L"", L"", L""}, {{L"S120", L"50x50"}, height}, {}, {},
                               elbow),
         L"pipe fitting without a material in its link record"},
        {"a fitting of the library, with its parameters",
         SpecOf(pipe, {{L"S120", L"50x50"}, height}, {L"DV:1", L"D1:60.5"}, {}, elbow), nullptr},
        {"a duct fitting", SpecOf({L"2"}, {{L"S120", L"50x50"}, height}, {}, {}, elbow), nullptr},
        {"no height", SpecOf(pipe, {{L"S120", L"50x50"}}, {}, {}, elbow), nullptr},
        {"a single connection", SpecOf(pipe, {{L"S120", L"50"}, height}, {}, {}, {{0, 0, 0}}),
         nullptr},
        {"five connections",
         SpecOf(pipe, {{L"S120", L"50"}, height}, {}, {},
                {{-300, 0, 0}, {300, 0, 0}, {0, 300, 0}, {0, -300, 0}, {200, 200, 0}}),
         L"5 connections"},
        {"a leg that ends on the hub", SpecOf(pipe, {{L"S120", L"50"}, height}, {}, {},
                                              {{0, 0, 0}, {300, 0, 0}, {0, 300, 0}}),
         L"insertion point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_fittingLog.clear();
        Ckx2dparts part = Loaded(AddPart(c.spec));
        EXPECT_FALSE(part.convPipeFitting());
        EXPECT_TRUE(part.shapeName.empty());
        if (c.logged) {
            ASSERT_EQ(g_fittingLog.size(), 1u);
            const std::wstring& line = g_fittingLog[0];
            EXPECT_NE(line.find(L"part " + part.handleText() + L":"), std::wstring::npos);
            EXPECT_NE(line.find(c.logged), std::wstring::npos) << host::ToUtf8(line);
        } else {
            EXPECT_TRUE(g_fittingLog.empty());
        }
    }
}

// The riser symbol holds its two points 300 apart in plan, where routes meet it; it stands
// vertical at its insertion point between the heights its length value gives (the fixture's
// bottom setting is 100, its floor height the top setting 3000).
TEST_F(PipeFittingsTest, TheRiserStandsVerticalBetweenTheHeightsItsLengthGives)
{
    struct Case {
        const char* what;
        const wchar_t* length;
        const wchar_t* height;
        double lower;
        double upper;
    };
    const Case cases[] = {
        {"no length: from the bottom to the floor height", L"0", L"2500", 100, 3000},
        {"a length up", L"800", L"2500", 2500, 3300},
        {"a length down", L"-600", L"2500", 1900, 2500},
        {"up to the floor", L"+", L"2500", 2500, 3000},
        {"up from above the floor height: 100 up", L"+", L"3500", 3500, 3600},
        {"down to the bottom", L"-", L"2500", 100, 2500},
        {"no length above the floor height: from the bottom through its height", L"", L"3500", 100,
         3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec = SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP"},
                               {{L"SHAPE", L"MARU"}, {L"S120", L"50"}, {L"S304", c.length},
                                {L"S401", c.height}},
                               {}, {}, {{-150, 0, 0}, {150, 0, 0}});
        spec.at = {500, 600, 0};
        spec.partName = L"RBS-57";
        Ckx2dparts part = Loaded(AddPart(spec));
        EXPECT_TRUE(part.isPipeRiser());
        EXPECT_TRUE(part.isVertical());
        ASSERT_TRUE(part.convPipeRiser());
        EXPECT_EQ(part.shapeName, L"pipe_riser.kxx");
        EXPECT_NEAR(part.position.x, 500, 1e-9);
        EXPECT_NEAR(part.position.y, 600, 1e-9);
        EXPECT_NEAR(part.position.z, c.lower, 1e-9);
        EXPECT_NEAR(Number(part, L"L1"), c.upper - c.lower, 1e-6);
        EXPECT_NEAR(Number(part, L"D1"), 60.5, 1e-6);
    }
    // A riser that does not rise, and one of a size the material table lacks, are skipped with a
    // line naming them.
    for (const auto& [length, size] : {std::pair{L"0.5", L"50"}, std::pair{L"800", L"51"}}) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(length) + L" " + size));
        PartSpec spec = SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP"},
                               {{L"SHAPE", L"MARU"}, {L"S120", size}, {L"S304", length},
                                {L"S401", L"2500"}},
                               {}, {}, {{-150, 0, 0}, {150, 0, 0}});
        spec.partName = L"RBS-57";
        g_fittingLog.clear();
        Ckx2dparts part = Loaded(AddPart(spec));
        EXPECT_FALSE(part.convPipeRiser());
        EXPECT_TRUE(part.shapeName.empty());
        ASSERT_EQ(g_fittingLog.size(), 1u);
        EXPECT_NE(g_fittingLog[0].find(L"part " + part.handleText() + L":"), std::wstring::npos);
        if (std::wstring_view(size) == L"51")
            EXPECT_NE(g_fittingLog[0].find(L"material table SGP-RT.csv"), std::wstring::npos);
    }
    // The pipe route's level-change elbows and tees are named "RBSL..." and "RBST...": no risers.
    for (const wchar_t* name : {L"RBSLU", L"RBSTD", L"RT"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        PartSpec spec = SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP"},
                               {{L"SHAPE", L"MARU"}, {L"S120", L"50"}, {L"S401", L"2500"}}, {},
                               {}, {{-150, 0, 0}, {150, 0, 0}});
        spec.partName = name;
        Ckx2dparts part = Loaded(AddPart(spec));
        EXPECT_FALSE(part.isPipeRiser());
        EXPECT_FALSE(part.isVertical());
        EXPECT_FALSE(part.convPipeRiser());
    }
}

// A pipe piece the main plug-in links to the riser, ending where the riser's symbol has a point,
// gets a level stub from the riser's axis out to that end at its own height; one ending on the
// axis gets none, a linked piece that ends far off is no route of the riser's, and pieces past the
// first two get none.
TEST_F(PipeFittingsTest, TheRoutesEndingAtTheRisersPointsGetLevelStubs)
{
    UseMainPlugIn();
    const host::StringList pipe = {L"1", L"給水", L"鋼管", L"KX01", L"SGP"};
    const auto piece = [&](const wchar_t* height, host::Point3d at, host::Point3d to) {
        PartSpec spec = SpecOf(pipe, {{L"SHAPE", L"MARU"}, {L"S120", L"50"}, {L"S401", height}},
                               {}, {}, {{0, 0, 0}, to});
        spec.at = at;
        spec.partName = L"RT";
        return AddPart(spec);
    };
    const std::wstring west = piece(L"2500", {350, 600, 0}, {-1000, 0, 0});
    const std::wstring east = piece(L"2200", {650, 600, 0}, {1000, 0, 0});
    const std::wstring onAxis = piece(L"2500", {500, 600, 0}, {0, 1000, 0});
    const std::wstring farOff = piece(L"2500", {5000, 600, 0}, {1000, 0, 0});
    // A copy of the west piece at another height, linked after the two the symbol has room for.
    const std::wstring third = piece(L"1800", {350, 600, 0}, {-1000, 0, 0});
    PartSpec spec = SpecOf(pipe, {{L"SHAPE", L"MARU"}, {L"S120", L"50"}, {L"S304", L"0"},
                                  {L"S401", L"2500"}},
                           {}, {}, {{-150, 0, 0}, {150, 0, 0}});
    spec.at = {500, 600, 0};
    spec.partName = L"RBS-57";
    const std::wstring riser = AddPart(spec);
    Link(riser, {west, east, onAxis, farOff, third});
    Ckx2dparts part = Loaded(riser);
    ASSERT_TRUE(part.convPipeRiser());
    EXPECT_EQ(part.shapeName, L"pipe_riser_2.kxx");
    EXPECT_NEAR(part.position.z, 100, 1e-9);
    EXPECT_NEAR(Number(part, L"L1"), 2900, 1e-6);
    EXPECT_NEAR(Number(part, L"L2"), 150, 1e-6);
    EXPECT_NEAR(Number(part, L"A2"), 180, 1e-6);
    EXPECT_NEAR(Number(part, L"Z2"), 2400, 1e-6);
    EXPECT_NEAR(Number(part, L"L3"), 150, 1e-6);
    EXPECT_NEAR(Number(part, L"A3"), 0, 1e-6);
    EXPECT_NEAR(Number(part, L"Z3"), 2100, 1e-6);
}

TEST_F(PipeFittingsTest, EquipmentIsTheBoxOfItsSizesOrOfItsPlanOutline)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        std::vector<std::pair<host::Point3d, host::Point3d>> outline;
        bool made;
        double width, depth, height, cornerX, cornerY;
    };
    const std::vector<std::pair<host::Point3d, host::Point3d>> pump = {
        {{-300, -200, 0}, {300, -200, 0}}, {{300, -200, 0}, {300, 200, 0}},
        {{100, 200, 0}, {-300, 400, 0}}};
    const std::vector<Case> cases = {
        {"its plan outline, as high as it is deep", {{L"S401", L"600"}}, pump, true, 600, 600,
         600, -300, -200},
        {"its own sizes over its outline's centre",
         {{L"S401", L"600"}, {L"SSW0", L"1600"}, {L"SSL0", L"800"}, {L"SSH0", L"700"}}, pump, true,
         1600, 800, 700, -800, -300},
        {"its own sizes about its insertion point, without an outline",
         {{L"S401", L"600"}, {L"SSW0", L"1600"}, {L"SSL0", L"800"}, {L"SSH0", L"700"}}, {}, true,
         1600, 800, 700, -800, -400},
        {"neither sizes nor outline", {{L"S401", L"600"}}, {}, false, 0, 0, 0, 0, 0},
        {"no height", {{L"SSW0", L"1600"}, {L"SSL0", L"800"}}, pump, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec = SpecOf({L"0"}, c.attributes, {}, {}, {{-300, 0, 0}});
        spec.centreLines = c.outline;
        spec.at = {3000, 2000, 0};
        Ckx2dparts part = Loaded(AddPart(spec));
        ASSERT_EQ(part.convEquipmentBox(), c.made);
        if (!c.made)
            continue;
        EXPECT_EQ(part.shapeName, L"equipment_box.kxx");
        EXPECT_NEAR(part.position.z, 600, 1e-9);
        EXPECT_NEAR(Number(part, L"BoxWidth"), c.width, 1e-6);
        EXPECT_NEAR(Number(part, L"BoxDepth"), c.depth, 1e-6);
        EXPECT_NEAR(Number(part, L"BoxHeight"), c.height, 1e-6);
        EXPECT_NEAR(Number(part, L"BoxX"), c.cornerX, 1e-6);
        EXPECT_NEAR(Number(part, L"BoxY"), c.cornerY, 1e-6);
    }
    // A pipe part is no equipment.
    Ckx2dparts pipe = Loaded(AddPipePart(L"50", L"V", {{-50, 0, 0}, {50, 0, 0}}));
    EXPECT_FALSE(pipe.convEquipmentBox());
}

}  // namespace
}  // namespace kx3d
