// The quick selection over the current selection-data record: pick-box and box searches, chunked
// searches, the modes left to the host, and the commands that switch it and select by handle.
#include "tarvo/app/quick_selection.h"

#include "tarvo/common/records/selection_data.h"

#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <algorithm>
#include <set>

namespace tarvo::testing {
namespace {

// quick_selection.dxf (written by make_selection_drawings.py): block references five to a row,
// 100 units apart; each block is a 40-unit square whose lower-left corner is the insertion point.
constexpr int kReferenceCount = 25;
constexpr double kSpacing = 100;
constexpr double kSquareSide = 40;
constexpr int kCrossIndex = 6;   // KK-CROSS: a cross through the middle on layer 0
constexpr int kHiddenIndex = 7;  // KK-HIDDEN: the cross on the hide and recover layers
constexpr int kInvisibleIndex = 11;
constexpr int kErasedIndex = 12;  // erased by the test after the record was built

host::Point3d Corner(int index)
{
    return {kSpacing * (index % 5), kSpacing * (index / 5), 0};
}
host::Point3d MiddleOf(int index)
{
    return Corner(index) + host::Vector3d(kSquareSide / 2, kSquareSide / 2, 0);
}
host::Point3d LeftEdgeOf(int index)
{
    return Corner(index) + host::Vector3d(0, kSquareSide / 2, 0);
}

class QuickSelectionTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        ResetPickBoxResume();
        // Without a viewport the probe is PICKBOX x 18 = 18 units wide: smaller than a block.
        ASSERT_EQ(host::SetVarInt(L"PICKBOX", 1), host::Status::Normal);
    }

    // The drawing of kReferenceCount linked references, a resolved external reference and two
    // plain lines, made current with its selection data; the reference at kErasedIndex is erased
    // after the record was built.
    void MakeProgramDrawing()
    {
        auto opened =
            host::DocumentManager::Get().Open(TestData() / "drawings" / "quick_selection.dxf");
        ASSERT_TRUE(opened);
        m_doc = *opened;
        host::Database& db = m_doc->GetDatabase();
        host::ObjectId xref;
        {
            auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space);
            for (host::ObjectId id : space->EntityIds()) {
                auto entity = host::OpenForRead<host::Entity>(id);
                if (auto* reference = dynamic_cast<const host::BlockReference*>(entity.get())) {
                    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                    if (block->Name().starts_with(L"KK-"))
                        m_references.push_back(id);
                    else
                        xref = id;
                } else if (m_plainLine.IsNull() && entity->IsKindOf(host::Line::Type())) {
                    m_plainLine = id;
                }
            }
        }
        ASSERT_EQ(m_references.size(), static_cast<std::size_t>(kReferenceCount));
        ASSERT_FALSE(m_plainLine.IsNull());
        AppendSelectionData(BuildSelectionData(*m_doc));
        MakeSelectionDataCurrent(m_doc);
        ASSERT_EQ(CurrentSelectionData()->params.size(), static_cast<std::size_t>(kReferenceCount));
        // The pick-box search runs only while the drawing shows external references.
        ASSERT_EQ(CurrentSelectionData()->xrefHandles, host::StringList{xref.GetHandle().ToText()});
        auto erased = host::OpenForWrite(m_references[kErasedIndex]);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }

    // The members of a set (freed here), as indexes of m_references; -1 for anything else.
    std::set<int> Selected(host::SelectionSetName name)
    {
        std::set<int> indexes;
        if (name == host::SelectionSetName{})
            return indexes;
        host::SelectionSet set(name);
        for (host::ObjectId id : set.Ids()) {
            auto it = std::find(m_references.begin(), m_references.end(), id);
            indexes.insert(it == m_references.end() ? -1
                                                    : static_cast<int>(it - m_references.begin()));
        }
        return indexes;
    }

    host::Document* m_doc = nullptr;
    std::vector<host::ObjectId> m_references;
    host::ObjectId m_plainLine;
};

