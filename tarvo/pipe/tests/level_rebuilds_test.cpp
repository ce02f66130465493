// The level-change fittings rebuilt after a height change: rise and drop pairs in place of an
// elbow, level-change tees, the flat elbow and tee when the heights meet again, the records of
// a placed fitting and the split of a piece at a part.
#include "level_library_fixture.h"
#include "pipe_route_builder.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/fitting_records.h"
#include "tarvo/pipe/edit/level_change45.h"
#include "tarvo/pipe/edit/level_elbow_rebuilds.h"
#include "tarvo/pipe/edit/level_regeneration.h"
#include "tarvo/pipe/edit/level_tee_rebuilds.h"
#include "tarvo/pipe/edit/port_reducer.h"
#include "tarvo/pipe/edit/pipe_elbow_change.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

// Each test gets its own library folder and a drawing builder. The helpers look parts up by the
// start of their names, because the rebuilds put new parts in the drawing and hand back few ids.
class LevelRebuildsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the installation folder and the database used by the next
        // lines belong to it.
        RouteDrawingTest::SetUp();
        // This copies without overwriting, so it can run just once for an installation; a second
        // run would throw on the files already there.
        InstallLevelLibrary(Installation());
        // Points the settings at the index folder that the line above has just filled.
        UseSettingsText(kLevelLibrarySetting);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // The builder goes before the base fixture is torn down, as it was built on that fixture's
        // database.
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    host::ObjectId Piece(Point3d a, Point3d b, const wchar_t* height)
    {
        // Heights are passed as text because S401 is stored and compared as text throughout; a
        // test for "1500" would fail on "1500.0".
        return pipes->PieceWith(a, b, L"RT-001", {{L"S401", height}, {L"S330", L"SGP"}});
    }
    // An elbow at 1000,0 joining a piece along x at 950,0 to one up y from 1000,50.
    host::ObjectId Elbow(const wchar_t* height)
    {
        // The ports lie 50 from the corner, so the neighbouring pieces have to end at 950,0 and
        // start at 1000,50 for the joints to meet.
        return pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}},
                            {{L"S401", height}, {L"SSP1", L"50x50"}});
    }
    // Makes a rebuild fail for want of a drawing. Only the 単線 folder is touched; the drawing of
    // the same name under 複線 stays. A name that isn't there changes nothing, since fs::remove then
    // just returns false.
    void RemoveDrawing(const char* name)
    {
        fs::remove(Installation() / "Parts" / "配管部品" / "単線" / name);
    }
    // The parts in the drawing whose name begins with prefix.
    host::ObjectIdList PartsNamed(const std::wstring& prefix)
    {
        // Matching is by prefix, so the dash in "RBS-" matters: it finds risers and leaves out
        // RBSLU, RBSLD and RBSTU, while "RBRD" also finds RBRDSET. An empty prefix takes in every
        // part not erased.
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        if (!space)
            return found;
        // The ids are gathered into a list of their own, so callers can erase the parts while they
        // walk through it.
        for (host::ObjectId id : space->EntityIds())
            if (!IsGone(id) && pipe::PartNameOfId(id).starts_with(prefix))
                found.push_back(id);
        return found;
    }
    std::string NamesInDrawing()
    {
        std::string names;
        for (host::ObjectId id : PartsNamed(L""))
            names += host::ToUtf8(pipe::PartNameOfId(id)) + " ";
        return names;
    }
    // Uses EXPECT and not ASSERT because a fatal assertion can't be used in a function that
    // returns a value. With no match it gives a null id, with several the first; the test then
    // runs on with the failure already recorded.
    host::ObjectId OnlyPart(const std::wstring& prefix)
    {
        const host::ObjectIdList found = PartsNamed(prefix);
        EXPECT_EQ(found.size(), 1u) << host::ToUtf8(prefix) << " among " << NamesInDrawing();
        return found.empty() ? host::ObjectId{} : found.front();
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    // The view is the two-digit text in field 5 of the link record, the field that
    // LinkRowsWithView replaces.
    static std::wstring View(host::ObjectId part) { return CPipeRoot().GetLinkItem5(part); }
    static double RotationDeg(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        // -1 marks a part that could not be opened; none of the angles expected in these tests
        // comes near it, so the comparison fails.
        return reference ? host::RadToDeg(reference->RotationRad()) : -1;
    }
    static bool IsGone(host::ObjectId id)
    {
        // An id that cannot be opened counts as gone, just like an erased entity.
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }

    // Exists only between SetUp and TearDown, because it needs the open database.
    std::unique_ptr<PipeRouteBuilder> pipes;
};

// A tee at 1000,0 on a run along x with its branch going up y from 1000,50.
struct TeeRoute {
    // The tests fill this with a brace list, which runs left to right, so the order of the members
    // is also the order in which the parts are drawn.
    host::ObjectId left, right, tee, branch;
};

