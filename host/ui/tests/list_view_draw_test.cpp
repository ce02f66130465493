// List views beyond the report rows: custom-draw stages and what their answers do, the header
// bar of the report view, and the icon, small-icon and list layouts.
#include "host/ui/canvas.h"
#include "host/ui/custom_draw.h"
#include "host/ui/header_bar.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kYellow{255, 255, 0};

struct StageSeen {
    unsigned stage;
    int item;
    int subItem;
    friend bool operator==(const StageSeen&, const StageSeen&) = default;
};

// What the parent answers and changes at each stage.
struct DrawPlan {
    LResult prePaint = custom_draw::kDoDefault;
    LResult itemPrePaint = custom_draw::kDoDefault;
    int skipItem = -1;         // answers kSkipDefault for this item
    int colourItem = -1;       // gets red text on yellow
    int fontItem = -1;         // gets a 20-pixel font with kNewFont
    int fontNotKeptItem = -1;  // gets a font without kNewFont
    int skipSubItem = -1;      // of every item, in the sub-item stage
};

struct DrawLog {
    DrawPlan plan;
    std::vector<StageSeen> stages;
    std::vector<int> columnClicks;
    std::map<int, LResult> headerAnswers;
};

DrawLog& Log()
{
    static DrawLog log;
    return log;
}

Font BigFont()
{
    FontSpec spec;
    spec.height = -20;
    return Font{spec};
}

LResult DrawParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id != msg::kNotify)
        return DefaultProcedure(window, id, wParam, lParam);
    const auto* header = PointerFromParam<const NotifyHeader>(lParam);
    if (header->code == notify::kListColumnClick) {
        Log().columnClicks.push_back(PointerFromParam<const ListViewNotify>(lParam)->subItem);
        return 0;
    }
    if (header->code != notify::kCustomDraw) {
        const auto it = Log().headerAnswers.find(header->code);
        return it == Log().headerAnswers.end() ? 0 : it->second;
    }
    auto* n = PointerFromParam<NotifyCustomDraw>(lParam);
    Log().stages.push_back({n->drawStage, n->item, n->subItem});
    const DrawPlan& plan = Log().plan;
    switch (n->drawStage) {
        case custom_draw::kPrePaint:
            return plan.prePaint;
        case custom_draw::kItemPrePaint: {
            LResult answer = plan.itemPrePaint;
            if (n->item == plan.skipItem)
                answer |= custom_draw::kSkipDefault;
            if (n->item == plan.colourItem) {
                n->textRgb = kRed;
                n->backRgb = kYellow;
            }
            if (n->item == plan.fontItem || n->item == plan.fontNotKeptItem)
                n->canvas->Use(BigFont());
            if (n->item == plan.fontItem)
                answer |= custom_draw::kNewFont;
            return answer;
        }
        case custom_draw::kSubItemPrePaint:
            return n->subItem == plan.skipSubItem ? custom_draw::kSkipDefault
                                                  : custom_draw::kDoDefault;
        default:
            return 0;
    }
}

class ListViewDrawTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterWindowClass({.name = L"DrawParent", .proc = &DrawParentProc});
        Log() = DrawLog{};
        m_drawParent = NewWindow(
            {L"DrawParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 400, 300}, {}, 0, 0});
    }

    WindowHandle MakeList(unsigned view, RectPx rect = {0, 0, 300, 20 + 3 * 16})
    {
        const WindowHandle w =
            NewWindow({std::wstring(kListViewClass), L"", style::kChild | style::kVisible | view, 0,
                       rect, m_drawParent, 40, 0});
        EXPECT_TRUE(list.Bind(w));
        list.InsertColumn(0, L"Name", 120);
        list.InsertColumn(1, L"Size", 80);
        for (const wchar_t* name : {L"S-1", L"S-2", L"R-1"}) {
            const int item = list.InsertItem(list.Count(), name);
            list.SetItemText(item, 1, std::wstring(name) + L"-size");
        }
        return w;
    }

    std::vector<DrawOp> PaintTexts()
    {
        Log().stages.clear();
        const RectPx client = list.Handle().ClientRect();
        Canvas canvas(client.Width(), client.Height());
        Send(list.Handle(), msg::kPaint, WParamFromPointer(&canvas));
        m_picture = canvas.RenderToBitmap();
        std::vector<DrawOp> texts;
        for (const DrawOp& op : canvas.Recording()) {
            if (op.kind == DrawOpKind::Text)
                texts.push_back(op);
        }
        return texts;
    }

    static const DrawOp* TextOp(const std::vector<DrawOp>& ops, std::wstring_view text)
    {
        for (const DrawOp& op : ops) {
            if (op.text == text)
                return &op;
        }
        return nullptr;
    }

    WindowHandle m_drawParent;
    ListView list;
    Bitmap m_picture;
};

