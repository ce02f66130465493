// Dialog 10020: the height, size and radius set-ups of each route kind, the checks before OK,
// the reformatting of a left entry, the same dialog run again after 高, and a picture per mode.
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/routines/bend_radius_list.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/rework/rework_value_run.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

namespace v = tarvo::routeedit::root_edit_value;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Tests drive the dialog in two ways. A modeless one opened with Open is inspected control by
// control and closed with End. A modal one takes its input from the shared input queue, so every
// action it needs must be queued before the DoModal or RouteEdit_RunHeightDialog call that uses it
// up, in the order a user would act.
class RootEditValueDialogTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Each test starts from an empty settings text; a test that needs an option calls
        // UseSettingsText again with its own.
        UseSettingsText("");
    }
    // Only the attributes vary. The piece is placed with route kind 1 even for the duct tests,
    // which is enough here because the route kind is handed to the dialog separately.
    host::ObjectId Part(Attributes attributes)
    {
        return builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1, std::move(attributes));
    }
    // An action names its window by template id and its control by number, not by handle, so it
    // can be queued before the dialog exists. Verbs that carry no value, such as Click, leave the
    // variant at monostate.
    static void Queue(int id, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = v::kTemplateId, .controlId = id, .verb = verb, .value = std::move(value)});
    }
    static void QueueClose()
    {
        // Control 0 stands for no control, since the close is meant for the window itself. It ends
        // the dialog with kAnswerClosed, which is a different answer from a click on kCancel.
        Queue(0, host::UiVerb::Close, host::kIdCancel);
    }
    // The dialog set up modeless for looking at its controls.
    static void Open(CRootEditDlg2& dialog, int mode, int routeKind, int shapeFlag,
                     host::ObjectId part)
    {
        // These fields take the place of DoModal's arguments. They must be filled before the
        // window is created, because the choice of visible controls, captions and texts depends on
        // them.
        dialog.mode = mode;
        dialog.routeKind = routeKind;
        dialog.shapeFlag = shapeFlag;
        dialog.part = part;
        ASSERT_TRUE(dialog.CreateModeless());
        (void)dialog.Handle().Show(host::ShowCommand::Normal);
    }
    static std::vector<std::wstring> ListItems(const host::WindowHandle& list)
    {
        std::vector<std::wstring> items;
        const auto count = host::Send(list, host::msg::kComboGetCount, 0, 0);
        for (host::LResult i = 0; i < count; ++i) {
            const auto length = host::Send(list, host::msg::kComboGetItemTextLength,
                                           static_cast<host::WParam>(i), 0);
            // One character more than the reported length leaves room for the terminator. For
            // "100" the buffer has 4 characters and is cut back to 3 below, as a kept terminator
            // would make the comparison with the expected strings fail.
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             reinterpret_cast<host::LParam>(text.data()));
            text.resize(static_cast<std::size_t>(length));
            items.push_back(text);
        }
        return items;
    }
    // The window must still exist, so callers take the picture before End. The check covers the
    // rendering and writing of the file; what the picture shows is not compared with anything.
    void Picture(CRootEditDlg2& dialog, const std::string& name)
    {
        const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "route_edit_dialogs";
        fs::create_directories(out);
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                          host::PathToText(out / ("value_" + name + ".png"))),
                  host::Status::Ok);
    }
};

