// The pipe palette's window: template 350, the controls each option makes, moves, shows or hides,
// the lists it fills at its start, and the section row folded away.
#include "pipe_palette_fixture.h"
#include "tarvo/pipe/palette/pipe_view_template.h"

#include "host/ui/dialog_template.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

// The template is read directly, without opening a palette, so a failure here points at the
// template's own data and not at the making of the window. Width and height are dialog units,
// while the placement checks in the other tests compare pixels.
TEST_F(PipePaletteTest, TheTemplateIsTheCaptionedPaletteOf274By84Units)
{
    const host::DialogTemplate t = pipe::PipeViewTemplate();
    EXPECT_EQ(t.id, 350);
    EXPECT_EQ(t.caption, L"配管経路作図");
    EXPECT_EQ(t.rectDlu.Width(), 274);
    EXPECT_EQ(t.rectDlu.Height(), 84);
}

// Nothing is chosen or clicked here, so each value checked is one the palette set by itself while
// opening. A change to a default or to the order of the filling shows up in this test first.
TEST_F(PipePaletteTest, TheStartFillsTheListsFromTheLibraryAndFoldsTheSectionRow)
{
    CPipeView& palette = OpenPalette();
    EXPECT_EQ(Items(ids::kRiserList), (std::vector<std::wstring>{L"無", L"有"}));
    EXPECT_EQ(Chosen(ids::kRiserList), L"有");
    // The 62 heights: without a project there is no system height ("0", listed) to add.
    const std::vector<std::wstring> heights = Items(ids::kHeightList);
    // The assertion ends the test on a wrong count, since front() and back() below are undefined
    // on an empty vector.
    ASSERT_EQ(heights.size(), 62u);
    EXPECT_EQ(heights.front(), L"-2000");
    EXPECT_EQ(heights.back(), L"4250");
    EXPECT_EQ(Chosen(ids::kHeightList), L"0");
    EXPECT_EQ(Items(ids::kSectionDirectionList),
              (std::vector<std::wstring>{L"↑", L"←", L"↓", L"→"}));
    EXPECT_EQ(Control(ids::kSpacingEdit).Text(), L"500");
    EXPECT_TRUE(Checked(ids::kSingleDoubleCheck));
    // The cascade ran from the first classification.
    EXPECT_EQ(Chosen(ids::kClassificationList), L"給水");
    EXPECT_EQ(Chosen(ids::kUseList), L"鋼管");
    EXPECT_EQ(Items(ids::kMaterialList), (std::vector<std::wstring>{L"SGP", L"VLP"}));
    EXPECT_EQ(Chosen(ids::kSizeList), L"15");
    EXPECT_EQ(palette.m_strHeight, L"0") << "no project, no system height; not the route table's S401";
    // Folded: the palette ends at the top of the section row.
    EXPECT_EQ(Control(ids::kSectionRowButton).Text(), L"↓");
    // The sign is negative while the row is folded and has to agree with the ↓ on the button.
    EXPECT_LT(palette.m_nSectionRowSign, 0);
    // This button stands at the top of the section row. Its top equals the client height, so the
    // visible area ends exactly where the row begins: the row's controls keep their places and are
    // merely cut off.
    const host::RectPx row = Control(ids::kLinkedSectionButton).PlacedRect();
    EXPECT_EQ(palette.Handle().ClientRect().Height(), row.top);
    // The shapes of the order file whose drawing exists: only 一般 has one.
    EXPECT_EQ(Items(ids::kShapeList), (std::vector<std::wstring>{L"一般"}));
}

