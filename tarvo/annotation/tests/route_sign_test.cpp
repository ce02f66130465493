// Route signs drawn into route pieces: the sign elements and their KX_LSYMBOL record, the two
// halves of the piece line, the sizes at the drawing scale, the line weights of the settings file
// and the route block kinds.
#include "anno_placement_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/route_symbols.h"

#include "host/base/encoding.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

// One line of a piece's block after Lines() has added the piece's insertion point, so a test can
// compare it with the drawing coordinates it gave to Piece().
struct Segment {
    host::Point3d a, b;  // world coordinates
    std::wstring layer;
};

// Each test places a piece with Piece(), calls PlaceRouteSignById on it and then reads the piece's
// own block back. The sign and the two line halves are entities inside that block, so the helpers
// start from Members() and tell sign from line by layer.
class RouteSignTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        // RouteSigns() hands out shared state by reference. With this switch off,
        // PlaceRouteSignById still returns 0 but draws nothing, so the drawing tests need it on
        // before their first call.
        annotation::RouteSigns().automaticSign = true;
    }

    // A route piece of kind 1 from a to b, unturned, its block holding one line per layer given
    // from its start to its end.
    host::ObjectId Piece(host::Point3d a, host::Point3d b,
                         std::vector<std::wstring> layers = {L"0"},
                         const std::wstring& name = L"RT-PIPE")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // The block is drawn relative to a, which becomes its origin. A piece from (1000, 500) to
        // (7000, 500) therefore holds a line from (0, 0) to (6000, 0) and is inserted at (1000,
        // 500).
        const host::Point3d end{b.x - a.x, b.y - a.y, 0.0};
        // Two connection points are what makes the block acceptable to PlaceRouteSignById; with
        // fewer it returns -1 and leaves the line as it is.
        spec.connectMarks = {{0, 0, 0}, end};
        // Lines on several layers lie exactly on top of each other, all ending at the same point.
        // An empty list gives a block that has its connection points but no line to cut.
        for (const std::wstring& layer : layers)
            spec.codeLayerLines.emplace_back(layer, end);
        spec.at = a;
        spec.linkKind = 1;
        return builder->Place(spec);
    }
    // A part that cannot be opened gives an empty list, which a caller cannot tell from an empty
    // block. Tests that expect something drawn therefore check counts as well.
    host::ObjectIdList Members(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? LiveIds(reference->ReferencedBlockId()) : host::ObjectIdList{};
    }
    host::Point3d Origin(host::ObjectId part)
    {
        return host::OpenForRead<host::BlockReference>(part)->Position();
    }
    // Adding the insertion point is enough to reach drawing coordinates because Piece() places
    // blocks unturned and unscaled. A turned part would need its full block transform here.
    std::vector<Segment> Lines(host::ObjectId part)
    {
        const host::Point3d c = Origin(part);
        std::vector<Segment> lines;
        for (const host::ObjectId id : Members(part))
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.push_back({{line->Start().x + c.x, line->Start().y + c.y, 0},
                                 {line->End().x + c.x, line->End().y + c.y, 0},
                                 line->Layer()});
        return lines;
    }
    std::vector<Segment> LinesOn(host::ObjectId part, const std::wstring& layer)
    {
        std::vector<Segment> on;
        for (const Segment& line : Lines(part))
            if (line.layer == layer)
                on.push_back(line);
        return on;
    }
    // A missing record, a failed read and an empty record all come back as "(none)", which differs
    // from the digit strings that sign elements carry.
    static std::wstring Record(host::ObjectId element)
    {
        host::StringList record;
        if (hostutil::ReadXDataStrings(element, L"KX_LSYMBOL", record) !=
                hostutil::XDataRead::Found ||
            record.empty())
            return L"(none)";
        return record.front();
    }
    // Entities off the sign layer are left out, so the length of the result is the number of sign
    // elements. An element that lost its record still counts, as "(none)".
    std::vector<std::wstring> SignRecords(host::ObjectId part)
    {
        std::vector<std::wstring> records;
        for (const host::ObjectId id : Members(part)) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity && entity->Layer() == KXRTSIGN_LAYER)
                records.push_back(Record(id));
        }
        return records;
    }
    // The x extents of the halves on layer, ordered.
    std::vector<std::pair<double, double>> HalfSpans(host::ObjectId part,
                                                     const std::wstring& layer = L"0")
    {
        // Taking the smaller x first makes the spans independent of the way a line runs, and
        // sorting makes them independent of the order in the block. Direction is lost on the way,
        // so a test that cares about it has to use LinesOn().
        std::vector<std::pair<double, double>> spans;
        for (const Segment& half : LinesOn(part, layer))
            spans.emplace_back(std::min(half.a.x, half.b.x), std::max(half.a.x, half.b.x));
        std::sort(spans.begin(), spans.end());
        return spans;
    }
    // Gives the first arc in the block, or a null id if there is none. Callers open the result
    // without checking, so the sign has to be placed first.
    host::ObjectId ArcOf(host::ObjectId part)
    {
        for (const host::ObjectId id : Members(part))
            if (host::OpenForRead<host::Arc>(id))
                return id;
        return {};
    }
    void WriteSignSettings(const std::wstring& text)
    {
        // The section name in these files is Japanese, so the text has to be written in the code
        // page the settings are read with. A failed conversion ends this helper before anything is
        // written.
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(SystemDir() / "経路記号.ini", *bytes);
    }
};

