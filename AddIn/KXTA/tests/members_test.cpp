// Building members as the checks find them: girder symbols and their sizes, the symbol nearest a
// beam, partner beam lines, picked members sorted, route pieces collected through external
// references, and the custom-object girder queries without the module.
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/members/beam_lines.h"
#include "AddIn/KXTA/members/custom_girders.h"
#include "AddIn/KXTA/members/girder_symbols.h"
#include "AddIn/KXTA/members/route_collections.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <utility>

namespace {

using host::ObjectId;
using host::Point3d;

// The builder owns the drawing that the helpers write into, and gtest makes a new fixture for each
// test, so symbols of one test can't turn up in the collections of the next.
class KxtaMembersTest : public ::testing::Test {
protected:
    host::Database& Db() { return builder.Db(); }
    // A name already in the table returns the block it has, and xrefPath is then ignored; a test
    // that needs both a plain and an external block must give them different names.
    ObjectId Block(const wchar_t* name, const std::wstring& xrefPath = {})
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        if (table->Has(name))
            return *table->GetId(name);
        auto record = std::make_unique<host::BlockRecord>(name);
        if (!xrefPath.empty()) {
            (void)record->SetPathName(xrefPath);
            (void)record->SetBlockFlags(4);
        }
        auto id = table->Add(std::move(record));
        EXPECT_TRUE(id);
        return *id;
    }
    // Works in two steps: the reference is appended to model space first, then opened again by its
    // id to receive its attributes.
    ObjectId Insert(ObjectId block, Point3d at, double rotation = 0,
                    std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        // Declared outside the inner scope so that the id outlives it: model space and the moved
        // reference are let go there before the reference is opened for write below.
        ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto reference = std::make_unique<host::BlockReference>(at, block);
            (void)reference->SetRotationRad(rotation);
            auto added = space->AppendEntity(std::move(reference));
            EXPECT_TRUE(added);
            id = *added;
        }
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        for (const auto& [tag, text] : attributes) {
            auto attribute = std::make_unique<host::Attribute>();
            (void)attribute->SetTag(tag);
            (void)attribute->SetTextString(text);
            EXPECT_TRUE(reference->AppendAttribute(std::move(attribute)));
        }
        return id;
    }
    // All symbols share one block definition, since Block returns the existing one from the second
    // call on; what sets them apart is the attribute texts, the position and the rotation.
    ObjectId Symbol(Point3d at, const wchar_t* level, const wchar_t* size, const wchar_t* floor,
                    double rotation = 0)
    {
        return Insert(Block(L"B_SYMBOL1"), at, rotation,
                      {{L"B_LEVEL2", level}, {L"B_SIZE2", size}, {L"FLOORHEIGHT", floor}});
    }
    ObjectId ALine(Point3d a, Point3d b, const wchar_t* layer)
    {
        // The layer is set before the line joins model space; SplitPickedMembers tells a beam line
        // from any other line by it.
        auto line = std::make_unique<host::Line>(a, b);
        (void)line->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(line));
        EXPECT_TRUE(added);
        return *added;
    }
    kxcomn_test::RouteDrawingBuilder builder;
};

