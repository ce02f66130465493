// 3DStorey.arx as the host loads it: refused without Tarvo.arx or its settings-file query, and by
// hostcad after the real Tarvo.arx: no stand-in listed, the element command's chain ended by a
// cancel at its first prompt, and the outlines of a test drawing picked into elements (inside a
// moved and turned block, a block scaled by 2, a polyline with an arc) or refused with their
// messages (a crossing, an open polyline, a line).
#include "AddIn/Steel3D/tests/module/steel_module_support.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(StoreyModule, TheLoadIsRefusedWithoutTheMainPlugInOrItsSettingsFileQuery)
{
    ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
    for (const char* main : {static_cast<const char*>(nullptr), KX_BARE_MAIN_PATH}) {
        SCOPED_TRACE(main != nullptr ? "a Tarvo.arx without KXAddinGetIniFile" : "no Tarvo.arx");
        host::ModuleHandle module{};
        if (main != nullptr) {
            auto loaded = host::LoadModule(main);
            ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
            module = *loaded;
        }
        EXPECT_FALSE(host::LoadPlugIn(KX_STOREY_MODULE_PATH));
        EXPECT_FALSE(host::FindPlugIn(L"3DStorey.arx"));
        EXPECT_EQ(host::CommandStack::Get().Find(L"KX_3DSTOREY"), nullptr);
        EXPECT_EQ(host::CommandStack::Get().Find(L"KX_3DSTOREY_CREATE"), nullptr);
        if (module)
            (void)host::UnloadModule(module);
    }
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class StoreyHostcad : public steel3d::test::SteelHostcadTest {
protected:
    StoreyHostcad() : SteelHostcadTest({KX_STOREY_MODULE_PATH}) {}
    static std::string Utf8(const wchar_t* text) { return host::ToUtf8(text); }
};

struct Made {
    host::Point3d min, max;
    double volume = 0;
    std::wstring kind;
};

// The test drawing's outlines, picked with S one after another by the column button's element
// (3600 high from level 0): each accepted one makes a solid and sends the command again; each
// refused one prints its message and asks again; Esc at the outline prompt ends the chain.
TEST_F(StoreyHostcad, PickedOutlinesBecomeSolidsAndOthersAreRefused)
{
    fs::copy_file(fs::path(KX_STOREY_DATA_DIR) / "outlines.dxf", m_root / "outlines.dxf");
    const fs::path saved = m_root / "made.dxf";
    const auto run =
        Run("@open \"outlines.dxf\"\nKX_3DSTOREY\n@ui #200 200 click\n"
            "S\n@pick 37/32\nS\n@pick 39/36\nS\n@pick 3B\nS\n@pick 3C\n"
            "S\n@pick 3D\n@pick 3E\n@esc\n"
            "KX_3DSTOREY_CREATE\n0,0\n@esc\n@esc\n",
            {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.out, Utf8(L"ｴﾗｰ:ﾘｰｼﾞｮﾝが生成出来ません。")), 1u) << run.out;
    EXPECT_EQ(Count(run.out, Utf8(L"ｴﾗｰ:閉じたﾎﾟﾘﾗｲﾝではありません。")), 1u) << run.out;
    EXPECT_EQ(Count(run.out, Utf8(L"ｴﾗｰ:閉じたﾎﾟﾘﾗｲﾝまたは円を選択して下さい。")), 1u) << run.out;
    // The refusals ask again at the outline prompt: four accepted or crossing picks, then three
    // asks for the open polyline, the line and the Esc.
    EXPECT_EQ(Count(run.out, Utf8(L"閉ﾎﾟﾘﾗｲﾝまたは円を選択:")), 7u) << run.out;
    // Five point prompts for the picks; then the drag from 0,0, whose cancel starts the command
    // again at the point prompt, where the second Esc ends it.
    EXPECT_EQ(Count(run.out, Utf8(L"作図開始位置を指定(Sで要素選択):")), 7u) << run.out;
    EXPECT_EQ(Count(run.out, Utf8(L"3D躯体生成")), 1u) << run.out;

    auto drawing = host::dxf::Read(saved);
    ASSERT_TRUE(drawing) << run.out;
    host::Database& db = drawing->db;
    std::vector<Made> made;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space);
    for (const host::ObjectId& id : space->EntityIds()) {
        auto solid = db.OpenForRead<host::Solid3d>(id);
        if (!solid)
            continue;
        const host::CodedList record = solid->XData(L"KX_3DSTOREY");
        ASSERT_EQ(record.size(), 2u);
        const auto box = solid->GeomExtents();
        ASSERT_TRUE(box);
        made.push_back({box->Min(), box->Max(), solid->Model()->Volume(),
                        std::get<std::wstring>(record[1].value)});
    }
    ASSERT_EQ(made.size(), 3u) << run.out;
    for (const Made& m : made) {
        EXPECT_EQ(m.kind, L"1");
        EXPECT_NEAR(m.min.z, 0, 1e-6);
        EXPECT_NEAR(m.max.z, 3600, 1e-6);
    }
    // The rectangle 200 x 100 turned by 90 degrees about the block's base at 1000,500.
    EXPECT_NEAR(made[0].min.x, 900, 1e-6);
    EXPECT_NEAR(made[0].min.y, 500, 1e-6);
    EXPECT_NEAR(made[0].max.x, 1000, 1e-6);
    EXPECT_NEAR(made[0].max.y, 700, 1e-6);
    // The circle of radius 50 in the block scaled by 2: radius 100 about 3000,0.
    constexpr double kPi = 3.141592653589793;
    EXPECT_NEAR(made[1].max.x - made[1].min.x, 200, 1e-6);
    EXPECT_NEAR(made[1].volume, kPi * 100 * 100 * 3600, kPi * 100 * 100 * 3600 * 1e-3);
    // The polyline's arc from 1000,2000 to 1000,3000 is its chord: a square of 1000.
    EXPECT_NEAR(made[2].volume, 1000.0 * 1000 * 3600, 1.0);
    EXPECT_NEAR(made[2].max.x, 1000, 1e-6);
}

