// Part kinds by block name, line kinds of route parts, and the removal of one application's data.
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "pipe_route_builder.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/block_record.h"
#include "host/db/open.h"

namespace tarvo::testing {
namespace {

// Tests part-kind lookup, line-kind lookup, xdata removal, display refresh and number parsing
// through tables of input and expected result. The kind of a part is checked first from a bare
// name and then through the id of a placed part, where the name has to be found in the drawing
// first. The fixture tests build their parts in the fixture's drawing and hand the resulting ids
// to the routine under test. The refresh test also depends on settings text, which it sets before
// each call.
TEST(PipePartsType, FollowsTheBlockNameRules)
{
    struct Case {
        const wchar_t* name;
        int kind;
    };
    // The character after RB picks the kind, and after RBS one more character counts: RBSL-1 gives
    // 5, RBST-1 gives 6, while RBSX-1 and the bare RBS fall to 7. A digit without a rule of its
    // own gives 11 (RB9-01), and an unlisted letter or nothing after RB gives 12. Case matters, so
    // rbl9 is -1 although RBL-01 is 2. Names too short to hold a prefix, such as R and the empty
    // name, are -1 as well.
    const Case cases[] = {
        {L"KK-PUMP", 0},  {L"RT-001", 1},   {L"RTM-01", 1},  {L"RB4-01", 10}, {L"RBC-01", 4},
        {L"RBE-01", 9},   {L"RBL-01", 2},   {L"RBR-01", 8},  {L"RBSL-1", 5},  {L"RBST-1", 6},
        {L"RBSX-1", 7},   {L"RBS", 7},      {L"RBT-01", 3},  {L"RB9-01", 11}, {L"RBX-01", 12},
        {L"RB", 12},      {L"rbl9", -1},   {L"Rbl-01", -1}, {L"kk-1", -1},   {L"XX-001", -1}, {L"", -1},       {L"R", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(tarvo::pipe::PartsTypeOfName(c.name), c.kind);
    }
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class PipeCommonTest : public RouteDrawingTest {};

// The kinds of placed parts, read from the name their block's KX_ELEMENT record keeps (the
// blocks are anonymous) or from a named block's own name.
TEST_F(PipeCommonTest, KindsOfTheSampleRouteAndOfOtherNames)
{
    // The builder works on the fixture's own database, so the ids it returns belong to the drawing
    // the test has set up.
    pipe::testing::PipeRouteBuilder pipes(Db());
    const pipe::testing::PipeSample sample = pipe::testing::BuildPipeSample(pipes);
    struct Case {
        const char* what;
        host::ObjectId id;
        int kind;
    };
    // The two extra fittings differ from the name rules in nothing but where the name is kept:
    // RBST9 must still be told from a plain RBS, and rbl9 must still be refused for its case. The
    // line has no block name at all and gives the same -1.
    const Case cases[] = {
        {"route piece", sample.p1, 1},
        {"route-mark piece RTM-001", sample.mark, 1},
        {"elbow RBL9", sample.elbow, 2},
        {"anonymous block with KX_ELEMENT RBT9", sample.tee, 3},
        {"reducer RBRD", sample.reducer, 8},
        {"special part RBS", sample.special, 7},
        {"named block RB", sample.named, 12},
        {"RBST9", pipes.Fitting(L"RBST9", {0, 0, 0}, {{0, 0, 0}}, L"01"), 6},
        {"rbl9 in lower case", pipes.Fitting(L"rbl9", {0, 0, 0}, {{0, 0, 0}}, L"01"), -1},
        {"a line", sample.line, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PipeComn_PgetPartsType(c.id), c.kind);
    }
}

TEST_F(PipeCommonTest, ReadsKindsOfPlacedPartsAndRefusesOtherObjects)
{
    const host::ObjectId elbow = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 1);
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    host::ObjectId line;
    {
        // The inner scope ends the write access to model space before the kinds are read; the id
        // is declared outside so that it outlives the scope.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(std::make_unique<host::Line>(host::Point3d{},
                                                                 host::Point3d{1, 0, 0}));
    }
    EXPECT_EQ(PipeComn_PgetPartsType(elbow), 2);
    EXPECT_EQ(PipeComn_PgetPartsType(piece), 1);
    EXPECT_EQ(PipeComn_PgetPartsType(line), -1);
    // A null id must give the same -1 as an object of the wrong type, so callers have one value to
    // test for.
    EXPECT_EQ(PipeComn_PgetPartsType(host::ObjectId{}), -1);
}

TEST_F(PipeCommonTest, LineKindComesFromTheNameOrTheLinkRecord)
{
    // The mark's record ends in 0 but the expected kind is 1, which shows that the name RTM wins
    // over the record. The symbol's record ends in 3 and then 9, so reading one field too early
    // would give 3 instead of 9.
    kxcomn_test::PartSpec mark;
    mark.name = L"RTM-001";
    mark.linkRecord = L"1|A|0|";
    kxcomn_test::PartSpec symbol;
    symbol.name = L"RBL-002";
    symbol.linkRecord = L"1|A|B|3|9|";
    kxcomn_test::PartSpec bare;
    bare.name = L"RBL-003";
    struct Case {
        const char* what;
        host::ObjectId id;
        int kind;
    };
    const Case cases[] = {
        {"route mark", builder->Place(mark), 1},
        {"route piece", builder->Piece(L"RT-002", {0, 0, 0}, {5, 0, 0}, 1), 0},
        {"symbol: the record's last field", builder->Place(symbol), 9},
        {"symbol without a record", builder->Place(bare), -1},
        {"null id", host::ObjectId{}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh root for each case keeps state from one lookup out of the next.
        EXPECT_EQ(CPipeRoot{}.IsRootSD(c.id), c.kind);
    }
}

TEST_F(PipeCommonTest, RemovesOneApplicationAndKeepsTheOthers)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    // Without this precondition the check after the removal would also pass on a piece that had no
    // link data to begin with.
    ASSERT_TRUE(hostutil::HasXData(piece, kxcomn::kLinkApp));
    PipeComn_RemoveXData(piece, kxcomn::kLinkApp);
    EXPECT_FALSE(hostutil::HasXData(piece, kxcomn::kLinkApp));
    EXPECT_TRUE(hostutil::HasXData(piece, kxcomn::kAttributeApp));
    PipeComn_RemoveXData(piece, nullptr);  // nothing to name: nothing removed
    EXPECT_TRUE(hostutil::HasXData(piece, kxcomn::kAttributeApp));
}

TEST_F(PipeCommonTest, UpdatesTheDisplayUnlessSwitchedOff)
{
    struct Case {
        const char* option;
        bool updated;
    };
    // The refresh is on by default: an empty option text updates, and so does lower-case off. The
    // exact upper-case OFF is what stops it.
    for (const Case& c : {Case{"UPDATEDISPLAY=ON", true}, Case{"", true},
                          Case{"UPDATEDISPLAY=off", true}, Case{"UPDATEDISPLAY=OFF", false}}) {
        SCOPED_TRACE(c.option);
        UseSettingsText("", c.option);
        // The counters are copied after the settings are in place, so that just the call below
        // lies between the two readings. If flushes stood at 4, ON must leave 5 and OFF must leave
        // 4.
        const auto before = doc->Counters();
        PipeComn_UpdateDisplay();
        const auto after = doc->Counters();
        EXPECT_EQ(after.flushes, before.flushes + (c.updated ? 1 : 0));
        EXPECT_EQ(after.displayUpdates, before.displayUpdates + (c.updated ? 1 : 0));
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST(PipeWideAtoi, ReadsTheLeadingWholeNumberOfASizeText)
{
    struct Case {
        const wchar_t* text;
        int value;
    };
    // Leading blanks and a minus sign are accepted, and reading stops at the first character that
    // is not a digit, so 1/2 gives 1. Text without a leading number, empty text and null give 0,
    // so a caller cannot tell them from a real 0.
    const Case cases[] = {{L"65A", 65}, {L"  20", 20}, {L"-5x", -5}, {L"1/2", 1},
                          {L"A65", 0},  {L"", 0},      {nullptr, 0}};
    for (const Case& c : cases) {
        // The last case is null, so the trace writes a word for it instead of converting the
        // pointer.
        SCOPED_TRACE(c.text != nullptr ? host::ToUtf8(c.text) : std::string("null"));
        EXPECT_EQ(PipeComn_WideAtoi(c.text), c.value);
    }
}

}  // namespace
}  // namespace tarvo::testing