TEST_F(KxtaMembersTest, GirderSymbolSizesAndLevels)
{
    struct Case {
        const char* what;
        const wchar_t *level, *size, *floor;
        bool read;
        double width, depth, bottom;
    };
    // The bottom level is floor height plus level minus depth: 3500 - 150 - 800 = 2550 in the
    // third case, 4000 + 0 - 700 = 3300 in the first. A size that can't be split into two numbers
    // refuses the whole symbol and leaves all three values at 0.
    const Case cases[] = {
        {"level ±0", L"%%P0", L"300x700", L"4000", true, 300, 700, 3300},
        {"a full-width x", L"%%P0", L"300ｘ700", L"4000", true, 300, 700, 3300},
        {"a capital X and a level", L"-150", L"400X800", L"3500", true, 400, 800, 2550},
        {"an asterisk", L"%%P0", L"300*700", L"4000", false, 0, 0, 0},
        {"no size", L"%%P0", L"", L"4000", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the zeros expected of a refused symbol can't be hidden by
        // values of the case before.
        kxta::GirderSymbol symbol;
        EXPECT_EQ(kxta::ReadGirderSymbol(Symbol({0, 0, 0}, c.level, c.size, c.floor), symbol),
                  c.read);
        EXPECT_DOUBLE_EQ(symbol.width, c.width);
        EXPECT_DOUBLE_EQ(symbol.depth, c.depth);
        EXPECT_DOUBLE_EQ(symbol.bottomLevel, c.bottom);
    }
}

TEST_F(KxtaMembersTest, CollectedSymbolsAndTheNearestOfADirection)
{
    (void)Symbol({1000, 0, 0}, L"%%P0", L"300x700", L"4000",
                                   std::numbers::pi * 1.5);  // reduced to a quarter turn
    (void)Symbol({0, 500, 0}, L"%%P0", L"300x600", L"4000");
    (void)Symbol({0, -500, 0}, L"%%P0", L"300x500", L"4000");
    (void)Symbol({9000, 0, 0}, L"%%P0", L"300*500", L"4000");  // unusable
    std::vector<kxta::GirderSymbol> symbols;
    // The unusable fourth symbol is skipped without changing the result of 1, so the return value
    // says nothing about how many symbols were read; the list size does.
    EXPECT_EQ(kxta::CollectGirderSymbols(symbols), 1);
    ASSERT_EQ(symbols.size(), 3u);
    // Three quarter turns less one half turn, 1.5 pi - pi = pi / 2: a girder has the same
    // direction whichever way its symbol is turned round.
    EXPECT_NEAR(symbols[0].direction, std::numbers::pi / 2, 1e-12);
    kxta::GirderSymbol nearest;
    // The direction filters before the distance counts: only the symbols at y 500 and y -500 lie
    // along 0. Both are 500 away, and the one collected first, depth 600, wins, so the order of
    // the list matters.
    ASSERT_TRUE(kxta::NearestGirderSymbol(0, {0, 0, 0}, symbols, nearest));
    EXPECT_DOUBLE_EQ(nearest.depth, 600) << "equal distances: the first";
    ASSERT_TRUE(kxta::NearestGirderSymbol(std::numbers::pi / 2, {0, 0, 0}, symbols, nearest));
    EXPECT_DOUBLE_EQ(nearest.depth, 700);
    // A marker value: no symbol lies along 1.0 rad, and the output must come back untouched, so a
    // caller has to look at the return value before using it.
    nearest.depth = -1;
    EXPECT_FALSE(kxta::NearestGirderSymbol(1.0, {0, 0, 0}, symbols, nearest));
    EXPECT_DOUBLE_EQ(nearest.depth, -1);
}

// The attributes are the ones that read well in the tests above; only the path on the block
// definition differs, so it alone keeps the symbol out.
TEST_F(KxtaMembersTest, AGirderSymbolOfAnExternalDrawingIsNotCollected)
{
    (void)Insert(Block(L"B_SYMBOL1", L"struct.dxf"), {0, 0, 0}, 0,
                 {{L"B_LEVEL2", L"%%P0"}, {L"B_SIZE2", L"300x700"}, {L"FLOORHEIGHT", L"4000"}});
    std::vector<kxta::GirderSymbol> symbols;
    EXPECT_EQ(kxta::CollectGirderSymbols(symbols), 1);
    EXPECT_TRUE(symbols.empty());
}

TEST(KxtaBeamLines, LeavesOutTheCopiesPastTheFirstFourOfAStack)
{
    const kxta::BeamLine a{{0, 0, 0}, {5000, 0, 0}};
    const kxta::BeamLine b{{0, 300, 0}, {5000, 300, 0}};
    const kxta::BeamLine reversed{{5000, 0, 0}, {0, 0, 0}};  // another line, not a copy
    // Lines are compared exactly: even 1e-9 in one coordinate makes another line.
    const kxta::BeamLine nearly{{0, 0, 0}, {5000, 1e-9, 0}};
    std::vector<kxta::BeamLine> lines, expected;
    // Gives seven of a and two of b, interleaved in the first two rounds, so the copies of a stack
    // don't have to be neighbours in the list.
    for (int i = 0; i < 7; ++i) {
        lines.push_back(a);
        if (i < 4)
            expected.push_back(a);
        if (i < 2) {
            lines.push_back(b);
            expected.push_back(b);
        }
    }
    // Appended last, when the stack of a is already past four: if either were taken for a copy of
    // a it would be dropped and the sizes below would differ.
    for (const kxta::BeamLine& other : {reversed, nearly}) {
        lines.push_back(other);
        expected.push_back(other);
    }
    // The result is 7, the number of a lines put in, while only 3 are removed: 11 lines become 8.
    // It is not a count of removed lines.
    EXPECT_EQ(kxta::LeaveOutStackedLines(lines), 7u);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared one by one and without tolerance, which also proves that the remaining lines
        // keep their order.
        for (const auto& [got, want] : {std::pair{lines[i].start, expected[i].start},
                                        std::pair{lines[i].end, expected[i].end}}) {
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.z, want.z);
        }
    }
    // The stack of a now holds exactly four, which is allowed, so a second run changes nothing.
    EXPECT_EQ(kxta::LeaveOutStackedLines(lines), 0u) << "nothing left to leave out";
    EXPECT_EQ(lines.size(), expected.size());
    std::vector<kxta::BeamLine> none;
    EXPECT_EQ(kxta::LeaveOutStackedLines(none), 0u);
}

