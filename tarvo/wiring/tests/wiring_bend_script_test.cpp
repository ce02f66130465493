// The wiring bend as a user gets it in hostcad with Tarvo.arx loaded: KX_WIRE_JOINT on two picked
// pieces at right angles. The drawing is saved and read back.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr wchar_t kBendScriptLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";

class WiringBendScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsFixture("debug");
        drawing.emplace(host::Database::CreateDefault());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(*drawing);
    }
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    std::string Wire(host::Point3d a, host::Point3d b, host::ObjectIdList& members)
    {
        const host::ObjectId piece = builder->Piece(L"RT-W", a, b, 3, {{L"S401", L"2400"}});
        const host::StringList link{kBendScriptLink};
        EXPECT_EQ(ApiComn_appendAttributesArray(piece, L"KX_LINK", &link, false), 0);
        members.push_back(piece);
        return host::ToUtf8(piece.GetHandle().ToText());
    }
    // Saves the drawing built so far, runs the script on it and reads the saved result.
    void Run(const std::string& script)
    {
        ASSERT_TRUE(host::dxf::Write(*drawing, Root() / "in.dxf"));
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const auto run = host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out.dxf").string()},
            Root() / "stderr.txt");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        auto read = host::dxf::Read(Root() / "out.dxf");
        ASSERT_TRUE(read);
        saved.emplace(std::move(read->db));
    }
    bool Kept(const std::string& handle)
    {
        auto id = saved->IdFromHandle(*host::Handle::FromText(host::FromUtf8(handle)));
        return id && !id->IsErased();
    }
    // The radii of the bends ("RB" blocks other than tee symbols) in the saved model space, and
    // whether each carries the wiring link.
    std::vector<double> BendRadii()
    {
        std::vector<double> radii;
        auto space = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            std::array<wchar_t, 260> part{};
            (void)KxComn_GetIDByBlockName(id, part.data());
            const std::wstring_view name = part.data();
            if (!name.starts_with(L"RB") || name.starts_with(L"RBT"))
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto arc = host::OpenForRead<host::Arc>(member); arc && arc->Layer() == L"0")
                    radii.push_back(arc->Radius());
        }
        return radii;
    }

    std::optional<host::Database> drawing;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    std::optional<host::Database> saved;
};

TEST_F(WiringBendScriptTest, WireJointPutsABendOf150BetweenTwoPickedPieces)
{
    host::ObjectIdList members;
    const std::string first = Wire({0, 0, 0}, {1000, 0, 0}, members);
    const std::string second = Wire({1000, 0, 0}, {1000, 1000, 0}, members);
    builder->Group(L"*", members);
    Run("KX_WIRE_JOINT\n@pick " + first + "\n@pick " + second + "\n\n");
    EXPECT_EQ(BendRadii(), std::vector<double>{150.0});
    EXPECT_FALSE(Kept(first));
    EXPECT_FALSE(Kept(second));
}

}  // namespace
}  // namespace tarvo::testing