TEST_F(RouteSignTest, AStrokeSignCrossesThePieceAndItsLineBreaksEitherSide)
{
    const host::ObjectId piece = Piece({1000, 500, 0}, {7000, 500, 0});
    // With no point given, the sign goes to the middle of the piece: (1000 + 7000) / 2 = 4000. The
    // last two arguments are the reversed flag and the keep-line flag.
    EXPECT_EQ(PlaceRouteSignById(piece, L"%3", {}, 1, 0, 0, false, false), 0);
    const auto strokes = LinesOn(piece, KXRTSIGN_LAYER);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_NEAR(strokes[0].a.x, 4000.0, 1e-9);
    EXPECT_NEAR(strokes[0].b.x, 4000.0, 1e-9);
    // The stroke is 200 long and centred on the line, so it runs between y 400 and y 600. The
    // absolute value leaves open which end comes first.
    EXPECT_NEAR(std::abs(strokes[0].a.y - strokes[0].b.y), 200.0, 1e-9);
    EXPECT_NEAR((strokes[0].a.y + strokes[0].b.y) / 2.0, 500.0, 1e-9);
    EXPECT_EQ(SignRecords(piece), (std::vector<std::wstring>{L"3"}));
    const auto halves = HalfSpans(piece);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_NEAR(halves[0].first, 1000.0, 1e-9);
    // Half the gap is 150 for this sign, so the line stops at 4000 - 150 = 3850 and starts again
    // at 4000 + 150 = 4150, while its outer ends stay in place.
    EXPECT_NEAR(halves[0].second, 3850.0, 1e-9);
    EXPECT_NEAR(halves[1].first, 4150.0, 1e-9);
    EXPECT_NEAR(halves[1].second, 7000.0, 1e-9);
    for (const Segment& half : LinesOn(piece, L"0")) {
        EXPECT_LT(half.a.x, half.b.x) << "each half runs the way the line ran";
    }
    // KX_LSYMBOL marks the sign elements alone. A half that carried the record as well could no
    // longer be told from a sign by it.
    for (const host::ObjectId id : Members(piece))
        if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == L"0")
            EXPECT_EQ(Record(id), L"(none)");
    EXPECT_EQ(HasRouteSign(piece), 0);
}

