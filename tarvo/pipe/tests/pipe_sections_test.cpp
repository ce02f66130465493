// The pipe linked-section commands: the section rebuild with its mark and the order of the
// document switches, KX_PIPE_RECONST by record, KX_PIPE_CONST by selection (one linked drawing
// or separate section documents) with the recorded sections made once, KX_PIPE_CURSEC and the
// wait for the plan on the host clock.
#include "tarvo/pipe/commands/pipe_sections.h"

#include "tarvo/common/section/section_levels.h"
#include "tarvo/app/tests/linked_section_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/commands/pipe_commands.h"
#include "tarvo/pipe/engine/route_view_steps.h"
#include "tarvo/pipe/engine/section/route_section.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/db/block_record.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/editor/command_line.h"
#include "host/ui/clock.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing::pipe_sections_test {
namespace {

namespace pipe_ids = tarvo::pipe::pipe_view;

// What the section engine was asked to draw, in which document.
struct DrawCall {
    host::Document* current = nullptr;
    std::vector<std::wstring> handles;
    std::wstring code;
    double angleDeg = 0.0;
};
std::vector<DrawCall>& DrawCalls()
{
    static std::vector<DrawCall> calls;
    return calls;
}
std::vector<std::string>* g_eventLog = nullptr;

host::Extents3d RecordingSectionDrawer(const pipe::RouteSectionRequest& request)
{
    DrawCall call{host::DocumentManager::Get().Current(), {}, request.directionCode,
                  request.angleDeg};
    for (host::ObjectId id : request.parts)
        call.handles.push_back(id.GetHandle().ToText());
    DrawCalls().push_back(call);
    if (g_eventLog != nullptr)
        g_eventLog->push_back("work");
    host::Extents3d drawn;
    drawn.AddPoint({100, -500, 0});
    drawn.AddPoint({900, 2500, 0});
    return drawn;
}

// The switches between documents as the host reports them, with the section's regenerations.
class DocumentEvents : public host::DocumentManagerReactor {
public:
    DocumentEvents(host::Document* plan, host::Document* section) : m_plan(plan), m_section(section)
    {
        host::DocumentManager::Get().AddReactor(this);
    }
    ~DocumentEvents() override { host::DocumentManager::Get().RemoveReactor(this); }
    void OnBecameCurrent(host::Document& doc) override
    {
        if (&doc == m_section) {
            log.push_back("make current");
        } else if (&doc == m_plan) {
            if (m_section->Counters().regens > m_regens)
                log.push_back("regenerate");
            log.push_back("restore");
        }
    }
    void OnLockModeChanged(host::Document& doc, host::LockMode, host::LockMode newMode,
                           std::wstring_view) override
    {
        if (&doc != m_section)
            return;
        if (newMode == host::LockMode::Write) {
            log.push_back("lock");
            m_regens = doc.Counters().regens;
        } else if (newMode == host::LockMode::NotLocked || newMode == host::LockMode::None) {
            log.push_back("unlock");
        }
    }
    std::vector<std::string> log;

private:
    host::Document* m_plan;
    host::Document* m_section;
    int m_regens = 0;
};

class PipeSectionsTest : public LinkedSectionTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LinkedSectionTest::SetUp());
        DrawCalls().clear();
        pipe::SetRouteSectionDrawer(&RecordingSectionDrawer);
    }
    void TearDown() override
    {
        pipe::SetRouteSectionDrawer(nullptr);
        (void)pipe::SetPipePalette(nullptr);
        LinkedSectionTest::TearDown();
    }
    void UseOptions(const std::string& options) { UseSettingsText("", options); }

    CPipeView& OpenPalette()
    {
        if (!m_host.Handle().Exists())
            EXPECT_TRUE(m_host.Create({.style = host::style::kPopup | host::style::kVisible,
                                       .rect = {0, 0, 700, 300}}));
        auto made = std::make_unique<CPipeView>();
        made->m_strKind = L"配管";
        CPipeView* palette = pipe::SetPipePalette(std::move(made));
        EXPECT_TRUE(palette->CreateModeless(&m_host));
        EXPECT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
        return *palette;
    }

    // The entities of model space in the document on the layer.
    template <typename Entity>
    std::vector<host::ObjectId> OnLayer(host::Document& doc, const wchar_t* layer)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(doc.GetDatabase().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<Entity>(id); entity && entity->Layer() == layer)
                found.push_back(id);
        return found;
    }
    std::vector<std::wstring> DrawnHandles() const
    {
        return DrawCalls().empty() ? std::vector<std::wstring>{} : DrawCalls().back().handles;
    }
    std::vector<std::wstring> SentCommands(host::Document& doc)
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : doc.PendingStrings())
            sent.push_back(pending.text);
        return sent;
    }

    host::Window m_host;
};

