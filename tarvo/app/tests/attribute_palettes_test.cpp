// The attribute bars' rules: which entities stand for parts, where the attribute bar goes beside
// the design-manager palette, the customer's classic bar, and KX_ATTREDIT_SEC3D reporting the
// listed parts to the 3D change queue.
#include "tarvo/app/shell/attribute_palettes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/ui/a_view.h"
#include "tarvo/app/attribute_frames.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/section/section_control.h"
#include "linked_section_fixture.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <memory>

namespace tarvo::testing {
namespace {

TEST(AttributeBarPlace, SitsInTheLowerPartOfTheDesignManager)
{
    struct Case {
        const char* what;
        host::RectPx manager;
        host::RectPx expected;
    };
    const Case cases[] = {
        {"1000 pixels high: 400 below its top, 600 high", {50, 100, 350, 1100},
         {50, 500, 350, 1100}},
        {"fractions are cut", {0, 0, 200, 333}, {0, 133, 200, 332}},
        {"no window: the default place", {}, kDefaultAttributeBarRect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::RectPx place = AttributeBarPlace(c.manager);
        EXPECT_EQ(place.left, c.expected.left);
        EXPECT_EQ(place.top, c.expected.top);
        EXPECT_EQ(place.right, c.expected.right);
        EXPECT_EQ(place.bottom, c.expected.bottom);
    }
}

TEST(AttributeBarCreateSize, TakesOffTheFrameEdgesWhereTheSizeAllows)
{
    struct Case {
        host::SizePx place;
        int osMajor;
        host::SizePx expected;
    };
    const Case cases[] = {
        {{300, 600}, 6, {289, 565}},  // border and caption, then the thicker edges
        {{300, 600}, 5, {297, 580}},  // older systems: border and caption only
        {{4, 16}, 6, {4, 16}},        // too small for any reduction
        {{4, 21}, 6, {4, 6}},         // too small for the first, not for the second
        {{10, 22}, 6, {7, 2}},        // the first reductions leave too little for the second
        {{13, 37}, 6, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.place.cx << " x " << c.place.cy << " on " << c.osMajor);
        const host::SizePx size = AttributeBarCreateSize(c.place, c.osMajor);
        EXPECT_EQ(size.cx, c.expected.cx);
        EXPECT_EQ(size.cy, c.expected.cy);
    }
}

class AttributeBarsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    void TearDown() override
    {
        DestroyAllPalettes();
        CSecCtrl::Clear();
        host::PumpUntilIdle();
        TarvoTest::TearDown();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    void Attach(host::ObjectId id, const host::StringList& record)
    {
        host::DocumentLock lock(*m_doc);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }
    // A 2D part: a line carrying a size record.
    host::ObjectId Part(const wchar_t* size)
    {
        const host::ObjectId id = Append(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        Attach(id, {L"1|機器A|1.0|", std::wstring(L"S120|") + size + L"|0|1|1|1|"});
        return id;
    }
    // The part's 3D block: a reference to the block "_KX_3D" followed by the part's handle.
    host::ObjectId Block3d(host::ObjectId part)
    {
        const std::wstring name = L"_KX_3D" + part.GetHandle().ToText();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = table->Add(std::make_unique<host::BlockRecord>(name)).value();
        }
        return Append(std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, block));
    }
    void Erase(host::ObjectId id)
    {
        auto object = host::OpenForWrite<host::DbObject>(id);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(), host::Status::Ok);
    }

    host::Document* m_doc = nullptr;
};

TEST_F(AttributeBarsTest, AThreeDBlockStandsForItsTwoDPartUntilThatIsErased)
{
    const host::ObjectId part = Part(L"200");
    const host::ObjectId block = Block3d(part);
    const host::ObjectId other = Part(L"250");
    const host::ObjectId plain = Append(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{0, 1, 0}));

    // Selection order is kept; the plain line carries no record and does not count.
    EXPECT_EQ(AttributePartsOf({other, plain, block}), (host::ObjectIdList{other, part}));

