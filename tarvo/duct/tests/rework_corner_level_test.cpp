// The level-change rebuild of a two-leg route point: the upward incline elbow takes the higher
// leg and the downward one the lower leg, each leg is refitted to its elbow and a stand symbol
// stands between them; a plain elbow becomes such a level change; equal heights, a joint facing
// its joined symbol and a maker that cannot serve leave the point as it was. Also the stand
// symbol's section and the up/down reversal of an elbow.
#include "tarvo/duct/rework/corner_level.h"

#include "rework_corner_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"
#include "host/base/numbers.h"
#include "kxcomn/data/attribute_data.h"

#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Member = std::function<int(const CornerDrawing&, const std::wstring& newHeight)>;

// Runs the level-change rebuilds on small corner drawings and checks the parts that stand at the
// point afterwards. Four wrappers give the rebuild functions one signature, so that a case table
// can name the function to call next to the drawing it needs. A case clears the drawing, builds a
// level change or a plain elbow, calls the wrapper, and then checks either for a new level change
// or for the old ids. The last two tests call the section picker and the elbow reversal directly.
int RiserCorner(const CornerDrawing& d, const std::wstring& h)
{
    return DuctCore_RebuildRiserCorner(h, d.joint, {}, d.leg1, d.leg2, d.all, {});
}
// Unlike the other wrapped functions in these tables, this one is also expected to answer -1 or
// -2, when it finds the joint facing its joined symbol.
int RiserCornerCore(const CornerDrawing& d, const std::wstring& h)
{
    return DuctCore_RebuildRiserCornerCore(h, d.joint, {}, d.leg1, d.leg2, d.all, {});
}
int ElbowAsRiser(const CornerDrawing& d, const std::wstring& h)
{
    return DuctCore_RebuildElbowAsRiser(h, d.joint, {}, d.leg1, d.leg2, d.all, {});
}
int ElbowAsRiserCore(const CornerDrawing& d, const std::wstring& h)
{
    return DuctCore_RebuildElbowAsRiserCore(h, d.joint, {}, d.leg1, d.leg2, d.all, {});
}

class CornerLevelRebuild : public ReworkCornerTest {
protected:
    // The joint gets the level of leg 1 in both kinds of drawing, so a case needs to give only the
    // two leg levels.
    CornerDrawing Build(bool plainElbow, const wchar_t* level1, const wchar_t* level2)
    {
        return plainElbow ? PlainElbow(level1, level2) : LevelChange(level1, level2, level1);
    }

    // The level change that replaced the old joint: new elbows and stand symbol, each leg on the
    // elbow that took its values, all in the route's group, no definition left unused.
    struct Rebuilt {
        host::ObjectId up, down, stand;
    };
    Rebuilt ExpectLevelChange(const CornerDrawing& old)
    {
        // OnlyPartOfCode fails unless exactly one part has the code, so an old elbow left beside
        // the new one shows up here as a count of 2.
        Rebuilt made{OnlyPartOfCode(kUpCode), OnlyPartOfCode(kDownCode),
                     OnlyPartOfCode(kStandCode)};
        EXPECT_TRUE(PartsOfCode(kElbowCode).empty());
        // The count alone would also accept an old part that was kept, so the ids are compared as
        // well. After a plain elbow the last two are null and are skipped.
        for (const host::ObjectId gone : {old.joint, old.joinedSymbol, old.stand}) {
            if (!gone.IsNull()) {
                EXPECT_NE(made.up, gone);
                EXPECT_NE(made.down, gone);
                EXPECT_NE(made.stand, gone);
            }
        }
        // The legs keep their ids through the rebuild, which makes leg 1 a fixed reference for the
        // group.
        for (const host::ObjectId part : {made.up, made.down, made.stand})
            EXPECT_TRUE(InGroupOf(part, old.leg1));
        EXPECT_EQ(Attr(made.up, L"SSP1"), L"400x300");
        // A copy of the joint's link record, which the legs carry too.
        EXPECT_EQ(hostutil::XDataStrings(made.up, kxcomn::kLinkApp),
                  hostutil::XDataStrings(old.leg1, kxcomn::kLinkApp));
        // Erasing an old part leaves its block definition behind unless that is erased too; a
        // leftover would be listed here by name.
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
        return made;
    }

