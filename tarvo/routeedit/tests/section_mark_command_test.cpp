// KX_SECTION_MARK's body driven through the input queue: the first mark dragged to the first end,
// the line to the second end, the viewing side; both marks made from the dialog's drawings,
// linked, and KX_SECTION_WITH queued.
#include "tarvo/routeedit/section/section_mark_command.h"

#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_marks.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing {
namespace {

// Runs the section mark command against a temporary drawing with its answers queued beforehand,
// then inspects what it left behind. The fixture fills the shared section state that the command
// reads for its letter, scale text and drawings, and the tests push points, keywords and key
// presses in the order the prompts consume them. Results are read back from the model space, the
// marks' extended data, the message boxes and the text sent to the document. The derived fixture
// skips the command and calls the drag's option handler directly on a prepared drag. Queue and
// section state outlive a test, so both are cleared around each one.
class SectionMarkCommandTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base set-up only returns from that function, so it has to be
        // checked here before the drawing is used.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        section::ResetPipeSectionState();
        // Slot 1 is the letter drawn in the mark and slot 2 the text stored after it in the
        // record. Slots 3 and 4 are the left and right mark drawings, which trade places when the
        // line is viewed from below.
        auto& texts = section::PipeSections().markTexts;
        texts[1] = L"A";
        texts[2] = L"50";
        texts[3] = Drawing("断面記号左.dwg");
        texts[4] = Drawing("断面記号右.dwg");
    }
    void TearDown() override
    {
        // Answers a test left unread would otherwise be taken by the next test's first prompt,
        // because the queue is a single shared instance.
        host::InputQueue::Get().Clear();
        section::ResetPipeSectionState();
        HideDrawingTest::TearDown();
    }
    static std::wstring Drawing(const char* file)
    {
        // The Japanese names go through u8path because a plain narrow path would be read in the
        // system code page on Windows.
        return host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                fs::u8path("断面生成") / fs::u8path(file));
    }
    static void Type(std::initializer_list<const wchar_t*> answers)
    {
        // Nothing is read at this point: the answers wait until the command prompts, so the whole
        // dialogue must be queued before the call. An L"" entry is an empty answer, not a skipped
        // one.
        for (const wchar_t* answer : answers)
            host::InputQueue::Get().Push(host::TypedText{answer});
    }
    host::ObjectId AddLine(const host::Point3d& a, const host::Point3d& b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::make_unique<host::Line>(a, b));
        return added ? *added : host::ObjectId();
    }
    host::ObjectIdList Marks()
    {
        // Ids come back in model space order, which is why the tests can take the first new id as
        // the first mark. Entities that are not block references, or lie on another layer, are
        // passed over.
        host::ObjectIdList ids;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (reference->Layer() == section::kSectionMarkLayer)
                    ids.push_back(id);
        return ids;
    }
    static host::StringList Record(host::ObjectId id)
    {
        // A mark without a record gives an empty list, so comparisons fail cleanly while at(0)
        // throws.
        return hostutil::XDataStrings(id, section::kSectionMarkApp).value_or(host::StringList{});
    }
    static std::wstring SentCommand()
    {
        host::Document* doc = host::DocumentManager::Get().Current();
        if (doc == nullptr)
            return L"<no document>";
        // The bracketed results stand for no document, nothing sent and a first event that is not
        // text. None of them can equal a command name, so a failed comparison tells which case
        // occurred.
        const auto sent = host::TakeSentText(*doc);
        if (!sent || sent->empty())
            return L"<nothing>";
        const auto* word = std::get_if<host::TypedText>(&sent->front());
        return word != nullptr ? word->text : L"<not text>";
    }
};