    Erase(part);
    EXPECT_EQ(AttributePartsOf({block}), host::ObjectIdList{}) << "the block has no record";
    Attach(block, {L"1|機器A|1.0|", L"S120|300|0|1|1|1|"});
    EXPECT_EQ(AttributePartsOf({block, other}), (host::ObjectIdList{block, other}));
}

TEST_F(AttributeBarsTest, TheAttributeBarListsThePartForItsThreeDBlock)
{
    const host::ObjectId part = Part(L"200");
    m_doc->SetPickFirst({Block3d(part)});
    AttrEdit();
    ASSERT_NE(AttributeBar2011(), nullptr);
    ASSERT_NE(AttributeBar2011()->GetRightPane(), nullptr);
    EXPECT_EQ(AttributeBar2011()->GetRightPane()->m_entityIds, host::ObjectIdList{part});
    EXPECT_EQ(ClassicAttributeBar(), nullptr);
}

TEST_F(AttributeBarsTest, TheRvmCustomerGetsTheClassicBarFromAttrEdit)
{
    Settings().rvmCustomer = true;
    const host::ObjectId part = Part(L"200");
    const host::ObjectId plain = Append(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{0, 1, 0}));
    m_doc->SetPickFirst({plain, part});
    AttrEdit();
    EXPECT_EQ(AttributeBar2011(), nullptr);
    ASSERT_NE(ClassicAttributeBar(), nullptr);
    EXPECT_TRUE(ClassicAttributeBar()->IsShown());
    EXPECT_TRUE(ClassicAttributeBar()->IsFloating());
    EXPECT_TRUE(ClassicAttributeBar()->CanDock(host::DockSide::Left));
    EXPECT_FALSE(ClassicAttributeBar()->CanDock(host::DockSide::Right));
    // The parts, and only they, became the pick-first set the entity pane read.
    EXPECT_EQ(m_doc->PickFirst(), host::ObjectIdList{part});
    EXPECT_EQ(ClassicAttributeBar()->GetFrame()->GetLeftPane()->LastShown(), part);

    // Nothing with a record picked: the classic bar is not opened by KX_ATTR_EDIT2 either.
    DestroyAllPalettes();
    m_doc->SetPickFirst({plain});
    AttrEdit2();
    EXPECT_EQ(ClassicAttributeBar(), nullptr);
}

TEST_F(AttributeBarsTest, TheAttributeBarFloatsBesideTheDesignManagerOrAtItsDefaultPlace)
{
    const host::ObjectId part = Part(L"200");
    const auto barRect = [] {
        const auto rect = AttributeBar2011()->FloatingRect();
        EXPECT_TRUE(rect.has_value());
        return rect.value_or(host::RectPx{});
    };

    // Without a design-manager window, and with nothing of a record picked: the default place
    // and an empty list.
    m_doc->SetPickFirst({Append(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{0, 1, 0}))});
    AttrEdit();
    ASSERT_NE(AttributeBar2011(), nullptr);
    EXPECT_TRUE(AttributeBar2011()->GetRightPane()->m_entityIds.empty());
    const host::SizePx defaultSize = AttributeBarCreateSize(kDefaultAttributeBarRect.Size(), 6);
    EXPECT_EQ(barRect().left, kDefaultAttributeBarRect.left);
    EXPECT_EQ(barRect().top, kDefaultAttributeBarRect.top);
    EXPECT_EQ(barRect().Width(), defaultSize.cx);
    EXPECT_EQ(barRect().Height(), defaultSize.cy);
    EXPECT_EQ(AttributeBar2011()->DockSides(), host::dock_side::kNone);

    // A new bar beside a design manager 1000 pixels high.
    DestroyAllPalettes();
    auto manager = std::make_unique<host::Window>();
    ASSERT_TRUE(manager->Create({.text = L"manager",
                                 .style = host::style::kPopup | host::style::kVisible,
                                 .rect = {50, 100, 350, 1100}}));
    RegisterPalette(PaletteKind::DesignManager, std::move(manager));
    m_doc->SetPickFirst({part});
    AttrEdit();
    ASSERT_NE(AttributeBar2011(), nullptr);
    EXPECT_EQ(barRect().left, 50);
    EXPECT_EQ(barRect().top, 500);
    EXPECT_EQ(barRect().Width(), 300 - 3 - 8);
    EXPECT_EQ(barRect().Height(), 600 - 20 - 15);
    EXPECT_EQ(AttributeBar2011()->GetRightPane()->m_entityIds, host::ObjectIdList{part});

    // Hidden and asked again: the same bar, its tool frame moved to the full place.
    CDockAttWnd_2011* bar = AttributeBar2011();
    bar->ShowBar(false);
    AttrEdit();
    EXPECT_EQ(AttributeBar2011(), bar);
    EXPECT_TRUE(bar->IsShown());
    const host::RectPx frame = bar->FloatingFrame()->Handle().ScreenRect();
    EXPECT_EQ(frame.left, 50);
    EXPECT_EQ(frame.top, 500);
    EXPECT_EQ(frame.Width(), 300);
    EXPECT_EQ(frame.Height(), 600);
}

