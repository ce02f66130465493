// The entity list pane inside its frame: listing the pick-first set by part, 3D blocks standing
// for their 2D source, picking a row, and writing edited values with button 3001.
#include "kxcomn/ui/ent_view.h"

#include "attribute_view_fixture.h"
#include "kxcomn/ui/att_frame.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"

namespace kxcomn::test {
namespace {

using Rows = std::vector<std::wstring>;

// Two parts whose names differ only in case (B's scale is empty) and one part of another name.
const host::StringList kA = {L"3|機器A|2.0|", L"S120|200|0|1|1|1|", L"S401|1200|0|1|2|1|",
                             L"SZAI|SGP|9|1|3|1|"};
const host::StringList kB = {L"3|機器a||", L"S120|250|0|1|1|1|", L"S401|1200|0|1|2|1|",
                             L"SKND|x|0|1|4|1|"};
const host::StringList kC = {L"2|配管|1.0|", L"S401|900|0|1|1|1|", L"SZAI|SUS|9|1|2|1|"};

class EntityListTest : public AttributeViewTest {
protected:
    void MakeFrame()
    {
        ASSERT_TRUE(frame.Create({.text = L"属性",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {20, 20, 520, 420}}));
        left = frame.GetLeftPane();
        right = frame.GetRightPane();
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // The listed entities, group by group.
    host::ObjectIdList Listed() const
    {
        host::ObjectIdList ids;
        for (const auto& group : left->Groups())
            for (const auto& entry : group->entries)
                ids.push_back(entry->id);
        return ids;
    }
    // Selects exactly the rows of the entity list.
    void SelectRows(std::initializer_list<int> rows)
    {
        left->Grid().SetItemState(-1, 0, host::kListStateSelected);
        for (int row : rows)
            left->Grid().SetItemState(row, host::kListStateSelected, host::kListStateSelected);
        host::PumpUntilIdle();
    }
    void PressUpdate()
    {
        left->UpdateButton().Click();
        host::PumpUntilIdle();
    }

    CAttFrameWnd_KX frame;
    CEntView_KX* left = nullptr;
    CAttView_KX* right = nullptr;
};

TEST_F(EntityListTest, ThePickFirstSetIsListedByPartNameAndTheFirstEntityShown)
{
    MakeFrame();
    const host::ObjectId a = AddEntity(kA), b = AddEntity(kB), c = AddEntity(kC);
    const host::ObjectId bare = AddEntity({});  // no record: not listed
    m_doc->SetPickFirst({a, b, bare, c});
    left->SSGet();

    ASSERT_EQ(left->Groups().size(), 2u);
    EXPECT_EQ(left->Groups()[0]->name, L"機器A");
    EXPECT_EQ(left->Groups()[1]->name, L"配管");
    EXPECT_EQ(Listed(), (host::ObjectIdList{a, b, c}));
    EXPECT_EQ(left->Groups()[0]->entries[0]->texts, (host::StringList{L"2.0"}));
    EXPECT_EQ(left->Groups()[0]->entries[1]->texts, (host::StringList{L"1.0"}));
    EXPECT_EQ(left->CommonIds(), (host::StringList{L"S401"}));

    // Rows: the first part expanded with its entities, the second folded.
    EXPECT_EQ(left->Grid().Count(), 4);
    EXPECT_EQ(left->Grid().ItemText(0), L"機器A");
    EXPECT_EQ(left->Grid().ItemText(2), L"1.0");
    EXPECT_EQ(left->LastShown(), a);
    EXPECT_EQ(RowTexts(right->List()),
              (Rows{L"共通=", L"取付高さ=1200", L"一般=", L"口径=200", L"材質=白管"}));
    EXPECT_EQ(m_doc->PickFirst(), (host::ObjectIdList{a}));

    // Picking B's row shows B and makes it the pick-first set; a part row alone changes nothing.
    SelectRows({2});
    EXPECT_EQ(left->LastShown(), b);
    EXPECT_EQ(RowTexts(right->List()).at(3), L"口径=250");
    EXPECT_EQ(m_doc->PickFirst(), (host::ObjectIdList{b}));
    SelectRows({3});
    EXPECT_EQ(left->LastShown(), b);

    // A new fill forgets the common IDs of the last one.
    m_doc->SetPickFirst({c});
    left->SSGet();
    EXPECT_EQ(left->CommonIds(), (host::StringList{L"S401", L"SZAI"}));
}

TEST_F(EntityListTest, ThreeDimensionalBlocksStandForTheirSourceWhenTheSettingAsks)
{
    MakeFrame();
    const host::ObjectId a = AddEntity(kA);
    const std::wstring handle = a.GetHandle().ToText();
    const host::ObjectId block3d = AddBlockReference(L"_KX_3D" + handle, kC);
    struct Case {
        const wchar_t* setting;
        host::ObjectIdList picked;
        host::ObjectIdList listed;
    };
    const Case cases[] = {
        {L"1", {block3d}, {a}},
        {L"1", {a, block3d}, {a}},
        {L"", {block3d}, {block3d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.setting) + " " + std::to_string(c.picked.size()));
        ASSERT_TRUE(host::WriteProfileString(MainSettings(), L"ｵﾌﾟｼｮﾝ", L"3DOBJCOMSTART",
                                             std::wstring_view(c.setting)));
        m_doc->SetPickFirst(c.picked);
        left->SSGet();
        EXPECT_EQ(Listed(), c.listed);
    }
}

TEST_F(EntityListTest, TheButtonWritesTheSelectedItemToTheEntitiesOfTheSelectedRows)
{
    MakeFrame();
    const host::ObjectId a = AddEntity(kA), b = AddEntity(kB), c = AddEntity(kC);
    m_doc->SetPickFirst({a, b, c});
    left->SSGet();

    // No attribute item selected: a message and nothing written.
    PressUpdate();
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"修正項目を選択してください。");

