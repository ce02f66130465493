// The duct calculator's steps per element on element tables built in the test: terminal air
// volumes shared between the elements that list a terminal, the sums towards the fan, and the
// size of a duct element within the sizing limits, never below the ducts it feeds.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "hostutil/xdata_core.h"

namespace {

using kxcal_test::Attributes;

// Exercises the single steps of duct sizing on small element tables, without walking a route. A
// terminal's air volume is divided among the elements that list it, the shares are summed at the
// parent, and a duct gets the first size that keeps velocity and unit loss within the limits.
// Every step looks an element up by its id, so a piece that is drawn but not entered in the table
// shows the failure path. Tests set air volumes and widths directly on the records to reach one
// particular case.
class DuctSizingTest : public kxcal_test::CalTablesFixture {
protected:
    // A duct piece, the n-th of the case: round ("MARU") with S120, rectangular with S121 and
    // S122, 1000 mm long.
    host::ObjectId Duct(int n, bool round, const std::wstring& size = L"100")
    {
        Attributes attributes = {{L"S016", round ? L"MARU" : L"KAKU"}, {L"S304", L"1000"}};
        if (round) {
            attributes.emplace_back(L"S120", size);
        } else {
            // One size serves both sides, so a rectangular piece starts out square.
            attributes.emplace_back(L"S121", size);
            attributes.emplace_back(L"S122", size);
        }
        // The pieces are drawn 50 long and 100 apart so that none touches another; the length of
        // 1000 is given by S304 and not by the drawing.
        return Pipe(L"RD-" + std::to_wstring(n), {100.0 * n, 0, 0}, {100.0 * n + 50, 0, 0}, 2,
                    std::move(attributes));
    }
    DuctSizingParams Defaults(const cKXCAL_ComFunc& calc) const
    {
        DuctSizingParams params;
        calc.GetDefaultDuctParams(params);
        return params;
    }
};

TEST_F(DuctSizingTest, TheDefaultConditionsAreThoseOfTheCalculator)
{
    cKXCAL_ComFunc calc(3);
    DuctSizingParams params;
    // The flags start at 7, so the zeroes below show that the call writes them.
    params.flags[0] = params.flags[1] = 7;
    calc.GetDefaultDuctParams(params);
    EXPECT_EQ(params.allowedUnitLoss, 1.2);
    EXPECT_EQ(params.allowedVelocity, 10.0);
    EXPECT_EQ(params.heightLimit, 400.0);
    EXPECT_EQ(params.airVolume, 450.0);
    EXPECT_EQ(params.flags[0], 0);
    EXPECT_EQ(params.flags[1], 0);
}

TEST_F(DuctSizingTest, ATerminalListedByTwoElementsGivesEachHalfItsAirVolume)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId first = Duct(1, true);
    const host::ObjectId second = Duct(2, true);
    const host::ObjectId outlet = Equipment(1, {{L"S100", L"600"}});
    const host::ObjectId dry = Equipment(2, {{L"S100", L"-"}});
    ASSERT_TRUE(calc.AddElement(first, {}));
    ASSERT_TRUE(calc.AddElement(second, {}));
    ASSERT_TRUE(calc.AddElement(outlet, first));
    // This lists the outlet under a second parent without a new record. With two elements listing
    // it, 600 / 2 = 300 goes to each.
    ASSERT_TRUE(calc.AddChildId(second, outlet));
    ASSERT_TRUE(calc.AddElement(dry, first));

    ASSERT_TRUE(calc.SetTerminalAirflow(outlet));
    EXPECT_EQ(calc.ElementOf(outlet)->airVolume, 300.0);
    EXPECT_FALSE(calc.SetTerminalAirflow(dry)) << "S100 '-' is no value";
    // The leftover 99 must be cleared to 0, or an old value would be counted again in the sum
    // towards the fan.
    calc.ElementOf(second)->airVolume = 99;
    ASSERT_TRUE(calc.SetTerminalAirflow(second)) << "a route piece carries none of its own";
    EXPECT_EQ(calc.ElementOf(second)->airVolume, 0.0);

    double sum = -1;
    ASSERT_TRUE(calc.SumChildAirflow(first, sum));
    // The outlet adds its share of 300 and the dry terminal nothing.
    EXPECT_EQ(sum, 300.0);
    EXPECT_FALSE(calc.SumChildAirflow(Duct(3, true), sum)) << "no record";
    // On failure the sum is set to 0 and does not keep the 300 of the call before.
    EXPECT_EQ(sum, 0.0);
}

