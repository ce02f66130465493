// The start of a pipe route as a user makes it in hostcad with Tarvo.arx on a copy of the sample
// installation: the pipe palette opened, its draw button clicked and the start point clicked
// over what the drawing holds there (a 3D solid, a part without connection points, equipment);
// the saved drawing (read by ezdxf) shows where the route started and what it left.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

constexpr char kNoConnectionPoint[] = "部品に接続点がありません。";
constexpr wchar_t kEquipmentLink[] = L"0|||01||1|";

// An entity of model space; its id.
host::ObjectId AddToModelSpace(host::Database& drawing, std::unique_ptr<host::Entity> entity)
{
    auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
    EXPECT_TRUE(space);
    if (!space)
        return {};
    const auto id = space->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : host::ObjectId{};
}

// A 3D solid over (-500,-500)-(500,500), 600 high (the box of its kept points).
host::ObjectId AddSolid(host::Database& drawing)
{
    auto solid = std::make_unique<host::Solid3d>();
    EXPECT_EQ(solid->SetKeptGroups({{100, std::wstring(L"AcDbModelerGeometry")},
                                    {70, std::int16_t{1}},
                                    {10, host::Point3d(-500, -500, 0)},
                                    {10, host::Point3d(500, 500, 600)}}),
              host::Status::Ok);
    return AddToModelSpace(drawing, std::move(solid));
}

class PipeDragStartScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Saved() const { return Root() / "saved.dxf"; }
    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The drawing the job opens: what build puts into a new drawing.
    void WriteDrawing(const std::function<void(kxcomn_test::RouteDrawingBuilder&)>& build)
    {
        host::Database drawing = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            build(builder);
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }
    // The sample settings with the option of routes started on 3D solids on.
    void TurnOn3DDrawing()
    {
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadAll(settings);
        const std::size_t at = text.find("3DDWG=OFF");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 9, "3DDWG=ON");
        WriteBytes(settings, text);
    }
    // The pipe palette opened, its draw button clicked, then the clicks given; the drawing saved.
    host::test::HostcadRun Draw(const std::string& clicks)
    {
        fs::remove(Saved());
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr",
                   "@key ESC\n"
                   "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                   "@ui \"配管\" 362 click\n" + clicks +
                   "@save \"" + Saved().string() + "\"\n");
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // What ezdxf reads of the saved drawing: one line per block reference with a KX_LINK record
    // (the link's kind, its part name, its insertion point), then whether the drawing knows the
    // 3D anchor's record (the anchor goes with the end of the route, its application stays).
    std::string Listing()
    {
        WriteBytes(Root() / "listing.py",
                   "import sys, ezdxf\n"
                   "doc = ezdxf.readfile(sys.argv[1])\n"
                   "for e in doc.modelspace().query('INSERT'):\n"
                   "    if not e.has_xdata('KX_LINK'):\n"
                   "        continue\n"
                   "    kind = [v for c, v in e.get_xdata('KX_LINK')][0].split('|')[0]\n"
                   "    rows = [v for c, v in e.get_xdata('KX_ATTR')] if e.has_xdata('KX_ATTR') else ['|']\n"
                   "    print(kind, rows[0].split('|')[1], '%.0f,%.0f' % (e.dxf.insert.x, e.dxf.insert.y))\n"
                   "print('anchor record', 'KX_3DDWG' in doc.appids)\n");
        const fs::path listed = Root() / "listing.txt";
        const std::string command = "/usr/bin/python3 '" + (Root() / "listing.py").string() +
                                    "' '" + Saved().string() + "' > '" + listed.string() +
                                    "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(listed);
        return ReadAll(listed);
    }
};

