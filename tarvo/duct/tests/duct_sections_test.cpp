// The duct linked-section commands: the shared routines or the plan's own list, the rebuild that
// drops erased routes, the section of the route being drawn, and the wait for the plan document.
#include "tarvo/duct/commands/duct_sections.h"

#include "tarvo/common/section/section_levels.h"
#include "tarvo/app/tests/linked_section_fixture.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_commands.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_plan_wait.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/ui/clock.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <variant>

namespace tarvo::testing {
namespace {

using duct::DuctCommands;
using duct::DuctPaletteGlobals;
using duct::SectionDirectionAngle;
using duct::SectionReferenceCoordinate;

TEST(DuctSectionDirection, AngleAndReferenceCoordinateByCode)
{
    struct Case {
        const wchar_t* code;
        double cornerDeg;
        int angleDeg;
        double reference;  // for the insert point (300, 700)
    };
    const Case cases[] = {
        {L"A", 0, 0, 300},      {L"B", 0, 270, 700}, {L"C", 0, 180, -300}, {L"D", 0, 90, -700},
        {L"F", 0, 0, 300},      {L"", 0, 0, 300},    {L"A", 30, 0, 300},  // the corner angle counts
                                                                          // only for "F"
        {L"F", 90.7, -90, 700},  // subtracted as an integer; the point turned with it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " " + std::to_string(c.cornerDeg));
        const int angle = SectionDirectionAngle(c.code, c.cornerDeg);
        EXPECT_EQ(angle, c.angleDeg);
        EXPECT_NEAR(SectionReferenceCoordinate({300, 700, 0}, angle), c.reference, 1e-9);
    }
}

// A plan with its linked section, the duct palette beside it and a duct section drawer that
// records what it is given and reports a section extent.
class DuctSectionsTest : public LinkedSectionTest {
protected:
    void SetUp() override
    {
        LinkedSectionTest::SetUp();
        ASSERT_TRUE(m_host.Create(
            {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 600, 300}}));
        m_palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
        ASSERT_TRUE(m_palette->CreateModeless(&m_host));
        SectionMakerRegistry().ductDrawer = [this](SectionDrawing& d, SectionWork&) {
            drawn.push_back(d.objects);
            d.extents[0].AddPoint({100, -200, 0});
            d.extents[0].AddPoint({900, 4000, 0});
        };
    }
    void UseOwnList(const std::string& more = "")
    {
        UseSettingsText("", "SECTION_ALL_CREATE=NO\n" + more);
    }

    static void RunCommand(const wchar_t* name)
    {
        const duct::DuctCommandRoutine run = duct::DuctCommandHandler(name);
        ASSERT_NE(run, nullptr);
        run();
    }
    static std::vector<std::wstring> Sent(host::Document& doc)
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : doc.PendingStrings())
            sent.push_back(pending.text);
        doc.PendingStrings().clear();
        return sent;
    }
    // The base lines and "FL±0" texts of the section drawing.
    struct Frame {
        std::vector<std::pair<double, double>> lines;  // from x, to x, all at y 0
        std::vector<double> textXs;
    };
    Frame SectionFrame() const
    {
        Frame frame;
        auto space = host::OpenForRead<host::BlockRecord>(section->GetDatabase().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() == kSectionLineLayer)
                frame.lines.push_back({line->Start().x, line->End().x});
            else if (auto text = host::OpenForRead<host::Text>(id);
                     text && text->Layer() == kSectionTextLayer && text->TextString() == L"FL±0")
                frame.textXs.push_back(text->AlignmentPoint().x);
        }
        return frame;
    }
    static void Erase(host::ObjectId id)
    {
        auto object = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(), host::Status::Ok);
    }

    std::vector<host::ObjectIdList> drawn;
    CDuctView* m_palette = nullptr;

private:
    host::Window m_host;
};

