// The box-route palette as a user reaches it in hostcad with Tarvo.arx on a copy of the sample
// installation: KX_VIEW_BOX makes the palette set "桝" and presses its draw button; the chosen
// kind makes its route layer, line weight and linetype current in the mode BOX_DEF_SINGLE starts
// the palette in; a typed level settles as a whole list item; the slope list has the customer's
// further slopes only for that customer; the pit details dialog keeps the drawing's levels.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"

#include <string>

namespace tarvo::testing {
namespace {

class BoxPaletteHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out(const std::string& name) const { return Root() / "out" / name; }

    // One setting of the sample main settings file replaced ("KEY=" lines are unique there).
    void SetSetting(const std::string& key, const std::string& value)
    {
        const fs::path ini = Data() / "Windows" / "QZMEAEEEE2017.ini";
        const auto text = host::ReadTextFile(ini);
        ASSERT_TRUE(text);
        const std::wstring wkey = host::FromUtf8(key) + L"=";
        const std::size_t at = text->text.find(L"\n" + wkey);
        ASSERT_NE(at, std::wstring::npos) << key;
        const std::size_t end = text->text.find(L'\n', at + 1);
        std::wstring changed = text->text.substr(0, at + 1) + wkey + host::FromUtf8(value) + L"\r" +
                               text->text.substr(end);
        const auto bytes = host::Encode(changed, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(ini, *bytes);
    }

    // The new drawing's start-up (window tiling, zoom) runs at its window's first key: taken
    // first, it does not answer the palette's drag that a choice restarts, which the job's
    // last Esc ends.
    static constexpr const char* kStartUpFirst = "@key ESC\n";

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const std::vector<std::string> args{
            "--root",   Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
            "--load",   KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Out("saved.dxf").string()};
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }

