// The redraw of a route piece from its snapshot: notes come back or stay out by where they fall,
// the single line is redrawn with its symbol gaps, a hidden-line gap survives the rebuild of the
// piece, the refresh after a host command, and the mode a drag hands in.
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/tests/drawn_marks.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/routeedit/edit/rebuild/end_hide_marks.h"
#include "tarvo/routeedit/edit/rebuild/notes_restore.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tarvo::testing {
namespace {

// These tests mostly follow one cycle: a piece is drawn and perhaps cut under a higher one,
// CollectRouteRun reads its notes, gap corners and signs into a snapshot, and a redraw or rebuild
// puts them back into the piece's block. The outcome is read from that block as texts and as
// sorted x ranges of the lines on PIPE. A snapshot has to be taken while the cut is still there.
// Much of the behaviour hangs on shared switches such as route move, lump change and symbol
// keeping, so a test sets them just before the call and resets them just after.
class PartRedrawTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        for (const std::wstring& layer :
             {KXANNOSIZE_LAYER, KXHIDEMARK_LAYER, KXANNO_LAYER, KXRTSIGN_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test before its own resets, while TearDown still runs, so these
        // shared values are cleared here for the next test.
        routeedit::RouteMoveActive = 0;
        duct::DuctOptions().keepRouteSymbols = false;
        routeedit::SetBreakMarkDrawer(nullptr);
        DrawnMarks().clear();
        HideDrawingTest::TearDown();
    }

    // A single-line piece drawn by one line on PIPE from (0,0) to (1000,0).
    host::ObjectId PlainPiece()
    {
        // The piece gets no height and no other attributes, so a test that uses it depends on the
        // geometry alone.
        HidePartSpec spec;
        spec.lines = {{{0, 0, 0}, {1000, 0, 0}}};
        spec.connects = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengths = spec.connects;
        return Part(spec);
    }
    host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    void AddText(host::ObjectId part, const std::wstring& layer, const host::Point3d& at)
    {
        // The block takes over the text when it is appended. A failed ASSERT in this helper
        // returns from the helper only, and the calling test runs on.
        auto text = std::make_unique<host::Text>(at, L"50A", 100);
        (void)text->SetLayer(layer);
        auto record = host::OpenForWrite<host::BlockRecord>(BlockOf(part));
        ASSERT_TRUE(record);
        ASSERT_TRUE(record->AppendEntity(std::move(text)));
    }
    // The texts of the part's block: layer and position.
    std::vector<std::pair<std::wstring, host::Point3d>> Texts(host::ObjectId part)
    {
        std::vector<std::pair<std::wstring, host::Point3d>> texts;
        if (auto record = host::OpenForRead<host::BlockRecord>(BlockOf(part)))
            for (const host::ObjectId id : record->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id))
                    texts.emplace_back(text->Layer(), text->Position());
        return texts;
    }
    std::size_t CountOn(host::ObjectId part, const std::wstring& layer)
    {
        // Entities of all kinds are counted, because the tests put marks in the block as lines and
        // signs as texts.
        std::size_t count = 0;
        if (auto record = host::OpenForRead<host::BlockRecord>(BlockOf(part)))
            for (const host::ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(id);
                    entity && entity->Layer() == layer)
                    ++count;
        return count;
    }
    // The x ranges of the part's lines on layer, sorted.
    std::vector<std::pair<double, double>> RangesOn(host::ObjectId part, const std::wstring& layer)
    {
        std::vector<std::pair<double, double>> ranges;
        // The direction a line was drawn in and its place in the block do not matter: each range
        // runs from the smaller x to the larger, and the list is sorted afterwards.
        for (const HideMember& m : On(Lines(part), layer.c_str()))
            ranges.emplace_back(std::min(m.start.x, m.end.x), std::max(m.start.x, m.end.x));
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }
};

void ExpectRangesNear(const std::vector<std::pair<double, double>>& got,
                      const std::vector<std::pair<double, double>>& want)
{
    // Lists of different length stop here, before the loop could read past the end of the shorter
    // one.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-6) << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-6) << i;
    }
}