TEST_F(LevelRebuildsTest, ABranchRaisedAboveItsRunGetsALevelChangeTeeRiserAndElbow)
{
    const TeeRoute route{Piece({0, 0, 0}, {950, 0, 0}, L"1000"),
                         Piece({1050, 0, 0}, {2000, 0, 0}, L"1000"),
                         pipes->Tee({1000, 0, 0}, {{950, 0, 0}, {1050, 0, 0}, {1000, 50, 0}},
                                    {{L"S401", L"1000"}, {L"SSP1", L"50x50x50"}}),
                         Piece({1000, 50, 0}, {1000, 1000, 0}, L"1000")};
    // The lists go in by pointer and are changed by the rebuild. The branch is put first in
    // parents so that the piece which takes its place can be read from the front afterwards.
    host::ObjectIdList parents{route.branch, route.tee};
    host::ObjectIdList branches{route.left, route.right};
    // Only the branch is moved, from 1000 to 1500. The run stays at 1000, so the tee can no longer
    // be flat and the 500 between them has to be bridged.
    ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 1500.0, {route.branch}, {}, &parents,
                                            &branches),
              0);
    EXPECT_TRUE(IsGone(route.tee));
    const host::ObjectId tee = OnlyPart(L"RBSTU");
    EXPECT_EQ(View(tee), L"05");
    EXPECT_EQ(Attribute(tee, L"S401"), L"1000") << "the run's height";
    const host::ObjectId riser = OnlyPart(L"RBS-");
    EXPECT_EQ(Attribute(riser, L"S401"), L"1000");
    // The new height less the run's: 1500 - 1000 = 500.
    EXPECT_EQ(Attribute(riser, L"S304"), L"500");
    const host::ObjectId elbow = OnlyPart(L"RBSLU");
    EXPECT_EQ(View(elbow), L"03");
    // The tee and the riser keep the run's 1000; the elbow on top of the riser is the first part
    // at the branch's height.
    EXPECT_EQ(Attribute(elbow, L"S401"), L"1500");
    EXPECT_EQ(Attribute(elbow, L"SSP1"), L"50x50");
    EXPECT_EQ(Attribute(parents.front(), L"S401"), L"1500") << "the branch, split at the elbow";
}

// Four cases, from rise or drop and from which end of the first piece meets the elbow. RBSLU takes
// the first piece's height and RBSLD the second's, even where the first is the lower one, so the
// names don't tell which elbow is higher.
TEST_F(LevelRebuildsTest, ARisePairTakesItsViewsFromTheHeightsAndTheEndItSitsAt)
{
    struct Case {
        const char* what;
        const wchar_t* first, *second;  // heights
        bool atFirstEnd;
        const wchar_t* upper, *lower;
        double turn;
        const wchar_t* riserLength;
    };
    // The riser's length is the second height less the first, with its sign: 1000 - 1500 = -500
    // for a drop. Reversing the first piece changes both views and the turn but leaves the length
    // alone.
    const Case cases[] = {
        {"a drop at the first piece's end", L"1500", L"1000", true, L"06", L"04", 180, L"-500"},
        {"a rise at the first piece's end", L"1000", L"1500", true, L"05", L"03", 0, L"500"},
        {"a rise at its start", L"1000", L"1500", false, L"04", L"06", 180, L"500"},
        {"a drop at its start", L"1500", L"1000", false, L"03", L"05", 0, L"-500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first piece runs along x to (or, reversed, from) the elbow at 1000,0; the second
        // goes up y from it.
        const Point3d a = c.atFirstEnd ? Point3d{0, 0, 0} : Point3d{950, 0, 0};
        // The piece covers the same stretch in both cases; swapping its ends only changes whether
        // its end or its start touches the elbow.
        const Point3d b = c.atFirstEnd ? Point3d{950, 0, 0} : Point3d{0, 0, 0};
        const host::ObjectId first = Piece(a, b, c.first);
        const host::ObjectId elbow = Elbow(c.first);
        const host::ObjectId second = Piece({1000, 50, 0}, {1000, 1000, 0}, c.second);
        host::ObjectIdList parents{first, elbow};
        host::ObjectIdList branches{second};
        // Called directly and not through RegenerateLevelFittings, so the two pieces already carry
        // their different heights and no new height is passed.
        ASSERT_EQ(pipe::RebuildLevelElbows(CPipeRoot{}, elbow, first, second, &parents, &branches),
                  0);
        EXPECT_TRUE(IsGone(elbow));
        const host::ObjectId upper = OnlyPart(L"RBSLU");
        const host::ObjectId lower = OnlyPart(L"RBSLD");
        const host::ObjectId riser = OnlyPart(L"RBS-");
        EXPECT_EQ(View(upper), c.upper);
        EXPECT_EQ(View(lower), c.lower);
        EXPECT_EQ(Attribute(upper, L"S401"), c.first);
        EXPECT_EQ(Attribute(lower, L"S401"), c.second);
        EXPECT_EQ(Attribute(riser, L"S304"), c.riserLength);
        // Each turns toward its piece's far end, less the pair's turn.
        EXPECT_NEAR(std::fmod(RotationDeg(upper) + c.turn + 720, 360), 180, 1e-6);
        // The second piece leaves at 90 degrees. With a turn of 180 the elbow stands at 270, and
        // 270 + 180 + 720 = 1170 comes back to 90. The 720 keeps the sum positive, since fmod
        // would hand on a negative sign.
        EXPECT_NEAR(std::fmod(RotationDeg(lower) + c.turn + 720, 360), 90, 1e-6);
        // All cases share one drawing. Without this clearing, the next case's OnlyPart would find
        // the parts of this one as well.
        for (host::ObjectId id : PartsNamed(L"R"))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// The library's own elbow table (each item after the part's name and folder) and an elbow
// recorded as the palette records it: $P03 names the table file, S120 holds the port sizes.
TEST_F(LevelRebuildsTest, AnElbowOfTheLibraryAsThePaletteRecordsItBecomesARiseOrDropPair)
{
    const fs::path table = fs::path("ねじ込み") / "L.csv";
    // The overwrite flag is needed because the set-up has already written a short L.csv at this
    // place; copy_file would throw without it.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品" / table,
                  Installation() / "Parts" / "配管部品" / table,
                  fs::copy_options::overwrite_existing);
    const host::ObjectId first = Piece({0, 0, 0}, {950, 0, 0}, L"2500");
    const host::ObjectId elbow =
        pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}},
                     {{L"S401", L"2500"}, {L"SSP1", L"50x50"}, {L"S120", L"50x50"},
                      {L"$P03", L"L.csv"}});
    const host::ObjectId second = Piece({1000, 50, 0}, {1000, 1000, 0}, L"2500");
    // The elbow comes before the piece here, the other way round from the tests above; the rebuild
    // has to find it in either place.
    host::ObjectIdList parents{elbow, first};
    host::ObjectIdList branches{second};
    // Raising the first piece from 2500 to 2800 leaves the second 300 below it, a drop at the
    // first piece's end: the same views 06 and 04 as in the table of cases above, and a riser of
    // 2500 - 2800 = -300.
    ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 2800.0, {first}, {}, &parents, &branches),
              0);
    EXPECT_TRUE(IsGone(elbow)) << NamesInDrawing();
    const host::ObjectId upper = OnlyPart(L"RBSLU");
    const host::ObjectId lower = OnlyPart(L"RBSLD");
    const host::ObjectId riser = OnlyPart(L"RBS-");
    EXPECT_EQ(View(upper), L"06");
    EXPECT_EQ(View(lower), L"04");
    EXPECT_EQ(Attribute(upper, L"S401"), L"2800");
    EXPECT_EQ(Attribute(lower, L"S401"), L"2500");
    EXPECT_EQ(Attribute(riser, L"S304"), L"-300");
    for (host::ObjectId part : {upper, lower}) {
        // The table's rows as items, not as its lines.
        EXPECT_EQ(Attribute(part, L"SSNM"), L"単線/L");
        // The elbow held "L.csv"; the new parts carry the table's name without the extension.
        EXPECT_EQ(Attribute(part, L"$P03"), L"L");
        EXPECT_EQ(Attribute(part, L"SSP1"), L"50x50");
        EXPECT_EQ(Attribute(part, L"S120"), L"50x50") << "the size stays where the elbow held it";
    }
}