// The helpers take or return text, so the exact spelling matters: a flip adds or drops the leading
// minus and leaves "0" alone instead of giving "-0".
TEST_F(RootEditValueDialogTest, TextHelpersFlipCutAndTruncate)
{
    EXPECT_EQ(routeedit::FlipHeightSign(L"2500"), L"-2500");
    EXPECT_EQ(routeedit::FlipHeightSign(L"-300"), L"300");
    EXPECT_EQ(routeedit::FlipHeightSign(L"0"), L"0");
    struct Cut {
        const wchar_t* text;
        int decimals;
        const wchar_t* cut;
    };
    // Digits are dropped towards zero, not rounded: "2.999" with 2 decimals gives "2.99" and
    // "-0.125" gives "-0.12". Zeros left at the end go together with the point, so "100.0" becomes
    // "100", and an empty entry stays empty.
    const Cut cuts[] = {{L"1234.123456789", 8, L"1234.12345678"}, {L"2.999", 2, L"2.99"},
                        {L"100.0", 8, L"100"},  {L"-0.125", 2, L"-0.12"},
                        {L"12500", 0, L"12500"}, {L"", 8, L""}};
    for (const Cut& c : cuts)
        EXPECT_EQ(routeedit::CutToDecimals(c.text, c.decimals), c.cut) << host::ToUtf8(c.text);
    // A value a hair below a whole number counts as that number, where a plain cut would give 199.
    // A real fraction is still dropped towards zero, as -3.5 to -3 shows.
    EXPECT_EQ(routeedit::WholeSizeText(199.9999999999), L"200");
    EXPECT_EQ(routeedit::WholeSizeText(400.0), L"400");
    EXPECT_EQ(routeedit::WholeSizeText(-3.5), L"-3");
    EXPECT_TRUE(routeedit::IsPositiveWholeNumber(L"65"));
    // The check is on the characters as well as the value: "1e3" is refused although a number
    // parser would read it as 1000.
    for (const wchar_t* refused : {L"", L"0", L"-5", L"6.5", L"1e3"})
        EXPECT_FALSE(routeedit::IsPositiveWholeNumber(refused)) << host::ToUtf8(refused);
}

