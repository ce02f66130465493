// The picks that make sections at once (a stand-in room, a block without walls) or take a route
// piece's direction, and the section commands called in this process: a new section current
// with its lines emptied, a take-over answered with Enter, the automatic sections filled under the
// progress meter.
#include "AddIn/KXGenTaniDlg/commands/section_commands.h"
#include "AddIn/KXGenTaniDlg/picks/section_picks.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/tests/gentani_test_support.h"
#include "AddIn/KXGenTaniDlg/tests/room_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/modules.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/ui/input_queue.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"

namespace {

using namespace gentani_test;
using host::InputQueue;

// Each test queues its answers first and then calls the command, because the prompts take their
// input from the queue in this same process. An answer no prompt asked for stays in the queue and
// fails the test in TearDown.
class SectionPicks : public RoomDrawingTest {
protected:
    void SetUp() override
    {
        RoomDrawingTest::SetUp();
        // Queue and transcript are shared by the whole process. An event left by an earlier test
        // would answer this one's first prompt, and old text would satisfy its searches for a
        // message.
        InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // An expectation and not an assertion, so that a leftover answer is reported and the
        // clean-up below still runs.
        EXPECT_TRUE(InputQueue::Get().IsEmpty()) << "every answer taken";
        InputQueue::Get().Clear();
        // Null unless LoadMainPlugIn succeeded, so tests without the plug-in skip this. The module
        // goes before the base class takes the drawing down.
        if (m_main)
            (void)host::UnloadModule(m_main);
        RoomDrawingTest::TearDown();
    }
    // Rooms are room objects only beside the main plug-in, whose settings the questions read.
    void LoadMainPlugIn()
    {
        auto loaded = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(loaded);
        // Kept only after a successful load, so TearDown unloads nothing that was not loaded. The
        // assertion above leaves this helper alone, not the test that called it.
        m_main = *loaded;
    }
    host::ModuleHandle m_main{};
    static void Queue(host::InputEvent event) { InputQueue::Get().Push(std::move(event)); }
    // Picks are queued by handle text, so this turns an id into what PickByHandle wants. The
    // opened object is released at the end of the statement.
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    // Everything said since SetUp, as UTF-8, so that a failed search can print the text it
    // searched.
    static std::string Said() { return host::ToUtf8(host::Transcript::Get().Text()); }
    // The stand-in's count of customObjApi_kkRevit calls, with the last call's arguments.
    int KkRevitCalls(host::ObjectId* picked = nullptr, host::ObjectId* container = nullptr) const
    {
        using Calls = int (*)(host::ObjectId*, host::ObjectId*);
        // Found by its export name at run time. Should it be absent, the expectation fails and -1
        // comes back in place of a crash on a null call. Tests that want the number alone leave
        // both pointers null.
        const auto calls = host::FindExportAs<Calls>(StandInModule(), "customObjTest_kkRevitCalls");
        EXPECT_NE(calls, nullptr);
        return calls != nullptr ? calls(picked, container) : -1;
    }
    // A route piece "RT-TEST" with connection marks at the points, referenced at the position.
    host::ObjectId AddRoutePiece(const std::vector<XY>& marks, const XY& at)
    {
        {
            // The layer has to be in the table before SetLayer can name it. Has lets a second
            // piece be added to the same drawing, and the inner scope closes the table before the
            // entities are built.
            auto table = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
            if (!table->Has(KXCONECT_LAYER))
                EXPECT_TRUE(table->Add(std::make_unique<host::LayerRecord>(KXCONECT_LAYER)));
        }
        std::vector<std::unique_ptr<host::Entity>> members;
        // The marks enter the block in the order given. That order matters, since the direction is
        // read from the first mark to the second.
        for (const XY& mark : marks) {
            auto point = std::make_unique<host::PointEntity>(At(mark));
            EXPECT_EQ(point->SetLayer(KXCONECT_LAYER), host::Status::Ok);
            members.push_back(std::move(point));
        }
        const host::ObjectId ref = AddReference(AddBlock(L"RT-TEST", std::move(members)), at);
        Write(ref, L"KX_LINK", {L"0"});
        return ref;
    }
};

TEST_F(SectionPicks, ARoutePieceGivesTheDirectionFromItsFirstToItsSecondConnection)
{
    // The insertion moves both marks by (5000, 5000), to (5000, 5000) and (5000, 5100). Their
    // difference stays (0, 100), which is 90 degrees.
    const host::ObjectId piece = AddRoutePiece({{0, 0}, {0, 100}}, {5000, 5000});
    Queue(host::PickByHandle{{HandleOf(piece)}});
    // No direction comes out as -1, so an angle the pick failed to set would show.
    double angle = -1;
    host::Point3d point;
    host::ObjectId created;
    EXPECT_EQ(gentani::PickReferenceAngle(angle, point, {}, created), host::Status::Normal);
    EXPECT_NEAR(angle, 90.0, 1e-9);
    // A route piece yields a direction only. The created id is for picks that make a section on
    // the way.
    EXPECT_TRUE(created.IsNull());
}

TEST_F(SectionPicks, ALineInARoomBlockGivesTheDirectionAndTheBlockTheRoomName)
{
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(L"A71")));
    }
    std::vector<std::unique_ptr<host::Entity>> members;
    // The line runs straight down, from (0, 0) to (0, -1000). Its direction is expected as 270 and
    // not as -90.
    members.push_back(std::make_unique<host::Line>(At({0, 0}), At({0, -1000})));
    const host::ObjectId block = AddBlock(L"ROOM-A", std::move(members));
    const host::ObjectId room = AddReference(block, {3000, 3000});
    {
        auto ref = host::OpenForWrite<host::BlockReference>(room);
        // The layer was added above for this call. It is also what makes the reference a room
        // block, together with the ROOMNAME attribute that supplies the name.
        ASSERT_EQ(ref->SetLayer(L"A71"), host::Status::Ok);
        ASSERT_TRUE(ref->AppendAttribute(
            std::make_unique<host::Attribute>(At({3000, 3000}), L"会議室", L"ROOMNAME", 100.0)));
    }
    std::wstring lineHandle;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        // The line has a handle to ask for only once it belongs to the block definition, so it is
        // looked up there. It is the sole member, hence front().
        lineHandle = HandleOf(definition->EntityIds().front());
    }
    // A nested pick is a path from the outside in: the block reference first, then the line within
    // its definition.
    Queue(host::PickByHandle{{HandleOf(room), lineHandle}});
    double angle = -1;
    host::Point3d point;
    host::ObjectId created;
    const int callsBefore = KkRevitCalls();
    EXPECT_EQ(gentani::PickReferenceAngle(angle, point, {}, created), host::Status::Normal);
    EXPECT_NEAR(angle, 270.0, 1e-9);
    EXPECT_EQ(host::ToUtf8(gentani::GentaniBar().m_roomName), "会議室");
    // The custom-object module was handed the nested pick before it was examined.
    host::ObjectId picked, container;
    EXPECT_EQ(KkRevitCalls(&picked, &container), callsBefore + 1);
    {
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        EXPECT_EQ(picked, definition->EntityIds().front());
    }
    EXPECT_EQ(container, room);
}

