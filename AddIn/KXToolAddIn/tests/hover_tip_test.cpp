// Hover tips drawn on the drawing view: a block's outline from the main plug-in's group, its
// hover-tip text on leaders, drawn once per target; a route segment with its length points gets
// its length dimension, one without them the sentence that says so; erasing forgets the target.
// The message filter shows tips on mouse moves over the view while dynamic tooltips are off and
// the dynamic-display box is checked; with Ctrl the parts of the target's route are outlined too.
#include "AddIn/KXToolAddIn/tooltips/hover_tip.h"

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/app/message_filter.h"
#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <memory>
#include <vector>

namespace {

using TakeCallsFn = void (*)(std::wstring&);

// A point to be drawn inside a block definition. The layer is a pointer to the shared layer-name
// variable, read when AddBlock creates the point; the position is in block coordinates, so the
// reference's insertion point is added to it.
struct Mark {
    const std::wstring* layer;
    host::Point3d at;
};

// Tips are drawn on the real view and checked from three sides: the pixels left on the canvas, the
// calls logged by the stub loaded in place of the main plug-in, and the remembered target. The
// helpers build blocks with the marks and records that the tip text is made from. Calls empties
// the log it returns, so the order in which a test reads it matters.
class HoverTipTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        LoadStub(KX_MAIN_STUB_PATH);
        kxtool::HoverTables& tables = kxtool::LoadedHoverTables();
        // The first field of a block's KX_LINK record chooses the list: pumps written with 0 use
        // this one and route pieces written with 1 the next. KK and RT are the name prefixes the
        // rows apply to.
        tables.tipLists[0] = {{L"S001,S002", L"名称,型式", L"KK"}};
        tables.tipLists[1] = {{L"S120,S304", L"口径,長さ", L"RT"}};
        (void)Calls();
    }
    void TearDown() override
    {
        // Keys, status bar, options, tip and tables outlive a test, so each is put back before the
        // base fixture closes down. A target left behind would make a later ShowHoverTip for it
        // return false.
        host::ReleaseAllKeys();
        kxtool::StopStatusBar();
        kxtool::LoadedOptions() = {};
        kxtool::EraseHoverTip();
        kxtool::LoadedHoverTables() = {};
        ToolFixture::TearDown();
    }
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    // Takes the log and leaves it empty, so each check sees the calls made since the previous one.
    // The text is also empty when the stub does not export the function.
    std::wstring Calls()
    {
        std::wstring log;
        if (const auto take = host::FindExportAs<TakeCallsFn>(m_stub, "MainStubTakeCalls"))
            take(log);
        return log;
    }
    // A reference of a new block of that name at `at`, with its marks and records.
    host::ObjectId AddBlock(const wchar_t* name, const host::Point3d& at, const wchar_t* link,
                            std::vector<std::wstring> attributes, const std::vector<Mark>& marks)
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(db, app);
        const host::ObjectId block = *host::OpenForWrite<host::BlockTable>(db.BlockTableId())
                                          ->Add(std::make_unique<host::BlockRecord>(name));
        {
            // The block record is open for writing only inside this scope, so it is closed again
            // before a reference to the block is created.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            // The body line gives even a block without marks something to outline and to hit. For
            // the pump inserted at (400, 400) it runs from (400, 350) to (1400, 350), which is why
            // the filter test moves the cursor to (600, 350).
            auto body =
                std::make_unique<host::Line>(host::Point3d(0, -50, 0), host::Point3d(1000, -50, 0));
            (void)record->AppendEntity(std::move(body));
            for (const Mark& mark : marks) {
                auto point = std::make_unique<host::PointEntity>(mark.at);
                (void)point->SetLayer(*mark.layer);
                (void)record->AppendEntity(std::move(point));
            }
        }
        auto reference = std::make_unique<host::BlockReference>(at, block);
        host::CodedList xdata{{1001, std::wstring(L"KX_LINK")},
                              {1000, std::wstring(link)},
                              {1001, std::wstring(L"KX_ATTR")}};
        for (std::wstring& attribute : attributes)
            xdata.push_back({1000, std::move(attribute)});
        EXPECT_EQ(reference->SetXData(xdata), host::Status::Ok);
        return *host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId())
                    ->AppendEntity(std::move(reference));
    }
    host::ObjectId AddPump()
    {
        return AddBlock(L"KK123-01", {400, 400, 0}, L"0|1|",
                        {L"S001|ポンプ|1|0|", L"S002|VP-40|1|0|"}, {});
    }
    // A mouse move over the view at the drawing point, through the add-in's message filter.
    void MoveTo(const host::Point3d& at)
    {
        // The message carries screen coordinates, so the drawing point goes first to a pixel of
        // the view and then to the screen. The filter is called directly; no message loop has to
        // run.
        const host::WindowHandle view = Doc().ViewHandle();
        host::Message move{
            view, host::msg::kMouseMove, 0, 0, 0, view.ToScreen(host::WorldToPixel(0, at))};
        kxtool::FilterToolMessage(move);
    }
    static int OutlinesAsked(const std::wstring& log)
    {
        // Each outline request logs the function's name once, so counting the name counts the
        // requests. The search resumes one character after each hit.
        int count = 0;
        for (std::size_t at = log.find(L"KXAddinMakeKXGroup"); at != std::wstring::npos;
             at = log.find(L"KXAddinMakeKXGroup", at + 1))
            ++count;
        return count;
    }
    // Pixels of the view that are not white.
    static int InkedPixels()
    {
        // -1 means there was no canvas or a row could not be read, which keeps a failed reading
        // apart from a truly blank view.
        const host::Canvas* canvas = host::DrawingViewCanvas();
        if (canvas == nullptr)
            return -1;
        const host::SizePx size = canvas->Size();
        std::vector<host::Rgba> row(static_cast<std::size_t>(size.cx));
        int inked = 0;
        for (int y = 0; y < size.cy; ++y) {
            if (!canvas->ReadRenderedRow(y, row))
                return -1;
            // One channel below 200 is enough to count, so coloured lines are included while
            // pixels close to white, such as faint edges, are not.
            for (const host::Rgba& pixel : row)
                inked += pixel.r < 200 || pixel.g < 200 || pixel.b < 200 ? 1 : 0;
        }
        return inked;
    }
};

