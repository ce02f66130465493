// Making and rebuilding linked sections: which maker draws which picked or listed plan object,
// the plan's list of what its section shows, the tidying of duplicate equipment, the direction
// and base angle taken from the palette, and the documents given back after every call.
#include "tarvo/app/section/linked_back.h"
#include "tarvo/app/section/linked_sections.h"
#include "tarvo/common/section/section_clearing.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_objects.h"

#include "linked_section_fixture.h"
#include "stand_in_palettes.h"

#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/ui/combo_box.h"

#include <functional>
#include <stdexcept>

namespace tarvo::testing {
namespace {

class SectionMakingTest : public LinkedSectionTest {};

TEST_F(SectionMakingTest, ConnectedRouteKindsOfParts)
{
    // Placed on the point (0,4000,0) and then grouped with the flexible duct, which makes the two
    // connected.
    const host::ObjectId flexUnit =
        planBuilder->PartAt(L"KK-VAV", {0, 4000, 0}, {{0, 4000, 0}}, 0);
    planBuilder->Group(L"*", {flexDuct, flexUnit});
    struct Case {
        const char* name;
        host::ObjectId part;
        int bits;
    };
    // The kinds are bits that add up: 1 for a pipe, 4 for a flexible duct, 8 for a cable rack. The
    // pump between a pipe and a rack gives 1 + 8 = 9. Connected equipment adds no bit, so the pipe
    // itself gets 0.
    const Case cases[] = {
        {"a pump between a pipe and a cable rack", pump, 1 | 8},
        {"a unit on a flexible duct", flexUnit, 4},
        {"the pipe sees the pump, which is no route", pipe, 0},
        {"a fan in no group", fan, 0},
        {"a solid without connection points", solid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_GetConnectedRouteKinds(c.part), c.bits);
    }
}

TEST_F(SectionMakingTest, PickedObjectsGoToTheMakersOfTheirKind)
{
    struct Case {
        const char* name;
        const char* options;
        int kind;
        // Picks and expected calls are functions because each case rebuilds the drawings. They
        // read the ids when they run, not when the table is made.
        std::function<host::ObjectIdList(SectionMakingTest&)> picks;
        // The making run, then the rebuild of what the section object list holds.
        std::function<std::vector<MakerCall>(SectionMakingTest&)> expected;
    };
    const auto h = [](host::ObjectId id) { return HandleOf(id); };
    const Case cases[] = {
        {"equipment on a pipe and a cable rack goes to both makers", "", 1,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.pump}; },
         [&](SectionMakingTest& t) {
             // The pump is drawn once by each maker it is connected to, in the making run and
             // again in the rebuild.
             return std::vector<MakerCall>{{L"pipe", {h(t.pump)}}, {L"rack", {h(t.pump)}},
                                           {L"pipe", {h(t.pump)}}, {L"rack", {h(t.pump)}}};
         }},
        {"unconnected equipment under the flexible-duct command goes nowhere", "", 5,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.fan}; },
         [](SectionMakingTest&) { return std::vector<MakerCall>{}; }},
        {"unconnected equipment under the pipe command counts as a pipe", "", 1,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.fan}; },
         [&](SectionMakingTest& t) {
             // The command's kind decides for equipment without a connection: a pipe command
             // adopts the fan, while the flexible-duct case above leaves it out.
             return std::vector<MakerCall>{{L"pipe", {h(t.fan)}}, {L"pipe", {h(t.fan)}}};
         }},
        {"ducts and flexible ducts part, in maker order", "", 2,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.flexDuct, t.pipe, t.duct}; },
         [&](SectionMakingTest& t) {
             // The pick order was flexible duct, pipe, duct; the calls come as duct, pipe,
             // flexible duct in both rounds.
             return std::vector<MakerCall>{
                 {L"duct", {h(t.duct)}}, {L"pipe", {h(t.pipe)}}, {L"flex", {h(t.flexDuct)}},
                 {L"duct", {h(t.duct)}}, {L"pipe", {h(t.pipe)}}, {L"flex", {h(t.flexDuct)}}};
         }},
        {"solids alone draw nothing", "SECTION_SOLID=ON", 2,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.solid, t.aecMember}; },
         [](SectionMakingTest&) { return std::vector<MakerCall>{}; }},
        // The rebuild draws listed solids with the pipes.
        {"solids go with the ducts under the duct command", "SECTION_SOLID=ON", 2,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.solid, t.duct, t.aecMember}; },
         [&](SectionMakingTest& t) {
             // In the making run the solids follow the duct in one call, although one of them was
             // picked before it.
             return std::vector<MakerCall>{{L"duct", {h(t.duct), h(t.solid), h(t.aecMember)}},
                                           {L"duct", {h(t.duct)}},
                                           {L"pipe", {h(t.solid), h(t.aecMember)}}};
         }},
        {"without SECTION_SOLID the pick passes solids over", "", 2,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.solid, t.duct}; },
         [&](SectionMakingTest& t) {
             // The passed-over solid does not enter the plan's list either, as the second round
             // shows only the duct.
             return std::vector<MakerCall>{{L"duct", {h(t.duct)}}, {L"duct", {h(t.duct)}}};
         }},
        {"separate section documents take only pipes", "断面連動=MDI", 1,
         [](SectionMakingTest& t) { return host::ObjectIdList{t.pipe}; },
         [&](SectionMakingTest& t) {
             // One call only: with this setting no rebuild follows the making.
             return std::vector<MakerCall>{{L"separate", {h(t.pipe)}}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Applied after the rebuild of the fixture and before the command, which needs both the
        // options and the picks.
        UseSettingsText("", c.options);
        Pick(c.picks(*this));
        KxceComn_MakeLinkedSection(c.kind);
        // The expected calls are built after the run, from the handles of this case's own
        // drawings.
        EXPECT_EQ(log, c.expected(*this)) << Describe(log);
        EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    }
}

TEST_F(SectionMakingTest, ACancelledPickChangesNothing)
{
    // Filled beforehand so that a cancelled command which cleared or replaced the list would be
    // noticed.
    PlanRecord().sectionHandles = {HandleOf(duct)};
    host::InputQueue::Get().Push(host::EscapeKey{});
    KxceComn_MakeLinkedSection(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PlanRecord().sectionHandles, host::StringList{HandleOf(duct)});
}

TEST_F(SectionMakingTest, MakingPipesThenDuctsKeepsOnlyTheDucts)
{
    // The list takes the pump as well as the pipe, in the order of the pick.
    Pick({pipe, pump});
    KxceComn_MakeLinkedSection(1);
    EXPECT_EQ(PlanRecord().sectionHandles, (host::StringList{HandleOf(pipe), HandleOf(pump)}));

    Pick({duct});
    // Making replaces the whole list instead of adding to it, so the pipe and the pump are gone
    // although this command is for another kind.
    KxceComn_MakeLinkedSection(2);
    EXPECT_EQ(PlanRecord().sectionHandles, host::StringList{HandleOf(duct)});

    // A pipe changed in the plan since joins the next rebuild.
    KxceComn_TrackDocObject(pipe);
    log.clear();
    // The kind passed here does not limit the rebuild: the tracked pipe is drawn along with the
    // listed duct.
    KxceComn_RebuildLinkedSection(2);
    EXPECT_EQ(log, (std::vector<MakerCall>{{L"duct", {HandleOf(duct)}},
                                           {L"pipe", {HandleOf(pipe)}}}))
        << Describe(log);
}

TEST_F(SectionMakingTest, DroppingKeepsOtherKindsAndUnresolvedEntries)
{
    (void)host::OpenForWrite(fan)->Erase();
    // One entry of each sort: routes, equipment, a solid, the erased fan and a handle that names
    // nothing.
    PlanRecord().sectionHandles = {HandleOf(pipe), HandleOf(duct),  HandleOf(flexDuct),
                                   HandleOf(pump), HandleOf(solid), HandleOf(fan),
                                   L"FFFFF",       HandleOf(rack)};
    // Dropping kind 5 takes the flexible duct and also the pump, the solid and the erased fan. The
    // handle that resolves to nothing stays, as its kind cannot be told.
    KxceComn_DropSectionObjects(5);
    EXPECT_EQ(PlanRecord().sectionHandles,
              (host::StringList{HandleOf(pipe), HandleOf(duct), L"FFFFF", HandleOf(rack)}));
    KxceComn_DropSectionObjects(2);
    EXPECT_EQ(PlanRecord().sectionHandles,
              (host::StringList{HandleOf(pipe), L"FFFFF", HandleOf(rack)}));

    // With this setting a drop empties the whole list, including the pipe and the unresolved
    // handle that kind 4 would otherwise leave.
    UseSettingsText("", "SECTION_ALL_CREATE=NO");
    KxceComn_DropSectionObjects(4);
    EXPECT_TRUE(PlanRecord().sectionHandles.empty());
}

TEST_F(SectionMakingTest, ARebuildPrunesErasedEntriesAndDrawsTheRest)
{
    PlanRecord().sectionHandles = {HandleOf(pipe), HandleOf(duct), HandleOf(rack)};
    (void)host::OpenForWrite(pipe)->Erase();
    // Kind 1 is given although the only pipe is erased; the duct and the rack are still drawn, and
    // the erased entry leaves the list.
    KxceComn_RebuildLinkedSection(1);
    EXPECT_EQ(PlanRecord().sectionHandles, (host::StringList{HandleOf(duct), HandleOf(rack)}));
    EXPECT_EQ(log, (std::vector<MakerCall>{{L"duct", {HandleOf(duct)}},
                                           {L"rack", {HandleOf(rack)}}}))
        << Describe(log);
    // An empty list draws nothing.
    log.clear();
    PlanRecord().sectionHandles.clear();
    KxceComn_RebuildLinkedSection(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SectionMakingTest, TidyingKeepsTheCopyThePlanItemLinksBackTo)
{
    struct Case {
        const char* name;
        int linkedCopy;  // 0 the first copy in the section, 1 the second
    };
    // Both positions are tried, so that a routine which simply kept the first or the last copy
    // would fail one case.
    for (const Case c : {Case{"the later copy is linked", 1}, Case{"the earlier copy is", 0}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        host::ObjectIdList copies;
        host::ObjectId piece;
        // Elements of the section have to be made through this helper, because the plan is the
        // current document outside it.
        InSection([&] {
            for (int i = 0; i < 2; ++i) {
                copies.push_back(sectionBuilder->PartAt(L"KK-PUMP", {100.0 * i, 0, 0}, {}, 0));
                // The copies name the pump in lower case, while the handle itself is written as
                // HandleOf gives it, so the match must ignore case. Both copies point to the same
                // plan item, which is what makes them duplicates.
                EXPECT_EQ(hostutil::WriteXDataStrings(copies.back(), L"KX_PLANE",
                                                      {host::ToLowerAscii(HandleOf(pump)), L"A"}),
                          hostutil::XDataWrite::Written);
            }
            // A section piece of another kind is never a duplicate.
            piece = sectionBuilder->PartAt(L"RT-P01", {0, 500, 0}, {}, 1);
            (void)hostutil::WriteXDataStrings(piece, L"KX_PLANE", {HandleOf(pump)});
        });
        // The link back from the plan can only be written now, since it names the handle of a copy
        // made above. The copy it names is the one to keep.
        ASSERT_EQ(hostutil::WriteXDataStrings(pump, L"KX_PLANE", {HandleOf(copies[c.linkedCopy])}),
                  hostutil::XDataWrite::Written);

        KxceComn_TidySectionEquipment();
        EXPECT_TRUE(host::OpenForRead(copies[c.linkedCopy]));
        // One minus the index gives the other copy: 1 for 0, and 0 for 1.
        EXPECT_FALSE(host::OpenForRead(copies[1 - c.linkedCopy]));
        EXPECT_TRUE(host::OpenForRead(piece));
        EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    }
}

TEST_F(SectionMakingTest, LinkedBackAnswersOneOnlyForTheNamedObject)
{
    host::ObjectId marker, other;
    InSection([&] {
        marker = sectionBuilder->PartAt(L"KK-MARK", {}, {}, 0);
        other = sectionBuilder->PartAt(L"KK-MARK", {}, {}, 0);
    });
    // Written in lower case to check that handles are compared without regard to case.
    ASSERT_EQ(hostutil::WriteXDataStrings(pump, L"KX_PLANE", {host::ToLowerAscii(HandleOf(marker))}),
              hostutil::XDataWrite::Written);
    const host::Database& db = plan->GetDatabase();
    struct Case {
        const char* name;
        std::wstring handle;
        host::ObjectId object;
        int expected;
    };
    // The answer is 1 or 2, never a plain true or false. A missing link, a handle that names
    // nothing and an empty text all count as 2, so a caller must compare with 1.
    const Case cases[] = {
        {"named, case aside", HandleOf(pump), marker, 1},
        {"another element", HandleOf(pump), other, 2},
        {"a plan object without a link", HandleOf(fan), marker, 2},
        {"a handle that names nothing", L"FFFFF", marker, 2},
        {"no handle text", L"", marker, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_IsLinkedBack(db, c.handle, c.object), c.expected);
    }
}

TEST_F(SectionMakingTest, DirectionAndIntervalComeFromThePalette)
{
    StandInPalette* palette = RegisterStandInPalette(PaletteKind::Duct, "section_route");
    // The palette's combo for the direction; the cases choose its entries by index, for example 4
    // for the upward arrow.
    const host::WindowHandle combo = palette->Item(265);
    struct Case {
        const char* name;
        int item;  // -1 no selection
        const wchar_t* code;
    };
    // Index 0 holds the letter A and index 4 its arrow, and both give A. With nothing selected the
    // combo reads as empty, which is F.
    const Case cases[] = {{"a letter", 0, L"A"}, {"an arrow", 4, L"A"}, {"C", 2, L"C"},
                          {"an empty combo", -1, L"F"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(c.item));
        // No case expects B, so the code checked below must have been set by the rebuild.
        Sections().directionCode = L"B";
        PlanRecord().sectionHandles = {HandleOf(duct)};
        KxceComn_RebuildLinkedSection(2);
        EXPECT_EQ(Sections().directionCode, c.code);
        EXPECT_EQ(Sections().intervalMm, 1000.0);
    }
    // Without its palette the interval is 0 and the last direction stays.
    Sections().directionCode = L"D";
    // Only the duct palette is registered, so a rebuild for racks finds no palette to read. The
    // interval falls to 0, but the direction keeps its last value.
    PlanRecord().sectionHandles = {HandleOf(rack)};
    KxceComn_RebuildLinkedSection(4);
    EXPECT_EQ(Sections().directionCode, L"D");
    EXPECT_EQ(Sections().intervalMm, 0.0);
}

TEST_F(SectionMakingTest, AnArbitraryDirectionTakesItsBaseAngleFromAPickedLine)
{
    // Two palettes are needed because the angle is shown in both, although the command runs for
    // pipes only.
    StandInPalette* pipes = RegisterStandInPalette(PaletteKind::Pipe, "section_route");
    StandInPalette* ducts = RegisterStandInPalette(PaletteKind::Duct, "section_route");
    (void)host::Send(pipes->Item(265), host::msg::kComboSetCurSel, 5);  // "F"
    // A line from (100,100) towards 200 degrees: its angle comes back as 20.
    const double rad = 200.0 * 3.14159265358979323846 / 180.0;
    // A line at 200 degrees has the same slope as one at 200 - 180 = 20, so the angle does not
    // depend on which end was drawn first.
    const host::ObjectId line = LinkedSectionTest::Append(
        plan->GetDatabase(),
        std::make_unique<host::Line>(host::Point3d(100, 100, 0),
                                     host::Point3d(100 + 50 * std::cos(rad),
                                                   100 + 50 * std::sin(rad), 0)));
    // The queue must match the order of the prompts: first the base line, asked again after the
    // pump, then the objects for the section.
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(pump)}});  // no line: asked again
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(line)}});
    Pick({pipe});
    // Emptied so that the angle message found below comes from this run.
    host::Transcript::Get().Clear();
    KxceComn_MakeLinkedSection(1);

    EXPECT_NEAR(Sections().arbitraryAngleDeg, 20.0, 1e-9);
    for (StandInPalette* palette : {pipes, ducts})
        EXPECT_EQ(palette->Item(270).Text(), L"20.000000");
    // The check box has a different item number in each palette: 340 for pipes and 277 for ducts.
    EXPECT_EQ(host::Send(pipes->Item(340), host::msg::kButtonGetCheck), 1);
    EXPECT_EQ(host::Send(ducts->Item(277), host::msg::kButtonGetCheck), 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"基準角 = 20.000000度"), std::wstring::npos);
    EXPECT_EQ(Sections().directionCode, L"F");
    EXPECT_FALSE(log.empty());

    // Any other direction clears the angle and the checks again.
    (void)host::Send(pipes->Item(265), host::msg::kComboSetCurSel, 0);
    // No line is queued this time: direction A needs no base angle, so the objects are the first
    // thing asked for.
    Pick({pipe});
    KxceComn_MakeLinkedSection(1);
    EXPECT_EQ(Sections().arbitraryAngleDeg, 0.0);
    EXPECT_EQ(pipes->Item(270).Text(), L"");
    EXPECT_EQ(host::Send(pipes->Item(340), host::msg::kButtonGetCheck), 0);
}