// A pipe's height with the plus/minus display flips its sign; without it the height is shown as
// it is, in the label after "FL".
TEST_F(RootEditValueDialogTest, PipeHeightFollowsThePlusMinusDisplay)
{
    struct Case {
        int plusMinus;
        const wchar_t* height;
        const wchar_t* shown;
    };
    const Case cases[] = {{1, L"2500", L"-2500"}, {1, L"-300", L"300"}, {0, L"2500", L"2500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        // The display mode is set before Open because the height's text is made while the dialog
        // is set up.
        AddInSettings().plusMinusMode = c.plusMinus;
        CRootEditDlg2 dialog;
        Open(dialog, v::kHeightMode, v::kPipe, 0, Part({{L"S401", c.height}}));
        EXPECT_EQ(dialog.Item(v::kHeightEdit).Text(), c.shown);
        EXPECT_EQ(dialog.Item(v::kCurrentLabel).Text(), std::wstring(L"高さ = FL") + c.shown);
        EXPECT_TRUE(dialog.Item(v::kHeightEdit).IsVisible());
        EXPECT_FALSE(dialog.Item(v::kSizeList).IsVisible());
        EXPECT_TRUE(dialog.Item(v::kPickHeight).IsVisible());
        // Only the first case has the display on and a negative text, so the picture is written
        // once.
        if (c.plusMinus != 0 && c.shown[0] == L'-')
            Picture(dialog, "pipe_height");
        dialog.End(host::kIdCancel);
    }
}

// EL_ROUTE with elevations noted as "EL": the height is shown as SELV and what is typed goes back
// as a height, less the elevation offset unless 差分 is checked; a difference of 0 is refused.
TEST_F(RootEditValueDialogTest, ElevationsAreShownAndTypedBackAsHeights)
{
    UseSettingsText("", "EL_ROUTE=ON");
    AutoAnno_Settings().pipe.heightPrefix = L"EL";
    const host::ObjectId pipe = Part({{L"S401", L"2500"}, {L"SELV", L"12500"}});
    {
        CRootEditDlg2 dialog;
        Open(dialog, v::kHeightMode, v::kPipe, 0, pipe);
        EXPECT_EQ(dialog.Item(v::kCurrentLabel).Text(), L"高さ = EL12500");
        EXPECT_EQ(dialog.Item(v::kHeightEdit).Text(), L"12500");
        // The offset is the part's SELV less its S401: 12500 - 2500 = 10000. The same offset is
        // taken off again when a typed elevation is turned back into a height.
        EXPECT_DOUBLE_EQ(dialog.elevationOffset, 10000.0);
        Picture(dialog, "pipe_elevation");
        dialog.End(host::kIdCancel);
    }
    struct Case {
        bool difference;
        const wchar_t* typed;
        const wchar_t* height;
    };
    // Without 差分 the typed 13000 is an elevation and gives 13000 - 10000 = 3000. With it, 500 is
    // already a difference and comes back unchanged; taking off the offset would give -9500.
    const Case cases[] = {{false, L"13000", L"3000"}, {true, L"500", L"500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // The check is queued ahead of OK, because OK reads its state to decide whether the offset
        // is taken off.
        if (c.difference)
            Queue(v::kDifferenceCheck, host::UiVerb::Check, 1);
        Queue(v::kHeightEdit, host::UiVerb::Set, std::wstring(c.typed));
        Queue(v::kOk, host::UiVerb::Click);
        std::wstring height, width, rectHeight, size;
        // Both start at -1, so the 0 expected below proves that the runner wrote them.
        int difference = -1, confirm = -1;
        EXPECT_EQ(RouteEdit_RunHeightDialog(v::kHeightMode, v::kPipe, 0, height, width,
                                            rectHeight, size, pipe, difference, confirm, nullptr),
                  v::kAnswerOk);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(difference, c.difference ? 1 : 0);
        EXPECT_EQ(confirm, 0);
    }
    // 差分 0: OK leaves the dialog open; the close that follows ends it with 2.
    Queue(v::kDifferenceCheck, host::UiVerb::Check, 1);
    Queue(v::kHeightEdit, host::UiVerb::Set, std::wstring(L"0"));
    Queue(v::kOk, host::UiVerb::Click);
    // The refused OK uses up its action without ending the dialog, so the modal run needs this
    // further action to finish.
    QueueClose();
    // DoModal is called directly here so that the dialog's own fields can be read afterwards. The
    // typed "0" is kept in heightEntry, while convertedHeight stays empty because the entry never
    // passed the check.
    CRootEditDlg2 refused;
    EXPECT_EQ(refused.DoModal(v::kHeightMode, v::kPipe, 0, pipe), v::kAnswerClosed);
    EXPECT_EQ(refused.heightEntry, L"0");
    EXPECT_TRUE(refused.convertedHeight.empty());
}

// Duct heights: elevations under EL_ROUTE with the duct note's "EL", or under the RVM variant with
// ELHEIGHTANNOTATION; a rectangular duct's 区間指定 follows DUCT_KAKU_HT_CONTINUE.
TEST_F(RootEditValueDialogTest, DuctHeightsFollowTheElevationOptions)
{
    // The first text passed to UseSettingsText is environment and the second is options. A shape
    // of 1 is a rectangular duct and 0 a round one. The typed and handedBack values differ only in
    // the rows that work with elevations.
    struct Case {
        const char* what;
        std::string environment, options;
        const wchar_t* ductPrefix;
        int shape;
        const wchar_t* label;
        bool range;
        const wchar_t* typed;
        const wchar_t* handedBack;
    };
    // The offset is 13000 - 3000 = 10000, so 13500 is handed back as 3500 and 12000 as 2000, while
    // a typed FL height of 3200 returns as it is. The RVM row keeps the "FL" prefix and still
    // shows "EL", so there the label does not follow the duct note.
    const Case cases[] = {
        {"plain", "", "", L"FL", 1, L"高さ = FL3000", false, L"3200", L"3200"},
        {"rectangular, continued", "", "DUCT_KAKU_HT_CONTINUE=ON", L"FL", 1, L"高さ = FL3000", true,
         L"3200", L"3200"},
        {"round", "", "", L"FL", 0, L"高さ = FL3000", true, L"3200", L"3200"},
        {"EL_ROUTE with EL notes", "", "EL_ROUTE=ON", L"EL", 0, L"高さ = EL13000", true, L"13500",
         L"3500"},
        {"EL_ROUTE with FL notes", "", "EL_ROUTE=ON", L"FL", 0, L"高さ = FL3000", true, L"3200",
         L"3200"},
        {"RVM", "\n[CUSTOM]\nCUSTOMNAME=RVM", "ELHEIGHTANNOTATION=ON", L"FL", 0, L"高さ = EL13000", true,
         L"12000", L"2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText(c.environment, c.options);
        // The prefix is assigned in every row, "FL" included, so that no row depends on what the
        // one before it left in the shared settings.
        AutoAnno_Settings().duct.HeightPrefix = c.ductPrefix;
        const host::ObjectId duct = Part({{L"S401", L"3000"}, {L"SELV", L"13000"}});
        {
            // The inspected dialog is ended and destroyed within this scope, before any input is
            // queued for the modal run below.
            CRootEditDlg2 dialog;
            Open(dialog, v::kHeightMode, v::kDuct, c.shape, duct);
            EXPECT_EQ(dialog.Item(v::kCurrentLabel).Text(), c.label);
            EXPECT_EQ(dialog.Item(v::kRange).IsEnabled(), c.range);
            dialog.End(host::kIdCancel);
        }
        Queue(v::kHeightEdit, host::UiVerb::Set, std::wstring(c.typed));
        Queue(v::kOk, host::UiVerb::Click);
        std::wstring height, width, rectHeight, size;
        int difference = 0, confirm = 0;
        EXPECT_EQ(RouteEdit_RunHeightDialog(v::kHeightMode, v::kDuct, c.shape, height, width,
                                            rectHeight, size, duct, difference, confirm, nullptr),
                  v::kAnswerOk);
        EXPECT_EQ(height, c.handedBack);
    }
}

// A rectangular duct keeps its width in S121 and its height in S122, a round one its diameter in
// S120. The entries and the label show these as whole numbers, so 199.9999999999 appears as 200
// and 250.4 as 250.
TEST_F(RootEditValueDialogTest, DuctSizesAreCutToWholeNumbers)
{
    const host::ObjectId rect = Part({{L"S121", L"400.0"}, {L"S122", L"199.9999999999"}});
    {
        CRootEditDlg2 dialog;
        Open(dialog, v::kSizeMode, v::kDuct, 1, rect);
        EXPECT_EQ(dialog.Item(v::kWidthEdit).Text(), L"400");
        EXPECT_EQ(dialog.Item(v::kRectHeightEdit).Text(), L"200");
        EXPECT_EQ(dialog.Item(v::kCurrentLabel).Text(), L"W = 400 H = 200");
        EXPECT_FALSE(dialog.Item(v::kRange).IsEnabled());  // QM_PICKUP is off
        EXPECT_FALSE(dialog.Item(v::kHeightEdit).IsVisible());
        EXPECT_EQ(dialog.Handle().Text(), L"サイズ変更");
        Picture(dialog, "duct_rectangular_size");
        dialog.End(host::kIdCancel);
    }
    std::wstring height, width, rectHeight, size;
    int difference = 0, confirm = 0;
    // OK is clicked with nothing typed, so the answer consists of the texts made by the set-up:
    // "400" and "200", not the stored "400.0" and "199.9999999999".
    Queue(v::kOk, host::UiVerb::Click);
    EXPECT_EQ(RouteEdit_RunHeightDialog(v::kSizeMode, v::kDuct, 1, height, width, rectHeight, size,
                                        rect, difference, confirm, nullptr),
              v::kAnswerOk);
    EXPECT_EQ(width, L"400");
    EXPECT_EQ(rectHeight, L"200");
    // A rectangular duct answers through width and rectHeight. The size result is left for kinds
    // with a single value, such as a pipe size or a bend radius.
    EXPECT_TRUE(size.empty());

    // A round duct's diameter must be a whole number above 0.
    const host::ObjectId round = Part({{L"S120", L"250.4"}});
    // The first OK must be refused for the later actions to be reached: were 0 accepted, the
    // answer would be kAnswerOk instead of kAnswerRange.
    Queue(v::kDiameterEdit, host::UiVerb::Set, std::wstring(L"0"));
    Queue(v::kOk, host::UiVerb::Click);
    Queue(v::kDiameterEdit, host::UiVerb::Set, std::wstring(L"300"));
    Queue(v::kRange, host::UiVerb::Click);
    CRootEditDlg2 dialog;
    // The range button ends the dialog with its own answer but takes over the entry just as OK
    // does.
    EXPECT_EQ(dialog.DoModal(v::kSizeMode, v::kDuct, 0, round), v::kAnswerRange);
    EXPECT_EQ(dialog.sizeEntry, L"300");
    CRootEditDlg2 shown;
    Open(shown, v::kSizeMode, v::kDuct, 0, round);
    EXPECT_EQ(shown.Item(v::kDiameterEdit).Text(), L"250");
    EXPECT_EQ(shown.Item(v::kCurrentLabel).Text(), L"D = 250");
    Picture(shown, "duct_round_size");
    shown.End(host::kIdCancel);
}

// Leaving the height entry cuts it to the decimals setting (8 when unset); a duct entry becomes
// its whole part.
TEST_F(RootEditValueDialogTest, LeavingAnEntryReformatsIt)
{
    CRootEditDlg2 dialog;
    Open(dialog, v::kHeightMode, v::kPipe, 0, Part({{L"S401", L"2500"}}));
    // Sends the parent the command an edit control gives when it loses the focus: the control id
    // in the low word, the notification in the high word and the control's handle as the second
    // parameter. Send returns after the handler has run, so the reformatted text can be read at
    // once.
    const auto leave = [&dialog](int id, const wchar_t* typed) {
        (void)dialog.Item(id).SetText(typed);
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id),
                                          static_cast<unsigned>(host::notify::kEditKillFocus)),
                         dialog.Item(id).AsLParam());
        return dialog.Item(id).Text();
    };
    // The ninth decimal is cut off; rounding would end in 79 instead of 78.
    EXPECT_EQ(leave(v::kHeightEdit, L"1234.123456789"), L"1234.12345678");
    // The dialog's own copy of the entry must follow the control.
    EXPECT_EQ(dialog.heightEntry, L"1234.12345678");
    // The width entry is handled even though this dialog was opened for a pipe's height. Its
    // fraction is dropped, so 450.9 gives 450 and not 451.
    EXPECT_EQ(leave(v::kWidthEdit, L"450.9"), L"450");
    dialog.End(host::kIdCancel);
}