TEST_F(DuctSizingTest, ADuctIsSizedWithinTheLimitsAndNeverBelowWhatItFeeds)
{
    cKXCAL_ComFunc calc(3);
    const DuctSizingParams params = Defaults(calc);
    const host::ObjectId round = Duct(1, true);
    const host::ObjectId feeder = Duct(2, true);
    const host::ObjectId wide = Duct(3, true);
    ASSERT_TRUE(calc.AddElement(feeder, {}));
    ASSERT_TRUE(calc.AddElement(round, feeder));
    ASSERT_TRUE(calc.AddElement(wide, {}));

    ASSERT_TRUE(calc.SizeDuctForAirflow(round, 450.0, params));
    const CalElement& sized = *calc.ElementOf(round);
    EXPECT_EQ(sized.airVolume, 450.0);
    EXPECT_GT(sized.width, 50.0);
    EXPECT_EQ(sized.height, 0.0);
    EXPECT_GT(sized.velocity, 0.0);
    EXPECT_LE(sized.velocity, params.allowedVelocity);
    EXPECT_LE(sized.unitLoss, params.allowedUnitLoss);
    // One step smaller breaks a limit: the size is the first that holds.
    const double smaller = sized.width - (sized.width < 400 ? 25 : 50);
    EXPECT_FALSE(calc.CheckDuctLimits(params, calc.GetDuctVelocity(0, 450, smaller, 0),
                                      calc.GetUnitFrictionLoss(1000, 450, smaller, 0)));

    calc.ElementOf(round)->width = 600;
    // An air volume of 100 would not call for 600 by itself; the width comes from the child, set
    // to 600 just above.
    ASSERT_TRUE(calc.SizeDuctForAirflow(feeder, 100.0, params));
    EXPECT_EQ(calc.ElementOf(feeder)->width, 600.0) << "raised to its child";

    // The -1 shows that the outputs are reset to 0 even when the call fails.
    double width = -1, height = -1;
    DuctCheckValues result;
    EXPECT_FALSE(calc.SizeDuctElement(Duct(4, true), 450, params, width, height, result, true))
        << "no record";
    EXPECT_EQ(width, 0.0);
    const host::ObjectId unsized = Duct(5, true, L"");
    ASSERT_TRUE(calc.AddElement(unsized, {}));
    // A piece without a size counts as success with width 0, while a piece without a record
    // returns false.
    EXPECT_TRUE(calc.SizeDuctElement(unsized, 450, params, width, height, result, true))
        << "a duct piece without a size is left as it is";
    EXPECT_EQ(width, 0.0);
}

TEST_F(DuctSizingTest, APartBelowASingleBranchFittingIsSizedAgainForItsChildrensCommonFlow)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId fitting = Builder().PartAt(L"RBT-1", {0, 0, 0}, {{0, 0, 0}}, 2);
    ASSERT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA", {L"複線PG:LJD141"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId below = Duct(1, true);
    const host::ObjectId first = Duct(2, true);
    const host::ObjectId second = Duct(3, true);
    ASSERT_TRUE(calc.AddElement(fitting, {}));
    ASSERT_TRUE(calc.AddElement(below, fitting));
    ASSERT_TRUE(calc.AddElement(first, below));
    ASSERT_TRUE(calc.AddElement(second, below));
    // 1200 is neither the children's common 450 nor their sum of 900, so the value found
    // afterwards shows which rule was applied.
    calc.ElementOf(below)->airVolume = 1200;
    calc.ElementOf(first)->airVolume = 450;
    calc.ElementOf(second)->airVolume = 450;
    EXPECT_EQ(calc.SettleCommonChildFlows(Defaults(calc)), 1);
    EXPECT_EQ(calc.ElementOf(below)->airVolume, 450) << "its children's common air volume";
    // No width was set on this record before, so a positive one shows that the piece was sized and
    // not just given a new air volume.
    EXPECT_GT(calc.ElementOf(below)->width, 0);

    calc.ElementOf(second)->airVolume = 300;
    // The first call left 450 here, so 1200 is put back to tell an untouched record from a settled
    // one.
    calc.ElementOf(below)->airVolume = 1200;
    // The result is 1 again although the children, at 450 and 300, leave nothing to settle, so it
    // does not report a change.
    EXPECT_EQ(calc.SettleCommonChildFlows(Defaults(calc)), 1);
    EXPECT_EQ(calc.ElementOf(below)->airVolume, 1200) << "no common air volume: left as it is";
}

TEST_F(DuctSizingTest, ARectangularDuctStaysUnderTheHeightLimit)
{
    cKXCAL_ComFunc calc(3);
    DuctSizingParams params = Defaults(calc);
    params.heightLimit = 200;
    const host::ObjectId duct = Duct(1, false, L"200");
    ASSERT_TRUE(calc.AddElement(duct, {}));
    // At the allowed 10 m/s, 3000 m³/h needs 3000 / 3600 / 10, about 0.083 m². With the height
    // held to 200 mm the width must then pass 400 mm, so the duct can only grow sideways.
    ASSERT_TRUE(calc.SizeDuctForAirflow(duct, 3000.0, params));
    const CalElement& sized = *calc.ElementOf(duct);
    EXPECT_GT(sized.height, 0.0);
    EXPECT_LE(sized.height, 200.0);
    // The longer side is kept as the width.
    EXPECT_GE(sized.width, sized.height);
}

}  // namespace
