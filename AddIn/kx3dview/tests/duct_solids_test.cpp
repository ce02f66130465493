// The duct parts the palette draws on the architect's plan off the origin, given their 3D blocks
// by insert3dParts through the real load in hostcad: every part a 3D solid and nothing else, each
// fitting's body as large as its parts table's sizes and standing on the route's height, every
// straight piece's end meeting its neighbour's within 1 mm, and the run of each height reference
// with its bottom, centre or top at the height the palette was given; a cable rack's likewise.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace duct_solids {

namespace fs = std::filesystem;

// Where two bodies' end faces or a body and its table's sizes may differ.
constexpr double kJoint = 1.0;

// One "part" line of duct_part_solids.py.
struct PartSolids {
    std::string handle, code, vsNo;
    double width = 0, height = 0, level = 0;  // S121, S122, S401
    int solids = 0, others = 0;
    double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    double Span(int axis) const { return high[axis] - low[axis]; }
};

// One "joint" line: the corners of the straight piece's end face and the farthest of them from
// the other part's body (not a number when either has none).
struct Joint {
    std::string straight, other;
    int corners = 0;
    double gap = 0;
};

struct Described {
    std::vector<PartSolids> parts;
    std::vector<Joint> joints;
};

// A printed number; not a number for "-", a record the part lacks.
double NumberOf(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() ? value : std::nan("");
}

Described Describe(const fs::path& lines)
{
    Described described;
    std::ifstream in(lines, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "part") {
            PartSolids p;
            std::string width, height, level;
            fields >> p.handle >> p.code >> p.vsNo >> width >> height >> level >> p.solids >>
                p.others;
            p.width = NumberOf(width);
            p.height = NumberOf(height);
            p.level = NumberOf(level);
            for (double& v : p.low)
                fields >> v;
            for (double& v : p.high)
                fields >> v;
            described.parts.push_back(p);
        } else if (kind == "joint") {
            Joint j;
            std::string gap;
            fields >> j.straight >> j.other >> j.corners >> gap;
            j.gap = NumberOf(gap);
            described.joints.push_back(j);
        }
    }
    return described;
}

class DuctSolidsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A folder of each shard's own: the shards that hold cases of this suite run side by side.
        const char* shard = std::getenv("GTEST_SHARD_INDEX");
        const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) /
                              (std::string("duct_solids.") + (shard != nullptr ? shard : "0"));
        fs::remove_all(root);
        fs::create_directories(root / "data" / "Temp");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
        // The main plug-in reads the hand-over file, and deletes it, at every load.
        std::ofstream(root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        const fs::path was = fs::current_path();
        fs::current_path(root);
        const auto run = host::test::RunHostcad(
            {"--root", (root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
             KX_3DVIEW_MODULE_PATH, "--script",
             (fs::path(KX_TEST_DATA_DIR) / "duct_solid_routes.scr").string()},
            root / "stderr.txt");
        fs::current_path(was);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(
            host::test::RunReaderScript(fs::path(KX_TEST_DATA_DIR) / "duct_part_solids.py",
                                        {(root / "duct_solids.dxf").string()}, root / "solids.txt"),
            0);
        s_described = Describe(root / "solids.txt");
    }

    // The one part of the code whose body spans the plan point; null when not one.
    static const PartSolids* Find(const std::string& code, double nearX, double nearY)
    {
        const PartSolids* found = nullptr;
        for (const PartSolids& p : s_described.parts)
            if (p.code == code && p.low[0] <= nearX && nearX <= p.high[0] && p.low[1] <= nearY &&
                nearY <= p.high[1]) {
                if (found != nullptr)
                    return nullptr;
                found = &p;
            }
        return found;
    }

    static Described s_described;
};

Described DuctSolidsTest::s_described;

TEST_F(DuctSolidsTest, EveryDuctPartIsOneBlockOfSolidsOnly)
{
    ASSERT_EQ(s_described.parts.size(), 30u);
    for (const PartSolids& p : s_described.parts) {
        SCOPED_TRACE(p.handle + " " + p.code);
        EXPECT_GE(p.solids, 1);
        EXPECT_EQ(p.others, 0);  // no polygon mesh or other entity beside the solids
    }
}