// The axis runs from 0 to 1000. The size text at 1300 lies past the end and is dropped in a route
// move only. The note at 1500 on KXANNO_LAYER lies further out and still comes back in both modes,
// so the layer decides as well as the place.
TEST_F(PartRedrawTest, TextsBeyondAnEndGoOnlyInARouteMoveWhileMarksAlwaysComeBack)
{
    for (const int routeMove : {0, 1}) {
        SCOPED_TRACE(routeMove);
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        routeedit::EntityCopies notes;
        auto inside = std::make_unique<host::Text>(host::Point3d(300, 50, 0), L"50A", 100);
        (void)inside->SetLayer(KXANNOSIZE_LAYER);
        auto beyond = std::make_unique<host::Text>(host::Point3d(1300, 50, 0), L"FL", 100);
        (void)beyond->SetLayer(KXANNOSIZE_LAYER);
        auto wireNote = std::make_unique<host::Text>(host::Point3d(1500, 50, 0), L"3", 100);
        (void)wireNote->SetLayer(KXANNO_LAYER);
        // Far from the axis but over the piece: its foot on the axis lies between the ends.
        auto farAbove = std::make_unique<host::Text>(host::Point3d(600, 250, 0), L"SA", 100);
        (void)farAbove->SetLayer(KXANNOVARIOUS_LAYER);
        notes.push_back(std::move(inside));
        notes.push_back(std::move(beyond));
        notes.push_back(std::move(wireNote));
        notes.push_back(std::move(farAbove));
        std::vector<host::Point3d> points;
        routeedit::RouteMoveActive = routeMove;
        // The result is 0 when there was something to restore. The list is emptied even of the
        // text that was dropped, so a caller cannot find out from it what came back and has to
        // look in the block.
        ASSERT_EQ(RestoreNotesAndOutline(piece, notes, points, {0, 0, 0}, nullptr), 0);
        routeedit::RouteMoveActive = 0;
        EXPECT_TRUE(notes.empty());
        std::vector<double> xs;
        for (const auto& [layer, at] : Texts(piece))
            xs.push_back(at.x);
        std::sort(xs.begin(), xs.end());
        // The positions are compared exactly and not within a tolerance: with a zero move the
        // notes have to come back just where they were.
        const std::vector<double> want =
            routeMove ? std::vector<double>{300, 600, 1500} : std::vector<double>{300, 600, 1300, 1500};
        EXPECT_EQ(xs, want);
    }
    routeedit::EntityCopies none;
    std::vector<host::Point3d> noPoints;
    // With neither notes nor points there is nothing to put back, and -1 tells this apart from a
    // finished restore.
    EXPECT_EQ(RestoreNotesAndOutline(Piece({0, 0, 0}, {10, 0, 0}, L"1"), none, noPoints,
                                     {0, 0, 0}, nullptr),
              -1);
}

TEST_F(PartRedrawTest, DuctSizeTextsVanishInALumpChangeWithTheirNoteOffExceptForTheCustomer)
{
    struct Case {
        const char* what;
        bool lump, sizeOn, customer;
        std::vector<std::wstring> layers;
    };
    // In these rows the size text goes only when a lump change is running, the size note is off
    // and the customer variant is off. The first row has the note off too, which shows that this
    // setting has no say outside a lump change. The FL text stays in every row.
    const Case cases[] = {
        {"outside a lump change every note stays", false, false, false,
         {KXANNOSIZE_LAYER, KXANNOFL_LAYER}},
        {"the size note is off: the size text goes", true, false, false, {KXANNOFL_LAYER}},
        {"the size note is on: it stays", true, true, false, {KXANNOSIZE_LAYER, KXANNOFL_LAYER}},
        {"the customer variant keeps it", true, false, true, {KXANNOSIZE_LAYER, KXANNOFL_LAYER}},
    };
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOFL_LAYER));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId duct =
            Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"2|0|0|0|01|0", L"RT-DUCT");
        routeedit::EntityCopies notes;
        for (const std::wstring& layer : {KXANNOSIZE_LAYER, KXANNOFL_LAYER}) {
            auto text = std::make_unique<host::Text>(host::Point3d(300, 50, 0), L"N", 100);
            (void)text->SetLayer(layer);
            notes.push_back(std::move(text));
        }
        // The note setting, the variant and the lump switch are shared, so all three are put back
        // before the checks, where a failure can no longer leave them changed.
        AutoAnno_Settings().duct.SizeNoteOn = c.sizeOn;
        Settings().ormundCustomer = c.customer;
        routeedit::LumpChangeActive = c.lump ? 1 : 0;
        std::vector<host::Point3d> points;
        EXPECT_EQ(RestoreNotesAndOutline(duct, notes, points, {0, 0, 0}, nullptr), 0);
        routeedit::LumpChangeActive = 0;
        Settings().ormundCustomer = false;
        AutoAnno_Settings().duct.SizeNoteOn = true;
        std::vector<std::wstring> layers;
        for (const auto& [layer, at] : Texts(duct))
            layers.push_back(layer);
        // The order counts as well: the texts have to lie in the block in the order they were
        // handed over, size before FL.
        EXPECT_EQ(layers, c.layers);
    }
}

