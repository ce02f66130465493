// The placement context: fitting marks and size texts to the run, what a placement writes, and
// the choice between adding beside the run's marking and replacing it.
#include "AddIn/WireMark/tests/placement_fixture.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/text.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <numbers>
#include <set>

namespace {

using wiremark_test::PlacementFixture;

constexpr double kDeg = std::numbers::pi / 180.0;

class DrawJosuTest : public PlacementFixture {};

// The mark stands at the cursor's foot on the line, so a cursor at (400, 120) over a horizontal
// line gives (400, 0). The angle must not depend on which end was drawn first: both horizontal
// wires give 0 degrees and both vertical ones 90, where the raw directions would differ by 180.
TEST_F(DrawJosuTest, AMarkReadsLeftToRightAndVerticalLinesGiveNinetyDegrees)
{
    struct Case {
        const char* name;
        host::Point3d from, to, cursor;
        int found;
        double angleDeg;
        host::Point3d at;
    };
    const Case cases[] = {
        {"a line drawn left to right", {0, 0, 0}, {1000, 0, 0}, {400, 120, 0}, 1, 0, {400, 0, 0}},
        {"a line drawn right to left", {1000, 0, 0}, {0, 0, 0}, {400, 120, 0}, 1, 0, {400, 0, 0}},
        {"a vertical line drawn upwards",
         {0, 0, 0},
         {0, 1000, 0},
         {90, 300, 0},
         1,
         90,
         {0, 300, 0}},
        {"a vertical line drawn downwards",
         {0, 1000, 0},
         {0, 0, 0},
         {-90, 300, 0},
         1,
         90,
         {0, 300, 0}},
        {"a cursor beyond both ends",
         {0, 9000, 0},
         {1000, 9000, 0},
         {1200, 9010, 0},
         0,
         0,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws its own wire and makes its own context and preview, so a fit found for
        // one case cannot pass for the result of the next.
        const host::ObjectId wire = Wire(c.from, c.to);
        auto context = Context(wiremark::kMarkMode, wire);
        auto preview = Preview();
        ASSERT_EQ(context->FitToRoute(preview.get(), c.cursor, false), c.found);
        // When nothing is found, the angle and point in the table are only fillers and must not be
        // compared.
        if (c.found == 0)
            continue;
        EXPECT_NEAR(preview->RotationRad(), c.angleDeg * kDeg, 1e-9);
        EXPECT_TRUE(preview->Position().IsEqualTo(c.at));
        EXPECT_DOUBLE_EQ(preview->ScaleFactors().sx, 1.0) << "no palette: block scale 1";
    }
}

// The cursor at y 0 is 100 away from both lines. Examining the second must not move the mark on an
// equal distance; if ties went to the later line, the mark would end at (500, -100).
TEST_F(DrawJosuTest, OfTwoLinesAtTheSameDistanceTheFirstExaminedKeepsTheMark)
{
    const host::ObjectId wire = Wire({0, 100, 0}, {1000, 100, 0});
    // The added line is given in the piece's own coordinates. The piece starts at y 100, so -200
    // here lies at y -100 in the drawing.
    AddToBlock(wire, std::make_unique<host::Line>(host::Point3d(0, -200, 0),
                                                  host::Point3d(1000, -200, 0)));
    auto context = Context(wiremark::kMarkMode, wire);
    auto preview = Preview();
    ASSERT_EQ(context->FitToRoute(preview.get(), {500, 0, 0}, false), 1);
    EXPECT_TRUE(preview->Position().IsEqualTo({500, 100, 0}));
}

// The wire is drawn right to left and the cursor is below it, yet the text must stand above.
// Neither the drawing direction nor the cursor's side may turn the offset downwards.
TEST_F(DrawJosuTest, ASizeTextStandsTheClearanceAboveTheLine)
{
    // The clearance is in paper millimetres and is multiplied by the scale: 1.5 * 100 = 150
    // drawing units above y 0. It is set before the context is made, and the last check shows that
    // the context took it over.
    wiremark::Handover().clearance = 1.5;
    const host::ObjectId wire = Wire({1000, 0, 0}, {0, 0, 0});
    auto context = Context(wiremark::kSizeTextMode, wire);
    auto preview = Preview();
    ASSERT_EQ(context->FitToRoute(preview.get(), {300, -50, 0}, false), 1);
    EXPECT_TRUE(preview->Position().IsEqualTo({300, 150, 0})) << "1.5 mm at scale 100";
    EXPECT_DOUBLE_EQ(context->clearance, 1.5);
}

// A bend is fitted differently from a line: the cursor only has to find it and does not choose the
// point. The cursor at (480, 60) is near the arc's start, but the mark goes to the middle of the 0
// to 90 degree sweep.
TEST_F(DrawJosuTest, BendsTakeAMarkOnlyWithTheArcOptionAtTheArcsMiddleTangentToIt)
{
    const host::ObjectId bend = Bend({0, 0, 0}, 500, 0, 90);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "option on" : "option off");
        // Both values are written out, so the off pass does not depend on what a missing key would
        // mean. The write comes before the context is made, because the option has to be in place
        // by the time the fit is decided.
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"WIREARC_JOSUKIGO",
                                             on ? L"ON" : L"OFF"));
        auto context = Context(wiremark::kMarkMode, bend);
        auto preview = Preview();
        const int found = context->FitToRoute(preview.get(), {480, 60, 0}, false);
        if (!on) {
            EXPECT_EQ(found, 0);
            continue;
        }
        ASSERT_EQ(found, 1);
        // The middle of the sweep is at 45 degrees, where x and y are both 500 / sqrt(2), about
        // 353.55. The tangent there is 45 + 90 = 135 degrees, which would read upside down and is
        // therefore turned by 180 to 315.
        const double half = 500 / std::sqrt(2.0);
        EXPECT_TRUE(preview->Position().IsEqualTo({half, half, 0}));
        EXPECT_NEAR(preview->RotationRad(), 315 * kDeg, 1e-9) << "135 + 180, read upright";
    }
}