TEST_F(StoreyHostcad, NothingStandsInAndACancelEndsTheElementChain)
{
    const auto run =
        Run("KX_3DSTOREY_CREATE\n@esc\n", {"--stand-ins", (m_root / "s.tsv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string listing = Bytes(m_root / "s.tsv");
    EXPECT_EQ(listing.find("3DStorey.arx\t"), std::string::npos) << listing;
    const std::string prompt = host::ToUtf8(L"作図開始位置を指定(Sで要素選択)");
    std::size_t prompts = 0;
    for (std::size_t at = run.out.find(prompt); at != std::string::npos;
         at = run.out.find(prompt, at + 1))
        ++prompts;
    EXPECT_EQ(prompts, 1u) << run.out;
}

// 基準角度取得 takes the direction of a picked line (45 degrees); the next column dragged from
// 2000,0 to 2000,2000 is then the square turned by 45 degrees with that cursor as its far corner.
TEST_F(StoreyHostcad, ThePickedLinesAngleTurnsTheDraggedRectangle)
{
    const fs::path saved = m_root / "turned.dxf";
    const auto run =
        Run("LINE 0,0 1000,1000\n\nKX_3DSTOREY\n@ui #200 208 click\n500,500\n"
            "@ui #200 200 click\n2000,0\n2000,2000\n@esc\n",
            {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto drawing = host::dxf::Read(saved);
    ASSERT_TRUE(drawing) << run.out;
    host::Database& db = drawing->db;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space);
    std::vector<host::ObjectId> solids;
    for (const host::ObjectId& id : space->EntityIds()) {
        if (db.OpenForRead<host::Solid3d>(id))
            solids.push_back(id);
    }
    ASSERT_EQ(solids.size(), 1u) << run.out;
    auto solid = db.OpenForRead<host::Solid3d>(solids[0]);
    const auto box = solid->GeomExtents();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Min().x, 1000, 1e-6);
    EXPECT_NEAR(box->Max().x, 3000, 1e-6);
    EXPECT_NEAR(box->Min().y, 0, 1e-6);
    EXPECT_NEAR(box->Max().y, 2000, 1e-6);
    EXPECT_NEAR(solid->Model()->Volume(), 2000.0 * 2000 / 2 * 3600, 1.0);
}

}  // namespace
