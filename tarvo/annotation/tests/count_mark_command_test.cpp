// KX_ANNO_JOSU and KX_ANNO_JOSUROCATE run directly with their input queued: the route prompt's
// outcomes (a wiring route, another kind, a piece without group, empty input), the mark a pick
// places, the empty preview of a negative count, the dialog's Esc refused during the drag and
// the sizes of a pass entered on its own.
#include "count_marks_fixture.h"

#include "tarvo/annotation/count_mark_commands.h"
#include "tarvo/annotation/count_mark_dialog.h"
#include "tarvo/annotation/count_marks.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/editor/document.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <variant>

namespace tarvo::testing {
namespace {

using CountInput = std::variant<host::PickByHandle, host::EnterKey, host::EscapeKey, host::CursorMove,
                                host::PickAtPoint, host::UiAction>;

// Runs the commands without a user. A test draws wires, fills the input queue, calls a command
// directly and then reads what it left: references in model space, strings pending on the
// document, transcript lines and the dialog. Those results outlive a command, so a test that runs
// more than one clears the pending strings in between.
class CountMarkCommandTest : public CountMarkDrawingTest {
protected:
    // Strings and lines left from the base set-up are dropped last, so that each test sees just
    // the output of its own commands.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CountMarkDrawingTest::SetUp());
        doc->PendingStrings().clear();
        host::Transcript::Get().Clear();
    }
    // The input queue is shared by the whole process, so events a command did not consume would
    // reach the next test. The marks are reset before the base fixture takes its part down.
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        ResetCountMarks();
        CountMarkDrawingTest::TearDown();
    }
    // Replaces the queue instead of adding to it. The visit unwraps each variant, so that Push
    // receives the concrete event type, in the order of the list.
    static void Queue(const std::vector<CountInput>& inputs)
    {
        host::InputQueue::Get().Clear();
        for (const CountInput& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    // Picks by handle, so the choice of piece does not depend on coordinates or on what lies
    // nearby.
    static host::PickByHandle PickPiece(host::ObjectId piece)
    {
        return host::PickByHandle{{piece.GetHandle().ToText()}};
    }
    // The action travels through the same queue as picks and cursor moves. Its place in the list
    // therefore decides when the count changes: behind the pick it falls into the drag.
    static host::UiAction SetCount(const std::wstring& text)
    {
        return host::UiAction{.windowId = count_dialog::kResource, .controlId = count_dialog::kCount,
                              .verb = host::UiVerb::Set, .value = text};
    }
    static host::UiAction CheckEarth()
    {
        return host::UiAction{.windowId = count_dialog::kResource, .controlId = count_dialog::kEarth,
                              .verb = host::UiVerb::Check, .value = 1};
    }
    // Stands for Esc pressed in the dialog, unlike a queued EscapeKey, which answers the command's
    // own prompt.
    static host::UiAction EscInDialog()
    {
        return host::UiAction{.windowId = count_dialog::kResource,
                              .verb = host::UiVerb::Close, .value = host::kIdCancel};
    }
    static host::PickAtPoint Accept(double x, double y) { return {{x, y, 0}, std::nullopt}; }
    // The model-space references that are count marks (part name "JOSU..."), in order.
    std::vector<host::ObjectId> Marks()
    {
        std::vector<host::ObjectId> marks;
        for (const host::ObjectId id : LiveIds(ModelSpace())) {
            std::array<wchar_t, 1024> name{};
            // Wires are block references too, so the part name has to decide. The name comes from
            // the lookup, where 0 means found, because a mark's own block is anonymous.
            if (host::OpenForRead<host::BlockReference>(id) &&
                KxComn_GetIDByBlockName(id, name.data()) == 0 &&
                std::wstring(name.data()).starts_with(L"JOSU"))
                marks.push_back(id);
        }
        return marks;
    }
    std::vector<std::wstring> Queued()
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : doc->PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
    // Looks for a fragment within any line, so a test need not know the full wording of a message.
    static bool Printed(const std::wstring& part)
    {
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(part) != std::wstring::npos)
                return true;
        return false;
    }
    bool HasPreviewBlocks()
    {
        // Searches the block definitions and not the references: a definition left behind after
        // its preview reference is gone would still be found here.
        auto blocks = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (const host::ObjectId id : blocks->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id);
                block && block->Name().starts_with(L"AAAA"))
                return true;
        return false;
    }
};