    std::wstring SavedHeader(const std::wstring& name) const
    {
        auto read = host::dxf::Read(Out("saved.dxf"));
        if (!read)
            return {};
        const auto value = read->db.HeaderVar(name);
        if (!value)
            return {};
        if (const auto* text = std::get_if<std::wstring>(&value->value))
            return *text;
        if (const auto* number = std::get_if<std::int32_t>(&value->value))
            return std::to_wstring(*number);
        if (const auto* number = std::get_if<std::int16_t>(&value->value))
            return std::to_wstring(*number);
        return {};
    }
};

TEST_F(BoxPaletteHostcadTest, ViewBoxShowsThePaletteAndPressesItsDrawButton)
{
    // The draw button's command starts the box-route drag once the user acts in the palette.
    const std::string script = "KX_VIEW_BOX\n@ui \"桝\" 359 select \"HP\"\n@esc\n"
                               "@picture \"桝\" \"" + Out("palette.png").string() + "\"\n";
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Out("palette.png"))) << "the palette set is shown";
    EXPECT_EQ(run.out.find("KX_MAKE_BOX is not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("桝経路配置"), std::string::npos) << "the drag prompts: " << run.out;
    EXPECT_EQ(run.out.find("KX_VIEW_BOX is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("桝経路作図パレットを作成できません"), std::string::npos) << run.out;
}

TEST_F(BoxPaletteHostcadTest, TheKindsLineSettingsFollowTheSingleOrDoubleLineStart)
{
    struct Case {
        const char* defSingle;
        const char* division;
        const wchar_t* layer;
        const wchar_t* weight;
        const wchar_t* lineType;
    };
    // 雨水桝 has a route layer of its own; 汚水桝 falls back to the box-route folder's row. Double
    // line draws with the common route line weight (経路線幅 30) and CONTINUOUS.
    const Case cases[] = {{"ON", "雨水", L"_KX_桝_雨水", L"13", L"CONTINUOUS"},
                          {"ON", "汚水", L"_KX_桝", L"18", L"DASHED"},
                          {"OFF", "汚水", L"_KX_桝", L"30", L"CONTINUOUS"},
                          {"", "雨水", L"_KX_桝_雨水", L"30", L"CONTINUOUS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.defSingle) + " " + c.division);
        SetSetting("BOX_DEF_SINGLE", c.defSingle);
        const host::test::HostcadRun run = Run(
            std::string(kStartUpFirst) + "KX_VIEW_BOX\n@esc\n@ui \"桝\" 353 select \"" +
            c.division + "\"\n@esc\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(SavedHeader(L"$CLAYER"), c.layer);
        EXPECT_EQ(SavedHeader(L"$CELWEIGHT"), c.weight);
        // Linetype names are caseless; the host keeps its own spelling of the standard one.
        EXPECT_EQ(host::ToUpperAscii(SavedHeader(L"$CELTYPE")), c.lineType);
    }
}

TEST_F(BoxPaletteHostcadTest, ThePitDetailsButtonKeepsTheLevelsOfTheDrawingsFrame)
{
    // The drawing's frame has no KX_LEVEL record yet: the defaults show; OK writes the record.
    const std::string script = "KX_VIEW_BOX\n@esc\n@ui \"桝\" 366 click\n"
                               "@picture \"桝詳細\" \"" + Out("details.png").string() + "\"\n"
                               "@ui \"桝詳細\" 269 set \"500\"\n@ui \"桝詳細\" 1 click\n";
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Out("details.png")));
    const auto saved = host::ReadTextFile(Out("saved.dxf"));
    ASSERT_TRUE(saved);
    std::wstring text = saved->text;
    std::erase(text, L'\r');
    // The frame's record: application KX_LEVEL (1001) and its three values (1000).
    EXPECT_NE(text.find(L"1001\nKX_LEVEL\n1000\n500\n1000\n100000\n1000\n1000\n"),
              std::wstring::npos);
}

// A script stops at a control that refuses what it is asked: choosing an item the list lacks.
constexpr char kRefused[] = "refused the action";

TEST_F(BoxPaletteHostcadTest, ATypedLevelIsCutToAWholeNumberAndInserted)
{
    // Before typing the list has no 1250.
    const host::test::HostcadRun before =
        Run("KX_VIEW_BOX\n@esc\n@ui \"桝\" 358 select \"1250\"\n");
    EXPECT_NE(before.exitCode, 0);
    EXPECT_NE(before.err.find(std::string("358 ") + kRefused), std::string::npos) << before.err;
    // After it the whole number is an item to choose, the typed text is not.
    const host::test::HostcadRun typed =
        Run("KX_VIEW_BOX\n@esc\n@ui \"桝\" 358 set \"1250.7\"\n@ui \"桝\" 358 select \"1250\"\n"
            "@ui \"桝\" 358 select \"-2000\"\n@ui \"桝\" 358 select \"1250.7\"\n");
    // The refusal comes while the drag the palette started waits: it ends the drag and the run.
    EXPECT_NE(typed.exitCode, 0);
    EXPECT_NE(typed.err.find(std::string("job.scr:6: dialog \"桝経路作図\": control 358 ") + kRefused),
              std::string::npos)
        << typed.err;
}

TEST_F(BoxPaletteHostcadTest, TheCustomersFurtherSlopesAreListedOnlyForThatCustomer)
{
    const std::string script = std::string(kStartUpFirst) +
                               "KX_VIEW_BOX\n@esc\n@ui \"桝\" 355 select \"1/200\"\n"
                               "@ui \"桝\" 355 select \"1/100+\"\n@esc\n";
    const host::test::HostcadRun plain = Run(script);
    EXPECT_NE(plain.exitCode, 0);
    EXPECT_NE(plain.err.find(std::string("job.scr:5: dialog \"桝経路作図\": control 355 ") + kRefused),
              std::string::npos)
        << plain.err;
    SetSetting("CUSTOMNAME", "オルムンド");
    const host::test::HostcadRun customer = Run(script);
    ASSERT_EQ(customer.exitCode, 0) << customer.out << customer.err;
    EXPECT_EQ(customer.err.find(kRefused), std::string::npos) << customer.err;
}

}  // namespace
}  // namespace tarvo::testing
