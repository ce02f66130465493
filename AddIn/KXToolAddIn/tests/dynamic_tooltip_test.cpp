// Dynamic tooltips through the drawing's input points: a computed point over a program entity
// shows its tooltip while the dynamic-display box is checked; an unchecked box, a point not
// computed or an entity without the program's records show none; the monitor is attached only
// while dynamic tooltips are on, and detached again.
#include "AddIn/KXToolAddIn/tooltips/dynamic_tooltip.h"

#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "AddIn/KXToolAddIn/tooltips/tooltip_definitions.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <memory>

namespace {

class DynamicTooltipTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        kxtool::LoadedTooltipDefinitions() = kxtool::ParseTooltipDefinitions(
            {{L"PIPEP", L"配管部品", L"S120", L"口径", L"LAYER", L"画層"}}, {});
        kxtool::LoadedOptions().dynamicTooltip = 2;
        ASSERT_TRUE(kxtool::StartStatusBar(host::PathToText(SettingsFile())));
    }
    void TearDown() override
    {
        kxtool::StopDynamicTooltips();
        kxtool::StopStatusBar();
        kxtool::LoadedTooltipDefinitions() = {};
        kxtool::LoadedOptions() = {};
        ToolFixture::TearDown();
    }
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::ObjectId AddPiece(bool linked)
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(db, app);
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        if (linked)
            EXPECT_EQ(line->SetXData({{1001, std::wstring(L"KX_LINK")},
                                      {1000, std::wstring(L"1|給水|")},
                                      {1001, std::wstring(L"KX_ATTR")},
                                      {1000, std::wstring(L"3|VALVE|1|")},
                                      {1000, std::wstring(L"S120|25|1|0|99|1|")}}),
                      host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(line));
    }
    std::wstring TooltipAt(host::ObjectId entity, bool computed)
    {
        host::InputPoint point;
        point.doc = &Doc();
        point.computed = computed;
        point.underCursor.push_back({entity});
        return host::InputPoints().Process(point).tooltip;
    }
};

TEST_F(DynamicTooltipTest, AComputedPointOverAProgramEntityShowsItsTooltipWhileTheBoxIsChecked)
{
    const host::ObjectId piece = AddPiece(true);
    const host::ObjectId plain = AddPiece(false);
    kxtool::AttachDynamicTooltips();
    kxtool::StatusBar()->SetDynamicTips(true);
    EXPECT_EQ(TooltipAt(piece, true), L"配管部品\n\n口径：25\n画層：0");
    EXPECT_EQ(TooltipAt(piece, false), L"") << "a point not computed";
    EXPECT_EQ(TooltipAt(plain, true), L"") << "no records";
    kxtool::StatusBar()->SetDynamicTips(false);
    EXPECT_EQ(TooltipAt(piece, true), L"") << "the box unchecked";
    kxtool::StatusBar()->SetDynamicTips(true);
    kxtool::DetachDynamicTooltips();
    EXPECT_EQ(TooltipAt(piece, true), L"") << "detached";
}

TEST_F(DynamicTooltipTest, WithDynamicTooltipsOffNoMonitorIsAttached)
{
    const host::ObjectId piece = AddPiece(true);
    kxtool::LoadedOptions().dynamicTooltip = 0;
    kxtool::AttachDynamicTooltips();
    kxtool::StatusBar()->SetDynamicTips(true);
    EXPECT_EQ(TooltipAt(piece, true), L"");
}

}  // namespace