TEST_F(SectionMakingTest, EveryCallGivesThePlanBackWithTheSectionUnlocked)
{
    const host::LockMode before = section->CurrentLock();
    struct Case {
        const char* name;
        std::function<void(SectionMakingTest&)> call;
    };
    // The cases run one after another in the same drawings. The failing maker stays last, because
    // it replaces the duct maker and the final check reads the last entry of log.
    const Case cases[] = {
        {"making", [](SectionMakingTest& t) { Pick({t.pipe, t.duct}); KxceComn_MakeLinkedSection(1); }},
        {"rebuilding", [](SectionMakingTest& t) {
             t.PlanRecord().sectionHandles = {HandleOf(t.duct)};
             KxceComn_RebuildLinkedSection(2);
         }},
        {"tidying", [](SectionMakingTest&) { KxceComn_TidySectionEquipment(); }},
        {"clearing the partner", [](SectionMakingTest&) { KxceComn_ClearPartnerSection(); }},
        {"the ladder", [](SectionMakingTest& t) {
             host::ObjectIdList ids{t.pipe};
             KxceComn_DrawSectionLevels(ids, host::WindowHandle(), true);
         }},
        {"a failing maker under the command", [](SectionMakingTest& t) {
             // Draws and logs before throwing, so the failure comes while the section is the
             // working document.
             SectionMakerRegistry().duct = [&t](host::ObjectIdList& ids) {
                 t.DrawMarkers(L"duct", ids);
                 throw std::runtime_error("maker failed");
             };
             Pick({t.duct});
             // The exception has to be caught inside the command; if it came out of this call, the
             // checks on the restored documents would not be reached.
             RunSectionCommand(L"KX_DUCT_CONST", 2, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*this);
        EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
        // The working database is checked as well as the current document, since the two can be
        // set apart from each other.
        EXPECT_EQ(host::WorkingDatabase(), &plan->GetDatabase());
        EXPECT_EQ(section->CurrentLock(), before);
    }
    // The failing maker did run, in the section.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().maker, L"duct");
}

TEST_F(SectionMakingTest, TheCommandsRunTheCommonBodiesUnlessSwitchedOff)
{
    PlanRecord().sectionHandles = {HandleOf(duct)};
    // The last argument chooses the rebuild; the failing maker above was run with false, which
    // makes a new section from a pick.
    RunSectionCommand(L"KX_DUCT_RECONST", 2, true);
    EXPECT_EQ(log, (std::vector<MakerCall>{{L"duct", {HandleOf(duct)}}})) << Describe(log);

    log.clear();
    // The setting turns the command into a message: no maker is called and the listed duct is not
    // drawn.
    UseSettingsText("", "SECTION_ALL_CREATE=NO");
    host::Transcript::Get().Clear();
    RunSectionCommand(L"KX_DUCT_RECONST", 2, true);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"KX_DUCT_RECONST is not available yet"),
              std::wstring::npos);
}

