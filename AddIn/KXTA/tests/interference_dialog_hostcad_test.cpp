// The interference-check dialog through the real load: opened once while visible, cut to its
// top group, each button sending its command, the tag settings travelling through the settings
// file to the commands and LISP functions, and closing it cancelling a waiting command.
#include "AddIn/KXTA/tests/ta_fixture_drawing.h"
#include "AddIn/KXTA/tests/ta_hostcad_fixture.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/text.h"
#include "host/base/text_file.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace fs = std::filesystem;

class KxtaDialogTest : public kxta_test::TaHostcadFixture {
protected:
    fs::path SettingsFile() const
    {
        return Root() / "data" / "System" / host::ToPath(L"干渉チェック") /
               host::ToPath(L"干渉チェック.ini");
    }
    // The settings file as text (it is CP932 like the rest of the sample data).
    std::wstring Settings() const
    {
        const auto text = host::ReadTextFile(SettingsFile());
        return text ? text->text : std::wstring(L"(missing)");
    }
    void SetWindowMode(const wchar_t* mode)
    {
        const fs::path main = Root() / "data" / "Windows" / "QZMEAEEEE2017.ini";
        std::wstring text = host::ReadTextFile(main)->text;
        const std::size_t at = text.find(L"WINDOW=SINGLE");
        ASSERT_NE(at, std::wstring::npos);
        text.replace(at, 13, std::wstring(L"WINDOW=") + mode);
        ASSERT_EQ(host::WriteTextFile(main, text, host::TextEncoding::Cp932), host::Status::Ok);
    }
    // A plan at 1:100 with one sleeve of 100 for the P use at level 2800: the tag command's
    // text and height show the tag settings it was handed.
    void WriteTagPlan()
    {
        kxta_test::FixtureDrawing plan;
        host::ObjectId frame;
        {
            auto table = host::OpenForWrite<host::BlockTable>(plan.Db().BlockTableId());
            frame = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        }
        const host::ObjectId reference = plan.Append(
            std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, frame), L"0");
        ASSERT_EQ(hostutil::WriteXDataStrings(reference, L"KX_WAKU", {L"100", L"A1"}),
                  hostutil::XDataWrite::Written);
        std::vector<std::unique_ptr<host::Entity>> outline;
        outline.push_back(
            std::make_unique<host::Line>(host::Point3d{-50, 0, 0}, host::Point3d{50, 0, 0}));
        m_sleeve = host::ToUtf8(
            plan.AnonymousInsert(std::move(outline), {0, 0, 0}, L"_KX_Sleeve",
                                 {L"S120|100|6|1|99|1", L"SLV1|P|4|1|99|1", L"SLV2|1|2|1|99|1",
                                  L"SLV3|300|6|1|99|1", L"SLV4|0|6|1|99|1", L"S401|2800|6|1|99|1"})
                .GetHandle()
                .ToText());
        plan.Write(Root() / "plan.dxf");
    }
    // The sleeve picked and its tag placed at (x, 0); Esc ends the command.
    std::string TagAt(int x) const
    {
        return "@pick " + m_sleeve + "\n" + std::to_string(x) + ",0\n@esc\n";
    }
    // The tag placed at x: its text and height; ("(none)", 0) when there is none.
    std::pair<std::wstring, double> TagAtX(const char* saved, int x)
    {
        auto read = host::dxf::Read(Root() / saved);
        if (!read)
            return {L"(unsaved)", 0};
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Layer() != L"_KX_SleeveTag" ||
                std::abs(reference->Position().x - x) > 1e-6)
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(member))
                    return {text->TextString(), text->Height()};
        }
        return {L"(none)", 0};
    }
    // The tag of the stored settings: the height at 1:100 (a text of height 0 keeps the host's
    // default height), the level when written.
    static std::pair<std::wstring, double> Tag(double height, int elevation)
    {
        return {elevation == 1 ? L"100P  2800" : L"100P",
                height > 0 ? height * 100 : host::Text().Height()};
    }
    std::string m_sleeve;
};

