// The route ends of the flexible-duct size change: a reducer with a short piece of the old size
// between a kept end fitting and the resized piece, the tee rules on the run and at the branch,
// the riser tee, and the cases that leave the end as it is.
#include "tarvo/flexduct/rework/flex_reducer_insertion.h"
#include "tarvo/flexduct/rework/flex_size_change.h"

#include "flex_resize_fixture.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/flexduct/core/flex_engine_state.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// Builds small duct routes in model space, runs the size change or the bare reducer insertion on
// them, and reads the result back from the drawing. The helpers place pieces and fittings whose
// connection points coincide, since touching ends are what join the parts of a route. Most tests
// then pass a list of route parts and a list of kept neighbours to KDuctCore_ChangeSize and check
// sizes, end points and the number of "RBHP" reducers. Drawing and engine state live on through a
// test, so cases run in a loop take their counts afresh and, for tees, move to a free place.
class FlexRouteEnds : public FlexResizeTest {
protected:
    // The copy has no overwrite option, so a file already present at the target makes it throw and
    // the test fails here.
    void SetUp() override
    {
        FlexResizeTest::SetUp();
        // The reducer's KX_ATTR comes from the round fittings' reducer table.
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "Parts" /
                                  std::filesystem::u8path("経路部品"),
                              Installation() / "Parts" / std::filesystem::u8path("経路部品"),
                              std::filesystem::copy_options::recursive);
    }
    // All pieces carry the same name, RT-0001, so the tests tell them apart by id. S120 holds the
    // diameter; 200 is the old size in most tests.
    ObjectId Piece(Point3d a, Point3d b, const wchar_t* diameter = L"200")
    {
        return builder->Piece(L"RT-0001", a, b, 2,
                              {{L"S120", diameter}, {L"S401", L"2500"}, {L"S304", L"0"}});
    }
    // The sizes are stored twice, as SSP1 and as the D1:, D2: items of the parameter list, and the
    // caller has to keep both in step, as in "200x200" with D1:200 and D2:200. The write is
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    ObjectId Fitting(const wchar_t* name, Point3d at, const std::vector<Point3d>& marks,
                     const wchar_t* sizes, const host::StringList& para)
    {
        const ObjectId id =
            builder->PartAt(name, at, marks, 2, {{L"S401", L"2500"}, {L"SSP1", sizes}});
        EXPECT_EQ(hostutil::WriteXDataStrings(id, duct::kDuctParaRecordApp, para),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // Matches the start of the part name only: "RT" finds the pieces but not a tee named RBT-0001.
    // The order is that of the model space's entity list.
    ObjectIdList ModelSpaceParts(const wchar_t* prefix)
    {
        ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(builder->Db().ModelSpaceId());
        for (const ObjectId id : space->EntityIds())
            if (tarvo::PartNameOf(id).rfind(prefix, 0) == 0)
                found.push_back(id);
        return found;
    }
    std::size_t ModelSpaceCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(builder->Db().ModelSpaceId());
        return space->EntityIds().size();
    }
    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::SymbolTable>(builder->Db().BlockTableId());
        return table ? table->RecordCount() : 0;
    }
    // The limit of 0.05 absorbs rounding, while a gap of 1, as used for the detached tees below,
    // is clearly no contact.
    static bool HasEnd(ObjectId part, const Point3d& end)
    {
        for (const Point3d& p : tarvo::ConnectPointsOf(part))
            if (p.DistanceTo(end) < 0.05)
                return true;
        return false;
    }
    // One shared connection point is enough; a part without connection points meets nothing.
    static bool Meet(ObjectId a, ObjectId b)
    {
        for (const Point3d& p : tarvo::ConnectPointsOf(a))
            if (HasEnd(b, p))
                return true;
        return false;
    }
    // The reducer length the engine's probe gives for the two diameters.
    static double ReducerLength(int first, int second)
    {
        // The probe is not handed the diameters, so both leg sizes have to be set before it is
        // called.
        KDuctCore_SetFirstLegSize(0, 0, first);
        KDuctCore_SetSecondLegSize(0, 0, second);
        double length = 0.0;
        EXPECT_EQ(KDuctCore_CalcReducerLength(0, 0, length), 0);
        return length;
    }
    // A corner at the origin with a kept piece coming up to it and the route's piece leaving
    // it to the right, to pieceEnd.
    struct CornerStart {
        ObjectId corner;
        ObjectId kept;
        ObjectId piece;
    };
    // The corner's points are at (0, -100) and (100, 0), where the kept piece ends and the route's
    // piece begins. The route's piece is therefore pieceEnd - 100 long: 2900 for a pieceEnd of
    // 3000.
    CornerStart MakeCornerStart(double pieceEnd)
    {
        CornerStart s;
        s.kept = Piece({0, -1000, 0}, {0, -100, 0});
        s.corner = Fitting(L"RBL-0001", {0, 0, 0}, {{0, -100, 0}, {100, 0, 0}}, L"200x200",
                           {L"RBL-0001", L"D1:200", L"D2:200", L"R2:0"});
        s.piece = Piece({100, 0, 0}, {pieceEnd, 0, 0});
        return s;
    }
};

