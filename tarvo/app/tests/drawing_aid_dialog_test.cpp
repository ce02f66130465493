// The drawing-aid dialog of KX_DISP_ANGLE driven as a user would: the angles as stored by the
// ARBITRARY_ANGLE option, the refused values, KxConfig.ini written in its own encoding, the
// missing system folder, and the aids read back from the file.
#include "tarvo/common/windows/drawing_aid_dialog.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/combo_box.h"
#include "host/ui/window_render.h"

#include <variant>

namespace tarvo::testing {
namespace {

// Action puts this caption into the actions it builds, so they are meant for the window that bears
// it.
constexpr wchar_t kCaption[] = L"距離補正角度設定";
// Compared whole with the box text, so a change of wording in the dialog has to be made here too.
constexpr wchar_t kBadAngle[] = L"補正角度の指定が不正です、確認してください。";

// The value's type goes with the verb: text for Set, an int for Check, and the empty default for a
// Click, which carries nothing.
host::UiAction Action(int control, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
{
    return host::UiAction{
        .windowCaption = kCaption, .controlId = control, .verb = verb, .value = std::move(value)};
}

host::UiAction SetText(int control, const wchar_t* text)
{
    return Action(control, host::UiVerb::Set, std::wstring(text));
}

// Drives the dialog through queued input and judges it by three traces: the shared
// DrawingAidValues, the keys in KxConfig.ini and the message boxes in the transcript.
class DrawingAidDialogTest : public TarvoTest {
protected:
    // The base class goes first, since the options are written into the surroundings it prepares.
    // The empty text leaves ARBITRARY_ANGLE unset, so a test that wants fractions has to ask for
    // them.
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseOptions("");
    }
    void UseOptions(const std::string& options) { UseSettingsText("", options); }
    fs::path Config() const { return SystemDir() / "KxConfig.ini"; }
    // The fallback text tells a key that was not written from one written with an empty value.
    std::wstring Stored(const wchar_t* section, const wchar_t* key) const
    {
        return host::ReadProfileString(Config(), section, key, L"<missing>");
    }
    // The whole list is queued before DispAngle is called, so the dialog finds its input waiting.
    // The vector is taken by value because its actions are moved out into the queue.
    static void Run(std::vector<host::InputEvent> actions)
    {
        for (auto& action : actions)
            host::InputQueue::Get().Push(std::move(action));
        DispAngle();
    }
    // Gives the boxes recorded in the transcript in their order. A loop over cases has to clear
    // the transcript first, or an earlier refusal would be counted again.
    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(DrawingAidDialogTest, AnglesAreStoredWholeUnlessArbitraryAnglesAreOn)
{
    struct Case {
        const char* what;
        const char* options;
        const wchar_t* typed;
        double stored;  // negative: refused
        const wchar_t* written;
    };
    // Without the option the fraction is cut, not rounded: 7.9 becomes 7. The option is on when
    // its text contains ON, so MODE ON counts. The accepted range starts at 0 and stops short of
    // 360.
    const Case cases[] = {
        {"a half degree cut without the option", "", L"22.5", 22.0, L"22"},
        {"a half degree kept with it", "ARBITRARY_ANGLE=ON", L"22.5", 22.5, L"22.5"},
        {"the option is searched for ON", "ARBITRARY_ANGLE=MODE ON", L"22.25", 22.25, L"22.25"},
        {"OFF is not on", "ARBITRARY_ANGLE=OFF", L"7.9", 7.0, L"7"},
        {"0 is accepted", "", L"0", 0.0, L"0"},
        {"359.99 is accepted", "ARBITRARY_ANGLE=ON", L"359.99", 359.99, L"359.99"},
        {"360 is refused", "ARBITRARY_ANGLE=ON", L"360", -1, nullptr},
        {"a negative angle is refused", "", L"-15", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The aids are shared and outlive a dialog. Without the reset a refused row would find the
        // angle of the row before instead of the default 15.
        ResetDrawingAids();
        host::Transcript::Get().Clear();
        UseOptions(c.options);
        // Emptied so that a key found afterwards was written by this row, and a missing one really
        // was refused.
        WriteBytes(Config(), "");
        Run({SetText(disp_mng::kDuctAngle, c.typed), Action(host::kIdOk, host::UiVerb::Click)});
        // A refusal leaves a single box and touches neither the value in memory nor the file.
        if (c.stored < 0) {
            EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kBadAngle});
            EXPECT_EQ(DrawingAidValues().angles[1], 15.0) << "unchanged";
            EXPECT_EQ(Stored(L"作図補助", L"ダクト補正角度"), L"<missing>");
            continue;
        }
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_DOUBLE_EQ(DrawingAidValues().angles[1], c.stored);
        EXPECT_EQ(Stored(L"作図補助", L"ダクト補正角度"), c.written);
        // Only the duct angle was typed, yet the pipe angle is in the file: OK writes the
        // untouched values too.
        EXPECT_EQ(Stored(L"作図補助", L"配管補正角度"), L"45") << "the others as they were";
    }
}

TEST_F(DrawingAidDialogTest, OkWritesEveryKeyToKxConfigInItsOwnEncoding)
{
    // A CP932 file with a section of its own, which stays.
    const std::string before = host::Encode(L"[環境設定]\r\n自動隠線=ON\r\n", host::TextEncoding::Cp932).value();
    WriteBytes(Config(), before);
    // The input is used in the order it is queued. The font answer therefore stands right after
    // the click that asks for a font, and OK comes last, when the fields are filled.
    Run({SetText(disp_mng::kPipeAngle, L"30"),
         Action(disp_mng::kModeDelta, host::UiVerb::Check, 1),
         SetText(disp_mng::kDistance, L"120"), SetText(disp_mng::kCoordinate, L"12.5"),
         Action(disp_mng::kFontButton, host::UiVerb::Click),
         host::FontAnswer{.faceName = L"ＭＳ ゴシック", .height = -16, .weight = 700},
         Action(host::kIdOk, host::UiVerb::Click)});

    const DrawingAids& aids = DrawingAidValues();
    // The order is pipe, duct, wiring. Only the pipe angle was typed, so 15 and 45 are the
    // defaults.
    EXPECT_EQ(aids.angles, (std::array<double, 3>{30, 15, 45}));
    EXPECT_EQ(aids.dispMode, 2);
    EXPECT_EQ(aids.distanceCorrection, 120.0);
    // The single coordinate field fills both elements of the pair.
    EXPECT_EQ(aids.coordinateCorrection, (std::array<double, 2>{12.5, 12.5}));
    EXPECT_EQ(aids.font.faceName, L"ＭＳ ゴシック");
    EXPECT_EQ(aids.font.weight, 700);
    // The annotation drags read the same values.
    EXPECT_EQ(AutoAnno_Settings().readout.dispMode, 2);
    // These values are ints, so this side holds whole degrees, while the aids keep doubles.
    EXPECT_EQ(AutoAnno_Settings().readout.values, (std::vector<int>{30, 15, 45}));

    struct Key {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    };
    // The number forms differ by key: the distance is written with a decimal, 120.0, while a whole
    // angle stands as 30. The last row is the section that was in the file beforehand and has to
    // survive the writing.
    const Key keys[] = {
        {L"作図補助", L"距離表示モード", L"2"},   {L"作図補助", L"距離補正値", L"120.0"},
        {L"作図補助", L"座標補正値", L"12.5"},     {L"作図補助", L"配管補正角度", L"30"},
        {L"作図補助", L"ダクト補正角度", L"15"},   {L"作図補助", L"配線補正角度", L"45"},
        {L"フォント", L"Height", L"-16"},          {L"フォント", L"Weight", L"700"},
        {L"フォント", L"Italic", L"0"},            {L"フォント", L"CharSet", L"1"},
        {L"フォント", L"PitchAndFamily", L"0"},    {L"フォント", L"FaceName", L"ＭＳ ゴシック"},
        {L"環境設定", L"自動隠線", L"ON"},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(host::ToUtf8(k.key));
        EXPECT_EQ(Stored(k.section, k.key), k.value);
    }
    // For the remaining font keys it is enough that they are present; their values are not fixed
    // here.
    for (const wchar_t* key : {L"Width", L"Escapement", L"Orientation", L"Underline",
                               L"StrikeOut", L"OutPrecision", L"ClipPrecision", L"Quality"})
        EXPECT_NE(Stored(L"フォント", key), L"<missing>") << host::ToUtf8(key);
    // Stored returns decoded wide text and so cannot show the encoding. The raw bytes are searched
    // for the section name as CP932 spells it.
    const std::string after = ReadBytes(Config());
    EXPECT_NE(after.find(host::Encode(L"[作図補助]", host::TextEncoding::Cp932).value()),
              std::string::npos)
        << "written in CP932";
}

TEST_F(DrawingAidDialogTest, CorrectionValuesOutsideTheirRangeAreRefused)
{
    struct Case {
        const wchar_t* distance;
        bool accepted;
    };
    // Both ends belong to the range: 1 and 999999 pass, while 0.5 and 1000000 are refused.
    const Case cases[] = {{L"0.5", false}, {L"1", true}, {L"999999", true}, {L"1000000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.distance));
        // Brings the distance back to its default of 50, the value a refused row is expected to
        // keep.
        ResetDrawingAids();
        host::Transcript::Get().Clear();
        Run({SetText(disp_mng::kDistance, c.distance), Action(host::kIdOk, host::UiVerb::Click)});
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), c.accepted ? 0u : 1u);
        EXPECT_EQ(DrawingAidValues().distanceCorrection,
                  c.accepted ? host::WtoF(c.distance) : 50.0);
    }
}

TEST_F(DrawingAidDialogTest, WithoutASystemFolderNothingIsWrittenButTheValuesChange)
{
    UseSettingsText("");
    // Replaces the settings file with one that names a parts folder but has no ｼｽﾃﾑ key, so the
    // folder of KxConfig.ini cannot be found. It has to follow UseSettingsText, which writes the
    // same file.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    // The file exists but is empty, so a single byte written to it would show in the last check.
    WriteBytes(Config(), "");
    Run({SetText(disp_mng::kWiringAngle, L"60"), Action(host::kIdOk, host::UiVerb::Click)});
    // The failure is told once, and the typed 60 still counts for the session although it is not
    // saved.
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Korvexの環境ﾌｧｲﾙが読込めません。"});
    EXPECT_EQ(DrawingAidValues().angles[2], 60.0);
    EXPECT_EQ(ReadBytes(Config()), "");
}

TEST_F(DrawingAidDialogTest, TheAidsAreReadFromKxConfigAndShownInTheDialog)
{
    // The wiring key is left out and FaceName is empty, to show what a load does with a missing
    // key and with a font that has no name.
    WriteBytes(Config(),
               host::Encode(L"[作図補助]\r\n距離表示モード=0\r\n距離補正値=25.0\r\n"
                            L"座標補正値=10.0\r\n配管補正角度=22.5\r\nダクト補正角度=30\r\n"
                            L"[フォント]\r\nHeight=-12\r\nWeight=400\r\nFaceName=\r\n",
                            host::TextEncoding::Cp932)
                   .value());
    LoadDrawingAids(host::PathToText(Config()));
    // A reference to the shared aids, not a copy: the checks after the second load at the end of
    // this test read the new values through it.
    const DrawingAids& aids = DrawingAidValues();
    EXPECT_EQ(aids.angles, (std::array<double, 3>{22.5, 30, 45}));  // wiring keeps its default
    EXPECT_EQ(aids.dispMode, 0);
    EXPECT_EQ(aids.distanceCorrection, 25.0);
    EXPECT_EQ(aids.coordinateCorrection, (std::array<double, 2>{10.0, 10.0}));
    // Height and Weight are in the file but are ignored together with the empty name; the font is
    // taken whole or not at all.
    EXPECT_EQ(aids.font, DisplayFont{}) << "an empty face name leaves the font";

    // Opened modeless so that the test keeps control and can question the items while the dialog
    // stands.
    CDispMng dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.Item(disp_mng::kPipeAngle).Text(), L"22.5");
    const host::WindowHandle duct = dialog.Item(disp_mng::kDuctAngle);
    const auto selected = host::Send(duct, host::msg::kComboGetCurSel);
    // A start of -1 searches the list from its top, so the first entry reading 30 is found. Had
    // the dialog appended a second 30 and selected that, the two indexes would differ.
    EXPECT_EQ(host::Send(duct, host::msg::kComboFindStringExact, static_cast<host::WParam>(-1),
                         host::LParamFromPointer(L"30")),
              selected)
        << "an angle already listed is selected, not added";
    // The file says 25.0, the field shows 25: the text is formatted from the number, not copied
    // from the file.
    EXPECT_EQ(dialog.Item(disp_mng::kDistance).Text(), L"25");
    const fs::path picture = Root() / "drawing_aid_dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    // A rough check that a picture was really drawn; its contents are not compared.
    EXPECT_GT(fs::file_size(picture), 1000u);
    dialog.End(host::kIdCancel);

