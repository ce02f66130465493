// The automatic annotation settings dialog (注記詳細) driven as a user drives it: KX_AUTOPARAM's OK
// rewriting the three note sections of KxConfig.ini, the ranges of its numbers, "規定値に戻す"
// with Cancel and with OK, the EL box of piping, the options of the main settings that show
// and hide its boxes, the affix lists, the layout of each mode, a missing system folder and an
// affix typed with a line break.
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/app/annotation_defaults.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <variant>

namespace tarvo::testing {
namespace {

namespace ids = auto_anno::ids;

// Queues user actions for the annotation settings dialog, opens it, and compares the three places
// a setting lives: the box on screen, the record behind AutoAnno_Settings and the bytes of
// KxConfig.ini. Load writes the file and the main options and reloads the record; Run queues the
// actions, opens the dialog and returns the button that closed it, with an optional look while it
// is open. The input queue, wait hook and message box transcript are shared through the host, so
// Run empties the first two and loops that count boxes clear the transcript. Actions run in queue
// order, so OK or Cancel goes last.
constexpr wchar_t kCaption[] = L"注記詳細";

// KxConfig.ini as a user left it: the three note sections and a section of another owner.
constexpr char kConfig[] =
    "[環境設定]\r\n経路画層=KEEP_ROUTE\r\n"
    "[配管注記]\r\nBｻｲｽﾞ記入=ON\r\nｻｲｽﾞ記入=ON\r\n高さ記入=ON\r\nｻｲｽﾞ付加文字=A\r\n"
    "高さ付加文字=FL\r\n間隔=1.0\r\n"
    "[ﾀﾞｸﾄ注記]\r\nｻｲｽﾞ記入=ON\r\n高さ記入=ON\r\n用途記入=ON\r\n丸ｻｲｽﾞ付加文字=φ\r\n"
    "[ｹｰﾌﾞﾙﾗｯｸ注記]\r\nｻｲｽﾞ記入=OFF\r\n高さ記入=OFF\r\n";
// The four main settings options that the optional boxes depend on. With them on, OK also writes
// the EL and TCB keys, which it leaves out of the file otherwise.
constexpr char kAllOptions[] = "EL_ANO_DISP=ON\nPBSIZE=ON\nTCB=ON\nTCB_FIXED=ON";

// The value's type follows the verb: nothing for a click, an int for a check state, a wstring for
// typed text or for the combo entry to select.
host::UiAction Act(int control, host::UiVerb verb,
                   std::variant<std::monostate, int, std::wstring> value = {})
{
    return host::UiAction{
        .windowCaption = kCaption, .controlId = control, .verb = verb, .value = std::move(value)};
}

// Replaces the box's whole text: a duct gap that stood at 1.0 and is typed over with 0 is stored
// as 0.0.
host::UiAction Type(int control, const wchar_t* text)
{
    return Act(control, host::UiVerb::Set, std::wstring(text));
}

// Shared by the tests. The braced lists they stand in copy them, so the moves into the input queue
// never empty these constants.
const host::UiAction kOk = Act(host::kIdOk, host::UiVerb::Click);
const host::UiAction kCancel = Act(host::kIdCancel, host::UiVerb::Click);

// Asks the control itself, so it also answers for a box that is hidden; the options test relies on
// that for the B and COP boxes.
bool Checked(const host::Dialog& dialog, int id)
{
    return host::Send(dialog.Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

// Starts each test with the shipped affix lists and defaults file, kConfig as the user's file and
// no main settings option on. Tests that need options call Load again.
class AutoAnnoDialogTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "プロジェクト定義データ",
                 SystemDir() / "プロジェクト定義データ", fs::copy_options::recursive);
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "KXDefault.dat",
                      SystemDir() / "KXDefault.dat");
        // Loading comes after the copies because InitAutoAnnoSettings takes values from the
        // defaults file as well as from KxConfig.ini.
        Load(kConfig, "");
    }
    void TearDown() override
    {
        // The hook refers to locals of Run. Should Run be left by an exception before it takes the
        // hook out, the hook would outlive them, so it is removed here too.
        host::SetModalDialogWaitHook({});
        TarvoTest::TearDown();
    }
    // KxConfig.ini of these bytes and the main settings with these options, then the load.
    void Load(const std::string& config, const std::string& options)
    {
        // Both the file and the options must be in place before InitAutoAnnoSettings, which builds
        // the record from them. Writing the file alone leaves the record as it was.
        WriteBytes(Config(), config);
        UseSettingsText("", options);
        InitAutoAnnoSettings();
    }
    fs::path Config() const { return SystemDir() / "KxConfig.ini"; }
    // Reads the file and not the record. The "<missing>" default tells a key that was never
    // written from one written with an empty value.
    std::wstring Stored(const wchar_t* section, const wchar_t* key) const
    {
        return host::ReadProfileString(Config(), section, key, L"<missing>");
    }
    // Opens the dialog in the mode with the actions queued; look runs while it waits for more.
    static int Run(std::vector<host::UiAction> actions, int mode = 0,
                   std::function<void(host::Dialog&)> look = {})
    {
        // The queue is filled before the dialog opens, because the call that opens it is modal and
        // returns only once it has closed.
        for (auto& action : actions)
            host::InputQueue::Get().Push(std::move(action));
        bool looked = false;
        // Called when the dialog has used up the queued actions, so look sees their combined
        // effect. It may be called again, hence the flag that keeps look to the first wait. With
        // no closing button queued the run is expected to end as Cancel.
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (look && !looked)
                look(dialog);
            looked = true;
        });
        const int answer = auto_anno::OpenAutoAnnoDialog(mode);
        host::SetModalDialogWaitHook({});
        // Drops actions the dialog did not live to use. After {edit, OK, Cancel} with an accepted
        // edit, the dialog closes at OK and the Cancel left over would close the next dialog
        // opened.
        host::InputQueue::Get().Clear();
        return answer;
    }
    // The texts shown since the transcript was last cleared, so a caller that runs several cases
    // has to clear it between them.
    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