TEST_F(SectionMarkCommandTest, TwoPointsAndTheViewingSideMakeTheLinkedPair)
{
    // Each case gives the two line points and the viewing point as typed, then the angle text
    // expected in both records.
    struct Case {
        const char* name;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* side;
        const wchar_t* angle;
        double firstStem;  // x of the first mark's stem end: -300 the left drawing, 300 the right
    };
    const Case cases[] = {
        {"viewed from above", L"-500,-1000", L"6500,-1000", L"3000,0", L"0", -300},
        {"drawn right to left, viewed from below", L"6500,-1000", L"-500,-1000", L"3000,-2000",
         L"180", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks of the earlier case stay in the same drawing, so only ids absent from this
        // snapshot count as made by the current run.
        const host::ObjectIdList before = Marks();
        Type({c.first, c.second, c.side});
        SectionMarkCommand();
        host::ObjectIdList made;
        for (host::ObjectId id : Marks())
            if (std::find(before.begin(), before.end(), id) == before.end())
                made.push_back(id);
        ASSERT_EQ(made.size(), 2u);
        const host::StringList first = Record(made[0]);
        const host::StringList second = Record(made[1]);
        // Each record holds angle, letter, text and the other mark's handle; the two differ only
        // in that last element.
        EXPECT_EQ(first, (host::StringList{c.angle, L"A", L"50",
                                           KxceComn_GetHandleStringById(made[1])}));
        EXPECT_EQ(second, (host::StringList{c.angle, L"A", L"50",
                                            KxceComn_GetHandleStringById(made[0])}));
        auto mark = host::OpenForRead<host::BlockReference>(made[0]);
        ASSERT_TRUE(mark);
        // The line is reversed to run left to right: the first mark stands at its left end.
        EXPECT_NEAR(mark->Position().DistanceTo({-500, -1000, 0}), 0, 1e-6);
        int letters = 0;
        std::optional<double> stem;
        auto block = host::OpenForRead<host::BlockRecord>(mark->BlockRecordId());
        for (host::ObjectId member : block->EntityIds()) {
            if (auto text = host::OpenForRead<host::Text>(member))
                letters += text->TextString() == L"A" ? 1 : 0;
            // The stem is the line that starts at the block's origin. Its end tells which drawing
            // was used: in the second case the left mark comes from the right drawing, so x is 300
            // instead of -300.
            if (auto line = host::OpenForRead<host::Line>(member))
                if (line->Start().DistanceTo({0, 0, 0}) < 1e-9)
                    stem = line->End().x;
        }
        EXPECT_EQ(letters, 1);
        ASSERT_TRUE(stem);
        EXPECT_NEAR(*stem, c.firstStem, 1e-9) << "viewed from below the drawings swap";
        EXPECT_EQ(SentCommand(), L"KX_SECTION_WITH");
    }
}

// With ",任意角" in SECTION_KIGO the line's drag offers RI; its answer must be a real that is
// neither empty nor negative, and a free angle keeps the letters of marks seen from below upright.
TEST_F(SectionMarkCommandTest, AFreeAngleKeepsTheLettersUpright)
{
    UseSettingsText("", "SECTION_KIGO=ON,任意角");
    const host::ObjectIdList before = Marks();
    // After the first point, RI opens the angle prompt, -5 and the empty answer are refused and 30
    // is accepted; the last two answers are the second point and a viewing point below the line.
    Type({L"-500,-1000", L"RI", L"-5", L"", L"30", L"6500,-1000", L"3000,-2000"});
    SectionMarkCommand();
    host::ObjectIdList made;
    for (host::ObjectId id : Marks())
        if (std::find(before.begin(), before.end(), id) == before.end())
            made.push_back(id);
    ASSERT_EQ(made.size(), 2u);
    auto mark = host::OpenForRead<host::BlockReference>(made[0]);
    auto block = host::OpenForRead<host::BlockRecord>(mark->BlockRecordId());
    std::optional<double> letterAngle;
    for (host::ObjectId member : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(member))
            letterAngle = text->RotationRad();
    ASSERT_TRUE(letterAngle);
    EXPECT_NEAR(*letterAngle, 0, 1e-9) << "not turned half a turn: a free angle was given";
    // The recorded angle follows the typed points and the viewing side, not the free angle of 30:
    // a horizontal line seen from below gives 180.
    EXPECT_EQ(Record(made[0]).at(0), L"180") << "seen from below";
}

TEST_F(SectionMarkCommandTest, CancellingBeforeTheSecondPointMakesNoMark)
{
    const size_t before = Marks().size();
    Type({L"-500,-1000"});
    // The escape answers the prompt for the second point, when only the dragged preview exists, so
    // the drawing must hold as many marks as before.
    host::InputQueue::Get().Push(host::EscapeKey{});
    SectionMarkCommand();
    EXPECT_EQ(Marks().size(), before);
    EXPECT_EQ(SentCommand(), L"<nothing>");
}

TEST_F(SectionMarkCommandTest, AMissingMarkDrawingEndsAtOnce)
{
    // Slot 3 is the drawing that is dragged, so without it the command cannot start its drag. The
    // queued points would make a pair if it went on regardless.
    section::PipeSections().markTexts[3] = Drawing("無い.dwg");
    Type({L"-500,-1000", L"6500,-1000", L"3000,0"});
    SectionMarkCommand();
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(SentCommand(), L"<nothing>");
}

// A mark that cannot be made is reported in an error box and ends the drag without queueing the
// section; both drawings are read first, so no mark is left without its partner.
TEST_F(SectionMarkCommandTest, AMarkThatCannotBeMadeIsReported)
{
    struct Case {
        const char* name;
        const wchar_t* side;  // above: the drawings as given; below: swapped
        const wchar_t* text;
        size_t marksLeft;
    };
    const Case cases[] = {
        {"the first mark (viewed from below, the second drawing first)", L"3000,-2000",
         L"最初断面記号を作成できません。", 0},
        {"the second mark", L"3000,0", L"最後断面記号を作成できません。", 0},
    };
    // Only slot 4 is broken, so the drag still starts with the drawing in slot 3 and the failure
    // appears when the marks are made. From below that drawing belongs to the first mark, from
    // above to the second, which selects the message.
    section::PipeSections().markTexts[4] = Drawing("無い.dwg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes gather in a shared transcript; without clearing it the second case would find two.
        host::Transcript::Get().Clear();
        const size_t before = Marks().size();
        Type({L"-500,-1000", L"6500,-1000", c.side});
        SectionMarkCommand();
        // In the second case the first mark's own drawing is readable, yet the count must still
        // not grow.
        EXPECT_EQ(Marks().size() - before, c.marksLeft);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
        EXPECT_EQ(SentCommand(), L"<nothing>");
    }
}

// The drag's options called as the drag calls them: "SC" scales the mark, "RI" takes a free angle
// that is neither empty nor negative, "RS" the angle of a picked line, and both free angles turn
// the snap to 180.
class SectionMarkOptionTest : public SectionMarkCommandTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SectionMarkCommandTest::SetUp());
        std::unique_ptr<host::BlockReference> mark;
        // Zero means the block was loaded; the test then owns the reference until it is handed to
        // the drag.
        ASSERT_EQ(LoadSectionMarkBlock(mark, Drawing("断面記号左.dwg"), {}, L"A", 0), 0);
        // The handler receives only the data block, so it reaches the drag and the free angle
        // through these two pointers.
        m_drag.Data().drag = &m_drag;
        m_drag.Data().userData = &m_user;
        // release() gives up the test's ownership, so the reference must not be deleted here
        // afterwards.
        ASSERT_EQ(m_drag.Append(mark.release()), 1);
    }
    int Option(const wchar_t* keyword)
    {
        m_drag.Data().optionKeyword = keyword;
        return SectionMark_OnOption(&m_drag.Data());
    }
    double PreviewScale()
    {
        // The dragged mark is the first entity of the drag; -1 marks an entity that is not a block
        // reference and cannot be mistaken for a tested scale.
        const auto* mark = host::Cast<host::BlockReference>(m_drag.Data().entities.at(0));
        return mark != nullptr ? mark->ScaleFactors().sx : -1.0;
    }
    CDrag m_drag;
    SectionMarkDrag m_user;
};

