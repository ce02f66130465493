// The drawing frame: made from the frame drawing of the paper at the scale with its records and
// the scale-dependent variables; remade with the new frame in place before the old one goes, so
// a failed insert or a paper that is not a plain name leaves the old frame and its records.
#include "tarvo/app/setup/drawing_frame.h"

#include "setup_fixture.h"
#include "hostutil/entities_core.h"
#include "tarvo/app/setup/scale_dim_style.h"

#include "host/db/annotation_scale.h"
#include "host/db/dim_style_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/editor/sysvars.h"
#include "host/geom/scale3d.h"

namespace tarvo::testing {
namespace {

// Makes frames through Make and reads back their records. Paper and scale live in KX_WAKU; floor,
// project and level have records of their own.
class DrawingFrameTest : public SetupTest {
public:
    // Sets paper and scale and leaves the other values at the defaults of FrameValues. A null id
    // is the sign that no frame was made, so callers test for it.
    static host::ObjectId Make(const wchar_t* paper, const wchar_t* scale,
                               FrameKind kind = FrameKind::Setup)
    {
        FrameValues values;
        values.paper = paper;
        values.scale = scale;
        host::ObjectId frame;
        MakeDrawingFrame(values, frame, kind);
        return frame;
    }
    // The frame's records other than its scale and paper, as the tests compare them.
    static std::vector<host::StringList> FloorProjectLevel(host::ObjectId frame)
    {
        return {Record(frame, L"KX_FLOOR"), Record(frame, L"KX_PROJECT"),
                Record(frame, L"KX_LEVEL")};
    }
};

TEST_F(DrawingFrameTest, AFrameIsThePapersDrawingAtTheScaleWithItsRecordsAndVariables)
{
    host::Document& doc = NewDrawing();
    host::Database& db = doc.GetDatabase();
    const host::ObjectId frame = Make(L"A1", L"100");
    ASSERT_FALSE(frame.IsNull());
    // The search by Frames must agree with the id handed back, and find nothing beside it.
    EXPECT_EQ(Frames(db), (host::ObjectIdList{frame}));
    {
        // The objects opened in this scope are closed at its end, before the records are read
        // below.
        auto reference = db.OpenForRead<host::BlockReference>(frame);
        ASSERT_TRUE(reference);
        // The frame drawing is inserted enlarged by the scale, so 1:100 gives a factor of 100 in z
        // as well as in x.
        EXPECT_EQ(reference->ScaleFactors().sx, 100.0);
        EXPECT_EQ(reference->ScaleFactors().sz, 100.0);
        EXPECT_EQ(reference->Layer(), L"WAKU") << "the border's layer";
        EXPECT_EQ(reference->Linetype(), L"ByLayer");
        // Colour 256 is ByLayer and the 0 tested below is ByBlock. The border takes its looks from
        // the reference, and the reference from layer WAKU, so changing that layer changes the
        // frame.
        EXPECT_EQ(reference->GetColor().Index(), 256);
        auto block = db.OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        EXPECT_EQ(block->Name(), L"KX_WAKU");
        for (const host::ObjectId id : block->EntityIds()) {
            // Opening as a polyline gives nothing for an entity of another type, so texts or lines
            // in the frame drawing are passed over.
            auto border = db.OpenForRead<host::Polyline>(id);
            if (!border)
                continue;
            EXPECT_EQ(border->Linetype(), L"ByBlock");
            EXPECT_EQ(border->GetColor().Index(), 0);
            EXPECT_EQ(border->GetLineWeight(), host::LineWeight::ByBlock);
        }
    }
    // The scale comes first and the paper second; readers of the record depend on this order.
    EXPECT_EQ(Record(frame, L"KX_WAKU"), (host::StringList{L"100", L"A1"}));
    // The defaults for a frame made without floor data: floor 1F of height 4000, no project, and
    // the level row.
    EXPECT_EQ(FloorProjectLevel(frame),
              (std::vector<host::StringList>{{L"1F", L"4000"}, {}, {L"0", L"100000", L"1000"}}));
    // The scale of 100 shows up in LTSCALE, DIMSCALE, USERI1 and the annotation scale's name,
    // while PDSIZE is a hundredth of it. These have to move together when the scale changes.
    EXPECT_EQ(host::GetVarReal(L"LTSCALE"), 100.0);
    EXPECT_EQ(host::GetVarInt(L"PDMODE"), 3);
    EXPECT_EQ(host::GetVarReal(L"PDSIZE"), 1.0);
    EXPECT_EQ(host::GetVarInt(L"INSUNITS"), 4);
    EXPECT_EQ(host::GetVarReal(L"DIMSCALE"), 100.0);
    EXPECT_EQ(host::GetVarInt(L"USERI1"), 100);
    EXPECT_EQ(host::GetVarString(L"CANNOSCALE"), L"KX 1:100");
}

TEST_F(DrawingFrameTest, ScaleDependentVariablesFollowTheirRules)
{
    struct Case {
        const char* what;
        const wchar_t* scale;
        FrameKind kind;
        bool keepLinetypeScale;  // 線種尺度設定=ON
        double userLtscale;      // LTSCALE before
        double ltscale;
        double pdsize;
    };
    // PDSIZE is the scale divided by 100, so 50 gives 0.5 and 200 gives 2, but the small scales 0
    // and 0.5 give 1. The user's LTSCALE survives when three things meet: the option is on, the
    // frame comes from the set-up, and the value is not 1. A value of 1 is treated as not chosen.
    const Case cases[] = {
        {"scale 0: PDSIZE 1", L"0", FrameKind::Setup, false, 1.0, 0.0, 1.0},
        {"scale 0.5: PDSIZE 1", L"0.5", FrameKind::Setup, false, 1.0, 0.5, 1.0},
        {"scale 50: a hundredth", L"50", FrameKind::Setup, false, 1.0, 50.0, 0.5},
        {"kept: the user's LTSCALE stays at set-up", L"100", FrameKind::Setup, true, 2.0, 2.0,
         1.0},
        {"kept, but LTSCALE 1 takes the scale", L"100", FrameKind::Setup, true, 1.0, 100.0, 1.0},
        {"kept, but the dialog sets it", L"200", FrameKind::Dialog, true, 2.0, 200.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework prepares the fixture once for a whole test, so it is torn down and set up
        // by hand to give the row a new root and no drawing left from the row before.
        TearDown();
        SetUp();
        // The option has to be in the file before the frame is made.
        WriteBytes(SystemDir() / "KxConfig.ini",
                   std::string("[環境設定]\n") + (c.keepLinetypeScale ? "線種尺度設定=ON\n" : ""));
        NewDrawing();
        // Set ahead of the frame, because the rule looks at the value it finds in the drawing.
        ASSERT_EQ(host::SetVarReal(L"LTSCALE", c.userLtscale), host::Status::Normal);
        ASSERT_FALSE(Make(L"A3", c.scale, c.kind).IsNull());
        EXPECT_EQ(host::GetVarReal(L"LTSCALE"), c.ltscale);
        EXPECT_DOUBLE_EQ(host::GetVarReal(L"PDSIZE"), c.pdsize);
    }
}

TEST_F(DrawingFrameTest, RemakingKeepsTheProjectAndLeavesOneFrameOfTheBlockName)
{
    host::Document& doc = NewDrawing();
    host::Database& db = doc.GetDatabase();
    const host::ObjectId first = Make(L"A1", L"100");
    // Gives the first frame a project, which the new values do not mention. It can reach the
    // second frame only by being carried over from the first.
    ASSERT_EQ(hostutil::WriteXDataStrings(first, L"KX_PROJECT", {L"P1|0|0"}),
              hostutil::XDataWrite::Written);
    FrameValues values;
    values.paper = L"A3";
    values.scale = L"200";
    values.floorName = L"2F";
    values.floorHeight = L"3500";
    host::ObjectId second;
    // Scale, paper and floor come from the new values, the project from the old frame.
    MakeDrawingFrame(values, second, FrameKind::Dialog);
    ASSERT_FALSE(second.IsNull());
    // The remade frame is a new reference, so an id kept from before must not be used for it.
    EXPECT_NE(second, first);
    EXPECT_EQ(Frames(db), (host::ObjectIdList{second}));
    EXPECT_EQ(Record(second, L"KX_WAKU"), (host::StringList{L"200", L"A3"}));
    EXPECT_EQ(FloorProjectLevel(second), (std::vector<host::StringList>{
                                             {L"2F", L"3500"}, {L"P1|0|0"}, {L"0", L"100000", L"1000"}}));
    auto reference = db.OpenForRead<host::BlockReference>(second);
    auto block = db.OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    EXPECT_EQ(block->Name(), L"KX_WAKU");
    // While both frames exist the block name KX_WAKU is taken, so the new block is brought in
    // under another name. Once the old one has gone it takes KX_WAKU, and no block may remain
    // under the interim name.
    EXPECT_FALSE(HasRecord(db, L"BLOCK", L"KX_WAKU_1")) << "the staging name is gone";
}

// Where the frame goes (A1 at 1:100: 84100 x 59400 from its lower-left corner, a grid of 1000):
// round a plan lying away from the origin, else at the origin as always.
TEST_F(DrawingFrameTest, AFirstFrameHoldsAPlanLyingAwayFromTheOriginAndARemadeOneStaysPut)
{
    struct Case {
        const char* what;
        host::Point3d low, high;  // the content's box; low == high: none
        host::Point3d place;
    };
    // The numbers follow from lowering the corner by half a grid step and rounding down: 100456.5
    // - 500 = 99956.5 gives 99000, and 50999 - 500 = 50499 gives 50000. Below zero it still goes
    // downwards: -150200 - 500 = -150700 gives -151000, since -150000 would cut into the plan.
    // Content that reaches into the frame's place at the origin does not move it, even when it
    // sticks out.
    const Case cases[] = {
        {"no content: the origin", {}, {}, {}},
        {"content at the origin: the origin", {0, 0, 0}, {6000, 4000, 0}, {}},
        {"content straddling the frame's border: the origin", {-5000, -3000, 0},
         {90000, 20000, 0}, {}},
        {"content round the origin: the origin", {-20000, -20000, 0}, {20000, 20000, 0}, {}},
        {"a plan at 100000,50000: a grid step below and left of its corner", {100000, 50000, 0},
         {118000, 58000, 0}, {99000, 49000, 0}},
        {"a plan off the grid: its corner rounded down, half a step off at least",
         {100456.5, 50999, 0}, {118000, 58000, 0}, {99000, 50000, 0}},
        {"a plan below and left of the origin: rounded down", {-150200, -90001, 0},
         {-140000, -80000, 0}, {-151000, -91000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        host::Document& doc = NewDrawing();
        host::Database& db = doc.GetDatabase();
        // Equal corners mean an empty model space. Otherwise one diagonal line is enough, since
        // its extents are exactly the box from low to high.
        if (!c.low.IsEqualTo(c.high)) {
            std::unique_ptr<host::Entity> line = std::make_unique<host::Line>(c.low, c.high);
            host::ObjectId id;
            ASSERT_EQ(hostutil::AddToModelSpace(line, id), hostutil::EntityAdding::Added);
        }
        const host::ObjectId frame = Make(L"A1", L"100");
        ASSERT_FALSE(frame.IsNull());
        {
            // Closed at the end of the scope, before the remake below replaces this very frame.
            auto reference = db.OpenForRead<host::BlockReference>(frame);
            ASSERT_TRUE(reference);
            EXPECT_TRUE(reference->Position().IsEqualTo(c.place))
                << reference->Position().x << "," << reference->Position().y;
        }
        // The frame dialog's remake at another scale keeps the frame where it lies.
        const host::ObjectId remade = Make(L"A3", L"200", FrameKind::Dialog);
        ASSERT_FALSE(remade.IsNull());
        auto reference = db.OpenForRead<host::BlockReference>(remade);
        EXPECT_TRUE(reference->Position().IsEqualTo(c.place)) << "remade in its place";
    }
}

TEST_F(DrawingFrameTest, AFailedInsertOrAnUnreadablePaperLeavesTheOldFrameAndItsRecords)
{
    struct Case {
        const char* what;
        const wchar_t* paper;
        int insertResult;  // what the block insertion answers
        std::string environment;
    };
    // A result other than 0 puts the failing inserter in place of the real one. With 0 the real
    // one is passed, and the failure has to come from the paper or the settings. The environment
    // "-" stands for settings without a frame folder.
    const Case cases[] = {
        {"the drawing cannot be inserted as a block", L"A3", -2, ""},
        {"the reference cannot be created", L"A3", -3, ""},
        {"no frame drawing of the paper", L"A0", 0, ""},
        {"a paper naming another folder", L"..\\図面枠\\A3", 0, ""},
        {"a paper with a drive", L"C:A3", 0, ""},
        {"no frame folder key", L"A3", 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        host::Document& doc = NewDrawing();
        host::Database& db = doc.GetDatabase();
        const host::ObjectId old = Make(L"A1", L"100");
        ASSERT_EQ(hostutil::WriteXDataStrings(old, L"KX_PROJECT", {L"P1|0|0"}),
                  hostutil::XDataWrite::Written);
        const auto records = FloorProjectLevel(old);
        // Done after the old frame is made, because making that one needs the folder.
        if (c.environment == "-")
            UseSettingsText("");
        int inserts = 0;
        // Stands in for the insertion: it counts the call, leaves no reference behind and answers
        // with the row's code.
        const detail::FrameBlockInserter failing =
            [&](host::Database, std::unique_ptr<host::BlockReference>& reference, const wchar_t*,
                std::vector<host::ObjectId>&) {
                ++inserts;
                reference.reset();
                return c.insertResult;
            };
        FrameValues values;
        // Paper, scale and floor all differ from the old frame's, so a value that slipped into its
        // records would be seen.
        values.paper = c.paper;
        values.scale = L"200";
        values.floorName = L"3F";
        host::ObjectId frame{};
        // The form of MakeDrawingFrame that takes the inserter as an argument, which lets a
        // failure be produced without a damaged drawing file.
        detail::MakeDrawingFrameWith(values, frame, FrameKind::Dialog,
                                     c.insertResult != 0 ? failing
                                                         : detail::FrameBlockInserter(&InsertFrameBlock));
        EXPECT_TRUE(frame.IsNull());
        // A single attempt, with no retry after a failure. Rows with the real inserter do not pass
        // through the counter and stay at 0.
        EXPECT_EQ(inserts, c.insertResult != 0 ? 1 : 0);
        EXPECT_EQ(Frames(db), (host::ObjectIdList{old}));
        EXPECT_EQ(Record(old, L"KX_WAKU"), (host::StringList{L"100", L"A1"}));
        // Compared with the copy taken before the attempt, so this includes the project P1.
        EXPECT_EQ(FloorProjectLevel(old), records);
        EXPECT_EQ(host::GetVarReal(L"LTSCALE"), 100.0) << "no variable follows a frame not made";
        auto reference = db.OpenForRead<host::BlockReference>(old);
        auto block = db.OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The reference alone would not prove much; its block must still have contents as well.
        EXPECT_FALSE(block->EntityIds().empty()) << "the old frame still shows its border";
    }
}

// A plain TEST without the fixture: the check works on the text alone and needs neither drawing
// nor settings.
TEST(FramePaperName, OnlyPlainNamesNameAFrameDrawing)
{
    struct Case {
        const wchar_t* paper;
        bool plain;
    };
    // The name picks a file in the frame folder, so parts that could lead elsewhere are refused:
    // separators, a drive colon, and "." or "..". The empty name, a line break and the characters
    // * and | are refused as well. Spaces and Japanese text are fine.
    const Case cases[] = {
        {L"A1", true},     {L"A1縦", true},     {L"A0 wide", true}, {L"", false},
        {L".", false},     {L"..", false},      {L"..\\A1", false}, {L"sub/A1", false},
        {L"C:A1", false},  {L"A1\n", false},    {L"A*", false},     {L"a|b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.paper));
        EXPECT_EQ(IsPlainPaperName(c.paper), c.plain);
    }
}

TEST_F(DrawingFrameTest, TheCustomersScaleDimensionStyleIsMadeOnceAndMadeCurrent)
{
    host::Document& doc = NewDrawing();
    host::Database& db = doc.GetDatabase();
    // With false as the last argument the style is made but the current one stays. A result of 0
    // is success.
    ASSERT_EQ(MakeScaleDimStyle(L'A', 100, false), 0);
    auto styles = db.OpenForRead<host::DimStyleTable>(db.DimStyleTableId());
    const auto id = styles->GetId(L"A100");
    ASSERT_TRUE(id);
    // The table is closed before the style is read and before the next call, which works on the
    // same table.
    styles.Close();
    EXPECT_NE(db.CurrentDimStyle(), *id);
    {
        auto style = db.OpenForRead<host::DimStyleRecord>(*id);
        // The scale goes into DIMSCALE; sizes such as the gap of 0.625 stay unscaled in the
        // record.
        EXPECT_EQ(host::RealOf(style->Var(L"DIMSCALE")->value), 100.0);
        EXPECT_EQ(host::IntOf(style->Var(L"DIMTAD")->value), 1);
        EXPECT_EQ(host::RealOf(style->Var(L"DIMGAP")->value), 0.625);
        EXPECT_EQ(host::IdOf(style->Var(L"DIMTXSTY")->value), db.CurrentTextStyle());
        // A value that is no id becomes a null id here, so a missing arrow block fails the check
        // instead of stopping the test.
        EXPECT_FALSE(host::IdOf(style->Var(L"DIMBLK")->value).value_or(host::ObjectId{}).IsNull());
    }
    // The second call finds A100 and makes it current. The same id as before shows that no new
    // style took its place.
    ASSERT_EQ(MakeScaleDimStyle(L'A', 100, true), 0);
    EXPECT_EQ(db.CurrentDimStyle(), *id);
    ASSERT_EQ(MakeScaleDimStyle(L'A', 0.5, true), 0);
    auto again = db.OpenForRead<host::DimStyleTable>(db.DimStyleTableId());
    // The number is written in its shortest form: 100 gives A100 and 0.5 gives A0.5, without
    // trailing zeros.
    EXPECT_TRUE(again->Has(L"A0.5")) << "%g form";
}

}  // namespace
}  // namespace tarvo::testing