// Goes through the KX_AUTOPARAM handler instead of Run, so the command's own way into the dialog
// is covered. The queue must therefore end with OK, as no wait hook is set here.
TEST_F(AutoAnnoDialogTest, AutoParamOkRewritesTheThreeNoteSectionsWithOneDecimal)
{
    Load(kConfig, kAllOptions);
    // Each action is taken by value because the elements of a braced list are const and could not
    // be moved into the queue.
    for (auto action :
         {Type(ids::kPipeHeights[0], L"2.25"), Act(ids::kDuctUse, host::UiVerb::Check, 0),
          Act(ids::kRackSize, host::UiVerb::Check, 1), Type(ids::kRackHeightAffix, L"CL"),
          Type(ids::kDuctGap, L"0"), Act(ids::kPipeCop, host::UiVerb::Check, 1),
          Act(ids::kTcbNotation, host::UiVerb::Select, std::wstring(L"BOP")),
          Type(ids::kDuctHeights[5], L"5000"), kOk})
        host::InputQueue::Get().Push(std::move(action));
    HandlerOf(L"KX_AUTOPARAM")();
    EXPECT_TRUE(BoxTexts().empty());

    struct Key {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    };
    // Mixes edited keys, keys left as they were and keys kConfig lacks, such as 文字高さ-20, which OK
    // fills in from the record. Numbers get one decimal: 5000 becomes 5000.0 and 0 becomes 0.0.
    // 2.25 is an exact tie and goes up to 2.3, where half-to-even rounding would give 2.2. The
    // last row shows that a section of another owner survives.
    const Key keys[] = {
        {L"配管注記", L"Bｻｲｽﾞ記入", L"ON"},
        {L"配管注記", L"ｻｲｽﾞ記入", L"ON"},
        {L"配管注記", L"高さ記入", L"ON"},
        {L"配管注記", L"ｻｲｽﾞ付加文字", L"A"},
        {L"配管注記", L"高さ付加文字", L"FL"},
        {L"配管注記", L"文字高さ-1", L"2.3"},
        {L"配管注記", L"文字高さ-20", L"3.0"},
        {L"配管注記", L"文字高さ-100", L"2.5"},
        {L"配管注記", L"文字高さ-200", L"2.0"},
        {L"配管注記", L"文字縦横比", L"0.8"},
        {L"配管注記", L"間隔", L"1.0"},
        {L"配管注記", L"高さCOP記入", L"ON"},
        {L"配管注記", L"ATTRIBUTE", L"OFF"},
        {L"配管注記", L"TCB", L"BOP"},
        {L"配管注記", L"EL", L"OFF"},
        {L"ﾀﾞｸﾄ注記", L"ｻｲｽﾞ記入", L"ON"},
        {L"ﾀﾞｸﾄ注記", L"用途記入", L"OFF"},
        {L"ﾀﾞｸﾄ注記", L"丸ｻｲｽﾞ付加文字", L"φ"},
        {L"ﾀﾞｸﾄ注記", L"高さ付加文字", L"FL"},
        {L"ﾀﾞｸﾄ注記", L"文字高さ-200", L"5000.0"},
        {L"ﾀﾞｸﾄ注記", L"間隔", L"0.0"},
        {L"ﾀﾞｸﾄ注記", L"EL", L"OFF"},
        {L"ｹｰﾌﾞﾙﾗｯｸ注記", L"ｻｲｽﾞ記入", L"ON"},
        {L"ｹｰﾌﾞﾙﾗｯｸ注記", L"高さ記入", L"OFF"},
        {L"ｹｰﾌﾞﾙﾗｯｸ注記", L"高さ付加文字", L"CL"},
        {L"ｹｰﾌﾞﾙﾗｯｸ注記", L"文字高さ-50", L"3.0"},
        {L"ｹｰﾌﾞﾙﾗｯｸ注記", L"文字縦横比", L"0.8"},
        {L"ｹｰﾌﾞﾙﾗｯｸ注記", L"間隔", L"1.0"},
        {L"環境設定", L"経路画層", L"KEEP_ROUTE"},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(k.section) + L" " + k.key));
        EXPECT_EQ(Stored(k.section, k.key), k.value);
    }
    const AutoAnnoSettings& record = AutoAnno_Settings();
    EXPECT_DOUBLE_EQ(record.pipe.textHeights[0], 2.25) << "the record keeps the typed value";
    EXPECT_DOUBLE_EQ(record.duct.NoteTextHeight[5], 5000.0);
    // BOP is held as 2 in the record, while the file holds the word itself.
    EXPECT_EQ(record.pipe.tcbNotation, 2);
    EXPECT_EQ(AutoAnno_FileValue(record, L"ｹｰﾌﾞﾙﾗｯｸ注記", L"高さ付加文字"), L"CL")
        << "the raw values follow the file";

    // Reloading replaces the typed 2.25 with the file's 2.3, so a height typed with two decimals
    // changes slightly at the next load.
    InitAutoAnnoSettings();
    EXPECT_DOUBLE_EQ(AutoAnno_Settings().pipe.textHeights[0], 2.3) << "read back as saved";
    EXPECT_TRUE(AutoAnno_Settings().rack.sizeEntry);
    EXPECT_FALSE(AutoAnno_Settings().duct.UseNoteOn);
    EXPECT_EQ(AutoAnno_Settings().pipe.tcbNotation, 2);
}

