// The wiring bend as a user gets it in hostcad with Tarvo.arx loaded: KX_WIRE_JOINT on two picked
// pieces at right angles, the bend between them and what is kept of each. The drawing is saved
// and read back.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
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

    // The saved route pieces ("RT" blocks) as their two connection points, each pair in the
    // piece's own order, rounded to a hundredth.
    std::vector<std::pair<host::Point3d, host::Point3d>> SavedPieces()
    {
        std::vector<std::pair<host::Point3d, host::Point3d>> pieces;
        auto space = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            std::array<wchar_t, 260> part{};
            if (!host::OpenForRead<host::BlockReference>(id) ||
                KxComn_GetIDByBlockName(id, part.data()) != 0 ||
                !std::wstring_view(part.data()).starts_with(L"RT"))
                continue;
            std::vector<host::Point3d> ends;
            host::ObjectId piece = id;
            if (KxComn_GetConnectPoint(piece, ends, KXCONECT_LAYER.c_str(), nullptr) == 0 &&
                ends.size() >= 2)
                pieces.emplace_back(ends[0], ends[1]);
        }
        return pieces;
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

// The bend shrinks to fit short legs; each piece keeps the part of it beyond the bend, from the
// bend's end on its line to its own far end, whichever way it was drawn.
TEST_F(WiringBendScriptTest, WireJointKeepsEachPieceBeyondTheBend)
{
    struct Row {
        const char* name;
        host::Point3d a0, a1, b0, b1;
        double radius;
        // The pieces expected, as unordered ends.
        std::array<std::pair<host::Point3d, host::Point3d>, 2> kept;
    };
    const Row rows[] = {
        {"the second piece drawn from the corner",
         {-120, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 130, 0}, 115.0,
         {{{{-120, 0, 0}, {-115, 0, 0}}, {{0, 115, 0}, {0, 130, 0}}}}},
        {"the second piece drawn to the corner",
         {-120, 0, 0}, {0, 0, 0}, {0, 130, 0}, {0, 0, 0}, 115.0,
         {{{{-120, 0, 0}, {-115, 0, 0}}, {{0, 115, 0}, {0, 130, 0}}}}},
        {"the first piece drawn from the corner",
         {0, 0, 0}, {-120, 0, 0}, {0, 0, 0}, {0, 130, 0}, 115.0,
         {{{{-120, 0, 0}, {-115, 0, 0}}, {{0, 115, 0}, {0, 130, 0}}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        drawing.emplace(host::Database::CreateDefault());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(*drawing);
        host::ObjectIdList members;
        const std::string first = Wire(row.a0, row.a1, members);
        const std::string second = Wire(row.b0, row.b1, members);
        builder->Group(L"*", members);
        ASSERT_NO_FATAL_FAILURE(
            Run("KX_WIRE_JOINT\n@pick " + first + "\n@pick " + second + "\n\n"));
        EXPECT_EQ(BendRadii(), std::vector<double>{row.radius});
        const auto pieces = SavedPieces();
        ASSERT_EQ(pieces.size(), 2u);
        for (const auto& [p, q] : row.kept) {
            const auto near = [](const host::Point3d& u, const host::Point3d& v) {
                return u.DistanceTo(v) < 0.01;
            };
            const bool found = std::any_of(pieces.begin(), pieces.end(), [&](const auto& piece) {
                return (near(piece.first, p) && near(piece.second, q)) ||
                       (near(piece.first, q) && near(piece.second, p));
            });
            EXPECT_TRUE(found) << "no piece (" << p.x << "," << p.y << ")-(" << q.x << ","
                               << q.y << ")";
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