TEST_F(QuickSelectionTest, PickBoxFindsTheBlockWhoseMembersTheProbeCrosses)
{
    MakeProgramDrawing();
    struct Case {
        const char* name;
        host::Point3d point;
        int status;
        std::set<int> selected;
    };
    const Case cases[] = {
        {"the probe on a square's edge", LeftEdgeOf(3), kRtNorm, {3}},
        {"the probe inside a square crosses nothing", MiddleOf(3), kRtNone, {}},
        {"a cross on layer 0 is crossed", MiddleOf(kCrossIndex), kRtNorm, {kCrossIndex}},
        {"the cross on the hide and recover layers and the point are skipped",
         MiddleOf(kHiddenIndex),
         kRtNone,
         {}},
        {"the edge of the block with the hidden cross still counts",
         LeftEdgeOf(kHiddenIndex),
         kRtNorm,
         {kHiddenIndex}},
        {"an invisible reference is skipped", LeftEdgeOf(kInvisibleIndex), kRtNone, {}},
        {"an erased reference is skipped", LeftEdgeOf(kErasedIndex), kRtNone, {}},
        {"a plain line is not in the record", {-50, 200, 0}, kRtNone, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double p[] = {c.point.x, c.point.y, c.point.z};
        host::SelectionSetName set{};
        EXPECT_EQ(kxedSSGet(L":E", p, nullptr, nullptr, set, 0), c.status);
        EXPECT_EQ(Selected(set), c.selected);
    }
}

TEST_F(QuickSelectionTest, PickBoxSideFollowsPickboxAndTheViewport)
{
    MakeProgramDrawing();
    const host::Point3d centre{10, 10, 0};
    ASSERT_EQ(host::SetVarInt(L"CVPORT", 0), host::Status::Normal);
    for (int pickbox : {1, 3, 5}) {
        ASSERT_EQ(host::SetVarInt(L"PICKBOX", pickbox), host::Status::Normal);
        EXPECT_DOUBLE_EQ(PickBoxSide(centre), pickbox * 18.0);
    }
    // In a viewport the probe reaches PICKBOX and a half pixels along both axes: 3 pixels for 2,
    // 6 for 4, so the side doubles.
    ASSERT_EQ(host::SetVarInt(L"CVPORT", 2), host::Status::Normal);
    ASSERT_EQ(host::SetVarInt(L"PICKBOX", 2), host::Status::Normal);
    const double small = PickBoxSide(centre);
    ASSERT_EQ(host::SetVarInt(L"PICKBOX", 4), host::Status::Normal);
    EXPECT_GT(small, 0.0);
    EXPECT_NEAR(PickBoxSide(centre), 2 * small, 1e-9);
}

TEST_F(QuickSelectionTest, BoxSelectsTheSameForEitherCornerOrder)
{
    MakeProgramDrawing();
    // Spans references 0 and 1 and, coarsely, touches nothing else; the third row spans 10 to 12.
    const double lowerLeft[] = {-10, -10, 0}, upperRight[] = {150, 50, 0};
    const double upperLeft[] = {-10, 50, 0}, lowerRight[] = {150, -10, 0};
    const double second1[] = {-10, 190, 0}, second2[] = {250, 250, 0};
    struct Case {
        const char* name;
        const double* p1;
        const double* p2;
        std::set<int> selected;
    };
    const Case cases[] = {
        {"lower left to upper right", lowerLeft, upperRight, {0, 1}},
        {"upper left to lower right", upperLeft, lowerRight, {0, 1}},
        {"upper right to lower left", upperRight, lowerLeft, {0, 1}},
        {"invisible and erased references are left out", second1, second2, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::SelectionSetName set{};
        EXPECT_EQ(kxedSSGet(L"_B", c.p1, c.p2, nullptr, set, 0), kRtNorm);
        EXPECT_EQ(Selected(set), c.selected);
    }
}

TEST_F(QuickSelectionTest, ChunkedPickBoxRejectsUntilTheLastChunkAndStartsOverAfter)
{
    MakeProgramDrawing();
    const host::Point3d last = LeftEdgeOf(kReferenceCount - 1);
    const double p[] = {last.x, last.y, 0};
    host::SelectionSetName set{};
    EXPECT_EQ(kxedSSGet(L":E", p, nullptr, nullptr, set, 10), kRtReject);  // entries 0-9
    EXPECT_EQ(kxedSSGet(L":E", p, nullptr, nullptr, set, 10), kRtReject);  // 10-19
    EXPECT_EQ(kxedSSGet(L":E", p, nullptr, nullptr, set, 10), kRtNorm);    // 20-24
    EXPECT_EQ(Selected(set), std::set<int>{kReferenceCount - 1});

    // The next search starts at the first entry: it finds reference 0 in its first chunk.
    const host::Point3d first = LeftEdgeOf(0);
    const double q[] = {first.x, first.y, 0};
    host::SelectionSetName next{};
    EXPECT_EQ(kxedSSGet(L":E", q, nullptr, nullptr, next, 10), kRtReject);
    EXPECT_EQ(Selected(next), std::set<int>{0});
}

TEST_F(QuickSelectionTest, OtherModesAndNoRecordGoToTheHost)
{
    MakeProgramDrawing();
    host::SelectionSetName ours{};
    ASSERT_EQ(kxedSSGet(L"X", nullptr, nullptr, nullptr, ours, 0), kRtNorm);
    const std::set<int> all = Selected(ours);
    EXPECT_TRUE(all.count(-1));  // the plain line: the host searched the drawing
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kReferenceCount));  // 24 live references + line

    // Without a current record even the record's own modes are the host's.
    RADUvezDisable();
    // From right to left the host's box is a crossing, which catches the long plain line.
    const double upperRight[] = {150, 50, 0}, lowerLeft[] = {-60, -10, 0};
    host::SelectionSetName hosts{};
    ASSERT_EQ(kxedSSGet(L"_B", upperRight, lowerLeft, nullptr, hosts, 0), kRtNorm);
    EXPECT_TRUE(Selected(hosts).count(-1));
}