TEST_F(RouteSignTest, EachMarkKindDrawsItsElementsAndGap)
{
    struct Row {
        const wchar_t* sign;
        std::vector<std::wstring> records;
        double halfGap;
    };
    // "%2" and "%4" draw two elements, and both carry the record of their sign. "%3x" gives the
    // same result as "%3", so text after the digit does not change the mark.
    const std::vector<Row> rows = {
        {L"%1", {L"1"}, 150.0},       {L"%2", {L"2", L"2"}, 250.0}, {L"%3x", {L"3"}, 150.0},
        {L"%4", {L"4", L"4"}, 150.0}, {L"%5", {L"5"}, 100.0},
    };
    double y = 0.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.sign));
        const host::ObjectId piece = Piece({0, y, 0}, {6000, y, 0});
        y += 1000.0;
        // Kind 2 is passed here where most other tests pass 1; both get signs, while 0 and 3 leave
        // the piece undrawn.
        EXPECT_EQ(PlaceRouteSignById(piece, row.sign, {}, 2, 0, 0, false, false), 0);
        EXPECT_EQ(SignRecords(piece), row.records);
        const auto halves = HalfSpans(piece);
        ASSERT_EQ(halves.size(), 2u);
        // The middle of a 6000 long piece is 3000, so "%2" with half gap 250 ends the first half
        // at 2750 and starts the second at 3250.
        EXPECT_NEAR(halves[0].second, 3000.0 - row.halfGap, 1e-9);
        EXPECT_NEAR(halves[1].first, 3000.0 + row.halfGap, 1e-9);
    }
}

TEST_F(RouteSignTest, TheArcBulgesTowardTheLineStartSoAReversedPieceTurnsIt)
{
    const host::ObjectId rightward = Piece({0, 0, 0}, {6000, 0, 0});
    const host::ObjectId leftward = Piece({6000, 1000, 0}, {0, 1000, 0});
    for (const host::ObjectId piece : {rightward, leftward})
        ASSERT_EQ(PlaceRouteSignById(piece, L"%5", {}, 1, 0, 0, false, false), 0);
    // The extents are in block coordinates. They are compared as a box because the side the arc
    // bulges to shows in which x limit moves away from the sign point.
    const auto extentsOf = [](host::ObjectId arc) {
        auto entity = host::OpenForRead<host::Arc>(arc);
        return *entity->GeomExtents();
    };
    // Block coordinates of the rightward piece are world ones; the leftward one sits at 6000.
    const auto right = extentsOf(ArcOf(rightward));
    EXPECT_NEAR(right.Min().x, 3000.0 - 100.0, 1e-6);
    EXPECT_NEAR(right.Max().x, 3000.0, 1e-6);
    const auto left = extentsOf(ArcOf(leftward));
    // The block origin of the leftward piece is its start at x 6000, so the middle is at -3000 in
    // the block. The bulge reaches -2900, which is toward the start at 0, just as 2900 is for the
    // rightward piece.
    EXPECT_NEAR(left.Min().x, 3000.0 - 6000.0, 1e-6);
    EXPECT_NEAR(left.Max().x, 3000.0 - 6000.0 + 100.0, 1e-6);

    // The reversed flag turns it back toward the line's end.
    const host::ObjectId flipped = Piece({0, 2000, 0}, {6000, 2000, 0});
    // The seventh argument is the reversed flag. The line still starts at x 0, but the arc now
    // reaches 3100 instead of 2900.
    ASSERT_EQ(PlaceRouteSignById(flipped, L"%5", {}, 1, 0, 0, true, false), 0);
    EXPECT_NEAR(extentsOf(ArcOf(flipped)).Max().x, 3100.0, 1e-6);
}

