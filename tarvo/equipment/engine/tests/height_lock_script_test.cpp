// A typed height against the height of the equipment a route part follows, as a user meets it in
// hostcad with Tarvo.arx on a copy of the sample installation (option PARTS_CONNECT_PLACE on): a
// pump placed at 1200, then the pipe palette's riser with 2500 typed into its height field, moved
// onto the pump's port and placed there. With 部品接触 checked the typed height is locked and the
// riser keeps it; without, or with 部品接触 unchecked again, the riser takes the pump's. The saved
// drawing is read back.
#include "tarvo/equipment/engine/tests/pump_pane_fixture.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The 部品接触 clicks before the height is typed, and after it.
std::string RiserOnThePumpScript(const char* before, const char* after)
{
    return std::string(
               "@key ESC\n_ERASE\nALL\n\n"
               "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
               "@move 100,100\n@ui #500 2016 set \"1200\"\n"
               "@move 1000,1000\n1000,1000\n@esc\n"
               "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
               "@ui \"配管\" 352 check 0\n@ui \"配管\" 364 click\n") +
           before + "@ui #500 2016 set \"2500\"\n" + after +
           "@move 1140,1010\n@move 1150,1000\n@click 1150,1000\n@move 1150,1000\n1150,1000\n"
           "@esc\n";
}

class HeightLockScriptTest : public PumpPaneFixture {
protected:
    void SetUp() override
    {
        PumpPaneFixture::SetUp();
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                             L"PARTS_CONNECT_PLACE", L"ON"));
    }
};

TEST_F(HeightLockScriptTest, WithPartContactATypedHeightHoldsOnTheEquipmentsPort)
{
    constexpr char kOn[] = "@ui #500 2032 check 1\n", kOff[] = "@ui #500 2032 check 0\n";
    struct Case {
        const char* name;
        const char *before, *after;
        int height;
    };
    const Case cases[] = {
        {"contact", kOn, "", 2500},     // part contact: the typed height is locked
        {"free", "", "", 1200},         // no part contact: the pump's height
        {"released", kOn, kOff, 1200},  // part contact turned off again releases the lock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = Out(c.name);
        const auto run = Run(RiserOnThePumpScript(c.before, c.after), out);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        ExpectAuditedAndPictured(out, {});
        const std::map<std::string, SavedPart> saved = OpenSaved(out / "route.dxf");
        const std::vector<host::ObjectId> pumps = Named(saved, L"KK");
        const std::vector<host::ObjectId> risers = Named(saved, L"RBS");
        ASSERT_EQ(pumps.size(), 1u) << run.out;
        ASSERT_EQ(risers.size(), 1u) << run.out;
        EXPECT_EQ(host::WtoI(Attribute(pumps.front(), L"S401")), 1200);
        EXPECT_EQ(host::WtoI(Attribute(risers.front(), L"S401")), c.height);
    }
}

}  // namespace
}  // namespace tarvo::testing
