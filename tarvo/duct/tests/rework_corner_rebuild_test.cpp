// The flat rebuild of a two-leg route point: a level change whose legs now lie at one height
// gives way to one plain elbow that both legs are refitted to; the leg order each family passes
// the elbow maker; a point the maker cannot serve stays as it was.
#include "tarvo/duct/rework/corner_rebuild.h"

#include "rework_corner_fixture.h"
#include "tarvo/duct/preview/preview_pieces.h"
#include "tarvo/duct/rework/corner_rebuild_frame.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Turns level changes back into one plain elbow and checks the drawing, the caller's ids and
// lists, and the engine state. Most tests draw a level change, call one of the two rebuild forms
// and then look for either the new elbow or the untouched old parts. The core form also takes a
// force flag and writes its outcome back into the joint id and both lists. Two tests look at
// single stages: the leg order worked out before an elbow is made, and the making of the elbow
// itself.
class CornerFlatRebuild : public ReworkCornerTest {
protected:
    // The ids are compared, not just the counts, so old parts that were erased and drawn again
    // would not pass as kept.
    void ExpectLevelChangeKept(const CornerDrawing& drawing)
    {
        EXPECT_EQ(PartsOfCode(kUpCode), host::ObjectIdList{drawing.joint});
        EXPECT_EQ(PartsOfCode(kDownCode), host::ObjectIdList{drawing.joinedSymbol});
        EXPECT_EQ(PartsOfCode(kStandCode), host::ObjectIdList{drawing.stand});
        EXPECT_TRUE(PartsOfCode(kElbowCode).empty());
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }

