// The isometric add-in's settings read and written on a host root of the case's own: the words
// of key ISO, the dimension keys of KxConfig.ini (a missing key filled alone) and the balloon
// leaders of KXISO.ini, and the pipe annotation read from the main plug-in's section.
#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/settings/balloon_settings.h"
#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"
#include "AddIn/KXIsoPipe/settings/pipe_note_settings.h"
#include "AddIn/shared/tests/frame_fixture.h"

namespace {

namespace fs = std::filesystem;

class IsoSettings : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The functions under test take no path, so they are pointed at this case's main settings
        // file through the shared add-in state.
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        // The notes live in one object shared by the whole test program. Without this reset,
        // values read by an earlier test would pass for defaults in a later one.
        kxisopipe::PipeNotes() = {};
    }
    void SetNote(const std::wstring& key, const std::wstring& value) const
    {
        ASSERT_TRUE(
            host::WriteProfileString(SystemFile("KxConfig.ini"), L"配管注記", key, value));
    }
    // The path is fixed and does not follow key ｼｽﾃﾑ. Tests that empty that key therefore leave
    // the file where it is and check that the add-in no longer reads it.
    fs::path SystemFile(const char* name) const
    {
        return Folder() / "drive-c" / "kx" / "System" / name;
    }
    // Reads the file text past the add-in's own reader. The fallback <missing> matches none of the
    // expected values, so a key that was not written fails the comparison.
    std::wstring Dim(const std::wstring& key) const
    {
        return host::ReadProfileString(SystemFile("KxConfig.ini"), L"寸法線", key, L"<missing>");
    }
    void SetDim(const std::wstring& key, const std::wstring& value) const
    {
        ASSERT_TRUE(host::WriteProfileString(SystemFile("KxConfig.ini"), L"寸法線", key, value));
    }
    void SetOption(const std::wstring& key, const std::wstring& value) const
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", key, value));
    }
};

TEST_F(IsoSettings, TheWordsOfKeyIsoAreCaseSensitiveSubstrings)
{
    struct Case {
        const wchar_t* iso;
        bool buhin, stretch, balloon, textDirection;
    };
    // Each word counts as part of a longer one, as in XSTRETCHED, and lower case does not match.
    // DIMTAD as the whole value gives no text direction, while BUHIN,DIMTAD does, so having
    // something in front of the word makes a difference.
    const Case cases[] = {
        {L"", false, false, false, false},
        {L"DIMTAD", false, false, false, false},
        {L"BUHIN,DIMTAD", true, false, false, true},
        {L"XSTRETCHED", false, true, false, false},
        {L"mballoon", false, false, false, false},
        {L",AUTO,BUHIN,MBALLOON,STRETCH,LEADER,DIMEX,KK3D,VSC=Conceptual", true, true, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.iso));
        SetOption(L"ISO", c.iso);
        // The key has just been rewritten with no reset in between, so an answer remembered from
        // the case before would fail here.
        EXPECT_EQ(kxisopipe::WantsPartsListCommand(), c.buhin);
        EXPECT_EQ(kxisopipe::WantsStretchCommands(), c.stretch);
        EXPECT_EQ(kxisopipe::WantsBalloonCommand(), c.balloon);
        EXPECT_EQ(kxisopipe::UsesTextDirection(), c.textDirection);
    }
}

TEST_F(IsoSettings, DimDecimalsAreOnWhenTheKeyBeginsWithOn)
{
    // Must come before the loop, which writes the key.
    EXPECT_FALSE(kxisopipe::DimDecimalsOn()) << "missing key";
    // "NO,ON" contains ON, but not at the start, so it counts as off; what follows ON, such as
    // ",2", does not matter.
    for (const auto& [value, on] : {std::pair{L"ON,2", true}, {L"ON", true}, {L"on,2", false},
                                    {L"OFF", false}, {L"NO,ON", false}}) {
        SetOption(L"ISO_DIMDEC", value);
        EXPECT_EQ(kxisopipe::DimDecimalsOn(), on) << host::ToUtf8(value);
    }
}