TEST_F(SectionMarkOptionTest, ScaleSetsTheMarkScaleAndThePreview)
{
    Type({L"2.5"});
    EXPECT_EQ(Option(L"SC"), 1);
    EXPECT_DOUBLE_EQ(section::PipeSections().markScale, 2.5);
    EXPECT_DOUBLE_EQ(PreviewScale(), 2.5);
    // The handler returns 1 for a cancel as well as for an answer, so only the unchanged scale
    // shows the difference.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(Option(L"SC"), 1);
    EXPECT_DOUBLE_EQ(section::PipeSections().markScale, 2.5) << "a cancel keeps the scale";
}

TEST_F(SectionMarkOptionTest, FreeAnglesRefuseEmptyAndNegativeAnswersAndPickOnlyLines)
{
    Type({L"-5", L"", L"30"});
    EXPECT_EQ(Option(L"RI"), 1);
    EXPECT_DOUBLE_EQ(m_user.freeAngleDeg, 30) << "-5 and the empty answer asked again";
    // An empty queue proves that all three answers were read, so 30 was reached by asking again.
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u);
    EXPECT_DOUBLE_EQ(m_drag.GetSnapAngle(), 180);

    const host::ObjectId line = AddLine({0, 0, 0}, {100, 100, 0});
    // The pick names the entity by handle, so no screen position is involved. The line rises 100
    // over 100, which gives 45 degrees.
    host::InputQueue::Get().Push(host::PickByHandle{{KxceComn_GetHandleStringById(line)}});
    EXPECT_EQ(Option(L"RS"), 1);
    EXPECT_NEAR(m_user.freeAngleDeg, 45, 1e-9);

    // A mark is a block reference, so picking it must leave the 45 from the line in place; an
    // unknown keyword such as XX changes nothing either.
    const host::ObjectId other =
        MakeSectionMark(Drawing("断面記号左.dwg"), {500, 0, 0}, L"A", 0, 0, 1);
    host::InputQueue::Get().Push(host::PickByHandle{{KxceComn_GetHandleStringById(other)}});
    EXPECT_EQ(Option(L"RS"), 1);
    EXPECT_NEAR(m_user.freeAngleDeg, 45, 1e-9) << "a mark is no line";
    EXPECT_EQ(Option(L"XX"), 1);
    EXPECT_NEAR(m_user.freeAngleDeg, 45, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