TEST(KxtaBeamLines, PartnersByDistanceToTheWidth)
{
    const kxta::BeamLine line{{0, 0, 0}, {5000, 0, 0}};
    struct Case {
        const char* what;
        std::vector<kxta::BeamLine> candidates;
        bool found;
        double partnerY;
    };
    // The width asked for is 300. With 390 and 310 on offer the differences are 90 and 10, so the
    // second is taken although it is later in the list and on the other side; the side doesn't
    // matter.
    const Case cases[] = {
        {"300 apart", {{{0, 300, 0}, {5000, 300, 0}}}, true, 300},
        {"450 apart is beyond 400", {{{0, 450, 0}, {5000, 450, 0}}}, false, 0},
        {"390 and 310: the nearer to 300",
         {{{0, 390, 0}, {5000, 390, 0}}, {{1000, -310, 0}, {4000, -310, 0}}}, true, -310},
        {"the line's own continuation", {{{6000, 0, 0}, {9000, 0, 0}}}, false, 0},
        {"not parallel", {{{0, 300, 0}, {5000, 600, 0}}}, false, 0},
        {"used already", {{{0, 300, 0}, {5000, 300, 0}, 1}}, false, 0},
        {"reversed, shorter, over the middle", {{{4000, 300, 0}, {1000, 300, 0}}}, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<kxta::BeamLine> lines = c.candidates;
        kxta::BeamLine partner;
        // The copy variant has to run first: FindPartnerLine marks the line it takes, and a marked
        // line is no longer a candidate, so in the other order this call would find nothing.
        EXPECT_TRUE(kxta::FindPartnerLineInCopy(line, lines, 300, partner) == c.found);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].used, c.candidates[i].used) << "the copy keeps the flags";
        EXPECT_EQ(kxta::FindPartnerLine(line, lines, 300, partner), c.found);
        if (!c.found)
            continue;
        EXPECT_DOUBLE_EQ(partner.start.y, c.partnerY);
        // The flags are summed to show that exactly one candidate was marked. In every case with a
        // partner the first candidate starts unmarked, so the sum is 1.
        int used = 0;
        for (const kxta::BeamLine& l : lines)
            used += l.used;
        EXPECT_EQ(used, 1 + (c.candidates[0].used)) << "the partner is marked";
    }
}

TEST_F(KxtaMembersTest, PickedMembersSortedIntoPartsAndBeamLines)
{
    // The part carries an S401 attribute; the plain insert below has no attributes and ends in
    // neither list.
    const ObjectId part = builder.PartAt(L"KK-1", {0, 0, 0}, {{0, 0, 0}}, std::nullopt,
                                         {{L"S401", L"100"}});
    const ObjectId plainInsert = Insert(Block(L"PLAIN"), {10, 0, 0});
    const ObjectId beam = ALine({0, 0, 0}, {1000, 0, 0}, kxta::kBeamLineLayer);
    const ObjectId other = ALine({0, 10, 0}, {1000, 10, 0}, L"0");
    const ObjectId xref = Insert(Block(L"XR", L"other.dxf"), {0, 0, 0});
    // The list ends with a null id, which must be passed over without failing.
    host::ObjectIdList ids{part, plainInsert, beam, other, xref, ObjectId{}};
    host::ObjectIdList parts, lines;
    kxta::SplitPickedMembers(ids, parts, lines);
    // The picked list is used up by the call; a caller that still needs it must keep a copy.
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(parts, host::ObjectIdList{part});
    EXPECT_EQ(lines, host::ObjectIdList{beam});
}

