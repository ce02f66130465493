// The stamp palette on a list file of its own: names and texts at the start, the earth variants
// taken on and off across the pages, a failed reload reported until a list is read, the save of
// the base names and settings, and the step list's ends.
#include "AddIn/WireMark/stamp/stamp_palette.h"

#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/stamp/stamp_commands.h"
#include "AddIn/WireMark/stamp/stamp_list.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

namespace {

namespace fs = std::filesystem;
namespace stamp_ui = wiremark::stamp_ids;

// Shown when pages or the earth box are used after a failed load; the second text is for the
// failed load itself.
constexpr wchar_t kCountWrong[] = L"読み込んだ条数リストのデータ数が不正です。";
constexpr wchar_t kUnreadable[] = L"条数リストの読みこみに失敗しました。";

class StampPaletteTest : public wiremark_test::WireMarkFixture {
protected:
    // Order matters: the symbol drawings and the list file must be in place before the palette is
    // created, because it reads its list then. The handover is state shared between tests, so it
    // is reset on both sides of each one.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        wiremark::ResetHandover();
        // Only J3 gets an earth drawing here; J2E and the A family are not copied, which the
        // fallback checks need.
        for (const char* symbol : {"J2.dxf", "J3.dxf", "J3E.dxf"})
            CopySample(host::ToPath(L"配線条数") / symbol);
        // Two lines of ten names fill the two pages, so J3E is name 10, the first button of page
        // 2; the third line holds the texts.
        WriteList(L"J2|J3|A|A-2||||||\nJ3E|J2||||||||\nEM|非常\n");
        host::Transcript::Get().Clear();
        ASSERT_TRUE(m_palette.CreateModeless(&host::MainFrame()));
    }
    void TearDown() override
    {
        (void)m_palette.Handle().Destroy();
        wiremark::ResetHandover();
        // Tear-down runs even when set-up stopped early, hence the null check for a document that
        // was never made.
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        WireMarkFixture::TearDown();
    }
    fs::path ListFile(const wchar_t* name = L"条数ファイルリスト.csv") const
    {
        return SymbolFolder() / host::ToPath(name);
    }
    void WriteList(const std::wstring& text, const wchar_t* name = L"条数ファイルリスト.csv")
    {
        ASSERT_EQ(host::WriteTextFile(ListFile(name), text, host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    std::size_t Boxes(const wchar_t* text) const
    {
        std::size_t count = 0;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            count += box.text == text;
        return count;
    }
    host::Document* m_doc = nullptr;
    CMainDlg2 m_palette;
};

TEST_F(StampPaletteTest, TheListGivesTheButtonsAndTheTexts)
{
    EXPECT_EQ(m_palette.Names().size(), 20u);
    EXPECT_EQ(m_palette.ButtonSymbol(0), L"J2.dxf");
    // The earth box is off, so the file name is shown although no A-2 drawing was copied.
    EXPECT_EQ(m_palette.ButtonSymbol(3), L"A-2.dxf");
    EXPECT_EQ(m_palette.ButtonSymbol(4), L"") << "an empty name shows no symbol";
    EXPECT_EQ(m_palette.Texts(), (host::StringList{L"EM", L"非常"}));
    EXPECT_EQ(m_palette.Item(stamp_ui::kTextList).Text(), L"EM") << "the first text chosen";
    EXPECT_EQ(m_palette.Item(stamp_ui::kFileName).Text(), L"条数ファイルリスト.csv");
    EXPECT_TRUE(m_palette.ReadFields());
    EXPECT_DOUBLE_EQ(m_palette.MarkScale(), 1.0);
    EXPECT_DOUBLE_EQ(m_palette.TextHeight(), 2.0);
    EXPECT_DOUBLE_EQ(m_palette.Offset(), 0.8);
}

TEST_F(StampPaletteTest, TheEarthBoxGivesTheVariantsAndAPageWithoutItTakesThemOff)
{
    // All twenty names are turned to their earth variants, whichever page is shown; the drawing is
    // looked up separately, so name J2E can show J2.dxf.
    m_palette.SetEarth(true);
    EXPECT_EQ(m_palette.ButtonSymbol(0), L"J2.dxf") << "no J2E drawing: the base";
    EXPECT_EQ(m_palette.ButtonSymbol(1), L"J3E.dxf");
    EXPECT_EQ(m_palette.Names()[2], L"AE");
    EXPECT_EQ(m_palette.Names()[10], L"J3E") << "the earth names cover both pages";
    // Page 2 has its box off, so opening it strips the earth from the names of both pages: J3E at
    // index 10 becomes J3, shown by button 0 of this page.
    m_palette.ShowPage(2);
    EXPECT_FALSE(m_palette.Earth(2));
    for (const int i : {0, 1, 2, 3, 10, 11})
        EXPECT_EQ(m_palette.Names()[static_cast<std::size_t>(i)].find(L'E'), std::wstring::npos)
            << host::ToUtf8(m_palette.Names()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(m_palette.ButtonSymbol(0), L"J3.dxf");
    // Page 1 still has its box on, so returning puts the variants back.
    m_palette.ShowPage(1);
    EXPECT_TRUE(m_palette.Earth(1)) << "each page keeps its own box";
    EXPECT_EQ(m_palette.ButtonSymbol(1), L"J3E.dxf");
}

TEST_F(StampPaletteTest, AFailedReloadIsReportedUntilAListIsRead)
{
    m_palette.LoadListFile(host::PathToText(ListFile(L"無い.csv")));
    EXPECT_EQ(Boxes(kUnreadable), 1u);
    // Each of these two actions reports the missing list once more, which makes the count 2.
    m_palette.ShowPage(2);
    m_palette.SetEarth(true);
    EXPECT_EQ(Boxes(kCountWrong), 2u);
    // One field is enough for a valid list: the other names are empty and there are no texts, so
    // the text box is cleared too.
    WriteList(L"J3\n", L"other.csv");
    m_palette.LoadListFile(host::PathToText(ListFile(L"other.csv")));
    m_palette.ShowPage(1);
    EXPECT_EQ(Boxes(kCountWrong), 2u) << "a list read again ends the reports";
    EXPECT_EQ(m_palette.ButtonSymbol(0), L"J3.dxf");
    EXPECT_TRUE(m_palette.Texts().empty());
    EXPECT_TRUE(m_palette.Item(stamp_ui::kTextList).Text().empty());
}

TEST_F(StampPaletteTest, SavingWritesTheBaseNamesTheTextsAndTheSettings)
{
    // With earth on, the palette holds J3E at index 1, yet the file must get J3.
    m_palette.SetEarth(true);
    (void)m_palette.Item(stamp_ui::kScale).SetText(L"1.5");
    ASSERT_TRUE(m_palette.Save(false));
    const auto list = wiremark::ReadStampList(host::PathToText(ListFile()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->names[1], L"J3");
    EXPECT_EQ(list->names[3], L"A-2");
    EXPECT_EQ(list->names[10], L"J3");
    EXPECT_EQ(list->texts, (host::StringList{L"EM", L"非常"}));
    const auto text = host::ReadTextFile(ListFile());
    ASSERT_TRUE(text);
    EXPECT_NE(text->text.find(L"\r\n無し\r\n"), std::wstring::npos);
    // The scale is kept in the settings file as text, 1.5, apart from the list file.
    EXPECT_EQ(host::ReadProfileString(SystemFolder() / "KxConfig.ini", L"配線条数", L"スケール",
                                      L"", 260),
              L"1.5");
    EXPECT_NE(host::Transcript::Get().Text().find(L"保存しました。"), std::wstring::npos);
}

TEST_F(StampPaletteTest, AStampNeedsAScaleAboveZero)
{
    (void)m_palette.Item(stamp_ui::kScale).SetText(L"0");
    // A refused scale leaves no button selected, which -1 stands for.
    m_palette.ClickSymbol(0);
    EXPECT_EQ(Boxes(L"条数スケールの指定が不正です。"), 1u);
    EXPECT_EQ(m_palette.SelectedSymbol(), -1);
    (void)m_palette.Item(stamp_ui::kScale).SetText(L"2");
    m_palette.ClickSymbol(1);
    EXPECT_EQ(m_palette.SelectedSymbol(), 1);
    // A successful click passes scale and symbol path on through the shared handover. Only the end
    // of the path is compared, as the folder before it belongs to the test run.
    EXPECT_DOUBLE_EQ(wiremark::Handover().markScale, 2.0);
    EXPECT_TRUE(wiremark::Handover().stampPalette);
    EXPECT_TRUE(wiremark::Handover().symbolPath.ends_with(L"\\配線条数\\J3.dxf"));
}

TEST(StampSteps, TheStepListOrdersTheWireCounts)
{
    const host::StringList steps{L"J2", L"J3", L"J4"};
    EXPECT_EQ(wiremark::SteppedName(steps, L"J2", 1), L"J3");
    EXPECT_EQ(wiremark::SteppedName(steps, L"j3", -1), L"J2") << "compared without case";
    EXPECT_FALSE(wiremark::SteppedName(steps, L"J4", 1)) << "no larger count";
    EXPECT_FALSE(wiremark::SteppedName(steps, L"J2", -1)) << "no smaller count";
    EXPECT_FALSE(wiremark::SteppedName(steps, L"J9", 1));
}

}  // namespace
