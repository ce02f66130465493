// The drawing routines of the box parts, the pole-mounted units and the collar-and-tube family:
// golden tables of views in block order, then the rules that hold across views.
#include "golden_view.h"

#include "kxcomn/data/layer_names.h"
#include "partgeom/draw/dispatch.h"
#include "partgeom/draw/pole_parts.h"
#include "partgeom/kit/sketch.h"
#include "partgeom/para_draw.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace partgeom::testing {
namespace {

using kit::Sketch;

// DrawCodeView and the export take a bare pointer with no length, so each list is padded to the 20
// values the golden tables also use. Params({640, 400, 400}) leaves indexes 3 to 19 at 0; a list
// longer than 20 would be cut.
std::vector<double> Params(std::initializer_list<double> values)
{
    std::vector<double> params(values);
    params.resize(20, 0.0);
    return params;
}

// The result and the sketch are kept together because a result of -1 does not mean an empty
// sketch: a view refused half way keeps the elements drawn before the refusal.
struct Drawn {
    int result = 0;
    Sketch sketch;
};

// Calls the dispatcher directly, so the elements can be examined without a database or a block;
// LibraryBlock covers the way through the export.
Drawn Draw(const std::wstring& code, const std::vector<double>& params, int view)
{
    Drawn drawn;
    drawn.result = DrawCodeView(code.c_str(), drawn.sketch, params.data(), view);
    return drawn;
}

// A fresh block of its own drawing, and the layers of what the library appends to it.
class LibraryBlock {
public:
    LibraryBlock() : m_db(host::Database::CreateDefault())
    {
        auto table = host::OpenForWrite<host::BlockTable>(m_db.BlockTableId());
        m_block = *table->Add(std::make_unique<host::BlockRecord>(L"PG"));
        // The working database is one setting for the whole process and the destructor resets it
        // to null, not to its earlier value, so two LibraryBlocks must not be alive at once.
        host::SetWorkingDatabase(&m_db);
        partgeom::testing::ProvideStandardLinetypes();
    }
    // The body runs before m_db is destroyed, so the host does not keep a pointer to a dead
    // database between tests.
    ~LibraryBlock() { host::SetWorkingDatabase(nullptr); }
    // A copy's destructor would clear the working database while the first block still needs it.
    LibraryBlock(const LibraryBlock&) = delete;
    LibraryBlock& operator=(const LibraryBlock&) = delete;
    host::ObjectId Id() const { return m_block; }
    std::vector<std::string> Layers() const
    {
        std::vector<std::string> layers;
        auto record = host::OpenForRead<host::BlockRecord>(m_block);
        for (host::ObjectId id : record->EntityIds())
            layers.push_back(host::ToUtf8(host::OpenForRead<host::Entity>(id)->Layer()));
        return layers;
    }

private:
    host::Database m_db;
    host::ObjectId m_block;
};

// The layer each element of a sketch names ("0" for the elements that keep the new entity's).
std::vector<std::string> SketchLayers(const Sketch& sketch)
{
    std::vector<std::string> layers;
    for (const std::string& line : DescribeSketch(sketch)) {
        // The layer is the second word of a description. In "line - CONTINUOUS 0 0 10 0" from is 5
        // and the next blank is at 6, which gives "-" and so layer "0". This relies on layer names
        // without blanks.
        const auto from = line.find(' ') + 1;
        const std::string layer = line.substr(from, line.find(' ', from) - from);
        layers.push_back(layer == "-" ? "0" : layer);
    }
    return layers;
}

// Each case is checked twice: the sketch against the table, then the export's result and entities
// against the same case. The block is made inside the loop, so entities of one case cannot be
// counted in the next.
void RunTable(const std::string& file)
{
    for (const GoldenView& golden : ReadGoldenViews(file)) {
        SCOPED_TRACE(file + ":" + std::to_string(golden.line) + ": " + golden.name);
        const Drawn drawn = Draw(golden.code, golden.params, golden.view);
        EXPECT_EQ(drawn.result, golden.result);
        ExpectElements(golden.elements, drawn.sketch);
        // Through the export the same elements reach the block, one entity each, in order.
        LibraryBlock block;
        EXPECT_EQ(NordComn_ParaDraw(golden.code.c_str(), block.Id(), golden.params.data(), 1.0,
                                    golden.view),
                  golden.result);
        // Comparing whole lists checks count and order together. Refused views are compared as
        // well, so what a view drew before its refusal must also reach the block.
        EXPECT_EQ(block.Layers(), SketchLayers(drawn.sketch));
    }
}

TEST(PartViews, BoxPartsDrawTheirGoldenViews)
{
    RunTable("box_parts.golden");
}

TEST(PartViews, PoleMountedUnitsDrawTheirGoldenViews)
{
    RunTable("pole_parts.golden");
}

TEST(PartViews, CollarAndTubePartsDrawTheirGoldenViews)
{
    RunTable("collar_tube.golden");
}

// Tests below change single inputs by index: 3 is the tube diameter, 4 the collar diameter and 6
// the end mark input.
const std::vector<double> kOneSize = Params({300, 400, 300, 100, 160, 20, 9.5});
// The two-size layout has its end mark input at index 10, here 12. kCollarCodes copies both
// vectors during static initialisation, which follows the order of definition, so they must stay
// above it.
const std::vector<double> kTwoSizes = Params({300, 400, 300, 150, 250, 100, 60, 160, 120, 20, 12});

struct CodeParams {
    const wchar_t* code;
    std::vector<double> params;
};
// Pairs each code with the parameter layout it reads. A code added here comes under both the plan
// and bottom rule and the front and back rule.
const CodeParams kCollarCodes[] = {
    {L"PQV0107401", kOneSize},  {L"PQV0107402", kOneSize},  {L"PQV0107405", kOneSize},
    {L"PQV0107403", kTwoSizes}, {L"PQV0107404", kTwoSizes}, {L"PQV0107406", kTwoSizes},
    {L"PQV0107407", kTwoSizes},
};

TEST(PartViews, EveryCollarMemberDrawsItsBottomViewAsItsPlan)
{
    for (const CodeParams& c : kCollarCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        const Drawn plan = Draw(c.code, c.params, 1), bottom = Draw(c.code, c.params, 2);
        EXPECT_EQ(bottom.result, 0);
        // Without this, two empty sketches would compare equal and the rule would pass with
        // nothing drawn.
        EXPECT_FALSE(plan.sketch.Empty());
        EXPECT_EQ(DescribeSketch(bottom.sketch), DescribeSketch(plan.sketch));
    }
}

// x negated in every coordinate of the description, ellipse angles with them.
std::vector<std::string> Mirrored(const Sketch& front)
{
    // Works on a copy, with elements kept in their order and line ends negated but not swapped. A
    // back view that draws the same line from its other end therefore does not match.
    Sketch mirrored = front;
    for (kit::Element& element : mirrored.Elements()) {
        if (auto* line = std::get_if<kit::LineShape>(&element.shape)) {
            line->from.x = -line->from.x;
            line->to.x = -line->to.x;
        } else if (auto* ellipse = std::get_if<kit::EllipseShape>(&element.shape)) {
            ellipse->centre.x = -ellipse->centre.x;
            // Mirroring about x = 0 turns an axis at angle a to -a. The curved end at x = 700 with
            // its axis at -90 becomes one at x = -700 with 90, which keeps the half ellipse
            // bulging outward.
            ellipse->majorAngleDeg = -ellipse->majorAngleDeg;
        } else if (auto* point = std::get_if<kit::PointShape>(&element.shape)) {
            point->at.x = -point->at.x;
        }
    }
    return DescribeSketch(mirrored);
}

TEST(PartViews, EveryCollarMemberDrawsItsBackViewAsTheMirroredFront)
{
    for (const CodeParams& c : kCollarCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        const Drawn front = Draw(c.code, c.params, 5), back = Draw(c.code, c.params, 6);
        EXPECT_EQ(back.result, 0);
        EXPECT_EQ(DescribeSketch(back.sketch), Mirrored(front.sketch));
    }
}

TEST(PartViews, TheBackViewTurnsARightCurvedEndToBulgeTowardMinusX)
{
    const Drawn back = Draw(L"PQV0107402", kOneSize, 6);
    const auto& first = std::find_if(back.sketch.Elements().begin(), back.sketch.Elements().end(),
                                     [](const kit::Element& e) {
                                         return std::holds_alternative<kit::EllipseShape>(e.shape);
                                     });
    // Stops the test before the end iterator is dereferenced when the view holds no ellipse.
    ASSERT_NE(first, back.sketch.Elements().end());
    const auto& end = std::get<kit::EllipseShape>(first->shape);
    EXPECT_DOUBLE_EQ(end.centre.x, -700.0);
    EXPECT_DOUBLE_EQ(end.majorAngleDeg, 90.0);
}

// The count of elements of a kind on a layer ("-" visible).
int CountOf(const Sketch& sketch, const std::string& kind, const std::string& layer,
            const std::string& linetype = "")
{
    // A line counts when its description starts with the kind, layer and linetype given. With the
    // default empty linetype the prefix ends after the layer, as in "line _KX_HIDE ", so lines of
    // different linetypes on that layer are counted together.
    int count = 0;
    for (const std::string& line : DescribeSketch(sketch))
        if (line.rfind(kind + " " + layer + " " + linetype, 0) == 0)
            ++count;
    return count;
}

TEST(PartViews, TheMarkInputSetsTheEndMark)
{
    struct Case {
        double mark;
        int dashDotLines;
        double markX;  // where the mark line crosses the run at E = 700; 0: none
    };
    // The mark line stands back from the end by a stepped distance: input 6 gives 20, so 700 - 20
    // = 680, and 14 gives 38, so 662. Input 100 stays at 662 because the steps stop growing at 14,
    // and 5.99 is below the first step.
    const Case cases[] = {{5.99, 0, 0}, {6, 1, 680}, {14, 1, 662}, {100, 1, 662}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        std::vector<double> params = kOneSize;
        params[6] = c.mark;
        const Drawn plan = Draw(L"PQV0107402", params, 1);
        EXPECT_EQ(CountOf(plan.sketch, "line", "-", "DASH-DOTX1(01)"), c.dashDotLines);
        const std::vector<std::string> lines = DescribeSketch(plan.sketch);
        // The descriptions are compared as exact text, so the whole-numbered x is cast to int to
        // be written without decimals. The line spans 50 to -50, half the tube diameter of 100
        // each way.
        const std::string markLine = "line - CONTINUOUS " + std::to_string(int(c.markX)) + " 50 " +
                                     std::to_string(int(c.markX)) + " -50";
        // For 5.99 the text searched for is a line at x = 0, and it must not occur.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), markLine), c.markX != 0 ? 1 : 0);
    }
}

TEST(PartViews, BothEndsOfTheDoubleCurvedMemberTakeTheSameMark)
{
    const Drawn plan = Draw(L"PQV0107407", kTwoSizes, 1);  // mark 12: 36
    EXPECT_EQ(CountOf(plan.sketch, "line", "-", "DASH-DOTX1(01)"), 2);
    const std::vector<std::string> lines = DescribeSketch(plan.sketch);
    // Both ends are set back by 36: 700 - 36 = 664 and -300 + 36 = -264. The mark lines differ in
    // length, 30 and 50 each way, because the two ends have different diameters.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "line - CONTINUOUS 664 30 664 -30"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "line - CONTINUOUS -264 50 -264 -50"), 1);
}

TEST(PartViews, TheTwoSizeCollarMemberLeavesTheTaperOutOfItsFrontOutline)
{
    // Hidden lines of different linetypes are counted together; the front has two fewer than the
    // plan.
    EXPECT_EQ(CountOf(Draw(L"PQV0107403", kTwoSizes, 1).sketch, "line", "_KX_HIDE"), 32);
    EXPECT_EQ(CountOf(Draw(L"PQV0107403", kTwoSizes, 5).sketch, "line", "_KX_HIDE"), 30);
}

TEST(PartViews, AZeroRequiredParameterRefusesEveryViewWithNothingDrawn)
{
    struct Case {
        const wchar_t* code;
        std::vector<double> params;
        int zeroed;
    };
    const Case cases[] = {
        {L"PQV0107401", kOneSize, 3},  {L"PQV0107401", kOneSize, 4},
        {L"PQV0107405", kOneSize, 4},  {L"PQV0107403", kTwoSizes, 5},
        {L"PQV0107404", kTwoSizes, 6}, {L"PQV0107406", kTwoSizes, 7},
        {L"PQV0107407", kTwoSizes, 8},
    };
    for (const Case& c : cases) {
        // Views 0 and 7 lie outside the 1 to 6 drawn elsewhere, so the refusal must not depend on
        // which view is asked for.
        for (int view = 0; view <= 7; ++view) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " p" + std::to_string(c.zeroed) + " view " +
                         std::to_string(view));
            std::vector<double> params = c.params;
            params[static_cast<std::size_t>(c.zeroed)] = 0.0;
            const Drawn drawn = Draw(c.code, params, view);
            EXPECT_EQ(drawn.result, -1);
            EXPECT_TRUE(drawn.sketch.Empty());
        }
    }
}