// Each row types one number and presses OK. A refusal has to leave the dialog open, show exactly
// one message and write nothing.
TEST_F(AutoAnnoDialogTest, NumbersOutsideTheirRangeKeepTheDialogOpenWithTheRangeMessage)
{
    struct Case {
        const char* what;
        int edit;
        const wchar_t* typed;
        const wchar_t* refusal;  // null: accepted
    };
    // The limits themselves are accepted, as the width factor of 10 and the gap of 0 show. The
    // upper limit of a height depends on the box: 5000 passes for ducts at 1/200, where the limit
    // is 10000, but is refused for pipes at 1/200 and for ducts at 1/100, where it is 1000.
    const Case cases[] = {
        {"a width factor of 12", ids::kPipeWidthFactor, L"12",
         L"Enter a number between 0.1 and 10."},
        {"a width factor of 10", ids::kRackWidthFactor, L"10", nullptr},
        {"a width factor of 0.05", ids::kDuctWidthFactor, L"0.05",
         L"Enter a number between 0.1 and 10."},
        {"a duct 1/200 height of 5000", ids::kDuctHeights[5], L"5000", nullptr},
        {"a duct 1/200 height of 10001", ids::kDuctHeights[5], L"10001",
         L"Enter a number between 0.1 and 10000."},
        {"a pipe 1/200 height of 5000", ids::kPipeHeights[5], L"5000",
         L"Enter a number between 0.1 and 1000."},
        {"a duct 1/100 height of 5000", ids::kDuctHeights[4], L"5000",
         L"Enter a number between 0.1 and 1000."},
        {"a height of 0", ids::kRackHeights[0], L"0", L"Enter a number between 0.1 and 1000."},
        {"a gap of 0", ids::kPipeGap, L"0", nullptr},
        {"a gap of 1000.5", ids::kDuctGap, L"1000.5", L"Enter a number between 0 and 1000."},
        {"a word", ids::kPipeGap, L"abc", L"Enter a number."},
        // The number is what is written, so its line break never reaches the file.
        {"a height with a line break", ids::kPipeHeights[2], L"2.5\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted row rewrites the file and the record, so each row starts again from kConfig.
        Load(kConfig, "");
        host::Transcript::Get().Clear();
        const std::string before = ReadBytes(Config());
        // The trailing Cancel makes the answer tell the outcome. If the number is accepted, OK
        // closes the dialog and Run drops the Cancel; if it is refused, the dialog is still open
        // and the Cancel closes it.
        const int answer = Run({Type(c.edit, c.typed), kOk, kCancel});
        if (c.refusal == nullptr) {
            EXPECT_EQ(answer, host::kIdOk);
            EXPECT_TRUE(BoxTexts().empty());
            // OK writes keys that kConfig does not have, such as the text heights, so the bytes
            // change whichever number was typed.
            EXPECT_NE(ReadBytes(Config()), before);
            continue;
        }
        EXPECT_EQ(answer, host::kIdCancel) << "still open for the Cancel after the refusal";
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{c.refusal});
        EXPECT_EQ(ReadBytes(Config()), before) << "nothing written";
    }
}

