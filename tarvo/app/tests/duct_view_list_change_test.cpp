// The duct palette's list-change handler on a palette made from template 400: FL converted for a
// new height reference, typed sizes and heights normalised, the riser's companion controls, and
// nothing at all without the standard-parts setting.
#include "duct_palette_fixture.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/state/duct_engine_state.h"

namespace tarvo::testing {
namespace {

namespace list_ids = duct::duct_view;

// Puts a palette into a known state, changes one list as a user would and calls OnListChanged,
// then compares the members, the lists and the engine state. The order matters for a new height
// reference: the member must still hold the old reference while the list already shows the new
// one, because the conversion runs from one to the other. Sizes, FL and EL are entered either as a
// listed row or as free text, and the helpers below keep these two ways apart.
class DuctListChangeTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        // Without decimals the results are whole numbers, which the rounding and cutting
        // expectations below rely on.
        duct::DuctOptions().realDecimals = 0;
        Fill(list_ids::kHeightReferenceList, {L"上端", L"中心", L"下端"});
        Fill(list_ids::kWidthList, {L"300", L"350", L"400"});
        // 305 is there for its odd half, 152.5, which makes the rounding visible.
        Fill(list_ids::kHeightList, {L"250", L"300", L"305"});
        Fill(list_ids::kFLList, {L"2500", L"3000"});
        // The members the palette pushes to its lists after a conversion, as they stand.
        Palette().m_strSizeW = L"400";
        Palette().m_strSizeH = L"300";
    }

    // Types text into an editable list (no row chosen) and lets the handler take it.
    void Type(int id, const std::wstring& text)
    {
        // The row is cleared before the text is set; a row still chosen could be taken in place of
        // the typed text.
        Choose(id, -1);
        SetText(id, text);
        Palette().OnListChanged(id);
    }
    void ChooseText(int id, const std::wstring& text)
    {
        const std::vector<std::wstring> items = Items(id);
        const auto found = std::find(items.begin(), items.end(), text);
        ASSERT_NE(found, items.end()) << host::ToUtf8(text);
        Choose(id, static_cast<int>(found - items.begin()));
    }
    // H 300 chosen, FL fl chosen at reference.
    void StartAt(const std::wstring& reference, const std::wstring& fl)
    {
        // Only the member gets the reference. The reference list is left for SwitchReference, so
        // the handler sees a change from this value to the new one.
        Palette().m_strHeightReference = reference;
        ChooseText(list_ids::kHeightList, L"300");
        ChooseText(list_ids::kFLList, fl);
        Palette().m_strFL = fl;
    }
    void SwitchReference(const std::wstring& reference)
    {
        ChooseText(list_ids::kHeightReferenceList, reference);
        Palette().OnListChanged(list_ids::kHeightReferenceList);
    }
    std::wstring ChosenText(int id) const
    {
        const int row = Chosen(id);
        // Empty when no row is chosen, so a value that was merely typed and not selected in the
        // list fails a comparison made with this.
        return row < 0 ? std::wstring() : Items(id)[row];
    }
};