TEST_F(FlexRouteEnds, AKeptCornerGetsAReducerAfterAStubOfItsOldSize)
{
    const CornerStart s = MakeCornerStart(3000);
    ObjectIdList route{s.corner, s.piece};
    ObjectIdList other{s.kept};

    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {s.piece}, {}, route, other, 0), 0);

    const ObjectIdList reducers = ModelSpaceParts(L"RBHP");
    ASSERT_EQ(reducers.size(), 1u);
    const ObjectId reducer = reducers.front();
    EXPECT_EQ(Attr(reducer, L"SSP1"), L"200x150");
    const double length = ReducerLength(200, 150);
    ASSERT_GT(length, 0.0);
    auto reference = host::OpenForRead<host::BlockReference>(reducer);
    ASSERT_TRUE(reference);
    // The piece began at x = 100. With a reducer length of 120, for example, the position would be
    // 100 + 60 + 100 = 260; a reducer centred there spans 200 to 320 and leaves a stub 100 long
    // from the corner.
    EXPECT_NEAR(reference->Position().x, 100 + length / 2 + 100, 0.05)
        << "L/2 + 100 from the piece's end at the corner";
    EXPECT_NEAR(reference->Position().y, 0.0, 0.05);

    const ObjectIdList pieces = ModelSpaceParts(L"RT");
    ObjectId stub;
    // The stub has no id known to the test, so it is found by leaving out the two pieces the test
    // built itself. The id stays null when there is none, and the ASSERT below then stops the test
    // before anything is read from it.
    for (const ObjectId id : pieces)
        if (id != s.piece && id != s.kept)
            stub = id;
    ASSERT_FALSE(stub.IsNull()) << "a short piece joins the corner to the reducer";
    EXPECT_EQ(Attr(stub, L"S120"), L"200");
    EXPECT_TRUE(HasEnd(stub, {100, 0, 0}));
    EXPECT_TRUE(Meet(stub, reducer));
    EXPECT_EQ(Attr(s.piece, L"S120"), L"150");
    EXPECT_TRUE(Meet(s.piece, reducer)) << "the resized piece starts at the reducer";
    EXPECT_TRUE(HasEnd(s.piece, {3000, 0, 0}));
    EXPECT_FALSE(HasEnd(s.piece, {100, 0, 0}));
    EXPECT_EQ(Attr(s.corner, L"SSP1"), L"200x200") << "the corner keeps its size";
    EXPECT_EQ(route, (ObjectIdList{s.corner, s.piece})) << "the 200 stub is not listed";
}

TEST_F(FlexRouteEnds, APieceTooShortForTheReducerGetsNothing)
{
    const double length = ReducerLength(200, 150);
    // Stub and reducer together need L + 100, and this piece is L + 99 long, so the reducer would
    // reach 1 past its far end.
    const CornerStart s = MakeCornerStart(100 + length + 99);
    // Both counts are taken after the parts are built, so that only what the size change adds can
    // alter them.
    const std::size_t entities = ModelSpaceCount();
    const std::size_t blocks = BlockCount();
    ObjectIdList route{s.corner, s.piece};
    ObjectIdList other{s.kept};

    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {s.piece}, {}, route, other, 0), 0);

    EXPECT_TRUE(ModelSpaceParts(L"RBHP").empty());
    EXPECT_EQ(ModelSpaceCount(), entities) << "no entity reached the drawing";
    EXPECT_EQ(BlockCount(), blocks) << "nor a block definition of its own";
    EXPECT_TRUE(HasEnd(s.piece, {100, 0, 0}));
    // Only the reducer is left out; the piece still takes the new size.
    EXPECT_EQ(Attr(s.piece, L"S120"), L"150");
}

