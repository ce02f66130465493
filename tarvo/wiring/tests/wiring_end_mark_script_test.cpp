// KX_WIRE_ENDMARK as a user reaches it in hostcad with Tarvo.arx on the sample installation
// (with the option WIRE_ENDMARK_DRAW on) and data/Drawings/wiring_room.dxf: a wire drawn from
// the palette without end symbols, then picked near one end, gets the arrow at that end.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class WiringEndMarkScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
        // The option section of the sample settings (Shift JIS) gets WIRE_ENDMARK_DRAW=ON.
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadBytes(settings);
        const std::string section = "[\xB5\xCC\xDF\xBC\xAE\xDD]\r\n";
        const auto at = text.find(section);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + section.size(), "WIRE_ENDMARK_DRAW=ON\r\n");
        WriteBytes(settings, text);
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out(const std::string& name) const { return Root() / "out" / name; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const std::vector<std::string> args{
            "--root", Data().string(), "--open", (Data() / "Drawings" / "wiring_room.dxf").string(),
            "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Out("end_mark.dxf").string()};
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // Positions of the saved drawing's model-space parts whose part name begins with prefix.
    static std::vector<host::Point3d> PartsNamed(host::Database& db, std::wstring_view prefix)
    {
        std::vector<host::Point3d> found;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            std::array<wchar_t, 260> name{};
            (void)KxComn_GetIDByBlockName(id, name.data());
            if (std::wstring_view(name.data()).starts_with(prefix))
                found.push_back(reference->Position());
        }
        return found;
    }
};

TEST_F(WiringEndMarkScriptTest, APickedWireGetsTheArrowAtTheEndNearerThePick)
{
    const std::string script =
        "KX_ROOT_WIRING\n@esc\n"
        "@ui \"配線\" 291 select \"電灯コンセント\"\n"
        "@ui \"配線\" 265 select \"電灯\"\n"
        "@ui \"配線\" 276 select \"天井隠ぺい\"\n"
        "@ui \"配線\" 287 select \"矢印\"\n"
        "@ui \"配線\" 289 check 0\n"
        "@ui \"配線\" 235 click\n"
        "@move 10000,10000\n10000,10000\n"
        "@move 11000,10000\n11000,10000\n"
        "@esc\n"
        "KX_WIRE_ENDMARK\n@pick 10900,10000\n\n";
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Out("end_mark.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    std::vector<host::Point3d> pieces = PartsNamed(saved, L"RT");
    ASSERT_FALSE(pieces.empty()) << run.out;
    const std::vector<host::Point3d> symbols = PartsNamed(saved, L"RB");
    ASSERT_EQ(symbols.size(), 1u) << run.out;
    EXPECT_LT(symbols[0].DistanceTo({11000, 10000, 0}), 1e-6);
}

}  // namespace
}  // namespace tarvo::testing