TEST_F(AttributeBarsTest, EscapeHidesTheBar)
{
    m_doc->SetPickFirst({Part(L"200")});
    AttrEdit();
    ASSERT_NE(AttributeBar2011(), nullptr);
    host::Message escape{.window = AttributeBar2011()->GetFrame()->Handle(),
                         .id = host::msg::kKeyDown,
                         .wParam = 0x1B};
    EXPECT_TRUE(AttributeBar2011()->PreTranslate(escape));
    EXPECT_FALSE(AttributeBar2011()->IsShown());
}

TEST_F(AttributeBarsTest, Sec3DReportsEachListedPartThatStillExistsOnce)
{
    const host::ObjectId a = Part(L"200");
    const host::ObjectId b = Part(L"250");
    const host::ObjectId c = Part(L"300");
    auto pipe = std::make_unique<host::Window>();
    ASSERT_TRUE(pipe->Create({.text = L"pipe", .style = host::style::kPopup}));
    const host::WindowHandle pipeWindow = pipe->Handle();
    RegisterPalette(PaletteKind::Pipe, std::move(pipe));

    AttrEditSec3D();  // no attribute bar yet: nothing
    EXPECT_TRUE(PendingCalls().empty());

    const host::ObjectIdList elements = LinkToNewSection({a, b, c});
    m_doc->SetPickFirst({a, b, c});
    AttrEdit();
    Erase(b);
    ClearPendingCalls();
    host::Message drop;
    while (host::PeekNext(drop)) {
    }
    AttrEditSec3D();
    // Each report ran between a suspend and a resume that carried it into the linked sections:
    // the parts still there lost their section elements.
    EXPECT_FALSE(host::OpenForRead(elements[0]));
    EXPECT_TRUE(host::OpenForRead(elements[1]));
    EXPECT_FALSE(host::OpenForRead(elements[2]));
    EXPECT_TRUE(Queue3D().gbl3DParamList.empty());
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    host::Message posted;
    ASSERT_TRUE(host::PeekNext(posted, pipeWindow, host::msg::kCommand, host::msg::kCommand));
    EXPECT_EQ(posted.wParam, 239u);

    // In a section drawing of a plan nothing is reported.
    auto plan = host::DocumentManager::Get().New();
    ASSERT_TRUE(plan);
    CSecCtrl::Clear();
    CSecCtrl::RegisterPlan({*plan, {L"A"}, {m_doc}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_doc), host::Status::Ok);
    ClearPendingCalls();
    AttrEditSec3D();
    EXPECT_TRUE(PendingCalls().empty());
    EXPECT_FALSE(host::PeekNext(posted, pipeWindow, host::msg::kCommand, host::msg::kCommand));
}

}  // namespace
}  // namespace tarvo::testing
