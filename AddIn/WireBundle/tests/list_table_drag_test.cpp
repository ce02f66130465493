// The customer build's list table dragged by CDrawNote in a list mode: a click places it at its
// natural size, Enter and two corners scale it into the rectangle, a rectangle without width is
// refused, a cancel at the first corner or of the drag leaves nothing behind, and a settings
// change during the drag rebuilds the table at the next move.
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "AddIn/WireBundle/common/note/list_table_block.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace {

using host::Point3d;
namespace note = wirebundle::note;

host::StringList DragRecord(const std::wstring& load, const std::wstring& size = L"CV 5.5sq")
{
    return {L"動力", L"P-1", load, size, L"(22)", L"(28)", L"(36)", L"○", L""};
}

class ListTableDrag : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        ASSERT_TRUE(m_note.Create());
        m_note.mode = note::NoteMode::GeneralList;
        m_note.records = {DragRecord(L"A"), DragRecord(L"A")};
        m_note.listValues = [this] { return m_values; };
        m_blocksBefore = Blocks();
    }
    void TearDown() override
    {
        m_note.End(host::kIdCancel);
        WireBundleFixture::TearDown();
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void Point(double x, double y)
    {
        Queue(host::CursorMove{.point = {x, y, 0}});
        Queue(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    std::size_t ModelSpaceCount()
    {
        return host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds().size();
    }
    // The lowest frame line of the placed table's definition: minus its natural height.
    static double Bottom(host::ObjectId table)
    {
        auto reference = host::OpenForRead<host::BlockReference>(table);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        double bottom = 0;
        for (host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                bottom = std::min({bottom, line->Start().y, line->End().y});
        return bottom;
    }
    static std::vector<std::wstring> Texts(host::ObjectId table)
    {
        auto reference = host::OpenForRead<host::BlockReference>(table);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        std::vector<std::wstring> texts;
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
        return texts;
    }
    // The drawing's block names but the drag readout's arrowheads ("_...").
    std::vector<std::wstring> Blocks()
    {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        std::vector<std::wstring> names;
        for (host::ObjectId id : table->Records())
            if (const std::wstring name = host::OpenForRead<host::BlockRecord>(id)->Name();
                name.rfind(L"_", 0) != 0)
                names.push_back(name);
        return names;
    }
    void ExpectNothingLeft(std::size_t before)
    {
        EXPECT_TRUE(m_note.PlacedNote().IsNull());
        EXPECT_EQ(ModelSpaceCount(), before);
        EXPECT_EQ(Blocks(), m_blocksBefore) << "no table block left behind";
    }

    wirebundle::ListSettings m_values;
    std::vector<std::wstring> m_blocksBefore;
    CDrawNote m_note{wirebundle::BuildKind::Customer, nullptr};
};

TEST_F(ListTableDrag, AClickPlacesTheTableAtItsNaturalSize)
{
    const std::size_t before = ModelSpaceCount();
    Point(10, 20);
    ASSERT_TRUE(m_note.Start());
    const host::ObjectId table = m_note.PlacedNote();
    ASSERT_FALSE(table.IsNull());
    EXPECT_EQ(ModelSpaceCount(), before + 1);
    auto reference = host::OpenForRead<host::BlockReference>(table);
    EXPECT_NEAR(reference->Position().DistanceTo({10, 20, 0}), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
    EXPECT_EQ(reference->Layer(), KXANNO_LAYER);
    reference.Close();
    EXPECT_DOUBLE_EQ(Bottom(table), -25.0) << "two records and three header rows of 5.0";
    const auto texts = Texts(table);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"A"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::wstring(wirebundle::kDittoMark)), 1);
}

TEST_F(ListTableDrag, EnterAndTwoCornersScaleTheTableIntoTheRectangle)
{
    Queue(host::EnterKey{});
    Point(0, 0);      // the first corner
    Point(0, -50);    // no width: refused, the drag goes on
    Point(100, -50);  // the other corner
    ASSERT_TRUE(m_note.Start());
    ASSERT_FALSE(m_note.PlacedNote().IsNull());
    // The natural size, measured the same way from a table placed at scale 1.
    const double height = -Bottom(m_note.PlacedNote());
    auto reference = host::OpenForWrite<host::BlockReference>(m_note.PlacedNote());
    const double k = reference->ScaleFactors().sx;
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sy, k);
    EXPECT_NEAR(reference->Position().DistanceTo({0, 0, 0}), 0.0, 1e-9) << "top-left corner";
    ASSERT_EQ(wirebundle::FitTableToRectangle({0, 0, 0}, {100, -50, 0}, *reference, false), 0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, k) << "the same fit again";
    EXPECT_LE(k * height, 50.0 + 1e-9);
    EXPECT_LT(k, 1.0);
}

TEST_F(ListTableDrag, ACancelAtTheFirstCornerOrOfTheDragLeavesNothing)
{
    const std::size_t before = ModelSpaceCount();
    host::Transcript::Get().Clear();
    Queue(host::EnterKey{});
    Queue(host::EscapeKey{});
    EXPECT_TRUE(m_note.Start());
    EXPECT_NE(host::Transcript::Get().Text().find(note::kListCancelled), std::wstring::npos);
    ExpectNothingLeft(before);

    Queue(host::CursorMove{.point = {30, 30, 0}});
    Queue(host::EscapeKey{});
    EXPECT_TRUE(m_note.Start());
    ExpectNothingLeft(before);

    Queue(host::EnterKey{});
    Point(0, 0);
    Point(0, -50);  // refused: no width
    Queue(host::EscapeKey{});
    EXPECT_TRUE(m_note.Start());
    ExpectNothingLeft(before);
}

TEST_F(ListTableDrag, ASettingsChangeDuringTheDragRebuildsAtTheNextMove)
{
    Queue(host::CursorMove{.point = {5, 5, 0}});
    Queue(host::CursorMove{.point = {6, 6, 0}});
    Queue(host::TypedText{L"6,6"});
    m_note.listValues = [this, calls = 0]() mutable {
        wirebundle::ListSettings values = m_values;
        if (++calls > 1)
            values.rowHeight = 10.0;  // changed in the settings dialog after the start
        return values;
    };
    ASSERT_TRUE(m_note.Start());
    ASSERT_FALSE(m_note.PlacedNote().IsNull());
    EXPECT_DOUBLE_EQ(Bottom(m_note.PlacedNote()), -50.0) << "rebuilt with rows of 10.0";
}

TEST_F(ListTableDrag, WithoutRecordsNothingIsDragged)
{
    const std::size_t before = ModelSpaceCount();
    m_note.records.clear();
    EXPECT_FALSE(m_note.Start());
    ExpectNothingLeft(before);
}

}  // namespace