TEST_F(DuctSectionsTest, WithoutTheSwitchOffTheSharedRoutinesMakeTheSection)
{
    for (const char* options : {"", "SECTION_ALL_CREATE=YES\n"}) {
        SCOPED_TRACE(options);
        UseSettingsText("", options);
        log.clear();
        PlanRecord().sectionHandles.clear();
        Pick({duct});
        RunCommand(L"KX_DUCT_CONST");
        // The shared maker of route kind 2 drew it; the own drawer was not used.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), (MakerCall{L"duct", {HandleOf(duct)}}));
        EXPECT_TRUE(drawn.empty());
    }
}

TEST_F(DuctSectionsTest, TheSharedRebuildDrawsDuctsThroughTheRefreshOnceRegistered)
{
    UseSettingsText("", "");
    PlanRecord().sectionHandles = {HandleOf(duct)};
    RunCommand(L"KX_DUCT_RECONST");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), (MakerCall{L"duct", {HandleOf(duct)}}));
    EXPECT_TRUE(drawn.empty());

    // The plug-in's own duct maker, as registered at load.
    DuctView_RegisterSectionMaker();
    log.clear();
    RunCommand(L"KX_DUCT_RECONST");
    EXPECT_EQ(drawn, (std::vector<host::ObjectIdList>{{duct}}));
    ASSERT_TRUE(Sections().extents.IsValid());
    EXPECT_DOUBLE_EQ(Sections().extents.Max().x, 900.0);
}

TEST_F(DuctSectionsTest, OwnListKeepsEquipmentAndRoutePartsAndDrawsThemWithTheirFrame)
{
    UseOwnList();
    const host::LockMode before = section->CurrentLock();
    Pick({pipe, duct, fan, rack});
    RunCommand(L"KX_DUCT_CONST");

    // Drawn at selection and again by the rebuild, from the list kept in step.
    const host::ObjectIdList kept{duct, fan};
    EXPECT_EQ(drawn, (std::vector<host::ObjectIdList>{kept, kept}));
    EXPECT_EQ(PlanRecord().sectionHandles, Handles(kept));
    EXPECT_TRUE(log.empty());
    ExpectPlanBack(before);

    // The base line spans the plan's width both ways; the text ends where the section begins.
    const double planRight = host::DrawingExtentsMax(plan->GetDatabase()).x;
    const Frame frame = SectionFrame();
    ASSERT_FALSE(frame.lines.empty());
    EXPECT_DOUBLE_EQ(frame.lines.front().first, -planRight);
    EXPECT_DOUBLE_EQ(frame.lines.front().second, planRight);
    ASSERT_FALSE(frame.textXs.empty());
    EXPECT_NEAR(frame.textXs.front(), 100.0, 1e-9);

    // A second run adds no handle twice.
    Pick({fan, duct});
    RunCommand(L"KX_DUCT_CONST");
    EXPECT_EQ(PlanRecord().sectionHandles, Handles(kept));
}

TEST_F(DuctSectionsTest, SeparateDocumentsRecordNothingAndOnlyRebuild)
{
    UseOwnList("断面連動=MDI\n");
    PlanRecord().sectionHandles = {HandleOf(flexDuct)};
    Pick({duct, fan});
    RunCommand(L"KX_DUCT_CONST");
    EXPECT_EQ(PlanRecord().sectionHandles, (std::vector<std::wstring>{HandleOf(flexDuct)}));
    EXPECT_EQ(drawn, (std::vector<host::ObjectIdList>{{flexDuct}}));
}

TEST_F(DuctSectionsTest, ACancelledOrEmptySelectionEndsTheCommand)
{
    UseOwnList();
    PlanRecord().sectionHandles = {HandleOf(duct)};
    host::InputQueue::Get().Push(host::EnterKey{});
    RunCommand(L"KX_DUCT_CONST");
    RunCommand(L"KX_DUCT_CONST");  // the empty queue cancels
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(SectionFrame().lines.empty());
}

