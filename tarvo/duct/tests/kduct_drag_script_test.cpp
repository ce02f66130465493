// The flexible-duct route drag as a user runs it in hostcad: KX_MAKE_KATOU started at a route
// piece, the cursor moved with @move, and the rubber band read while the drag runs by the test
// plug-in's transparent commands (which also set the palette's side alignment and put a reducer
// symbol in front of the band, as the palette's buttons and the fitting preview do).
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

struct Band {
    double x0, y0, x1, y1, offset;
};

class KDuctDragScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("", "");
        std::error_code error;
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        host::Database drawing = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(drawing);
        const std::vector<std::pair<std::wstring, std::wstring>> round = {
            {L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}};
        // A level piece ending at 2000,0, two pieces without length marks (beside which the band
        // moves off its own direction) and a reducer symbol whose ports lie 40 apart across x.
        (void)builder.Piece(L"RT-0001", {0, 0, 0}, {2000, 0, 0}, 2, round);
        (void)builder.PartAt(L"RT-0002", {4000, 0, 0}, {{4000, 0, 0}, {6000, 0, 0}}, 2, round);
        (void)builder.PartAt(L"RT-0003", {8000, -2000, 0}, {{8000, -2000, 0}, {8000, 0, 0}}, 2,
                             round);
        (void)builder.Place({.name = L"RBHP-0001",
                             .connectMarks = {{0, 0, 0}, {500, 40, 0}},
                             .at = {20000, 20000, 0}});
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    // One KX_MAKE_KATOU run per entry: the start click, the set-up answers and one move; the
    // rubber band after the move, one per run.
    std::vector<Band> Run(const std::vector<std::string>& runs)
    {
        std::string script = "KXTEST_KATOU_PALETTE\n";
        for (const std::string& run : runs)
            script += run;
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const auto result = host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_KATOU_MODULE_PATH, "--script", (Root() / "job.scr").string()},
            Root() / "stderr.txt");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        output = result.out;
        const std::regex line("KXTEST_KATOU: band (-?[\\d.]+),(-?[\\d.]+) -> (-?[\\d.]+),"
                              "(-?[\\d.]+) offset (-?[\\d.]+)");
        std::vector<Band> bands;
        for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), line);
             it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            bands.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                             std::stod(m[5])});
        }
        return bands;
    }
    static std::string OneRun(const std::string& click, int mode, int counter, int followUp,
                              int reducer, const std::string& move)
    {
        return "KX_MAKE_KATOU\n@click " + click + "\n'KXTEST_KATOU_SET\n" +
               std::to_string(mode) + "\n" + std::to_string(counter) + "\n" +
               std::to_string(followUp) + "\n" + std::to_string(reducer) + "\n@move " + move +
               "\n'KXTEST_KATOU_PEEK\n@key ESC\n";
    }

    // The same with two moves: the first (to halfway) finds a symbol in front of the band and
    // new palette values, so it rebuilds the last part's fitting preview, which replaces the
    // drag's previews. The reducer is put in front of the band again after it; the second move,
    // with the values unchanged, keeps the previews and reads it.
    static std::string RunAfterRebuild(const std::string& click, int mode, int counter,
                                       int reducer, const std::string& halfway,
                                       const std::string& move)
    {
        const std::string set = "'KXTEST_KATOU_SET\n" + std::to_string(mode) + "\n" +
                                std::to_string(counter) + "\n0\n" + std::to_string(reducer) +
                                "\n";
        return "KX_MAKE_KATOU\n@click " + click + "\n" + set + "@move " + halfway + "\n" + set +
               "@move " + move + "\n'KXTEST_KATOU_PEEK\n@key ESC\n";
    }

    std::string output;
};

TEST_F(KDuctDragScriptTest, TheReducerOffsetSignFollowsTheSideCounter)
{
    const std::vector<Band> bands = Run({
        RunAfterRebuild("2000,0", 2, 1, 1, "2500,0", "3000,0"),
        RunAfterRebuild("2000,0", 2, 2, 1, "2500,0", "3000,0"),
        RunAfterRebuild("2000,0", 2, 0, 1, "2500,0", "3000,0"),
        RunAfterRebuild("2000,0", 2, 1, 0, "2500,0", "3000,0"),  // no reducer before the band
    });
    ASSERT_EQ(bands.size(), 4u) << output;
    // The segment drag takes the palette's W as the current width before the band is placed
    // (300, as at the start): the width does not narrow, so counter 1 negates the offset,
    // counter 2 keeps it, counter 0 gives none. The band's end is moved to the pointer before the
    // offset is read, so the pointer stays on the x axis: the band runs along x.
    EXPECT_NEAR(bands[0].offset, -40.0, 1e-3);
    EXPECT_NEAR(bands[1].offset, 40.0, 1e-3);
    EXPECT_DOUBLE_EQ(bands[2].offset, 0.0);
    EXPECT_DOUBLE_EQ(bands[3].offset, 0.0);
    if (HasFailure()) {
        ADD_FAILURE() << output;
    }
}

TEST_F(KDuctDragScriptTest, TheLeftAlignedBandMovesOffAtNinetyOrAtSeventyFiveAndOneHundredFive)
{
    struct Case {
        const char* click;
        int followUp;
        const char* move;
        double startX, startY;  // where the drag started (the piece's free end)
        double turnDeg;         // the band's start off its direction, before the left negation
    };
    const Case cases[] = {
        {"6000,0", 0, "7000,1000", 6000, 0, 90},
        {"6000,0", 1, "7000,1000", 6000, 0, 75},   // level piece: K - 180 + 180 = 0
        {"8000,0", 1, "9000,1000", 8000, 0, 105},  // upright piece: K - 270 + 180 past 180
    };
    std::vector<std::string> runs;
    for (const Case& c : cases)
        runs.push_back(OneRun(c.click, 1, 0, c.followUp, 0, c.move));
    const std::vector<Band> bands = Run(runs);
    ASSERT_EQ(bands.size(), std::size(cases)) << output;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.turnDeg);
        const Band& band = bands[i];
        const double dx = band.x0 - c.startX;
        const double dy = band.y0 - c.startY;
        EXPECT_NEAR(std::hypot(dx, dy), 75.0, 1e-2);  // half the diameter 150
        // Start and end are moved alike, so the band keeps the direction from the drag's base
        // point to the (snapped) drag point.
        const double direction = std::atan2(band.y1 - band.y0, band.x1 - band.x0);
        // Left alignment negates the distance: the offset points at turn + 180 degrees.
        const double expected = direction + host::DegToRad(c.turnDeg) + host::kPi;
        EXPECT_NEAR(std::remainder(std::atan2(dy, dx) - expected, 2 * host::kPi), 0.0, 1e-3);
    }
    if (HasFailure()) {
        ADD_FAILURE() << output;
    }
}

}  // namespace
}  // namespace tarvo::testing