    // The elbow that replaced the level change, with the records it took.
    void ExpectElbow(const CornerDrawing& drawing, host::ObjectId elbow, const wchar_t* level)
    {
        // The id is null when the drawing does not hold exactly one elbow; the checks after this
        // need a real part, so the function stops here.
        ASSERT_FALSE(elbow.IsNull());
        EXPECT_TRUE(PartsOfCode(kUpCode).empty());
        EXPECT_TRUE(PartsOfCode(kDownCode).empty());
        EXPECT_TRUE(PartsOfCode(kStandCode).empty());
        EXPECT_EQ(Attr(elbow, L"S401"), level);
        EXPECT_EQ(Attr(elbow, L"SSP1"), L"400x300");
        EXPECT_EQ(Attr(elbow, L"S303"), L"SA") << "the use of the first leg";
        // A copy of the joint's link record, which the legs carry too.
        EXPECT_EQ(hostutil::XDataStrings(elbow, kxcomn::kLinkApp),
                  hostutil::XDataStrings(drawing.leg1, kxcomn::kLinkApp));
        EXPECT_TRUE(InGroupOf(elbow, drawing.leg1));
        // Both legs ended at the old elbows' outer points, so these two checks show that their
        // ends fit the ports of the new elbow.
        EXPECT_TRUE(Meets(drawing.leg1, elbow));
        EXPECT_TRUE(Meets(drawing.leg2, elbow));
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
};

TEST_F(CornerFlatRebuild, ALevelChangeBecomesOneElbowOnlyWhenTheLegsHeightsAgree)
{
    struct Case {
        const char* name;
        const wchar_t* level1;
        const wchar_t* level2;
        bool rebuilt;
    };
    // The heights are compared as numbers, so 2500 and 2500.0 agree although their texts differ.
    // The elbow then carries the text of leg 1.
    const Case cases[] = {
        {"both legs at 2500: one elbow", L"2500", L"2500", true},
        {"2500 against 2700: the level change stays", L"2500", L"2700", false},
        {"2500 against 2500.0 read as numbers: one elbow", L"2500", L"2500.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const CornerDrawing drawing = LevelChange(c.level1, c.level2, c.level1);
        // If 9999 stood for the height of a leg, the two heights would differ and no elbow would
        // be made; with two pieces as legs the stored levels are used.
        EXPECT_EQ(DuctCore_RebuildFlatCorner(L"9999", drawing.joint, {}, drawing.leg1,
                                             drawing.leg2, drawing.all, {}),
                  0);
        if (c.rebuilt)
            ExpectElbow(drawing, OnlyPartOfCode(kElbowCode), c.level1);
        else
            ExpectLevelChangeKept(drawing);
    }
}

TEST_F(CornerFlatRebuild, AFittingOnTheFirstSideLetsTheNewHeightStandForTheSecondLeg)
{
    struct Case {
        const wchar_t* newHeight;
        bool rebuilt;
    };
    // The first side lies at 2500. A new height of 2500 agrees with it and the elbow is made; 2700
    // does not, and the level change stays.
    for (const Case c : {Case{L"2500", true}, Case{L"2700", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.newHeight));
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        // The second leg stores 2700 whatever the new height says.
        CornerDrawing drawing = LevelChange(L"2500", L"2700", L"2500");
        // The reducer takes the place of leg 1 in the call, with one of its ports on the point
        // where leg 1 ends.
        const host::ObjectId reducer = builder->Fitting(
            L"RBH-H01", {1600, 0, 0}, {{1400, 0, 0}, kLeg1Port}, {}, 400, 300, 2500);
        EXPECT_EQ(DuctCore_RebuildFlatCorner(c.newHeight, drawing.joint, {}, reducer,
                                             drawing.leg2, drawing.all, {}),
                  0);
        EXPECT_EQ(PartsOfCode(kElbowCode).size(), c.rebuilt ? 1u : 0u);
        EXPECT_EQ(PartsOfCode(kUpCode).size(), c.rebuilt ? 0u : 1u);
    }
}

TEST_F(CornerFlatRebuild, TheCoreFormForcedTakesTheSecondHeightAndKeepsTheListsCurrent)
{
    CornerDrawing drawing = LevelChange(L"2500", L"2700", L"2500");
    // The two lists share out the five parts of the route, so the test can see that replaced parts
    // leave both of them.
    host::ObjectIdList work{drawing.leg1, drawing.joint, drawing.leg2};
    host::ObjectIdList other{drawing.joinedSymbol, drawing.stand};
    // The call replaces this id, so it works on a copy and drawing.joint keeps the old one for
    // comparison.
    host::ObjectId joint = drawing.joint;
    // A value that the rebuild would not compute here, so finding it again proves that the
    // unforced call left the offset alone.
    duct::DuctEngine().heightChangeElbowOffset = 12345.0;

    // Without force the heights decide: nothing happens.
    EXPECT_EQ(DuctCore_RebuildFlatCornerCore(L"2700", joint, {}, drawing.leg1, drawing.leg2, work,
                                             other, 0),
              0);
    EXPECT_EQ(joint, drawing.joint);
    ExpectLevelChangeKept(drawing);
    EXPECT_EQ(duct::DuctEngine().heightChangeElbowOffset, 12345.0);

    // Forced, the rebuild passes over the difference between 2500 and 2700 and places the elbow at
    // the second height.
    EXPECT_EQ(DuctCore_RebuildFlatCornerCore(L"2700", joint, {}, drawing.leg1, drawing.leg2, work,
                                             other, 1),
              0);
    const host::ObjectId elbow = OnlyPartOfCode(kElbowCode);
    EXPECT_EQ(joint, elbow);
    ASSERT_NO_FATAL_FAILURE(ExpectElbow(drawing, elbow, L"2700"));
    // (2500 + 300 / 2) - (2700 + 300 / 2)
    EXPECT_DOUBLE_EQ(duct::DuctEngine().heightChangeElbowOffset, -200.0);
    // The old joint has left the list and the elbow stands at its end, while the legs keep their
    // order.
    EXPECT_EQ(work, (host::ObjectIdList{drawing.leg1, drawing.leg2, elbow}));
    EXPECT_TRUE(other.empty());
}

TEST_F(CornerFlatRebuild, EachFamilyOrdersTheLegPointsFromItsOwnReference)
{
    // Leg points: the joint's outer point towards leg 1 (180 degrees from the corner), then the
    // joined symbol's towards leg 2 (90 degrees). Leg 1 lies at 180 degrees.
    struct Case {
        const char* name;
        duct::corner::Family family;
        host::Point3d first;
        host::Point3d second;
    };
    // The reference direction decides the order. In the first family it points to leg point 0 at
    // 180 degrees, the same as leg 1, and the points stay in order. In the core family it points
    // to leg point 1 at 90 degrees, a quarter turn from leg 1, and the points change places.
    const Case cases[] = {
        {"first family: reference to leg point 0, which leg 1 lies on", duct::corner::Family::First,
         kLeg1Port, kLeg2Port},
        {"core family: reference to leg point 1, square to leg 1", duct::corner::Family::Core,
         kLeg2Port, kLeg1Port},
    };
    const CornerDrawing drawing = LevelChange(L"2500", L"2500", L"2500");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::corner::CornerPoint point;
        point.family = c.family;
        point.joint = drawing.joint;
        point.leg1 = drawing.leg1;
        point.leg2 = drawing.leg2;
        // Family, joint and legs must be set before this call, which adds the leg points and finds
        // the joined symbol and the stand among the listed parts.
        duct::corner::ReadCornerPoint(point, drawing.all, {});
        // PrepareCornerBuild works from both leg points, so the case stops here when there are not
        // two.
        ASSERT_EQ(point.legPoints.size(), 2u);
        EXPECT_EQ(point.joinedSymbol, drawing.joinedSymbol);
        EXPECT_EQ(point.standSymbol, drawing.stand);
        const duct::corner::CornerBuild build = duct::corner::PrepareCornerBuild(point);
        EXPECT_TRUE(SamePoint(build.firstLegPoint, c.first, 1e-9));
        EXPECT_TRUE(SamePoint(build.secondLegPoint, c.second, 1e-9));
        EXPECT_EQ(build.sizeText, L"400x300");
        EXPECT_EQ(build.rectangular, 1);
    }
}

TEST_F(CornerFlatRebuild, APointTheMakerCannotServeStaysAsItWas)
{
    struct Case {
        const char* name;
        bool core;
    };
    for (const Case c : {Case{"first family", false}, Case{"core family, forced", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        // The heights agree, so they cannot be what stops the rebuild; that leaves the maker.
        const CornerDrawing drawing = LevelChange(L"2500", L"2500", L"2500");
        // Leg ends taken before the call show afterwards that no leg was refitted to an elbow that
        // was never made.
        const std::vector<host::Point3d> leg1Ends = Marks(drawing.leg1, KXCONECT_LAYER);
        host::ObjectIdList work = drawing.all;
        host::ObjectIdList other;
        host::ObjectId joint = drawing.joint;
        {
            // Held open, the block table takes no new definition: the elbow cannot be made.
            auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
            ASSERT_TRUE(table);
            if (c.core)
                (void)DuctCore_RebuildFlatCornerCore(L"2500", joint, {}, drawing.leg1,
                                                     drawing.leg2, work, other, 1);
            else
                (void)DuctCore_RebuildFlatCorner(L"2500", joint, {}, drawing.leg1, drawing.leg2,
                                                 work, other);
        }
        ExpectLevelChangeKept(drawing);
        EXPECT_EQ(joint, drawing.joint);
        EXPECT_EQ(work, drawing.all);
        const std::vector<host::Point3d> after = Marks(drawing.leg1, KXCONECT_LAYER);
        // The loop indexes both lists by the length of the new one, so the lengths have to match
        // first.
        ASSERT_EQ(after.size(), leg1Ends.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(SamePoint(after[i], leg1Ends[i]));
    }
}

TEST_F(CornerFlatRebuild, AJointWithoutTwoLegPointsIsLeftAlone)
{
    CornerDrawing drawing = Legs(L"2500", L"2500");
    // The only connection mark lies on the corner itself, so the joint has no outer point towards
    // either leg. The heights agree and the call is forced, which leaves the missing leg points as
    // the reason for doing nothing.
    drawing.joint = Symbol(L"RBSLU-001", {kCorner}, L"2500");
    Group(drawing);
    host::ObjectIdList work = drawing.all;
    host::ObjectIdList other;
    host::ObjectId joint = drawing.joint;
    EXPECT_EQ(DuctCore_RebuildFlatCornerCore(L"2500", joint, {}, drawing.leg1, drawing.leg2, work,
                                             other, 1),
              0);
    EXPECT_EQ(PartsOfCode(kUpCode), host::ObjectIdList{drawing.joint});
    EXPECT_TRUE(PartsOfCode(kElbowCode).empty());
    EXPECT_EQ(joint, drawing.joint);
}

TEST_F(CornerFlatRebuild, TheElbowMakerKeepsThePlainElbowAndDropsTheOtherCornerPieces)
{
    std::wstring table;
    // The ports lie at 180 and 90 degrees as seen from the corner, a right angle, which is why the
    // table named below is the one for 90 degrees.
    std::unique_ptr<host::Entity> elbow =
        DuctCore_PlaceCornerElbow(kCorner, kLeg1Port, kLeg2Port, 1, 0, 0, 0, 0, &table);
    ASSERT_TRUE(elbow);
    auto* reference = dynamic_cast<host::BlockReference*>(elbow.get());
    ASSERT_NE(reference, nullptr);
    const std::wstring name = hostutil::BlockNameOf(*elbow).value_or(L"");
    EXPECT_EQ(name.rfind(L"RBL", 0), 0u) << host::ToUtf8(name);
    EXPECT_TRUE(SamePoint(reference->Position(), kCorner));
    EXPECT_EQ(table, L"エルボ９０゜.csv");
    // The elbow is in no drawing yet, so its own definition is the only one unused.
    EXPECT_EQ(OrphanDefinitions(), std::vector<std::wstring>{name});
    // The definition is already in the block table although the elbow is in no drawing. Dropping
    // the piece has to remove both, or the name would stay behind as unused.
    duct::DropPreviewPiece(elbow);
    EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
}

TEST_F(CornerFlatRebuild, TheRebuiltCornerIsSavedAndReadBack)
{
    CornerDrawing drawing = LevelChange(L"2500", L"2500", L"2500");
    (void)DuctCore_RebuildFlatCorner(L"2500", drawing.joint, {}, drawing.leg1, drawing.leg2,
                                     drawing.all, {});
    // The result of the rebuild is not looked at because it is 0 with or without an elbow; finding
    // the elbow is the proof that there is a rebuilt corner to save.
    const host::ObjectId elbow = OnlyPartOfCode(kElbowCode);
    ASSERT_FALSE(elbow.IsNull());
    const fs::path saved = Root() / "corner_flat_rebuilt.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    auto reread = host::dxf::Read(saved);
    ASSERT_TRUE(reread);
    EXPECT_TRUE(OrphanDefinitions().empty());
}

}  // namespace
}  // namespace tarvo::testing