TEST(PartViews, OnlyEqualityWithZeroRefusesACollarMember)
{
    std::vector<double> params = kOneSize;
    params[4] = -160;  // a negative collar diameter is drawn as given
    EXPECT_EQ(Draw(L"PQV0107401", params, 1).result, 0);
}

TEST(PartViews, AHalfEllipseThatCannotBeMadeIsLeftOut)
{
    // A negative tube diameter gives the curved end no major axis.
    std::vector<double> params = kOneSize;
    params[3] = -100;
    LibraryBlock block;
    EXPECT_EQ(NordComn_ParaDraw(L"PQV0107402", block.Id(), params.data(), 1.0, 1), 0);
    const Drawn drawn = Draw(L"PQV0107402", params, 1);
    EXPECT_EQ(drawn.result, 0);
    EXPECT_EQ(CountOf(drawn.sketch, "ellipse", "-"), 0);
    EXPECT_EQ(CountOf(drawn.sketch, "ellipse", "_KX_HIDE"), 0);
    // The half ellipse is missing from the sketch itself and not merely lost on the way into the
    // block, so both counts agree.
    EXPECT_EQ(block.Layers().size(), drawn.sketch.Size());
    // Ending on the connection layer shows that drawing went on past the missing ellipse to the
    // connection points.
    EXPECT_EQ(block.Layers().back(), host::ToUtf8(KXCONECT_LAYER));
}

