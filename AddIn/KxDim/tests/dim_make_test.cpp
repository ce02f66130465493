// KX_DIM_MAKE in KxDim.arx loaded beside the real Tarvo.arx, on route pieces placed in the
// current drawing: the selection (objects, then points after "OP"), the chain that follows the
// cursor, and the dimensions the final pick adds, with their overrides and link records.
#include "AddIn/KxDim/chain/chain_preview.h"
#include "AddIn/KxDim/links/dim_links.h"
#include "AddIn/KxDim/settings/dim_settings.h"
#include "AddIn/KxDim/tests/dim_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <cmath>

namespace {

using kxdim_test::DimFixture;

// The tests queue the complete input first and then run the command, which reads the queue as it
// prompts. The order of the queued events therefore has to match the order of the prompts:
// selection, Enter, keywords during the drag, final point.
class DimMake : public DimFixture {
protected:
    void SetUp() override
    {
        DimFixture::SetUp();
        // Tarvo.arx is loaded before KxDim.arx, and the builder is made last on the database of
        // the document the command will work in.
        LoadTarvo();
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxDim")));
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        m_builder.reset();
        DimFixture::TearDown();
    }
    host::Database& Db() { return m_builder->Db(); }
    host::ObjectId Place(const kxcomn_test::PartSpec& spec) { return m_builder->Place(spec); }

    // The connection marks double as length marks, so the length between the marks is x1 - x0, the
    // value the dimension over the piece should show.
    host::ObjectId Piece(double x0, double x1)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-D01";
        spec.at = {x0, 0, 0};
        spec.connectMarks = {{0, 0, 0}, {x1 - x0, 0, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.linkKind = 2;
        return m_builder->Place(spec);
    }
    // One connection mark and no length marks: the part has a position to touch a piece with, but
    // no length of its own to measure.
    host::ObjectId Equipment(double x)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.at = {x, 0, 0};
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 2;
        return m_builder->Place(spec);
    }
    // Takes the event by value and moves it, so the tests can pass temporaries of different event
    // types.
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void Pick(host::ObjectId id) { Queue(host::PickByHandle{{id.GetHandle().ToText()}}); }
    // Moves the cursor there and picks the final point.
    static void DragTo(double x, double y)
    {
        Queue(host::CursorMove{{x, y, 0}});
        Queue(host::PickAtPoint{{x, y, 0}, std::nullopt});
    }
    // Goes through model space in its stored order, so the result follows the order in which the
    // command added the dimensions, and tests can index it along the chain. Opening as a rotated
    // dimension fails for other entities, which skips pieces and lines.
    std::vector<host::ObjectId> Dimensions()
    {
        std::vector<host::ObjectId> found;
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::RotatedDimension>(id))
                found.push_back(id);
        return found;
    }
    static std::wstring H(host::ObjectId id) { return id.GetHandle().ToText(); }

private:
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

// Three pieces of 3000 with gaps of 500 give five dimensions: 0 to 3000, 3000 to 3500, 3500 to
// 6500, 6500 to 7000 and 7000 to 10000. The cursor at y = 800 sets the height of the line for all
// five.
TEST_F(DimMake, ThreePiecesWithGapsGetFiveLinkedDimensionsOnTheCursorsSide)
{
    const host::ObjectId a = Piece(0, 3000);
    const host::ObjectId b = Piece(3500, 6500);
    const host::ObjectId c = Piece(7000, 10000);
    // The pieces are picked out of order on purpose: the chain has to be sorted by position along
    // X, not by the order of picking.
    for (host::ObjectId id : {c, a, b})
        Pick(id);
    Queue(host::EnterKey{});
    DragTo(5000, 800);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 5u) << Printed();
    const double expected[] = {3000, 500, 3000, 500, 3000};
    // A dimension over a piece names that piece; one over a gap names both neighbours, the one
    // with the smaller X first.
    const host::StringList records[] = {{H(a)}, {H(a), H(b)}, {H(b)}, {H(b), H(c)}, {H(c)}};
    for (std::size_t i = 0; i < dims.size(); ++i) {
        SCOPED_TRACE(i);
        auto dim = host::OpenForRead<host::RotatedDimension>(dims[i]);
        EXPECT_NEAR(dim->Measurement(), expected[i], 1e-6);
        EXPECT_NEAR(dim->RotationRad(), 0.0, 1e-12);
        EXPECT_NEAR(dim->DimLinePoint().y, 800, 1e-6);
        EXPECT_EQ(dim->Layer(), L"_KX_寸法線");
        // The override comes back as an optional variant. The type is asserted before std::get,
        // which would throw on another alternative.
        const auto tix = dim->DimVar(L"DIMTIX");
        ASSERT_TRUE(tix && std::holds_alternative<std::int16_t>(*tix));
        EXPECT_EQ(std::get<std::int16_t>(*tix), 1) << "the text between the extension lines";
        EXPECT_EQ(kxdim::DimensionRecord(dims[i]), records[i]);
    }
    // The pieces' own lists follow the chain as well: a has its own dimension and the gap after
    // it, while b, in the middle, has the gap before it, its own and the gap after it.
    EXPECT_EQ(kxdim::DimensionRecord(a), (host::StringList{H(dims[0]), H(dims[1])}));
    EXPECT_EQ(kxdim::DimensionRecord(b), (host::StringList{H(dims[1]), H(dims[2]), H(dims[3])}));
    // The first KX_DIM_MAKE on an empty section wrote its own defaults.
    EXPECT_EQ(Stored(L"文字高さ"), L"0.8");
    EXPECT_EQ(Stored(L"矢印タイプ"), L"4");
}

