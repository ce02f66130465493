// KX_WIRE_ARCDRAW as a user reaches it in hostcad with Tarvo.arx on the sample installation (with
// the option WIRE_ARC_DRAW on) and data/Drawings/wiring_room.dxf (lights at 0,0 and 0,3000): the
// two lights picked (by handle), a click right of them draws the arc wire, its legs out of the lights'
// connection points and one bend between them; Esc leaves the drawing as it was. The saved
// drawing is read back; pictures the script takes during the drag show what the user sees then.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The wiring of the saved drawing: the bends' arcs and the straight pieces' ends.
struct SavedArcWiring {
    std::vector<std::unique_ptr<host::Arc>> bends;
    std::vector<host::StringList> bendAttributes;  // KX_ATTR of each bend reference
    std::vector<std::pair<host::Point3d, host::Point3d>> pieces;
};

class ArcWiringScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
        // The option section of the sample settings (Shift JIS) gets WIRE_ARC_DRAW=ON.
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadBytes(settings);
        const std::string section = "[\xB5\xCC\xDF\xBC\xAE\xDD]\r\n";
        const auto at = text.find(section);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + section.size(), "WIRE_ARC_DRAW=ON\r\n");
        WriteBytes(settings, text);
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out(const std::string& name) const { return Root() / "out" / name; }

    // With a picture name, the host renders the drawing as the script left it into out/.
    host::test::HostcadRun Run(const std::string& wiring, const fs::path& drawing = {},
                               const std::string& picture = {})
    {
        const std::string script =
            "KX_ROOT_WIRING\n@esc\n"
            "@ui \"配線\" 291 select \"電灯コンセント\"\n"
            "@ui \"配線\" 265 select \"電灯\"\n"
            "@ui \"配線\" 276 select \"天井隠ぺい\"\n"
            "@ui \"配線\" 288 set \"2400\"\n" +
            wiring;
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        std::vector<std::string> args{
            "--root", Data().string(), "--open",
            (drawing.empty() ? Data() / "Drawings" / "wiring_room.dxf" : drawing).string(),
            "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Out("arc_wiring.dxf").string()};
        if (!picture.empty()) {
            args.push_back("--render");
            args.push_back(Out(picture).string());
        }
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    static SavedArcWiring WiringOf(host::Database& db)
    {
        SavedArcWiring wiring;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || id.IsErased())
                continue;
            std::array<wchar_t, 260> name{};
            (void)KxComn_GetIDByBlockName(id, name.data());
            const std::wstring_view part(name.data());
            if (part.starts_with(L"RT")) {
                host::Point3d a, b;
                if (RuleComn_rootPoint(id, a, b, false) == 0)
                    wiring.pieces.emplace_back(a, b);
                continue;
            }
            if (!part.starts_with(L"RB"))
                continue;
            wiring.bendAttributes.push_back(
                hostutil::XDataStrings(*reference, L"KX_ATTR").value_or(host::StringList()));
            std::vector<std::unique_ptr<host::Entity>> parts;
            (void)reference->Explode(parts);
            for (auto& member : parts)
                // The hidden-line outline and recovery copies are on the program's own layers.
                if (dynamic_cast<host::Arc*>(member.get()) != nullptr &&
                    !member->Layer().starts_with(L"_KX_"))
                    wiring.bends.emplace_back(static_cast<host::Arc*>(member.release()));
        }
        return wiring;
    }
    // The live connection points of the part's block named part, and how many of them are
    // extended ones.
    static std::pair<int, int> ConnectPointsOf(host::Database& db, std::wstring_view partName)
    {
        std::pair<int, int> counts{0, 0};
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            std::array<wchar_t, 260> name{};
            if (!reference || id.IsErased() || KxComn_GetIDByBlockName(id, name.data()) != 0 ||
                partName != name.data())
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds()) {
                auto point = host::OpenForRead<host::PointEntity>(member);
                if (!point || member.IsErased() || point->Layer() != KXCONECT_LAYER)
                    continue;
                ++counts.first;
                counts.second += hostutil::HasXData(*point, L"KX_EXTEND_CPOINT") ? 1 : 0;
            }
        }
        return counts;
    }
    // The pixel places of the point marks in a drawing picture the host wrote as SVG: the host
    // draws a point entity as a small filled black square.
    static std::set<std::pair<std::string, std::string>> PointMarksIn(const fs::path& svg)
    {
        static const std::regex mark(
            R"re(style=" stroke:none;[^"]*fill:rgb\(0%,0%,0%\)[^"]*" d="M ([0-9.]+) ([0-9.]+) L)re");
        std::set<std::pair<std::string, std::string>> places;
        const std::string text = ReadBytes(svg);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), mark);
             it != std::sregex_iterator(); ++it)
            places.emplace((*it)[1].str(), (*it)[2].str());
        return places;
    }
    // Whether a straight piece runs between the two points (either way).
    static bool Joins(const SavedArcWiring& wiring, const host::Point3d& p, const host::Point3d& q)
    {
        return std::any_of(wiring.pieces.begin(), wiring.pieces.end(), [&](const auto& piece) {
            const auto& [a, b] = piece;
            return (a.DistanceTo(p) < 0.5 && b.DistanceTo(q) < 0.5) ||
                   (b.DistanceTo(p) < 0.5 && a.DistanceTo(q) < 0.5);
        });
    }
    static std::string PiecesText(const SavedArcWiring& wiring)
    {
        std::string text;
        for (const auto& [a, b] : wiring.pieces)
            text += std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(b.x) +
                    "," + std::to_string(b.y) + "; ";
        return text;
    }
};