TEST_F(PipePaletteTest, TheSectionRowOpensAndFoldsAgain)
{
    CPipeView& palette = OpenPalette();
    // Taken before any click, because the palette opens folded. The last check compares with this
    // height, so opening and folding once must not leave even one pixel of difference.
    const int folded = palette.Handle().PlacedRect().Height();
    // The click is sent as the command message a button gives its parent: control id and
    // notification packed in the first parameter, the button's handle in the second. The checks
    // follow without pumping messages, so the handler has to finish its resizing before Send
    // returns.
    const auto click = [&palette] {
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kSectionRowButton, host::notify::kButtonClicked),
                         palette.Item(ids::kSectionRowButton).AsLParam());
    };
    click();
    EXPECT_EQ(Control(ids::kSectionRowButton).Text(), L"↑");
    EXPECT_GT(palette.Handle().PlacedRect().Height(), folded);
    // Growing is not enough: the client area has to reach the bottom of the row's button, or the
    // row would be opened only in part.
    EXPECT_GE(palette.Handle().ClientRect().Height(),
              Control(ids::kLinkedSectionButton).PlacedRect().bottom);
    click();
    EXPECT_EQ(Control(ids::kSectionRowButton).Text(), L"↓");
    EXPECT_EQ(palette.Handle().PlacedRect().Height(), folded);
}

TEST_F(PipePaletteTest, OptionsShapeTheSettingsControls)
{
    struct Case {
        const char* name;
        std::string options;
        std::string custom;
        int tcbMode;          // GetTcbMode after 389 chose TOP
        bool referenceShown;  // 389
        bool singleDoubleChecked;
        bool singleDoubleEnabled;
    };
    // The first two cases differ only in TCB: with it on, 389 is shown and its row 0 gives mode 0;
    // without it the list is hidden and the same row gives mode 1. The last two share
    // PIPE_DEF_SINGLE=ON, which clears 352 in the one, while the variant's drawing setting leaves
    // it checked and disabled in the other.
    const Case cases[] = {
        {"TCB off", "", "", 1, false, true, true},
        {"TCB on", "TCB=ON", "", 0, true, true, true},
        {"single line first", "PIPE_DEF_SINGLE=ON", "", 1, false, false, true},
        {"the variant's drawing is not single-double", "PIPE_DEF_SINGLE=ON",
         "CUSTOMNAME=モルヴァン", 1, false, true, false},
    };
    // Only the last case names the customer, so the 単線 written here matters to that case alone. It
    // is written ahead of the loop because the file must exist when that palette opens.
    WriteBytes(SystemDir() / "Custom" / "mv.ini", "[環境設定]\n作図=単線\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The options have to be set before the palette opens, since the state checked below is
        // the one it opens with.
        UseOptions(c.options, c.custom);
        CPipeView& palette = OpenPalette();
        EXPECT_EQ(Visible(ids::kHeightReferenceList), c.referenceShown);
        // Row 0 is selected even where the list is hidden, so GetTcbMode is asked with the same
        // selection in every case and only the option can change its answer.
        duct::controls::Select(Control(ids::kHeightReferenceList), 0);
        EXPECT_EQ(palette.GetTcbMode(), c.tcbMode);
        EXPECT_EQ(Checked(ids::kSingleDoubleCheck), c.singleDoubleChecked);
        EXPECT_EQ(Enabled(ids::kSingleDoubleCheck), c.singleDoubleEnabled);
    }
    // The variant whose drawing is 単複 leaves 352 to PIPE_DEF_SINGLE.
    WriteBytes(SystemDir() / "Custom" / "mv.ini", "[環境設定]\n作図=単複\n");
    // These are the options of the table's last case. Only 作図 differs, 単複 in place of 単線, so the
    // check box being cleared and enabled now comes from that value.
    UseOptions("PIPE_DEF_SINGLE=ON", "CUSTOMNAME=モルヴァン");
    OpenPalette();
    EXPECT_FALSE(Checked(ids::kSingleDoubleCheck));
    EXPECT_TRUE(Enabled(ids::kSingleDoubleCheck));
    EXPECT_TRUE(Visible(ids::kBSizeList)) << "the variant shows the B sizes";
    EXPECT_FALSE(Visible(ids::kSizeList));
}