TEST_F(DimMake, TheCursorBelowPutsTheChainBelow)
{
    (void)Piece(0, 3000);
    const host::ObjectId b = Piece(3500, 6500);
    Pick(b);
    // This is a second piece on the span of the unpicked one above. The count of three, two pieces
    // and one gap, shows that the unpicked piece takes no part.
    Pick(Piece(0, 3000));
    Queue(host::EnterKey{});
    // The pieces lie at y = 0, so a cursor at y = -600 is on their lower side and the line has to
    // take that negative height.
    DragTo(2000, -600);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 3u) << Printed();
    for (host::ObjectId id : dims)
        EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(id)->DimLinePoint().y, -600, 1e-6);
}

// After the typed OP the command takes points instead of objects. The points at x = 100 and x =
// 1300 give 1200. No object stands behind either end, so there is nothing to link and the record
// stays empty.
TEST_F(DimMake, TwoPickedPointsGiveOneDimensionWithoutRecord)
{
    Queue(host::TypedText{L"OP"});
    Queue(host::PickAtPoint{{100, 100, 0}, std::nullopt});
    Queue(host::PickAtPoint{{1300, 100, 0}, std::nullopt});
    Queue(host::EnterKey{});
    DragTo(700, 400);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u) << Printed();
    EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(dims[0])->Measurement(), 1200, 1e-6);
    EXPECT_TRUE(kxdim::DimensionRecord(dims[0]).empty());
}

// The pump's single mark lies at x = 3000, exactly on the end of the piece. Kept, it could add
// another dimension or a second handle to the record; dropped, it leaves one dimension naming the
// piece alone.
TEST_F(DimMake, EquipmentTouchingASelectedPieceIsDropped)
{
    const host::ObjectId piece = Piece(0, 3000);
    // The equipment is picked before the piece, so dropping it cannot depend on the piece having
    // been seen first.
    Pick(Equipment(3000));
    Pick(piece);
    Queue(host::EnterKey{});
    DragTo(1500, 500);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u) << Printed();
    EXPECT_EQ(kxdim::DimensionRecord(dims[0]), host::StringList{H(piece)});
}

TEST_F(DimMake, AFixedExtensionLengthKeepsTheLineTenAwayOnTheCursorsSide)
{
    // Starting from the defaults keeps the remaining settings valid; the two changed values are
    // stored before the command runs and reads them.
    kxdim::DimSettings settings = kxdim::MakeDefaults();
    settings.fixedExtension = 1;
    settings.extensionLength = 10;
    ASSERT_TRUE(kxdim::WriteDimSettings(settings));
    Pick(Piece(0, 3000));
    Queue(host::EnterKey{});
    DragTo(1500, 900);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u) << Printed();
    // The cursor at y = 900 decides the side but not the distance: the line lies at 0 + 10,
    // measured from the piece.
    EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(dims[0])->DimLinePoint().y, 10, 1e-6);
}

// The rising piece runs from (3000, 0) to (3000, 2000), so both its ends share one X and a
// horizontal dimension over it would read 0. Such an element is left out of the chain, and the
// flat piece's dimension is the one that remains.
TEST_F(DimMake, AVerticalPieceAboveMeasuresNothingAndIsNotAdded)
{
    const host::ObjectId flat = Piece(0, 3000);
    kxcomn_test::PartSpec rising;
    rising.name = L"RT-D01";
    rising.at = {3000, 0, 0};
    rising.rotationDeg = 90;
    // Marks are given in block coordinates, before the rotation: (2000, 0) turned by 90 degrees
    // around (3000, 0) ends up at (3000, 2000).
    rising.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
    rising.lengthMarks = rising.connectMarks;
    rising.linkKind = 2;
    Pick(flat);
    Pick(Place(rising));
    Queue(host::EnterKey{});
    // At y = 2600 the cursor is above the top of the rising piece, which gives a horizontal chain.
    DragTo(1500, 2600);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u) << Printed();
    EXPECT_EQ(kxdim::DimensionRecord(dims[0]), host::StringList{H(flat)});
}

