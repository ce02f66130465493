// KXPlant.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: the refusal
// without the main plug-in, its stand-ins listed with their owners, and the register request of
// the context menu received by the asset manager's window that the script stands up.
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PlantHostcadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script, bool withTarvo = true,
                               const std::vector<std::string>& more = {})
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        if (withTarvo)
            args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH});
        args.insert(args.end(),
                    {"--load", KX_PLANT_MODULE_PATH, "--script", (m_root / "job.scr").string()});
        args.insert(args.end(), more.begin(), more.end());
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // The handle of the plant room's pump with that equipment number.
    std::string PumpHandle(const std::wstring& number)
    {
        auto read = host::dxf::Read(m_root / "data" / "Drawings" / "plant_floor.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return {};
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto object = host::OpenForRead(id);
            const host::CodedList data = object->XData(L"FM_SETUBI_NO");
            if (data.size() == 2 && std::get<std::wstring>(data[1].value) == number)
                return host::ToUtf8(object->GetHandle().ToText());
        }
        ADD_FAILURE() << "no pump " << host::ToUtf8(number);
        return {};
    }
    // The record of a request for the number, as the transcript writes it.
    static std::string RequestLine(int number)
    {
        std::string line = "@foreign-window \"KXAManager32Class\": data 0, 536 bytes:";
        const int head[] = {2, 0, 6, number};
        char hex[4];
        for (const int value : head)
            for (int i = 0; i < 4; ++i) {
                std::snprintf(hex, sizeof hex, " %02x", (value >> (8 * i)) & 0xff);
                line += hex;
            }
        for (int i = 16; i < 536; ++i)
            line += " 00";
        return line;
    }

    fs::path m_root;
};

TEST_F(PlantHostcadTest, WithoutTheMainPlugInTheLoadIsRefusedWithItsLine)
{
    const auto run = Run("KXDispPlant\n", false);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.out.find("ERROR:Korvexの構成設定ﾌｧｲﾙが取得出来ません。"), std::string::npos)
        << run.out;
    EXPECT_NE((run.out + run.err).find("KXPlant.arx: refused to load"), std::string::npos)
        << run.out << run.err;
}

TEST_F(PlantHostcadTest, NoCommandIsListedAsAStandIn)
{
    const auto run = Run("KX_STBBLINK_ON\n", true, {"--stand-ins", (m_root / "s.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::ifstream in(m_root / "s.txt", std::ios::binary);
    const std::string listing((std::istreambuf_iterator<char>(in)), {});
    for (const char* name :
         {"KXDispPlant	", "KXDispPlant_Search	", "KX_STBBLINK_ON	", "KX_STBBLINK_OFF	",
          "KX_ADD_SETUBI	", "KX_UPDATE_SETUBI	", "KX_DELETE_SETUBI	", "KX_STB_IMPORTDB	"})
        EXPECT_EQ(listing.find(name), std::string::npos) << "built: " << name;
}

TEST_F(PlantHostcadTest, TheRegisterItemSendsThePumpsNumberToTheAssetManager)
{
    const std::string pump = PumpHandle(L"2");
    const std::string open = "@open \"data/Drawings/plant_floor.dxf\"\n";
    auto run = Run(open + "@foreign-window \"KXAManager32Class\" answer=1\n@context " + pump +
                   " \"設備台帳表示\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(RequestLine(2) + "\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("message box"), std::string::npos) << run.out;

    run = Run(open + "@foreign-window \"KXAManager32Class\" answer=0\n@context " + pump +
              " \"設備台帳表示\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(RequestLine(2)), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(error): Korvex Asset Manager GUIとの通信に失敗しました。"),
              std::string::npos)
        << run.out;

    run = Run(open + "@context " + pump + " \"設備台帳表示\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("(error): Korvex Asset Manager GUIが見つかりません。"),
              std::string::npos)
        << run.out;
}

}  // namespace
