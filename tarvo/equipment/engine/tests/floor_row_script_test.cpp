// The placement palette of floor mode (option EL_ROUTE) as a user meets it in hostcad with
// Tarvo.arx on a copy of the sample installation: the pipe palette's riser button opens it with
// the floor row under its angle pick, 36 pixels higher than without floor mode, and the height
// typed into the field moved there is the placed riser's height.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

constexpr char kRiserAtTheOrigin[] =
    "@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 352 check 0\n@ui \"配管\" 364 click\n"
    "@ui #500 2016 set \"2500\"\n"
    "@picture #500 \"OUT/palette.png\"\n"
    "@move 30,20\n@move 0,0\n0,0\n@esc\n";

class FloorRowScriptTest : public PlacementScriptFixture {
protected:
    // The size of the palette's picture with floor mode on or off.
    std::optional<host::SizePx> PaletteWith(bool floorMode, const char* name)
    {
        EXPECT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                             L"EL_ROUTE", floorMode ? L"ON" : L"OFF"));
        const fs::path out = Out(name);
        const auto run = Run(kRiserAtTheOrigin, out);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        ExpectAuditedAndPictured(out, {"palette.png"});
        const auto picture = host::ReadImageFile(host::FromUtf8((out / "palette.png").string()));
        if (!picture)
            return std::nullopt;
        return host::SizePx{picture->Width(), picture->Height()};
    }
};

TEST_F(FloorRowScriptTest, FloorModeGrowsThePaletteByItsRowAndTheMovedHeightFieldStillCounts)
{
    const std::optional<host::SizePx> plain = PaletteWith(false, "plain");
    const std::optional<host::SizePx> floor = PaletteWith(true, "floor");
    ASSERT_TRUE(plain && floor);
    EXPECT_EQ(floor->cx, plain->cx);
    EXPECT_EQ(floor->cy, plain->cy + 36) << "the floor row";

    const std::map<std::string, SavedPart> saved = OpenSaved(Out("floor") / "route.dxf");
    const std::vector<host::ObjectId> risers = Named(saved, L"RBS");
    ASSERT_EQ(risers.size(), 1u);
    EXPECT_EQ(host::WtoI(Attribute(risers.front(), L"S401")), 2500) << "the height typed";
}

}  // namespace
}  // namespace tarvo::testing