TEST_F(KxtaDialogTest, EachButtonSendsItsCommand)
{
    struct Button {
        int id;
        const char* command;
    };
    const Button buttons[] = {
        {200, "KX_TA_PIPECOM"},        {201, "KX_TA_EQUIPCOM"},
        {202, "KX_TA_KUTAICOM"},       {203, "KX_TA_CLEARCOM"},
        {204, "KX_TA_KUTAITCOM"},      {205, "KX_TA_TAGCOM"},
        {211, "KX_TA_CLEARTAGCOM"},    {214, "KX_TA_PENETRATINGBEAMCOM"},
        {213, "KX_TA_BEAMCLEARCOM"},   {216, "KX_TA_SLEEVECHKCOM"},
        {215, "KX_TA_SLEEVEARRORCLEARCOM"}, {217, "KX_TA_SURABUPENETRATINGCOM"},
        {218, "KX_TA_ATMOVESLEEVECOM"},
    };
    std::string script = "KX_TA_COURSET\n@picture #200 dialog.png fit\n";
    for (const Button& b : buttons)
        script += "@ui #200 " + std::to_string(b.id) + " click\n";
    script += "@esc\n";  // the last one waits for its beam
    const auto run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Root() / "dialog.png"));
    // In the order of the clicks, each once.
    std::size_t at = 0;
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.command);
        // The route - route and route - equipment checks, the ranges, the clear commands and the
        // spacing check ask for their selection, the one-beam structure check and the
        // auto-correction for their beam, the tag command for a sleeve, the drawing-wide check
        // and the slab sleeves ask before they start.
        const std::map<std::string, std::string> asking = {
            {"KX_TA_PIPECOM", "Pick objects: "},
            {"KX_TA_EQUIPCOM", "Pick objects: "},
            {"KX_TA_CLEARCOM", "Pick objects: "},
            {"KX_TA_CLEARTAGCOM", "Pick objects: "},
            {"KX_TA_PENETRATINGBEAMCOM", "Pick objects: "},
            {"KX_TA_BEAMCLEARCOM", "Pick objects: "},
            {"KX_TA_SLEEVEARRORCLEARCOM", "Pick objects: "},
            {"KX_TA_KUTAICOM", "1本目の梁線分を指示"},
            {"KX_TA_KUTAITCOM", "干渉チェックを行います。宜しいですか？"},
            {"KX_TA_SURABUPENETRATINGCOM", "スラブ貫通スリーブ自動生成します。宜しいですか？"},
            {"KX_TA_TAGCOM", "スリーブを指示："},
            {"KX_TA_SLEEVECHKCOM", "Pick objects: "},
            {"KX_TA_ATMOVESLEEVECOM", "梁図形を指示："},
        };
        const auto prompt = asking.find(b.command);
        ASSERT_NE(prompt, asking.end());
        const std::size_t found = run.out.find(prompt->second, at);
        ASSERT_NE(found, std::string::npos) << run.out;
        at = found;
    }
}