TEST_F(DuctSectionsTest, RebuildDropsErasedNeighboursInOneRunAndDrawsTheRest)
{
    UseOwnList();
    const std::wstring unknown = L"FFFFF";
    PlanRecord().sectionHandles = {HandleOf(duct),     HandleOf(fan), HandleOf(pump),
                                   HandleOf(flexDuct), unknown,       HandleOf(pipe)};
    Erase(fan);
    Erase(pump);
    RunCommand(L"KX_DUCT_RECONST");
    // A handle without an object stays; the pipe (link kind 1) stays but is not drawn.
    EXPECT_EQ(
        PlanRecord().sectionHandles,
        (std::vector<std::wstring>{HandleOf(duct), HandleOf(flexDuct), unknown, HandleOf(pipe)}));
    EXPECT_EQ(drawn, (std::vector<host::ObjectIdList>{{duct, flexDuct}}));
}

TEST_F(DuctSectionsTest, NothingIsDrawnForAnEmptyListOrWithoutALinkedDocument)
{
    UseOwnList();
    PlanRecord().sectionHandles.clear();
    RunCommand(L"KX_DUCT_RECONST");
    EXPECT_TRUE(drawn.empty());

    CSecCtrl::Clear();
    PlanRecord().sectionHandles = {HandleOf(duct)};
    RunCommand(L"KX_DUCT_RECONST");
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(SectionFrame().lines.empty());
}

TEST_F(DuctSectionsTest, RefreshAddsToTheSharedExtentsWithoutAFrameAndKeepsItsDirection)
{
    m_palette->m_routePieceIds = {duct};
    Sections().extents = host::Extents3d();
    DuctCommands().keptSectionDirection = L"C";
    host::ObjectIdList ids{duct};
    DuctView_RefreshSections(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(drawn, (std::vector<host::ObjectIdList>{{duct}}));
    EXPECT_TRUE(SectionFrame().lines.empty());
    ASSERT_TRUE(Sections().extents.IsValid());
    EXPECT_DOUBLE_EQ(Sections().extents.Max().x, 900.0);
    EXPECT_EQ(Sections().directionCode, L"C");
    EXPECT_EQ(DuctCommands().keptSectionDirection, L"C");
    EXPECT_TRUE(m_palette->m_routePieceIds.empty());
}

TEST_F(DuctSectionsTest, OnlyTheRefreshThatKeepsTheDirectionTakesTheSpacing)
{
    const host::WindowHandle list = m_palette->Item(duct::duct_view::kViewDirectionList);
    const host::WindowHandle spacing = m_palette->Item(duct::buttons::kSectionSpacingEdit);
    ASSERT_FALSE(list.IsNull());
    ASSERT_FALSE(spacing.IsNull());
    const auto showOnPalette = [&](const wchar_t* arrow, const wchar_t* text) {
        m_palette->m_viewDirectionList.Fill({arrow});
        m_palette->m_viewDirectionList.Choose(0);
        duct::ShowModelList(*m_palette, duct::DuctPaletteField::ViewDirection);
        duct::SetModelText(*m_palette, duct::DuctPaletteField::LevelInterval, text);
    };
    // A refresh leaves the plan's extents alone: only the frame needs them.
    host::Database& planDb = plan->GetDatabase();
    const host::Point3d marker{-7, -8, -9};
    ASSERT_EQ(planDb.SetHeaderVar(L"EXTMAX", host::CodedValue{10, marker}), host::Status::Ok);
    // Whether EXTMAX still holds the marker.
    const auto markerKept = [&planDb, &marker]() {
        const auto value = planDb.HeaderVar(L"EXTMAX");
        const host::Point3d* point = value ? std::get_if<host::Point3d>(&value->value) : nullptr;
        return point != nullptr && point->x == marker.x && point->y == marker.y &&
               point->z == marker.z;
    };

    DuctCommands().keptSectionDirection.clear();
    showOnPalette(L"↓", L"1500");
    host::ObjectIdList ids{duct};
    DuctView_RefreshSections(ids);
    EXPECT_EQ(DuctCommands().keptSectionDirection, L"C");
    EXPECT_EQ(Sections().directionCode, L"C");
    EXPECT_DOUBLE_EQ(Sections().intervalMm, 1500.0);
    EXPECT_TRUE(markerKept());

    // Later refreshes keep the direction and carry no spacing, whatever the palette shows.
    showOnPalette(L"↑", L"900");
    ids = {duct};
    DuctView_RefreshSections(ids);
    EXPECT_EQ(Sections().directionCode, L"C");
    EXPECT_DOUBLE_EQ(Sections().intervalMm, 0.0);
    EXPECT_TRUE(markerKept());

    // A drawing that is no refresh takes both from the palette and leaves the kept code alone.
    DuctView_DrawSections({duct}, false, false);
    EXPECT_EQ(Sections().directionCode, L"A");
    EXPECT_DOUBLE_EQ(Sections().intervalMm, 900.0);
    EXPECT_EQ(DuctCommands().keptSectionDirection, L"C");
    EXPECT_FALSE(markerKept());
}

TEST_F(DuctSectionsTest, SectionOfTheLastRouteContinuesTheDrawingFromItsEnd)
{
    UseOwnList();
    RunCommand(L"KX_DUCT_CURSEC");  // no route being drawn: nothing at all
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(Sent(*plan).empty());

    const host::ObjectId group = planBuilder->Group(L"*", {duct, fan});
    ASSERT_FALSE(group.IsNull());
    m_palette->m_routePieceIds = {flexDuct, duct};
    RunCommand(L"KX_DUCT_CURSEC");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front(), (host::ObjectIdList{duct, fan}));
    EXPECT_EQ(Sent(*plan),
              (std::vector<std::wstring>{L"KX_MAKE_DUCT ", L"2000.000000,3000.000000 "}));
}