// A defaults button changes only what the boxes show; the record and the file follow on OK. The
// first run ends as Cancel, the second confirms one group, the third edits and resets two groups.
TEST_F(AutoAnnoDialogTest, DefaultsShownByTheButtonsReachTheRecordOnlyOnOk)
{
    // KXDefault.dat's ducts note 0.5 from the route; the settings say 1.0.
    ASSERT_DOUBLE_EQ(AutoAnno_Settings().duct.NoteSpacing, 1.0);
    const std::string before = ReadBytes(Config());
    std::wstring shownGap, shownAffix;
    // Three different affixes tell the sources apart: φ in the record, Φ typed, and an empty one
    // in the defaults file. The typing comes before the click, so an empty box proves that the
    // button overwrote it.
    EXPECT_EQ(Run({Type(ids::kDuctRoundAffix, L"Φ"), Act(ids::kDuctDefaults, host::UiVerb::Click),
                   Act(ids::kRackDefaults, host::UiVerb::Click)},
                  0,
                  [&](host::Dialog& dialog) {
                      shownGap = dialog.Item(ids::kDuctGap).Text();
                      shownAffix = dialog.Item(ids::kDuctRoundAffix).Text();
                  }),
              host::kIdCancel);
    EXPECT_EQ(shownGap, L"0.5") << "the defaults file's gap is shown";
    EXPECT_EQ(shownAffix, L"") << "its empty size affix replaces the typed one";
    EXPECT_DOUBLE_EQ(AutoAnno_Settings().duct.NoteSpacing, 1.0) << "Cancel: the record as it was";
    EXPECT_EQ(AutoAnno_Settings().duct.RoundSizeSuffix, L"φ");
    EXPECT_EQ(ReadBytes(Config()), before) << "Cancel: the file as it was";

    // Confirms the duct defaults alone. The pipe gap stays at 1.0 although its own default is 0.5,
    // so a button that reset all groups would be caught.
    EXPECT_EQ(Run({Act(ids::kDuctDefaults, host::UiVerb::Click), kOk}), host::kIdOk);
    EXPECT_DOUBLE_EQ(AutoAnno_Settings().duct.NoteSpacing, 0.5);
    EXPECT_EQ(Stored(L"ﾀﾞｸﾄ注記", L"間隔"), L"0.5");
    EXPECT_EQ(Stored(L"配管注記", L"間隔"), L"1.0") << "the other groups keep theirs";

    // Each group's button puts back its own kind's defaults.
    EXPECT_EQ(Run({Type(ids::kPipeSizeAffix, L"mm"), Act(ids::kRackSize, host::UiVerb::Check, 1),
                   Type(ids::kRackHeights[1], L"7"), Act(ids::kPipeDefaults, host::UiVerb::Click),
                   Act(ids::kRackDefaults, host::UiVerb::Click), kOk}),
              host::kIdOk);
    // The edits made before the clicks differ from the defaults, so these values can only come
    // from the buttons: mm goes back to A, the rack height of 7 to 3.0 and the checked rack size
    // box to off.
    const AutoAnnoSettings& record = AutoAnno_Settings();
    EXPECT_DOUBLE_EQ(record.pipe.routeDistance, 0.5);
    EXPECT_EQ(record.pipe.sizeSuffix, L"A");
    EXPECT_FALSE(record.rack.sizeEntry) << "cable racks note nothing by default";
    EXPECT_DOUBLE_EQ(record.rack.textHeights[1], 3.0);
    EXPECT_DOUBLE_EQ(record.rack.routeDistance, 0.5);
    EXPECT_EQ(Stored(L"ｹｰﾌﾞﾙﾗｯｸ注記", L"ｻｲｽﾞ記入"), L"OFF");
}

