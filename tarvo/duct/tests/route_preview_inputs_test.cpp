// The route preview's inputs: the four fitting folders (the bus-duct one in bus-duct mode), the
// round side's folder by type number, and the options and palette switches as read.
#include "tarvo/duct/preview/route_preview_inputs.h"

#include "route_preview_fixture.h"

#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The trailing backslash lets a table's path be formed by appending its file name alone. Bus-duct
// mode changes one component of the rectangular folder, ダクト継手 to バスダクト継手, and leaves the rest of
// the path as it is.
TEST(RoutePreviewFolders, EachFolderEndsWithABackslashBelowThePartsFolder)
{
    const duct::FittingFolders plain = duct::MakeFittingFolders(L"D:\\lib", false);
    EXPECT_EQ(Utf8(plain.rectangular), Utf8(L"D:\\lib\\経路部品\\ダクト継手\\角ダクト継手\\"));
    EXPECT_EQ(Utf8(plain.round), Utf8(L"D:\\lib\\経路部品\\ダクト継手\\丸ダクト継手\\"));
    EXPECT_EQ(Utf8(plain.flexible), Utf8(L"D:\\lib\\経路部品\\ダクト継手\\フレキシブルダクト継手\\"));
    EXPECT_EQ(Utf8(plain.silencedFlexible),
              Utf8(L"D:\\lib\\経路部品\\ダクト継手\\消音フレキシブルダクト継手\\"));
    const duct::FittingFolders bus = duct::MakeFittingFolders(L"D:\\lib", true);
    EXPECT_EQ(Utf8(bus.rectangular), Utf8(L"D:\\lib\\経路部品\\バスダクト継手\\角ダクト継手\\"));
    // The round folder has to come out the same in both modes.
    EXPECT_EQ(bus.round, plain.round);
}

// The checks compare addresses, not texts, so both functions have to return a reference into
// in.folders; a copy with equal text would fail.
TEST(RoutePreviewFolders, TheTypeNumberChoosesTheRoundSidesFolder)
{
    duct::RoutePreviewInputs in;
    in.folders = duct::MakeFittingFolders(L"P", false);
    // Types 1 and 2 have folders of their own, while 0 and 3, on either side of them, fall back to
    // the plain round folder.
    const struct {
        int type;
        const std::wstring* folder;
    } cases[] = {{1, &in.folders.flexible},
                 {2, &in.folders.silencedFlexible},
                 {0, &in.folders.round},
                 {3, &in.folders.round}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        in.typeNumber = c.type;
        EXPECT_EQ(&in.RoundKindFolder(), c.folder);
    }
    // typeNumber is still 3 from the last row, so the round shape checked below leads to the plain
    // round folder.
    in.rectangular = 1;
    EXPECT_EQ(&in.ShapeFolder(), &in.folders.rectangular);
    in.rectangular = 0;
    EXPECT_EQ(&in.ShapeFolder(), &in.folders.round);
}

using RoutePreviewInputsTest = RoutePreviewTest;

TEST_F(RoutePreviewInputsTest, OptionsAndSwitchesAreReadAtEveryCall)
{
    UseOptions("REDUCER=OFF2\n[CUSTOM]\nCUSTOMNAME=RVM");
    SetChecked(ids::kSingleDoubleCheck, true);
    SetChecked(ids::kHopperElbowCheck, true);
    // The counters are handed over unreduced: 7 has to come back as 7, although the three-way
    // branch modes later take it modulo 4 as 3.
    Palette().m_nBranchMode = 7;
    Palette().m_nRiserConnect = 3;
    duct::RoutePreviewInputs in = duct::ReadRoutePreviewInputs(&Palette());
    EXPECT_TRUE(in.reducerOff);  // the value begins with OFF
    EXPECT_TRUE(in.rvm);
    EXPECT_EQ(in.doubleLine, 1);
    EXPECT_TRUE(in.fifteenDegreeElbow);
    EXPECT_FALSE(in.sameSizeElbowSwitch);
    EXPECT_EQ(in.branchCounter, 7);
    EXPECT_EQ(in.riserCounter, 3);
    EXPECT_EQ(Utf8(in.sizeTablePath), Utf8(kSizeTable));
    EXPECT_EQ(Utf8(in.folders.rectangular), Utf8(kRectFolder));

    // This text has no CUSTOM section, so rvm has to drop back to false; a value kept from the
    // first read would show here.
    UseOptions("REDUCER=ON");
    in = duct::ReadRoutePreviewInputs(&Palette());
    EXPECT_FALSE(in.reducerOff);
    EXPECT_FALSE(in.rvm);

    // Without a palette: single-line, rectangular, counters 0.
    in = duct::ReadRoutePreviewInputs(nullptr);
    EXPECT_EQ(in.doubleLine, 0);
    EXPECT_EQ(in.rectangular, 1);
    EXPECT_EQ(in.branchCounter, 0);
    EXPECT_FALSE(in.fifteenDegreeElbow);
    EXPECT_TRUE(in.sizeTablePath.empty());
}

}  // namespace
}  // namespace tarvo::testing
