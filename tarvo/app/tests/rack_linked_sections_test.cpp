// The cable-rack palette's linked sections over a plan and its section drawing, with a section
// drawer that records what it is given: the rebuild drops erased routes and keeps the ones after
// them, the section of the route being drawn restarts the drawing only after a straight piece,
// direction "F" without a free angle draws as "A", the shared section command reaches the
// palette's maker, and the section panel's buttons 236 and 657.
#include "linked_section_fixture.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/section/linked_sections.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_sections.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"

#include "hostutil/drag/drag.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = rack::view_ids;

struct DrawnSection {
    std::vector<std::wstring> handles;
    double angle = 0.0;
    host::Point3d origin;
};

class RackLinkedSectionsTest : public LinkedSectionTest {
protected:
    void SetUp() override
    {
        LinkedSectionTest::SetUp();
        UseSettingsText("", "SECTION_ALL_CREATE=NO\nSPA_ROUTE_DIALOG=ON");
        SectionMakerRegistry().rackDrawer = [this](SectionDrawing& drawing, SectionWork&) {
            drawn.push_back({Handles(drawing.objects), drawing.angleDeg, drawing.origin});
        };
        ASSERT_EQ(EnsureCRackView(), 1);
        host::PumpUntilIdle();
        plan->PendingStrings().clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        rack::ResetRackPalette();
        Sections().arbitraryAngleDeg = 0.0;
        LinkedSectionTest::TearDown();
    }
    static CCRackView& Palette() { return *rack::RackPaletteWindow(); }
    host::ObjectId RackPiece(double x, const wchar_t* name = L"RT-R02")
    {
        return planBuilder->Piece(name, {x, 0, 0}, {x + 1000, 0, 0}, 4, {{L"S401", L"2800"}});
    }
    static std::vector<std::wstring> Sent(host::Document& document)
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : document.PendingStrings())
            texts.push_back(pending.text);
        document.PendingStrings().clear();
        return texts;
    }
    static void Click(int id)
    {
        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id),
                                          static_cast<unsigned>(host::notify::kButtonClicked)),
                         Palette().Item(id).AsLParam());
    }
    static int Occurrences(const std::wstring& text, const std::wstring& part)
    {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::wstring::npos;
             at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    std::vector<DrawnSection> drawn;
};

std::vector<std::vector<std::wstring>> HandlesOf(const std::vector<DrawnSection>& sections)
{
    std::vector<std::vector<std::wstring>> handles;
    for (const DrawnSection& section : sections)
        handles.push_back(section.handles);
    return handles;
}

TEST_F(RackLinkedSectionsTest, TheRebuildDropsErasedRoutesAndKeepsTheOnesAfterThem)
{
    const host::ObjectId first = RackPiece(2000);
    const host::ObjectId second = RackPiece(4000);
    const host::ObjectId after = RackPiece(6000);
    for (const host::ObjectId id : {first, second})
        ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
    PlanRecord().sectionHandles = {HandleOf(first), HandleOf(second), HandleOf(after),
                                   HandleOf(pipe), HandleOf(rack)};
    const host::LockMode sectionLock = section->CurrentLock();
    HandlerOf(L"KX_RACK_RECONST")();
    EXPECT_EQ(PlanRecord().sectionHandles,
              (host::StringList{HandleOf(after), HandleOf(pipe), HandleOf(rack)}))
        << "the pipe is no rack route but stays recorded";
    EXPECT_EQ(HandlesOf(drawn), (std::vector<std::vector<std::wstring>>{
                                    {HandleOf(after), HandleOf(rack)}}));
    ExpectPlanBack(sectionLock);
}