TEST_F(ArcWiringScriptTest, TwoLightsInLineGetTheArcWireOnTheSideOfTheClick)
{
    // From (0,0) up to (0,3000): direction 90, the arc wire. The click 3000 to the right gives
    // legs 3000 long to the right and a half circle of radius 1500 between them: measured at
    // the bend angle of 90 the drag shows, whatever edit 270 held before (45 here would reach
    // the cursor's line at 45 degrees and make the legs longer).
    // The picture is framed on the two lights and the wire between them.
    const host::test::HostcadRun run =
        Run("@ui \"配線\" 270 set \"45\"\n"
            "KX_WIRE_ARCDRAW\n@pick 3B\n@pick 42\n@move 3000,1500\n@click 3000,1500\n"
            "ZOOM W -1200,-900 4200,3900\n",
            {}, "arc-wiring.png");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Out("arc_wiring.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const SavedArcWiring wiring = WiringOf(saved);
    ASSERT_EQ(wiring.bends.size(), 1u) << run.out;
    const host::Arc& bend = *wiring.bends[0];
    EXPECT_NEAR(bend.Center().DistanceTo({1500, 1500, 0}), 0, 0.5);
    EXPECT_NEAR(bend.Radius(), 1500, 0.5);
    ASSERT_EQ(wiring.bendAttributes.size(), 1u);
    EXPECT_NE(std::find(wiring.bendAttributes[0].begin(), wiring.bendAttributes[0].end(),
                        L"$PAW|1|6|0|99|0|"),
              wiring.bendAttributes[0].end())
        << "the bend is the arc of an arc wire";
    // The arc lies between the lights' connection points, bulging to the right.
    const auto s = bend.StartPoint();
    const auto e = bend.EndPoint();
    ASSERT_TRUE(s && e);
    const auto middle = bend.PointAtParam(bend.StartParam().value() + bend.SweepRad() / 2);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->DistanceTo({3000, 1500, 0}), 0, 0.5);
    ASSERT_EQ(wiring.pieces.size(), 2u);
    // The legs are route pieces between their core points: a light's connection point and the
    // leg's corner, over which the bend lies.
    EXPECT_TRUE(Joins(wiring, {0, 0, 0}, {3000, 0, 0})) << PiecesText(wiring);
    EXPECT_TRUE(Joins(wiring, {0, 3000, 0}, {3000, 3000, 0})) << PiecesText(wiring);
    // Read independently: the drawing audits clean, the drag's block is gone, and the bend and
    // both legs form one route group with the two lights.
    const std::set<std::string> facts = host::test::DescribedFacts(
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "wiring" / "tests" / "check_equipment_wiring.py",
        Out("arc_wiring.dxf"), Out("facts.txt"));
    EXPECT_TRUE(facts.count("audit clean")) << Out("facts.txt");
    EXPECT_TRUE(facts.count("drag blocks 0"));
    EXPECT_TRUE(facts.count("group pieces 3 equipment 0,0 0,3000")) << Out("facts.txt");
    EXPECT_TRUE(fs::exists(Out("arc-wiring.png"))) << run.out;
}