TEST_F(PartRedrawTest, PipeHeightTextsFollowTheCentreOfPipeRulesInALumpChange)
{
    struct Case {
        const char* what;
        bool lump;
        const wchar_t* partReference;  // $TCB
        const wchar_t* text;
        bool copOn;
        bool kept;
    };
    // In a lump change a COP part keeps the kind of text the note setting asks for: a COP text
    // with the note on, a plain one with it off. Without a reference only a plain text with the
    // note off stays; a COP text goes either way. TOP and BOP parts keep what they have. A text
    // with both TOP and COP in it is not treated as a COP text, so it stays with the note off,
    // where COP H=2500 would go.
    const Case cases[] = {
        {"centre part, COP text, COP note off", true, L"COP", L"COP H=2500", false, false},
        {"centre part, COP text, COP note on", true, L"COP", L"COP H=2500", true, true},
        {"centre part, plain text, COP note on", true, L"COP", L"H=2500", true, false},
        {"centre part, plain text, COP note off", true, L"COP", L"H=2500", false, true},
        {"no reference, COP text, COP note off", true, L"", L"COP H=2500", false, false},
        {"no reference, COP text, COP note on", true, L"", L"COP H=2500", true, false},
        {"no reference, plain text, COP note on", true, L"", L"H=2500", true, false},
        {"no reference, plain text, COP note off", true, L"", L"H=2500", false, true},
        {"top part keeps a plain text", true, L"TOP", L"H=2500", true, true},
        {"bottom part keeps a COP text", true, L"BOP", L"COP H=2500", false, true},
        {"a TOP text is no COP text", true, L"", L"TOP COP H=2500", false, true},
        {"outside a lump change every text stays", false, L"", L"COP H=2500", false, true},
    };
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOFL_LAYER));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HidePartSpec spec;
        spec.lines = {{{0, 0, 0}, {6000, 0, 0}}};
        spec.connects = {{0, 0, 0}, {6000, 0, 0}};
        spec.lengths = spec.connects;
        spec.attributes = {{L"S401", L"2500"}, {L"PMSK", L"1"}};
        // A row with an empty reference gets no $TCB attribute at all, rather than one with an
        // empty value.
        if (*c.partReference != L'\0')
            spec.attributes.emplace_back(L"$TCB", c.partReference);
        const host::ObjectId pipe = Part(spec);
        routeedit::EntityCopies notes;
        auto height = std::make_unique<host::Text>(host::Point3d(3000, 80, 0), c.text, 100);
        (void)height->SetLayer(KXANNOFL_LAYER);
        notes.push_back(std::move(height));
        AutoAnno_Settings().pipe.cop = c.copOn;
        routeedit::LumpChangeActive = c.lump ? 1 : 0;
        std::vector<host::Point3d> points;
        EXPECT_EQ(RestoreNotesAndOutline(pipe, notes, points, {0, 0, 0}, nullptr), 0);
        routeedit::LumpChangeActive = 0;
        AutoAnno_Settings().pipe.cop = false;
        bool found = false;
        // The text is looked for by its whole string, so a differently worded note that the lump
        // change adds cannot pass for the one handed in.
        if (auto record = host::OpenForRead<host::BlockRecord>(BlockOf(pipe)))
            for (const host::ObjectId id : record->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id))
                    found = found || text->TextString() == c.text;
        EXPECT_EQ(found, c.kept);
    }
}