TEST_F(KxtaMembersTest, RoutePiecesThroughAnExternalDrawingInsertedTwice)
{
    const std::filesystem::path folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "members";
    std::filesystem::create_directories(folder);
    {
        // The drawing is written to disk because the block in the main drawing knows it only by
        // path. The scope ends the second builder before the main drawing is used again.
        kxcomn_test::RouteDrawingBuilder other;
        (void)other.Piece(L"RT-X", {0, 0, 0}, {1000, 0, 0}, 1);
        ASSERT_TRUE(host::dxf::Write(other.Db(), folder / "floor2.dxf"));
    }
    host::SetWorkingDatabase(&Db());  // the other drawing's builder left none
    const ObjectId own = builder.Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 2);
    const ObjectId xref = Block(L"FLOOR2", host::PathToText(folder / "floor2.dxf"));
    (void)Insert(xref, {100, 200, 0});
    (void)Insert(xref, {300, 400, 0});
    (void)Insert(Block(L"GONE", host::PathToText(folder / "missing.dxf")), {0, 0, 0});
    host::ObjectIdList ids;
    kxta::SideDrawings sides;
    // The insert whose file doesn't exist adds no piece and no database, and the result is still
    // 1.
    EXPECT_EQ(kxta::CollectRoutePieces(Db(), ids, sides), 1);
    ASSERT_EQ(ids.size(), 3u) << "own piece and one per insert";
    EXPECT_EQ(ids[0], own);
    // Each insert gets a database of its own, although both name the same file. Databases and
    // insertions run in parallel, while ids is one ahead because the own piece comes first: ids[1]
    // belongs to databases[0], inserted at (100,200). The ids point into these databases, so sides
    // must live as long as they are used.
    ASSERT_EQ(sides.databases.size(), 2u);
    EXPECT_NE(sides.databases[0].get(), sides.databases[1].get());
    EXPECT_EQ(ids[1].GetDatabase(), sides.databases[0].get());
    EXPECT_EQ(ids[2].GetDatabase(), sides.databases[1].get());
    EXPECT_DOUBLE_EQ(sides.insertions[0].x, 100);
    EXPECT_DOUBLE_EQ(sides.insertions[1].y, 400);
    // Starts with a null id to show that the list is replaced, not added to; pieces of the
    // external drawings stay out of it.
    host::ObjectIdList current{ObjectId{}};
    EXPECT_EQ(kxta::CollectDrawingRoutePieces(current), 1);
    EXPECT_EQ(current, host::ObjectIdList{own});
}

TEST(KxtaCustomGirders, WithoutTheModuleNothingIsFound)
{
    kxta::GirderAttributes attributes;
    EXPECT_FALSE(kxta::GetGirderAttributes(ObjectId{}, attributes));
    kxta::GirderOutline outline;
    EXPECT_FALSE(kxta::GetGirderOutline(ObjectId{}, outline));
    std::vector<Point3d> points;
    double floor = 0;
    // Starts with one entry, so the check for an empty list proves that it is cleared even when
    // the call fails.
    std::vector<kxta::GirderCrossing> crossings{{}};
    EXPECT_FALSE(kxta::GetGirderCrossings(ObjectId{}, host::Matrix3d{}, {}, {}, points, floor,
                                          crossings));
    EXPECT_TRUE(crossings.empty());
    // Five points an outline; a last one with fewer than three points is left out.
    const std::vector<Point3d> two = {{0, 0, 0},   {300, 0, 0}, {300, 0, 700}, {0, 0, 700},
                                      {0, 0, 0},   {0, 0, 100}, {200, 0, 100}, {200, 0, 600},
                                      {0, 0, 600}, {0, 0, 100}, {5, 5, 5},     {6, 6, 6}};
    // Twelve points make groups of 5, 5 and 2, and the last is dropped. In the second group x runs
    // from 0 to 200 and z from 100 to 600, giving width 200; the bottom expected is 600, the
    // larger z.
    const auto found = kxta::CrossingsOfOutlines(two);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_DOUBLE_EQ(found[0].width, 300);
    EXPECT_DOUBLE_EQ(found[0].depth, 700);
    EXPECT_DOUBLE_EQ(found[0].bottom, 700);
    EXPECT_DOUBLE_EQ(found[1].width, 200);
    EXPECT_DOUBLE_EQ(found[1].bottom, 600);
}

}  // namespace