// The line climbs 1000 over a run of 1000, which is 45 degrees to the horizontal chain. A stacking
// segment counts when it runs along the dimensions, so the command must go on as if it had not
// been picked.
TEST_F(DimMake, AStackingSegmentAcrossTheDimensionsIsIgnored)
{
    host::ObjectId diagonal;
    {
        // The block ends the write access to model space before the command has to add its
        // dimensions there.
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        diagonal = space
                       ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 2000, 0},
                                                                   host::Point3d{1000, 3000, 0}))
                       .ValueOr(host::ObjectId{});
    }
    Pick(Piece(0, 3000));
    Queue(host::EnterKey{});
    // The cursor move starts the drag, where the keyword KO is accepted; the cursor is moved again
    // after the segment has been picked.
    Queue(host::CursorMove{{1500, 700, 0}});
    Queue(host::TypedText{L"KO"});
    Pick(diagonal);
    DragTo(1500, 700);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u) << Printed();
    EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(dims[0])->DimLinePoint().y, 700, 1e-6)
        << "the line follows the cursor, not the stacking segment";
}

// The segment lies along the chain at y = 1000 and the cursor is above it at 1500, so the line
// goes to 1000 + 7 = 1007 and not to the cursor's height.
TEST_F(DimMake, AStackingSegmentAlongTheDimensionsPutsTheLineItsGapAway)
{
    host::ObjectId along;
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        along = space
                    ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 1000, 0},
                                                                host::Point3d{3000, 1000, 0}))
                    .ValueOr(host::ObjectId{});
    }
    Pick(Piece(0, 3000));
    Queue(host::EnterKey{});
    Queue(host::CursorMove{{1500, 1500, 0}});
    Queue(host::TypedText{L"KO"});
    Pick(along);
    DragTo(1500, 1500);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u) << Printed();
    // 重ね寸法はなれ量 7 at the drag's scale (1 here), on the cursor's side of the segment.
    EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(dims[0])->DimLinePoint().y, 1007, 1e-6);
}

// While alignment is on, the line takes the height of the segment, 1200; while it is off, it
// follows the cursor at 700. The two heights differ so that each case shows which rule was
// applied.
TEST_F(DimMake, AlignmentPutsTheLineThroughTheSegmentsFirstEndUntilSwitchedOff)
{
    struct Case {
        const char* what;
        std::vector<const wchar_t*> words;  // after "JO": keywords typed, or "segment"
        double lineY;
    };
    // The last case picks a segment, switches off with D and on again with E without picking anew:
    // the height of 1200 shows that D keeps the segment. JO has to be typed again before each
    // further choice.
    const Case cases[] = {
        {"a segment picked", {L"segment"}, 1200},
        {"D before any segment leaves it off", {L"D"}, 700},
        {"D after a segment turns it off", {L"segment", L"JO", L"D"}, 700},
        {"E after D turns it on again", {L"segment", L"JO", L"D", L"JO", L"E"}, 1200},
    };
    // The cases share one drawing, so each is shifted by 10000 along X, well clear of the piece of
    // 3000 before it.
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId segment;
        {
            auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            // The segment covers x + 100 to x + 900, shorter than the piece and not flush with its
            // ends, so nothing but its height can affect the result.
            segment = space
                          ->AppendEntity(std::make_unique<host::Line>(
                              host::Point3d{x + 100, 1200, 0}, host::Point3d{x + 900, 1200, 0}))
                          .ValueOr(host::ObjectId{});
        }
        const host::ObjectId piece = Piece(x, x + 3000);
        Pick(piece);
        Queue(host::EnterKey{});
        Queue(host::CursorMove{{x + 1500, 700, 0}});
        Queue(host::TypedText{L"JO"});
        for (const wchar_t* word : c.words) {
            if (std::wstring(word) == L"segment")
                Pick(segment);
            else
                Queue(host::TypedText{word});
        }
        DragTo(x + 1500, 700);
        (void)Run(L"KX_DIM_MAKE");
        // Dimensions of earlier cases are still in the drawing. The link record picks out the one
        // that belongs to this case's piece.
        std::vector<host::ObjectId> mine;
        for (host::ObjectId id : Dimensions())
            if (kxdim::DimensionRecord(id) == host::StringList{H(piece)})
                mine.push_back(id);
        ASSERT_EQ(mine.size(), 1u) << Printed();
        EXPECT_NEAR(host::OpenForRead<host::RotatedDimension>(mine[0])->DimLinePoint().y, c.lineY,
                    1e-6)
            << Printed();
        x += 10000;
    }
}

