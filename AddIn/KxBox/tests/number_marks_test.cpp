// The number marks beside the pits: drawn from the record, one per pit, erased by their place.
#include "AddIn/KxBox/numbering/number_marks.h"

#include "AddIn/KxBox/tests/box_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

namespace {

using kxbox_test::BoxFixture;

class NumberMarks : public BoxFixture {
protected:
    // The entities on the mark layer in model space.
    host::ObjectIdList Marks()
    {
        // The ids keep the order of the block's entities. The tests rely on this: the frame is
        // marks[0] and its text marks[1].
        host::ObjectIdList marks;
        host::Database& db = Doc().GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::Entity>(id)->Layer() == kxbox::kNumberLayer)
                marks.push_back(id);
        return marks;
    }
};

TEST_F(NumberMarks, ACircleFrameSitsOnTheUpperRightCorner)
{
    // S001 holds the number that is written and SM10 the frame kind, where "1" asks for the
    // circle.
    const host::ObjectId pit = Pit(L"1", {1000, 0, 0}, {{L"S001", L"7"}, {L"SM10", L"1"}});
    kxbox::KxBox_DrawNumberMark(pit, 2.0, 1.5);
    // The second call must replace the first mark. If it only added one, four entities would be
    // found instead of two.
    kxbox::KxBox_DrawNumberMark(pit, 2.0, 1.5);
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 2u) << "numbering twice leaves one mark";
    const double s = KxComn_GetGlobalScale();
    // The radius grows with the text height and the width factor: 2.0 * 1.5 * 1.2 makes 3.6 times
    // the global scale.
    const double r = s * 2.0 * 1.5 * 1.2;
    auto circle = host::OpenForRead<host::Circle>(marks[0]);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->Radius(), r, 1e-9);
    // The pit stands at (1000, 0) and its upper right corner is taken as (1300, 300). The centre
    // lies one radius above that corner, so the circle touches it from above.
    EXPECT_TRUE(circle->Center().IsEqualTo({1300, 300 + r, 0}));
    EXPECT_EQ(circle->ColorIndex(), 7);
    auto text = host::OpenForRead<host::Text>(marks[1]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextString(), L"7");
    EXPECT_NEAR(text->Height(), s * 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(text->WidthFactor(), 1.5);
    EXPECT_EQ(text->ColorIndex(), 7);
}

TEST_F(NumberMarks, AnyOtherFrameIsADiamond)
{
    // An empty or unreadable frame code gives the diamond just as "2" does. Each round erases its
    // own mark, so the next one again finds exactly two entities.
    for (const wchar_t* frame : {L"2", L"", L"x"}) {
        const host::ObjectId pit = Pit(L"1", {0, 0, 0}, {{L"S001", L"5"}, {L"SM10", frame}});
        kxbox::KxBox_DrawNumberMark(pit, 2.0, 1.0);
        const host::ObjectIdList marks = Marks();
        ASSERT_EQ(marks.size(), 2u);
        auto diamond = host::OpenForRead<host::Polyline>(marks[0]);
        ASSERT_TRUE(diamond);
        EXPECT_EQ(diamond->NumVerts(), 4);
        EXPECT_TRUE(diamond->IsClosed());
        // The diamond is closed before the erase, which has to change that same entity.
        diamond.Close();
        kxbox::KxBox_EraseNumberMarks(pit);
        EXPECT_TRUE(Marks().empty());
    }
}

TEST_F(NumberMarks, APitWithoutANumberGetsAFrameWithAnEmptyText)
{
    // The record has no S001 at all. The mark is still drawn as a pair, so counting two entities
    // per mark also holds for such a pit.
    kxbox::KxBox_DrawNumberMark(Pit(L"1", {0, 0, 0}, {{L"SM10", L"1"}}), 2.0, 1.0);
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(host::OpenForRead<host::Circle>(marks[0]));
    EXPECT_EQ(host::OpenForRead<host::Text>(marks[1])->TextString(), L"");
}

TEST_F(NumberMarks, TheEraseBoxTakesANeighboursMarkReachingIntoIt)
{
    // This pit never gets a mark of its own. Whatever the erase removes therefore belongs to
    // another pit and was found by its place alone.
    const host::ObjectId pit = Pit(L"1", {0, 0, 0}, {{L"S001", L"1"}, {L"SM10", L"1"}});
    const host::ObjectId neighbour = Pit(L"2", {500, 0, 0}, {{L"S001", L"2"}, {L"SM10", L"1"}});
    // At 5000 along x the mark is well outside the erase box of the pit at the origin, while the
    // neighbour at 500 is near enough to reach into it.
    const host::ObjectId far = Pit(L"3", {5000, 0, 0}, {{L"S001", L"3"}, {L"SM10", L"1"}});
    kxbox::KxBox_DrawNumberMark(neighbour, 2.0, 1.0);
    kxbox::KxBox_DrawNumberMark(far, 2.0, 1.0);
    ASSERT_EQ(Marks().size(), 4u);
    kxbox::KxBox_EraseNumberMarks(pit);
    EXPECT_EQ(Marks().size(), 2u) << "the neighbour's mark lies in the box; the far one stays";
}

}  // namespace
