// The snapshot of a route piece before its redraw: the notes copied by annotation mode, the
// single-line points framing symbol gaps, the erase of notes that keeps symbols on request, the
// gap points a hidden-line cut leaves and the rule that keeps gap points on the piece's axis.
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/routeedit/part_axis_filter.h"
#include "tarvo/common/rebuild/route_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

// Draws route pieces as blocks, adds notes, symbols and hide marks to them, and checks what the
// snapshot code copies, erases or filters. PieceOf makes the block, and Add with its two
// shorthands then appends entities to that block, so members keep the order in which a test added
// them and the expected lists rely on it. The later tests go from the single rules to the whole
// snapshot of a piece cut by another. Two options live outside the fixture, and the tests that set
// them put them back right after the call.
class PieceSnapshotTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // The layers are made before any entity is put on them: Add ignores the status of
        // SetLayer, so a missing one would not be reported there.
        for (const std::wstring& layer :
             {KXANNOSIZE_LAYER, KXRTSIGN_LAYER, KXHIDEMARK_LAYER, KXANNO_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    }

    // A piece from (0,0) to (1000,0) drawn by the given lines (on PIPE), named name.
    host::ObjectId PieceOf(const wchar_t* name,
                           std::vector<std::pair<host::Point3d, host::Point3d>> lines,
                           std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        HidePartSpec spec;
        spec.name = name;
        spec.lines = std::move(lines);
        // The connection and length points are fixed at 0 and 1000 whatever lines are passed, so a
        // test can break or double the line without moving the piece's ends.
        spec.connects = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengths = spec.connects;
        spec.attributes = std::move(attributes);
        return Part(spec);
    }

    // Takes over the entity and appends it to the block definition, so its coordinates are the
    // block's own. The reference is opened just long enough to learn the block's id and is closed
    // before the block is opened for writing.
    void Add(host::ObjectId part, std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        (void)entity->SetLayer(layer);
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(record);
        ASSERT_TRUE(record->AppendEntity(std::move(entity)));
    }
    // The circle has radius 40, so a symbol at 500 covers 460 to 540 and fits within the 400 to
    // 600 gap used below.
    void AddSymbol(host::ObjectId part, const host::Point3d& at)
    {
        Add(part, std::make_unique<host::Circle>(at, host::Vector3d(0, 0, 1), 40), KXRTSIGN_LAYER);
    }
    void AddText(host::ObjectId part, const std::wstring& layer, const host::Point3d& at)
    {
        Add(part, std::make_unique<host::Text>(at, L"50A", 100), layer);
    }
    // The layers come in block order with repeats kept. A part that cannot be opened gives an
    // empty list.
    std::vector<std::wstring> LayersIn(host::ObjectId part)
    {
        std::vector<std::wstring> layers;
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (const host::ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(id))
                    layers.push_back(entity->Layer());
        return layers;
    }
};

std::vector<host::Point3d> SnapshotXs(std::initializer_list<double> xs)
{
    std::vector<host::Point3d> points;
    for (double x : xs)
        points.emplace_back(x, 0, 0);
    return points;
}

void ExpectSnapshotPoints(const std::vector<host::Point3d>& got, const std::vector<host::Point3d>& want)
{
    // A differing size ends the helper here, before the loop could index past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_LT(got[i].DistanceTo(want[i]), 1e-9) << "point " << i;
}