TEST_F(KxtaDialogTest, StoringButtonsCarryTheTagSettingsToTheirCommands)
{
    // An empty field is stored empty: the command runs with height 0.0. The check box as set.
    WriteTagPlan();
    const auto run =
        Run("@open \"plan.dxf\"\nKX_TA_COURSET\n@ui #200 207 set \"\"\n@ui #200 205 click\n" +
            TagAt(1000) + "@ui #200 207 set \"4.5\"\n@ui #200 206 check 0\n@ui #200 205 click\n" +
            TagAt(2000) + "@ui #200 206 check 1\n@ui #200 214 click\n@save copy \"tags.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(TagAtX("tags.dxf", 1000), Tag(0.0, 1)) << run.out;
    EXPECT_EQ(TagAtX("tags.dxf", 2000), Tag(4.5, 0)) << run.out;
    const std::wstring settings = Settings();
    EXPECT_NE(settings.find(L"スリーブタグ文字サイズ=4.5"), std::wstring::npos)
        << host::ToUtf8(settings);
    EXPECT_NE(settings.find(L"スリーブタグ取付け高さ=1"), std::wstring::npos)
        << host::ToUtf8(settings);
}

TEST_F(KxtaDialogTest, OneVisibleDialogAndAFreshOneAfterClosing)
{
    // The second KX_TA_COURSET keeps the dialog with its typed field; after the close box a new
    // dialog shows the stored height with the check box ticked again; the LISP twin run after
    // the close gets flag 0, as the close emptied it. Single-window mode is off: in it the main
    // plug-in hides the dialog as KX_TA_COURSET starts (the next case).
    SetWindowMode(L"MULTI");
    WriteTagPlan();
    const auto run =
        Run("@open \"plan.dxf\"\nKX_TA_COURSET\n@ui #200 207 set \"3.5\"\n@ui #200 206 check 0\n"
            "KX_TA_COURSET\n@ui #200 205 click\n" +
            TagAt(1000) + "@ui #200 close cancel\n(kx_ta_tag)\n" + TagAt(2000) +
            "KX_TA_COURSET\n@picture #200 fresh.png fit\n@ui #200 205 click\n" + TagAt(3000) +
            "@save copy \"tags.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(TagAtX("tags.dxf", 1000), Tag(3.5, 0)) << run.out;
    EXPECT_EQ(TagAtX("tags.dxf", 2000), Tag(3.5, 0)) << "the LISP twin after the close\n"
                                                     << run.out;
    EXPECT_EQ(TagAtX("tags.dxf", 3000), Tag(3.5, 1)) << run.out;
    EXPECT_TRUE(fs::exists(Root() / "fresh.png"));
}

TEST_F(KxtaDialogTest, InSingleWindowModeTheNextCourseSetStartsAFreshDialog)
{
    WriteTagPlan();
    const auto run =
        Run("@open \"plan.dxf\"\nKX_TA_COURSET\n@ui #200 207 set \"3.5\"\n@ui #200 206 check 0\n"
            "KX_TA_COURSET\n@ui #200 205 click\n" +
            TagAt(1000) + "@save copy \"tags.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(TagAtX("tags.dxf", 1000), Tag(2.5, 1)) << "the sample's stored height, ticked\n"
                                                     << run.out;
}

TEST_F(KxtaDialogTest, EscapeHidesAndClosingCancelsAWaitingCommand)
{
    auto run = Run("KX_TA_COURSET\n@ui #200 close ok\n@ui #200 200 click\n");
    EXPECT_NE((run.out + run.err).find("no prompt waits for a window action"), std::string::npos)
        << "Enter hides the dialog: " << run.out;
    run = Run("KX_TA_COURSET\nLINE\n0,0\n@ui #200 close cancel\nCIRCLE\n0,0\n10\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t cancelled = run.out.find("*Cancel*");
    EXPECT_NE(cancelled, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Circle centre", cancelled), std::string::npos)
        << "the next command runs" << run.out;
    const std::wstring settings = Settings();
    EXPECT_NE(settings.find(L"スリーブタグ取付け高さ=\r\n"), std::wstring::npos)
        << host::ToUtf8(settings);
}

TEST_F(KxtaDialogTest, WithoutASystemFolderNothingIsWrittenAnywhere)
{
    // Without the main plug-in the system folder cannot be asked for. The add-in's own settings
    // file is removed, so that any write would show as a new file below the case's folder.
    fs::remove(SettingsFile());
    WriteTagPlan();
    const auto run =
        Run("@open \"plan.dxf\"\nKX_TA_COURSET\n@ui #200 207 set \"5.0\"\n"
            "@ui #200 205 click\n" +
                TagAt(1000) + "@ui #200 close cancel\n@save copy \"tags.dxf\"\n",
            false);
    // Without the main plug-in the drawing scale is taken as 100.
    EXPECT_EQ(TagAtX("tags.dxf", 1000), Tag(0.0, 0)) << run.out << run.err;
    for (const auto& entry : fs::recursive_directory_iterator(Root()))
        EXPECT_NE(entry.path().filename(), host::ToPath(L"干渉チェック.ini")) << entry.path();
    EXPECT_FALSE(fs::exists("/" + host::ToUtf8(L"干渉チェック")));
}

}  // namespace
