// The attribute windows on a drawing read from DXF: program blocks whose KX_ATTR records hold
// choices, display and input flags, differing sizes and heights, one on a locked layer, and the
// 3D stand-in of one of them.
#include "attribute_view_fixture.h"
#include "kxcomn/ui/a_view.h"
#include "kxcomn/ui/att_frame.h"
#include "kxcomn/ui/ent_view.h"
#include "kxcomn/ui/in_place_editors.h"

namespace kxcomn::test {
namespace {

using Rows = std::vector<std::wstring>;

class AttributeDrawingTest : public AttributeViewTest {
protected:
    void SetUp() override
    {
        AttributeViewTest::SetUp();
        WriteTable(
            L"属性IDタイトル.csv",
            L"S120|口径\nS401|取付高さ\nS501|系統\nSZAI|材質\nSINS|保温\nSTYP|種類\nSNOTE|\n");
        WriteTable(L"属性IDパラメータ.csv",
                   L"SZAI|SGP|白管\nS501|P01|給水\nS501|A01|給気\nS501|A02|排気\nS501|E01|電灯\n"
                   L"SINS|0|保温なし\nSINS|1|保温あり\nSTYP|1|横型\nSTYP|2|立型\n");
        auto doc =
            host::DocumentManager::Get().Open(fs::path(KX_TEST_DATA_DIR) / "attribute_blocks.dxf");
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    host::ObjectId ByHandle(const wchar_t* handle)
    {
        auto id = Db().IdFromHandle(*host::Handle::FromText(handle));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
};

TEST_F(AttributeDrawingTest, TwoUnitsMergeWithTheirDifferencesMarked)
{
    CAView view;
    CreateView(view);
    const host::ObjectId a = ByHandle(L"3C"), b = ByHandle(L"3E");
    const host::StringList none;
    view.AddListView(host::ObjectIdList{a, b}, &none);
    EXPECT_FALSE(view.SameHeight());
    EXPECT_EQ(RowTexts(view.List()),
              (Rows{L"口径=*各種*", L"取付高さ=*各種*", L"材質=白管", L"系統=*各種*",
                    L"保温=保温あり", L"種類=横型", L"--SNOTE--=memo"}));
    // A merged S501 of "*各種*" names no system, so every code is offered after it.
    const auto* system = dynamic_cast<const CPropertyItemArray*>(view.List().ItemAt(3));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetChoices(),
              (host::StringList{L"*各種*", L"給水", L"給気", L"排気", L"電灯"}));
    EXPECT_EQ(view.List().ItemAt(5)->ValueColour(), kReadOnlyValueColour);

    // A new size written to both; the differing heights keep the rebuild from being queued.
    SelectRow(view.List(), 0);
    dynamic_cast<CPropertyItemString&>(*view.List().ItemAt(0)).SetValue(L"300");
    host::Send(view.Handle(), kValueConfirmedMessage);
    EXPECT_EQ(ValueOf(a, L"S120"), L"300");
    EXPECT_EQ(ValueOf(b, L"S120"), L"300");
    EXPECT_EQ(ValueOf(a, L"S401"), L"1200");
    EXPECT_EQ(ValueOf(b, L"S401"), L"1500");
    EXPECT_EQ(ValueOf(a, L"S501"), L"A01");
    EXPECT_TRUE(m_doc->PendingStrings().empty());
}

TEST_F(AttributeDrawingTest, TheEntityListSkipsTheLockedUnitAndShowsTheStandInsSource)
{
    ASSERT_TRUE(host::WriteProfileString(MainSettings(), L"ｵﾌﾟｼｮﾝ", L"3DOBJCOMSTART", L"1"));
    CAttFrameWnd_KX frame;
    ASSERT_TRUE(frame.Create({.text = L"属性",
                              .style = host::style::kPopup | host::style::kVisible,
                              .rect = {20, 20, 520, 420}}));
    CEntView_KX& left = *frame.GetLeftPane();
    const host::ObjectId a = ByHandle(L"3C"), fcu = ByHandle(L"40"), standIn = ByHandle(L"47");
    m_doc->SetPickFirst({standIn, fcu});
    left.SSGet();
    ASSERT_EQ(left.Groups().size(), 2u);
    EXPECT_EQ(left.Groups()[0]->entries[0]->id, a);  // the stand-in's source
    EXPECT_EQ(left.Groups()[1]->entries[0]->id, fcu);
    EXPECT_EQ(left.CommonIds(), (host::StringList{L"S120", L"S401", L"S501"}));

    SelectRow(frame.GetRightPane()->List(), 2);  // 取付高さ under 共通
    dynamic_cast<CPropertyItemString&>(*frame.GetRightPane()->List().ItemAt(2)).SetValue(L"900");
    left.Grid().SetItemState(-1, host::kListStateSelected, host::kListStateSelected);
    left.UpdateButton().Click();
    host::PumpUntilIdle();
    EXPECT_EQ(ValueOf(a, L"S401"), L"900");
    EXPECT_EQ(ValueOf(fcu, L"S401"), L"2400");
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"画層 KX_LOCKED がﾛｯｸされています、確認してください。");
}

}  // namespace
}  // namespace kxcomn::test