// Checking the box overwrites the height affix with EL. Unchecking does not bring the earlier
// affix back, so FL from kConfig is lost once OK is pressed.
TEST_F(AutoAnnoDialogTest, CheckingTheElBoxPutsElIntoThePipeHeightAffix)
{
    // EL_ANO_DISP has to be on, as the EL box is hidden and its key is not written without it.
    Load(kConfig, "EL_ANO_DISP=ON");
    std::wstring afterOn;
    const auto elevation = [](int state) {
        return Act(ids::kPipeElevation, host::UiVerb::Check, state);
    };
    EXPECT_EQ(Run({elevation(1), Type(ids::kPipeSizeAffix, L"mm"), elevation(0), kOk}, 0),
              host::kIdOk);
    EXPECT_EQ(AutoAnno_Settings().pipe.heightPrefix, L"EL") << "unchecking leaves EL";
    EXPECT_FALSE(AutoAnno_Settings().pipe.elevation);
    EXPECT_EQ(Stored(L"配管注記", L"高さ付加文字"), L"EL");
    EXPECT_EQ(Stored(L"配管注記", L"EL"), L"OFF");

    // CL is typed first, so the EL read afterwards shows that the check replaces typed text and
    // does not merely fill an empty box.
    EXPECT_EQ(
        Run({Type(ids::kPipeHeightAffix, L"CL"), elevation(1)}, 0,
            [&](host::Dialog& dialog) { afterOn = dialog.Item(ids::kPipeHeightAffix).Text(); }),
        host::kIdCancel);
    EXPECT_EQ(afterOn, L"EL");
}

