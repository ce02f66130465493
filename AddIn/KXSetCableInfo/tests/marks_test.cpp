// Equipment marks: the mark dialog's lists, the checks of a mark button, KX_DrawMark's text and
// records, a re-mark and KX_DeleteMark.
#include "AddIn/KXSetCableInfo/marks/mark_commands.h"
#include "AddIn/KXSetCableInfo/marks/mark_lists.h"
#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"
#include "AddIn/KXSetCableInfo/tests/cable_floor_builder.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/entities/text.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <memory>

namespace cableinfo_test {
namespace {

using cableinfo::CableRow;
using cableinfo::MarkItem;

TEST(MarkLists, ListEachSideOnceCombinedOrSplit)
{
    const std::vector<CableRow> rows = {
        {L"C1", L"", L"A", L"a", L"B", L"b", L"1", L""},
        {L"C2", L"", L"A", L"a", L"A", L"a", L"2", L"1"},  // A with another sub-number, A as To
        {L"C3", L"", L"B", L"b", L"A", L"a", L"", L"1"},
    };
    const auto combined = cableinfo::BuildMarkLists(rows, true);
    EXPECT_EQ(combined.from,
              (std::vector<MarkItem>{{L"A", L"1", L"a"}, {L"A", L"2", L"a"}, {L"B", L"", L"b"}}));
    EXPECT_TRUE(combined.to.empty());
    const auto split = cableinfo::BuildMarkLists(rows, false);
    EXPECT_EQ(split.from, combined.from);
    EXPECT_EQ(split.to, (std::vector<MarkItem>{{L"B", L"", L"b"}, {L"A", L"1", L"a"}}));
}

class Marks : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        OpenProject();
        cableinfo::Session().markDialogOpen = true;
        floor = std::make_unique<CableFloorBuilder>();
    }
    void TearDown() override
    {
        floor.reset();
        CableFixture::TearDown();
    }
    static std::wstring HandleOf(host::ObjectId id) { return id.GetHandle().ToText(); }
    static void QueuePick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(id)}});
    }
    static std::wstring TextOf(host::ObjectId id)
    {
        auto text = host::OpenForRead<host::Text>(id);
        return text ? std::wstring(text->TextString()) : L"<no text>";
    }
    static host::StringList Link(host::ObjectId id)
    {
        host::StringList strings;
        (void)kxaddin::ReadXDataStrings(id, cableinfo::kCableInfoApp, strings);
        return strings;
    }
    // A piece of equipment without marks, its connection point at x.
    host::ObjectId Unmarked(double x) { return floor->Equipment(L"", {x, 0, 0}, L"", L""); }
    std::unique_ptr<CableFloorBuilder> floor;
};

TEST_F(Marks, DrawMarkWritesTheItemsTheTextAndTheLink)
{
    const host::ObjectId kk = Unmarked(0);
    cableinfo::Session().markChoice = MarkItem{L"KK-1", L"2", L"分電盤"};
    cableinfo::Session().settings.subNumberSeparator = L"-";
    QueuePick(kk);
    cableinfo::KX_DrawMark();
    EXPECT_EQ(Item(kk, L"CB01"), L"KK-1");
    EXPECT_EQ(Item(kk, L"CB02"), L"分電盤");
    EXPECT_EQ(Item(kk, L"CB00"), L"2");
    EXPECT_EQ(Item(kk, L"CB11"), L"B棟");
    const host::StringList link = Link(kk);
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[1], HandleOf(kk));
    auto id = host::DocumentManager::Get().Current()->GetDatabase().IdFromHandle(
        *host::Handle::FromText(link[0]));
    ASSERT_TRUE(id);
    EXPECT_EQ(TextOf(*id), L"KK-1-2");
    EXPECT_EQ(Link(*id), link);
    auto text = host::OpenForRead<host::Text>(*id);
    EXPECT_EQ(text->Layer(), L"_KX_KIGO");
    EXPECT_DOUBLE_EQ(text->Height(), 2.0);
}