TEST_F(IsoSettings, AnEmptySectionGetsTheThirteenDefaultsAndScaledLengths)
{
    // Starts as true, so the check for false proves that the loader itself wrote the flag.
    bool present = true;
    const kxisopipe::IsoDimSettings read = kxisopipe::LoadIsoDimSettings(100.0, &present);
    EXPECT_FALSE(present);
    // Lengths come back multiplied by the scale argument, while the file keeps the plain number: 7
    // in the file gives 7 x 100 = 700, and 1.5 gives 150. The width factor is a ratio and stays
    // 0.8; the arrow type and the text direction are not scaled either.
    EXPECT_DOUBLE_EQ(read.stackGap, 700.0);
    EXPECT_DOUBLE_EQ(read.textHeight, 200.0);
    EXPECT_DOUBLE_EQ(read.dotSize, 150.0);
    EXPECT_DOUBLE_EQ(read.extensionLength, 1000.0);
    EXPECT_DOUBLE_EQ(read.widthFactor, 0.8) << "not scaled";
    EXPECT_EQ(read.arrowType, 4);
    EXPECT_EQ(read.textDirection, 1);
    EXPECT_EQ(Dim(L"重ね寸法はなれ量"), L"7");
    EXPECT_EQ(Dim(L"黒丸サイズ"), L"1.5");
    EXPECT_EQ(Dim(L"寸法線色"), L"256");
    EXPECT_EQ(Dim(L"文字縦横比"), L"0.8");
    EXPECT_EQ(Dim(L"補助線長さ"), L"10.0");
    EXPECT_EQ(Dim(L"補助線固定"), L"0");
    // Loading also fills the file: the section had no keys before and holds the full set of
    // defaults afterwards.
    EXPECT_EQ(host::ReadProfileKeys(SystemFile("KxConfig.ini"), L"寸法線").size(), 13u);
}

TEST_F(IsoSettings, AMissingKeyGetsItsDefaultAndTheTwelveOthersStay)
{
    // The values checked below differ from the defaults, such as 9 against 7 for the stack gap or
    // 6 against 4 for the arrow type, so a key wrongly reset to its default would show.
    kxisopipe::IsoDimSettings user;
    user.stackGap = 9;
    user.textHeight = 3.5;
    user.dotSize = 2;
    user.textGap = 0.5;
    user.extensionGap = 4;
    user.lineColor = 1;
    user.extensionColor = 2;
    user.textColor = 3;
    user.widthFactor = 0.7;
    user.arrowType = 6;
    user.textDirection = 3;
    user.extensionLength = 12;
    user.fixedExtension = 1;
    ASSERT_TRUE(kxisopipe::WriteIsoDimSettings(user));
    // An empty value is treated like a missing key: it is reported through the flag, and the
    // default 0 is both written to the file and returned.
    ASSERT_TRUE(host::WriteProfileString(SystemFile("KxConfig.ini"), L"寸法線", L"補助線固定",
                                         L""));
    bool present = true;
    const kxisopipe::IsoDimSettings read = kxisopipe::LoadIsoDimSettings(1.0, &present);
    EXPECT_FALSE(present);
    EXPECT_EQ(Dim(L"補助線固定"), L"0");
    EXPECT_EQ(read.fixedExtension, 0);
    EXPECT_EQ(Dim(L"重ね寸法はなれ量"), L"9");
    EXPECT_EQ(Dim(L"文字高さ"), L"3.5");
    EXPECT_EQ(Dim(L"寸法文字色"), L"3");
    // This length is written with a decimal place even when whole, unlike the stack gap, which
    // stays "9".
    EXPECT_EQ(Dim(L"補助線長さ"), L"12.0");
    // The scale argument is 1.0, so the numbers read equal the numbers in the file.
    EXPECT_DOUBLE_EQ(read.stackGap, 9.0);
    EXPECT_DOUBLE_EQ(read.textHeight, 3.5);
    EXPECT_EQ(read.lineColor, 1);
    EXPECT_EQ(read.arrowType, 6);
    EXPECT_EQ(read.textDirection, 3);
    EXPECT_DOUBLE_EQ(read.widthFactor, 0.7);
    EXPECT_DOUBLE_EQ(read.extensionLength, 12.0);
}

TEST_F(IsoSettings, NumbersAreReadByTheirLeadingPart)
{
    // Writes a full section first, so the flag can become true and the two keys changed below are
    // the only unusual ones.
    ASSERT_TRUE(kxisopipe::WriteIsoDimSettings({}));
    SetDim(L"矢印タイプ", L"7.9");
    SetDim(L"文字高さ", L"x");
    bool present = false;
    const kxisopipe::IsoDimSettings read = kxisopipe::LoadIsoDimSettings(2.0, &present);
    EXPECT_TRUE(present);
    EXPECT_EQ(read.arrowType, 7) << "cut towards zero";
    // A text without a leading number reads as 0, not as the default, and it does not make the key
    // count as missing.
    EXPECT_DOUBLE_EQ(read.textHeight, 0.0);
    // The untouched default 1 times the scale 2.0.
    EXPECT_DOUBLE_EQ(read.textGap, 2.0);
}