TEST_F(PipeSectionsTest, ASingleSectionGetsTheRedBaseLineAndFlZeroAtItsLeftEdge)
{
    UseOptions("");
    PipeComn_RebuildSections({pipe, pump}, nullptr, nullptr, nullptr, false, false);
    ASSERT_EQ(DrawCalls().size(), 1u);
    EXPECT_EQ(DrawCalls().front().current, section);
    EXPECT_EQ(DrawnHandles(), Handles({pipe, pump}));
    ExpectPlanBack(host::LockMode::NotLocked);

    const auto lines = OnLayer<host::Line>(*section, kSectionLineLayer);
    const auto texts = OnLayer<host::Text>(*section, kSectionTextLayer);
    // The ladder draws its own lines and "FL±0": the mark is the red line, which takes the
    // ladder's label instead of a second one.
    host::ObjectId baseLine, zeroText;
    int zeroLabels = 0;
    for (host::ObjectId id : lines)
        if (host::OpenForRead<host::Line>(id)->ColorIndex() == 1)
            baseLine = id;
    for (host::ObjectId id : texts)
        if (auto label = host::OpenForRead<host::Text>(id); label->TextString() == L"FL±0") {
            zeroText = id;
            ++zeroLabels;
        }
    ASSERT_FALSE(baseLine.IsNull());
    ASSERT_FALSE(zeroText.IsNull());
    EXPECT_EQ(zeroLabels, 1) << "level 0 labelled once";
    const double planRightX = host::DrawingExtentsMax(plan->GetDatabase()).x;
    auto line = host::OpenForRead<host::Line>(baseLine);
    EXPECT_DOUBLE_EQ(line->StartPoint()->x, -planRightX);
    EXPECT_DOUBLE_EQ(line->EndPoint()->x, planRightX);
    auto text = host::OpenForRead<host::Text>(zeroText);
    EXPECT_EQ(text->TextString(), L"FL±0");
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Right);
    EXPECT_EQ(text->ColorIndex(), 1);
    EXPECT_DOUBLE_EQ(text->AlignmentPoint().y, 0.0);
}

TEST_F(PipeSectionsTest, AllSectionsModeAddsNoMarkAndGrowsTheRunningExtents)
{
    UseOptions("");
    const double planRightX = host::DrawingExtentsMax(plan->GetDatabase()).x;
    const auto marks = [&] {
        int found = 0;
        for (host::ObjectId id : OnLayer<host::Line>(*section, kSectionLineLayer))
            if (auto line = host::OpenForRead<host::Line>(id);
                line->StartPoint()->x == -planRightX && line->EndPoint()->x == planRightX)
                ++found;
        for (host::ObjectId id : OnLayer<host::Text>(*section, kSectionTextLayer))
            if (host::OpenForRead<host::Text>(id)->AlignmentPoint().x == 100.0)
                ++found;
        return found;
    };
    Sections().extents = host::Extents3d();
    host::ObjectIdList parts{pipe};
    PipeSection_RebuildAll(parts);
    EXPECT_TRUE(parts.empty());
    ASSERT_EQ(DrawCalls().size(), 1u);
    EXPECT_EQ(marks(), 0);
    ASSERT_TRUE(Sections().extents.IsValid());
    EXPECT_DOUBLE_EQ(Sections().extents.Max().y, 2500.0);
    // The same parts in single-section mode get the line; level 0 keeps the ladder's label.
    PipeComn_RebuildSections({pipe}, nullptr, nullptr, nullptr, false, false);
    EXPECT_EQ(marks(), 1);
}