// The cursor is tried above and below the axis with the same expected points, so its side must not
// choose the side of the raceway. Only the mode decides: a size text goes to y 150, a mark to y 0.
TEST_F(DrawJosuTest, OnARacewayASizeTextStandsBesideTheUpperSideAndAMarkOnTheAxis)
{
    const host::ObjectId raceway = Raceway({0, 0, 0}, {1000, 0, 0}, 50);
    for (const double cursorY : {80.0, -80.0}) {
        SCOPED_TRACE(cursorY);
        auto text = Context(wiremark::kSizeTextMode, raceway, wiremark::kPipeRoute);
        auto preview = Preview();
        ASSERT_EQ(text->FitToRoute(preview.get(), {400, cursorY, 0}, false), 1);
        EXPECT_TRUE(preview->Position().IsEqualTo({400, 150, 0}))
            << preview->Position().x << "," << preview->Position().y;
        EXPECT_NEAR(preview->RotationRad(), 0.0, 1e-9);

        // The mark is fitted with the preview the text has just used, so the fit has to overwrite
        // the old position: y must go from 150 back to 0.
        auto mark = Context(wiremark::kMarkMode, raceway, wiremark::kPipeRoute);
        ASSERT_EQ(mark->FitToRoute(preview.get(), {400, cursorY, 0}, false), 1);
        EXPECT_TRUE(preview->Position().IsEqualTo({400, 0, 0}));
    }
}