TEST_F(RootEditValueDialogTest, PipeSizesComeFromTheMaterialTable)
{
    // The table has to be in place before the dialog opens. Its name begins with the material in
    // the part's S040, and its fields are separated by "|" despite the csv ending. The first field
    // is the plain size and the eighth the B size.
    WriteBytes(SystemDir() / "材質" / "SGP-RT.csv",
               "40|SGP|48.6|3.5|0|SGP40|x|1 1/2B\n50|SGP|60.5|3.8|0|SGP50|x|2B\n"
               "65|SGP|76.3|4.2|0|SGP65|x|2 1/2B\n");
    const host::ObjectId pipe = Part({{L"S120", L"50"}, {L"S040", L"SGP"}});
    {
        CRootEditDlg2 dialog;
        Open(dialog, v::kSizeMode, v::kPipe, 0, pipe);
        const host::WindowHandle list = dialog.Item(v::kSizeList);
        EXPECT_EQ(ListItems(list), (std::vector<std::wstring>{L"40", L"50", L"65"}));
        // Positions count from 0, so 1 is the "50" that matches the part's S120.
        EXPECT_EQ(host::Send(list, host::msg::kComboGetCurSel, 0, 0), 1);
        EXPECT_EQ(dialog.Item(v::kCurrentLabel).Text(), L"D = 50");
        EXPECT_TRUE(dialog.Item(v::kSizeLabel).IsVisible());
        EXPECT_FALSE(dialog.Item(v::kDiameterEdit).IsVisible());
        // In a pipe's size mode the confirm check is available and 差分 is not; the height modes
        // have it the other way round.
        EXPECT_TRUE(dialog.Item(v::kConfirmCheck).IsEnabled());
        EXPECT_FALSE(dialog.Item(v::kDifferenceCheck).IsEnabled());
        (void)host::Send(list, host::msg::kComboSetCurSel, 2, 0);
        // The selection of "65" made just above serves the picture only, as the dialog is then
        // ended with cancel.
        Picture(dialog, "pipe_size");
        dialog.End(host::kIdCancel);
    }
    // The item is chosen by its shown text, so the text queued here must match the notation in
    // force.
    Queue(v::kSizeList, host::UiVerb::Select, std::wstring(L"65"));
    Queue(v::kOk, host::UiVerb::Click);
    std::wstring height, width, rectHeight, size;
    int difference = 0, confirm = 0;
    EXPECT_EQ(RouteEdit_RunHeightDialog(v::kSizeMode, v::kPipe, 0, height, width, rectHeight, size,
                                        pipe, difference, confirm, nullptr),
              v::kAnswerOk);
    EXPECT_EQ(size, L"65");

    // B sizes shown: the list shows the eighth field and hands back the first.
    AutoAnno_Settings().pipe.bNotation = true;
    Queue(v::kSizeList, host::UiVerb::Select, std::wstring(L"2 1/2B"));
    Queue(v::kOk, host::UiVerb::Click);
    CRootEditDlg2 dialog;
    EXPECT_EQ(dialog.DoModal(v::kSizeOnlyMode, v::kPipe, 0, pipe), v::kAnswerOk);
    // bSizes keeps the plain sizes in the order of the table's lines. The chosen "2 1/2B" is on
    // the third line, so the size handed back is "65".
    EXPECT_EQ(dialog.bSizes, (host::StringList{L"40", L"50", L"65"}));
    EXPECT_EQ(dialog.sizeEntry, L"65");
}