TEST_F(FlexRouteEnds, TheReducerInsertionStopsOrDoesNothingAndTheDrawingStaysAsItWas)
{
    struct Case {
        const char* what;
        const char* options;
        const wchar_t* keep;
        bool portless;
        int result;
    };
    // The second and third rows expect 0 because the kept 150 equals the piece's 150 and there is
    // nothing to reduce. The first and last ask for 200 to 150, where a reducer would be due, and
    // expect -1.
    const Case cases[] = {
        {"REDUCER OFF and link flag 0", "REDUCER=OFF", L"200", false, -1},
        {"REDUCER NO_OFF does not switch off", "REDUCER=NO_OFF", L"150", false, 0},
        {"the piece's size equals the kept size", "REDUCER=ON", L"150", false, 0},
        {"a fitting without connection points", "REDUCER=ON", L"200", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: the new options come first, then the file cache is emptied, then the
        // switch is loaded. Otherwise a case could run with the switch of the one before it.
        UseSettingsText("", c.options);
        host::ClearFileCache();
        duct::LoadReducerOffSwitch();
        // The piece is built at 150, the size passed to the insertion, because this test calls
        // that step alone, without the size change that normally precedes it.
        const ObjectId piece = Piece({100, 0, 0}, {3000, 0, 0}, L"150");
        const ObjectId corner =
            c.portless ? builder->PartAt(L"RBL-0009", {0, 0, 0}, {}, 2, {{L"SSP1", L"200x200"}})
                       : Fitting(L"RBL-0001", {0, 0, 0}, {{0, -100, 0}, {100, 0, 0}},
                                 L"200x200", {L"RBL-0001", L"D1:200", L"D2:200"});
        const std::size_t entities = ModelSpaceCount();
        ObjectIdList made;
        EXPECT_EQ(KDuctCore_InsertReducer({corner, piece}, {L"0", c.keep}, L"150", made),
                  c.result);
        // Saving also looks for unused "RB" and "RT" definitions, so a reducer block defined but
        // never placed fails here, which the entity count below would not show.
        SaveReworkedDrawing();
        EXPECT_EQ(ModelSpaceCount(), entities);
        EXPECT_TRUE(made.empty());
        EXPECT_TRUE(HasEnd(piece, {100, 0, 0}));
    }
}

TEST_F(FlexRouteEnds, ATeeAtTheStartFollowsItsRunOrBranchRule)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* sizes;  // D1, D2, D3 and SSP1 before
        bool atBranch;         // the route's piece enters at the branch, else on the run
        const wchar_t* teeAfter;
        const wchar_t* reducer;  // SSP1 of the reducer put in, empty for none
        const wchar_t* keptSize;  // S120 of the kept pieces at the tee
    };
    // SSP1 names the branch in the middle, although its point is listed last. In the first row the
    // run of 200 exceeds 150, so the tee stays and a 200x150 reducer follows. In the second the
    // run goes from 100 to 150, the branch stays 100, and a 150x100 reducer leads to the kept run
    // piece. In the third only the middle size drops from 250 to 150, so the piece joins the tee
    // directly.
    const Case cases[] = {
        {"a run larger than the new size keeps its sizes", L"RBT-0001", L"200", false,
         L"200x200x200", L"200x150", L"200"},
        {"a smaller run takes the new size towards a kept piece", L"RBT-0001", L"100", false,
         L"150x100x150", L"150x100", L"100"},
        {"at the branch, not above the run, only the branch changes", L"RBT-0001", L"250", true,
         L"250x150x250", L"", L"250"},
        {"a riser tee is entered on its run", L"RBSTU-0001", L"200", false, L"200x200x200",
         L"200x150", L"200"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parts of earlier cases stay in the drawing. They reach at most 3000 from their tee, so a
        // step of 10000 keeps the cases from touching each other.
        y += 10000;
        const std::wstring d = c.sizes;
        const std::wstring three = d + L"x" + d + L"x" + d;
        const ObjectId tee =
            Fitting(c.name, {0, y, 0}, {{-100, y, 0}, {100, y, 0}, {0, y + 100, 0}},
                    three.c_str(), {c.name, L"D1:" + d, L"D2:" + d, L"D3:" + d});
        const ObjectId runKept = Piece({-3000, y, 0}, {-100, y, 0}, c.keptSize);
        ObjectId piece;
        ObjectId otherKept;
        // Either way all three tee ends are occupied; only the end given to the route's piece
        // changes.
        if (c.atBranch) {
            piece = Piece({0, y + 100, 0}, {0, y + 3000, 0}, L"250");
            otherKept = Piece({100, y, 0}, {3000, y, 0}, c.keptSize);
        } else {
            piece = Piece({100, y, 0}, {3000, y, 0}, c.sizes);
            otherKept = Piece({0, y + 100, 0}, {0, y + 3000, 0}, c.keptSize);
        }
        const std::size_t reducersBefore = ModelSpaceParts(L"RBHP").size();
        ObjectIdList route{tee, piece};
        ObjectIdList other{runKept, otherKept};

        EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {piece}, {}, route, other, 0), 0);
        SaveReworkedDrawing();

        EXPECT_EQ(Attr(tee, L"SSP1"), c.teeAfter);
        EXPECT_EQ(Attr(piece, L"S120"), L"150");
        const ObjectIdList reducers = ModelSpaceParts(L"RBHP");
        if (std::wstring(c.reducer).empty()) {
            EXPECT_EQ(reducers.size(), reducersBefore);
            EXPECT_TRUE(Meet(piece, tee));
            continue;
        }
        ASSERT_EQ(reducers.size(), reducersBefore + 1);
        // Taking the last entry relies on new entities being listed after the older ones.
        EXPECT_EQ(Attr(reducers.back(), L"SSP1"), c.reducer);
    }
}