// Grouped pieces form one run. The mark's entities go only into the piece under the point, while
// the symbol record and the attributes are written to both pieces, so either one can later tell
// how the run is marked.
TEST_F(DrawJosuTest, APlacedMarkLandsInThePieceWithItsRecordsRelativeToThePiece)
{
    const host::ObjectId first = Wire({1000, 500, 0}, {3000, 500, 0});
    const host::ObjectId second = Wire({3000, 500, 0}, {5000, 500, 0});
    Group({first, second});
    auto context = Context(wiremark::kMarkMode, first);
    context->symbolPath = SymbolPath(L"3.dxf");
    context->sizeText = L"IV1.6-3(PF16)";
    context->linetypeIndex = 2;
    context->josuScale = 1.5;
    context->markIndex = 1;
    // The point is 60 off the line and is first brought onto it, at (1500, 500). The piece starts
    // at (1000, 500), which leaves (500, 0) as the point stored in the record.
    context->fixedPoint = {1500, 560, 0};
    ASSERT_EQ(context->Place(), 0);
    ASSERT_FALSE(context->symbolLoadFailed);

    const host::ObjectIdList marks = Marks(first);
    // Without this check an empty list would skip the loop below and the test would pass with no
    // record examined.
    ASSERT_FALSE(marks.empty());
    for (const host::ObjectId mark : marks) {
        // A mark consists of several entities, and the index record is expected on each of them,
        // so any one of them is enough to identify the mark.
        const auto index =
            hostutil::XDataValues(*host::OpenForRead<host::Entity>(mark), L"KX_JOSU_INDEX");
        ASSERT_TRUE(index);
        // The size is asserted before the values are read by position, since a shorter record
        // would be read past its end.
        ASSERT_EQ(index->size(), 6u);
        EXPECT_EQ(host::TextOf((*index)[0].value), L"1");
        EXPECT_EQ(host::TextOf((*index)[1].value), L"1");
        EXPECT_EQ(host::TextOf((*index)[2].value), L"1.5");
        EXPECT_EQ(host::TextOf((*index)[3].value), L"1");
        EXPECT_EQ(host::TextOf((*index)[4].value), L"0");
        EXPECT_EQ((*index)[5].code, 1010);
        EXPECT_TRUE(host::PointOf((*index)[5].value)->IsEqualTo({500, 0, 0}))
            << "the point is relative to the piece";
    }
    EXPECT_TRUE(Marks(second).empty());
    for (const host::ObjectId piece : {first, second}) {
        // The symbol is recorded by its file name without the extension, together with the mark
        // scale: "3.dxf" at 1.5 becomes "3" and "1.5".
        EXPECT_EQ(hostutil::XDataStrings(piece, L"KX_WIREJOSU"), (host::StringList{L"3", L"1.5"}));
        EXPECT_EQ(Attribute(piece, L"S002"), L"IV1.6-3(PF16)");
        EXPECT_EQ(Attribute(piece, L"S020"), L"PF");
        EXPECT_EQ(Attribute(piece, L"S021"), L"2");
        EXPECT_TRUE(
            host::EqualCaseless(host::OpenForRead<host::Entity>(piece)->Linetype(), L"Continuous"));
    }
}

TEST_F(DrawJosuTest, APlacedStrokeMarkKeepsItsStrokesAndLeavesItsFrameOut)
{
    // The symbol drawings put the strokes on code layer "1" and the frame that only sizes the
    // symbol on "15"; the piece gets the strokes, slanted across the route, and no frame line.
    const host::ObjectId wire = Wire({0, 0, 0}, {2000, 0, 0});
    auto context = Context(wiremark::kMarkMode, wire);
    context->symbolPath = SymbolPath(L"J2.dxf");
    context->sizeText = L"IV1.6-2";
    context->fixedPoint = {1000, 0, 0};
    ASSERT_EQ(context->Place(), 0);
    ASSERT_FALSE(context->symbolLoadFailed);

    int strokes = 0, alongTheRoute = 0;
    for (const host::ObjectId mark : Marks(wire)) {
        auto line = host::OpenForRead<host::Line>(mark);
        // Entities of a mark that are not lines, such as its texts, open as null here and are not
        // counted.
        if (!line)
            continue;
        // The route is horizontal, so a line whose ends differ by more than 1 in y crosses it and
        // counts as a stroke. A line with less rise runs along the route, as the frame line would.
        const double rise = std::abs(line->EndPoint()->y - line->StartPoint()->y);
        (rise > 1.0 ? strokes : alongTheRoute) += 1;
    }
    EXPECT_EQ(strokes, 2) << "both strokes of J2";
    EXPECT_EQ(alongTheRoute, 0) << "the frame line is not drawn";
}