TEST_F(RouteSignTest, ATextSignLeavesHalfItsWidthAndTheScaleEitherSide)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    // The point lies 40 above the line, and the sign is centred on its foot at (2000, 0) instead
    // of the middle of the piece at 3000.
    ASSERT_EQ(PlaceRouteSignById(piece, L"SA", {2000, 40, 0}, 2, 0, 0, false, false), 0);
    double width = 0.0;
    for (const host::ObjectId id : Members(piece))
        if (auto text = host::OpenForRead<host::Text>(id)) {
            EXPECT_EQ(text->TextString(), L"SA");
            EXPECT_EQ(text->Layer(), KXRTSIGN_LAYER);
            EXPECT_NEAR(text->Height(), 250.0, 1e-9);  // 2.5 x 1:100
            const auto box = *text->GeomExtents();
            // The width depends on the font, so it is measured from the drawn text and not written
            // as a number. A text 300 wide would give a half gap of 150 + 100 = 250 and halves
            // ending at 1750 and 2250.
            width = box.Max().x - box.Min().x;
        }
    // A width still at zero means no text was found in the block, and the gap checks below would
    // then compare against nothing but the fixed 100.
    ASSERT_GT(width, 0.0);
    // Text signs are recorded as "0", apart from the marks, whose record is the digit after the
    // percent sign.
    EXPECT_EQ(SignRecords(piece), (std::vector<std::wstring>{L"0"}));
    const auto halves = HalfSpans(piece);
    ASSERT_EQ(halves.size(), 2u);
    // At the foot of the point on the piece.
    EXPECT_NEAR(halves[0].second, 2000.0 - (width / 2.0 + 100.0), 1e-6);
    EXPECT_NEAR(halves[1].first, 2000.0 + (width / 2.0 + 100.0), 1e-6);
}

TEST_F(RouteSignTest, APieceFourTimesTheSignLengthGetsItAShorterOneOnlyWithTheOverride)
{
    // "%3" needs its gap half length 150 four times over.
    struct Row {
        double length;
        bool overrideOn;
        bool drawn;
    };
    double y = 0.0;
    // The limit is 4 x 150 = 600 and is inclusive: a piece of exactly 600 gets its sign and one of
    // 599 does not, unless the override is on.
    for (const Row& row :
         {Row{600.0, false, true}, Row{599.0, false, false}, Row{599.0, true, true}}) {
        SCOPED_TRACE(row.length);
        // The scoped value puts the shared override back at the end of each pass, so one row
        // cannot affect the next.
        const annotation::ScopedValue<bool> override(annotation::ShortRouteOverride(),
                                                     row.overrideOn);
        const host::ObjectId piece = Piece({0, y, 0}, {row.length, y, 0});
        y += 1000.0;
        // Being too short is no error: the call returns 0 whether or not the sign was drawn, so
        // the block itself has to be inspected.
        EXPECT_EQ(PlaceRouteSignById(piece, L"%3", {}, 1, 0, 0, false, false), 0);
        EXPECT_EQ(SignRecords(piece).size(), row.drawn ? 1u : 0u);
        EXPECT_EQ(LinesOn(piece, L"0").size(), row.drawn ? 2u : 1u);
    }
    // The last row switched the override on, so finding it off here shows that the scoped value
    // restored it.
    EXPECT_FALSE(annotation::ShortRouteOverride());
}

TEST_F(RouteSignTest, NothingIsDrawnWithoutTheSwitchForOtherKindsOrOnALinelessPiece)
{
    struct Row {
        const char* name;
        bool automatic;
        int kind;
        std::vector<std::wstring> layers;
        std::size_t linesAfter;
    };
    // These cases are accepted with 0 and skipped without a change, unlike objects that are no
    // pieces, which give -1. Each row departs from a drawable piece in one respect.
    const std::vector<Row> rows = {
        {"the automatic-sign switch off", false, 1, {L"0"}, 1},
        {"a wiring route", true, 3, {L"0"}, 1},
        {"a kind of 0", true, 0, {L"0"}, 1},
        {"no line in the block", true, 1, {}, 0},
    };
    double y = 0.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set for each row because the first one turns the shared switch off, and it would
        // otherwise stay off and hide the reason the later rows draw nothing.
        annotation::RouteSigns().automaticSign = row.automatic;
        const host::ObjectId piece = Piece({0, y, 0}, {6000, y, 0}, row.layers);
        y += 1000.0;
        EXPECT_EQ(PlaceRouteSignById(piece, L"%1", {}, row.kind, 0, 0, false, false), 0);
        EXPECT_TRUE(SignRecords(piece).empty());
        EXPECT_EQ(Lines(piece).size(), row.linesAfter);
    }
}

