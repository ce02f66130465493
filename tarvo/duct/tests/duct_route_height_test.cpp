// The route height conventions of the duct palette: FL at the user's reference against the
// stored height S401.
#include "tarvo/duct/state/duct_route_height.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

// Records the WM_COMMAND messages sent to one window while it lives, passing every message on.
class CommandRecorder {
public:
    // The log is static and outlives a recorder, so it is emptied first. Only one recorder may
    // live at a time: a second would store Record itself as the previous procedure, and Record
    // would then call itself without end.
    explicit CommandRecorder(host::WindowHandle window) : m_window(window)
    {
        Commands().clear();
        Previous() = window.ReplaceProcedure(&Record);
    }
    // Puts the old procedure back, so the recorder must go before its window does; as a local of
    // the test body it ends before TearDown.
    ~CommandRecorder() { (void)m_window.ReplaceProcedure(Previous()); }
    // Static because a window procedure is a plain function with no object to reach the log
    // through.
    static std::vector<host::WParam>& Commands()
    {
        static std::vector<host::WParam> commands;
        return commands;
    }

private:
    static host::WindowProc& Previous()
    {
        static host::WindowProc previous = nullptr;
        return previous;
    }
    static host::LResult Record(host::WindowHandle window, host::MessageId id, host::WParam w,
                                host::LParam l)
    {
        if (id == host::msg::kCommand)
            Commands().push_back(w);
        // The palette still gets the message and reacts as it would without the recorder.
        return host::CallProcedure(Previous(), window, id, w, l);
    }
    host::WindowHandle m_window;
};

class DuctRouteHeightTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        // The row order matters: Show picks the shape by row, 0 rectangular and 1 round.
        AddRunTimeList(ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
        Fill(ids::kHeightReferenceList, {L"上端", L"中心", L"下端"});
        Fill(ids::kFLList, {L"2500", L"2800", L"3000"});
        duct::DuctOptions().realDecimals = 0;
        // The H behind the conversions below: 300 for the top reference, 150 for the centre.
        Palette().m_strSizeH = L"300";
    }
    // Shape row (0 角ダクト, 1 丸ダクト), reference row (0 top, 1 centre, 2 bottom), FL text.
    void Show(int shape, int reference, const std::wstring& fl)
    {
        Choose(ids::kDivisionList, shape);
        Choose(ids::kHeightReferenceList, reference);
        // Set after the two choices so that the given text is what stands when the test reads it.
        // The FL list's selection is not touched here.
        Palette().m_strFL = fl;
    }
    std::wstring CenterHeight()
    {
        // A start value that no case expects, so a call that leaves the text alone fails.
        std::wstring text = L"unset";
        DuctCore_GetCenterHeightText(text, &Palette());
        return text;
    }
    std::wstring SelectedFL() const
    {
        // A negative row means that nothing is chosen, which reads as an empty text.
        const int row = Chosen(ids::kFLList);
        return row < 0 ? L"" : Items(ids::kFLList)[static_cast<std::size_t>(row)];
    }
};

