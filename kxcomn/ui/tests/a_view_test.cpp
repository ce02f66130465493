// The merged view of several entities: "*各種*" for differing values, write-back into every entity
// on a confirmed value, locked layers, the section rebuild after a height change, and stored
// codes the parameter table does not know.
#include "kxcomn/ui/a_view.h"

#include "attribute_view_fixture.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/in_place_editors.h"

#include <algorithm>

namespace kxcomn::test {
namespace {

using Rows = std::vector<std::wstring>;

// Two entities that share every attribute but their size; S501 holds a code the parameter table
// does not know, SKND may be edited but is not written back (input flag 2), and SONE is on the
// first entity only.
host::StringList EntityA(const wchar_t* height = L"1200")
{
    return {
        L"6|機器A|1.0|",      L"S120|200|0|1|1|1|", std::wstring(L"S401|") + height + L"|0|1|2|1|",
        L"SZAI|SGP|9|1|3|2|", L"SKND|k1|0|2|4|1|",  L"S501|Z99|9|1|5|1|",
        L"SONE|a|0|1|6|1|"};
}
host::StringList EntityB(const wchar_t* height = L"1200")
{
    return {
        L"5|機器A|1.0|",      L"S120|250|0|1|1|1|", std::wstring(L"S401|") + height + L"|0|1|2|1|",
        L"SZAI|SGP|9|1|3|2|", L"SKND|k1|0|2|4|1|",  L"S501|Z99|9|1|5|1|"};
}

class MergedViewTest : public AttributeViewTest {
protected:
    // Types text into the string item of row and confirms it, as the list's editor reports it.
    void Confirm(int row, const std::wstring& text)
    {
        SelectRow(view.List(), row);
        auto* item = dynamic_cast<CPropertyItemString*>(view.List().ItemAt(row));
        ASSERT_NE(item, nullptr);
        item->SetValue(text);
        EXPECT_EQ(host::Send(view.Handle(), kValueConfirmedMessage), 1);
    }
    int QueuedSectionCommands()
    {
        return static_cast<int>(std::count_if(
            m_doc->PendingStrings().begin(), m_doc->PendingStrings().end(),
            [](const auto& queued) { return queued.text.find(kAttributeSectionCommand) == 0; }));
    }