TEST_F(HoverTipTest, ANewTargetIsOutlinedAndTippedOnceAndErasingForgetsIt)
{
    const host::ObjectId pump = AddPump();
    ASSERT_TRUE(host::RepaintDrawingView());
    // The view's own content is counted first; the later checks compare with this figure and do
    // not assume zero.
    const int blank = InkedPixels();
    ASSERT_GE(blank, 0);
    ASSERT_TRUE(kxtool::ShowHoverTip({pump, {400, 400, 0}}, false));
    EXPECT_EQ(Calls(), L"KXAddinMakeKXGroup 1\n") << "the outline comes from the main plug-in";
    EXPECT_GT(InkedPixels(), blank + 200) << "outline, leader and text are on the view";
    ASSERT_TRUE(host::DrawingViewCanvas()->SavePng(host::PathToText(m_root / "hover_tip.png")));

    // The cursor has moved by 10 but the block is the same, so the call returns false and asks for
    // no second outline.
    EXPECT_FALSE(kxtool::ShowHoverTip({pump, {410, 400, 0}}, false)) << "the same target";
    EXPECT_EQ(Calls(), L"");
    EXPECT_EQ(kxtool::HoverTarget(), pump);

    kxtool::EraseHoverTip();
    EXPECT_TRUE(kxtool::HoverTarget().IsNull());
    EXPECT_EQ(InkedPixels(), blank) << "the repaint takes the tip away";
    EXPECT_TRUE(kxtool::ShowHoverTip({pump, {400, 400, 0}}, false)) << "drawn again once forgotten";
}

TEST_F(HoverTipTest, AShownTipIsNotedInTheTranscriptOncePerTarget)
{
    const host::ObjectId pump = AddPump();
    host::Transcript::Get().Clear();
    ASSERT_TRUE(kxtool::ShowHoverTip({pump, {400, 400, 0}}, false));
    (void)kxtool::ShowHoverTip({pump, {410, 400, 0}}, false);
    std::wstring expected = L"tooltip: " + kxtool::HoverTipFor(pump);
    // The transcript keeps a tip on one line, with each line break written as a backslash and n.
    // The replacement is two characters long, so the search moves on by 2.
    for (std::size_t at = 0; (at = expected.find(L'\n', at)) != std::wstring::npos; at += 2)
        expected.replace(at, 1, L"\\n");
    // The whole transcript is compared, so a second line from the repeated call would fail here.
    EXPECT_EQ(host::Transcript::Get().Lines(), (std::vector<std::wstring>{expected}));
    host::Transcript::Get().Clear();
}

