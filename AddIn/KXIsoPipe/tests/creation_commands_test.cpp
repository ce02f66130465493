// The isometric drawing creation: which objects a drawing takes, the KXISO group, the inspection
// command's print, KX_ISO_PIPE_CONT typed before any choice, a choice without usable objects, the
// automatic mode's route picks (each route group walked once) and its Enter, routes of another
// owner only, and the copy of a choice into a second drawing marked and converted there.
#include "AddIn/KXIsoPipe/commands/creation_commands.h"

#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/selection.h"
#include "host/ui/input_queue.h"

#include <algorithm>

namespace {

using host::ObjectId;

// Fixture for the two-step creation. PipeGoCommand takes the choice in the plan and queues the
// run, and PipeContCommand fills whichever document is current by then. Between the two, the
// choice lives in RunState() and the results in Conversion(), which both outlast a single test.
class IsoCreation : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
        // Cleared before the test as well as after it, since a choice left by an earlier test
        // would make the continue command find a drawing it should not.
        kxisopipe::ResetRunState();
        kxisopipe::Conversion().Clear();
        // Remembered now, because some tests make another document current and still have to
        // compare with the plan.
        m_plan = host::DocumentManager::Get().Current();
        m_builder.emplace(m_plan->GetDatabase());
    }
    void TearDown() override
    {
        kxisopipe::ResetRunState();
        kxisopipe::Conversion().Clear();
        // Picks and keys that a command did not take are dropped, so they cannot answer a prompt
        // in the next test.
        host::InputQueue::Get().Clear();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // Places a part with its link record and attributes. The record begins with the link kind, as
    // in "1|P|", and that kind helps decide whether a drawing takes the part.
    ObjectId Part(const wchar_t* name, const wchar_t* link,
                  std::vector<std::pair<std::wstring, std::wstring>> attributes = {},
                  double rotationDeg = 0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.codeLayerLines = {{L"1", {100, 0, 0}}};
        spec.linkRecord = link;
        spec.attributes = std::move(attributes);
        spec.rotationDeg = rotationDeg;
        return m_builder->Place(spec);
    }
    // Gives the handle as text, the form in which a scripted pick names its object. The id must
    // belong to an object that can be opened.
    static std::wstring HandleOf(ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    // Looks for a command waiting in the open documents. All of them are searched, so it does not
    // matter which one it was sent to, and comparing the beginning alone allows for input after
    // the command name.
    static bool Queued(const std::wstring& command)
    {
        for (host::Document* doc : host::DocumentManager::Get().All())
            for (const auto& pending : doc->PendingStrings())
                if (pending.text.starts_with(command))
                    return true;
        return false;
    }
    host::Document* m_plan = nullptr;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

// The result is 0 for a unit, 1 for a route to be taken and -1 for anything refused. A route
// without $P02 counts the same as one with 1, while 2 marks another owner's. A link kind of 2 or
// an empty link record is refused too.
TEST_F(IsoCreation, ADrawingTakesUnitsAndItsOwnRoutes)
{
    EXPECT_EQ(kxisopipe::IsIsoSource(Part(L"KK-01", L"0|P|")), 0);
    EXPECT_EQ(kxisopipe::IsIsoSource(Part(L"RT-01", L"1|P|")), 1);
    EXPECT_EQ(kxisopipe::IsIsoSource(Part(L"RT-02", L"1|P|", {{L"$P02", L"1"}})), 1);
    EXPECT_EQ(kxisopipe::IsIsoSource(Part(L"RT-03", L"1|P|", {{L"$P02", L"2"}})), -1);
    EXPECT_EQ(kxisopipe::IsIsoSource(Part(L"RD-01", L"2|P|")), -1);
    EXPECT_EQ(kxisopipe::IsIsoSource(Part(L"XX-01", L"")), -1);
}

TEST_F(IsoCreation, TheIsoGroupIsEmptyAndUnselectable)
{
    host::Database& db = m_builder->Db();
    const ObjectId group = kxisopipe::CreateIsoGroup(db);
    ASSERT_FALSE(group.IsNull());
    auto opened = host::OpenForRead<host::Group>(group);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->AllEntityIds().empty());
    // Not selectable means that picking one member does not pick the whole group.
    EXPECT_FALSE(opened->IsSelectable());
    auto groups = db.OpenForRead<host::Dictionary>(db.GroupDictionaryId());
    EXPECT_TRUE(groups->Has(L"KXISO"));
}

TEST_F(IsoCreation, TheInspectionPrintsTheViewCodeAndTheAngle)
{
    // The view code is the sixth field of the link record, 03, and is printed as 3. No other field
    // holds a 3, so the printed digit must come from there.
    const ObjectId valve = Part(L"RBV-01", L"1|P|0|0|0|03|0|", {}, 90);
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(valve)}});
    host::Transcript::Get().Clear();
    kxisopipe::TestAttCommand();
    EXPECT_NE(Printed().find("視方向=3/配置角度=90.000000"), std::string::npos) << Printed();
}

