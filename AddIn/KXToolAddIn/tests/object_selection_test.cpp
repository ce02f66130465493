// The main plug-in's object selection without a mode: its own prompt, the pick-first set taken
// in, and the keyword "QS" whose quick select adds the similar objects to the running selection;
// a cancelled quick select adds nothing and the selection goes on.
#include "AddIn/KXToolAddIn/selection/object_selection.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/redraw.h"
#include "host/ui/input_queue.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The tests add their parts first, queue all the input next and call Select last, because the
// selection reads its input from that queue while it runs.
class ObjectSelectionTest : public kxtool_test::ToolFixture {
protected:
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    // Parts differ only in their y and in the size inside the S501 record, so the size alone
    // decides which of them count as similar.
    host::ObjectId AddPart(double y, const wchar_t* size)
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        // The names are registered before the records that use them are attached. The result is
        // dropped because every part after the first registers the same two names again.
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(db, app);
        auto line = std::make_unique<host::Line>(host::Point3d(0, y, 0), host::Point3d(10, y, 0));
        EXPECT_EQ(line->SetXData({{1001, std::wstring(L"KX_LINK")},
                                  {1000, std::wstring(L"2|1|")},
                                  {1001, std::wstring(L"KX_ATTR")},
                                  {1000, std::wstring(L"2|RT|1|")},
                                  {1000, std::wstring(L"S501|") + size + L"|"}}),
                  host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(line));
    }
    // Picks in the queue name their objects by handle text; the id must be one that opens, as the
    // result is not tested.
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    // Runs the selection without a mode; the chosen ids, or none when it did not end normally.
    host::ObjectIdList Select()
    {
        // Group -3 followed by a 1001 name asks for objects with extended data of that
        // application, and the comma separates alternative names.
        const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
        host::SelectionSetName name{};
        m_status = kxtool::SelectObjects(nullptr, nullptr, nullptr, &filter, name, 0);
        // Any other status gives an empty list, so a selection that was broken off fails the
        // comparison in the test.
        if (m_status != static_cast<int>(host::Status::Normal))
            return {};
        host::ObjectIdList ids = host::SelectionSet(name).Ids();
        // The order of picking doesn't matter to the tests, so the ids are sorted; an expected
        // list of several ids has to be sorted too.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Looks for the text anywhere within a line, so a prompt is found even with other output
    // before or after it.
    bool Said(const wchar_t* text) const
    {
        const auto& lines = host::Transcript::Get().Lines();
        return std::any_of(lines.begin(), lines.end(), [text](const std::wstring& line) {
            return line.find(text) != std::wstring::npos;
        });
    }
    int m_status = 0;
};

TEST_F(ObjectSelectionTest, TheKeywordQsAddsTheObjectsSimilarToThePickedSampleAndGoesOn)
{
    const host::ObjectId sample = AddPart(0, L"300x200");
    const host::ObjectId twin = AddPart(10, L"300x200");
    (void)AddPart(20, L"500x300");
    // The part at y 20 has the same size as this one but must stay out: a normal pick adds just
    // the picked object, and only the quick select brings in similar ones. The sample therefore
    // brings its twin, and this part comes alone.
    const host::ObjectId other = AddPart(30, L"500x300");
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::TypedText{L"qs"});
    queue.Push(host::PickByHandle{{HandleOf(sample)}});
    queue.Push(host::EnterKey{});  // the samples are picked
    queue.Push(host::PickByHandle{{HandleOf(other)}});
    queue.Push(host::EnterKey{});  // the selection ends
    host::ObjectIdList expected{sample, twin, other};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Select(), expected);
    // All five inputs are used up, which shows that the first Enter ended only the sample picking.
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_TRUE(Said(L"ｵﾌﾞｼﾞｪｸﾄ選択 または [ｸｲｯｸ選択(QS)]:"));
    EXPECT_TRUE(Said(L"Korvex ｵﾌﾞｼﾞｪｸﾄ選択:"));
    EXPECT_FALSE(host::IsHighlighted(sample)) << "the sample's mark goes with the picking";
}

TEST_F(ObjectSelectionTest, ThePickFirstSetJoinsTheSelectionAndIsEmptied)
{
    const host::ObjectId first = AddPart(0, L"300x200");
    (void)AddPart(10, L"300x200");
    Doc().SetPickFirst({first});
    // Enter is the only input, so the chosen part can come from nowhere but the pick-first set.
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_EQ(Select(), host::ObjectIdList{first});
    EXPECT_TRUE(Doc().PickFirst().empty());
}

TEST_F(ObjectSelectionTest, TheCallersFilterKeepsOutObjectsWithoutTheProgramsRecords)
{
    const host::ObjectId part = AddPart(0, L"300x200");
    host::ObjectId plain;
    {
        // The lock is held just for adding the line, which gets no extended data, and is released
        // before the selection starts.
        host::DocumentLock lock(Doc());
        auto line = std::make_unique<host::Line>(host::Point3d(0, 50, 0), host::Point3d(9, 50, 0));
        plain = *host::OpenForWrite<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId())
                     ->AppendEntity(std::move(line));
    }
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::PickByHandle{{HandleOf(plain)}});
    queue.Push(host::PickByHandle{{HandleOf(part)}});
    queue.Push(host::EnterKey{});
    EXPECT_EQ(Select(), host::ObjectIdList{part});
}

TEST_F(ObjectSelectionTest, ACancelledQuickSelectAddsNothingAndTheSelectionGoesOn)
{
    const host::ObjectId sample = AddPart(0, L"300x200");
    (void)AddPart(10, L"300x200");
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::TypedText{L"QS"});
    // Escape ends the quick select alone. Had it ended the whole selection, the status would not
    // be normal and Select would return an empty list.
    queue.Push(host::EscapeKey{});
    queue.Push(host::PickByHandle{{HandleOf(sample)}});
    queue.Push(host::EnterKey{});
    EXPECT_EQ(Select(), host::ObjectIdList{sample});
}

}  // namespace