    CAView view;
};

TEST_F(MergedViewTest, DifferingValuesShowAsVariousAndConfirmingAnotherRowLeavesThemAlone)
{
    CreateView(view);
    const host::ObjectId a = AddEntity(EntityA());
    const host::ObjectId b = AddEntity(EntityB());
    const host::StringList none;
    view.AddListView(host::ObjectIdList{a, b}, &none);
    EXPECT_EQ(RowTexts(view.List()), (Rows{L"口径=*各種*", L"取付高さ=1200", L"材質=白管",
                                           L"種別=k1", L"系統=", L"--SONE--=a"}));
    EXPECT_TRUE(view.SameHeight());

    auto* kind = dynamic_cast<CPropertyItemString*>(view.List().ItemAt(3));
    ASSERT_NE(kind, nullptr);
    kind->SetValue(L"k2");  // editable, but input flag 2 is not written back
    Confirm(1, L"1500");
    EXPECT_TRUE(view.List().ItemAt(1)->IsModified());

    struct Case {
        host::ObjectId entity;
        const wchar_t* id;
        const wchar_t* value;
    };
    const Case cases[] = {
        {a, L"S120", L"200"},  {b, L"S120", L"250"},  // "*各種*" is never written
        {a, L"S401", L"1500"}, {b, L"S401", L"1500"}, {a, L"SKND", L"k1"}, {b, L"SKND", L"k1"},
        {a, L"S501", L"Z99"},  {b, L"S501", L"Z99"},  // the unknown code survives
        {a, L"SZAI", L"SGP"},  {a, L"SONE", L"a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.id));
        EXPECT_EQ(ValueOf(c.entity, c.id), c.value);
    }
    EXPECT_EQ(Record(b).size(), EntityB().size());  // SONE was not added to b
    EXPECT_EQ(QueuedSectionCommands(), 1);
}

TEST_F(MergedViewTest, TheSectionRebuildIsQueuedOnlyForEntitiesOfOneStartHeight)
{
    struct Case {
        const wchar_t* heightA;
        const wchar_t* heightB;
        const wchar_t* typed;
        int queued;
    };
    const Case cases[] = {
        {L"1200", L"1200", L"1500", 1},  // equal heights, S401 changed
        {L"1200", L"900", L"1500", 0},   // different heights
        {L"1200", L"1200", L"1200", 0},  // unchanged
    };
    CreateView(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.heightB) + " " + host::ToUtf8(c.typed));
        m_doc->PendingStrings().clear();
        const host::ObjectId a = AddEntity(EntityA(c.heightA));
        const host::ObjectId b = AddEntity(EntityB(c.heightB));
        const host::StringList none;
        view.AddListView(host::ObjectIdList{a, b}, &none);
        Confirm(1, c.typed);
        EXPECT_EQ(QueuedSectionCommands(), c.queued);
        EXPECT_EQ(view.m_entityIds, (host::ObjectIdList{a, b}));
    }
}

TEST_F(MergedViewTest, AnEntityOnALockedLayerIsSkippedAfterAMessage)
{
    CreateView(view);
    const host::ObjectId a = AddEntity(EntityA());
    const host::ObjectId locked = AddEntity(EntityB(), L"LOCKED");
    LockLayer(L"LOCKED");
    const host::StringList none;
    view.AddListView(host::ObjectIdList{a, locked}, &none);
    Confirm(1, L"1500");

    EXPECT_EQ(ValueOf(a, L"S401"), L"1500");
    EXPECT_EQ(ValueOf(locked, L"S401"), L"1200");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"画層 LOCKED がﾛｯｸされています、確認してください。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
}

TEST_F(MergedViewTest, OneEntityIsShownWithAllItemsInOneCategory)
{
    CreateView(view);
    const host::ObjectId a = AddEntity(EntityA(L"800"));
    const host::StringList common{L"S120"};
    view.AddListView(a, &common);
    EXPECT_EQ(RowTexts(view.List()).size(), 6u);
    EXPECT_EQ(view.SingleId(), a);
    EXPECT_TRUE(view.m_entityIds.empty());
    EXPECT_DOUBLE_EQ(CAView::RememberedHeight(), 800.0);

    // Single mode writes through the write-back command, and the height change queues the
    // rebuild with the entity as the one id.
    auto* height = dynamic_cast<CPropertyItemString*>(view.List().ItemAt(1));
    ASSERT_NE(height, nullptr);
    height->SetValue(L"950");
    host::Send(view.Handle(), host::msg::kCommand, host::MakeWParam(kUpdateAttributesCommand, 0));
    EXPECT_EQ(ValueOf(a, L"S401"), L"950");
    EXPECT_EQ(QueuedSectionCommands(), 1);
    EXPECT_EQ(view.m_entityIds, (host::ObjectIdList{a}));
}

TEST_F(MergedViewTest, WithoutAParameterTableNothingIsWritten)
{
    CreateView(view);
    const host::ObjectId a = AddEntity(EntityA());
    const host::StringList none;
    view.AddListView(host::ObjectIdList{a}, &none);
    fs::remove(Folder() / "Parts" / host::ToPath(L"属性IDパラメータ.csv"));
    Confirm(1, L"1500");
    EXPECT_EQ(ValueOf(a, L"S401"), L"1200");
    EXPECT_EQ(QueuedSectionCommands(), 0);
}

TEST(AttributeDetails, FieldsCountFromOneAndFallBackToTheLast)
{
    struct Case {
        const wchar_t* item;
        int n;
        const wchar_t* field;
        bool writable;
    };
    const Case cases[] = {
        {L"S401|1200|0|1|2|1|", 1, L"S401", true}, {L"S401|1200|0|1|2|1|", 4, L"1", true},
        {L"S401|1200|0|2|2|1|", 4, L"2", false},   {L"S401|1200|0|10", 4, L"10", true},
        {L"S401|1200", 4, L"1200", true},  // a short item answers its last field
        {L"S401|900", 4, L"900", false},           {L"S401", 3, L"S401", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.item));
        EXPECT_EQ(CAView::GetAttDetails(c.item, c.n), c.field);
        EXPECT_EQ(CAView::IsUpdateEnable(c.item), c.writable);
    }
}

TEST(AttributeChanges, ChosenValuesStoreTheirCodesAndUnknownCodesAreKept)
{
    StringListArray parameters{new host::StringList{L"SZAI", L"SGP", L"白管"},
                               new host::StringList{L"SZAI", L"SUS"},  // too short: skipped
                               new host::StringList{L"szai", L"SUS", L"ステンレス"}};
    const host::StringList names{L"1 SZAI|材質", L"1 SZAI|材質", L"1 S501|系統", L"0 S401|高さ",
                                 L"1 S502|x"};
    const host::StringList values{L"白管", L"ステンレス", L"", L"", L"free"};
    const AttributeChanges changes = BuildAttributeChanges(names, values, parameters);
    KxComn_RemoveAllFree(parameters);
    EXPECT_EQ(changes,
              (AttributeChanges{
                  {L"SZAI", L"SGP"}, {L"SZAI", L"SUS"}, {L"S401", L""}, {L"S502", L"free"}}));
}

}  // namespace
}  // namespace kxcomn::test