TEST_F(PipeSectionsTest, TheSectionIsLockedMadeCurrentWorkedRegeneratedRestoredAndUnlocked)
{
    UseOptions("");
    std::vector<std::string> log;
    DocumentEvents events(plan, section);
    g_eventLog = &events.log;
    PipeComn_RebuildSections({pipe}, nullptr, nullptr, nullptr, false, false);
    g_eventLog = nullptr;
    // The ladder is drawn in the section before the parts: its own visit comes first.
    const std::vector<std::string> visit{"lock", "make current", "work", "regenerate", "restore",
                                         "unlock"};
    ASSERT_GE(events.log.size(), visit.size());
    const std::vector<std::string> last(events.log.end() - static_cast<long>(visit.size()),
                                        events.log.end());
    EXPECT_EQ(last, visit);
}

TEST_F(PipeSectionsTest, ACommitMirroredIntoTheSectionSwitchesDocumentsInTheSameOrder)
{
    UseOptions("");
    DocumentEvents events(plan, section);
    g_eventLog = &events.log;
    PipeComn_SectionLinkAfterCommit({pump, pipe}, nullptr, 0);
    g_eventLog = nullptr;
    EXPECT_EQ(events.log, (std::vector<std::string>{"lock", "make current", "work", "regenerate",
                                                    "restore", "unlock"}));
    ASSERT_EQ(DrawCalls().size(), 1u);
    // The equipment before the last piece is drawn with it.
    EXPECT_EQ(DrawCalls().front().handles, Handles({pump, pipe}));
    ExpectPlanBack(host::LockMode::NotLocked);
}

TEST_F(PipeSectionsTest, ReconstWithoutNoRebuildsEverySection)
{
    for (const char* options : {"", "SECTION_ALL_CREATE=YES", "SECTION_ALL_CREATE=no"}) {
        SCOPED_TRACE(options);
        UseOptions(options);
        log.clear();
        PlanRecord().sectionHandles = {HandleOf(pipe)};
        DrawCalls().clear();
        (void)pipe::PipeCommandHandler(L"KX_PIPE_RECONST")();
        // The common rebuild body ran the registered pipe maker over the recorded parts.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().maker, L"pipe");
        EXPECT_TRUE(DrawCalls().empty());
    }
}

TEST_F(PipeSectionsTest, ReconstByRecordTakesKindsZeroAndOneAndDropsUnopenableObjects)
{
    UseOptions("SECTION_ALL_CREATE=NO");
    const host::ObjectId gone = planBuilder->PartAt(L"KK-GONE", {7000, 0, 0}, {{7000, 0, 0}}, 0);
    const std::wstring goneHandle = HandleOf(gone);
    {
        auto erased = host::OpenForWrite<host::Entity>(gone);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    PlanRecord().sectionHandles = {HandleOf(pipe), HandleOf(rack), L"FFFFF0", goneHandle,
                                   HandleOf(pump)};
    PipeView_RebuildLinkedSections();
    ASSERT_EQ(DrawCalls().size(), 1u);
    EXPECT_EQ(DrawnHandles(), Handles({pipe, pump}));
    // The unresolved handle stays; the erased object, which resolves but does not open, goes.
    const host::StringList& kept = PlanRecord().sectionHandles;
    EXPECT_NE(std::find(kept.begin(), kept.end(), L"FFFFF0"), kept.end());
    EXPECT_EQ(std::find(kept.begin(), kept.end(), goneHandle), kept.end());
    EXPECT_TRUE(log.empty());
}

TEST_F(PipeSectionsTest, ConstWithoutTheSettingRunsTheCommonBody)
{
    UseOptions("");
    Pick({pipe});
    PipeView_MakeLinkedSections();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().maker, L"pipe");
}