TEST_F(Marks, TheSubNumberIsLeftOutWhenTheSettingsSaySoOrItIsEmpty)
{
    struct Case {
        bool withSubNo;
        const wchar_t* subNo;
        const wchar_t* text;
    };
    const Case cases[] = {{true, L"", L"KK-1"}, {false, L"3", L"KK-1"}, {true, L"3", L"KK-1 3"}};
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        const host::ObjectId kk = Unmarked(x += 10);
        cableinfo::Session().settings.subNumberInMarks = c.withSubNo;
        const auto text = cableinfo::MarkEquipment(kk, {L"KK-1", c.subNo, L"n"});
        ASSERT_TRUE(text);
        EXPECT_EQ(TextOf(*text), c.text);  // the loaded separator: one blank
    }
}

TEST_F(Marks, RemarkingReplacesTheTextAndTheRecords)
{
    const host::ObjectId kk = Unmarked(0);
    const auto first = cableinfo::MarkEquipment(kk, {L"KK-1", L"", L"a"});
    const auto second = cableinfo::MarkEquipment(kk, {L"KK-2", L"", L"b"});
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsErased());
    EXPECT_EQ(TextOf(*second), L"KK-2");
    EXPECT_EQ(Item(kk, L"CB01"), L"KK-2");
    EXPECT_EQ(Item(kk, L"CB02"), L"b");
    EXPECT_EQ(Link(kk).front(), HandleOf(*second));
}

TEST_F(Marks, AMarkButtonRefusesWhatCannotBeMarked)
{
    EXPECT_EQ(cableinfo::CheckMarkChoice(std::nullopt, L"B棟"), 123u);
    const MarkItem item{L"KK-1", L"", L"a"};
    EXPECT_EQ(cableinfo::CheckMarkChoice(item, L"B棟"), 126u);  // an empty drawing
    const host::ObjectId kk = Unmarked(0);
    EXPECT_EQ(cableinfo::CheckMarkChoice(item, L"B棟"), 0u);
    (void)cableinfo::MarkEquipment(kk, item);
    EXPECT_EQ(cableinfo::CheckMarkChoice(item, L"B棟"), 127u);
    EXPECT_EQ(cableinfo::CheckMarkChoice(item, L"C棟"), 0u);  // another facility may have it
    EXPECT_EQ(cableinfo::CheckMarkChoice(MarkItem{L"KK-1", L"2", L"a"}, L"B棟"), 0u);
}

TEST_F(Marks, DrawMarkIgnoresAPickThatIsNoEquipment)
{
    const host::ObjectId piece = floor->Piece({0, 0, 0}, {5, 0, 0}, 5000);
    cableinfo::Session().markChoice = MarkItem{L"KK-1", L"", L"a"};
    QueuePick(piece);
    cableinfo::KX_DrawMark();
    EXPECT_EQ(Item(piece, L"CB01"), L"<none>");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Marks, DeletingAMarkTextRemovesItsItemsAndTextAndPromptsAgain)
{
    const host::ObjectId kk = Unmarked(0);
    const auto text = cableinfo::MarkEquipment(kk, {L"KK-1", L"", L"a"});
    ASSERT_TRUE(text);
    QueuePick(*text);
    host::Transcript::Get().Clear();
    cableinfo::KX_DeleteMark();
    EXPECT_TRUE(text->IsErased());
    EXPECT_EQ(Item(kk, L"CB01"), L"<none>");
    EXPECT_EQ(Item(kk, L"CB11"), L"<none>");
    EXPECT_EQ(Link(kk).size(), 2u);  // left for a later mark to replace
    // The command sent itself again for the next pick.
    auto& pending = host::DocumentManager::Get().Current()->PendingStrings();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().text, L"KX_DeleteMark ");
}

TEST_F(Marks, DeletingAtTheEquipmentRemovesItsItemsAndItsText)
{
    const host::ObjectId kk = Unmarked(0);
    const auto text = cableinfo::MarkEquipment(kk, {L"KK-1", L"", L"a"});
    ASSERT_TRUE(text);
    EXPECT_TRUE(cableinfo::DeleteMarkOf(kk));
    EXPECT_TRUE(text->IsErased());
    EXPECT_EQ(Item(kk, L"CB02"), L"<none>");
    EXPECT_FALSE(cableinfo::DeleteMarkOf(kk));  // its text is gone: nothing more to erase
}

}  // namespace
}  // namespace cableinfo_test