TEST_F(QuickSelectionTest, AnEmptyRecordAnswersOnlyItsOwnSearchesWithNone)
{
    auto opened = host::DocumentManager::Get().Open(TestData() / "drawings" / "polylines.dxf");
    ASSERT_TRUE(opened);
    host::Document* doc = *opened;
    host::ObjectIdList polylines;
    {
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::Polyline>(id))
                polylines.push_back(id);
    }
    ASSERT_EQ(polylines.size(), 2u);
    AppendSelectionData(BuildSelectionData(*doc));
    MakeSelectionDataCurrent(doc);
    ASSERT_TRUE(CurrentSelectionData()->params.empty());
    CurrentSelectionData()->xrefHandles.push_back(L"FFFF");  // the pick-box search would run

    const double p1[] = {0, 0, 0}, p2[] = {10, 10, 0};
    host::SelectionSetName set{};
    EXPECT_EQ(kxedSSGet(L":E", p1, nullptr, nullptr, set, 0), kRtNone);
    EXPECT_EQ(kxedSSGet(L"_B", p1, p2, nullptr, set, 0), kRtNone);
    EXPECT_EQ(set, host::SelectionSetName{});

    // The polyline conversion selects every polyline with "X": the host answers, without a
    // prompt.
    const host::CodedList filter{{0, std::wstring(L"LWPOLYLINE")}};
    ASSERT_EQ(kxedSSGet(L"X", nullptr, nullptr, &filter, set, 0), kRtNorm);
    host::SelectionSet selected(set);
    EXPECT_EQ(selected.Ids(), polylines);
}

TEST_F(QuickSelectionTest, SwitchingPrintsWhichSelectionServes)
{
    MakeProgramDrawing();
    host::Transcript::Get().Clear();
    SwitchQuickSelection();
    EXPECT_EQ(CurrentSelectionData(), nullptr);
    SwitchQuickSelection();
    EXPECT_NE(CurrentSelectionData(), nullptr);
    // The transcript keeps lines: the leading line breaks start them.
    EXPECT_EQ(host::Transcript::Get().Text(),
              L"acedSSGetに設定しました。\nkxedSSGetに設定しました。\n");
}

TEST_F(QuickSelectionTest, SelectAllListedCountsAndPicksTheLiveEntries)
{
    MakeProgramDrawing();
    host::Transcript::Get().Clear();
    SelectAllListed();
    EXPECT_EQ(host::Transcript::Get().Text(), L"要素数=25\n");
    host::ObjectIdList expected = m_references;
    expected.erase(expected.begin() + kErasedIndex);
    EXPECT_EQ(m_doc->PickFirst(), expected);

    // The switch off: nothing printed, nothing picked.
    RADUvezDisable();
    m_doc->SetPickFirst({});
    host::Transcript::Get().Clear();
    SelectAllListed();
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
    EXPECT_TRUE(m_doc->PickFirst().empty());
}