// Over a 3D solid, with or without records of ours, and over another entity that carries an
// equipment link, the start is no part: the route starts at the clicked point, from a 3D anchor
// where the entity is a solid.
TEST_F(PipeDragStartScriptTest, AStartOverASolidOrAnEntityThatIsNoPartBlockStartsAtThePoint)
{
    ASSERT_NO_FATAL_FAILURE(TurnOn3DDrawing());
    struct Case {
        const char* name;
        bool solid;
        bool link;
        bool anchor;
    };
    const Case cases[] = {
        {"a solid", true, false, true},
        {"a solid with an equipment link", true, true, true},
        {"a line with an equipment link", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(WriteDrawing([&](kxcomn_test::RouteDrawingBuilder& builder) {
            const host::ObjectId under =
                c.solid ? AddSolid(builder.Db())
                        : AddToModelSpace(builder.Db(),
                                          std::make_unique<host::Line>(host::Point3d(-500, 200, 0),
                                                                       host::Point3d(500, 200, 0)));
            if (c.link)
                ASSERT_EQ(hostutil::WriteXDataStrings(under, L"KX_LINK",
                                                      host::StringList{kEquipmentLink}),
                          hostutil::XDataWrite::Written);
        }));
        const host::test::HostcadRun run = Draw("@pick 100,200\n@pick 3000,200\n@esc\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find(kNoConnectionPoint), std::string::npos) << run.out;
        ASSERT_TRUE(fs::exists(Saved())) << run.out;
        EXPECT_EQ(Listing(), std::string("1 鋼管 100,200\nanchor record ") +
                                 (c.anchor ? "True" : "False") + "\n")
            << run.out;
    }
}

// A part without connection points refused as the start: its message, then the start point is
// asked again; Esc ends the command with nothing drawn, a free point starts the route there.
TEST_F(PipeDragStartScriptTest, APartWithoutConnectionPointsIsRefusedAndTheStartAskedAgain)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing([](kxcomn_test::RouteDrawingBuilder& builder) {
        kxcomn_test::PartSpec spec{.name = L"KK-001", .at = {100, 200, 0}};
        spec.codeLayerLines.emplace_back(L"0", host::Point3d(200, 0, 0));
        spec.linkKind = 0;
        spec.attributes = {{L"S401", L"2500"}};
        (void)builder.Place(spec);
    }));
    struct Case {
        const char* name;
        std::string after;    // the clicks after the refused one
        std::string listing;  // the saved drawing's route parts
    };
    const Case cases[] = {
        {"Esc", "@esc\n", "0 KK-001 100,200\nanchor record False\n"},
        {"a free start", "@pick 2000,1000\n@pick 5000,1000\n@esc\n",
         "0 KK-001 100,200\n1 鋼管 2000,1000\nanchor record False\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::test::HostcadRun run = Draw("@pick 200,200\n" + c.after);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::size_t refused = run.out.find(kNoConnectionPoint);
        ASSERT_NE(refused, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(kNoConnectionPoint, refused + 1), std::string::npos) << run.out;
        ASSERT_TRUE(fs::exists(Saved())) << run.out;
        EXPECT_EQ(Listing(), c.listing) << run.out;
    }
}

// Equipment picked as the start while the current layer is locked, then a free point: each start
// is refused with the locked layer named, nothing is drawn and the equipment stays as it was. The palette makes its route layer current
// (here a layer of the user's, locked: the program's own "_KX_" layers are unlocked on opening).
TEST_F(PipeDragStartScriptTest, EquipmentIsNoStartWhileTheCurrentLayerIsLocked)
{
    const fs::path layers = Data() / "System" / "経路画層.lay";
    const auto read = host::ReadTextFile(host::PathArg(host::FromUtf8(layers.string())));
    ASSERT_TRUE(read.HasValue()) << layers;
    std::wstring table = read->text;
    const std::size_t row = table.find(L"_KX_配管_給水|");
    ASSERT_NE(row, std::wstring::npos);
    table.erase(row, 4);
    ASSERT_EQ(host::WriteTextFile(host::PathArg(host::FromUtf8(layers.string())), table,
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    ASSERT_NO_FATAL_FAILURE(WriteDrawing([](kxcomn_test::RouteDrawingBuilder& builder) {
        kxcomn_test::PartSpec spec{.name = L"KK-001", .at = {0, 0, 0}};
        spec.connectMarks = {{100, 0, 0}};
        spec.codeLayerLines.emplace_back(L"0", host::Point3d(100, 0, 0));
        spec.linkKind = 0;
        spec.attributes = {{L"S401", L"2500"}, {L"SSP1", L"50x50"}, {L"SPP1", L"P,,,,50,0,D"}};
        (void)builder.Place(spec);
        const auto layer = host::FindOrAddLayer(builder.Db(), L"配管_給水");
        ASSERT_TRUE(layer);
        auto record = host::OpenForWrite<host::LayerRecord>(*layer);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    }));
    const host::test::HostcadRun run = Draw("@pick 100,0\n@pick 3000,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Once for the equipment, once for the free point after it, which ends the command.
    const std::string locked = "画層 配管_給水 がﾛｯｸされています、確認してください。";
    const std::size_t first = run.out.find(locked, run.out.find(":100,0,0"));
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(locked, run.out.find(":3000,0,0", first)), std::string::npos)
        << run.out;
    ASSERT_TRUE(fs::exists(Saved())) << run.out;
    EXPECT_EQ(Listing(), "0 KK-001 0,0\nanchor record False\n") << run.out;
}

}  // namespace
}  // namespace tarvo::testing