TEST_F(PartRedrawTest, ALumpChangeAddsTheAutomaticNotesThePieceLacks)
{
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOFL_LAYER));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOVARIOUS_LAYER));
    // This reads the strings, which Texts does not return, because the check is on the size that
    // the new note shows.
    const auto sizeTexts = [&](host::ObjectId part) {
        std::vector<std::wstring> found;
        if (auto record = host::OpenForRead<host::BlockRecord>(BlockOf(part)))
            for (const host::ObjectId id : record->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id);
                    text && text->Layer() == KXANNOSIZE_LAYER)
                    found.push_back(text->TextString());
        return found;
    };
    for (const bool customer : {false, true}) {
        SCOPED_TRACE(customer);
        HidePartSpec spec;
        spec.name = L"RT-DUCT";
        spec.lines = {{{0, 0, 0}, {6000, 0, 0}}};
        spec.connects = {{0, 0, 0}, {6000, 0, 0}};
        spec.lengths = spec.connects;
        spec.link = L"2|0|0|0|0|0";  // single-line
        spec.attributes = {{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"},
                           {L"S401", L"2700"}, {L"PMSK", L"1"}};
        const host::ObjectId duct = Part(spec);
        // The piece comes back with its height note only: its size note is missing.
        routeedit::EntityCopies notes;
        auto height = std::make_unique<host::Text>(host::Point3d(3000, 80, 0), L"FL+2700", 100);
        (void)height->SetLayer(KXANNOFL_LAYER);
        notes.push_back(std::move(height));
        Settings().ormundCustomer = customer;
        // The switch that lets texts be dropped also lets missing ones be added: with only the
        // height text handed in, the piece ends up with a size text as well.
        routeedit::LumpChangeActive = 1;
        std::vector<host::Point3d> points;
        EXPECT_EQ(RestoreNotesAndOutline(duct, notes, points, {0, 0, 0}, nullptr), 0);
        routeedit::LumpChangeActive = 0;
        Settings().ormundCustomer = false;
        const auto sizes = sizeTexts(duct);
        if (customer) {
            EXPECT_TRUE(sizes.empty()) << "the customer variant adds none";
        } else {
            ASSERT_EQ(sizes.size(), 1u) << "the size note is placed again";
            // The note has to be made from the piece's own attributes, where S121 is 500. Only
            // that number is looked for, so the rest of the wording is free to change.
            EXPECT_NE(sizes[0].find(L"500"), std::wstring::npos) << sizes[0].size();
        }
        std::size_t heights = 0;
        for (const auto& [layer, at] : Texts(duct))
            heights += layer == KXANNOFL_LAYER ? 1 : 0;
        EXPECT_EQ(heights, 1u) << "the height note it has is not added twice";
    }
}

TEST_F(PartRedrawTest, TheSingleLineIsRedrawnWithItsSymbolGapAndLosesAGapBeyondAnEnd)
{
    struct Case {
        const char* what;
        double move;
        std::vector<std::pair<double, double>> pipe;
    };
    // The points hold each end of the line twice, and 400 and 600 between them bound the symbol
    // gap. A move of 800 would put that gap at 1200 to 1400, past the end at 1000, so the line is
    // drawn whole. The ends do not follow the move: the result runs from 0 to 1000, not from 800
    // to 1800.
    const Case cases[] = {
        {"the gap stays", 0, {{0, 400}, {600, 1000}}},
        {"a gap moved beyond the end is dropped", 800, {{0, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = PlainPiece();
        // No notes are handed in, yet the points alone are enough for a result of 0.
        routeedit::EntityCopies notes;
        std::vector<host::Point3d> points{{0, 0, 0},   {0, 0, 0},    {400, 0, 0},
                                          {600, 0, 0}, {1000, 0, 0}, {1000, 0, 0}};
        ASSERT_EQ(RestoreNotesAndOutline(piece, notes, points, {c.move, 0, 0}, nullptr), 0);
        ExpectRangesNear(RangesOn(piece, L"PIPE"), c.pipe);
    }
}

TEST_F(PartRedrawTest, ARebuiltPieceKeepsItsIdentityNotesAndHiddenLineGap)
{
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    // The pieces cross at (500, 0), and the hide leaves the lower one drawn from 0 to 450 and from
    // 550 to 1000.
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    AddText(lower, KXANNOSIZE_LAYER, {200, 100, 0});
    const host::Handle handle = lower.GetHandle();
    // The block is read after the hide, because the comparison below is with the drawing the
    // rebuild starts from and not with the one before the cut.
    const host::ObjectId cutBlock = BlockOf(lower);

    routeedit::RoutePieceSnapshot snapshot;
    // The snapshot comes before the rebuild, which gives the piece another block than the one the
    // note and the gap are read from. Four gap points are the corners of one gap.
    ASSERT_EQ(CollectRouteRun(lower, snapshot, nullptr), 0);
    ASSERT_EQ(snapshot.gapPoints.size(), 4u);
    // The mode is passed by pointer and written back, so a caller that still needs the value it
    // handed in has to keep its own copy.
    int mode = 2;
    RebuildRoutePart(lower, snapshot.origin, snapshot, nullptr, &mode, nullptr);
    EXPECT_EQ(mode, 1) << "a drag's mode comes back as 1";
    EXPECT_EQ(lower.GetHandle(), handle);
    EXPECT_NE(BlockOf(lower), cutBlock) << "the pipe rebuild gave the piece a new drawing";
    const auto texts = Texts(lower);
    // The new drawing has to receive the note exactly once: none would mean it was lost with the
    // old block, two that both the rebuild and the restore had placed it.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].first, KXANNOSIZE_LAYER);
    EXPECT_NEAR(texts[0].second.x, 200, 1e-9);
    ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 450}, {550, 1000}});
}