TEST(PartViews, APoleUnitThatDoesNotFitAboveTheGroundIsRefusedWithTheMessage)
{
    for (const wchar_t* code : {L"PQV1000101", L"PQV1000102"}) {
        // Index 1 equal to index 2 is refused just like a smaller one; a unit that fits needs it
        // strictly greater.
        for (const std::vector<double>& params : {Params({640, 400, 400}), Params({640, 300, 400})}) {
            SCOPED_TRACE(host::ToUtf8(code) + " H1 " + std::to_string(params[1]));
            // The transcript outlives a single draw, so it is emptied each time; the comparison
            // below then requires the message exactly once.
            host::Transcript::Get().Clear();
            const Drawn drawn = Draw(code, params, 5);
            EXPECT_EQ(drawn.result, -1);
            EXPECT_TRUE(drawn.sketch.Empty());
            EXPECT_EQ(host::Transcript::Get().Lines(),
                      std::vector<std::wstring>{kPoleUnitTooHighMessage});
        }
    }
    // A zero size is refused without a message.
    host::Transcript::Get().Clear();
    // A height of 0 is also below 400, so the empty transcript shows that the zero check comes
    // before the check that reports a unit as too high.
    EXPECT_EQ(Draw(L"PQV1000101", Params({640, 0, 400}), 5).result, -1);
    EXPECT_TRUE(host::Transcript::Get().Lines().empty());
}