// The run's recorded symbol and size decide between adding and replacing. When both match the new
// marking, the existing marks stay and the caller's number is kept; when either differs, the old
// marks go and the numbering starts again at 1.
TEST_F(DrawJosuTest, TheSameMarkingIsAddedBesideAnotherReplacesTheRunsMarks)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {2000, 0, 0});
    // Place may change markIndex, so the number is read back from the context afterwards. The
    // checks inside are EXPECT because a fatal assertion cannot be used in a function that returns
    // a value.
    auto place = [&](const wchar_t* symbol, int number, double x) {
        auto context = Context(wiremark::kMarkMode, wire);
        context->symbolPath = SymbolPath(symbol);
        context->sizeText = L"IV1.6-3";
        context->markIndex = number;
        context->fixedPoint = {x, 10, 0};
        EXPECT_EQ(context->Place(), 0);
        return context->markIndex;
    };
    // The entities of one mark share a number, so a set gives one value for each mark however many
    // entities it has.
    auto numbers = [&] {
        std::set<int> found;
        for (const host::ObjectId mark : Marks(wire))
            found.insert(host::WtoI(hostutil::XDataStrings(mark, L"KX_JOSU_INDEX")->front()));
        return found;
    };
    // These records make the wire look like a run already sized IV2.0. The first placement, with
    // IV1.6-3, must therefore count as another marking although the wire has no mark yet, and its
    // number 4 becomes 1.
    ASSERT_TRUE(hostutil::WriteXDataStrings(wire, L"KX_WIRESIZE", {L"1"}) ==
                hostutil::XDataWrite::Written);
    ASSERT_TRUE(hostutil::WriteXDataStrings(wire, L"KX_ATTR", {L"1|RT-W1|1|", L"S002|IV2.0|1|"}) ==
                hostutil::XDataWrite::Written);
    EXPECT_EQ(place(L"3.dxf", 4, 500), 1) << "a run of another size is replaced";
    EXPECT_FALSE(hostutil::HasXData(wire, L"KX_WIRESIZE"));
    EXPECT_EQ(place(L"3.dxf", 2, 1000), 2) << "same symbol and size: beside, the caller's number";
    EXPECT_EQ(numbers(), (std::set<int>{1, 2}));
    EXPECT_EQ(place(L"J2.dxf", 3, 1500), 1) << "another symbol: the run's marks go";
    EXPECT_EQ(numbers(), (std::set<int>{1}));
    EXPECT_EQ(hostutil::XDataStrings(wire, L"KX_WIREJOSU")->front(), L"J2");
}

// The second placement has another symbol and another size, so a valid point would have replaced
// the marks. The point at x 2500 is past the wire's end at 2000, and the old marks, symbol record
// and size must all survive the attempt.
TEST_F(DrawJosuTest, APickWhereNoLineIsWritesNothingAndShowsTheHiddenMarksAgain)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {2000, 0, 0}, L"IV1.6-3");
    auto first = Context(wiremark::kMarkMode, wire);
    first->symbolPath = SymbolPath(L"3.dxf");
    first->sizeText = L"IV1.6-3";
    first->fixedPoint = {500, 0, 0};
    ASSERT_EQ(first->Place(), 0);
    const std::size_t before = Marks(wire).size();

    auto other = Context(wiremark::kMarkMode, wire);
    other->symbolPath = SymbolPath(L"J2.dxf");
    other->sizeText = L"IV2.0-2";
    other->fixedPoint = {2500, 0, 0};
    // Place answers 0 here just as it does after a successful placement, so the outcome has to be
    // read from the drawing.
    ASSERT_EQ(other->Place(), 0);
    EXPECT_EQ(Marks(wire).size(), before);
    // The count alone would also be right if the marks had been left hidden, so their visibility
    // is checked as well.
    for (const host::ObjectId mark : Marks(wire))
        EXPECT_TRUE(host::OpenForRead<host::Entity>(mark)->IsVisible());
    EXPECT_EQ(hostutil::XDataStrings(wire, L"KX_WIREJOSU")->front(), L"3");
    EXPECT_EQ(Attribute(wire, L"S002"), L"IV1.6-3");
}