TEST_F(PipePaletteTest, TheRValuesComeFromTheRDataOrAreTheFiveDefaults)
{
    OpenPalette();
    EXPECT_EQ(Items(ids::kRadiusList), (std::vector<std::wstring>{L"80", L"100", L"150"}));
    WriteBytes(SystemDir() / "プロジェクト定義データ" / "配管内Rデータ.dat", "\r\n");
    fs::remove(SystemDir() / "プロジェクト定義データ" / "配管内R初期値.dat");
    // Both R files have changed on disk since the first opening. Without this call the second
    // opening could still be given the contents read before.
    host::ClearFileCache();
    // Cleared just before the second opening, so that the check for an empty transcript covers
    // that opening and nothing earlier.
    host::Transcript::Get().Clear();
    OpenPalette();
    EXPECT_EQ(Items(ids::kRadiusList),
              (std::vector<std::wstring>{L"80", L"100", L"150", L"200", L"300"}));
    // Rows count from 0: 80, 100, 150, so row 2 is 150.
    EXPECT_EQ(Chosen(ids::kRadiusList), L"150") << "row 2";
    EXPECT_TRUE(host::Transcript::Get().Lines().empty()) << "missing files report nothing";
}

TEST_F(PipePaletteTest, TheLineNumbersWidenThePaletteBy85Pixels)
{
    // Width and rectangle are kept as values, because the second opening below lays the controls
    // out anew.
    const int plainWidth = OpenPalette().Handle().PlacedRect().Width();
    const host::RectPx plainShape = Control(ids::kShapeList).PlacedRect();
    EXPECT_TRUE(Control(ids::kLineNumberList).IsNull()) << "made only with the option";
    UseOptions("LINE_NUMBER=ON");
    CPipeView& palette = OpenPalette();
    EXPECT_EQ(palette.Handle().PlacedRect().Width(), plainWidth + 85);
    EXPECT_EQ(Items(ids::kLineNumberList),
              (std::vector<std::wstring>{L"W-101", L"W-102", L"W-201", L"HW-101"}));
    // -1 means that no row is selected: the list is filled, but no line number is taken until the
    // user picks one.
    EXPECT_EQ(duct::controls::Selection(Control(ids::kLineNumberList)), -1);
    // The shape list stands right of the line numbers, on its row.
    EXPECT_EQ(Control(ids::kLineNumberList).PlacedRect().left, plainShape.left);
    EXPECT_GT(Control(ids::kShapeList).PlacedRect().left,
              Control(ids::kLineNumberList).PlacedRect().right);
    EXPECT_EQ(Control(ids::kShapeList).PlacedRect().top, plainShape.top);
}

// The partition button comes right of the riser button with its size; the rest of the row moves
// right by its width, so that none covers another.
TEST_F(PipePaletteTest, ThePartitionButtonMovesTheRowBehindTheRiserButtonByItsWidth)
{
    OpenPalette();
    // The buttons are samples of the row behind the riser button, in the order used for both
    // measurements; plain[i] belongs to row[i], so the array must not change between the two
    // loops.
    const int row[] = {ids::kDirectionButton, ids::kRiserPositionButton, ids::kLevelButtons[0],
                       ids::kLevelButtons[3], ids::kSingleDoubleCheck};
    std::vector<host::RectPx> plain;
    for (const int id : row)
        plain.push_back(Control(id).PlacedRect());
    UseOptions("PIPE_PARTITION=ON");
    OpenPalette();
    const host::RectPx riser = Control(ids::kRiserButton).PlacedRect();
    const host::RectPx partition = Control(ids::kPartitionButton).PlacedRect();
    EXPECT_EQ(partition.left, riser.right);
    EXPECT_EQ(partition.Width(), riser.Width());
    for (std::size_t i = 0; i < std::size(row); ++i) {
        SCOPED_TRACE(row[i]);
        const host::RectPx moved = Control(row[i]).PlacedRect();
        // The shift is exactly the new button's width: a control at x stands at x + width
        // afterwards, and its top stays the same.
        EXPECT_EQ(moved.left, plain[i].left + partition.Width());
        EXPECT_EQ(moved.top, plain[i].top);
    }
    // An equal shift alone does not prove that nothing overlaps, so the edges of neighbouring
    // controls are compared directly as well.
    EXPECT_GE(Control(ids::kDirectionButton).PlacedRect().left, partition.right);
    EXPECT_GE(Control(ids::kLevelButtons[0]).PlacedRect().left,
              Control(ids::kRiserPositionButton).PlacedRect().right);
}