TEST_F(IsoSettings, BalloonLeaderFieldsGivenReplaceOnlyTheirDefaults)
{
    struct Case {
        const wchar_t* lengths;
        std::array<double, 3> expected;
    };
    // Fields are matched by position. In ",900" the empty first field keeps 1200 and the second
    // becomes 900; a fourth field is ignored. The third case also shows that 1500 from the case
    // before is not carried over.
    const Case cases[] = {
        {L"", {1200, 800, 400}},
        {L"1500", {1500, 800, 400}},
        {L",900", {1200, 900, 400}},
        {L"10,20,30,40", {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.lengths));
        ASSERT_TRUE(host::WriteProfileString(SystemFile("KXISO.ini"), L"バルーン", L"線分長",
                                             c.lengths));
        const kxisopipe::BalloonLeaders leaders = kxisopipe::ReadBalloonLeaders();
        EXPECT_EQ(leaders.lengths, c.expected);
        // The angles stay at their defaults in each case, because the key written here holds
        // lengths alone.
        const std::array<double, 3> angles = {75, 255, 60};
        EXPECT_EQ(leaders.anglesDegrees, angles);
    }
}

TEST_F(IsoSettings, WithoutTheSystemFolderTheBalloonDefaultsServe)
{
    // The file exists and holds a 5, so the defaults expected below come from the emptied folder
    // key and not from a missing file.
    ASSERT_TRUE(host::WriteProfileString(SystemFile("KXISO.ini"), L"バルーン", L"線分長", L"5"));
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", L""));
    const std::array<double, 3> defaults = {1200, 800, 400};
    EXPECT_EQ(kxisopipe::ReadBalloonLeaders().lengths, defaults);
}

TEST_F(IsoSettings, PipeNotesTakeTheDefaultsOfTheKeysTheMainPlugInLeavesOut)
{
    // The main plug-in's own keys are there; the three isometric switches are not.
    SetNote(L"ｻｲｽﾞ記入", L"OFF");
    SetNote(L"高さ付加文字", L"EL");
    SetNote(L"文字高さ-100", L"3");
    ASSERT_TRUE(kxisopipe::ReadPipeNoteSettings());
    const kxisopipe::PipeNoteSettings& notes = kxisopipe::PipeNotes();
    EXPECT_FALSE(notes.sizeText);
    // Absent keys do not share one default: this switch is on when its key is left out, while the
    // three switches at the end are off.
    EXPECT_TRUE(notes.heightText);
    EXPECT_EQ(notes.sizeSuffix, L"A");
    EXPECT_EQ(notes.heightWord, L"EL");
    // The file holds 3 under the key ending in -100, and the setting comes back as 300.
    EXPECT_DOUBLE_EQ(notes.textHeight, 300.0);
    EXPECT_DOUBLE_EQ(notes.widthFactor, 0.8);
    EXPECT_FALSE(notes.copPrefix);
    EXPECT_FALSE(notes.nominalSize);
    EXPECT_FALSE(notes.elevations);
}

TEST_F(IsoSettings, PipeNoteSwitchesAreOnOnlyForUpperCaseOn)
{
    // ON comes first, so the two later values must switch all three settings off again; a reader
    // that could just turn them on would fail.
    for (const auto& [value, on] : {std::pair{L"ON", true}, {L"on", false}, {L"1", false}}) {
        SetNote(L"EL", value);
        SetNote(L"高さCOP記入", value);
        SetNote(L"Bｻｲｽﾞ記入", value);
        ASSERT_TRUE(kxisopipe::ReadPipeNoteSettings());
        EXPECT_EQ(kxisopipe::PipeNotes().elevations, on) << host::ToUtf8(value);
        EXPECT_EQ(kxisopipe::PipeNotes().copPrefix, on) << host::ToUtf8(value);
        EXPECT_EQ(kxisopipe::PipeNotes().nominalSize, on) << host::ToUtf8(value);
    }
}

TEST_F(IsoSettings, WithoutTheSystemFolderThePipeNotesKeepTheirValues)
{
    SetNote(L"ｻｲｽﾞ付加文字", L"φ");
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", L""));
    // "before" differs both from the φ in the file and from the default A, so the check below can
    // tell an untouched setting from a read one and from a reset one.
    kxisopipe::PipeNotes().sizeSuffix = L"before";
    EXPECT_FALSE(kxisopipe::ReadPipeNoteSettings());
    EXPECT_EQ(kxisopipe::PipeNotes().sizeSuffix, L"before");
}

}  // namespace