TEST_F(PartRedrawTest, NotesCarriedToAReplacingPieceKeepTheSignsItHoldsWithoutDoublingThem)
{
    struct Case {
        const char* what;
        bool oldSign;
        bool newSign;
        std::size_t signs;
    };
    // The two signs are told apart by their x: 700 on the old piece and 400 on the new one. When
    // both pieces have one, the old sign is dropped and the one left stands at 400.
    const Case cases[] = {
        {"the new piece's sign stays", false, true, 1},
        {"the old piece's sign is carried", true, false, 1},
        {"both have one: only the new one stays", true, true, 1},
        {"neither has one", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId old = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        AddText(old, KXANNOSIZE_LAYER, {200, 100, 0});
        if (c.oldSign)
            AddText(old, KXRTSIGN_LAYER, {700, 100, 0});
        // The new piece lies 500 to the side with the same x range, so the carried texts can be
        // checked by x alone.
        const host::ObjectId replacing = Piece({0, 500, 0}, {1000, 500, 0}, L"2500");
        if (c.newSign)
            AddText(replacing, KXRTSIGN_LAYER, {400, 600, 0});
        routeedit::RoutePieceSnapshot snapshot;
        ASSERT_EQ(CollectRouteRun(old, snapshot, nullptr), 0);

        // The carry uses up the copies, including a sign it drops, so one snapshot cannot supply
        // the same notes to a second piece.
        CarryNotesToReplacedPart(replacing, snapshot);

        EXPECT_TRUE(snapshot.copies.empty());
        std::map<std::wstring, std::vector<host::Point3d>> byLayer;
        for (const auto& [layer, at] : Texts(replacing))
            byLayer[layer].push_back(at);
        ASSERT_EQ(byLayer[KXANNOSIZE_LAYER].size(), 1u) << "the size note is carried once";
        EXPECT_NEAR(byLayer[KXANNOSIZE_LAYER][0].x, 200, 1e-6);
        // Asking the map for a layer without texts makes an empty entry, so the row without signs
        // compares 0 with 0.
        ASSERT_EQ(byLayer[KXRTSIGN_LAYER].size(), c.signs);
        if (c.newSign)
            EXPECT_NEAR(byLayer[KXRTSIGN_LAYER][0].x, 400, 1e-6);
        else if (c.oldSign)
            EXPECT_NEAR(byLayer[KXRTSIGN_LAYER][0].x, 700, 1e-6);
    }
    routeedit::RoutePieceSnapshot empty;
    CarryNotesToReplacedPart(host::ObjectId(), empty);
    EXPECT_TRUE(empty.copies.empty()) << "a null piece is left alone";
}

TEST_F(PartRedrawTest, AFittingRefreshKeepsThePiecesIdentityNotesAndHiddenLineGap)
{
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    AddText(lower, KXANNOSIZE_LAYER, {200, 100, 0});
    const host::Handle handle = lower.GetHandle();
    const host::ObjectId cutBlock = BlockOf(lower);

    // This call gets the piece and nothing else, so the note and the gap have to be picked up
    // inside it and not from a snapshot of the caller.
    DuctCore_RefreshFittingBlock(lower);

    // The handle stays while the block changes: a handle kept from before still finds the piece,
    // but a block id kept from before no longer names its drawing.
    EXPECT_EQ(lower.GetHandle(), handle);
    EXPECT_NE(BlockOf(lower), cutBlock) << "the piece was drawn again";
    const auto texts = Texts(lower);
    ASSERT_EQ(texts.size(), 1u) << "the note comes back once, however often the piece is rebuilt";
    EXPECT_EQ(texts[0].first, KXANNOSIZE_LAYER);
    EXPECT_NEAR(texts[0].second.x, 200, 1e-9);
    ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 450}, {550, 1000}});
}

