// The conduit palette as a user reaches it in hostcad with Tarvo.arx on a copy of the sample
// installation: KX_VIEW_DENRO makes the palette set "電路材" and presses its draw button, and the
// chosen usage makes its route layer, colour and line weight current.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/dxf/dxf_file.h"

#include <string>

namespace tarvo::testing {
namespace {

// The conduit drag's prompt: the draw button started KX_MAKE_DENRO.
constexpr char kMakeDenroPrompt[] = "電路経路配置";

class DenroPaletteHostcadTest : public TarvoTest {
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

TEST_F(DenroPaletteHostcadTest, ViewDenroShowsThePaletteAndPressesItsDrawButton)
{
    // The draw button's command starts once the user acts in the palette.
    const std::string script = "KX_VIEW_DENRO\n@ui \"電路材\" 283 select \"PF\"\n@esc\n"
                               "@picture \"電路材\" \"" + Out("palette.png").string() + "\"\n";
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Out("palette.png"))) << "the palette set is shown";
    EXPECT_NE(run.out.find(kMakeDenroPrompt), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_MAKE_DENRO is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_VIEW_DENRO is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("電路経路作図パレットを作成できません"), std::string::npos) << run.out;
}

TEST_F(DenroPaletteHostcadTest, TheLongestRouteLayerKeyWinsOverTheConduitFoldersOwnRow)
{
    struct Case {
        const char* division;
        const wchar_t* layer;
        const wchar_t* colour;
        const wchar_t* weight;
    };
    // 電灯\PF管 has a row of its own; 動力\PF管 falls back to the conduit folder's row.
    const Case cases[] = {{"電灯", L"_KX_電路_電灯PF", L"4", L"25"},
                          {"動力", L"_KX_電路", L"3", L"35"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        const host::test::HostcadRun run =
            Run(std::string("KX_VIEW_DENRO\n@esc\n@ui \"電路材\" 265 select \"") + c.division +
                "\"\n@ui \"電路材\" 276 select \"PF管\"\n@esc\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(SavedHeader(L"$CLAYER"), c.layer);
        EXPECT_EQ(SavedHeader(L"$CECOLOR"), c.colour);
        EXPECT_EQ(SavedHeader(L"$CELWEIGHT"), c.weight);
    }
}

}  // namespace
}  // namespace tarvo::testing