TEST_F(IsoCreation, ContinuingWithoutAChoiceReportsTheMissingDrawing)
{
    // No choice was made in this test and SetUp has cleared the run state, so the command has no
    // source drawing to read.
    host::Transcript::Get().Clear();
    kxisopipe::PipeContCommand();
    EXPECT_NE(Printed().find("図面の読込みでエラーが発生しました。(001)"), std::string::npos)
        << Printed();
}

TEST_F(IsoCreation, AChoiceOfOtherRoutesOnlyMakesNoDrawing)
{
    // The part has a name and attributes, but its link kind is 2, which a drawing does not take.
    const ObjectId duct = Part(L"RD-01", L"2|P|", {{L"S401", L"0"}});
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(duct)}});
    host::InputQueue::Get().Push(host::EnterKey{});
    host::Transcript::Get().Clear();
    kxisopipe::PipeGoCommand();
    EXPECT_NE(Printed().find("対象となる要素がありません。"), std::string::npos) << Printed();
    EXPECT_FALSE(Queued(L"KX_ISO_PIPE_RUN"));
    // A refused choice must not leave a source behind, or a later continue command would copy from
    // it.
    EXPECT_EQ(kxisopipe::RunState().sourceDatabase, nullptr);
}

TEST_F(IsoCreation, TwoPicksOnOneRouteGroupWalkItOnce)
{
    // AUTO in the ISO option turns on the automatic mode, in which the command asks for routes
    // before the ordinary selection.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L",AUTO"));
    const ObjectId first = m_builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const ObjectId second = m_builder->Piece(L"RT-002", {1000, 0, 0}, {2000, 0, 0}, 1);
    const ObjectId third = m_builder->Piece(L"RT-003", {2000, 0, 0}, {3000, 0, 0}, 1);
    const ObjectId fourth = m_builder->Piece(L"RT-004", {0, 5000, 0}, {1000, 5000, 0}, 1);
    const ObjectId fifth = m_builder->Piece(L"RT-005", {1000, 5000, 0}, {2000, 5000, 0}, 1);
    // Three pieces in one group and two in the other. The picks below hit the first group twice,
    // at both its ends, and the second group once.
    m_builder->Group(L"*", {first, second, third});
    m_builder->Group(L"*", {fourth, fifth});
    for (ObjectId picked : {first, third, fourth})
        host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(picked)}});
    // Enter closes the route picks, and the Escape queued behind it answers the selection that
    // comes next.
    host::InputQueue::Get().Push(host::EnterKey{});
    // The ordinary selection that follows is cancelled: the runs stay as the pick-first set.
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxisopipe::PipeGoCommand();
    host::ObjectIdList runs = m_plan->PickFirst();
    // Sorted on both sides because the order of the walk is not what is tested. Duplicates would
    // still show: walking the first group twice would give 8 ids and not 5.
    std::sort(runs.begin(), runs.end());
    host::ObjectIdList expected = {first, second, third, fourth, fifth};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(runs, expected) << "each piece once: a group is walked for its first pick only";
}

TEST_F(IsoCreation, InTheAutomaticModeEnterAtTheRoutePromptLeadsToTheOrdinarySelection)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L",AUTO"));
    const ObjectId cap = Part(L"RBE-01", L"0|P|", {{L"S401", L"1500"}});
    // The queue is read in order. This Enter answers the route prompt with nothing picked, and the
    // pick and the second Enter then serve the ordinary selection.
    host::InputQueue::Get().Push(host::EnterKey{});
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(cap)}});
    host::InputQueue::Get().Push(host::EnterKey{});
    host::Transcript::Get().Clear();
    kxisopipe::PipeGoCommand();
    EXPECT_NE(Printed().find("Pick objects:"), std::string::npos) << Printed();
    EXPECT_TRUE(m_plan->PickFirst().empty()) << "no route was picked";
    // Giving no route does not leave the automatic mode; the flag stays set for the run.
    EXPECT_TRUE(kxisopipe::RunState().automatic);
    EXPECT_TRUE(Queued(L"KX_ISO_PIPE_RUN"));
}