TEST_F(PartRedrawTest, ARedrawAfterTheRebuildLeavesItsNotesAndBringsBackTheGap)
{
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    routeedit::RoutePieceSnapshot snapshot;
    // The gap is read while the cut exists; after the undo below the line is whole and there would
    // be no corners left to collect.
    ASSERT_EQ(CollectRouteRun(lower, snapshot, nullptr), 0);
    ASSERT_EQ(snapshot.gapPoints.size(), 4u);
    // The piece's own rebuild: whole again, with a note of its own.
    ASSERT_EQ(KxceComn_UndoHide(lower), 0);
    ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 1000}});
    // This note is added after the snapshot was taken, so the snapshot does not hold it. One text
    // at 700 in the end means that the redraw neither removed nor doubled it.
    AddText(lower, KXANNOSIZE_LAYER, {700, 100, 0});

    // Here the piece counts as rebuilt already: the call cuts the gap from the snapshot into the
    // new drawing and leaves the notes to the rebuild.
    RedrawRebuiltPartFromSnapshot(lower, snapshot);

    const auto texts = Texts(lower);
    ASSERT_EQ(texts.size(), 1u) << "only the rebuild's own note";
    EXPECT_NEAR(texts[0].second.x, 700, 1e-9);
    ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 450}, {550, 1000}});
}