TEST_F(HoverTipTest, WhileDocumentActivationIsDisabledErasingLeavesTheViewAndForgetsTheTarget)
{
    const host::ObjectId pump = AddPump();
    ASSERT_TRUE(host::RepaintDrawingView());
    const int blank = InkedPixels();
    ASSERT_TRUE(kxtool::ShowHoverTip({pump, {400, 400, 0}}, false));
    const int tipped = InkedPixels();
    ASSERT_EQ(host::DocumentManager::Get().DisableActivation(), host::Status::Ok);
    // The target is forgotten at once, but the drawn tip stays on the canvas because the repaint
    // is left out.
    kxtool::EraseHoverTip();
    EXPECT_EQ(InkedPixels(), tipped) << "no repaint while activation is disabled";
    EXPECT_TRUE(kxtool::HoverTarget().IsNull());
    ASSERT_EQ(host::DocumentManager::Get().EnableActivation(), host::Status::Ok);
    // The same block can be tipped again because the target was cleared. The erase that follows
    // may repaint, which also removes the ink left from the first tip.
    ASSERT_TRUE(kxtool::ShowHoverTip({pump, {400, 400, 0}}, false));
    kxtool::EraseHoverTip();
    EXPECT_EQ(InkedPixels(), blank);
}

TEST_F(HoverTipTest, AnObjectWithoutHoverTipTextDrawsNothing)
{
    // No tip row lists a prefix that fits ZZ1, and the block has no attributes, so the text is
    // empty. The empty log below shows that no outline is asked for in that case.
    const host::ObjectId bare = AddBlock(L"ZZ1", {400, 400, 0}, L"0|1|", {}, {});
    EXPECT_FALSE(kxtool::ShowHoverTip({bare, {400, 400, 0}}, false));
    EXPECT_EQ(Calls(), L"");
    EXPECT_EQ(kxtool::HoverTipFor(bare), L"");
}