    SelectRow(right->List(), 1);
    auto* height = dynamic_cast<CPropertyItemString*>(right->List().ItemAt(1));
    ASSERT_NE(height, nullptr);
    height->SetValue(L"1500");
    SelectRows({0, 1});  // a part row and one of its entities: each entity written once
    PressUpdate();
    EXPECT_EQ(ValueOf(a, L"S401"), L"1500");
    EXPECT_EQ(ValueOf(b, L"S401"), L"1500");
    EXPECT_EQ(ValueOf(c, L"S401"), L"900");
    EXPECT_EQ(ValueOf(a, L"S120"), L"200");  // only the selected item is written
}

TEST_F(EntityListTest, ThePlainPaneWritesEveryItemAndSkipsLockedLayers)
{
    CAttFrameWnd plainFrame;
    ASSERT_TRUE(plainFrame.Create({.text = L"属性",
                                   .style = host::style::kPopup | host::style::kVisible,
                                   .rect = {20, 20, 520, 420}}));
    CEntView* pane = plainFrame.GetLeftPane();
    CAttView* view = plainFrame.GetRightPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(view, nullptr);
    const host::ObjectId a = AddEntity(kA);
    const host::ObjectId locked = AddEntity(kB, L"LOCKED");
    LockLayer(L"LOCKED");
    m_doc->SetPickFirst({a, locked});
    pane->SSGet();
    // The plain view shows only the common items: S120 and S401.
    EXPECT_EQ(RowTexts(view->List()), (Rows{L"口径=200", L"取付高さ=1200"}));
    dynamic_cast<CPropertyItemString&>(*view->List().ItemAt(0)).SetValue(L"300");
    dynamic_cast<CPropertyItemString&>(*view->List().ItemAt(1)).SetValue(L"1800");
    pane->Grid().SetItemState(0, host::kListStateSelected, host::kListStateSelected);
    pane->UpdateButton().Click();
    host::PumpUntilIdle();

    EXPECT_EQ(ValueOf(a, L"S120"), L"300");
    EXPECT_EQ(ValueOf(a, L"S401"), L"1800");
    EXPECT_EQ(ValueOf(locked, L"S401"), L"1200");
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"画層 LOCKED がﾛｯｸされています、確認してください。");
}

TEST_F(EntityListTest, AnEntityOfARouteIsPickedWithTheEntitiesOfItsRouteGroup)
{
    MakeFrame();
    const host::ObjectId routed =
        AddEntity({L"2|配管|1.0|", L"KKND|1|0|1|1|1|", L"S401|900|0|1|2|1|"});
    const host::ObjectId plain = AddEntity(kC);
    const host::ObjectId sameRoute = AddEntity({});
    {
        auto groups = Db().OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
        auto added = groups->SetAt(L"RTGR1", std::make_unique<host::Group>(L"RTGR1", true));
        ASSERT_TRUE(added);
        groups.Close();
        auto group = Db().OpenForWrite<host::Group>(*added);
        ASSERT_EQ(group->Append(routed), host::Status::Ok);
        ASSERT_EQ(group->Append(sameRoute), host::Status::Ok);
    }
    struct Case {
        host::ObjectId picked;
        host::ObjectIdList pickFirst;
    };
    const Case cases[] = {
        {routed, {routed, sameRoute}},  // KKND: its route group comes along
        {plain, {plain}},
    };
    for (const Case& c : cases) {
        m_doc->SetPickFirst({c.picked});
        left->SSGet();
        EXPECT_EQ(left->LastShown(), c.picked);
        EXPECT_EQ(m_doc->PickFirst(), c.pickFirst);
    }
}

TEST_F(EntityListTest, AShortRecordItemIsLoggedAndLeavesTheRightPaneEmpty)
{
    MakeFrame();
    const host::ObjectId broken = AddEntity({L"2|機器B|1.0|", L"S401|1|0|1|1|1|", L"S120|5"});
    m_doc->SetPickFirst({broken});
    left->SSGet();  // must not throw out of the list's notification
    EXPECT_EQ(left->LastShown(), broken);
    EXPECT_EQ(right->List().Count(), 0);
}

}  // namespace
}  // namespace kxcomn::test