TEST_F(DuctListChangeTest, ANewHeightReferenceConvertsFL)
{
    struct Case {
        const char* what;
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* sectionHeight;
        const wchar_t* fl;
        const wchar_t* expected;
    };
    // Top and bottom lie H apart and the centre lies halfway. With H 300, 2500 at the bottom is
    // 2800 at the top, and 2800 at the top is 2650 at the centre. With H 305 the half is 152.5, so
    // 2500 becomes 2652.5 and then 2653.
    const Case cases[] = {
        {"bottom to top adds H", L"下端", L"上端", L"300", L"2500", L"2800"},
        {"top to bottom takes it off", L"上端", L"下端", L"300", L"2800", L"2500"},
        {"bottom to centre, 2652.5 rounded away from zero", L"下端", L"中心", L"305", L"2500",
         L"2653"},
        {"top to centre", L"上端", L"中心", L"300", L"2800", L"2650"},
        {"centre to bottom", L"中心", L"下端", L"300", L"2650", L"2500"},
        {"centre to top", L"中心", L"上端", L"300", L"2650", L"2800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDuctView& p = Palette();
        p.m_strHeightReference = c.from;
        p.m_strSizeH = c.sectionHeight;
        ChooseText(list_ids::kHeightList, c.sectionHeight);
        p.m_strFL = c.fl;
        // FL is typed, not chosen, because starting values such as 2650 need not be in the list
        // yet.
        Choose(list_ids::kFLList, -1);
        SetText(list_ids::kFLList, c.fl);
        ChooseText(list_ids::kHeightReferenceList, c.to);
        p.OnListChanged(list_ids::kHeightReferenceList);
        EXPECT_EQ(p.m_strFL, c.expected);
        EXPECT_EQ(ChosenText(list_ids::kFLList), c.expected) << "added to the FL list and chosen";
        EXPECT_EQ(p.m_strHeightReference, c.to);
    }
}

TEST_F(DuctListChangeTest, BottomToTopAndBackGivesTheFirstFLAgain)
{
    CDuctView& p = Palette();
    StartAt(L"下端", L"2500");
    SwitchReference(L"上端");
    EXPECT_EQ(p.m_strFL, L"2800");
    SwitchReference(L"下端");
    EXPECT_EQ(p.m_strFL, L"2500");
    EXPECT_EQ(ChosenText(list_ids::kFLList), L"2500");
    // The 2800 from the first switch stays in the list, placed by value between the two original
    // entries. The way back finds 2500 already there and adds nothing.
    EXPECT_EQ(Items(list_ids::kFLList), (std::vector<std::wstring>{L"2500", L"2800", L"3000"}));
    SwitchReference(L"下端");
    EXPECT_EQ(p.m_strFL, L"2500") << "the current reference changes nothing";
    EXPECT_EQ(Items(list_ids::kFLList).size(), 3u);
}

TEST_F(DuctListChangeTest, ATypedSizeBecomesItsWholeNumberInValueOrder)
{
    CDuctView& p = Palette();
    // The fraction is cut, not rounded: 355.5 gives 355. The new entry goes between 350 and 400.
    Type(list_ids::kWidthList, L"355.5");
    EXPECT_EQ(p.m_strSizeW, L"355");
    EXPECT_EQ(Items(list_ids::kWidthList), (std::vector<std::wstring>{L"300", L"350", L"355", L"400"}));
    EXPECT_EQ(ChosenText(list_ids::kWidthList), L"355");
    EXPECT_EQ(duct::DuctEngine().sizeChangeMarker, 1) << "a W or H change raises the marker";
    Type(list_ids::kHeightList, L"300");
    EXPECT_EQ(p.m_strSizeH, L"300");
    EXPECT_EQ(Items(list_ids::kHeightList).size(), 3u) << "a listed size is chosen, not added";
    // The marker is a flag and not a counter; the second change leaves it at 1.
    EXPECT_EQ(duct::DuctEngine().sizeChangeMarker, 1) << "kept at most 1";
}

TEST_F(DuctListChangeTest, ARouteContinuationBringsTheShapeVariantBack)
{
    CDuctView& p = Palette();
    duct::DuctEngineState& engine = duct::DuctEngine();
    struct Case {
        const char* what;
        int continuation;
        int second;
        int expectedVariant;
    };
    // The variant returns to 0 only when the route is continued and the second flag is clear. The
    // 7 set before each case shows when it was left alone.
    for (const Case& c : {Case{"continued", 1, 0, 0}, Case{"second flag set", 1, 1, 7},
                          Case{"not continued", 0, 0, 7}}) {
        SCOPED_TRACE(c.what);
        engine.routeContinuation = c.continuation;
        engine.routeContinuationSecond = c.second;
        p.m_nShapeVariant = 7;
        Type(list_ids::kHeightList, L"250");
        EXPECT_EQ(p.m_nShapeVariant, c.expectedVariant);
    }
}

TEST_F(DuctListChangeTest, TypedHeightsFollowTheDecimalsAndTheSystemMode)
{
    CDuctView& p = Palette();
    // 2750.8 would round to 2751; 2750 shows that typed heights are cut, unlike the converted
    // ones.
    Type(list_ids::kFLList, L"2750.8");
    EXPECT_EQ(p.m_strFL, L"2750") << "cut without decimals";
    EXPECT_EQ(ChosenText(list_ids::kFLList), L"2750");
    // In this mode the typed 3000 is replaced by 0, although it is a listed value. The mode is
    // switched off again before EL is tried.
    Settings().keitouMode = true;
    Type(list_ids::kFLList, L"3000");
    EXPECT_EQ(p.m_strFL, L"0");
    Settings().keitouMode = false;
    Type(list_ids::kELList, L"120.9");
    EXPECT_EQ(p.m_strEL, L"120");
    EXPECT_EQ(ChosenText(list_ids::kELList), L"120");
}

TEST_F(DuctListChangeTest, TheRiserEnablesTheEqualConnectionOnlyForItsFirstRow)
{
    CDuctView& p = Palette();
    Fill(list_ids::kRiserList, {L"無", L"有", L"45"});
    // Checked beforehand, so that the expectations below show the handler clearing the check as
    // well as disabling the box.
    SetChecked(list_ids::kEqualConnectCheck, true);
    Choose(list_ids::kRiserList, 1);
    p.OnListChanged(list_ids::kRiserList);
    EXPECT_EQ(p.m_strRiser, L"有");
    EXPECT_FALSE(Control(list_ids::kEqualConnectCheck).IsEnabled());
    EXPECT_FALSE(Checked(list_ids::kEqualConnectCheck));
    EXPECT_FALSE(Control(list_ids::kEqualWidthList).IsEnabled());
    // Going back to the first row enables the box but does not restore its check, so the width
    // list stays disabled. The last call runs with the same row and a checked box, and only then
    // is the list enabled.
    Choose(list_ids::kRiserList, 0);
    p.OnListChanged(list_ids::kRiserList);
    EXPECT_TRUE(Control(list_ids::kEqualConnectCheck).IsEnabled());
    EXPECT_FALSE(Control(list_ids::kEqualWidthList).IsEnabled()) << "498 is unchecked";
    SetChecked(list_ids::kEqualConnectCheck, true);
    p.OnListChanged(list_ids::kRiserList);
    EXPECT_TRUE(Control(list_ids::kEqualWidthList).IsEnabled());
}

TEST_F(DuctListChangeTest, TheViewDirectionResetsTheReferenceAngle)
{
    // Both the angle and the origin start away from zero, so the zeros expected below can come
    // only from the handler.
    duct::DuctEngine().baseAngleDeg = 30.0;
    duct::DuctEngine().routeFrame.origin = {5.0, 6.0, 0.0};
    (void)Control(list_ids::kCornerAngleEdit).SetText(L"30");
    Palette().OnListChanged(list_ids::kViewDirectionList);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().baseAngleDeg, 0.0);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeFrame.origin.x, 0.0);
    EXPECT_EQ(Control(list_ids::kCornerAngleEdit).Text(), L"");
}

TEST_F(DuctListChangeTest, WithoutTheStandardPartsSettingNothingChanges)
{
    // The file is rewritten after SetUp, so this works only because the setting is looked up when
    // the handler runs.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    CDuctView& p = Palette();
    p.m_strSizeW = L"400";
    p.m_strHeightReference = L"下端";
    p.m_strFL = L"2500";
    // The text is neither taken into the member nor added to the list, which keeps its three
    // entries. The reference change below likewise leaves both FL and the reference as they were.
    Type(list_ids::kWidthList, L"355.5");
    EXPECT_EQ(p.m_strSizeW, L"400");
    EXPECT_EQ(Items(list_ids::kWidthList).size(), 3u);
    SwitchReference(L"上端");
    EXPECT_EQ(p.m_strFL, L"2500");
    EXPECT_EQ(p.m_strHeightReference, L"下端");
}

}  // namespace
}  // namespace tarvo::testing
