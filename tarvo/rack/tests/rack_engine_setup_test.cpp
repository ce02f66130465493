// The engine set-up of a rack drawing command: the display factor and rule scale by drawing scale,
// the rack data folder, and a settings file without a standard-parts folder.
#include "tarvo/rack/rack_drag_callbacks.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

#include <optional>

namespace tarvo::rack {
namespace {

// Each test prepares a settings text or file, and where needed a drawing scale, then runs
// RackCore_Setup and reads the outcome from RackState().
class RackEngineSetupTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
    }
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    // A settings file of the environment lines alone.
    void UseEnvironment(const std::string& lines)
    {
        // The given lines land in the same section as the system folder entry, and the settings
        // are then pointed at this file.
        tarvo::testing::WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                                   "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n" + lines);
        tarvo::Settings().settingsFile = L"QZMEAEEEE2017.ini";
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    CCRackView palette;
};

TEST_F(RackEngineSetupTest, DisplayFactorAndRuleScaleByDrawingScale)
{
    UseSettingsText("");
    struct Case {
        // The expected rule scale is the drawing scale divided by 100, times the display factor:
        // 50 gives 0.5 * 1.25 = 0.625, and 250 gives 2.5 * 0.8 = 2.0.
        double scale, factor, ruleScale;
    } cases[] = {{50, 1.25, 0.625}, {250, 0.8, 2.0}, {10, 1.0, 0.1}, {150, 1.0, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Set before the set-up runs, because RackCore_Setup is given only the palette and has to
        // find the scale itself.
        KxceComn_SetDrawingScale(c.scale, &builder->Db());
        RackCore_Setup(palette);
        EXPECT_DOUBLE_EQ(RackState().displayFactor, c.factor);
        EXPECT_DOUBLE_EQ(RackState().ruleScale, c.ruleScale);
    }
}

TEST_F(RackEngineSetupTest, DataFolderUnderTheStandardPartsFolder)
{
    // With or without a trailing backslash the result is the same path, with a single separator at
    // the join and one at the end.
    struct Case {
        const char* parts;
    } cases[] = {{"D:\\kx\\Parts"}, {"D:\\kx\\Parts\\"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        UseEnvironment(std::string("標準部品=") + c.parts + "\n");
        RackCore_Setup(palette);
        EXPECT_EQ(RackState().dataFolder, L"D:\\kx\\Parts\\経路\\ｹｰﾌﾞﾙﾗｯｸ\\");
    }
}

TEST_F(RackEngineSetupTest, WithoutAStandardPartsFolderNothingIsSetUp)
{
    UseEnvironment("");
    int filled = 0;
    RegisterRackCallbackFiller([&](std::vector<RackDragCallback>&) { ++filled; });
    // At this scale a completed set-up gives a factor of 1.25, so the 1.0 expected below shows
    // that it stopped before that step.
    KxceComn_SetDrawingScale(50, &builder->Db());
    RackCore_Setup(palette);
    EXPECT_EQ(filled, 0);
    EXPECT_TRUE(RackState().dataFolder.empty());
    EXPECT_DOUBLE_EQ(RackState().displayFactor, 1.0);
    // The filler holds a reference to the local counter, so it must be unregistered before the
    // test returns.
    ResetRackDragCallbacks();
}

}  // namespace
}  // namespace tarvo::rack