TEST_F(PipePaletteTest, TheFreeSectionAngleOffersFAndEnablesItsControlsOnlyForIt)
{
    OpenPalette();
    EXPECT_TRUE(Control(ids::kAxisCheck).IsNull());
    UseOptions("ARBITRARYCORNERSECTION=ON");
    OpenPalette();
    EXPECT_EQ(Items(ids::kSectionDirectionList).back(), L"F");
    // The check box starts checked but disabled, because the direction chosen at the start is not
    // F. Its state and its being enabled are separate things.
    EXPECT_TRUE(Checked(ids::kAxisCheck));
    EXPECT_FALSE(Enabled(ids::kAxisCheck));
    EXPECT_FALSE(Enabled(ids::kSectionAngleButton));
    // Asserted, because the checks that follow mean nothing if F could not be chosen.
    ASSERT_TRUE(Choose(ids::kSectionDirectionList, L"F"));
    EXPECT_TRUE(Enabled(ids::kAxisCheck));
    EXPECT_TRUE(Enabled(ids::kSectionAngleButton));
    // Choosing another direction has to disable the control again, so enabling follows each choice
    // and is not a one-time step.
    ASSERT_TRUE(Choose(ids::kSectionDirectionList, L"↑"));
    EXPECT_FALSE(Enabled(ids::kAxisCheck));
}

TEST_F(PipePaletteTest, TheConduitKindIsDoubleLineUnlessSingleLineComesFirst)
{
    // Both openings turn MDI off and use the same kind. They differ only in PIPE_DEF_SINGLE=ON, so
    // that option alone explains the cleared check box. Several options are given one to a line.
    UseOptions("MDI=OFF");
    OpenPalette(L"電線管");
    EXPECT_TRUE(Enabled(ids::kSectionRowButton)) << "enabled again outside system mode";
    EXPECT_TRUE(Checked(ids::kSingleDoubleCheck));
    UseOptions("MDI=OFF\nPIPE_DEF_SINGLE=ON");
    OpenPalette(L"電線管");
    EXPECT_FALSE(Checked(ids::kSingleDoubleCheck));
}

// 363 opens the parts palette of the palette's route parts: the conduit kind its own.
TEST_F(PipePaletteTest, ThePartsButtonOpensThePartsPaletteOfTheKind)
{
    // The first two kinds share one command and the third has its own, so a handler that ignored
    // the kind would fail on 電線管.
    const struct {
        const wchar_t* kind;
        const wchar_t* command;
    } cases[] = {{L"配管", L"KX_PIPE_PARTS"}, {L"プラント", L"KX_PIPE_PARTS"},
                 {L"電線管", L"KX_PIPE_WPARTS"}};
    for (const auto& c : cases) {
        CPipeView& palette = OpenPalette(c.kind);
        (void)TakeSentCommands();
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kPartsButton, host::notify::kButtonClicked),
                         palette.Item(ids::kPartsButton).AsLParam());
        // Commands sent while the palette opened were taken and dropped before the click, so what
        // is found here is the click's own.
        const std::vector<std::wstring> sent = TakeSentCommands();
        // Guards sent[0] below and also catches a click that sends its command twice.
        ASSERT_EQ(sent.size(), 1u) << c.kind;
        // Trimmed, so that only the command's name counts and not the blanks sent around it.
        EXPECT_EQ(host::Trim(sent[0]), c.command) << c.kind;
    }
}

}  // namespace
}  // namespace tarvo::testing