// Each option governs two things: whether its box is visible, and whether its value is taken from
// the file and written back by OK.
TEST_F(AutoAnnoDialogTest, TheMainSettingsOptionsShowTheirBoxesAndDecideWhatOkWrites)
{
    struct Case {
        const char* options;
        bool elShown, bShown, copShown, tcbShown;
    };
    // The rows fix how the option texts are read. ONLY and AUTO ON count as on because they
    // contain ON; a lower-case on turns on TCB but not EL_ANO_DISP.
    const Case cases[] = {
        {"", false, false, false, false},
        {"EL_ANO_DISP=ON", true, false, false, false},
        {"EL_ANO_DISP=ONLY", true, false, false, false},
        {"EL_ANO_DISP=on", false, false, false, false},
        {"PBSIZE=ON", false, true, false, false},
        {"TCB=on", false, false, true, false},
        {"TCB=OFF", false, false, false, false},
        {"TCB_FIXED=AUTO ON", false, false, false, true},
        {"TCB_FIXED=OFF", false, false, false, false},
        {kAllOptions, true, true, true, true},
    };
    std::string withOptions = kConfig;
    // kConfig has 間隔=1.0 once, in the pipe section, so inserting in front of it puts the three
    // keys into [配管注記]. The duct section gets no EL key, which is why its EL is expected as OFF
    // further down.
    withOptions.insert(withOptions.find("間隔=1.0"), "高さCOP記入=ON\r\nEL=ON\r\nTCB=TOP\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Load(withOptions, c.options);
        // Copies of the control states, taken while the dialog is open, because the controls are
        // gone by the time the checks run.
        struct Shown {
            bool el447, el448, el449, b, cop, tcb, tcbLabel, bChecked, copChecked;
            int tcbSelection;
        } shown{};
        ASSERT_EQ(Run({}, 0,
                      [&](host::Dialog& d) {
                          const auto visible = [&](int id) { return d.Item(id).IsVisible(); };
                          shown = {visible(ids::kPipeElevation),
                                   visible(ids::kDuctElevation),
                                   visible(ids::kRackElevation),
                                   visible(ids::kBNotation),
                                   visible(ids::kPipeCop),
                                   visible(ids::kTcbNotation),
                                   visible(ids::kTcbLabel),
                                   Checked(d, ids::kBNotation),
                                   Checked(d, ids::kPipeCop),
                                   static_cast<int>(host::Send(d.Item(ids::kTcbNotation),
                                                               host::msg::kComboGetCurSel))};
                      }),
                  host::kIdCancel);
        EXPECT_EQ(shown.el447, c.elShown);
        EXPECT_EQ(shown.el448, c.elShown);
        EXPECT_FALSE(shown.el449) << "never shown";
        EXPECT_EQ(shown.b, c.bShown);
        EXPECT_EQ(shown.bChecked, c.bShown) << "B notation from the record";
        EXPECT_EQ(shown.cop, c.copShown);
        EXPECT_EQ(shown.copChecked, c.copShown) << "COP kept only with TCB";
        EXPECT_EQ(shown.tcb, c.tcbShown);
        EXPECT_EQ(shown.tcbLabel, c.tcbShown);
        // The third entry after the first is TOP. Without TCB_FIXED the TCB key is ignored at
        // load, so the list stands at entry 0 although the file says TOP.
        EXPECT_EQ(shown.tcbSelection, c.tcbShown ? 3 : 0) << "TOP read only with TCB_FIXED";

        // OK as it opened into a file without those keys: the keys the options allow.
        WriteBytes(Config(), kConfig);
        // Only the file was replaced; the record still holds what Load read from withOptions. ON
        // and TOP found in the file after this OK therefore come from the record, not from text
        // left in the file.
        ASSERT_EQ(Run({kOk}), host::kIdOk);
        EXPECT_EQ(Stored(L"配管注記", L"EL"), c.elShown ? L"ON" : L"<missing>");
        EXPECT_EQ(Stored(L"ﾀﾞｸﾄ注記", L"EL"), c.elShown ? L"OFF" : L"<missing>");
        EXPECT_EQ(Stored(L"配管注記", L"TCB"), c.tcbShown ? L"TOP" : L"<missing>");
        // Unlike EL and TCB, the COP and B size keys are written even when their option is off,
        // and then as OFF.
        EXPECT_EQ(Stored(L"配管注記", L"高さCOP記入"), c.copShown ? L"ON" : L"OFF");
        EXPECT_EQ(Stored(L"配管注記", L"Bｻｲｽﾞ記入"), c.bShown ? L"ON" : L"OFF");
    }
}

// Written as typed, the second line of this text would read as a section header and split the
// user's section, so the affix is refused as a whole.
TEST_F(AutoAnnoDialogTest, AnAffixWithALineBreakIsRefusedAndNothingIsWritten)
{
    const std::string before = ReadBytes(Config());
    // One affix box from each of the three groups, so the check is shown to cover pipes, ducts and
    // racks.
    for (const int affix : {ids::kPipeSizeAffix, ids::kDuctHeightAffix, ids::kRackHeightAffix}) {
        SCOPED_TRACE(affix);
        host::Transcript::Get().Clear();
        EXPECT_EQ(Run({Type(affix, L"A\r\n[配管注記]"), kOk, kCancel}), host::kIdCancel)
            << "still open after the refusal";
        ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
                  L"付加文字に改行は入力できません。");
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
        EXPECT_EQ(ReadBytes(Config()), before);
        EXPECT_EQ(AutoAnno_Settings().pipe.sizeSuffix, L"A");
    }
}