// A rebuild is all or nothing: if one drawing can't be had, the parts already placed have to go
// and the old fitting has to survive, or the route would be left with a gap or with two fittings
// at one corner.
TEST_F(LevelRebuildsTest, WhenADrawingIsMissingTheOldFittingStaysAndNothingNewIsLeft)
{
    RemoveDrawing("L-04.dxf");  // the lower elbow of a drop at the first piece's end
    const host::ObjectId first = Piece({0, 0, 0}, {950, 0, 0}, L"1500");
    const host::ObjectId elbow = Elbow(L"1500");
    const host::ObjectId second = Piece({1000, 50, 0}, {1000, 1000, 0}, L"1000");
    host::ObjectIdList parents{first, elbow};
    host::ObjectIdList branches{second};
    // The direct call reports the missing drawing as -1. Only view 04 was removed, so the upper
    // elbow's own drawing, view 06, can still be loaded.
    EXPECT_EQ(pipe::RebuildLevelElbows(CPipeRoot{}, elbow, first, second, &parents, &branches),
              -1);
    EXPECT_FALSE(IsGone(elbow));
    EXPECT_TRUE(PartsNamed(L"RBS").empty()) << "neither the upper elbow nor the riser stays";

    // View 05 is the one a raised branch asks for, as the first test shows.
    RemoveDrawing("T-05.dxf");
    // This route lies at y 2000, clear of the elbow route that is still in the drawing from the
    // first half.
    const TeeRoute route{Piece({0, 2000, 0}, {950, 2000, 0}, L"1000"),
                         Piece({1050, 2000, 0}, {2000, 2000, 0}, L"1000"),
                         pipes->Tee({1000, 2000, 0},
                                    {{950, 2000, 0}, {1050, 2000, 0}, {1000, 2050, 0}},
                                    {{L"S401", L"1000"}, {L"SSP1", L"50x50x50"}}),
                         Piece({1000, 2050, 0}, {1000, 3000, 0}, L"1500")};
    host::ObjectIdList teeParents{route.branch, route.tee};
    host::ObjectIdList teeBranches{route.left, route.right};
    // Unlike the direct elbow call, the regeneration returns 0 although the tee could not be
    // rebuilt, so the outcome has to be read from the parts themselves.
    ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 1500.0, {route.branch}, {}, &teeParents,
                                            &teeBranches),
              0);
    EXPECT_FALSE(IsGone(route.tee));
    EXPECT_EQ(Attribute(route.tee, L"S401"), L"1500") << "it only takes the new height";
    // Looks through the whole drawing, so it also shows that nothing of the first half has turned
    // up since.
    EXPECT_TRUE(PartsNamed(L"RBS").empty());
}

