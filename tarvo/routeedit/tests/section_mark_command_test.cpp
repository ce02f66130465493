// KX_SECTION_MARK's body driven through the input queue: the first mark dragged to the first end,
// the line to the second end, the viewing side; both marks made from the dialog's drawings,
// linked, and KX_SECTION_WITH queued.
#include "tarvo/routeedit/section/section_mark_command.h"

#include "tarvo/routeedit/section/pipe_section_state.h"
#include "tarvo/routeedit/section/section_marks.h"

#include "tarvo/app/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"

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

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing {
namespace {

class SectionMarkCommandTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        section::ResetPipeSectionState();
        auto& texts = section::PipeSections().markTexts;
        texts[1] = L"A";
        texts[2] = L"50";
        texts[3] = Drawing("断面記号左.dwg");
        texts[4] = Drawing("断面記号右.dwg");
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        section::ResetPipeSectionState();
        HideDrawingTest::TearDown();
    }
    static std::wstring Drawing(const char* file)
    {
        return host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                fs::u8path("断面生成") / fs::u8path(file));
    }
    static void Type(std::initializer_list<const wchar_t*> answers)
    {
        for (const wchar_t* answer : answers)
            host::InputQueue::Get().Push(host::TypedText{answer});
    }
    host::ObjectIdList Marks()
    {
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
        return hostutil::XDataStrings(id, section::kSectionMarkApp).value_or(host::StringList{});
    }
    static std::wstring SentCommand()
    {
        host::Document* doc = host::DocumentManager::Get().Current();
        if (doc == nullptr)
            return L"<no document>";
        const auto sent = host::TakeSentText(*doc);
        if (!sent || sent->empty())
            return L"<nothing>";
        const auto* word = std::get_if<host::TypedText>(&sent->front());
        return word != nullptr ? word->text : L"<not text>";
    }
};

TEST_F(SectionMarkCommandTest, TwoPointsAndTheViewingSideMakeTheLinkedPair)
{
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
    EXPECT_EQ(Record(made[0]).at(0), L"180") << "seen from below";
}

TEST_F(SectionMarkCommandTest, CancellingBeforeTheSecondPointMakesNoMark)
{
    const size_t before = Marks().size();
    Type({L"-500,-1000"});
    host::InputQueue::Get().Push(host::EscapeKey{});
    SectionMarkCommand();
    EXPECT_EQ(Marks().size(), before);
    EXPECT_EQ(SentCommand(), L"<nothing>");
}

TEST_F(SectionMarkCommandTest, AMissingMarkDrawingEndsAtOnce)
{
    section::PipeSections().markTexts[3] = Drawing("無い.dwg");
    Type({L"-500,-1000", L"6500,-1000", L"3000,0"});
    SectionMarkCommand();
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(SentCommand(), L"<nothing>");
}

}  // namespace
}  // namespace tarvo::testing