TEST_F(PipeSectionsTest, ConstWithSolidsOnMakesNoSectionOfASelectionOfSolidsOnly)
{
    UseOptions("SECTION_ALL_CREATE=NO\nSECTION_SOLID=ON");
    Pick({solid});
    PipeView_MakeLinkedSections();
    EXPECT_TRUE(DrawCalls().empty());
    EXPECT_TRUE(PlanRecord().sectionHandles.empty());
}

TEST_F(PipeSectionsTest, ConstRecordsEachPartOnceAndRebuildsFromTheRecord)
{
    UseOptions("SECTION_ALL_CREATE=NO");
    PlanRecord().sectionHandles = {HandleOf(pipe)};
    Pick({pipe, pump, rack});
    PipeView_MakeLinkedSections();
    EXPECT_EQ(PlanRecord().sectionHandles, (host::StringList{HandleOf(pipe), HandleOf(pump)}));
    // The selection's sections, then the rebuild of what the record lists.
    ASSERT_EQ(DrawCalls().size(), 2u);
    EXPECT_EQ(DrawCalls()[0].handles, Handles({pipe, pump}));
    EXPECT_EQ(DrawCalls()[1].handles, Handles({pipe, pump}));
}

TEST_F(PipeSectionsTest, AllRecordedSectionsAreMadeOnceForPipeRoutesOnly)
{
    UseOptions("SECTION_ALL_CREATE=NO");
    struct Case {
        const char* name;
        int kind;
        std::size_t calls;
    };
    for (const Case& c : {Case{"pipe routes", 1, 1}, Case{"another kind", 2, 0}}) {
        SCOPED_TRACE(c.name);
        PlanRecord().sectionHandles = {HandleOf(pipe), HandleOf(pump)};
        DrawCalls().clear();
        KxceComn_MakeAllSections(c.kind);
        ASSERT_EQ(DrawCalls().size(), c.calls);
        if (c.calls == 1)
            EXPECT_EQ(DrawCalls()[0].handles, Handles({pipe, pump}));
    }
}

TEST_F(PipeSectionsTest, SeparateSectionDocumentsGetTheSectionsInRecordOrderWithTheirLinks)
{
    UseOptions("SECTION_ALL_CREATE=NO\n断面連動=MDI");
    host::Document* second = *host::DocumentManager::Get().New();
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    CSecCtrl::RegisterPlan({plan, {L"A", L"C"}, {section, second}});
    // The pipe's element in the second section, linked under that section's code.
    host::ObjectId secondElement;
    {
        PartnerDocumentScope scope(*second);
        kxcomn_test::RouteDrawingBuilder builder(second->GetDatabase());
        secondElement = builder.PartAt(L"KK-MARK", {50, 2000, 0}, {}, 1);
    }
    {
        host::DocumentLock lock(*plan);
        ASSERT_EQ(hostutil::WriteXDataStrings(pipe, L"KX_PLANEC", {HandleOf(secondElement)}),
                  hostutil::XDataWrite::Written);
    }
    Pick({pipe});
    PipeView_MakeLinkedSections();
    ASSERT_GE(DrawCalls().size(), 2u);
    EXPECT_EQ(DrawCalls()[0].current, section);
    EXPECT_EQ(DrawCalls()[0].code, L"A");
    EXPECT_EQ(DrawCalls()[1].current, second);
    EXPECT_EQ(DrawCalls()[1].code, L"C");
    SecPlanRecord record;
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, plan), 1);
    ASSERT_EQ(record.objectIds.size(), 2u);
    EXPECT_EQ(record.objectIds[1], secondElement);
    ExpectPlanBack(host::LockMode::NotLocked);
}