TEST(PartViews, TheDrumDrawsOneElevationForAllFourSides)
{
    const std::vector<double> drum = Params({600, 1200, 960});
    const std::vector<std::string> front = DescribeSketch(Draw(L"PQV1000102", drum, 5).sketch);
    for (int view : {3, 4, 6})
        EXPECT_EQ(DescribeSketch(Draw(L"PQV1000102", drum, view).sketch), front) << view;
}

TEST(PartViews, TheSquareBoxNeedsBothCrossingsOfItsOpening)
{
    // A side that is not a number passes the size check but gives the diagonals no crossing:
    // the opening is drawn, then the view is refused with nothing read from missing points.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Drawn drawn = Draw(L"PQV9000201", Params({nan, 300}), 1);
    EXPECT_EQ(drawn.result, -1);
    // An assertion and not an expectation, because the next line reads element 0.
    ASSERT_EQ(drawn.sketch.Size(), 1u);
    EXPECT_TRUE(std::holds_alternative<kit::CircleShape>(drawn.sketch.Elements()[0].shape));
    EXPECT_EQ(CountOf(drawn.sketch, "point", host::ToUtf8(KXCONECT_LAYER)), 0);
}

TEST(PartViews, ThePedestalElevationsDoNotDependOnTheHatchScale)
{
    std::vector<double> hatched = Params({1000, 800, 600, 500, 800, 600, 200, 500, 300, 2});
    std::vector<double> plain = hatched;
    // Index 9 is the hatch scale; 0 draws no hatch.
    plain[9] = 0;
    for (int view : {3, 4, 5, 6})
        EXPECT_EQ(DescribeSketch(Draw(L"PQV9000401", hatched, view).sketch),
                  DescribeSketch(Draw(L"PQV9000401", plain, view).sketch))
            << view;
    // In plan the hatch is the only difference.
    const Sketch withHatch = Draw(L"PQV9000401", hatched, 1).sketch;
    EXPECT_EQ(withHatch.Size(), Draw(L"PQV9000401", plain, 1).sketch.Size() + 1);
}

}  // namespace
}  // namespace partgeom::testing