TEST_F(PartRedrawTest, ADoubleLinePipeDrawnWiderThanItsSizeGetsItsGapBackAfterARebuild)
{
    // A 65A pipe drawn at its outside diameter 76.3, under a duct 400 wide crossing at x 500: cut
    // from 200 to 800 (the double-line gap 100 beyond the duct's outline).
    const double h = 38.15;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "with marks at the gap" : "without marks");
        HidePartSpec pipe;
        pipe.name = L"RTM-P";
        // The outline lines lie 38.15 above and below the axis, while S120 says 65. A gap only 65
        // across would reach 32.5 to each side, stop 5.65 short of both lines and cut neither.
        pipe.lines = {{{0, h, 0}, {1000, h, 0}}, {{0, -h, 0}, {1000, -h, 0}}};
        pipe.connects = {{0, 0, 0}, {1000, 0, 0}};
        pipe.lengths = pipe.connects;
        pipe.link = L"1|0|0|0|0|1|";
        pipe.attributes = {{L"S120", L"65"}, {L"S401", L"2500"}, {L"PMSK", L"1"}};
        const host::ObjectId lower = Part(pipe);
        HidePartSpec duct;
        duct.name = L"RTM-D";
        duct.lines = {{{300, -1000, 0}, {300, 1000, 0}}, {{700, -1000, 0}, {700, 1000, 0}}};
        duct.connects = {{500, -1000, 0}, {500, 1000, 0}};
        duct.centre = {500, 0, 0};
        duct.hideHalf = 200;
        duct.link = L"2|0|0|0|0|1|";
        duct.attributes = {{L"S401", L"3200"}};
        const host::ObjectId upper = Part(duct);
        ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
        // Both outline lines are cut at the same places, so each range appears twice, the two left
        // halves first.
        ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 200}, {0, 200}, {800, 1000}, {800, 1000}});
        if (marked)
            for (const double x : {200.0, 800.0}) {
                // The mark runs aslant from 10 before the gap end to 10 behind it and 10 past both
                // outline lines, so at x 200 it goes from (190, -48.15) to (210, 48.15) and
                // crosses the gap end on the axis.
                auto mark = std::make_unique<host::Line>(host::Point3d(x - 10, -h - 10, 0),
                                                         host::Point3d(x + 10, h + 10, 0));
                (void)mark->SetLayer(KXHIDEMARK_LAYER);
                auto record = host::OpenForWrite<host::BlockRecord>(BlockOf(lower));
                ASSERT_TRUE(record->AppendEntity(std::move(mark)));
            }
        routeedit::RoutePieceSnapshot snapshot;
        ASSERT_EQ(CollectRouteRun(lower, snapshot, nullptr), 0);
        ASSERT_EQ(snapshot.gapPoints.size(), 4u);
        // Corners 0 and 3 form one end of the gap, so their distance is its width across the pipe:
        // 76.3 here and not 65.
        EXPECT_NEAR(snapshot.gapPoints[0].DistanceTo(snapshot.gapPoints[3]), 2 * h, 1e-6)
            << "the gap is read as wide as the pipe is drawn";
        // The rebuild stand-in: the piece whole again, its marks gone with the cut.
        ASSERT_EQ(KxceComn_UndoHide(lower), 0);
        ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 1000}, {0, 1000}});
        // With no mark left in the block, the redraw can learn only from the snapshot whether the
        // gap had marks.
        ASSERT_EQ(CountOn(lower, KXHIDEMARK_LAYER), 0u);

        // While the recorder is set, the marks the redraw asks for are collected in DrawnMarks.
        // The list is emptied first so that nothing from before this call is counted.
        DrawnMarks().clear();
        routeedit::SetBreakMarkDrawer(&RecordMark);
        RedrawRebuiltPartFromSnapshot(lower, snapshot);
        routeedit::SetBreakMarkDrawer(nullptr);

        const auto ranges = RangesOn(lower, L"PIPE");
        ASSERT_EQ(ranges.size(), 4u) << "both outline lines cut again";
        // After sorting, entries 0 and 1 are the left halves ending at 200 and entries 2 and 3 the
        // right halves starting at 800. The ends may be off by up to 1.5, which is why
        // ExpectRangesNear with its tighter limit is not used.
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(ranges[i].second, 200, 1.5) << i;
            EXPECT_NEAR(ranges[i + 2].first, 800, 1.5) << i;
        }
        // The marks are copied because the shared list is emptied on the next line; a reference
        // would see nothing in the checks below.
        const std::vector<DrawnMark> marks = DrawnMarks();
        DrawnMarks().clear();
        if (!marked) {
            EXPECT_TRUE(marks.empty()) << "a gap without marks gets none";
            continue;
        }
        ASSERT_EQ(marks.size(), 2u) << "one mark at each end of the gap";
        for (const double x : {200.0, 800.0}) {
            // Both end points have to lie within 1.5 of the gap end. A slanted mark like the ones
            // added by hand above, 10 off at each end, would not match, so the redrawn mark has to
            // run straight across.
            const auto at = std::find_if(marks.begin(), marks.end(), [&](const DrawnMark& m) {
                return std::abs(m.x.x - x) <= 1.5 && std::abs(m.y.x - x) <= 1.5;
            });
            ASSERT_NE(at, marks.end()) << "a mark across the gap end at " << x;
            EXPECT_NEAR(std::abs(at->x.y - at->y.y), 2 * h, 1e-6) << "across the whole pipe";
            EXPECT_EQ(at->part, lower);
        }
    }
}

