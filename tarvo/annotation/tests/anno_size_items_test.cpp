// The items of the size and elevation notes: their texts, the picking rules, the dialog's
// columns taken over and the values written back into the pieces.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/size_items.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Puts the same number into the pipe, round duct and width fields, so the item's kind alone
// decides which of them the text uses.
AnnoSizeItem Item(int kind, unsigned a, unsigned b, int level, std::wstring suffix,
                  std::wstring wiring = L"")
{
    AnnoSizeItem item;
    item.kind = kind;
    item.pipeDiameter = item.roundDiameter = item.width = a;
    item.height = b;
    item.level = level;
    item.suffix = std::move(suffix);
    item.wiringText = std::move(wiring);
    return item;
}

TEST(AnnoSizeItemText, EachKindComposesItsValueAndSuffix)
{
    struct Case {
        const char* name;
        AnnoSizeItem item;
        const wchar_t* text;
    };
    // The suffix does not always go to the end. A rectangular duct repeats it after each side, as
    // in 300mmX200mm; wiring ignores it, so the x in that case must not appear; an elevation puts
    // it in front. Levels carry their sign, and zero is written with ±.
    const Case cases[] = {
        {"a pipe with suffix A", Item(kAnnoPipeItem, 100, 0, 0, L"A"), L"100A"},
        {"a rectangular duct without suffix", Item(kAnnoRectDuctItem, 300, 200, 0, L""),
         L"300X200"},
        {"a rectangular duct in mm", Item(kAnnoRectDuctItem, 300, 200, 0, L"mm"),
         L"300mmX200mm"},
        {"a round duct with Φ", Item(kAnnoRoundDuctItem, 250, 0, 0, L"Φ"), L"250Φ"},
        {"wiring as it is", Item(kAnnoWiringItem, 0, 0, 0, L"x", L"CV5.5-3C"), L"CV5.5-3C"},
        {"level 0", Item(kAnnoElevationItem, 0, 0, 0, L"FL"), L"FL±0"},
        {"a level above", Item(kAnnoElevationItem, 0, 0, 2800, L"FL"), L"FL+2800"},
        {"a level below", Item(kAnnoElevationItem, 0, 0, -300, L"FL"), L"FL-300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnnoPlace_ItemText(c.item), c.text);
    }
}

TEST(AnnoSizeItemText, ALeadingIntegerIsReadFromTypedText)
{
    // Reading stops at the first character that does not belong to the number, so a typed suffix
    // is harmless. Empty text and text starting with a letter both give 0, which the caller cannot
    // tell from a typed 0.
    EXPECT_EQ(AnnoPlace_LeadingInteger(L"125A"), 125);
    EXPECT_EQ(AnnoPlace_LeadingInteger(L"-300"), -300);
    EXPECT_EQ(AnnoPlace_LeadingInteger(L""), 0);
    EXPECT_EQ(AnnoPlace_LeadingInteger(L"A1"), 0);
}

using AnnoSizePickTest = AnnoPlacementTest;

TEST_F(AnnoSizePickTest, PicksFollowTheParallelToggleAndKindRules)
{
    const host::ObjectId pipe1 = Pipe(0, L"100");
    const host::ObjectId pipe2 = Pipe(600, L"125");
    // Runs along y while the other pieces run along x, for the refusal at right angles.
    const host::ObjectId across =
        Piece(L"RT-PIPE", {8000, 0, 0}, {8000, 3000, 0}, 1, {{L"S120", L"80"}});
    // Drawn from right to left. Its direction is opposite to that of the other pipes but still
    // counts as parallel.
    const host::ObjectId reversed =
        Piece(L"RT-PIPE", {6000, 1200, 0}, {0, 1200, 0}, 1, {{L"S120", L"150"}});
    const host::ObjectId rect = Piece(L"RTM-DUCT", {0, 2000, 0}, {6000, 2000, 0}, 2,
                                      {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                                       {L"S401", L"2800"}});
    // S016 is empty here, so the round shape has to come from S041, and in lower case. Both the
    // second attribute and the spelling matter for this piece.
    const host::ObjectId round = Piece(L"RTM-DUCT", {0, 2600, 0}, {6000, 2600, 0}, 2,
                                       {{L"S016", L""}, {L"S041", L"maru"}, {L"S120", L"250"},
                                        {L"S401", L"0"}});
    const host::ObjectId wire = Piece(L"RT-WIRE", {0, 3000, 0}, {6000, 3000, 0}, 3,
                                      {{L"S002", L""}, {L"S401", L"-300"}});
    // Has a level but no size, so it cannot become a size item.
    const host::ObjectId noSize = Piece(L"RT-PIPE", {0, 3600, 0}, {6000, 3600, 0}, 1,
                                        {{L"S401", L"100"}});
    // Has a size and the same link kind as a pipe. Its block name is what keeps it out.
    const host::ObjectId pump = Piece(L"PUMP-1", {0, 4200, 0}, {6000, 4200, 0}, 1,
                                      {{L"S120", L"100"}});
    using P = AnnoPick;
    struct Case {
        const char* name;
        bool elevation;
        std::vector<std::pair<host::ObjectId, AnnoPick>> picks;
        std::size_t items;
    };
    // Picks within a case build on each other: the first accepted piece sets the direction and,
    // for size notes, the kind that later ones must match. A refusal leaves the earlier items as
    // they are, hence one item after a refused second pick. Elevation notes use the level instead
    // of the size, so pipes, ducts and wiring may stand together.
    const Case cases[] = {
        {"parallel pipes, also drawn the other way", false,
         {{pipe1, P::Added}, {pipe2, P::Added}, {reversed, P::Added}}, 3},
        {"a second pick toggles a piece off", false, {{pipe1, P::Added}, {pipe1, P::Removed}}, 0},
        {"a piece at right angles is refused", false, {{pipe1, P::Added}, {across, P::Refused}}, 1},
        {"rectangular then round keeps one", false, {{rect, P::Added}, {round, P::Refused}}, 1},
        {"a pipe after a duct is refused", false, {{rect, P::Added}, {pipe1, P::Refused}}, 1},
        {"elevation mixes kinds", true,
         {{rect, P::Added}, {round, P::Added}, {pipe1, P::Added}, {wire, P::Added}}, 4},
        {"wiring keeps an empty wiring text", false, {{wire, P::Added}}, 1},
        {"a pipe without S120 is refused", false, {{noSize, P::Refused}}, 0},
        {"a part that is no route block is refused", false, {{pump, P::Refused}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pieces are reused from case to case. An item left over would turn the next pick of
        // that piece into a removal.
        AnnoPlace_State().items.clear();
        for (const auto& [part, outcome] : c.picks)
            EXPECT_EQ(AnnoPlace_TakePick(part, c.elevation), outcome);
        EXPECT_EQ(AnnoPlace_State().items.size(), c.items);
    }
}

TEST_F(AnnoSizePickTest, ItemsTakeTheirPiecesValues)
{
    const host::ObjectId rect = Piece(L"RTM-DUCT", {0, 0, 0}, {6000, 0, 0}, 2,
                                      {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"},
                                       {L"S401", L"2800"}});
    ASSERT_EQ(AnnoPlace_TakePick(rect, false), AnnoPick::Added);
    // Refers into the shared list, so it must not be used after the clear further down.
    const AnnoSizeItem& duct = AnnoPlace_State().items.at(0);
    EXPECT_EQ(duct.kind, kAnnoRectDuctItem);
    EXPECT_EQ(duct.width, 300u);
    EXPECT_EQ(duct.height, 200u);
    EXPECT_EQ(duct.suffix, L"");
    EXPECT_EQ(AnnoPlace_ItemText(duct), L"300X200");
    // Picking the same piece again without this would remove it instead of adding it as an
    // elevation item.
    AnnoPlace_State().items.clear();
    ASSERT_EQ(AnnoPlace_TakePick(rect, true), AnnoPick::Added);
    // The same duct now gives its level from S401. The flag of the pick, not the piece, chooses
    // between size and elevation.
    EXPECT_EQ(AnnoPlace_ItemText(AnnoPlace_State().items.at(0)), L"FL+2800");
}

TEST_F(AnnoSizePickTest, TheDialogsColumnsGoToTheFirstTenItemsOnly)
{
    std::vector<host::ObjectId> pipes;
    // Eleven pipes are one more than the dialog has columns, the smallest number that shows what
    // happens to an item without a column.
    for (int i = 0; i < 11; ++i)
        pipes.push_back(Pipe(600.0 * i, L"100"));
    for (const host::ObjectId pipe : pipes)
        ASSERT_EQ(AnnoPlace_TakePick(pipe, false), AnnoPick::Added);
    AnnoDialogColumns columns;
    for (std::size_t i = 0; i < kAnnoColumnCount; ++i) {
        columns.values[i] = L"125";
        columns.suffixes[i] = L"A";
    }
    // Typed text may carry a unit. The leading 150 is kept, the mm is dropped, and the suffix
    // comes from its own column, which gives 150A.
    columns.values[0] = L"150mm";
    columns.direction = 1;
    columns.leaderOn = 1;
    AnnoPlace_TakeDialogValues(kAnnoPipeItem, columns);
    const std::vector<AnnoSizeItem>& items = AnnoPlace_State().items;
    EXPECT_EQ(AnnoPlace_ItemText(items[0]), L"150A");
    EXPECT_EQ(AnnoPlace_ItemText(items[9]), L"125A");
    // Neither the value nor the suffix is touched for an item beyond the columns, and the loop
    // must not read past the tenth column either.
    EXPECT_EQ(AnnoPlace_ItemText(items[10]), L"100") << "the eleventh keeps its piece's value";
    EXPECT_EQ(AnnoPlace_State().direction, 1);
    EXPECT_TRUE(AnnoPlace_State().leaderOn);
}

TEST_F(AnnoSizePickTest, TheLeaderIsCompleteOnlyWhenRecomputedWithThreeVertices)
{
    AnnoPlacementState& state = AnnoPlace_State();
    state.leader = {{0, 0, 0}, {1, 1, 0}};
    // Completeness is a stored flag, renewed by this call and not by changes to the vertices. Two
    // vertices are not enough.
    AnnoPlace_SetDirection(0, 1);
    EXPECT_FALSE(state.leaderComplete);
    state.leader.push_back({2, 1, 0});
    EXPECT_FALSE(state.leaderComplete) << "not recomputed yet";
    // The arguments are the same as before, so the recomputation must run even when the direction
    // does not change.
    AnnoPlace_SetDirection(0, 1);
    EXPECT_TRUE(state.leaderComplete);
}

TEST_F(AnnoSizePickTest, WritingBackSetsOnlyTheAttributesTheRecordHas)
{
    const host::ObjectId pipe = Pipe(0, L"100", L"2500");
    const host::ObjectId rect = Piece(L"RTM-DUCT", {0, 600, 0}, {6000, 600, 0}, 2,
                                      {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"}});
    ASSERT_EQ(AnnoPlace_TakePick(pipe, false), AnnoPick::Added);
    // Changes the item alone; the pipe's own record still says 100 until the write-back.
    AnnoPlace_State().items[0].pipeDiameter = 125;
    EXPECT_EQ(AnnoPlace_WriteBackItem(0), 0);
    EXPECT_EQ(AttributeOf(pipe, L"S120"), L"125");
    // Writing a size back must leave the level alone, as a size item does not own S401.
    EXPECT_EQ(AttributeOf(pipe, L"S401"), L"2500");
    EXPECT_EQ(AnnoPlace_WriteBackItem(1), -1) << "no such item";

    // The duct would be refused after a pipe, so the list is emptied before the second half.
    AnnoPlace_State().items.clear();
    ASSERT_EQ(AnnoPlace_TakePick(rect, false), AnnoPick::Added);
    // Forces a kind whose attribute the piece lacks. The write-back still reports 0, so success
    // does not mean that a value was stored.
    AnnoPlace_State().items[0].kind = kAnnoElevationItem;  // S401 is not in its record
    AnnoPlace_State().items[0].level = 900;
    EXPECT_EQ(AnnoPlace_WriteBackItem(0), 0);
    EXPECT_EQ(AttributeOf(rect, L"S401"), L"") << "a missing attribute is not added";
}

TEST_F(AnnoSizePickTest, APipesOuterSizeComesFromItsMaterialTableAndOnlyFromThere)
{
    fs::create_directories(SystemDir() / "材質");
    // The file name is the material followed by -RT.csv, and the third field of the row is the
    // outer diameter: 114.3 gives a half size of 57.15.
    WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "100|SGP|114.3|4.5|0|SGP100|V100|4B\n");
    // A table with a valid row, but outside the material folder. If a material name containing a
    // path led to it, the half size would be 499.5 and not 0.
    WriteBytes(Installation() / "evil-RT.csv", "100|SGP|999.0|4.5|0|SGP100|V100|4B\n");
    struct Case {
        const wchar_t* material;
        double halfSize;
    };
    // A material with path parts gives 0, and so does VLP, a plain name without a table. An
    // unknown outer size is reported as 0 and not as an error.
    const Case cases[] = {
        {L"SGP", 57.15},        {L"..\\evil", 0.0}, {L"../evil", 0.0},
        {L"C:\\kx\\evil", 0.0}, {L"\\evil", 0.0},    {L"VLP", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.material));
        const host::ObjectId pipe = builder->Piece(L"RTM-PIPE", {0, 0, 0}, {6000, 0, 0}, 1,
                                                   {{L"S120", L"100"}, {L"S040", c.material}});
        // Just the kind and the piece are filled in, so both the size and the material must come
        // from the piece's attributes.
        AnnoSizeItem item;
        item.kind = kAnnoPipeItem;
        item.part = pipe;
        EXPECT_NEAR(AnnoPlace_OuterHalfSize(item), c.halfSize, 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::testing