// The radius list comes from the kind's radius data file; one that gives nothing falls back to
// the five standard radii. The radius must be above 0.
TEST_F(RootEditValueDialogTest, BendRadiiComeFromTheRadiusFile)
{
    CopySampleFolders({"System/プロジェクト定義データ"});
    // Emptying the wiring file makes that kind fall back to the standard radii. It must follow the
    // copying of the samples, which could otherwise put a filled file back.
    WriteBytes(SystemDir() / "プロジェクト定義データ" / "配線内Rデータ.dat", "");
    struct Case {
        int mode;
        std::vector<std::wstring> radii;
    };
    const Case cases[] = {
        {v::kPipeRadiusMode, {L"80", L"100", L"150"}},
        {v::kWiringRadiusMode, {L"80", L"100", L"150", L"200", L"300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CRootEditDlg2 dialog;
        Open(dialog, c.mode, c.mode == v::kPipeRadiusMode ? v::kPipe : v::kWiring, 0,
             Part({{L"S401", L"2500"}}));
        EXPECT_EQ(ListItems(dialog.Item(v::kRadiusCombo)), c.radii);
        EXPECT_TRUE(dialog.Item(v::kRadiusCombo).IsVisible());
        EXPECT_FALSE(dialog.Item(v::kHeightEdit).IsVisible());
        EXPECT_FALSE(dialog.Item(v::kPickHeight).IsVisible());
        // The radius modes reuse the range button under another text; it still ends the dialog
        // with kAnswerRange, as the run below shows.
        EXPECT_EQ(dialog.Item(v::kRange).Text(), L"複数選択");
        EXPECT_EQ(dialog.Handle().Text(), L"Rサイズ変更");
        Picture(dialog, c.mode == v::kPipeRadiusMode ? "pipe_radius" : "wiring_radius");
        dialog.End(host::kIdCancel);
    }
    EXPECT_EQ(ReadBendRadiusList(L""), (host::StringList{L"80", L"100", L"150", L"200", L"300"}));
    // Both "|" and a line end separate radii, and a blank line adds nothing, so these three lines
    // give three radii and no empty item.
    WriteBytes(Root() / "radii.dat", "90|120\r\n\r\n180\r\n");
    EXPECT_EQ(ReadBendRadiusList(host::PathToText(Root() / "radii.dat")),
              (host::StringList{L"90", L"120", L"180"}));

    // The 0 is refused and leaves the dialog open, so the 150 typed next is the radius that the
    // range button takes over.
    Queue(v::kRadiusCombo, host::UiVerb::Set, std::wstring(L"0"));
    Queue(v::kOk, host::UiVerb::Click);
    Queue(v::kRadiusCombo, host::UiVerb::Set, std::wstring(L"150"));
    Queue(v::kRange, host::UiVerb::Click);
    std::wstring height, width, rectHeight, size;
    int difference = 0, confirm = 0;
    EXPECT_EQ(RouteEdit_RunHeightDialog(v::kPipeRadiusMode, v::kPipe, 0, height, width, rectHeight,
                                        size, Part({}), difference, confirm, nullptr),
              v::kAnswerRange);
    // The runner has no result of its own for a radius; it comes back in size.
    EXPECT_EQ(size, L"150");
}

// 高 ends the dialog with 10; the runner lets the user pick a part, puts its height into the
// entry and runs the same dialog again, whose other entries and flags' texts are kept.
TEST_F(RootEditValueDialogTest, PickHeightRunsTheSameDialogAgain)
{
    // The part's 2500, the typed 1800 and the other part's 3100 all differ, so the final height
    // tells which source won.
    const host::ObjectId pipe = Part({{L"S401", L"2500"}});
    const host::ObjectId other =
        builder->Piece(L"RT-001", {0, 500, 0}, {1000, 500, 0}, 1, {{L"S401", L"3100"}});
    Queue(v::kHeightEdit, host::UiVerb::Set, std::wstring(L"1800"));
    Queue(v::kPickHeight, host::UiVerb::Click);
    // The pick is asked for between the two runs of the dialog, so it must stand after the click
    // on 高 and before the OK that ends the second run.
    host::InputQueue::Get().Push(host::PickByHandle{{other.GetHandle().ToText()}});
    Queue(v::kOk, host::UiVerb::Click);
    std::wstring height, width, rectHeight, size;
    int difference = 0, confirm = 0, freeAngle = -1;
    EXPECT_EQ(RouteEdit_RunHeightDialog(v::kHeightMode, v::kPipe, 0, height, width, rectHeight,
                                        size, pipe, difference, confirm, &freeAngle),
              v::kAnswerOk);
    EXPECT_EQ(height, L"3100");
    // The flag is written when a pointer is given, here 0 for a plain height mode. Other tests
    // pass nullptr, so callers without interest in it may leave it out.
    EXPECT_EQ(freeAngle, 0);

    // Run again after Esc: the typed entry is shown instead of the part's height.
    CRootEditDlg2 dialog;
    // The same dialog object has to be used for both runs, since the typed entry lives in its
    // fields. A new object would start from the part's 2500.
    Queue(v::kHeightEdit, host::UiVerb::Set, std::wstring(L"1750"));
    QueueClose();
    EXPECT_EQ(dialog.DoModal(v::kHeightMode, v::kPipe, 0, pipe), v::kAnswerClosed);
    // Nothing is typed this time, so the 1750 read below can only be the entry kept from the
    // closed run.
    Queue(v::kOk, host::UiVerb::Click);
    EXPECT_EQ(dialog.DoModal(v::kHeightMode, v::kPipe, 0, pipe), v::kAnswerOk);
    EXPECT_EQ(dialog.heightEntry, L"1750");
    // ｷｬﾝｾﾙ empties the entries.
    Queue(v::kCancel, host::UiVerb::Click);
    EXPECT_EQ(dialog.DoModal(v::kHeightMode, v::kPipe, 0, pipe), v::kAnswerCancel);
    EXPECT_TRUE(dialog.heightEntry.empty());
}

TEST_F(RootEditValueDialogTest, ButtonsFollowTheMode)
{
    // The option is on for every row, yet only the 45-degree mode shows the free angle check and
    // starts with freeAngleFlag at 1, so the mode matters as well.
    UseSettingsText("", "CONNECT45=ON");
    struct Case {
        int mode;
        const wchar_t* caption;
        bool range, difference, confirm, pick, freeAngle;
    };
    // The plain height mode alone offers the range button here. The size-only mode turns all of
    // these controls off, even the confirm check that a pipe's ordinary size mode enables.
    const Case cases[] = {
        {v::kHeightMode, L"高さ変更", true, true, false, true, false},
        {v::kHeight45Mode, L"45°高さ変更", false, true, false, true, true},
        {v::kHeightOnlyMode, L"高さ変更", false, true, false, true, false},
        {v::kSizeOnlyMode, L"サイズ変更", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CRootEditDlg2 dialog;
        Open(dialog, c.mode, v::kPipe, 0, Part({{L"S401", L"2500"}}));
        EXPECT_EQ(dialog.Handle().Text(), c.caption);
        EXPECT_EQ(dialog.Item(v::kRange).IsEnabled(), c.range);
        EXPECT_EQ(dialog.Item(v::kDifferenceCheck).IsEnabled(), c.difference);
        EXPECT_EQ(dialog.Item(v::kConfirmCheck).IsEnabled(), c.confirm);
        EXPECT_EQ(dialog.Item(v::kPickHeight).IsVisible(), c.pick);
        EXPECT_EQ(dialog.Item(v::kFreeAngleCheck).IsVisible(), c.freeAngle);
        EXPECT_EQ(dialog.freeAngleFlag, c.freeAngle ? 1 : 0);
        if (c.mode == v::kHeight45Mode)
            Picture(dialog, "pipe_height45");
        dialog.End(host::kIdCancel);
    }
}

}  // namespace
}  // namespace tarvo::testing