// An empty size still counts as an update: the marks are removed, S002 is blanked and S021 takes
// the new linetype index.
TEST_F(DrawJosuTest, WithoutSymbolOrSizeOnlyTheAttributesAreUpdated)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {2000, 0, 0});
    auto first = Context(wiremark::kMarkMode, wire);
    first->symbolPath = SymbolPath(L"3.dxf");
    first->sizeText = L"IV1.6-3";
    first->fixedPoint = {500, 0, 0};
    ASSERT_EQ(first->Place(), 0);
    ASSERT_FALSE(Marks(wire).empty());

    // Clearing the transcript after the first placement makes sure that the message found at the
    // end comes from the update.
    host::Transcript::Get().Clear();
    auto update = Context(wiremark::kSizeTextMode, wire);
    update->sizeText = L"";
    update->linetypeIndex = 0;
    EXPECT_FALSE(update->replaceMarks) << "off before the first placement";
    EXPECT_EQ(update->Place(), 0);
    EXPECT_TRUE(Marks(wire).empty());
    EXPECT_EQ(Attribute(wire, L"S002"), L"");
    EXPECT_EQ(Attribute(wire, L"S021"), L"0");
    EXPECT_TRUE(hostutil::HasXData(wire, L"KX_WIREJOSU")) << "kept while replaceMarks is off";
    EXPECT_NE(host::Transcript::Get().Text().find(L"属性情報を更新しました。"), std::wstring::npos);
}

// The mark takes over a text already written in the drawing. The symbol's own text is left out,
// and the data about the replacement is stored on each entity of the mark.
TEST_F(DrawJosuTest, AMarkWhoseTextWasReplacedCarriesTheWrittenTextAndItsRecord)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {2000, 0, 0});
    host::ObjectId written;
    {
        // The inner braces end the write access to model space before Place runs and needs the
        // drawing itself.
        auto space = host::OpenForWrite<host::BlockRecord>(m_builder->Db().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"3E", 200.0, 0.5));
        ASSERT_TRUE(added);
        written = *added;
    }
    auto context = Context(wiremark::kMarkMode, wire);
    context->symbolPath = SymbolPath(L"3.dxf");
    context->sizeText = L"IV1.6-3";
    context->markIndex = 1;
    context->textState = 2;
    context->writtenTextId = written;
    context->writtenText = L"3E";
    context->writtenTextOffset = 2.0;
    context->writtenTextHeight = 2.0;
    context->writtenMarkScale = 1.0;
    context->writtenTextGap = 0.5;
    // The written text is 200 high in the drawing and is divided by this block scale inside the
    // piece: 200 / 2 = 100. The writtenTextHeight of 2.0 goes into the record and does not size
    // the entity.
    context->markBlockScale = 2.0;
    context->fixedPoint = {1000, 0, 0};
    ASSERT_EQ(context->Place(), 0);
    int texts = 0;
    for (const host::ObjectId mark : Marks(wire)) {
        // The record holds the state, the text and the four written measures as strings. Whole
        // numbers lose their decimal part, so 2.0 is stored as "2", while 0.5 stays "0.5".
        EXPECT_EQ(hostutil::XDataStrings(mark, L"KX_DELETE_DXFIN"),
                  (host::StringList{L"2", L"3E", L"2", L"2", L"1", L"0.5"}));
        if (auto text = host::OpenForRead<host::Text>(mark)) {
            ++texts;
            EXPECT_EQ(text->TextString(), L"3E");
            EXPECT_DOUBLE_EQ(text->Height(), 100.0) << "its height over the mark's block scale";
        }
    }
    EXPECT_EQ(texts, 1) << "the written text, not the symbol's own";
    EXPECT_EQ(Attribute(wire, L"S002"), L"") << "a replaced text leaves no size";
}

// The return value is 0 here too, so symbolLoadFailed is what tells the caller. No symbol record
// may be left on the wire, or a later placement would take the run for one already marked.
TEST_F(DrawJosuTest, AMissingSymbolDrawingPlacesNothingAndSaysSo)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {2000, 0, 0});
    auto context = Context(wiremark::kMarkMode, wire);
    context->symbolPath = SymbolPath(L"none.dxf");
    context->sizeText = L"IV1.6-3";
    context->fixedPoint = {500, 0, 0};
    EXPECT_EQ(context->Place(), 0);
    EXPECT_TRUE(context->symbolLoadFailed);
    EXPECT_TRUE(Marks(wire).empty());
    EXPECT_FALSE(hostutil::HasXData(wire, L"KX_WIREJOSU"));
}

}  // namespace