TEST_F(QuickSelectionTest, PasswordSelectsTheObjectOfTheHandle)
{
    MakeProgramDrawing();
    struct Case {
        const char* name;
        std::wstring typed;
        host::ObjectIdList picked;
    };
    const Case cases[] = {
        {"a live object", m_references[4].GetHandle().ToText(), {m_references[4]}},
        {"a plain entity", m_plainLine.GetHandle().ToText(), {m_plainLine}},
        {"an erased object", m_references[kErasedIndex].GetHandle().ToText(), {}},
        {"no handle", L"ZZZ", {}},
        {"an unused handle", L"FFFFFF", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->SetPickFirst({});
        host::InputQueue::Get().Clear();
        host::InputQueue::Get().Push(host::TypedText{c.typed});
        SelectByPassword();
        EXPECT_EQ(m_doc->PickFirst(), c.picked);
    }
    // Esc: nothing.
    host::InputQueue::Get().Clear();
    SelectByPassword();
    EXPECT_TRUE(m_doc->PickFirst().empty());
}

TEST_F(QuickSelectionTest, HandleNameSelectsAndCentresTheViewOnABlock)
{
    MakeProgramDrawing();
    // A perspective view with both clipping planes, the front one away from the eye.
    host::ViewParams start = host::CurrentView();
    start.perspective = true;
    start.frontClipOn = true;
    start.backClipOn = true;
    start.frontClipAtEye = false;
    start.frontClipDist = 30;
    start.backClipDist = -70;
    start.lensLengthMm = 35;
    start.height = 250;
    start.twistRad = 0.5;
    ASSERT_EQ(host::SetCurrentView(start), host::Status::Ok);
    const host::ViewParams before = host::CurrentView();

    // A plain entity: selected, the view as it was.
    host::InputQueue::Get().Push(host::TypedText{m_plainLine.GetHandle().ToText()});
    host::Transcript::Get().Clear();
    SelectByHandleName();
    EXPECT_EQ(m_doc->PickFirst(), host::ObjectIdList{m_plainLine});
    const host::ViewParams kept = host::CurrentView();
    EXPECT_EQ(kept.center.x, before.center.x);
    EXPECT_EQ(kept.center.y, before.center.y);
    EXPECT_EQ(kept.height, before.height);
    EXPECT_EQ(kept.width, before.width);
    EXPECT_EQ(host::Transcript::Get().Text().find(L"block["), std::wstring::npos);

    // A block reference: the view centred on its insertion point, its block named; the view's
    // projection, clipping, lens, height and twist come from the variables of the view before.
    host::InputQueue::Get().Push(host::TypedText{m_references[4].GetHandle().ToText()});
    SelectByHandleName();
    EXPECT_EQ(m_doc->PickFirst(), host::ObjectIdList{m_references[4]});
    const host::ViewParams centred = host::CurrentView();
    EXPECT_DOUBLE_EQ(centred.center.x, Corner(4).x);
    EXPECT_DOUBLE_EQ(centred.center.y, Corner(4).y);
    EXPECT_TRUE(centred.perspective);
    EXPECT_TRUE(centred.frontClipOn);
    EXPECT_TRUE(centred.backClipOn);
    EXPECT_FALSE(centred.frontClipAtEye);
    EXPECT_DOUBLE_EQ(centred.frontClipDist, 30.0);
    EXPECT_DOUBLE_EQ(centred.backClipDist, -70.0);
    EXPECT_DOUBLE_EQ(centred.lensLengthMm, 35.0);
    EXPECT_DOUBLE_EQ(centred.height, 250.0);
    EXPECT_DOUBLE_EQ(centred.width, 1.0);
    EXPECT_DOUBLE_EQ(centred.twistRad, 0.5);
    EXPECT_EQ(host::Transcript::Get().Lines().back(), L"block[KK-BOX]");

    // The variables of a parallel view without clipping give that view.
    host::ViewParams plain = host::CurrentView();
    plain.perspective = plain.frontClipOn = plain.backClipOn = false;
    plain.frontClipAtEye = true;
    ASSERT_EQ(host::SetCurrentView(plain), host::Status::Ok);
    host::InputQueue::Get().Push(host::TypedText{m_references[0].GetHandle().ToText()});
    SelectByHandleName();
    EXPECT_FALSE(host::CurrentView().perspective);
    EXPECT_FALSE(host::CurrentView().frontClipOn);
    EXPECT_TRUE(host::CurrentView().frontClipAtEye);
    EXPECT_DOUBLE_EQ(host::CurrentView().center.x, Corner(0).x);

    // Not a handle of the drawing: said so, nothing selected.
    m_doc->SetPickFirst({});
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::TypedText{L"FFFFFF"});
    SelectByHandleName();
    EXPECT_EQ(host::Transcript::Get().Lines().back(), L"Not Handle Name");
    EXPECT_TRUE(m_doc->PickFirst().empty());
}

}  // namespace
}  // namespace tarvo::testing