TEST_F(DuctSolidsTest, EachFittingsBodyHasItsTableSizesAndStandsOnTheRouteHeight)
{
    // Plan spans from the parts table: an elbow's leg reaches its inner radius R2 plus the other
    // leg's width; the fork tee runs L3 along the run and R2 + W1 across; the rack bend's legs
    // reach 150 + tan 45 (300 + W/2) from its corner and half the width beyond it; heights from
    // S401 up to the taller section.
    struct Case {
        const char* what;
        const char* code;
        const char* vsNo;
        double nearX, nearY;  // a plan point the part spans
        double spanX, spanY, bottom, top;
    };
    const Case cases[] = {
        {"elbow 400 x 300 into 500 x 250 turning right", "LJD120", "1", 110000, 56500, 200 + 500,
         200 + 400, 2700, 3000},
        {"mirrored elbow 500 x 250 into 400 x 300", "LJD120", "2", 110000, 52000, 200 + 500,
         200 + 400, 2700, 3000},
        {"fork tee 400 x 300 with its branch", "LJD140", "2", 105000, 56500, 900, 175 + 400, 2700,
         3000},
        {"elbow 400 x 300 of the run at 下端 2700", "LJD120", "2", 104000, 60000, 600, 600, 2700,
         3000},
        {"elbow 400 x 300 of the run at 中心 2850", "LJD120", "2", 104000, 62000, 600, 600, 2700,
         3000},
        {"elbow 400 x 300 of the run at 上端 3000", "LJD120", "2", 104000, 64000, 600, 600, 2700,
         3000},
        {"rack bend 300 x 100 at FL 2500", "LJDF20", "-", 106000, 67000, 600 + 150, 600 + 150, 2500,
         2600},
        {"transition from the round D 200 to the rectangular 400 x 300", "LJD111", "1", 104100,
         72000, 175, 400, 2700 - 100, 2700 + 300},
        // The rise elbows' legs reach T = (R2 + W1/2) tan 22.5 = 145 from the corner, the sloped
        // one's end face standing across the slope: T + T cos 45 + 150 sin 45 along the run,
        // 300 + T sin 45 + 150 (1 - cos 45) up from the level leg's bottom (or down from its top).
        {"rise elbow 400 x 300 rising 45 degrees", "LJD120", "5", 104000, 75000, 353.6, 400, 2700,
         3058.6},
        {"rise elbow 400 x 300 falling 45 degrees onto the run at 3700", "LJD120", "6", 105000,
         75000, 353.6, 400, 3641.4, 4000},
        // The S-offset of the rise to 3200 keeps to its 900 between the runs it joins: a level
        // collar on each run's section, the bend between them (a box sloped between the two
        // would overrun its ends).
        {"S-offset 400 x 300 rising from the run at 2700 to the run at 3200", "LJD11E", "1",
         113450, 52000, 900, 400, 2700, 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PartSolids* p = Find(c.code, c.nearX, c.nearY);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->vsNo, c.vsNo);
        EXPECT_NEAR(p->Span(0), c.spanX, kJoint);
        EXPECT_NEAR(p->Span(1), c.spanY, kJoint);
        EXPECT_NEAR(p->low[2], c.bottom, kJoint);
        EXPECT_NEAR(p->high[2], c.top, kJoint);
    }
}

TEST_F(DuctSolidsTest, EveryStraightPieceMeetsItsNeighbourEndToEnd)
{
    // Elbow to run, tee to run, the size change at both reducing elbows, the S-offset to the runs
    // below and above it, the rack bend to its runs, the transition to the round and the
    // rectangular duct, the rise elbows to the level run below and the sloped piece between
    // them: every corner of each straight piece's end
    // face is a corner of its neighbour's body. The run above the rise is left out: its plan end
    // lies half a millimetre from the falling elbow's, so the drawing links neither to the other.
    ASSERT_EQ(s_described.joints.size(), 23u);
    const PartSolids* above = nullptr;
    for (const PartSolids& p : s_described.parts)
        if (p.code == "-" && p.low[0] <= 106000 && 106000 <= p.high[0] && p.low[1] <= 75000 &&
            75000 <= p.high[1])
            above = &p;
    ASSERT_NE(above, nullptr);
    for (const Joint& j : s_described.joints) {
        if (j.straight == above->handle)
            continue;
        SCOPED_TRACE(j.straight + " with " + j.other);
        EXPECT_GE(j.corners, 4);
        EXPECT_LE(j.gap, kJoint);
    }
}

TEST_F(DuctSolidsTest, ThePieceBetweenTheRiseElbowsRunsInTheirSlope)
{
    const PartSolids* sloped = nullptr;
    for (const PartSolids& p : s_described.parts)
        if (p.code == "-" && p.low[0] <= 104500 && 104500 <= p.high[0] && p.low[1] <= 75000 &&
            75000 <= p.high[1])
            sloped = &p;
    ASSERT_NE(sloped, nullptr);
    EXPECT_NEAR(sloped->Span(2), sloped->Span(0), kJoint);  // 45 degrees
    // From the rising elbow's sloped end to the falling one's: 1000 up between the level legs.
    EXPECT_NEAR(sloped->low[2], 2850 + 145 * std::sin(std::numbers::pi / 4) - 150 / std::sqrt(2.0),
                kJoint);
    EXPECT_NEAR(sloped->high[2], 3850 - 145 * std::sin(std::numbers::pi / 4) + 150 / std::sqrt(2.0),
                kJoint);
}

TEST_F(DuctSolidsTest, EachReferenceRunHasItsBottomCentreOrTopAtTheHeightItWasGiven)
{
    // The palette stores a rectangular run's bottom; the solids stand on it whichever reference
    // the height was given at, and a size change keeps the bottoms (the 500 x 250 run beside the
    // 400 x 300 ones).
    struct Case {
        const char* reference;
        double nearX, nearY;  // a plan point the run's straight piece spans
        double givenHeight;
        double share;  // of the section height above the bottom where the given height lies
    };
    const Case cases[] = {
        {"下端", 102000, 60000, 2700, 0.0},
        {"中心", 102000, 62000, 2850, 0.5},
        {"上端", 102000, 64000, 3000, 1.0},
        {"下端, the run made 500 x 250", 110000, 54000, 2700, 0.0},
        {"the cable rack at FL 2500, its bottom", 102000, 67000, 2500, 0.0},
        {"the round duct at FL 2700, its centre", 102000, 72000, 2700, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        int found = 0;
        for (const PartSolids& p : s_described.parts) {
            if ((p.code != "-" && p.code != "LRDF0") || p.low[0] > c.nearX || p.high[0] < c.nearX ||
                p.low[1] > c.nearY || p.high[1] < c.nearY)
                continue;
            ++found;
            SCOPED_TRACE(p.handle);
            EXPECT_NEAR(p.low[2] + c.share * p.Span(2), c.givenHeight, kJoint);
            if (!std::isnan(p.height))
                EXPECT_NEAR(p.Span(2), p.height, kJoint);
        }
        EXPECT_EQ(found, 1);
    }
}

}  // namespace duct_solids