TEST_F(IsoCreation, RoutesOfAnotherOwnerOnlyGiveANewDrawingNeitherMarkedNorFilled)
{
    // IsIsoSource gives -1 for such a route, yet the choice accepts it. The refusal therefore
    // shows in the second step and not in the first.
    const ObjectId other = Part(L"RT-03", L"1|P|", {{L"$P02", L"2"}, {L"S401", L"0"}});
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(other)}});
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::PipeGoCommand();
    ASSERT_TRUE(Queued(L"KX_ISO_PIPE_RUN")) << "a route piece is usable for the choice";
    auto made = host::DocumentManager::Get().New();
    ASSERT_TRUE(made);
    host::Document* drawing = *made;
    // The continue command works on the current document, so the new drawing must be current
    // before the call. The test takes this step itself and calls the command directly.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing), host::Status::Ok);
    kxisopipe::PipeContCommand();
    host::Database& db = drawing->GetDatabase();
    // An empty revision number means that the drawing was not marked as an isometric one.
    EXPECT_EQ(db.GetSummaryInfo().revisionNumber, L"");
    auto groups = db.OpenForRead<host::Dictionary>(db.GroupDictionaryId());
    EXPECT_FALSE(groups->Has(L"KXISO"));
    EXPECT_TRUE(kxisopipe::Conversion().isoObjIds.empty());
    host::ObjectIdList members;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        members = space->EntityIds();
    // Model space is checked besides the id list, since a copied entity could lie in the drawing
    // without being listed.
    EXPECT_TRUE(members.empty());
}

TEST_F(IsoCreation, TheChoiceIsCopiedIntoTheNewDrawingMarkedAndConverted)
{
    const ObjectId cap = Part(L"RBE-01", L"0|P|", {{L"S401", L"1500"}});
    // Placed in the plan but not picked, so it must not turn up among the copied objects.
    Part(L"RT-09", L"1|P|", {{L"$P02", L"2"}});
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(cap)}});
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::PipeGoCommand();
    // The choice is remembered together with the database it came from, because by the time of the
    // copy another document is current.
    ASSERT_EQ(kxisopipe::RunState().sourceDatabase, &m_plan->GetDatabase());
    EXPECT_TRUE(Queued(L"KX_ISO_PIPE_RUN"));
    auto made = host::DocumentManager::Get().New();
    ASSERT_TRUE(made);
    host::Document* drawing = *made;
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing), host::Status::Ok);
    kxisopipe::PipeContCommand();
    host::Database& db = drawing->GetDatabase();
    EXPECT_EQ(db.GetSummaryInfo().revisionNumber, L"アイソメ図");
    auto groups = db.OpenForRead<host::Dictionary>(db.GroupDictionaryId());
    EXPECT_TRUE(groups->Has(L"KXISO"));
    // One object was picked and one arrives. The size is asserted because the next line reads the
    // first element.
    ASSERT_EQ(kxisopipe::Conversion().isoObjIds.size(), 1u);
    auto copied = host::OpenForRead<host::BlockReference>(kxisopipe::Conversion().isoObjIds[0]);
    ASSERT_TRUE(copied);
    // The height comes from the attribute S401, whose 1500 becomes the z of the copy.
    EXPECT_NEAR(copied->Position().z, 1500, 1e-9) << "lifted in the new drawing";
    EXPECT_EQ(copied->GetDatabase(), &db);
    auto group = host::OpenForRead<host::Group>(groups->GetAt(L"KXISO").ValueOr(ObjectId{}));
    ASSERT_TRUE(group);
    // The group holds the same ids in the same order as the conversion's list, so the model can be
    // reached through the group as well.
    EXPECT_EQ(group->AllEntityIds(), kxisopipe::Conversion().isoObjIds) << "the model";
}

}  // namespace