TEST_F(LevelRebuildsTest, AnElbowBetweenNearlyEqualHeightsIsFlatAndBetweenOthersAPair)
{
    struct Case {
        const char* what;
        const wchar_t* second;
        const wchar_t* made;
    };
    const Case cases[] = {
        {"half a unit apart: flat", L"1000.5", L"RBL9"},
        {"one unit apart: a rise and drop pair", L"1001", L"RBSLU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId first = Piece({0, 0, 0}, {950, 0, 0}, L"900");
        const host::ObjectId elbow = Elbow(L"900");
        const host::ObjectId second = Piece({1000, 50, 0}, {1000, 1000, 0}, c.second);
        host::ObjectIdList parents{first, elbow};
        host::ObjectIdList branches{second};
        // The first piece and the elbow start at 900 and are moved to 1000, so the difference that
        // counts is the one to the new height: 1000.5 - 1000 = 0.5, not 100.5.
        ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 1000.0, {first}, {}, &parents,
                                                &branches),
                  0);
        EXPECT_TRUE(IsGone(elbow));
        // OnlyPart is given the name expected for the case, so an elbow of the wrong kind fails
        // here with the names that are in the drawing.
        const host::ObjectId made = OnlyPart(c.made);
        // The family mirror that turns the flat elbow into this corner is undone as view 02.
        EXPECT_EQ(View(made), std::wstring(c.made) == L"RBL9" ? L"02" : L"05");
        // The fitting takes the moved piece's new height, not the second piece's 1000.5 or 1001.
        EXPECT_EQ(Attribute(made, L"S401"), L"1000");
        for (host::ObjectId id : PartsNamed(L"R"))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(LevelRebuildsTest, ALevelChangeTeeWhoseBranchMeetsAt60DegreesIsNotRestored)
{
    const host::ObjectId left = Piece({0, 0, 0}, {950, 0, 0}, L"1000");
    const host::ObjectId right = Piece({1050, 0, 0}, {2000, 0, 0}, L"1000");
    // The point 50 from the tee's centre at 60 degrees, about 1025, 43.3. The branch has to start
    // exactly at the tee's port, so the same point is used for both.
    const Point3d branchStart{1000 + 50 * 0.5, 50 * std::sqrt(3.0) / 2, 0};
    const host::ObjectId branch =
        Piece(branchStart, {1000 + 1000 * 0.5, 1000 * std::sqrt(3.0) / 2, 0}, L"1000");
    const host::ObjectId tee = pipes->Fitting(
        L"RBSTU-001", {1000, 0, 0}, {{950, 0, 0}, {1050, 0, 0}, branchStart}, L"05",
        {{L"S401", L"1000"}, {L"SSP1", L"50x50x50"}});
    host::ObjectIdList parents{branch, tee};
    host::ObjectIdList branches{left, right};
    // The heights are all equal, so the angle alone is the ground for refusing; the old tee must
    // stay as it is.
    EXPECT_EQ(pipe::RestoreFlatTee(CPipeRoot{}, tee, &parents, &branches), -1);
    EXPECT_FALSE(IsGone(tee));
    EXPECT_TRUE(PartsNamed(L"RBT").empty());

    // At a right angle the plain tee comes back.
    const host::ObjectId upright = Piece({1000, 50, 0}, {1000, 1000, 0}, L"1000");
    // Stands at the same point as the refused tee, which is still in the drawing. The two are told
    // apart by their ids alone, and the run pieces in branches serve for both.
    const host::ObjectId square = pipes->Fitting(
        L"RBSTU-002", {1000, 0, 0}, {{950, 0, 0}, {1050, 0, 0}, {1000, 50, 0}}, L"05",
        {{L"S401", L"1000"}, {L"SSP1", L"50x50x50"}});
    host::ObjectIdList squareParents{upright, square};
    EXPECT_EQ(pipe::RestoreFlatTee(CPipeRoot{}, square, &squareParents, &branches), 0);
    EXPECT_TRUE(IsGone(square));
    // The prefix RBT9 does not match the refused RBSTU tee, so exactly one part is expected.
    const host::ObjectId plain = OnlyPart(L"RBT9");
    EXPECT_EQ(View(plain), L"02") << "view 01 mirrored into place, shown unmirrored";
    EXPECT_EQ(Attribute(plain, L"S401"), L"1000");
}

// Writing the records also removes a symbol's mirroring: the scale becomes positive again, and
// another view with a turn takes over what the mirroring showed.
TEST_F(LevelRebuildsTest, AMirroredSymbolTakesTheViewThatShowsItUnmirrored)
{
    struct Case {
        const wchar_t* view;
        const wchar_t* becomes;
        double turn;
    };
    // View 18 has no mirror view, so it keeps its number and its angle, but its scale is made
    // positive all the same.
    const Case cases[] = {{L"07", L"11", 180}, {L"08", L"12", 0}, {L"18", L"18", 0},
                          {L"13", L"15", 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.view));
        const host::ObjectId symbol =
            pipes->Fitting(L"RBL9-001", {0, 0, 0}, {{0, 0, 0}, {50, 50, 0}}, c.view);
        // A negative x scale is how a mirrored symbol is recognised; set here by hand, as the
        // builder takes no scale.
        if (auto reference = host::OpenForWrite<host::BlockReference>(symbol))
            (void)reference->SetScaleFactors({-1, 1, 1});
        const host::StringList link = pipe::LinkRowsWithView(
            {pipe::testing::PipeLinkRecord(c.view, false)}, c.view);
        // The texts after the table row end up in different attributes: "P" in S501, "1000" in
        // S401 and "50x50" in SSP1, as checked below.
        pipe::WriteFittingRecords(CPipeRoot{}, symbol, {L"SSNM|単線/L|6|0|99|0|"}, L"P", L"1000",
                                  L"50x50", &link);
        EXPECT_EQ(View(symbol), c.becomes);
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        ASSERT_TRUE(reference);
        EXPECT_GT(reference->ScaleFactors().sx, 0) << "no longer mirrored";
        EXPECT_NEAR(host::RadToDeg(reference->RotationRad()), c.turn, 1e-6);
        EXPECT_EQ(Attribute(symbol, L"S401"), L"1000");
        EXPECT_EQ(Attribute(symbol, L"SSP1"), L"50x50");
        EXPECT_EQ(Attribute(symbol, L"S501"), L"P");
    }
}