TEST_F(SectionMakingTest, SectionRecordLookUps)
{
    host::ObjectId detail;
    InSection([&] {
        detail = sectionBuilder->PartAt(L"KK-DETAIL", {}, {}, 0);
        auto reference = host::OpenForRead<host::BlockReference>(detail);
        ASSERT_TRUE(reference);
        // The mark is written on the block definition, not on the reference, so the look-up has to
        // go from the reference to its block.
        EXPECT_EQ(hostutil::WriteXDataStrings(reference->BlockRecordId(), L"KX_SDETAIL", {L"1"}),
                  hostutil::XDataWrite::Written);
    });
    EXPECT_TRUE(KxceComn_IsSectionDetail(detail));
    EXPECT_FALSE(KxceComn_IsSectionDetail(pump));
    EXPECT_FALSE(KxceComn_IsSectionDetail(solid));
    EXPECT_FALSE(KxceComn_IsResolvedXrefById(pump));
    // A null id is a permitted question and is answered with false.
    EXPECT_FALSE(KxceComn_IsResolvedXrefById(host::ObjectId()));
    EXPECT_TRUE(IsSolidOrAecMember(solid));
    EXPECT_TRUE(IsSolidOrAecMember(aecMember));
    EXPECT_FALSE(IsSolidOrAecMember(pump));
    // A flexible duct is reported as 5 and not as a duct. The -1 for a solid means no kind here,
    // while the clearing routines take -1 as every kind, so the result must be checked before it
    // is passed on.
    EXPECT_EQ(SectionKindOf(flexDuct), 5);
    EXPECT_EQ(SectionKindOf(duct), 2);
    EXPECT_EQ(SectionKindOf(solid), -1);
}

}  // namespace
}  // namespace tarvo::testing