// A failed save still closes the dialog with OK. The typed 2.5 stays in the record for the
// session, while the user is told by a message and the file keeps its bytes.
TEST_F(AutoAnnoDialogTest, WithoutASystemFolderOkSaysSoWritesNothingAndKeepsTheValues)
{
    const std::string before = ReadBytes(Config());
    // This replaces the whole file with one key, leaving no entry for the system folder. It has to
    // come after the fixture's load, which needed that folder.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    EXPECT_EQ(Run({Type(ids::kRackGap, L"2.5"), kOk}), host::kIdOk);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"Korvexの環境ﾌｧｲﾙが読込めません。");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
    EXPECT_DOUBLE_EQ(AutoAnno_Settings().rack.routeDistance, 2.5);
    EXPECT_EQ(ReadBytes(Config()), before);
}

// Returns the list entries of a combo in the order they are shown, the empty one included.
std::vector<std::wstring> Entries(const host::Dialog& dialog, int combo)
{
    std::vector<std::wstring> entries;
    const auto count = host::Send(dialog.Item(combo), host::msg::kComboGetCount);
    for (int i = 0; i < count; ++i) {
        // The reported length leaves out the terminator, so the buffer is one longer: mm reports
        // 2, is read into 3 characters and is cut back to 2 below.
        std::wstring text(static_cast<std::size_t>(host::Send(dialog.Item(combo),
                                                              host::msg::kComboGetItemTextLength,
                                                              static_cast<host::WParam>(i))) +
                              1,
                          L'\0');
        (void)host::Send(dialog.Item(combo), host::msg::kComboGetItemText,
                         static_cast<host::WParam>(i), host::LParamFromPointer(text.data()));
        text.resize(text.size() - 1);
        entries.push_back(text);
    }
    return entries;
}

// An affix list comes from its file when the matching section has entries, and otherwise from the
// entries built into the box.
TEST_F(AutoAnnoDialogTest, TheAffixBoxesListTheAffixFilesInFileOrderElseTheirOwnEntries)
{
    using List = std::vector<std::wstring>;
    const fs::path folder = SystemDir() / "プロジェクト定義データ";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        List pipeSize, pipeHeight, ductRound, rackHeight;
    };
    const List ownHeights = {L"", L"CL", L"FL", L"GL", L"SL"};
    // The expected lists all begin with an empty entry, also where the file has none. In the last
    // row the size section exists but is empty, so the box's own entries return, while the duct
    // and rack lists stay as shipped because only the pipe file is rewritten.
    const Case cases[] = {
        {"the shipped lists",
         [] {},
         {L"", L"A", L"mm"},
         {L"", L"FL", L"CL"},
         {L"", L"φ"},
         {L"", L"FL", L"CL"}},
        {"no lists",
         [&] { fs::remove_all(folder); },
         {L"", L"A", L"B", L"mm", L"Φ"},
         ownHeights,
         {L"", L"φ"},
         ownHeights},
        {"an empty section and the file's order",
         [&] {
             // SL before FL is the reverse of their order in the built-in list, so the result
             // shows that entries are neither sorted nor merged.
             WriteBytes(folder / "配管注記データ.dat",
                        "[高さ付加文字]\r\nSL\r\nFL\r\n[サイズ付加文字]\r\n");
         },
         {L"", L"A", L"B", L"mm", L"Φ"},
         {L"", L"SL", L"FL"},
         {L"", L"φ"},
         {L"", L"FL", L"CL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prepare steps delete or rewrite the lists, so each row gets a new copy before its
        // own step runs.
        fs::remove_all(folder);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "プロジェクト定義データ", folder);
        c.prepare();
        List pipeSize, pipeHeight, ductRound, rackHeight;
        (void)Run({}, 0, [&](host::Dialog& dialog) {
            pipeSize = Entries(dialog, ids::kPipeSizeAffix);
            pipeHeight = Entries(dialog, ids::kPipeHeightAffix);
            ductRound = Entries(dialog, ids::kDuctRoundAffix);
            rackHeight = Entries(dialog, ids::kRackHeightAffix);
        });
        EXPECT_EQ(pipeSize, c.pipeSize);
        EXPECT_EQ(pipeHeight, c.pipeHeight);
        EXPECT_EQ(ductRound, c.ductRound);
        EXPECT_EQ(rackHeight, c.rackHeight);
    }
}