TEST_F(CountMarkCommandTest, APickPlacesOneAnonymousJosuReferenceAtTheSnapPoint)
{
    // Two wires end to end form one route. The first is picked while the cursor stands at x =
    // 4000, over the second, so the mark lands there only if the whole group counts as the route.
    const host::ObjectId first = Wire({0, 0, 0}, {3000, 0, 0}, 3);
    const host::ObjectId second = Wire({3000, 0, 0}, {6000, 0, 0}, 3);
    (void)builder->Group(L"*", {first, second});
    AnnoJosu_Command();
    ASSERT_NE(CountDialog(), nullptr);
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"KX_ANNO_JOSUROCATE "}));
    EXPECT_EQ(CountDialog()->CountText(), L"2") << "the combo opens on 2";
    // Without this the string queued by the first command would still be in the list when the
    // second command's is compared.
    doc->PendingStrings().clear();

    Queue({PickPiece(first), SetCount(L"12"), host::CursorMove{{4000, 300, 0}}, Accept(4000, 300)});
    AnnoJosuRocate_Command();
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"KX_ANNO_JOSUROCATE "}));
    const std::vector<host::ObjectId> marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    auto mark = host::OpenForRead<host::BlockReference>(marks.front());
    EXPECT_NEAR(mark->Position().x, 4000.0, 1e-9);
    EXPECT_NEAR(mark->Position().y, 0.0, 1e-9);
    // Rotation 0 and scale 1 mean that the parts are drawn in the block at their final size, so
    // the lengths read from it below are drawing units.
    EXPECT_DOUBLE_EQ(mark->RotationRad(), 0.0);
    EXPECT_DOUBLE_EQ(mark->ScaleFactors().sx, 1.0);
    auto block = host::OpenForRead<host::BlockRecord>(mark->ReferencedBlockId());
    EXPECT_TRUE(block->IsAnonymous());
    std::vector<std::wstring> texts;
    int lines = 0;
    // A count of 12 is drawn as one tick with the number beside it, so the block must hold exactly
    // one line and one text. Colour 3 is that of the wires, taken over by the mark.
    for (const host::ObjectId id : block->EntityIds()) {
        if (auto text = host::OpenForRead<host::Text>(id)) {
            texts.push_back(text->TextString());
            EXPECT_NEAR(text->AlignmentPoint().y, 200.0, 1e-9) << "2 s left of the route";
            EXPECT_EQ(text->ColorIndex(), 3);
        }
        // Opening an entity as another class yields null, which makes the open itself the type
        // test.
        lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"12"}));
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(HasPreviewBlocks()) << "the preview's block goes with the drag";
    EXPECT_TRUE(CountRoute().empty());
}

TEST_F(CountMarkCommandTest, ANegativeCountShowsAnEmptyPreviewAndPlacesNothing)
{
    const host::ObjectId piece = Wire({0, 0, 0}, {6000, 0, 0});
    (void)builder->Group(L"*", {piece});  // a group holding only the piece
    // The drag is accepted like one that places a mark. With -1 there are no parts to draw, so no
    // reference may appear, yet the command still queues its next pass.
    Queue({PickPiece(piece), SetCount(L"-1"), host::CursorMove{{2000, 300, 0}}, Accept(2000, 300)});
    AnnoJosuRocate_Command();
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"KX_ANNO_JOSUROCATE "}))
        << "the route prompt comes back";
}