TEST_F(SectionPicks, APlainPickIsNotHandedToTheCustomObjectModule)
{
    // A single handle makes this a plain pick with no container around it, unlike the room pick
    // above.
    const host::ObjectId piece = AddRoutePiece({{0, 0}, {100, 0}}, {5000, 5000});
    // Not a section: asked again, then Enter.
    Queue(host::PickByHandle{{HandleOf(piece)}});
    // The first Enter ends the selection holding the route piece, which is refused and asked for
    // again. The second answers the repeated question with nothing, which gives None.
    Queue(host::EnterKey{});
    Queue(host::EnterKey{});
    const int callsBefore = KkRevitCalls();
    host::ObjectId picked;
    EXPECT_EQ(gentani::PickLightingSection(picked), host::Status::None);
    EXPECT_EQ(KkRevitCalls(), callsBefore);
}

TEST_F(SectionPicks, AStandInRoomMakesItsSectionAndEndsThePrompt)
{
    LoadMainPlugIn();
    const host::ObjectId room = AddRoom(L"事務室", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    // No Enter follows the pick. Making the section ends the prompt by itself, and an Enter queued
    // here would be left over and fail TearDown.
    Queue(host::PickByHandle{{HandleOf(room)}});
    double angle = -1;
    host::Point3d point;
    host::ObjectId created;
    EXPECT_EQ(gentani::PickReferenceAngle(angle, point, {}, created), host::Status::Normal);
    ASSERT_FALSE(created.IsNull());
    EXPECT_TRUE(gentani::PartNameBeginsWith(created, L"RKL"));
    // The pick also makes the new section the current one, so the shared state has to name the
    // same object as the returned id.
    EXPECT_EQ(gentani::Section().sectionHandle, HandleOf(created));
    // 6000 x 4000 drawing units are 24,000,000, or 24 square metres with the unit a millimetre.
    EXPECT_DOUBLE_EQ(gentani::Section().areaM2, 24.0);
    EXPECT_NE(Said().find("区画を自動生成します ... "), std::string::npos) << Said();
    EXPECT_NE(Said().find("自動生成されました。"), std::string::npos) << Said();
}

TEST_F(SectionPicks, AFailedCreationSaysSoAndThePickGoesOn)
{
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(Outline({{0, 0}, {100, 0}, {100, 100}}));
    const host::ObjectId seed = AddReference(AddBlock(L"SEED", std::move(members)), {500, 500});
    // The outline has no room around it, so no section can be made from this pick. The prompt
    // stays open after the message, and the Enter queued next closes it with None.
    Queue(host::PickByHandle{{HandleOf(seed)}});
    Queue(host::EnterKey{});
    double angle = -1;
    host::Point3d point;
    host::ObjectId created;
    EXPECT_EQ(gentani::PickReferenceAngle(angle, point, {}, created), host::Status::None);
    EXPECT_TRUE(created.IsNull());
    EXPECT_NE(Said().find("自動生成されませんでした。"), std::string::npos) << Said();
}

TEST_F(SectionPicks, ANewSectionIsCurrentWithoutTheLastUnitRateLines)
{
    // Old values are planted in the lines and the current row, so that finding them empty
    // afterwards proves the new section cleared them.
    gentani::GentaniBar().m_unitRateLines = {L"原単位:old"};
    gentani::GentaniBar().m_currentRow[4] = L"10";
    // Enter takes the drawing axes as the direction. The two typed points are opposite corners,
    // 26000 - 20000 = 6000 wide and 4000 deep.
    for (const host::InputEvent& event :
         std::vector<host::InputEvent>{host::EnterKey{}, host::TypedText{L"20000,0"},
                                       host::TypedText{L"26000,4000"}})
        Queue(event);
    gentani::CreateInputSection();
    // A reference to the shared state, not a copy: the checks after the later commands read their
    // effect through it.
    const gentani::SectionState& section = gentani::Section();
    ASSERT_FALSE(section.sectionHandle.empty());
    EXPECT_DOUBLE_EQ(section.areaM2, 24.0);
    EXPECT_TRUE(gentani::GentaniBar().m_unitRateLines.empty());
    EXPECT_TRUE(gentani::GentaniBar().m_currentRow[4].empty());
    // The bar holds its measures as text with one decimal, so 6000 becomes "6.0".
    EXPECT_EQ(host::ToUtf8(gentani::GentaniBar().m_section.width), "6.0");
    EXPECT_EQ(host::ToUtf8(gentani::GentaniBar().m_section.area), "24.0");

    // B2E answered with Enter keeps the section; a cancelled B1E forgets it.
    const std::wstring kept = section.sectionHandle;
    Queue(host::EnterKey{});
    gentani::TakeSection();
    EXPECT_EQ(section.sectionHandle, kept);
    // Escape answers the first question of the command. The current section is forgotten although
    // no new one took its place.
    Queue(host::EscapeKey{});
    gentani::CreateInputSection();
    EXPECT_TRUE(section.sectionHandle.empty());
}

TEST_F(SectionPicks, AutomaticSectionsAreFilledUnderTheProgressMeter)
{
    // Run before any section exists. This has to come first, as the transcript is searched from
    // its beginning and the later call writes the very text that must be absent here.
    gentani::PlaceAllAutoSections();
    EXPECT_EQ(Said().find("一括自動配置中"), std::string::npos) << "no section, no meter";

    LoadMainPlugIn();
    const host::ObjectId room = AddRoom(L"事務室", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    Queue(host::PickByHandle{{HandleOf(room)}});
    double angle = -1;
    host::Point3d point;
    host::ObjectId created;
    ASSERT_EQ(gentani::PickReferenceAngle(angle, point, {}, created), host::Status::Normal);
    // The pick has already made this section current. Clearing the handle means that only the
    // filling run can put it back.
    gentani::Section().sectionHandle.clear();
    gentani::PlaceAllAutoSections();
    EXPECT_NE(Said().find("一括自動配置中..."), std::string::npos) << Said();
    EXPECT_EQ(gentani::Section().sectionHandle, HandleOf(created)) << "the last section is current";
    // The meter has to be taken down again when the run ends, or it would stay in the status bar.
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

}  // namespace
