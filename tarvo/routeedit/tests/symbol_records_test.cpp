// The route symbols of a part's block as records: lines along and across the route, texts and
// arcs, and the pairs of single lines that make one double symbol.
#include "tarvo/common/rebuild/symbol_records.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Adds symbol lines, texts and arcs to the block of a route piece, then checks what
// CollectRouteSymbols reads from them and how RescaleSymbolEntities resizes them. AddSymbol puts
// each entity on the sign layer and stores its type as KX_LSYMBOL data, and AddLine goes through
// it. Members go in with block coordinates while records come back in drawing coordinates, so an
// expected x is 1000 more than the one drawn. The rescale test changes scale values shared by the
// whole process, which TearDown puts back.
class SymbolRecordsTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXRTSIGN_LAYER));
    }
    void TearDown() override
    {
        // These values outlive the fixture, so a test that runs later in the same process would
        // otherwise start with a scale change still going on.
        scaleChangeRunning = 0;
        ScaleChange() = {};
        HideDrawingTest::TearDown();
    }
    // A piece from (1000, 0) to (2000, 0) inserted at (1000, 0).
    host::ObjectId PieceAt1000()
    {
        // The block is inserted at the first end of the piece, so block x 100 stands at drawing x
        // 1100.
        HidePartSpec spec;
        spec.at = {1000, 0, 0};
        spec.lines = {{{1000, 0, 0}, {2000, 0, 0}}};
        spec.connects = {{1000, 0, 0}, {2000, 0, 0}};
        spec.lengths = spec.connects;
        return Part(spec);
    }
    // A symbol member in block coordinates with its stored type.
    host::ObjectId AddSymbol(host::ObjectId part, std::unique_ptr<host::Entity> entity,
                             const wchar_t* type)
    {
        (void)entity->SetLayer(KXRTSIGN_LAYER);
        // The reference is opened in the scope of the if and is closed again before the block
        // record is opened for writing.
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        host::ObjectId id;
        {
            // The inner scope closes the block record before the type is written to the new entity
            // through its id.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            id = *record->AppendEntity(std::move(entity));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LSYMBOL", {type}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    host::ObjectId AddLine(host::ObjectId part, const host::Point3d& a, const host::Point3d& b,
                           const wchar_t* type = L"1")
    {
        return AddSymbol(part, std::make_unique<host::Line>(a, b), type);
    }
    // The checks use these by place: m0 1.3 is the length of a single line, m1 3.4 the full length
    // of a double symbol, m4 2.0 the arc diameter and m5 1.0 the spacing of cross lines.
    static constexpr tarvo::routeedit::RouteSymbolSizes kSizes{1.3, 3.4, 2.0, 2.0, 2.0, 1.0};
};