TEST_F(HoverTipTest, ARouteSegmentShowsItsLengthOrSaysWhichPointsItLacks)
{
    const std::vector<std::wstring> attributes = {L"S120|50|1|0|", L"S304|1000|1|0|"};
    // Two kinds of points are told apart by their layer alone; both pairs sit at the same ends, 0
    // and 1000.
    const Mark connects[] = {{&KXCONECT_LAYER, {0, 0, 0}}, {&KXCONECT_LAYER, {1000, 0, 0}}};
    const Mark lengths[] = {{&KXLENGTH_LAYER, {0, 0, 0}}, {&KXLENGTH_LAYER, {1000, 0, 0}}};
    struct Case {
        const wchar_t* name;
        std::vector<Mark> marks;
        const wchar_t* tip;
    };
    // With both pairs present the text lists the values from S120 and S304. Without length points
    // it says 全長点がありません, and without connection points 接続点がありません. Either sentence is still shown
    // as a tip, so ShowHoverTip returns true in all three cases.
    const Case cases[] = {
        {L"RT-P1", {connects[0], connects[1], lengths[0], lengths[1]}, L"口径50  長さ1000"},
        {L"RT-P2", {connects[0], connects[1]}, L"全長点がありません"},
        {L"RT-P3", {lengths[0], lengths[1]}, L"接続点がありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // Earlier pieces stay in the drawing at the same place. Each case has its own block name
        // because AddBlock adds a new definition every time.
        const host::ObjectId piece =
            AddBlock(c.name, {100, 200, 0}, L"1|給水|", attributes, c.marks);
        ASSERT_TRUE(host::RepaintDrawingView());
        EXPECT_EQ(kxtool::HoverTipFor(piece), c.tip);
        EXPECT_TRUE(kxtool::ShowHoverTip({piece, {500, 200, 0}}, false));
        EXPECT_TRUE(host::DrawingViewCanvas()->SavePng(
            host::PathToText(m_root / (std::wstring(c.name) + L".png"))));
    }
}

TEST_F(HoverTipTest, TheFilterTipsTheBlockUnderTheCursorOnlyWhileDynamicTooltipsAreOff)
{
    const host::ObjectId pump = AddPump();
    ASSERT_TRUE(kxtool::StartStatusBar(host::PathToText(SettingsFile())));
    CMeStatusBar* bar = kxtool::StatusBar();
    ASSERT_NE(bar, nullptr);
    // The box is checked here, so the dynamic tooltip option alone holds the tip back. The next
    // step swaps the two: option off, box unchecked.
    kxtool::LoadedOptions().dynamicTooltip = 2;
    bar->SetDynamicTips(true);
    MoveTo({600, 350, 0});
    EXPECT_TRUE(kxtool::HoverTarget().IsNull()) << "dynamic tooltips show the data instead";

    kxtool::LoadedOptions().dynamicTooltip = 0;
    bar->SetDynamicTips(false);
    MoveTo({600, 350, 0});
    EXPECT_TRUE(kxtool::HoverTarget().IsNull()) << "the dynamic-display box is unchecked";

    bar->SetDynamicTips(true);
    MoveTo({600, 350, 0});
    EXPECT_EQ(kxtool::HoverTarget(), pump);
    MoveTo({602, 350, 0});
    // The log has not been read since the pump was added, so the count of 1 also proves that the
    // two blocked moves asked for no outline.
    EXPECT_EQ(OutlinesAsked(Calls()), 1) << "drawn once for the target";
    // This point is far from the body line, so no block lies under the cursor and the filter
    // erases the tip.
    MoveTo({3000, 3000, 0});
    EXPECT_TRUE(kxtool::HoverTarget().IsNull()) << "off program blocks the tip goes";
}

TEST_F(HoverTipTest, WithCtrlThePartsOfTheTargetsRouteAreOutlinedToo)
{
    const std::vector<std::wstring> attributes = {L"S120|50|1|0|", L"S304|1000|1|0|"};
    const std::vector<Mark> marks = {{&KXCONECT_LAYER, {0, 0, 0}},
                                     {&KXCONECT_LAYER, {1000, 0, 0}},
                                     {&KXLENGTH_LAYER, {0, 0, 0}},
                                     {&KXLENGTH_LAYER, {1000, 0, 0}}};
    // The first piece runs from x 100 to 1100, and the second is inserted at 1100. Their
    // connection points meet there, and that makes them parts of one route.
    const host::ObjectId first = AddBlock(L"RT-P1", {100, 600, 0}, L"1|給水|", attributes, marks);
    (void)AddBlock(L"RT-P2", {1100, 600, 0}, L"1|給水|", attributes, marks);
    ASSERT_TRUE(kxtool::ShowHoverTip({first, {500, 600, 0}}, false));
    EXPECT_EQ(OutlinesAsked(Calls()), 1);
    // Without this erase the next call would find the same target and return false, whatever the
    // Ctrl flag says. Reading the log above has already set the count back to zero.
    kxtool::EraseHoverTip();
    ASSERT_TRUE(kxtool::ShowHoverTip({first, {500, 600, 0}}, true));
    EXPECT_GE(OutlinesAsked(Calls()), 2) << "the target and the piece it touches";
}

TEST_F(HoverTipTest, AnAnonymousBlockIsReadByThePartNameItKeeps)
{
    // The name *U7 fits no prefix in the tip lists, so by its own name this block would have no
    // tip.
    const host::ObjectId pump = AddBlock(L"*U7", {400, 400, 0}, L"0|1|", {L"S001|ポンプ|1|0|"}, {});
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        (void)host::RegisterApp(db, L"KX_ELEMENT");
        // The id is copied out so that the reference, opened for reading in the if below, is
        // closed before the block record is opened for writing.
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(pump))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(record);
        // The part name goes on the block definition and not on the reference. Cut at its hyphen,
        // KK123-01 fits the KK row again.
        ASSERT_EQ(record->SetXData(
                      {{1001, std::wstring(L"KX_ELEMENT")}, {1000, std::wstring(L"KK123-01")}}),
                  host::Status::Ok);
    }
    // The block carries no S002, so its label 型式 is left out together with the value.
    EXPECT_EQ(kxtool::HoverTipFor(pump), L"名称ポンプ");
}

}  // namespace
