// The wiring height from the project file (自階, 天井, 上階 and the missing cases) and the height
// differences of a piece to the parts joined to it.
#include "AddIn/WireMark/placement/wiring_height.h"

#include "AddIn/WireMark/tests/placement_fixture.h"

namespace {

using wiremark_test::PlacementFixture;

class WiringHeightTest : public PlacementFixture {
protected:
    // Writes the project file that the cases below read and returns its path. The sections count
    // from 1 while the wiring types count from 0, so type 0 reads WIRE-001 and type 3 reads
    // WIRE-004.
    std::wstring Project()
    {
        const auto file = SystemFolder() / "W.prj";
        WriteBytes(file,
                   "[WIRE-001]\nBASE=自階\nHEIGHT=2400\n"
                   "[WIRE-002]\nBASE=天井\nHEIGHT-2=-300\nHEIGHT=100\n"
                   "[WIRE-003]\nBASE=上階\nHEIGHT-3=-500\n"
                   "[WIRE-004]\nBASE=天井\nHEIGHT-2=\nHEIGHT=250\n"
                   "[WIRE-005]\nHEIGHT=2000\n"
                   "[WIRE-006]\nBASE=上階\n");
        return host::PathToText(file);
    }
};

TEST_F(WiringHeightTest, TheBaseChoosesTheKeyAndTheFloorsCorrection)
{
    const std::wstring file = Project();
    // The base picks the correction: 自階 adds nothing, 天井 adds the ceiling height and 上階 adds the
    // storey level. WIRE-002 gives 2700 - 300 = 2400, WIRE-003 gives 4000 - 500 = 3500, and
    // WIRE-004 falls back to HEIGHT and gives 2700 + 250 = 2950.
    const wiremark::FloorHeights floor{.storeyLevel = 4000, .ceilingHeight = 2700};
    struct Case {
        const char* name;
        int type;
        std::optional<int> height;
    };
    // WIRE-002 also holds HEIGHT=100, which would give 2800, so the expected 2400 proves that a
    // filled HEIGHT-2 wins.
    const Case cases[] = {
        {"自階: its HEIGHT", 0, 2400},
        {"天井: HEIGHT-2 above the ceiling", 1, 2400},
        {"上階: HEIGHT-3 above the upper floor's level", 2, 3500},
        {"an empty HEIGHT-2 reads HEIGHT", 3, 2950},
        {"no BASE", 4, std::nullopt},
        {"上階 without any height key", 5, std::nullopt},
        {"no section", 6, std::nullopt},
        {"beyond the eight types", 8, std::nullopt},
        {"no type", -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wiremark::WiringHeightFrom(file, c.type, floor), c.height);
    }
    // A project file that does not exist gives no height, just like a missing section.
    EXPECT_EQ(wiremark::WiringHeightFrom(host::PathToText(SystemFolder() / "none.prj"), 0, floor),
              std::nullopt);
    EXPECT_EQ(wiremark::GetWiringHeight(0), std::nullopt) << "no main plug-in: no floor";
}

TEST_F(WiringHeightTest, ThePieceSumsItsHeightDifferencesToTheJoinedParts)
{
    const host::ObjectId first = Wire({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId second = Wire({1000, 0, 0}, {2000, 0, 0});
    const host::ObjectId alone = Wire({0, 5000, 0}, {1000, 5000, 0});
    // Only the two wires meeting at x = 1000 are grouped. The ungrouped wire has no joined part
    // and must give no value, which is distinct from a difference of 0.
    Group({first, second});
    EXPECT_EQ(wiremark::SumHeightDifference(first, 2700), 200) << "|2700 - 2500|";
    EXPECT_EQ(wiremark::SumHeightDifference(alone, 2700), std::nullopt);
}

}  // namespace