TEST_F(SymbolRecordsTest, TwoSingleLinesTheDoubleSymbolsSpacingApartMergeAndFartherOnesDoNot)
{
    struct Case {
        const char* what;
        double apart;
        std::vector<std::wstring> types;
    };
    // Two lines of 1.3 whose starts are 2.1 apart span 2.1 + 1.3 = 3.4, which is m1. The second
    // case shows that the matching tolerance is smaller than 0.001.
    const Case cases[] = {
        {"m1 - m0 apart: one double line", 3.4 - 1.3, {L"2"}},
        {"0.001 farther: two single lines", 3.4 - 1.3 + 0.001, {L"1", L"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own piece, so the lines of the case before are not collected again.
        const host::ObjectId piece = PieceAt1000();
        // Short lines square to the route drawn as stored type "1" along it.
        AddLine(piece, {100, 0, 0}, {101.3, 0, 0});
        AddLine(piece, {100 + c.apart, 0, 0}, {101.3 + c.apart, 0, 0});
        std::vector<tarvo::routeedit::RouteSymbolRecord> symbols;
        ASSERT_EQ(CollectRouteSymbols(piece, 0, &kSizes, symbols), 1);
        ASSERT_EQ(symbols.size(), c.types.size());
        for (std::size_t i = 0; i < symbols.size(); ++i)
            EXPECT_EQ(symbols[i].type, c.types[i]) << i;
        // A merged record keeps the factor of its single lines, 1.3 / 1.3 = 1, and not 3.4 / 1.3.
        EXPECT_NEAR(symbols[0].sizeFactor, 1.0, 1e-9) << "as long as m0";
        // The middles lie at 100.65 and 102.75, so the merged symbol stands at 101.7 in the block
        // and 1101.7 in the drawing.
        if (symbols.size() == 1)
            EXPECT_NEAR(symbols[0].position.x, 1000 + 100.65 + c.apart / 2, 1e-9)
                << "the double line stands between the two, in drawing coordinates";
        else
            EXPECT_NEAR(symbols[0].position.x, 1100.65, 1e-9);
    }
}

TEST_F(SymbolRecordsTest, LinesAcrossTextsArcsAndRunsOfDoubleLinesAreRecorded)
{
    const host::ObjectId piece = PieceAt1000();
    AddLine(piece, {200, -1, 0}, {200, 1, 0});  // stored "1" but square to the route
    AddLine(piece, {201, -1, 0}, {201, 1, 0});  // the cross spacing m5 beyond it
    AddSymbol(piece, std::make_unique<host::Text>(host::Point3d(300, 5, 0), L"SA", 3.0), L"0");
    AddSymbol(piece,
              std::make_unique<host::Arc>(host::Point3d(400, 0, 0), host::Vector3d(0, 0, 1), 1.0,
                                          0.0, 3.0),
              L"5");
    // The middles are 500.65, 510.65 and 520.65. Lines already stored as "2" pair up here although
    // they are 10 apart, not 2.1.
    for (const double x : {500.0, 510.0, 520.0})
        AddLine(piece, {x, 0, 0}, {x + 1.3, 0, 0}, L"2");
    {
        // This line is on the sign layer but gets no KX_LSYMBOL data, so the layer alone does not
        // make it a symbol.
        auto plain = std::make_unique<host::Line>(host::Point3d(600, 0, 0),
                                                  host::Point3d(601, 0, 0));
        (void)plain->SetLayer(KXRTSIGN_LAYER);
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(piece))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(record->AppendEntity(std::move(plain)));
    }

    std::vector<tarvo::routeedit::RouteSymbolRecord> symbols;
    ASSERT_EQ(CollectRouteSymbols(piece, 0, &kSizes, symbols), 1);

    // Eight members give five records: the cross lines make one, the text and the arc one each,
    // the three double lines two, and the plain line none.
    ASSERT_EQ(symbols.size(), 5u) << "a line without symbol data is no symbol";
    EXPECT_EQ(symbols[0].type, L"4") << "two cross lines m5 apart";
    EXPECT_NEAR(symbols[0].position.x, 1200.5, 1e-9);
    EXPECT_EQ(symbols[1].type, L"0");
    EXPECT_EQ(symbols[1].text, L"SA");
    EXPECT_NEAR(symbols[1].height, 3.0, 1e-9);
    EXPECT_NEAR(symbols[1].position.x, 1300, 1e-9);
    EXPECT_EQ(symbols[2].type, L"5");
    EXPECT_NEAR(symbols[2].sizeFactor, 1.0, 1e-9) << "diameter 2 over m4 2";
    EXPECT_NEAR(symbols[2].endAngleRad, 3.0, 1e-9);
    // Three double lines in a row: the first two merge, the third stays alone.
    EXPECT_EQ(symbols[3].type, L"2");
    EXPECT_NEAR(symbols[3].position.x, 1505.65, 1e-9);
    EXPECT_EQ(symbols[4].type, L"2");
    EXPECT_NEAR(symbols[4].position.x, 1520.65, 1e-9);

    // A part with three connection points is refused with -1. The list still holds the five
    // records from above, so finding it empty shows that a refusal clears it too.
    HidePartSpec tee;
    tee.lines = {{{0, 0, 0}, {100, 0, 0}}};
    tee.connects = {{0, 0, 0}, {100, 0, 0}, {50, 50, 0}};
    EXPECT_EQ(CollectRouteSymbols(Part(tee), 0, &kSizes, symbols), -1);
    EXPECT_TRUE(symbols.empty());
}

TEST_F(SymbolRecordsTest, ARescaleScalesLinesAboutTheirMiddleAndArcsAboutTheirCentre)
{
    const host::ObjectId piece = PieceAt1000();
    const host::ObjectId line = AddLine(piece, {100, 0, 0}, {102, 0, 0});
    const host::ObjectId arc = AddSymbol(
        piece,
        std::make_unique<host::Arc>(host::Point3d(400, 0, 0), host::Vector3d(0, 0, 1), 1.0, 0.0,
                                    3.0),
        L"5");
    // Going from 50 to 100 gives a factor of 2. The line of length 2 becomes 4 long, from 99 to
    // 103, and the arc radius goes from 1 to 2.
    ScaleChange().registered = 50;
    ScaleChange().current = 100;
    scaleChangeRunning = 1;

    EXPECT_EQ(RescaleSymbolEntities({line, arc}), 1);

    auto scaledLine = host::OpenForRead<host::Line>(line);
    ASSERT_TRUE(scaledLine);
    EXPECT_NEAR(scaledLine->Start().x, 99, 1e-9) << "twice as long about its middle 101";
    EXPECT_NEAR(scaledLine->End().x, 103, 1e-9);
    auto scaledArc = host::OpenForRead<host::Arc>(arc);
    ASSERT_TRUE(scaledArc);
    EXPECT_NEAR(scaledArc->Radius(), 2.0, 1e-9);
    EXPECT_NEAR(scaledArc->Center().x, 400, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