    // A face name brings the whole font.
    WriteBytes(Config(), host::Encode(L"[フォント]\r\nHeight=-12\r\nItalic=1\r\nFaceName=ＭＳ 明朝\r\n",
                                      host::TextEncoding::Cp932)
                             .value());
    LoadDrawingAids(host::PathToText(Config()));
    EXPECT_EQ(aids.font.faceName, L"ＭＳ 明朝");
    EXPECT_EQ(aids.font.height, -12);
    EXPECT_EQ(aids.font.italic, 1);
}

// A number that does not read (a word, an overflow) keeps the default and is said once, naming
// the file, its line and the key; it never becomes 0 or infinity.
TEST_F(DrawingAidDialogTest, AnAngleThatIsNoNumberKeepsItsDefaultAndIsNamedOnce)
{
    WriteBytes(Config(), host::Encode(L"[作図補助]\r\n配管補正角度=abc\r\nダクト補正角度=1e999\r\n"
                                      L"距離補正値=25.0\r\n座標補正値=\r\n",
                                      host::TextEncoding::Cp932)
                             .value());
    host::Transcript::Get().Clear();
    LoadDrawingAids(host::PathToText(Config()));
    // The second load meets the same bad keys, which must not be reported again.
    LoadDrawingAids(host::PathToText(Config()));
    const DrawingAids& aids = DrawingAidValues();
    // Freshly constructed aids serve as the expected defaults, so this test repeats no default
    // number.
    const DrawingAids defaults;
    EXPECT_EQ(aids.angles, defaults.angles);
    EXPECT_EQ(aids.distanceCorrection, 25.0);
    EXPECT_EQ(aids.coordinateCorrection, defaults.coordinateCorrection);
    std::vector<std::wstring> said;
    // Other lines may be in the transcript; those naming the file with a colon, as the line number
    // needs, are picked out.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"KxConfig.ini:") != std::wstring::npos)
            said.push_back(line);
    // An ASSERT, because the checks below index three entries.
    ASSERT_EQ(said.size(), 3u) << "each bad key once, though read twice";
    EXPECT_NE(said[0].find(L":2: [作図補助] 配管補正角度: \"abc\""), std::wstring::npos);
    EXPECT_NE(said[1].find(L":3: [作図補助] ダクト補正角度: \"1e999\""), std::wstring::npos);
    EXPECT_NE(said[2].find(L":5: [作図補助] 座標補正値"), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing
