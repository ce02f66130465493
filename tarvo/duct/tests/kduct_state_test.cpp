// The flexible-duct engine's state: its reset, setters and getters, the parameter list a kind
// selects, and its independence from the duct engine's state.
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "kduct_fixture.h"

#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_sizes.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/attribute_data.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctEngine;

using KDuctStateTest = KDuctTest;

// The start value and the reset value differ: a new engine state holds 0, while
// KDuctCore_ResetSymbolLength sets 200. Both the setter and the reset return the length they
// stored.
TEST_F(KDuctStateTest, SymbolLengthStartsAtZeroAndResetsTo200)
{
    EXPECT_EQ(KDuctEngine().symbolLength, 0.0);
    EXPECT_EQ(KDuctCore_SetSymbolLength(150.0), 150.0);
    EXPECT_EQ(KDuctEngine().symbolLength, 150.0);
    EXPECT_EQ(KDuctCore_ResetSymbolLength(), 200.0);
    EXPECT_EQ(KDuctEngine().symbolLength, 200.0);
    tarvo::ResetProcessState();
    EXPECT_EQ(KDuctEngine().symbolLength, 0.0) << "the plug-in's reset resets the engine";
}

TEST_F(KDuctStateTest, TheKindSelectsOneOfSixLists)
{
    // Each list gets its own item, so the list a kind returns tells which one it is.
    for (int k = 0; k < duct::flex::kFlexParaListCount; ++k)
        KDuctEngine().paraLists[static_cast<std::size_t>(k)] = {L"list" + std::to_wstring(k)};
    // Kinds 0, 3 and 4 pick the list of the same number. Kinds 5, 7 and -1 all end at list5, so a
    // kind outside the range still gets a list instead of indexing past the array.
    const struct {
        int kind;
        const wchar_t* item;
    } rows[] = {{0, L"list0"}, {3, L"list3"}, {4, L"list4"},
                {5, L"list5"}, {7, L"list5"}, {-1, L"list5"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        KDuctCore_SetRouteAttrKind(row.kind);
        // The kind is kept as given, even -1 or 7; the fallback to the last list happens only when
        // the list is fetched.
        EXPECT_EQ(KDuctCore_GetRouteAttrKind(), row.kind);
        // The old item must be gone afterwards, which shows that the list is replaced and not
        // appended to.
        host::StringList out{L"stale"};
        KDuctCore_GetRouteAttrArray(out);
        EXPECT_EQ(out, host::StringList{row.item});
    }
}

// Two products are at work: one scales the engine's scaleFactor, the other scales the saved
// display factor. All the numbers are exact in binary, so plain equality is enough.
TEST_F(KDuctStateTest, DisplayFactorsScaleSaveAndRestore)
{
    // 1.25 * 2.0 gives the display factor 2.5, which is then saved.
    KDuctEngine().scaleFactor = 1.25;
    KDuctCore_ScaleDisplayFactor(2.0);
    EXPECT_EQ(KDuctEngine().displayFactor, 2.5);
    EXPECT_EQ(KDuctCore_SaveDisplayScale(), 2.5);
    // The 7.0 is there to be ignored. The next call must start from the saved 2.5 and give 2.5 *
    // 0.5 = 1.25; starting from 7.0 would give 3.5.
    KDuctCore_SetDisplayScale(7.0);
    EXPECT_EQ(KDuctCore_ScaleSavedDisplayFactor(0.5), 0.5);
    EXPECT_EQ(KDuctEngine().displayFactor, 1.25);
    // Restoring returns the saved 2.5, so neither the 7.0 nor the scaling in between changed the
    // saved value.
    EXPECT_EQ(KDuctCore_RestoreDisplayScale(), 2.5);
    KDuctEngine().lastDisplayFactor = 3.0;
    EXPECT_EQ(KDuctCore_ClearLastDisplayScale(), 0.0);
    EXPECT_EQ(KDuctEngine().lastDisplayFactor, 0.0);
}

TEST_F(KDuctStateTest, SizeSetsAreSavedTurnedAndRestored)
{
    // The arguments come in the order W2, H2, D2, W1, H1, D1. The first three end up in the
    // engine's current size and the last three in its shown size.
    KDuctCore_SetSizeSets(400, 250, 300, 500, 200, 350);
    int w2 = 0, h2 = 0, d2 = 0, w1 = 0, h1 = 0, d1 = 0;
    // Turning swaps width and height within each set and leaves the diameter: 400 x 250 becomes
    // 250 x 400, and 500 x 200 becomes 200 x 500.
    KDuctCore_TurnBothEnds();
    KDuctCore_GetSizeSets(w2, h2, d2, w1, h1, d1);
    EXPECT_EQ((duct::flex::FlexSize{w2, h2, d2}), (duct::flex::FlexSize{250, 400, 300}));
    EXPECT_EQ((duct::flex::FlexSize{w1, h1, d1}), (duct::flex::FlexSize{200, 500, 350}));
    // Only the W2, H2 set is turned here. A second swap undoes the first, so the current size is
    // back at 400 x 250 while the shown size stays turned.
    KDuctCore_TurnSecondEnd();
    EXPECT_EQ(KDuctEngine().current, (duct::flex::FlexSize{400, 250, 300}));
    EXPECT_EQ(KDuctEngine().shown, (duct::flex::FlexSize{200, 500, 350})) << "W1, H1 stay";
}

TEST_F(KDuctStateTest, FlagsAreReadAsSet)
{
    KDuctCore_SetUpDownMode(4);
    int mode = 0;
    KDuctCore_GetUpDownMode(mode);
    EXPECT_EQ(mode, 4);
    KDuctCore_SetRedrawFlag(1);
    EXPECT_EQ(KDuctCore_GetRedrawFlag(), 1);
    KDuctCore_SetBendRadius(400);
    EXPECT_EQ(KDuctCore_GetBendRadius(), 400);
    KDuctEngine().intermediateCommit = 1;
    EXPECT_EQ(KDuctCore_IsIntermediateCommit(), 1);
    EXPECT_EQ(KDuctCore_IsRouteStarted(), 0);
    // The link text contains the field separator and characters outside ASCII, and must come back
    // whole.
    KDuctEngine().rememberedLink = L"3|電気";
    EXPECT_EQ(KDuctCore_GetRememberedLink(), L"3|電気");
}

// The duct engine's values that have twins in the flexible-duct engine.
struct DuctSnapshot {
    double symbolLength;
    int paraSlot;
    // The lists are held by value, so later changes to the engine cannot reach a snapshot already
    // taken.
    std::array<host::StringList, duct::kDuctParaListCount> paraLists;
    double widthA, heightA, diameterA, widthB, heightB, diameterB;
    double heightRefOffset;
    double displayFactor;
    double lastDisplayFactor;
    std::wstring routeFolder;
    int upDown;
    int startPhase;
    int branchSide;
    double elbowAngle;
    host::ObjectId lastPiece;
    host::StringList lastPieceRows;

    static DuctSnapshot Take()
    {
        const duct::DuctEngineState& e = duct::DuctEngine();
        // The values are matched to the members by position, so a new member needs its value at
        // the same place here. A member added at the end without one would be empty in both
        // snapshots and compare equal whatever the engine did.
        return {e.symbolLength,       e.ductParaSlot,
                e.ductParaLists,      e.fittingSizeSet.widthA,
                e.fittingSizeSet.heightA, e.fittingSizeSet.diameterA,
                e.fittingSizeSet.widthB, e.fittingSizeSet.heightB,
                e.fittingSizeSet.diameterB, e.heightRefOffset,
                e.route.DisplayFactor, e.route.LastDisplayFactor,
                e.route.RouteFolder,  e.upDown,
                e.route.StartPhase,   e.branchSideSetting,
                e.paletteElbowAngleDeg, e.lastStraightPiece.id,
                e.lastStraightPiece.attrRows};
    }
    // The default comparison takes in each member, so a new one is covered without a change here.
    // Comparing doubles exactly is right because they are copies and not computed again.
    bool operator==(const DuctSnapshot&) const = default;
};

// The duct engine is filled first, a snapshot is taken, a series of flexible-duct calls runs, and
// a second snapshot must equal the first.
TEST_F(KDuctStateTest, FlexibleDuctWorkLeavesTheDuctStateAlone)
{
    // Distinct duct values, so that any write of the flexible engine into them shows.
    duct::DuctEngineState& duct = duct::DuctEngine();
    DuctCore_SetSymbolLength(123.0);
    duct.ductParaSlot = 2;
    duct.ductParaLists[2] = {L"duct item"};
    duct.fittingSizeSet = {11, 12, 13, 14, 15, 16, 17};
    duct.heightRefOffset = 9.0;
    duct.route.DisplayFactor = 3.0;
    duct.route.RouteFolder = L"\\経路\\ダクト";
    duct.upDown = 2;
    duct.route.StartPhase = 1;
    // This has to come after the last duct value is set and before the first KDuctCore call;
    // otherwise the set-up itself would count as a difference.
    const DuctSnapshot before = DuctSnapshot::Take();

    KDuctCore_ResetSymbolLength();
    // The kind differs from the duct engine's slot 2, as the up-down mode 4 below differs from its
    // 2, so a write to the wrong engine could not go unnoticed by leaving the same number.
    KDuctCore_SetRouteAttrKind(4);
    KDuctCore_SetDisplayScale(2.0);
    KDuctCore_SetUpDownMode(4);
    KDuctCore_SetSizeSets(300, 200, 0, 400, 250, 0);
    KDuctCore_TurnBothEnds();
    (void)KDuctCore_GetHeightRefOffset(palette);
    // Run A needs a size for the selection to take over. Arm 1 at (100, 0) is opposite arm 3 at
    // (-100, 0), so run A is the one in line.
    KDuctEngine().runA = {300, 200, 0};
    KDuctCore_SelectRunSize(&palette, host::Point3d(0, 0, 0), host::Point3d(100, 0, 0),
                            host::Point3d(0, 100, 0), host::Point3d(-100, 0, 0));
    // The length and the results of the calls below are ignored; they run only for what they might
    // write.
    double length = 0.0;
    (void)KDuctCore_CalcOffsetLength(0, 1, length);
    (void)KDuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"-", L"アルミ");
    (void)KDuctCore_BuildSizeTablePath(palette);
    std::wstring name;
    (void)KDuctCore_GetElbowTableName(1, 0, 90, &name, 0);
    CAttributeData data;
    host::StringList attrs{L"S121", L"0"};
    (void)KDuctCore_SetSizeAttrs(palette, data, attrs);

    // A failure tells only that some value differs. To find which one, compare the members one by
    // one.
    EXPECT_TRUE(DuctSnapshot::Take() == before);
    EXPECT_EQ(KDuctEngine().routeFolder, L"\\経路\\vez配管") << "the engine's own folder";
}

}  // namespace
}  // namespace tarvo::testing