TEST_F(RouteSignTest, ObjectsThatAreNoPiecesAreRefused)
{
    EXPECT_EQ(PlaceRouteSignById(host::ObjectId{}, L"%1", {}, 1, 0, 0, false, false), -1);
    host::ObjectId line;
    {
        // The inner scope closes the model space before the sign call opens the new line. The line
        // is a valid object but no block reference, so it takes a different path to -1 than the
        // null id.
        auto space = host::OpenForWrite<host::BlockRecord>(ModelSpace());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    }
    EXPECT_EQ(PlaceRouteSignById(line, L"%1", {}, 1, 0, 0, false, false), -1);
    // This function reports failure as 1, not as the -1 used by PlaceRouteSignById, so the two
    // results cannot be tested the same way.
    EXPECT_EQ(WriteLineSymbolRecord(host::ObjectId{}, 1), 1);
}

// A block without two connection points of its own is refused and keeps its line; the length
// points or position that the connection-point read stands in for a route piece's missing mark
// are no second end.
TEST_F(RouteSignTest, ABlockWithoutTwoConnectionPointsIsRefusedAndLeftAlone)
{
    struct Row {
        const char* name;
        const wchar_t* part;
        std::vector<host::Point3d> connect, length;
    };
    const Row rows[] = {
        {"a route piece with one connection point and two length points", L"RT-PIPE",
         {{0, 0, 0}}, {{0, 0, 0}, {6000, 0, 0}}},
        {"a route piece with one connection point only", L"RT-PIPE", {{0, 0, 0}}, {}},
        {"a route piece without connection points", L"RT-PIPE", {}, {{0, 0, 0}, {6000, 0, 0}}},
        {"another block with one connection point", L"KK-ONE", {{0, 0, 0}}, {}},
    };
    double y = 0.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        kxcomn_test::PartSpec spec;
        spec.name = row.part;
        spec.connectMarks = row.connect;
        spec.lengthMarks = row.length;
        // The line is 6000 long and thus far above the length limit, so a refusal can only come
        // from the connection points.
        spec.codeLayerLines = {{L"0", {6000, 0, 0}}};
        spec.at = {0, y, 0};
        spec.linkKind = 1;
        y += 1000.0;
        const host::ObjectId piece = builder->Place(spec);
        // The refusal has to come before any drawing or cutting: the checks below would catch a
        // call that returned -1 after it had already changed the block.
        EXPECT_EQ(PlaceRouteSignById(piece, L"%1", {}, 1, 0, 0, false, false), -1);
        EXPECT_TRUE(SignRecords(piece).empty()) << "no sign drawn";
        EXPECT_EQ(Lines(piece).size(), 1u) << "the line is not cut";
    }
}