TEST_F(ListViewDrawTest, AsksAtTheStagesTheAnswersRequest)
{
    MakeList(style::kListViewReport);
    using namespace custom_draw;
    struct Case {
        const char* name;
        LResult prePaint;
        LResult itemPrePaint;
        std::vector<StageSeen> expected;
    };
    const Case cases[] = {
        {"default: pre-paint only", kDoDefault, kDoDefault, {{kPrePaint, -1, 0}}},
        {"items",
         kNotifyItemDraw,
         kDoDefault,
         {{kPrePaint, -1, 0}, {kItemPrePaint, 0, 0}, {kItemPrePaint, 1, 0}, {kItemPrePaint, 2, 0}}},
        {"items and post-paint",
         kNotifyItemDraw | kNotifyPostPaint,
         kDoDefault,
         {{kPrePaint, -1, 0},
          {kItemPrePaint, 0, 0},
          {kItemPrePaint, 1, 0},
          {kItemPrePaint, 2, 0},
          {kPostPaint, -1, 0}}},
        {"sub-items and item post-paint",
         kNotifyItemDraw,
         kNotifySubItemDraw | kNotifyPostPaint,
         {{kPrePaint, -1, 0},
          {kItemPrePaint, 0, 0},
          {kSubItemPrePaint, 0, 0},
          {kSubItemPrePaint, 0, 1},
          {kItemPostPaint, 0, 0},
          {kItemPrePaint, 1, 0},
          {kSubItemPrePaint, 1, 0},
          {kSubItemPrePaint, 1, 1},
          {kItemPostPaint, 1, 0},
          {kItemPrePaint, 2, 0},
          {kSubItemPrePaint, 2, 0},
          {kSubItemPrePaint, 2, 1},
          {kItemPostPaint, 2, 0}}},
        {"post-paint without items",
         kNotifyPostPaint,
         kDoDefault,
         {{kPrePaint, -1, 0}, {kPostPaint, -1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().plan = DrawPlan{c.prePaint, c.itemPrePaint};
        const std::vector<DrawOp> texts = PaintTexts();
        EXPECT_EQ(Log().stages, c.expected);
        EXPECT_NE(TextOp(texts, L"R-1-size"), nullptr) << "the default drawing still happens";
    }
}

TEST_F(ListViewDrawTest, SkipDefaultLeavesOutWhatItAnswers)
{
    MakeList(style::kListViewReport);
    Log().plan = DrawPlan{custom_draw::kSkipDefault};
    std::vector<DrawOp> texts = PaintTexts();
    EXPECT_EQ(TextOp(texts, L"S-1"), nullptr) << "skipped at pre-paint: nothing drawn";
    EXPECT_EQ(TextOp(texts, L"Name"), nullptr);

    Log().plan = DrawPlan{custom_draw::kNotifyItemDraw};
    Log().plan.skipItem = 1;
    texts = PaintTexts();
    EXPECT_NE(TextOp(texts, L"S-1"), nullptr);
    EXPECT_EQ(TextOp(texts, L"S-2"), nullptr);
    EXPECT_EQ(TextOp(texts, L"S-2-size"), nullptr);
    EXPECT_NE(TextOp(texts, L"R-1"), nullptr);

    Log().plan = DrawPlan{custom_draw::kNotifyItemDraw, custom_draw::kNotifySubItemDraw};
    Log().plan.skipSubItem = 1;
    texts = PaintTexts();
    EXPECT_NE(TextOp(texts, L"S-2"), nullptr);
    EXPECT_EQ(TextOp(texts, L"S-2-size"), nullptr);
}

TEST_F(ListViewDrawTest, ColoursAndAKeptFontApplyToTheirItemOnly)
{
    MakeList(style::kListViewReport);
    list.SetItemState(0, kListStateSelected, kListStateSelected);
    Log().plan = DrawPlan{custom_draw::kNotifyItemDraw};
    Log().plan.colourItem = 1;
    Log().plan.fontItem = 2;
    Log().plan.fontNotKeptItem = 0;
    const std::vector<DrawOp> texts = PaintTexts();

    const DrawOp* coloured = TextOp(texts, L"S-2");
    const DrawOp* colouredSub = TextOp(texts, L"S-2-size");
    ASSERT_NE(coloured, nullptr);
    ASSERT_NE(colouredSub, nullptr);
    EXPECT_EQ(coloured->textRgb, kRed);
    EXPECT_EQ(colouredSub->textRgb, kRed) << "item colours hold for the whole row";
    // Row 1 starts below the 20-pixel header and the 16-pixel row 0.
    EXPECT_EQ(m_picture.ColorAt(150, 20 + 16 + 8), kYellow);
    EXPECT_EQ(m_picture.ColorAt(150, 20 + 2 * 16 + 8), classic_color::kWindow);

    const DrawOp* selected = TextOp(texts, L"S-1");
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->textRgb, classic_color::kWindow) << "the selection's own colours";
    EXPECT_NE(selected->font.spec.height, -20) << "a font without kNewFont is not kept";

    const DrawOp* bigger = TextOp(texts, L"R-1");
    ASSERT_NE(bigger, nullptr);
    EXPECT_EQ(bigger->font.spec.height, -20);
    EXPECT_EQ(TextOp(texts, L"R-1-size")->font.spec.height, -20);
    EXPECT_EQ(TextOp(texts, L"S-2")->font.spec.height, selected->font.spec.height);
}

TEST_F(ListViewDrawTest, ReportViewShowsItsColumnsInAHeaderBar)
{
    const WindowHandle w = MakeList(style::kListViewReport);
    const WindowHandle header = w.Children().empty() ? WindowHandle{} : w.Children().front();
    ASSERT_EQ(header.ClassName(), kHeaderBarClass);
    HeaderBar bar;
    ASSERT_TRUE(bar.Bind(header));
    ASSERT_EQ(bar.Count(), 2);
    EXPECT_EQ(bar.Item(1), (HeaderItem{L"Size", 80, kHeaderFormatLeft}));
    list.SetColumnWidth(0, 90);
    EXPECT_EQ(bar.Item(0)->widthPx, 90);
    EXPECT_EQ(header.ClientRect().Width(), 300);
    w.Place({0, 0, 350, 100});
    EXPECT_EQ(header.ClientRect().Width(), 350) << "the header spans the list view";

    // A click on a title is a column click for the list view's parent.
    Send(header, msg::kLeftButtonDown, 0, static_cast<LParam>(MakeWParam(120, 5)));
    Send(header, msg::kLeftButtonUp, 0, static_cast<LParam>(MakeWParam(120, 5)));
    EXPECT_EQ(Log().columnClicks, (std::vector<int>{1}));

    // Dragging the first divider moves the column; a parent refusing the track keeps it.
    Send(header, msg::kLeftButtonDown, 0, static_cast<LParam>(MakeWParam(90, 5)));
    Send(header, msg::kMouseMove, 0, static_cast<LParam>(MakeWParam(110, 5)));
    Send(header, msg::kLeftButtonUp, 0, static_cast<LParam>(MakeWParam(110, 5)));
    EXPECT_EQ(list.ColumnWidth(0), 110);
    EXPECT_EQ(list.HitTest({115, 20 + 4}), 0);

    Log().headerAnswers[notify::kHeaderTrack] = 1;
    Send(header, msg::kLeftButtonDown, 0, static_cast<LParam>(MakeWParam(110, 5)));
    Send(header, msg::kMouseMove, 0, static_cast<LParam>(MakeWParam(150, 5)));
    Send(header, msg::kLeftButtonUp, 0, static_cast<LParam>(MakeWParam(150, 5)));
    EXPECT_EQ(list.ColumnWidth(0), 110);
    EXPECT_EQ(bar.Item(0)->widthPx, 110);
    bar.Unbind();
}

TEST_F(ListViewDrawTest, OtherViewsLayItemsOutWithoutAHeader)
{
    struct Case {
        const char* name;
        unsigned view;
        RectPx client;
        int item;
        RectPx bounds;
        RectPx icon;
        RectPx label;
    };
    const Case cases[] = {
        // 76 x 64 cells, two to a 160-pixel row; a 32-pixel image over the label.
        {"icon",
         style::kListViewIcon,
         {0, 0, 160, 200},
         2,
         {0, 64, 76, 128},
         {22, 66, 54, 98},
         {0, 100, 76, 128}},
        {"icon, second in row",
         style::kListViewIcon,
         {0, 0, 160, 200},
         1,
         {76, 0, 152, 64},
         {98, 2, 130, 34},
         {76, 36, 152, 64}},
        // 120-pixel cells, two to a row.
        {"small icon",
         style::kListViewSmallIcon,
         {0, 0, 250, 200},
         2,
         {0, 16, 120, 32},
         {2, 16, 18, 32},
         {20, 16, 120, 32}},
        // Columns of as many rows as fit (two of 16 in 40 pixels), as wide as column 0.
        {"list",
         style::kListViewList,
         {0, 0, 300, 40},
         2,
         {120, 0, 240, 16},
         {122, 0, 138, 16},
         {140, 0, 240, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowHandle w = MakeList(c.view, c.client);
        EXPECT_TRUE(w.Children().empty()) << "only the report view has a header bar";
        EXPECT_EQ(list.ItemRect(c.item, kListRectBounds), c.bounds);
        EXPECT_EQ(list.ItemRect(c.item, kListRectIcon), c.icon);
        EXPECT_EQ(list.ItemRect(c.item, kListRectLabel), c.label);
        EXPECT_EQ(list.HitTest({c.bounds.left + 5, c.bounds.top + 5}), c.item);
        list.SetItemState(c.item, kListStateSelected, kListStateSelected);
        const std::vector<DrawOp> texts = PaintTexts();
        const wchar_t* const names[] = {L"S-1", L"S-2", L"R-1"};
        const DrawOp* label = TextOp(texts, names[c.item]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textRgb, classic_color::kWindow) << "drawn selected";
        EXPECT_EQ(m_picture.ColorAt(c.label.right - 3, c.label.bottom - 3), (Rgb{0, 0, 128}));
        EXPECT_EQ(TextOp(texts, L"S-1-size"), nullptr) << "no sub-items outside the report";
        list.Unbind();
        w.Destroy();
    }
}

// The owner of an icon view places each cell and sets their size; the images come from the
// normal image list, as large as its images.
TEST_F(ListViewDrawTest, IconViewCellsGoWhereTheOwnerPutsThemWithTheirImages)
{
    MakeList(style::kListViewIcon, {0, 0, 300, 300});
    ImageList icons;
    ASSERT_TRUE(icons.Create(64, 64, image_list::kColor));
    ASSERT_EQ(icons.Add(Bitmap(64, 64, {255, 0, 0, 255})), 0);
    list.SetImageList(kListImageNormal, &icons);
    list.SetIconSpacing(89, 104);
    ASSERT_TRUE(list.SetItemImage(1, 0));
    ASSERT_TRUE(list.SetItemPosition(1, {105, 8}));

    EXPECT_EQ(list.ItemPosition(1), (PointPx{105, 8}));
    EXPECT_EQ(list.ItemPosition(2), (PointPx{178, 0})) << "unplaced items keep the layout";
    EXPECT_EQ(list.ItemRect(1, kListRectBounds), (RectPx{105, 8, 194, 112}));
    EXPECT_EQ(list.ItemRect(1, kListRectIcon), (RectPx{117, 10, 181, 74}));
    EXPECT_EQ(list.ItemRect(1, kListRectLabel), (RectPx{105, 76, 194, 112}));
    EXPECT_EQ(list.HitTest({110, 20}), 1);
    EXPECT_FALSE(list.SetItemPosition(7, {0, 0}));
    EXPECT_EQ(list.ItemPosition(7), std::nullopt);

    PaintTexts();
    EXPECT_EQ(m_picture.ColorAt(150, 40), (Rgb{255, 0, 0})) << "the image itself, not a box";
    list.SetIconSpacing(0, 0);
    EXPECT_EQ(list.ItemRect(2, kListRectBounds), (RectPx{152, 0, 228, 64})) << "default cells";
    list.SetImageList(kListImageNormal, nullptr);
}

}  // namespace
}  // namespace host::test