// The base point gives a height, not a position along the chain: its x of 400 appears nowhere,
// while both extension line origins move from y = 0 to y = 300 and keep their x of 0 and 3000.
TEST_F(DimMake, AnExtensionBasePutsEveryOriginOnItsLine)
{
    Pick(Piece(0, 3000));
    Queue(host::EnterKey{});
    Queue(host::CursorMove{{1500, 700, 0}});
    Queue(host::TypedText{L"XO"});
    Queue(host::PickAtPoint{{400, 300, 0}, std::nullopt});
    DragTo(1500, 700);
    (void)Run(L"KX_DIM_MAKE");
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u) << Printed();
    auto dim = host::OpenForRead<host::RotatedDimension>(dims[0]);
    EXPECT_NEAR(dim->XLine1Point().x, 0, 1e-6);
    EXPECT_NEAR(dim->XLine1Point().y, 300, 1e-6);
    EXPECT_NEAR(dim->XLine2Point().x, 3000, 1e-6);
    EXPECT_NEAR(dim->XLine2Point().y, 300, 1e-6);
    // With the offset overridden to 0 the extension lines start exactly at the moved origins,
    // without the usual gap.
    const auto offset = dim->DimVar(L"DIMEXO");
    ASSERT_TRUE(offset && std::holds_alternative<double>(*offset));
    EXPECT_DOUBLE_EQ(std::get<double>(*offset), 0.0);
}

// The cursor moves before the escape, so the chain is already being dragged when it is cancelled.
// What was shown during the drag must not stay in model space.
TEST_F(DimMake, CancellingTheDragAddsNothing)
{
    Pick(Piece(0, 3000));
    Queue(host::EnterKey{});
    Queue(host::CursorMove{{1500, 900, 0}});
    Queue(host::EscapeKey{});
    (void)Run(L"KX_DIM_MAKE");
    EXPECT_TRUE(Dimensions().empty());
}

}  // namespace

namespace {

using DimChainEntity = kxdim_test::DimFixture;

// Calls the function that builds the entity directly, without a command, a drag or loaded modules,
// so the overrides can be read from an entity that never enters a drawing.
TEST_F(DimChainEntity, ASuppressedEndHasNoExtensionLineAndNoArrow)
{
    // Of the three flags at the end just the last is set. It has to come out as DIMSE2 = 1 with
    // DIMSE1 = 0, so that one end is suppressed and the other kept.
    kxdim::ChainDimension measured{{0, 1000, 0}, {3000, 1000, 0}, {}, {}, false, false, true};
    const auto entity = kxdim::MakeChainDimension(measured, kxdim::MakeDefaults(), 50.0);
    // The raw pointer is borrowed: entity keeps ownership and has to outlive it. The cast gives
    // null for another kind of entity, which the next line catches.
    auto* dimension = dynamic_cast<host::RotatedDimension*>(entity.get());
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->Layer(), L"_KX_寸法線");
    const auto second = dimension->DimVar(L"DIMSE2");
    ASSERT_TRUE(second && std::holds_alternative<std::int16_t>(*second));
    EXPECT_EQ(std::get<std::int16_t>(*second), 1);
    // The end that is kept gets an explicit 0, so the override has to be present and not merely
    // different from 1.
    const auto first = dimension->DimVar(L"DIMSE1");
    ASSERT_TRUE(first && std::holds_alternative<std::int16_t>(*first));
    EXPECT_EQ(std::get<std::int16_t>(*first), 0);
    // The scale passed as the last argument, 50, goes unchanged into the dimension's own override.
    const auto scale = dimension->DimVar(L"DIMSCALE");
    ASSERT_TRUE(scale && std::holds_alternative<double>(*scale));
    EXPECT_DOUBLE_EQ(std::get<double>(*scale), 50.0);
    bool noArrow = false;
    // The presence of the name is what counts here; the value is not compared.
    for (const auto& [name, value] : dimension->DimVarOverrides())
        if (name == L"DIMBLK2")
            noArrow = true;
    EXPECT_TRUE(noArrow) << "the second arrowhead is set (to _NONE)";
}

}  // namespace