TEST_F(RouteSignTest, TheKeepLineFlagDrawsOnlyTheSignAndTheRecoverLineSurvivesEither)
{
    const host::ObjectId kept = Piece({0, 0, 0}, {6000, 0, 0});
    // The last argument is the keep-line flag. The mark is drawn across a line that stays in one
    // piece from 0 to 6000.
    ASSERT_EQ(PlaceRouteSignById(kept, L"%1", {}, 1, 0, 0, false, true), 0);
    EXPECT_EQ(SignRecords(kept).size(), 1u);
    EXPECT_EQ(HalfSpans(kept), (std::vector<std::pair<double, double>>{{0.0, 6000.0}}));

    // A piece cut by hidden lines: the visible line and its unbroken backup on the recover layer.
    const host::ObjectId cut = Piece({0, 1000, 0}, {6000, 1000, 0}, {KXPRIMARY_LAYER, L"0"});
    ASSERT_EQ(PlaceRouteSignById(cut, L"%1", {}, 1, 0, 0, false, false), 0);
    // The line on KXPRIMARY_LAYER has to stay whole even though it lies under the sign, because it
    // is the unbroken copy; only the one on layer 0 gets the gap from 2850 to 3150.
    EXPECT_EQ(HalfSpans(cut, KXPRIMARY_LAYER),
              (std::vector<std::pair<double, double>>{{0.0, 6000.0}}));
    EXPECT_EQ(HalfSpans(cut, L"0"),
              (std::vector<std::pair<double, double>>{{0.0, 2850.0}, {3150.0, 6000.0}}));
}

TEST_F(RouteSignTest, BothHalvesTakeTheLastLinesStyle)
{
    // Two lines lie on top of each other, "1" before "2". They are replaced together by one pair
    // of halves, not cut one by one, which would leave four.
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0}, {L"1", L"2"});
    ASSERT_EQ(PlaceRouteSignById(piece, L"%1", {}, 1, 0, 0, false, false), 0);
    EXPECT_TRUE(LinesOn(piece, L"1").empty());
    EXPECT_EQ(LinesOn(piece, L"2").size(), 2u);
}