TEST_F(FlexRouteEnds, APieceWhoseSizeDidNotChangeGetsNoReducer)
{
    const CornerStart s = MakeCornerStart(3000);
    ObjectIdList route{s.corner, s.piece};
    ObjectIdList other{s.kept};
    // An ASSERT, since the second change below means nothing unless this one has brought the piece
    // to 150.
    ASSERT_EQ(KDuctCore_ChangeSize(0, 150.0, {s.piece}, {}, route, other, 0), 0);
    const std::size_t reducers = ModelSpaceParts(L"RBHP").size();
    EXPECT_EQ(reducers, 1u) << "the first change from 200 puts one in";
    // Again: the piece is already 150, its old size equals the size kept at the corner.
    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {s.piece}, {}, route, other, 0), 0);
    EXPECT_EQ(ModelSpaceParts(L"RBHP").size(), reducers) << "150 to 150 adds none";
}

TEST_F(FlexRouteEnds, ATeeThatDoesNotTouchItsPieceOrHasNoPieceBeforeItStaysAsItIs)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        double pieceStart;  // x of the route piece's end near the tee (its run point is at 100)
        bool cornerFirst;   // a corner before the tee: the tee is walked with no piece before it
    };
    // The tee's run point is at x = 100, so a start of 101 leaves a gap of 1. In the last row the
    // piece does touch, and only the walking order keeps the tee unchanged.
    const Case cases[] = {
        {"a tee 1 away from its piece", L"RBT-0001", 101, false},
        {"a riser tee 1 away from its piece", L"RBSTU-0001", 101, false},
        {"no straight piece before the tee in the walk", L"RBT-0001", 100, true},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        const ObjectId tee =
            Fitting(c.name, {0, y, 0}, {{-100, y, 0}, {100, y, 0}, {0, y + 100, 0}},
                    L"200x200x200", {c.name, L"D1:200", L"D2:200", L"D3:200"});
        // Tee and piece are 200 and the new size is 150, as in the first tee case above, which
        // gets a 200x150 reducer; here none may appear.
        const ObjectId piece = Piece({c.pieceStart, y, 0}, {3000, y, 0});
        const ObjectId kept = Piece({-3000, y, 0}, {-100, y, 0}, L"100");
        ObjectIdList route{tee, piece};
        ObjectIdList other{kept};
        if (c.cornerFirst) {
            // The corner's first point lies on the tee's branch point, so the two are really
            // joined and the walk reaches the tee straight from a fitting.
            const ObjectId corner =
                Fitting(L"RBL-0001", {0, y + 200, 0}, {{0, y + 100, 0}, {100, y + 200, 0}},
                        L"200x200", {L"RBL-0001", L"D1:200", L"D2:200"});
            route = {corner, tee, piece};
        }
        const std::size_t reducers = ModelSpaceParts(L"RBHP").size();

        EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {piece}, {}, route, other, 0), 0);
        SaveReworkedDrawing();

        EXPECT_EQ(Attr(tee, L"SSP1"), L"200x200x200");
        // The parameter list is kept apart from SSP1, so it is checked too: a tee changed in only
        // one of them would otherwise pass.
        EXPECT_EQ(Para(tee, L"D1:"), L"200");
        EXPECT_EQ(Para(tee, L"D3:"), L"200");
        EXPECT_EQ(ModelSpaceParts(L"RBHP").size(), reducers);
        EXPECT_EQ(Attr(piece, L"S120"), L"150");
    }
}

}  // namespace
}  // namespace tarvo::testing
