// The automatic route sign as a user meets it: hostcad with the plug-in on a copy of the sample
// host root whose KxConfig.ini switches on 単線経路記号, a single-line supply duct drawn from the duct
// palette and split by a branch from its middle (the branch of examples/duct-route-single.scr).
// The pieces the branch's tee leaves of the run are rebuilt along their line, and each new piece
// long enough for it gets the sign with its use text (S303) in its own block.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr char kJob[] = R"(@new "Template/kx.dxf"
@key ESC
_ERASE
ALL

KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 409 select "400"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 412 check 0
@ui "ﾀﾞｸﾄ" 404 select "Shape3"
@ui "ﾀﾞｸﾄ" 413 click
0,0
@move 3000,0
@move 6000,0
6000,0

@ui "ﾀﾞｸﾄ" 413 click
@click 3000,0 shift
@move 3000,-1500
@move 3000,-3000
3000,-3000

)";

// One route piece of the saved drawing: its ends, its use and the texts on the sign layer.
struct SavedPiece {
    host::Point3d a, b;
    std::wstring use;
    std::vector<std::wstring> signs;
};

class RouteSignBranchScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        data = Root() / "root" / "data";
        fs::create_directories(data.parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", data, fs::copy_options::recursive);
        fs::create_directories(Root() / "root" / "out");
    }
    // Adds the line to [環境設定] of KxConfig.ini in the system folder, in the file's own encoding.
    void SwitchOn(const std::wstring& line)
    {
        const fs::path ini = data / "System" / "KxConfig.ini";
        auto read = host::ReadTextFile(ini);
        ASSERT_TRUE(read);
        std::wstring text = read->text;
        const std::size_t at = text.find(L"[環境設定]");
        ASSERT_NE(at, std::wstring::npos);
        const std::size_t next = text.find(L'\n', at);
        ASSERT_NE(next, std::wstring::npos);
        text.insert(next + 1, line + L"\r\n");
        ASSERT_EQ(host::WriteTextFile(ini, text, read->encoding), host::Status::Ok);
    }
    host::test::HostcadRun Run()
    {
        WriteBytes(data / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", kJob);
        // The settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", data.string(), "--load", KX_TARVO_MODULE_PATH, "--script",
             (Root() / "root" / "job.scr").string(), "--save-as",
             (Root() / "root" / "out" / "after.dxf").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    std::vector<SavedPiece> Read()
    {
        std::vector<SavedPiece> pieces;
        auto read = host::dxf::Read(Root() / "root" / "out" / "after.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return pieces;
        host::Database& db = read->db;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || !hostutil::HasXData(*reference, L"KX_LINK"))
                continue;
            SavedPiece piece;
            const host::Point3d o = reference->Position();
            if (const auto record = hostutil::XDataStrings(*reference, kxcomn::kAttributeApp))
                for (const std::wstring& item : *record)
                    if (item.starts_with(L"S303|"))
                        piece.use = item.substr(5, item.find(L'|', 5) - 5);
            std::vector<host::Point3d> ends;
            auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
            for (const host::ObjectId member : block->EntityIds()) {
                if (auto mark = host::OpenForRead<host::PointEntity>(member);
                    mark && mark->Layer() == L"_KX_CONNECT")
                    ends.push_back({mark->Position().x + o.x, mark->Position().y + o.y, 0});
                if (auto text = host::OpenForRead<host::Text>(member);
                    text && text->Layer() == L"_KX_経路記号")
                    piece.signs.push_back(text->TextString());
            }
            // Fittings (a tee has three ends) are not route pieces.
            if (ends.size() != 2)
                continue;
            piece.a = ends[0];
            piece.b = ends[1];
            pieces.push_back(piece);
        }
        return pieces;
    }
    fs::path data;
};

bool OnRun(const SavedPiece& piece)
{
    return std::fabs(piece.a.y) < 1e-6 && std::fabs(piece.b.y) < 1e-6 &&
           std::max(piece.a.x, piece.b.x) <= 6000.0 + 1e-6;
}

TEST_F(RouteSignBranchScriptTest, EachPieceTheBranchLeavesOfTheRunGetsItsSign)
{
    ASSERT_NO_FATAL_FAILURE(SwitchOn(L"単線経路記号=ON"));
    const host::test::HostcadRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    int onRun = 0;
    for (const SavedPiece& piece : Read()) {
        if (!OnRun(piece))
            continue;
        ++onRun;
        SCOPED_TRACE(::testing::Message() << "piece from x = " << piece.a.x << " to " << piece.b.x);
        ASSERT_FALSE(piece.use.empty());
        EXPECT_EQ(piece.signs, std::vector<std::wstring>{piece.use});
    }
    EXPECT_EQ(onRun, 2) << "the run is split at the branch" << run.out;
}

TEST_F(RouteSignBranchScriptTest, WithTheSwitchOffTheRebuiltPiecesGetNoSign)
{
    // KxConfig.ini's value goes before the main settings' AUTOROUTESIGN=ON of the sample root.
    ASSERT_NO_FATAL_FAILURE(SwitchOn(L"単線経路記号=OFF"));
    const host::test::HostcadRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    int onRun = 0;
    for (const SavedPiece& piece : Read()) {
        if (!OnRun(piece))
            continue;
        ++onRun;
        EXPECT_TRUE(piece.signs.empty());
    }
    EXPECT_EQ(onRun, 2);
}

}  // namespace
}  // namespace tarvo::testing