TEST_F(RackLinkedSectionsTest, TheCurrentRoutesSectionRestartsOnlyAfterAStraightPiece)
{
    const host::ObjectId bend = planBuilder->PartAt(L"RBL01", {1000, 0, 0}, {{1000, 0, 0}}, 4);
    const host::ObjectId straight = RackPiece(1000, L"RT-R03");
    planBuilder->Group(L"*", {rack, bend, straight});
    Palette().m_ids = {rack, bend};
    HandlerOf(L"KX_RACK_CURSEC")();
    ASSERT_EQ(drawn.size(), 1u) << "the section of the route drawn so far";
    EXPECT_EQ(drawn[0].handles.size(), 3u) << "every member of the route group";
    EXPECT_TRUE(Sent(*plan).empty()) << "a fitting last: the drawing does not go on";

    Palette().m_ids = {rack, bend, straight};
    HandlerOf(L"KX_RACK_CURSEC")();
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(Sent(*plan),
              (std::vector<std::wstring>{L"KX_MAKE_CRACK ", L"2000.000000,0.000000 "}))
        << "it goes on from the straight piece's end";
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
}

TEST_F(RackLinkedSectionsTest, DirectionFWithoutAFreeAngleDrawsAsA)
{
    for (const wchar_t* code : {L"A", L"F"}) {
        host::ObjectIdList parts{rack};
        (void)rack::MakeRackSection(parts, code, false, false);
    }
    Sections().arbitraryAngleDeg = 30.0;
    host::ObjectIdList parts{rack};
    (void)rack::MakeRackSection(parts, L"F", false, false);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].angle, drawn[0].angle);
    EXPECT_EQ(drawn[1].origin.x, drawn[0].origin.x);
    EXPECT_EQ(drawn[0].angle, 0.0);
    EXPECT_EQ(drawn[2].angle, -30.0) << "a free angle turns the section";
    EXPECT_EQ(drawn[2].origin.DistanceTo(host::Point3d(0, 0, 0)), 0.0);
}

TEST_F(RackLinkedSectionsTest, TheSharedSectionCommandReachesThePalettesMaker)
{
    rack::RegisterRackSectionMaker();
    const host::LockMode sectionLock = section->CurrentLock();
    Pick({rack});
    KxceComn_MakeLinkedSection(4);
    ASSERT_FALSE(drawn.empty()) << "the registered maker drew through the rack drawer";
    EXPECT_EQ(drawn.front().handles, std::vector<std::wstring>{HandleOf(rack)});
    ExpectPlanBack(sectionLock);
}

TEST_F(RackLinkedSectionsTest, TheSwitchButtonNeedsAContinuationTarget)
{
    Click(ids::kSwitchButton);
    EXPECT_EQ(Occurrences(host::Transcript::Get().Text(), LoadText(res::kNoLinkHere)), 0)
        << "outside a drag nothing happens";
    CDrag drag(0);
    Palette().m_pDrag = &drag;
    Click(ids::kSwitchButton);
    EXPECT_EQ(Occurrences(host::Transcript::Get().Text(), L"この局面では連動する事が出来ません。"),
              1);
    EXPECT_TRUE(Sent(*plan).empty());
    EXPECT_EQ(Palette().documentToActivate, nullptr);
    Palette().m_pDrag = nullptr;
}

TEST_F(RackLinkedSectionsTest, TheRebuildButtonRetriesWhileTheSectionIsBusy)
{
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    section->Frames().push_back({L"KX_BUSY", 1});
    Click(ids::kRebuildButton);
    std::vector<int> retries{Palette().rebuildRetries};
    for (int guard = 0; guard < 100 && host::PumpOne(); ++guard)
        if (Palette().rebuildRetries != retries.back())
            retries.push_back(Palette().rebuildRetries);
    EXPECT_EQ(retries.back(), 0) << "it gives up in the end";
    EXPECT_GT(retries.size(), 2u) << "after pressing itself again";
    EXPECT_EQ(Occurrences(host::Transcript::Get().Text(), L"断面再構築を中止しました。"), 1);
    EXPECT_TRUE(Sent(*plan).empty());

    section->Frames().clear();
    Click(ids::kRebuildButton);
    host::PumpUntilIdle();
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan) << "the plan rebuilds";
    EXPECT_EQ(Sent(*plan), (std::vector<std::wstring>{L"KX_RACK_RECONST "}));
}

}  // namespace
}  // namespace tarvo::testing