TEST_F(RouteSignTest, LineWeightsComeFromTheSettingsFileAsTheNextCodeAtOrAbove)
{
    // The weights are a plain array of six, copied into a vector so that a failure prints all
    // values. All zeros is the state before the first load, so this check has to stay ahead of
    // LoadRouteSignLineWeights.
    EXPECT_EQ(std::vector<int>(RouteSignLineWeights().weight, RouteSignLineWeights().weight + 6),
              std::vector<int>(6, 0))
        << "nothing loaded yet";
    const host::ObjectId early = Piece({0, 0, 0}, {6000, 0, 0});
    ASSERT_EQ(PlaceRouteSignById(early, L"%3", {}, 1, 0, 0, false, false), 0);
    for (const host::ObjectId id : Members(early))
        if (auto entity = host::OpenForRead<host::Entity>(id);
            entity && entity->Layer() == KXRTSIGN_LAYER)
            EXPECT_EQ(entity->GetLineWeight(), host::LineWeight::W000);
    // The loop above passes when it finds no sign at all, so this count proves that an element was
    // really checked.
    EXPECT_EQ(SignRecords(early).size(), 1u);

    LoadRouteSignLineWeights();
    EXPECT_EQ(std::vector<int>(RouteSignLineWeights().weight, RouteSignLineWeights().weight + 6),
              (std::vector<int>{15, 30, 30, 30, 30, 30}))
        << "no file: the first values";

    struct Row {
        const char* name;
        std::wstring file;
        std::vector<int> weights;
    };
    // Slot 0 holds TEXT and slots 1 to 5 hold "%1" to "%5". Millimetres become hundredths, rounded
    // up to the next code: 0.16 gives 18 and 0.05 gives 5. The words give -1 for by layer, -2 for
    // by block and -3 for default.
    const std::vector<Row> rows = {
        {"words in any case and millimetres",
         L"[線幅]\nSIGN=0.3\nTEXT=bylayer\n%3=0.16\n%1=ByBlock\n%5=DEFAULT\n",
         {-1, -2, 30, 18, 30, -3}},
        {"above 2.11 the entry stays, 2.11 itself and 0 are codes",
         L"[線幅]\nSIGN=2.5\n%2=2.11\n%4=0\nTEXT=-0.1\n",
         {5, 30, 211, 30, 0, 30}},
        {"empty values are skipped", L"[線幅]\nSIGN=\n%1=0.05\n", {15, 5, 30, 30, 30, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSignSettings(row.file);
        // Loading returns the weights and also replaces the shared ones checked next. Every load
        // starts again from the first values: "%2" is 211 after the second row and back to 30
        // after the third.
        EXPECT_EQ(LoadRouteSymbolWeights().weight[0], row.weights[0]);
        EXPECT_EQ(
            std::vector<int>(RouteSignLineWeights().weight, RouteSignLineWeights().weight + 6),
            row.weights);
    }
}

TEST_F(RouteSignTest, SignElementsTakeTheLoadedWeightOfTheirKind)
{
    // The order matters: the file has to exist before the load, and the load has to come before
    // the sign is placed, because an element takes the weight held at that moment.
    WriteSignSettings(L"[線幅]\nSIGN=0.3\n%3=0.16\n");
    LoadRouteSignLineWeights();
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    ASSERT_EQ(PlaceRouteSignById(piece, L"%3", {}, 1, 0, 0, false, false), 0);
    int seen = 0;
    for (const host::ObjectId id : Members(piece))
        if (auto entity = host::OpenForRead<host::Entity>(id);
            entity && entity->Layer() == KXRTSIGN_LAYER) {
            ++seen;
            // 0.16 is no code of its own and becomes 18, so the stroke gets W018 and not the 0.3
            // given for SIGN. Colour and line type stay by layer.
            EXPECT_EQ(entity->GetLineWeight(), host::LineWeight::W018);
            EXPECT_EQ(entity->ColorIndex(), 256);
            EXPECT_EQ(entity->Linetype(), L"ByLayer");
        }
    EXPECT_EQ(seen, 1);
}

TEST_F(RouteSignTest, RouteBlockKindsComeFromThePartName)
{
    struct Row {
        const wchar_t* name;
        int kind;
    };
    double y = 0.0;
    // RTM names also begin with RT, so the longer prefix has to win to give 2. Case does not
    // matter, and a name as short as "R" gives 0.
    for (const Row& row : {Row{L"RT-001", 1}, Row{L"rt-002", 1}, Row{L"RTM-01", 2},
                           Row{L"rtm02", 2}, Row{L"KK-001", 0}, Row{L"R", 0}}) {
        SCOPED_TRACE(host::ToUtf8(row.name));
        // Piece() gives every row link kind 1, yet the results differ, so the answer follows the
        // block name and not the link kind.
        EXPECT_EQ(GetRouteBlockNameKind(Piece({0, y, 0}, {6000, y, 0}, {L"0"}, row.name)),
                  row.kind);
        y += 1000.0;
    }
    EXPECT_EQ(GetRouteBlockNameKind(host::ObjectId{}), -1);
}

TEST_F(RouteSignTest, ScopedValuesComeBackAlsoAfterAnException)
{
    annotation::RouteEditRunFlag() = 3;
    annotation::RouteHeightText() = L"FL+2500";
    try {
        const annotation::ScopedValue<int> run(annotation::RouteEditRunFlag(), 1);
        const annotation::ScopedValue<std::wstring> height(annotation::RouteHeightText(), L"");
        EXPECT_EQ(annotation::RouteEditRunFlag(), 1);
        // Thrown while both scoped values are alive, so unwinding has to run their destructors.
        // Code that restored the values by hand at the end of the block would be skipped here.
        throw std::runtime_error("collection failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(annotation::RouteEditRunFlag(), 3);
    EXPECT_EQ(annotation::RouteHeightText(), L"FL+2500");
    annotation::ResetRouteSignSwitches();
    EXPECT_EQ(annotation::RouteEditRunFlag(), 0);
    EXPECT_TRUE(annotation::RouteHeightText().empty());
    // SetUp turned this switch on, so finding it off shows that the reset covers it along with the
    // run flag and the height text.
    EXPECT_FALSE(annotation::RouteSigns().automaticSign);
}

}  // namespace
}  // namespace tarvo::testing