// These functions work on plain rows and numbers, so the test needs neither the drawing nor the
// library.
TEST(LevelFittingRecords, TheLinkRecordTakesTheNewViewAsField5)
{
    // Fields are counted from 0: "1" is field 0, "d" field 4 and "07" field 5. The rest of the
    // row, with its closing bar, comes through unchanged.
    EXPECT_EQ(pipe::LinkRowsWithView({L"1|a|b|c|d|07|e|"}, L"11"),
              host::StringList{L"1|a|b|c|d|11|e|"});
    EXPECT_EQ(pipe::LinkRowsWithView({L"1|a|b|"}, L"11"), host::StringList{L"1|a|b|"})
        << "a record without a view field is copied";
    EXPECT_TRUE(pipe::LinkRowsWithView({}, L"11").empty());
    // No result at all for 18 differs from 17, which does have a mirror view, namely itself.
    EXPECT_FALSE(pipe::MirrorViewOf(18));
    EXPECT_EQ(pipe::MirrorViewOf(17)->view, 17);
}

TEST_F(LevelRebuildsTest, APieceSplitAtAPartKeepsTheListsAndItsReference)
{
    struct Case {
        const char* what;
        const wchar_t* reference;
        bool inFirstList;
    };
    const Case cases[] = {{"a centre piece in the first list", L"", true},
                          {"a top-referenced piece in the second", L"TOP", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fittings hold both ends of the piece, so it goes on at both sides of the part.
        const host::ObjectId before = pipes->Elbow({400, 0, 0}, {{400, 0, 0}, {400, 100, 0}});
        // The part's ports at 950 and 1050 lie well inside the piece from 400 to 2000, so a
        // stretch remains on either side.
        const host::ObjectId piece = pipes->PieceWith({400, 0, 0}, {2000, 0, 0}, L"RT-001",
                                                      {{L"S401", L"1000"}, {L"$TCB", c.reference}});
        const host::ObjectId after = pipes->Elbow({2000, 0, 0}, {{2000, 0, 0}, {2000, 100, 0}});
        const host::ObjectId part =
            pipes->Reducer({1000, 0, 0}, {{950, 0, 0}, {1050, 0, 0}}, {{L"SSP1", L"50x50"}});
        // Each list starts with a fitting, so the piece is at index 1 of its list and the two new
        // pieces are looked for at 1 and 2.
        host::ObjectIdList first{before}, second{after};
        (c.inFirstList ? first : second).push_back(piece);
        ASSERT_EQ(pipe::SplitPieceAtPart(CPipeRoot{}, piece, part, &first, &second), 0);
        EXPECT_TRUE(IsGone(piece));
        const host::ObjectIdList& holder = c.inFirstList ? first : second;
        ASSERT_EQ(holder.size(), 3u) << "the piece's place and one appended";
        for (std::size_t i = 1; i < 3; ++i) {
            EXPECT_FALSE(IsGone(holder[i]));
            // A lost attribute would read "(none)", so the case with the empty reference checks
            // something too.
            EXPECT_EQ(Attribute(holder[i], L"$TCB"), c.reference);
        }
        // The list that didn't hold the piece must not grow: just its one fitting is left.
        EXPECT_EQ((c.inFirstList ? second : first).size(), 1u);
        // Given the reducer in place of a piece, the split refuses with -1.
        EXPECT_EQ(pipe::SplitPieceAtPart(CPipeRoot{}, part, after, &first, &second), -1)
            << "no route piece";
        for (host::ObjectId id : PartsNamed(L"R"))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// A reducer at the port of an elbow at the origin whose port at 50,0 meets a piece running on
// along x.
TEST_F(LevelRebuildsTest, ATopReferencedPieceGetsTheTopAlignedReducerTurnedHalfRound)
{
    const host::ObjectId elbow =
        pipes->Elbow({0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, {{L"S401", L"1000"}, {L"SSP1", L"25x25"}});
    // The piece starts exactly at the elbow's port at 50,0, and its TOP reference is what asks for
    // the top-aligned RBRDSET.
    const host::ObjectId piece = pipes->PieceWith(
        {50, 0, 0}, {1000, 0, 0}, L"RT-001",
        {{L"S401", L"1000"}, {L"S330", L"SGP"}, {L"$TCB", L"TOP"}});
    host::ObjectIdList made;
    // The port size is 25 and the piece's is 50, so a reducer is needed. The list receives the
    // reducer first and what is left of the piece last; both ends are used below.
    ASSERT_EQ(pipe::InsertPortReducer(CPipeRoot{}, L"25", piece, elbow, &made, false, nullptr,
                                      false),
              0);
    const host::ObjectId reducer = OnlyPart(L"RBRDSET");
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front(), reducer);
    EXPECT_EQ(View(reducer), L"01");
    EXPECT_NEAR(RotationDeg(reducer), 180, 1e-6) << "the direction of the piece plus a half turn";
    EXPECT_EQ(Attribute(reducer, L"$P04"), L"-30.25") << "half of 60.5, toward the top";
    EXPECT_EQ(Attribute(reducer, L"$TCB"), L"TOP");
    // The piece's size comes before the port's here.
    EXPECT_EQ(Attribute(reducer, L"SSP1"), L"50x25");
    EXPECT_EQ(Attribute(reducer, L"S401"), L"1000");
    // The port size now equals the piece's own 50, so the call succeeds without placing anything.
    // It also shows that the list of results may be null.
    EXPECT_EQ(pipe::InsertPortReducer(CPipeRoot{}, L"50", made.back(), elbow, nullptr, false,
                                      nullptr, false),
              0)
        << "one size: nothing to do";
    EXPECT_EQ(PartsNamed(L"RBRD").size(), 1u);
}

TEST_F(LevelRebuildsTest, SizesOfOneWholeNumberPutThePortSizeFirst)
{
    const host::ObjectId elbow =
        pipes->Elbow({0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
    const host::ObjectId piece =
        pipes->PieceWith({50, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"1000"}, {L"S330", L"SGP"}});
    // "50A" and "50" differ as text but have the same leading number. A reducer is still made,
    // with the port's size in front, the reverse of the "50x25" above.
    ASSERT_EQ(pipe::InsertPortReducer(CPipeRoot{}, L"50A", piece, elbow, nullptr, false, nullptr,
                                      false),
              0);
    EXPECT_EQ(Attribute(OnlyPart(L"RBRD"), L"SSP1"), L"50Ax50");
}

TEST_F(LevelRebuildsTest, ACipPieceIsSplitAtTheReducerWithoutFiller)
{
    // Written before the insertion, which has to find this table in the material folder when it
    // meets the piece's S040 value CIP.
    WriteBytes(SystemDir() / "材質" / "CIP-RB.csv", "SGP|溶接|ねじ込み|65|ねじ込み|溶接\n");
    const host::ObjectId elbow =
        pipes->Elbow({0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, {{L"S401", L"1000"}, {L"SSP1", L"25x25"}});
    const host::ObjectId piece = pipes->PieceWith(
        {50, 0, 0}, {1000, 0, 0}, L"RT-001",
        {{L"S401", L"1000"}, {L"S330", L"SGP"}, {L"S040", L"CIP"}});
    host::ObjectIdList made;
    // The flag is true here, as in the next test where a filler is attempted, so it is the piece's
    // CIP value that keeps the filler out.
    ASSERT_EQ(pipe::InsertPortReducer(CPipeRoot{}, L"25", piece, elbow, &made, true, nullptr,
                                      false),
              0);
    const host::ObjectId reducer = OnlyPart(L"RBRD");
    auto placed = host::OpenForRead<host::BlockReference>(reducer);
    ASSERT_TRUE(placed);
    const auto extents = placed->GeomExtents();
    ASSERT_TRUE(extents);
    // The port is at x 50; a filler in between would push the reducer's drawing further along x.
    EXPECT_NEAR(extents->Min().x, 50, 1e-6) << "no gap: the reducer's drawing starts at the port";
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front(), reducer);
    // A filler would be a route piece of size 25, so each piece left must still have 50 in S120.
    for (host::ObjectId id : PartsNamed(L"RT"))
        EXPECT_EQ(Attribute(id, L"S120"), L"50") << "no filler of the port's size";
}

TEST_F(LevelRebuildsTest, AFillerWithoutItsDrawingLeavesNoReducerBehind)
{
    // The material's piece drawing of 40 taken out of this installation.
    ASSERT_TRUE(fs::remove(Installation() / "System" / "材質" / "SGP40.dxf"));
    // The port size 40 matches the drawing just removed, so the filler is the part that cannot be
    // drawn.
    const host::ObjectId elbow =
        pipes->Elbow({0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, {{L"S401", L"1000"}, {L"SSP1", L"40x40"}});
    const host::ObjectId piece = pipes->PieceWith({50, 0, 0}, {1000, 0, 0}, L"RTM-001",
                                                  {{L"S401", L"1000"}, {L"S330", L"SGP"}});
    host::ObjectIdList made;
    // When the filler fails, the whole insertion is undone: the reducer goes, the list stays empty
    // and the piece is not split.
    EXPECT_EQ(pipe::InsertPortReducer(CPipeRoot{}, L"40", piece, elbow, &made, true, nullptr,
                                      false),
              -1)
        << "the material has no drawing of 40";
    EXPECT_TRUE(PartsNamed(L"RBRD").empty());
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(IsGone(piece));
}

// A level change rising from an elbow at 1000,0 (view 01, joined along x from 0,0) up y along
// V1 from 1000,50, V1 of the given length; the 45-degree elbow views the sample lacks are the
// plain elbow's drawing under their numbers.
class LevelChange45Test : public LevelRebuildsTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function; this check stops
        // here as well, before files are copied into a folder that may not be there.
        ASSERT_NO_FATAL_FAILURE(LevelRebuildsTest::SetUp());
        const fs::path lines = Installation() / "Parts" / "配管部品" / "単線";
        // copy_file without an overwrite option throws if the target exists, so these four views
        // must be absent from the sample's 単線 folder.
        for (const char* view : {"07", "08", "11", "12"})
            fs::copy_file(lines / "L-01.dxf", lines / (std::string("L-") + view + ".dxf"));
    }
    // The level piece leading in, the elbow where the rise begins, and the piece that is to become
    // the slope.
    struct Route {
        host::ObjectId before, first, slope;
    };
    // The elbow's name decides its kind for the change, so it is left to the test. Extra
    // attributes are added after the usual height and size.
    Route Build(const wchar_t* elbowName, double length, pipe::testing::Attributes more = {})
    {
        Route route;
        route.before = Piece({0, 0, 0}, {950, 0, 0}, L"1000");
        pipe::testing::Attributes attributes{{L"S401", L"1000"}, {L"SSP1", L"50x50"}};
        attributes.insert(attributes.end(), more.begin(), more.end());
        route.first = pipes->Fitting(elbowName, {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, L"01",
                                     attributes);
        // S304 holds the length as text; %g writes 1000 without decimals.
        route.slope = pipes->PieceWith({1000, 50, 0}, {1000, 50 + length, 0}, L"RT-001",
                                       {{L"S401", L"1000"}, {L"S330", L"SGP"},
                                        {L"S304", host::Format(L"%g", length)}});
        return route;
    }
    // The height is the one to reach, not the rise. The chain is taken by value, so the change can
    // alter its copy while the test's ids stay as they were. The pick point lies 10 past the start
    // of the slope, near the elbow.
    int Change(const Route& route, host::ObjectIdList chain, double height, int through = 0,
               host::ObjectIdList* results = nullptr)
    {
        host::ObjectIdList candidates{route.before, route.slope};
        return pipe::MakeLevelChange45(CPipeRoot{}, height, {route.slope}, {{1000, 60, 0}},
                                       &chain, &candidates, through, results);
    }
    // Refusals return 0 just as a success does, so the message is how a test tells why nothing was
    // changed.
    static std::wstring Said() { return host::Transcript::Get().Text(); }
};

TEST_F(LevelChange45Test, AFortyFiveDegreeElbowIsRefused)
{
    const Route route = Build(L"RBL4-001", 1000);
    // The 0 does not mean that the change was made; the checks that follow show that the elbow
    // stays and no 45-degree part appears.
    EXPECT_EQ(Change(route, {route.first, route.slope}, 1300), 0);
    EXPECT_NE(Said().find(L"対象外の部品です。"), std::wstring::npos);
    EXPECT_FALSE(IsGone(route.first));
    EXPECT_TRUE(PartsNamed(L"RB45").empty());
}

TEST_F(LevelChange45Test, ARiseThatFitsGetsASecondElbowWhereTheSlopeMeetsTheHeight)
{
    const Route route = Build(L"RBL9-001", 1000);
    ASSERT_EQ(Change(route, {route.first, route.slope}, 1300), 0);
    EXPECT_TRUE(IsGone(route.first));
    const host::ObjectIdList made = PartsNamed(L"RB45L");
    ASSERT_EQ(made.size(), 2u) << NamesInDrawing();
    // The order in which the two elbows are found is not relied on; the one at the old corner is
    // the first.
    const host::ObjectId first =
        RuleComn_getInsertPos(made[0]).DistanceTo({1000, 0, 0}) < 1e-6 ? made[0] : made[1];
    const host::ObjectId second = first == made[0] ? made[1] : made[0];
    EXPECT_EQ(View(first), L"07");
    EXPECT_EQ(Attribute(first, L"S401"), L"1000");
    // At 45 degrees the plan distance equals the rise: 1300 - 1000 = 300, counted from the first
    // elbow's centre at 1000,0 and not from its port at y 50.
    EXPECT_NEAR(RuleComn_getInsertPos(second).DistanceTo({1000, 300, 0}), 0, 1e-6)
        << "at the rise from the first";
    EXPECT_EQ(View(second), L"06");
    EXPECT_EQ(Attribute(second, L"S401"), L"1300");
    host::ObjectId slope;
    // The piece beyond the second elbow is a route piece too, so the slope is picked out by its
    // length: 300 + 0.5 = 300.5.
    for (host::ObjectId id : PartsNamed(L"RT"))
        if (Attribute(id, L"S304") == L"300.5")
            slope = id;
    ASSERT_FALSE(slope.IsNull()) << "the slope piece: its plan length plus 0.5";
    // Rise over plan length, 300 / 300 = 1, which is 45 degrees.
    EXPECT_EQ(Attribute(slope, L"S402"), L"1");
    // Halfway between the two ends: (1000 + 1300) / 2 = 1150.
    EXPECT_EQ(Attribute(slope, L"S401"), L"1150") << "the middle height";
}

// The palette records the table file an elbow was drawn from ("L.csv"); the rise is drawn from
// that table all the same.
TEST_F(LevelChange45Test, AnElbowNamingItsTableFileRisesFromThatTable)
{
    const Route route = Build(L"RBL9-001", 1000, {{L"$P03", L"L.csv"}});
    ASSERT_EQ(Change(route, {route.first, route.slope}, 1300), 0);
    EXPECT_TRUE(IsGone(route.first));
    const host::ObjectIdList made = PartsNamed(L"RB45L");
    ASSERT_EQ(made.size(), 2u) << NamesInDrawing();
    std::set<std::wstring> tables;
    for (host::ObjectId elbow : made)
        tables.insert(Attribute(elbow, L"$P03"));
    // One elbow comes from the 45L table and the other from L, again without the extension. A set
    // is compared because the order of the two doesn't matter.
    EXPECT_EQ(tables, (std::set<std::wstring>{L"45L", L"L"}));
}

TEST_F(LevelChange45Test, ATeeAsSecondFittingIsRefusedWithTheRouteAsBefore)
{
    // With a length of 250 the piece ends at y 300, just where a rise of 300 would put the second
    // elbow, so the tee at the end comes into play.
    const Route route = Build(L"RBL9-001", 250);
    const host::ObjectId tee = pipes->Tee({1000, 350, 0}, {{1000, 300, 0}, {1050, 350, 0}, {950, 350, 0}},
                                          {{L"S401", L"1000"}, {L"SSP1", L"50x50x50"}});
    const host::ObjectId beyond = Piece({1050, 350, 0}, {2000, 350, 0}, L"1000");
    // The chain runs in route order from the elbow through the tee to the piece beyond it.
    EXPECT_EQ(Change(route, {route.first, route.slope, tee, beyond}, 1300), 0);
    EXPECT_NE(Said().find(L"ﾁｰｽﾞは対象外の部品です。"), std::wstring::npos);
    for (host::ObjectId id : {route.before, route.first, route.slope, tee, beyond})
        EXPECT_FALSE(IsGone(id));
    EXPECT_TRUE(PartsNamed(L"RB45").empty());
    // A slope would have been written to S402; 0 shows that the piece was left level and not
    // merely left in place.
    EXPECT_EQ(Attribute(route.slope, L"S402"), L"0");
}

TEST_F(LevelChange45Test, TheRouteDrawingTurnsItsLastLevelChangeThroughTheSlope)
{
    const Route route = Build(L"RBL9-001", 1000);
    host::ObjectId made;
    // Takes just the piece and the height and has to find the elbow before it on its own. The
    // whole piece becomes the slope, so no second elbow is made.
    ASSERT_EQ(pipe::MakeLevelChange45AtLast(route.slope, 1300, made), 0);
    ASSERT_FALSE(made.IsNull());
    // The rise of 300 over the full length of 1000 gives 0.3, where the 45-degree change above
    // gives 1.
    EXPECT_EQ(Attribute(made, L"S402"), L"0.3") << "the rise over the piece's length";
    EXPECT_EQ(Attribute(made, L"S401"), L"1150");
    EXPECT_EQ(PartsNamed(L"RB45L").size(), 1u);
    EXPECT_TRUE(IsGone(route.first));
}

TEST_F(LevelChange45Test, TheElbowChangeTurnsThePickedLevelChange)
{
    const Route route = Build(L"RBL9-001", 1000);
    host::ObjectIdList chain{route.first, route.slope};
    host::ObjectIdList joined{route.before, route.slope};
    // The same route and height as in the test of a rise that fits, through the command's entry
    // point, so the same two elbows are expected.
    PipeComn_PipeElbowChange(1300, {route.slope}, {{1000, 60, 0}}, &chain, &joined, 0);
    EXPECT_TRUE(IsGone(route.first));
    EXPECT_EQ(PartsNamed(L"RB45L").size(), 2u);
    // The count has to be back at 0 once the change is done; anything left over would keep the 3D
    // updates suspended.
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0) << "3D updates resumed";
}

}  // namespace
}  // namespace tarvo::testing