TEST_F(PieceSnapshotTest, SingleLinePointsFrameOnlyTheGapsThatHoldASymbol)
{
    const host::ObjectId whole = PieceOf(L"RT-P", {{{0, 0, 0}, {1000, 0, 0}}});
    // The far half is drawn first, yet the points are expected in rising order, so they cannot
    // simply follow the order of the lines.
    const host::ObjectId broken =
        PieceOf(L"RT-P", {{{600, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {400, 0, 0}}});
    AddSymbol(broken, {500, 0, 0});
    const host::ObjectId bare =
        PieceOf(L"RT-P", {{{0, 0, 0}, {400, 0, 0}}, {{600, 0, 0}, {1000, 0, 0}}});
    // Two parallel lines at 50 and -50, the second ending at 400. Its short end must not be read
    // as a gap.
    const host::ObjectId doubled =
        PieceOf(L"RTM-P", {{{0, 50, 0}, {1000, 50, 0}}, {{0, -50, 0}, {400, -50, 0}}});
    AddText(doubled, KXANNOSIZE_LAYER, {300, 120, 0});
    struct Case {
        const char* what;
        host::ObjectId part;
        std::vector<host::Point3d> points;
        std::size_t notes;
    };
    // The six points of the broken piece are its two connection points, 0 and 1000, and the four
    // line ends 0, 400, 600 and 1000, sorted along the piece. Its one note is the symbol; the
    // double-line piece's is the size text.
    const Case cases[] = {
        {"one line: its two connection points", whole, SnapshotXs({0, 1000}), 0},
        {"broken around a symbol: six points", broken, SnapshotXs({0, 0, 400, 600, 1000, 1000}), 1},
        {"the same gap without a symbol", bare, SnapshotXs({0, 1000}), 0},
        {"double-line: no line points, notes copied", doubled, SnapshotXs({0, 1000}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        routeedit::EntityCopies notes;
        // Starts with a point that belongs to no piece, so a call that appended to the list
        // instead of replacing it would fail.
        std::vector<host::Point3d> points{{7, 7, 7}};
        EXPECT_EQ(CaptureNotesAndOutline(c.part, notes, points, nullptr), 0);
        ExpectSnapshotPoints(points, c.points);
        EXPECT_EQ(notes.size(), c.notes);
        for (const auto& note : notes)
            EXPECT_TRUE(note->Id().IsNull()) << "copies are not in the drawing";
    }
}

TEST_F(PieceSnapshotTest, TheAnnotationModeChoosesWhatIsCopied)
{
    const host::ObjectId piece = PieceOf(L"RT-P", {{{0, 0, 0}, {1000, 0, 0}}});
    AddText(piece, KXANNOSIZE_LAYER, {300, 100, 0});
    AddSymbol(piece, {500, 0, 0});
    Add(piece, std::make_unique<host::Line>(host::Point3d(700, -60, 0), host::Point3d(700, 60, 0)),
        KXHIDEMARK_LAYER);
    struct Case {
        // No value stands for passing a null mode, which must act like mode 0.
        std::optional<int> mode;
        std::vector<std::wstring> copied;
    };
    // Mode 1 copies the symbol but neither the size note nor the hide mark, and mode 3 copies
    // nothing. Where several are copied, they come in the order they were added to the block.
    const Case cases[] = {
        {std::nullopt, {KXANNOSIZE_LAYER, KXRTSIGN_LAYER, KXHIDEMARK_LAYER}},
        {0, {KXANNOSIZE_LAYER, KXRTSIGN_LAYER, KXHIDEMARK_LAYER}},
        {2, {KXANNOSIZE_LAYER, KXRTSIGN_LAYER, KXHIDEMARK_LAYER}},
        {1, {KXRTSIGN_LAYER}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode ? *c.mode : -1);
        routeedit::EntityCopies notes;
        std::vector<host::Point3d> points;
        // A local copy gives the call an address to read; whether that address or null is passed
        // depends on the row.
        const int mode = c.mode.value_or(0);
        EXPECT_EQ(CaptureNotesAndOutline(piece, notes, points, c.mode ? &mode : nullptr), 0);
        std::vector<std::wstring> copied;
        for (const auto& note : notes)
            copied.push_back(note->Layer());
        EXPECT_EQ(copied, c.copied);
        // Of the copies only the size note lies on an annotation layer.
        EXPECT_EQ(CountAnnotationEntities(notes),
                  std::count(c.copied.begin(), c.copied.end(), KXANNOSIZE_LAYER));
        // The symbol sits on an unbroken line, so there is no gap to frame and the outline stays
        // at two points whatever the mode copies.
        ExpectSnapshotPoints(points, SnapshotXs({0, 1000}));
    }
}

TEST_F(PieceSnapshotTest, TheEraseOfNotesKeepsRouteSymbolsOnlyWhenAsked)
{
    for (const int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        // Each round needs a new piece, because the erase removes members from the block itself.
        const host::ObjectId piece = PieceOf(L"RT-P", {{{0, 0, 0}, {1000, 0, 0}}});
        AddText(piece, KXANNOSIZE_LAYER, {300, 100, 0});
        AddText(piece, KXANNO_LAYER, {300, -100, 0});
        AddSymbol(piece, {500, 0, 0});
        // The option is a global read by the erase, so it is set just before the call and cleared
        // straight after it.
        routeedit::KeepRouteSymbolsOnErase = keep;
        EraseAnnotationsInBlock(piece);
        routeedit::KeepRouteSymbolsOnErase = 0;
        std::vector<std::wstring> left = LayersIn(piece);
        // The connection and length points share the block with the rest; their layers are taken
        // out so that the comparison covers the line, the notes and the symbol.
        std::erase(left, std::wstring(L"_KX_CONNECT"));
        std::erase(left, std::wstring(L"_KX_LENGTH"));
        std::vector<std::wstring> want{L"PIPE"};
        if (keep != 0)
            want.push_back(KXRTSIGN_LAYER);
        EXPECT_EQ(left, want);
    }
}

TEST_F(PieceSnapshotTest, GapPointsStayNearAHideMarkAtTheEndsOrOutsideThePiece)
{
    const host::ObjectId piece =
        PieceOf(L"RT-P", {{{0, 0, 0}, {1000, 0, 0}}}, {{L"S121", L"200"}});  // tolerance 50
    Add(piece, std::make_unique<host::Line>(host::Point3d(300, 60, 0), host::Point3d(300, -60, 0)),
        KXHIDEMARK_LAYER);
    // The mark stands at x = 300. Point 330 is 30 from it along the axis and stays despite its y
    // of 80, while 351 and 249 are 51 away, just over 50, and go. 0.05 and 999.95 stay as ends,
    // -20 and 1000.2 as lying outside, and 500 is near nothing. Those that stay keep their order.
    std::vector<host::Point3d> points{{330, 80, 0},  {351, 0, 0},     {0.05, 10, 0},
                                      {-20, 0, 0},   {500, -90, 0},   {999.95, 30, 0},
                                      {1000.2, 0, 0}, {249, 0, 0}};
    FilterPointsOnPartAxis(piece, {0, 0, 0}, points);
    ExpectSnapshotPoints(points, {{330, 80, 0}, {0.05, 10, 0}, {-20, 0, 0}, {999.95, 30, 0},
                          {1000.2, 0, 0}});

    // A single connection point gives no axis to measure along, so the list comes back empty.
    const host::ObjectId lone = Part([] {
        HidePartSpec spec;
        spec.name = L"RBL-001";
        spec.connects = {{0, 0, 0}};
        return spec;
    }());
    points = {{0, 0, 0}};
    FilterPointsOnPartAxis(lone, {0, 0, 0}, points);
    EXPECT_TRUE(points.empty());
    // Filled again because the call before emptied it; a null part must empty it too.
    points = {{0, 0, 0}};
    FilterPointsOnPartAxis(host::ObjectId(), {0, 0, 0}, points);
    EXPECT_TRUE(points.empty());
}

TEST_F(PieceSnapshotTest, TheSnapshotKeepsTheNotesAndTheGapOfAHiddenLineCut)
{
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    routeedit::RoutePieceSnapshot before;
    // Taken before the cut, to show that the gap points found later come from the cut and not from
    // the piece as drawn.
    ASSERT_EQ(CollectRouteRun(lower, before, nullptr), 0);
    EXPECT_TRUE(before.gapPoints.empty()) << "not cut yet";

    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    AddText(lower, KXANNOSIZE_LAYER, {200, 100, 0});
    routeedit::RoutePieceSnapshot snapshot;
    ASSERT_EQ(CollectRouteRun(lower, snapshot, nullptr), 0);
    EXPECT_LT(snapshot.origin.DistanceTo({0, 0, 0}), 1e-9);
    // The size note is the one copy; the cut itself adds nothing to be copied.
    ASSERT_EQ(snapshot.copies.size(), 1u);
    EXPECT_EQ(snapshot.copies[0]->Layer(), KXANNOSIZE_LAYER);
    // The cut leaves the pipe line 0-450 and 550-1000: one gap, 100 wide for a sizeless piece.
    ExpectSnapshotPoints(snapshot.gapPoints, {{450, 50, 0}, {550, 50, 0}, {550, -50, 0}, {450, -50, 0}});

    // A hide mark far from the gap makes the filter run, and the gap goes.
    Add(lower, std::make_unique<host::Line>(host::Point3d(100, 60, 0), host::Point3d(100, -60, 0)),
        KXHIDEMARK_LAYER);
    // The same snapshot object is filled again, so its four gap points from the last call must be
    // replaced. The mark at 100 is 350 away from the near edge of the gap at 450.
    ASSERT_EQ(CollectRouteRun(lower, snapshot, nullptr), 0);
    EXPECT_TRUE(snapshot.gapPoints.empty());
    // The hide mark is still in the block, so the four points can come back only because the
    // option keeps the filter from dropping them.
    duct::DuctOptions().nonBreakSymbolNoManualHide = true;
    ASSERT_EQ(CollectRouteRun(lower, snapshot, nullptr), 0);
    duct::DuctOptions().nonBreakSymbolNoManualHide = false;
    EXPECT_EQ(snapshot.gapPoints.size(), 4u) << "the option keeps every gap point";

    routeedit::RoutePieceSnapshot none;
    // A recognisable origin shows that a refused call leaves the snapshot as it was handed in.
    none.origin = {5, 5, 5};
    EXPECT_EQ(CollectRouteRun(host::ObjectId(), none, nullptr), -1);
    EXPECT_EQ(none.origin.x, 5.0);
    EXPECT_TRUE(none.copies.empty());
}

}  // namespace
}  // namespace tarvo::testing