    // Comparing whole lists with one-id lists proves two things at once: the old part is still
    // there, and no second part of that code was added.
    void ExpectUnchanged(const CornerDrawing& old, bool plainElbow)
    {
        if (plainElbow) {
            EXPECT_EQ(PartsOfCode(kElbowCode), host::ObjectIdList{old.joint});
            EXPECT_TRUE(PartsOfCode(kUpCode).empty());
            EXPECT_TRUE(PartsOfCode(kStandCode).empty());
        } else {
            EXPECT_EQ(PartsOfCode(kUpCode), host::ObjectIdList{old.joint});
            EXPECT_EQ(PartsOfCode(kDownCode), host::ObjectIdList{old.joinedSymbol});
            EXPECT_EQ(PartsOfCode(kStandCode), host::ObjectIdList{old.stand});
        }
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
};

TEST_F(CornerLevelRebuild, TheUpwardElbowTakesTheHigherLegAndTheDownwardOneTheLower)
{
    struct Case {
        const char* name;
        bool plainElbow;
        Member member;
        const wchar_t* level1;
        const wchar_t* level2;
    };
    // The upward elbow of the old level change points towards leg 1. With leg 1 at 1500 and leg 2
    // at 2700 the new upward elbow must therefore change over to leg 2; with the levels exchanged
    // it stays on the side of leg 1.
    const Case cases[] = {
        {"level change, leg 1 lower (descending)", false, RiserCorner, L"1500", L"2700"},
        {"level change, leg 1 higher", false, RiserCorner, L"2700", L"1500"},
        {"core level change, leg 1 lower", false, RiserCornerCore, L"1500", L"2700"},
        {"plain elbow, leg 1 lower", true, ElbowAsRiser, L"1500", L"2700"},
        {"core plain elbow, leg 1 higher", true, ElbowAsRiserCore, L"2700", L"1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks count parts in the whole model space, so anything left from the previous case
        // would spoil them.
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const CornerDrawing drawing = Build(c.plainElbow, c.level1, c.level2);
        // No leg lies at 9999. The levels found below are still 2700 and 1500, so with two pieces
        // as legs their stored levels decide and not the height passed in.
        EXPECT_EQ(c.member(drawing, L"9999"), 0);
        const Rebuilt made = ExpectLevelChange(drawing);
        // For 1500 and 2700 this is true: leg 1 belongs to the downward elbow and leg 2 to the
        // upward one.
        const bool leg1Lower = host::WtoF(c.level1) < host::WtoF(c.level2);
        const host::ObjectId leg1Piece = leg1Lower ? made.down : made.up;
        const host::ObjectId leg2Piece = leg1Lower ? made.up : made.down;
        EXPECT_EQ(Attr(made.up, L"S401"), L"2700");
        EXPECT_EQ(Attr(made.down, L"S401"), L"1500");
        // The legs differ in use, SA and EA, so an elbow that took its values from the wrong leg
        // is noticed.
        EXPECT_EQ(Attr(leg1Piece, L"S303"), L"SA");
        EXPECT_EQ(Attr(leg2Piece, L"S303"), L"EA");
        EXPECT_TRUE(Meets(drawing.leg1, leg1Piece));
        EXPECT_TRUE(Meets(drawing.leg2, leg2Piece));
        // The stand symbol joins the two levels, measured from the upward elbow's level down to
        // the downward one's.
        EXPECT_EQ(host::WtoF(Attr(made.stand, L"S401")), 2700.0);
        // 1500 - 2700 = -1200, whichever leg is the higher one; the minus sign says that the
        // extent runs down from S401.
        EXPECT_EQ(host::WtoF(Attr(made.stand, L"S304")), -1200.0);
    }
}

TEST_F(CornerLevelRebuild, EqualHeightsOrAMakerThatCannotServeLeaveThePointAsItWas)
{
    struct Case {
        const char* name;
        bool plainElbow;
        Member member;
        const wchar_t* level2;  // leg 1 lies at 2500
        bool tableHeld;         // the block table held open: no incline elbow can be made
    };
    const Case cases[] = {
        {"level change, equal heights", false, RiserCorner, L"2500", false},
        {"core level change, equal heights", false, RiserCornerCore, L"2500", false},
        {"plain elbow, equal heights", true, ElbowAsRiser, L"2500", false},
        {"core plain elbow, equal heights", true, ElbowAsRiserCore, L"2500", false},
        {"level change, no elbows made", false, RiserCorner, L"2700", true},
        {"plain elbow, no elbows made", true, ElbowAsRiser, L"2700", true},
        {"core plain elbow, no elbows made", true, ElbowAsRiserCore, L"2700", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const CornerDrawing drawing = Build(c.plainElbow, L"2500", c.level2);
        {
            // The optional keeps the table open just for the cases that ask for it, and closes it
            // at the end of this block, before the drawing is checked.
            std::optional<host::Opened<host::BlockTable>> table;
            if (c.tableHeld)
                table.emplace(host::OpenForRead<host::BlockTable>(Db().BlockTableId()));
            // The result is 0 here as after a successful rebuild, so it cannot tell the two apart;
            // only the state of the drawing can.
            EXPECT_EQ(c.member(drawing, c.level2), 0);
        }
        ExpectUnchanged(drawing, c.plainElbow);
    }
}

TEST_F(CornerLevelRebuild, TheCoreRiserCornerLeavesAJointFacingItsSymbol)
{
    // Leg 1 at 1500 below leg 2 at 2700; the joint turned 0 and its symbol 180 degrees.
    struct Case {
        const char* name;
        const wchar_t* jointLevel;
        int expected;
    };
    const Case cases[] = {
        {"the joint below the second height, as the first leg: -1", L"1500", -1},
        {"the joint above the second height: -2", L"3000", -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        // A joint at 0 and a symbol at 180 degrees face each other. The default of 90 degrees,
        // used by the other tests, lets the same rebuild go ahead.
        const CornerDrawing drawing = LevelChange(L"1500", L"2700", c.jointLevel, 0.0, 180.0);
        // The joint's own level selects the code: 1500 lies below 2700 and gives -1, 3000 lies
        // above it and gives -2.
        EXPECT_EQ(RiserCornerCore(drawing, L"2700"), c.expected);
        ExpectUnchanged(drawing, false);
    }
}

TEST_F(CornerLevelRebuild, TheRebuiltLevelChangeIsSavedAndReadBack)
{
    const CornerDrawing drawing = PlainElbow(L"1500", L"2700");
    ASSERT_EQ(ElbowAsRiser(drawing, L"2700"), 0);
    const Rebuilt made = ExpectLevelChange(drawing);
    const fs::path saved = Root() / "corner_level_rebuilt.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    auto reread = host::dxf::Read(saved);
    ASSERT_TRUE(reread);
    EXPECT_FALSE(made.stand.IsNull());
}

TEST_F(CornerLevelRebuild, TheRiserSectionComesFromAPieceOfOneSize)
{
    struct Case {
        const char* name;
        const wchar_t* w2;
        int expected;
        const wchar_t* width;
        const wchar_t* height;
        double rotationDeg;
    };
    // The widths are compared after rounding: 300.4 becomes 300, so the first piece has one size
    // and supplies 300 by 200 and its angle. With 400 its two widths differ and the second piece
    // supplies 250 by 150. The angle comes back as placed, 400 and not 40.
    const Case cases[] = {
        {"300 and 300.4 round to one width: the first piece", L"300.4", 1, L"300", L"200", 30.0},
        {"300 and 400 differ: the second piece", L"400", 2, L"250", L"150", 400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId first = Symbol(L"RBSLU-001", {kCorner}, L"2500", 30.0,
                                            {L"RBSLU", L"W1:300", L"H1:200", std::wstring(L"W2:") + c.w2,
                                             L"H2:200"});
        const host::ObjectId second =
            Symbol(L"RBSLD-001", {kCorner}, L"2500", 400.0, {L"RBSLD", L"W1:250", L"H1:150"});
        // Neither piece is turned by -1, so a rotation that was not written would fail the check.
        double rotation = -1.0;
        std::wstring width;
        std::wstring height;
        EXPECT_EQ(DuctCore_PickRiserSection(first, second, rotation, width, height), c.expected);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_NEAR(rotation, c.rotationDeg, 1e-9);
    }
}

TEST_F(CornerLevelRebuild, ReversingAnElbowTurnsItsUpDownViewAndAngle)
{
    struct Case {
        const char* name;
        host::StringList before;
        host::StringList after;
    };
    // The angle gains a half turn and is kept below 360: 270 + 180 = 450 becomes 90, and 10
    // becomes 190. It is written back with six decimals. Views 3 and 4 change places while 5
    // stays.
    const Case cases[] = {
        {"0 becomes 1, view 3 becomes 4, 270 turns to 90",
         {L"RBL", L"UPDOWN:0", L"VsNo:3", L"複線角度:270"},
         {L"RBL", L"UPDOWN:1", L"VsNo:4", L"複線角度:90.000000"}},
        {"1 becomes 0, view 4 becomes 3",
         {L"RBL", L"UPDOWN:1", L"VsNo:4", L"複線角度:0"},
         {L"RBL", L"UPDOWN:0", L"VsNo:3", L"複線角度:180.000000"}},
        {"an empty value becomes 0, view 5 stays",
         {L"RBL", L"UPDOWN:", L"VsNo:5", L"複線角度:90"},
         {L"RBL", L"UPDOWN:0", L"VsNo:5", L"複線角度:270.000000"}},
        {"a list without a view gets none", {L"RBL", L"UPDOWN:0", L"複線角度:10"},
         {L"RBL", L"UPDOWN:1", L"複線角度:190.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId elbow = Symbol(L"RBL-001", {kLeg1Port, kLeg2Port}, L"2500", 0.0,
                                            c.before);
        // The reversal may change the parameter record only; the attributes, the level among them,
        // are compared with this copy afterwards.
        const auto attrsBefore = hostutil::XDataStrings(elbow, kxcomn::kAttributeApp);
        EXPECT_EQ(DuctCore_ReverseElbowUpDown(1, L"2500", elbow, {}), 0);
        host::StringList after;
        ASSERT_TRUE(duct::ReadDuctParaRecord(elbow, after));
        // Comparing the whole list also checks that the entries keep their order and that no view
        // entry is added.
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(hostutil::XDataStrings(elbow, kxcomn::kAttributeApp), attrsBefore);
    }
}

}  // namespace
}  // namespace tarvo::testing
