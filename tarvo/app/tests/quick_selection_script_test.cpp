// The quick-selection commands as a user runs them: hostcad with the plug-in, a drawing of program
// blocks and a script, the drawing saved afterwards.
#include "tarvo_fixture.h"

#include "tools/testing/hostcad_run.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

namespace tarvo::testing {
namespace {

class QuickSelectionScriptTest : public TarvoTest {
protected:
    // Runs the script over a copy of the drawing fixture and saves the result as out.dxf.
    host::test::HostcadRun Run(const std::string& script)
    {
        fs::copy_file(TestData() / "drawings" / "program_blocks.dxf", Root() / "in.dxf");
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out.dxf").string()},
            Root() / "stderr.txt");
    }
    // Whether the saved drawing still holds a live object of the handle.
    bool Kept(const wchar_t* handle)
    {
        auto read = host::dxf::Read(Root() / "out.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return false;
        auto id = read->db.IdFromHandle(*host::Handle::FromText(handle));
        return id && !id->IsErased();
    }
};

TEST_F(QuickSelectionScriptTest, SwitchCountSelectAllAndSelectByHandle)
{
    UseSettingsFixture("debug");
    // The fixture lists two linked references, 39 and 3D; 3B is the unlinked one.
    const auto run =
        Run("KX_SSGET\nKX_SSGET\nKX_SSGETS\nKX_PASSWORD\n3B\nERASE\n"
            "KX_SSGETG\nERASE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t off = run.out.find("acedSSGetに設定しました。");
    const std::size_t on = run.out.find("kxedSSGetに設定しました。");
    ASSERT_NE(off, std::string::npos) << run.out;
    ASSERT_NE(on, std::string::npos) << run.out;
    EXPECT_LT(off, on);
    EXPECT_NE(run.out.find("パスワード入力（８桁）："), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("要素数=2"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    // KX_PASSWORD picked 3B and KX_SSGETG the linked references for the ERASEs that followed.
    EXPECT_FALSE(Kept(L"3B"));
    EXPECT_FALSE(Kept(L"39"));
    EXPECT_FALSE(Kept(L"3D"));
    EXPECT_TRUE(Kept(L"3F"));  // a plain line: in neither selection
}

TEST_F(QuickSelectionScriptTest, HandleNameSelectsBlocksAndOtherObjects)
{
    UseSettingsFixture("debug");  // KXHN is registered only for debugging
    // 3F is a plain line, 39 a reference of KK-FCU; FFFFFF names nothing.
    const auto run = Run("KXHN\n3F\nERASE\nKXHN\nFFFFFF\nKXHN\n39\nERASE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t missing = run.out.find("Not Handle Name");
    const std::size_t block = run.out.find("block[KK-FCU]");
    ASSERT_NE(missing, std::string::npos) << run.out;
    ASSERT_NE(block, std::string::npos) << run.out;
    EXPECT_LT(missing, block);
    EXPECT_EQ(run.out.find("block[", block + 1), std::string::npos) << "only one block named";
    EXPECT_EQ(run.out.find("Not Open"), std::string::npos) << run.out;
    // Each pick fed the ERASE after it.
    EXPECT_FALSE(Kept(L"3F"));
    EXPECT_FALSE(Kept(L"39"));
    EXPECT_TRUE(Kept(L"3D"));
    EXPECT_TRUE(Kept(L"3B"));
}

}  // namespace
}  // namespace tarvo::testing