// The wait runs on the palette's timer: each pass of the pump after the clock moved one second is
// one check.
class PlanWaitTest : public DuctSectionsTest {
protected:
    void Tick(std::uint64_t ms)
    {
        host::AdvanceClock(ms);
        host::PumpUntilIdle();
    }
};

TEST_F(PlanWaitTest, GivesUpSilentlyAfterTwentyChecks)
{
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    DuctView_WaitForPlanThenConst();
    for (int check = 1; check <= duct::kPlanWaitChecks - 1; ++check) {
        Tick(duct::kPlanWaitIntervalMs);
        EXPECT_EQ(DuctPaletteGlobals().planWaitChecks, check);
    }
    Tick(duct::kPlanWaitIntervalMs);
    EXPECT_EQ(DuctPaletteGlobals().planWaitChecks, 0);  // stopped
    // The plan coming back later finds no wait running.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    Tick(duct::kPlanWaitIntervalMs + duct::kPlanSettleMs);
    EXPECT_EQ(DuctPaletteGlobals().planWaitChecks, 0);
    EXPECT_TRUE(Sent(*plan).empty());
    EXPECT_TRUE(Sent(*section).empty());
}

TEST_F(PlanWaitTest, SendsTheCommandHalfASecondAfterThePlanIsBack)
{
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    DuctView_WaitForPlanThenConst();
    Tick(duct::kPlanWaitIntervalMs);
    Tick(duct::kPlanWaitIntervalMs);
    EXPECT_EQ(DuctPaletteGlobals().planWaitChecks, 2);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    Tick(duct::kPlanWaitIntervalMs);
    EXPECT_TRUE(Sent(*plan).empty());  // found; the settle time runs
    Tick(duct::kPlanSettleMs - 1);
    EXPECT_TRUE(Sent(*plan).empty());
    Tick(1);
    EXPECT_EQ(Sent(*plan), (std::vector<std::wstring>{L"CANCELCMD ", L"KX_DUCT_CONST "}));
    Tick(10 * duct::kPlanWaitIntervalMs);  // once only
    EXPECT_TRUE(Sent(*plan).empty());
}

}  // namespace
}  // namespace tarvo::testing