TEST_F(PartRedrawTest, TheRefreshAfterAnEditUndoesTheCutOrKeepsItWithTheSymbolSwitch)
{
    struct Case {
        const char* what;
        bool keep, suspended, cutStays;
    };
    // The cut stays only when the keep switch is on and not suspended. In the other two rows it is
    // undone although the higher piece still crosses, so the refresh does not hide the piece again
    // by itself.
    const Case cases[] = {
        {"keep switch off: the cut is undone", false, false, false},
        {"keep switch on: the piece is rebuilt with its gap", true, false, true},
        {"keep switch on but suspended by the rework: undone", true, true, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pieces of earlier cases stay in the drawing, so each case moves on by 3000. The
        // crossing piece reaches only 500 to each side and cannot touch the pieces of another
        // case.
        y += 3000;
        const host::ObjectId lower = Piece({0, y, 0}, {1000, y, 0}, L"2500");
        const host::ObjectId upper = Piece({500, y - 500, 0}, {500, y + 500, 0}, L"2800");
        ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
        AddText(lower, KXANNOSIZE_LAYER, {200, y + 100, 0});
        duct::DuctOptions().keepRouteSymbols = c.keep;
        routeedit::KeepMarksSuspended = c.suspended ? 1 : 0;
        RefreshPartAfterEdit(lower);
        routeedit::KeepMarksSuspended = 0;
        duct::DuctOptions().keepRouteSymbols = false;
        if (c.cutStays)
            ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 450}, {550, 1000}});
        else
            ExpectRangesNear(RangesOn(lower, L"PIPE"), {{0, 1000}});
        // The note has to be there once on both paths, after the plain undo as well as after the
        // rebuild.
        EXPECT_EQ(Texts(lower).size(), 1u);
    }
    RefreshPartAfterEdit(host::ObjectId());  // nothing to do, no crash
}

TEST_F(PartRedrawTest, TheRefreshAfterAnEditDrawsTheRouteSignAgainInItsGapOnce)
{
    HidePartSpec spec;
    spec.lines = {{{0, 0, 0}, {6000, 0, 0}}};
    spec.connects = {{0, 0, 0}, {6000, 0, 0}};
    spec.lengths = spec.connects;
    spec.link = L"1|給水|給水|%1||ByLayer|18|";
    spec.attributes = {{L"S401", L"2500"}, {L"PMSK", L"1"}};
    const host::ObjectId piece = Part(spec);
    {
        // The automatic switch is held on only for placing the sign. The braces end its scope, so
        // the refresh further down runs with the value from before.
        const annotation::ScopedValue<bool> automatic(annotation::RouteSigns().automaticSign,
                                                      true);
        ASSERT_EQ(PlaceRouteSignById(piece, L"%1", {}, 1, 0, 0, false, false), 0);
    }
    // A sign may consist of more than one entity, so the number is noted here and compared after
    // the refresh instead of being expected as 1.
    const std::size_t signs = CountOn(piece, KXRTSIGN_LAYER);
    ASSERT_GT(signs, 0u);
    // The ranges are taken as they come, without fixed numbers for the gap; what matters is that
    // the refresh draws the same ones again.
    const auto drawn = RangesOn(piece, L"PIPE");
    ASSERT_EQ(drawn.size(), 2u) << "the line gives way to the sign";
    routeedit::RoutePieceSnapshot snapshot;
    // The last argument is given here, unlike in the other tests, because this one reads
    // signPoints. The piece runs from 0 to 6000, so a sign in its middle stands at 3000.
    ASSERT_EQ(CollectRouteRun(piece, snapshot, nullptr, true), 0);
    ASSERT_EQ(snapshot.signPoints.size(), 1u) << "the snapshot finds the sign in its gap";
    EXPECT_NEAR(snapshot.signPoints[0].x, 3000, 1e-6);

    // With the keep switch off the refresh would undo gaps instead of rebuilding the piece with
    // them, so it is on for this call.
    duct::DuctOptions().keepRouteSymbols = true;
    RefreshPartAfterEdit(piece);
    duct::DuctOptions().keepRouteSymbols = false;

    EXPECT_EQ(CountOn(piece, KXRTSIGN_LAYER), signs) << "the sign once, not lost, not doubled";
    // The same snapshot is filled a second time. A single sign point afterwards also shows that
    // collecting replaces the earlier points and does not add to them.
    ASSERT_EQ(CollectRouteRun(piece, snapshot, nullptr, true), 0);
    ASSERT_EQ(snapshot.signPoints.size(), 1u) << "in the middle of the piece again";
    EXPECT_NEAR(snapshot.signPoints[0].x, 3000, 1e-6);
    ExpectRangesNear(RangesOn(piece, L"PIPE"), drawn);
}

}  // namespace
}  // namespace tarvo::testing