// Where each control stands, by id.
std::map<int, host::RectPx> Placements(const host::Dialog& dialog)
{
    // Keyed by control id, so among direct children that share an id only the last one is kept.
    std::map<int, host::RectPx> placed;
    for (const host::WindowHandle control : dialog.Handle().Children())
        placed[control.Id()] = control.PlacedRect();
    return placed;
}

// Mode 0 is opened first and its layout serves as the yardstick; the other modes are checked as
// shifts from it.
TEST_F(AutoAnnoDialogTest, EachModeShowsItsGroupAtTheTopOfADialogOfItsHeight)
{
    std::map<int, host::RectPx> all;
    int fullHeight = 0;
    (void)Run({}, 0, [&](host::Dialog& dialog) {
        all = Placements(dialog);
        fullHeight = dialog.Handle().PlacedRect().Height();
    });
    // An empty map would let the lookups below create zero rectangles on both sides and compare
    // equal, so the test stops here instead.
    ASSERT_FALSE(all.empty());
    struct Case {
        int mode;
        std::vector<std::span<const int>> hidden;
        std::span<const int> shown;
        int up, height, buttonsTop;
    };
    // up is how far the shown group moves: a rack control at height y in mode 0 must stand at y -
    // 200 in mode 4. Modes 0 and 1 keep the full height and the button row, and differ here in the
    // group that is checked.
    const Case cases[] = {
        {0, {}, auto_anno::kDuctGroup, 0, fullHeight, all[host::kIdOk].top},
        {1, {}, auto_anno::kRackGroup, 0, fullHeight, all[host::kIdOk].top},
        {2, {auto_anno::kDuctGroup}, auto_anno::kPipeGroup, 0, 180, 120},
        {3, {auto_anno::kPipeGroup}, auto_anno::kDuctGroup, 106, 160, 100},
        {4, {auto_anno::kPipeGroup, auto_anno::kDuctGroup}, auto_anno::kRackGroup, 200, 160, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::map<int, host::RectPx> placed;
        std::map<int, bool> visible;
        int height = 0;
        bool focusShown = false;
        (void)Run({}, c.mode, [&](host::Dialog& dialog) {
            // Read while the dialog is open, as the focus moves on when it closes. The parent
            // check rules out a visible window outside this dialog.
            focusShown = host::FocusedWindow().IsVisible() &&
                         host::FocusedWindow().Parent() == dialog.Handle();
            placed = Placements(dialog);
            height = dialog.Handle().PlacedRect().Height();
            for (const host::WindowHandle control : dialog.Handle().Children())
                visible[control.Id()] = control.IsVisible();
        });
        EXPECT_EQ(height, c.height);
        EXPECT_TRUE(focusShown) << "the focus is in a box the user sees";
        for (const std::span<const int> group : c.hidden)
            for (const int id : group)
                EXPECT_FALSE(visible[id]) << id;
        for (const int id : c.shown) {
            host::RectPx moved = all[id];
            moved.Offset(0, -c.up);
            EXPECT_EQ(placed[id], moved) << id;
        }
        EXPECT_TRUE(visible[c.shown.front()]) << "the group's box";
        // The buttons move up to suit the shorter dialog but do not shift sideways.
        EXPECT_EQ(placed[host::kIdOk].top, c.buttonsTop);
        EXPECT_EQ(placed[host::kIdCancel].left, all[host::kIdCancel].left) << "x kept";
        EXPECT_EQ(placed[ids::kRouteAttributes], all[ids::kRouteAttributes]) << "in no group";
        // Ties the offsets to the layout: the duct box stands 106 below the pipe box in mode 0 and
        // the rack box 200 below it. If the boxes are moved, up has to change with them.
        if (c.up != 0)
            EXPECT_EQ(placed[c.shown.front()].top, all[ids::kPipeBox].top)
                << "the group where piping stood";
    }
}

}  // namespace
}  // namespace tarvo::testing