TEST_F(PipeSectionsTest, CurrentSectionOfARouteEndingInAFittingStartsNoDrawing)
{
    UseOptions("SECTION_ALL_CREATE=NO");
    CPipeView& palette = OpenPalette();
    const host::ObjectId elbow =
        planBuilder->PartAt(L"RBL9-001", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    planBuilder->Group(L"*", {pipe, elbow});
    struct Case {
        const char* name;
        host::ObjectId last;
        bool drawingStarts;
    };
    const Case cases[] = {{"a route ending in a fitting", elbow, false},
                          {"a route ending in a piece", pipe, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCalls().clear();
        plan->PendingStrings().clear();
        palette.m_routeParts = {pipe, c.last};
        PipeView_SectionOfLastRoute();
        ASSERT_EQ(DrawCalls().size(), 1u);
        const std::vector<std::wstring> sent = SentCommands(*plan);
        EXPECT_EQ(!sent.empty() && sent.front().starts_with(L"KX_MAKE_PIPE"), c.drawingStarts);
    }
}

TEST_F(PipeSectionsTest, AFreeSectionAtThirtyDegreesIsDrawnTurnedByMinusThirty)
{
    UseOptions("ARBITRARYCORNERSECTION=ON");
    CPipeView& palette = OpenPalette();
    const host::WindowHandle directions = palette.Item(pipe_ids::kSectionDirectionList);
    const int free = duct::controls::FindExact(directions, L"F");
    ASSERT_GE(free, 0);
    duct::controls::Select(directions, free);
    ASSERT_FALSE(palette.Item(pipe_ids::kSectionAngleEdit).IsNull());
    (void)palette.Item(pipe_ids::kSectionAngleEdit).SetText(L"30");
    PipeComn_RebuildSections({pipe}, nullptr, nullptr, nullptr, false, false);
    ASSERT_EQ(DrawCalls().size(), 1u);
    EXPECT_EQ(DrawCalls().front().code, L"F");
    EXPECT_DOUBLE_EQ(DrawCalls().front().angleDeg, -30.0);
    // Another direction draws unturned.
    duct::controls::Select(directions, 0);
    PipeComn_RebuildSections({pipe}, nullptr, nullptr, nullptr, false, false);
    ASSERT_EQ(DrawCalls().size(), 2u);
    EXPECT_DOUBLE_EQ(DrawCalls().back().angleDeg, 0.0);
}

TEST_F(PipeSectionsTest, TheWaitSendsNothingAfterTwentyFailedChecks)
{
    UseOptions("");
    (void)OpenPalette();
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    (void)PipeSectionWaitWorker();
    for (int i = 0; i < 25; ++i) {
        host::AdvanceClock(1000);
        host::PumpUntilIdle();
    }
    EXPECT_TRUE(SentCommands(*section).empty());
    EXPECT_TRUE(SentCommands(*plan).empty());
}

TEST_F(PipeSectionsTest, TheWaitSendsConstOnceWhenThePlanIsCurrentAtTheFirstCheck)
{
    UseOptions("");
    (void)OpenPalette();
    (void)PipeSectionWaitWorker();
    host::AdvanceClock(1000);
    host::PumpUntilIdle();
    EXPECT_TRUE(SentCommands(*plan).empty());  // the settle time is still running
    host::AdvanceClock(500);
    host::PumpUntilIdle();
    host::AdvanceClock(5000);
    host::PumpUntilIdle();
    const std::vector<std::wstring> sent = SentCommands(*plan);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::wstring& text) {
                                return text.starts_with(L"KX_PIPE_CONST");
                            }),
              1);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::wstring& text) { return text.starts_with(L"CANCELCMD"); }),
              1);
}

}  // namespace
}  // namespace tarvo::testing::pipe_sections_test