TEST_F(CountMarkCommandTest, TheRoutePromptsOutcomes)
{
    // Kind 1 in place of the default 3 makes this another sort of route. The 256 just fills the
    // colour argument in front of it and leaves the line's colour alone.
    const host::ObjectId pipe = Wire({0, 2000, 0}, {6000, 2000, 0}, 256, 1);
    (void)builder->Group(L"*", {pipe});
    const host::ObjectId loose = Wire({0, 4000, 0}, {6000, 4000, 0});
    struct Row {
        const char* what;
        std::vector<CountInput> inputs;
        // Null means that the transcript is not checked for this row, not that it must be empty.
        const wchar_t* printed;
        std::vector<std::wstring> queued;
        bool dialogOpen;
    };
    const Row rows[] = {
        {"another route kind repeats the prompt", {PickPiece(pipe)}, nullptr,
         {L"KX_ANNO_JOSUROCATE "}, true},
        {"a wiring piece without group", {PickPiece(loose)}, L"Korvex Group error",
         {L"KX_ANNO_JOSUROCATE "}, true},
        {"empty input closes the dialog", {host::EnterKey{}}, nullptr, {L"CANCELCMD "}, false},
        {"a cancel closes it too", {host::EscapeKey{}}, nullptr, {L"CANCELCMD "}, false},
    };
    sTarvoOptions = L"NotAutoGroup";
    // The rows run in order on shared state. None of them calls AnnoJosu_Command, so the dialog
    // expected open after the first row was opened by the pass itself, and the third row closes it
    // again.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        doc->PendingStrings().clear();
        host::Transcript::Get().Clear();
        Queue(row.inputs);
        AnnoJosuRocate_Command();
        EXPECT_EQ(Queued(), row.queued);
        if (row.printed)
            EXPECT_TRUE(Printed(row.printed));
        EXPECT_EQ(CountDialog() != nullptr, row.dialogOpen);
        EXPECT_TRUE(Marks().empty());
    }
}

TEST_F(CountMarkCommandTest, EscInTheDialogIsRefusedDuringTheDragAndClosesItAfter)
{
    const host::ObjectId piece = Wire({0, 0, 0}, {6000, 0, 0});
    (void)builder->Group(L"*", {piece});
    // Esc comes after the pick, while the drag runs. The earth switch is set behind it and needs a
    // living dialog, so Earth() being true later shows that Esc was refused.
    Queue({PickPiece(piece), EscInDialog(), CheckEarth(), host::CursorMove{{1000, -200, 0}},
           Accept(1000, -200)});
    AnnoJosuRocate_Command();
    ASSERT_NE(CountDialog(), nullptr);
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_TRUE(CountDialog()->Earth());
    // Leaves only the string that closing the dialog queues.
    doc->PendingStrings().clear();
    (void)host::Send(CountDialog()->Handle(), host::msg::kCommand,
                     static_cast<host::WParam>(host::kIdCancel));
    EXPECT_EQ(CountDialog(), nullptr);
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"CANCELCMD "}));
}

TEST_F(CountMarkCommandTest, APassEnteredOnItsOwnTakesTheSizesOfTheDrawingScale)
{
    KxComn_SetScale(50.0);
    const host::ObjectId piece = Wire({0, 0, 0}, {6000, 0, 0});
    (void)builder->Group(L"*", {piece});
    // A precondition: no sizes may be in use yet, or the tick below could have its length from an
    // earlier scale instead of from the 1:50 set here.
    ASSERT_FALSE(tarvo::annotation::CountMarkSizesInUse());
    Queue({PickPiece(piece), SetCount(L"1"), host::CursorMove{{1000, 100, 0}}, Accept(1000, 100)});
    AnnoJosuRocate_Command();
    ASSERT_EQ(Marks().size(), 1u);
    auto mark = host::OpenForRead<host::BlockReference>(Marks().front());
    auto block = host::OpenForRead<host::BlockRecord>(mark->ReferencedBlockId());
    const host::ObjectIdList members = block->EntityIds();
    // A count of 1 gives a lone tick without text, so the only member can be measured directly. At
    // 1:50 the mark size is 50 and the tick is 2 x 50 = 100 long.
    ASSERT_EQ(members.size(), 1u);
    auto tick = host::OpenForRead<host::Line>(members.front());
    ASSERT_TRUE(tick);
    EXPECT_NEAR((tick->End() - tick->Start()).Length(), 100.0, 1e-9) << "2 s at 1:50";
}

}  // namespace
}  // namespace tarvo::testing