TEST_F(ArcWiringScriptTest, ALightAndThePanelOutOfLineGetTheLShape)
{
    // From the light's (0,0) to the panel's connection point (5700,1500): 14.7 degrees, the L
    // shape. The click below the diagonal takes the first leg along x to (5700,0); the bend
    // there has the shorter leg's 1500 less 0.2 as radius.
    const host::test::HostcadRun run =
        Run("KX_WIRE_ARCDRAW\n@pick 3B\n@pick 4A\n@move 5000,200\n@click 5000,200\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Out("arc_wiring.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const SavedArcWiring wiring = WiringOf(saved);
    ASSERT_EQ(wiring.bends.size(), 1u) << run.out;
    EXPECT_NEAR(wiring.bends[0]->Radius(), 1499.8, 0.5);
    EXPECT_NEAR(wiring.bends[0]->Center().DistanceTo({4200.2, 1499.8, 0}), 0, 0.5);
    ASSERT_EQ(wiring.pieces.size(), 2u) << PiecesText(wiring);
    EXPECT_TRUE(Joins(wiring, {0, 0, 0}, {5700, 0, 0})) << PiecesText(wiring);
    EXPECT_TRUE(Joins(wiring, {5700, 0, 0}, {5700, 1500, 0})) << PiecesText(wiring);
}

TEST_F(ArcWiringScriptTest, ShiftOnlyAsksAgainUnlessTheOptionAllowsTheOtherShape)
{
    // Without ",EX", Shift at the click asks for the point again and the arc wire stays.
    {
        const host::test::HostcadRun run = Run("KX_WIRE_ARCDRAW\n@pick 3B\n@pick 42\n"
                                               "@move 3000,1500\n@click 3000,1500 shift\n"
                                               "@move 3000,1500\n@click 3000,1500\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        auto read = host::dxf::Read(Out("arc_wiring.dxf"));
        ASSERT_TRUE(read);
        host::Database saved(std::move(read->db));
        const SavedArcWiring wiring = WiringOf(saved);
        ASSERT_EQ(wiring.bends.size(), 1u) << run.out;
        EXPECT_NEAR(wiring.bends[0]->Center().DistanceTo({1500, 1500, 0}), 0, 0.5);
    }
    // With ",EX", the L shape of the light and the panel becomes an arc wire: no leg runs to the
    // L's corner (5700,0) any more.
    const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
    std::string text = ReadBytes(settings);
    const auto at = text.find("WIRE_ARC_DRAW=ON\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("WIRE_ARC_DRAW=ON").size(), "WIRE_ARC_DRAW=ON,EX");
    WriteBytes(settings, text);
    const host::test::HostcadRun run = Run("KX_WIRE_ARCDRAW\n@pick 3B\n@pick 4A\n"
                                           "@move 5000,200\n@click 5000,200 shift\n"
                                           "@move 5000,200\n@click 5000,200\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Out("arc_wiring.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const SavedArcWiring wiring = WiringOf(saved);
    EXPECT_FALSE(wiring.pieces.empty()) << run.out;
    for (const auto& [a, b] : wiring.pieces)
        EXPECT_TRUE(a.DistanceTo({5700, 0, 0}) > 0.5 && b.DistanceTo({5700, 0, 0}) > 0.5)
            << PiecesText(wiring);
}

TEST_F(ArcWiringScriptTest, ExtendedConnectionPointsAreBackAfterTheWireAndAfterEscape)
{
    // drawings/arc_wiring_parts.dxf: KK-L1 at (0,0) holds two extended connection points
    // besides its own, KK-L2 at (2000,0) none.
    const fs::path drawing = TestData() / "drawings" / "arc_wiring_parts.dxf";
    const struct {
        const char* what;
        std::string end;
        std::size_t bends;
    } cases[] = {{"a click", "@click 1000,1500\n", 1}, {"Esc", "@esc\n", 0}};
    // A picture of the light's surroundings, taken by the script during the drag and after it,
    // shows its connection point marks: the extended ones (150 above and below its centre) are
    // out of its block while the drag runs.
    const std::string window = "@picture window -400,-400 400,400 ";
    for (const auto& c : cases) {
        const host::test::HostcadRun run =
            Run("KX_WIRE_ARCDRAW\n@pick 3C\n@pick 43\n@move 1000,1500\n" + window +
                    "\"during.svg\"\n" + c.end + window + "\"after.svg\"\n",
                drawing);
        ASSERT_EQ(run.exitCode, 0) << c.what << run.out << run.err;
        const auto during = PointMarksIn(Root() / "root" / "during.svg");
        const auto after = PointMarksIn(Root() / "root" / "after.svg");
        EXPECT_EQ(during.size(), 1u) << c.what << ": only the light's own point during the drag";
        EXPECT_EQ(after.size(), 3u) << c.what << ": its extended points are back after it";
        EXPECT_TRUE(std::includes(after.begin(), after.end(), during.begin(), during.end()))
            << c.what;
        auto read = host::dxf::Read(Out("arc_wiring.dxf"));
        ASSERT_TRUE(read) << c.what;
        host::Database saved(std::move(read->db));
        EXPECT_EQ(ConnectPointsOf(saved, L"KK-L1"), std::make_pair(3, 2)) << c.what;
        EXPECT_EQ(ConnectPointsOf(saved, L"KK-L2"), std::make_pair(1, 0)) << c.what;
        const SavedArcWiring wiring = WiringOf(saved);
        ASSERT_EQ(wiring.bends.size(), c.bends) << c.what << run.out;
        // The wire leaves the light's own connection point at its centre.
        if (c.bends == 1)
            EXPECT_TRUE(Joins(wiring, {0, 0, 0}, {0, 1500, 0})) << PiecesText(wiring);
    }
}

TEST_F(ArcWiringScriptTest, ThePaletteGreysItsBendControlsDuringTheDragAndIsAsBeforeAfterEscape)
{
    // Pictures of the palette the script takes before the command, during the drag and after
    // Esc: during the drag the bend size list and the radius edit are greyed (the angle edit
    // 270 and the other bend controls are hidden in this palette), after it the palette is as
    // it was before.
    const host::test::HostcadRun run =
        Run("@ui \"配線\" 270 set \"45\"\n@picture \"配線\" \"before.png\"\n"
            "KX_WIRE_ARCDRAW\n@pick 3B\n@pick 42\n@move 3000,1500\n"
            "@picture \"配線\" \"during.png\"\n@esc\n@picture \"配線\" \"after.png\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::array<std::string, 3> pictures;
    const std::array<const char*, 3> names{"before.png", "during.png", "after.png"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const fs::path file = Root() / "root" / names[i];
        ASSERT_TRUE(fs::exists(file)) << names[i] << run.out;
        pictures[i] = ReadBytes(file);
    }
    EXPECT_TRUE(pictures[1] != pictures[0]) << "the bend controls are greyed during the drag";
    EXPECT_TRUE(pictures[2] == pictures[0]) << "the palette is as before after Esc";
}

TEST_F(ArcWiringScriptTest, EscapeInTheDragLeavesTheDrawingAsItWas)
{
    const host::test::HostcadRun run =
        Run("KX_WIRE_ARCDRAW\n@pick 3B\n@pick 42\n@move 3000,1500\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Out("arc_wiring.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const SavedArcWiring wiring = WiringOf(saved);
    EXPECT_TRUE(wiring.bends.empty());
    EXPECT_TRUE(wiring.pieces.empty());
}

}  // namespace
}  // namespace tarvo::testing