TEST_F(DuctRouteHeightTest, TheFLReadsAsTheStoredHeightAtEachReference)
{
    struct Case {
        const char* what;
        int shape, reference;
        const wchar_t* fl;
        int decimals, raw;
        const wchar_t* expected;
    };
    // With H 300, 2800 at the top gives 2800 - 300 = 2500 and at the centre 2800 - 150 = 2650. The
    // round shape and the raw-height flag both leave 2800 as it is.
    const Case cases[] = {
        {"rectangular, top: FL - H", 0, 0, L"2800", 0, 0, L"2500"},
        {"rectangular, centre: FL - H/2", 0, 1, L"2800", 0, 0, L"2650"},
        {"rectangular, bottom: FL", 0, 2, L"2800", 0, 0, L"2800"},
        {"round, top: no conversion", 1, 0, L"2800", 0, 0, L"2800"},
        {"round, centre", 1, 1, L"2800", 0, 0, L"2800"},
        {"raw-height flag, rectangular top", 0, 0, L"2800", 0, 1, L"2800"},
        {"0 decimals round halves away from zero", 0, 2, L"-10.5", 0, 0, L"-11"},
        {"0 decimals, 2649.5 up", 0, 2, L"2649.5", 0, 0, L"2650"},
        {"two decimals, rounded", 0, 2, L"2800.456", 2, 0, L"2800.46"},
        {"two decimals, centre of H 300", 0, 1, L"2800.25", 2, 0, L"2650.25"},
        {"not a number reads 0", 0, 2, L"abc", 0, 0, L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Decimals and flag live outside the palette and last from case to case, so both are set
        // each time.
        duct::DuctOptions().realDecimals = c.decimals;
        duct::DuctEngine().rawHeightFlag = c.raw;
        Show(c.shape, c.reference, c.fl);
        EXPECT_EQ(CenterHeight(), c.expected);
    }
}

TEST_F(DuctRouteHeightTest, AStoredHeightIsShownAtTheReference)
{
    struct Case {
        const char* what;
        int shape, reference;
        double height;
        int useGivenH;
        double givenH;
        const wchar_t* expectedFL;
    };
    // The opposite direction: 2500 + 300 = 2800 at the top, 2500 + 150 = 2650 at the centre, and
    // 2500 + 400 = 2900 with a given H. Fractions are cut here, 2649.7 to 2649, whereas reading
    // the FL rounds, 2649.5 to 2650.
    const Case cases[] = {
        {"top adds H", 0, 0, 2500, 0, 0, L"2800"},
        {"centre adds H/2", 0, 1, 2500, 0, 0, L"2650"},
        {"bottom keeps it; 0 decimals cut toward zero", 0, 2, 2649.7, 0, 0, L"2649"},
        {"negative heights are cut toward zero", 0, 2, -10.5, 0, 0, L"-10"},
        {"the given H instead of the palette's", 0, 0, 2500, 1, 400, L"2900"},
        {"round: no conversion", 1, 0, 2500, 0, 0, L"2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from "0", which no case expects, so the FL checked below must come from the call.
        Show(c.shape, c.reference, L"0");
        DuctCore_SetCenterHeight(&Palette(), c.height, c.useGivenH, c.givenH);
        EXPECT_EQ(Palette().m_strFL, c.expectedFL);
        EXPECT_EQ(SelectedFL(), c.expectedFL) << "put into the FL list and chosen";
    }
    // The round trip: what is shown reads back as the stored height.
    Show(0, 0, L"0");
    DuctCore_SetCenterHeight(&Palette(), 2500, 0, 0);
    // 2500 is shown as 2800 at the top, and 2800 - 300 reads back as 2500.
    EXPECT_EQ(CenterHeight(), L"2500");
}

TEST_F(DuctRouteHeightTest, TheHeightListKeepsItsNumberOrder)
{
    DuctCore_SetHeightCombo(L"2650", &Palette());
    // The new height goes between 2500 and 2800 by its number instead of at the end.
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2500", L"2650", L"2800", L"3000"}));
    EXPECT_EQ(SelectedFL(), L"2650");
    EXPECT_EQ(Palette().m_strFL, L"2650");
    DuctCore_SetHeightCombo(L"3000", &Palette());
    EXPECT_EQ(Items(ids::kFLList).size(), 4u) << "a height the list has is not added again";
    EXPECT_EQ(SelectedFL(), L"3000");
}

TEST_F(DuctRouteHeightTest, SettingTheRouteHeightTellsThePaletteOnlyOfAChange)
{
    Show(0, 2, L"2800");
    // Row 1 is 2800, so text and selection agree before the recorder starts, and messages from
    // this preparation are not logged.
    Choose(ids::kFLList, 1);
    CommandRecorder recorder(Palette().Handle());

    DuctCore_SetRouteHeight(2800, &Palette());
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 2800);
    EXPECT_TRUE(CommandRecorder::Commands().empty()) << "the FL already shows 2800";
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2500", L"2800", L"3000"}));
    EXPECT_EQ(Chosen(ids::kFLList), 1);

    DuctCore_SetRouteHeight(2650.8, &Palette());
    // The engine keeps the fraction that the FL text loses.
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 2650.8);
    EXPECT_EQ(Palette().m_strFL, L"2650") << "no conversion; cut to the whole number";
    EXPECT_EQ(SelectedFL(), L"2650");
    // 65942 is 1 * 65536 + 406: notification code 1 in the high word, the control's id in the low
    // word. The log was not cleared between the two calls, so this is the only command from both.
    EXPECT_EQ(CommandRecorder::Commands(), (std::vector<host::WParam>{65942}))
        << "the selection change of list 406";
}

TEST_F(DuctRouteHeightTest, HeightReferenceOverride)
{
    EXPECT_EQ(DuctCore_GetHeightRefOverride(), 0);
    DuctCore_SetHeightRefOverride(3);
    EXPECT_EQ(DuctCore_GetHeightRefOverride(), 3);
    tarvo::ResetProcessState();
    EXPECT_EQ(DuctCore_GetHeightRefOverride(), 0) << "reset with the plug-in's state";
}

TEST(DuctRouteHeightWithoutPalette, GivesTheNoPaletteAnswers)
{
    // No fixture runs here, so values that earlier tests left in the process-wide state are
    // cleared first.
    tarvo::ResetProcessState();
    std::wstring text = L"x";
    DuctCore_GetCenterHeightText(text, nullptr);
    // Without a palette the old text is emptied, not kept.
    EXPECT_TRUE(text.empty());
    // These two calls have nothing to check afterwards; they only have to return with a null
    // palette.
    DuctCore_SetCenterHeight(nullptr, 2500, 0, 0);
    DuctCore_SetHeightCombo(L"2500", nullptr);
    DuctCore_SetRouteHeight(1200, nullptr);
    // The engine's route height is set even when there is no palette to show it.
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 1200);
}

}  // namespace
}  // namespace tarvo::testing
