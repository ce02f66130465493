// A duct route drawn as a user draws it in hostcad: the test plug-in's KXTEST_MAKE_DUCT sets the
// duct palette and runs the route drag through the route callback list, the script moves the
// cursor and accepts the route's points, Enter ends the drag, and hostcad saves the drawing.
// The saved drawing is read back and audited by an independent reader.
#include "route_drag_scene.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>
#include <regex>
#include <string>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

class RouteContinueHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("", "REDUCER=ON\nSDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\n経路継続=OFF\n"
                            "EL_ROUTE=OFF\n");
        std::error_code error;
        ASSERT_TRUE(tarvo_test::InstallSampleFittingTables(KX_SOURCE_ROOT, Installation() / "Parts",
                                                           error))
            << error.message();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        // hostcad reads its predefined hatch patterns from kx.pat in its system folder, as an
        // installation has it.
        fs::create_directories(Root() / "System");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx.pat",
                      Root() / "System" / "kx.pat", error);
        ASSERT_FALSE(error) << error.message();
        // The route table of 角ダクト 一般 with the size and level items a piece records.
        const std::wstring table = L"一般|角ダクト|S016|KAKU|0|0|1|1|\n"
                                   L"一般|角ダクト|S120|0|6|1|2|1|\n"
                                   L"一般|角ダクト|S121|0|6|1|3|1|\n"
                                   L"一般|角ダクト|S122|0|6|1|4|1|\n"
                                   L"一般|角ダクト|S303|一般|0|0|5|1|\n"
                                   L"一般|角ダクト|S304|0|6|1|6|1|\n"
                                   L"一般|角ダクト|S390|0|6|1|7|1|\n"
                                   L"一般|角ダクト|S401|0|6|1|8|1|\n"
                                   L"一般|角ダクト|S501|A01|0|0|9|1|\n";
        const auto bytes = host::Encode(table, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(Installation() / "Parts" / "経路" / "ダクト" / "角ダクト" / "一般" / "一般.csv",
                   *bytes);
        host::Database drawing = host::Database::CreateDefault();
        ASSERT_TRUE(tarvo_test::AddRouteDragLayers(drawing));
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    // The L route: (0,0), (6000,0), (6000,4000), Enter; the picture into png.
    static std::string LRouteScript(const fs::path& png)
    {
        return "KXTEST_MAKE_DUCT\n\"" + png.string() +
               "\"\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n@move 6000,2000\n"
               "@move 6000,4000\n6000,4000\n\n";
    }
    // Runs the script's drags on drawing and saves the result as saved; hostcad's output.
    std::string RunJob(const fs::path& drawing, const std::string& script, const fs::path& saved)
    {
        WriteBytes(Root() / "job.scr", script);
        // The plug-in takes the launcher's hand-over file when it loads: one for every job.
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const auto result = host::test::RunHostcad(
            {"--root", Root().string(), "--open", drawing.string(), "--load",
             KX_TARVO_MAKE_DUCT_MODULE_PATH, "--script", (Root() / "job.scr").string(),
             "--save-as", saved.string()},
            Root() / "stderr.txt");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        return result.out;
    }
};

// An entity on _KX_TEMP: the block holding it, its DXF type and, for a line, its length (-1 for
// other types).
struct TempEntity {
    std::string block;
    std::string type;
    double length = -1.0;
};

// The facts the describing script prints for a saved drawing.
struct RouteFacts {
    std::map<std::string, std::string> parts;                   // handle -> element name
    std::map<std::string, std::map<std::string, std::string>> attrs;  // handle -> id -> value
    std::map<std::string, std::set<std::string>> paras;         // handle -> KX_DUCTPARA items
    std::map<std::string, std::string> links;                   // handle -> KX_LINK
    std::map<std::string, std::vector<std::pair<double, double>>> connects;
    std::map<std::string, std::vector<std::pair<double, double>>> lengths;
    std::map<std::string, std::set<std::string>> texts;         // handle -> texts in its block
    std::map<std::string, int> hatchLines;                      // handle -> hatch lines in it
    std::map<std::string, int> crossingLines;  // handle -> hatch lines running into a text
    std::vector<std::vector<std::string>> groups;                // members of each group
    std::vector<std::string> groupNames;                         // in the order of groups
    std::map<std::string, int> unnamed;                          // group name -> unnamed flag
    std::vector<TempEntity> tempEntities;                        // what lies on _KX_TEMP
    int entities = -1;
    std::optional<std::array<double, 4>> extents;                // x0, y0, x1, y1 of model space

    std::vector<std::string> HandlesNamed(const std::string& prefix) const
    {
        std::vector<std::string> handles;
        for (const auto& [handle, name] : parts)
            if (name.rfind(prefix, 0) == 0)
                handles.push_back(handle);
        return handles;
    }
    bool HasParaBeginning(const std::string& handle, const std::string& prefix) const
    {
        const auto found = paras.find(handle);
        if (found == paras.end())
            return false;
        for (const std::string& item : found->second)
            if (item.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
};

RouteFacts Describe(const fs::path& drawing, const fs::path& outFile)
{
    RouteFacts facts;
    const fs::path script = fs::path(KX_DUCT_TEST_DATA_DIR) / "describe_duct_route.py";
    if (host::test::RunReaderScript(script, {drawing.string()}, outFile) != 0)
        return facts;
    std::ifstream in(outFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, first, second, third;
        words >> kind >> first;
        if (kind == "part") {
            words >> second;
            facts.parts[first] = second;
        } else if (kind == "attr") {
            words >> second >> third;
            facts.attrs[first][second] = third;
        } else if (kind == "para") {
            std::getline(words >> std::ws, second);
            facts.paras[first].insert(second);
        } else if (kind == "link") {
            words >> second;
            facts.links[first] = second;
        } else if (kind == "connect") {
            double x = 0, y = 0;
            words >> x >> y;
            facts.connects[first].emplace_back(x, y);
        } else if (kind == "length") {
            double x = 0, y = 0;
            words >> x >> y;
            facts.lengths[first].emplace_back(x, y);
        } else if (kind == "text") {
            std::getline(words >> std::ws, second);
            facts.texts[first].insert(second);
        } else if (kind == "hatch") {
            int count = 0;
            words >> count;
            facts.hatchLines[first] = count;
        } else if (kind == "crossing") {
            int count = 0;
            words >> count;
            facts.crossingLines[first] = count;
        } else if (kind == "group") {
            std::vector<std::string> members;
            int count = 0;
            words >> count;
            for (std::string member; words >> member;)
                members.push_back(member);
            facts.groups.push_back(members);
            facts.groupNames.push_back(first);
        } else if (kind == "unnamed") {
            int flag = -1;
            words >> flag;
            facts.unnamed[first] = flag;
        } else if (kind == "temp") {
            TempEntity temp{first, "", -1.0};
            if (!(words >> temp.type >> temp.length))
                temp.type = "unreadable: " + line;
            facts.tempEntities.push_back(temp);
        } else if (kind == "entities") {
            facts.entities = std::stoi(first);
        } else if (kind == "extents") {
            std::array<double, 4> box{};
            box[0] = std::stod(first);
            if (words >> box[1] >> box[2] >> box[3])
                facts.extents = box;
        }
    }
    return facts;
}

// The connection points that meet none of another part within tolerance: the route's free ends.
std::vector<std::pair<double, double>> FreeEndPoints(const RouteFacts& facts, double tolerance)
{
    std::vector<std::pair<double, double>> free;
    for (const auto& [handle, points] : facts.connects)
        for (const auto& [x, y] : points) {
            bool met = false;
            for (const auto& [other, others] : facts.connects)
                for (const auto& [ox, oy] : others)
                    met = met || (other != handle && std::hypot(ox - x, oy - y) <= tolerance);
            if (!met)
                free.emplace_back(x, y);
        }
    return free;
}

// The free ends are the expected points, each met once, within tolerance.
void ExpectFreeEndsAt(const RouteFacts& facts, std::vector<std::pair<double, double>> expected)
{
    const auto free = FreeEndPoints(facts, 0.5);
    EXPECT_EQ(free.size(), expected.size());
    for (const auto& [x, y] : free) {
        const auto found = std::find_if(expected.begin(), expected.end(), [&](const auto& p) {
            return std::hypot(p.first - x, p.second - y) <= 1.0;
        });
        EXPECT_NE(found, expected.end()) << "a free end at " << x << "," << y;
        if (found != expected.end())
            expected.erase(found);
    }
    EXPECT_TRUE(expected.empty()) << expected.size() << " expected free ends not met";
}

// Each group of the saved drawing is anonymous: flagged unnamed, with a "*" name.
void ExpectAnonymousGroups(const RouteFacts& facts)
{
    for (const std::string& name : facts.groupNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.rfind('*', 0), 0u);
        EXPECT_EQ(facts.unnamed.count(name) != 0 ? facts.unnamed.at(name) : -1, 1);
    }
}

// Whatever lies on _KX_TEMP, in model space or in a block, is a line of no length: the drag's
// scratch entities leave nothing visible behind.
void ExpectOnlyDegenerateTempEntities(const RouteFacts& facts)
{
    for (const TempEntity& temp : facts.tempEntities) {
        SCOPED_TRACE(temp.block);
        EXPECT_EQ(temp.type, "LINE");
        EXPECT_GE(temp.length, 0.0) << temp.type;
        EXPECT_LT(temp.length, 1e-3) << temp.type;
    }
}

// The picture the test plug-in writes (800 x 600, fitted to what is drawn: the drawing's extents
// and 5% of their size about them, centred in proportion, Y up) has its ink where the extents
// the independent reader measures map, within a few pixels.
void ExpectInkOverExtents(const fs::path& png, const RouteFacts& facts)
{
    ASSERT_TRUE(facts.extents.has_value()) << "the reader measured the drawing";
    const auto image = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(image) << png;
    ASSERT_EQ(image->Size(), (host::SizePx{800, 600}));
    int left = image->Width(), right = -1, top = image->Height(), bottom = -1;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            if (image->ColorAt(x, y) != host::Rgb{255, 255, 255}) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "the picture is not blank";
    const auto [x0, y0, x1, y1] = *facts.extents;
    const double width = (x1 - x0) * 1.1;
    const double height = (y1 - y0) * 1.1;
    const double scale = std::min(800.0 / width, 600.0 / height);
    const double cx = (x0 + x1) / 2.0;
    const double cy = (y0 + y1) / 2.0;
    constexpr double kSlackPx = 4.0;
    EXPECT_NEAR(left, 400.0 + (x0 - cx) * scale, kSlackPx);
    EXPECT_NEAR(right, 400.0 + (x1 - cx) * scale, kSlackPx);
    EXPECT_NEAR(top, 300.0 - (y1 - cy) * scale, kSlackPx);
    EXPECT_NEAR(bottom, 300.0 - (y0 - cy) * scale, kSlackPx);
}

TEST_F(RouteContinueHostcadTest, AnLShapedRouteIsDrawnAsTwoPiecesAndAnElbowInOneGroup)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const std::string printed =
        RunJob(Root() / "in.dxf", LRouteScript(out / "l_route.png"), out / "l_route.dxf");
    EXPECT_NE(printed.find("KXTEST_MAKE_DUCT: "), std::string::npos) << printed;
    ASSERT_TRUE(fs::exists(out / "l_route.png"));
    EXPECT_GT(fs::file_size(out / "l_route.png"), 1000u);
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {out.string()}, Root() / "audit_l.txt"),
              0)
        << ReadBytes(Root() / "audit_l.txt");

    const RouteFacts l = Describe(out / "l_route.dxf", Root() / "l_facts.txt");
    const std::vector<std::string> pieces = l.HandlesNamed("RTM-");
    const std::vector<std::string> elbows = l.HandlesNamed("RBL");
    ASSERT_EQ(pieces.size(), 2u) << ReadBytes(Root() / "l_facts.txt");
    ASSERT_EQ(elbows.size(), 1u) << ReadBytes(Root() / "l_facts.txt");
    EXPECT_EQ(l.parts.size(), 3u);
    ASSERT_EQ(l.groups.size(), 1u) << "one anonymous route group";
    EXPECT_EQ(std::set<std::string>(l.groups[0].begin(), l.groups[0].end()),
              (std::set<std::string>{pieces[0], pieces[1], elbows[0]}));
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        const auto attrs = l.attrs.find(piece);
        ASSERT_NE(attrs, l.attrs.end());
        EXPECT_EQ(attrs->second.at("S121"), "400");
        EXPECT_EQ(attrs->second.at("S122"), "300");
        EXPECT_EQ(attrs->second.at("S401"), "2500");
        const std::string link = l.links.count(piece) != 0 ? l.links.at(piece) : "";
        EXPECT_EQ(std::count(link.begin(), link.end(), '|'), 11) << link;
        EXPECT_EQ(link.rfind("2|角ダクト|", 0), 0u) << link;
        // 低圧 亜鉛鉄板 is a hatched type.
        EXPECT_TRUE(l.HasParaBeginning(piece, "材質:3"));
        EXPECT_TRUE(l.HasParaBeginning(piece, "Hatch:ANSI31"));
        EXPECT_GT(l.hatchLines.count(piece) != 0 ? l.hatchLines.at(piece) : 0, 0)
            << "a piece of material 3 is drawn hatched";
        // The hatch is cut back around the piece's size texts.
        ASSERT_EQ(l.crossingLines.count(piece), 1u);
        EXPECT_EQ(l.crossingLines.at(piece), 0);
    }
    EXPECT_TRUE(l.texts.count(pieces[0]) != 0 || l.texts.count(pieces[1]) != 0)
        << "a piece long enough carries its texts";
    // S304 is the centre-to-centre length: the first piece's runs to the elbow's insertion point
    // (6000), the second's from it (4000), though their drawn ends are the elbow's arms.
    const bool firstAtOrigin = l.connects.count(pieces[0]) != 0 &&
                               std::any_of(l.connects.at(pieces[0]).begin(),
                                           l.connects.at(pieces[0]).end(), [](const auto& p) {
                                               return std::hypot(p.first, p.second) < 0.5;
                                           });
    const std::string& first = firstAtOrigin ? pieces[0] : pieces[1];
    const std::string& second = firstAtOrigin ? pieces[1] : pieces[0];
    EXPECT_EQ(l.attrs.at(first).at("S304"), "6000");
    EXPECT_EQ(l.attrs.at(second).at("S304"), "4000");
    // Their length points span the same lengths.
    for (const auto& [piece, length] : {std::pair{first, 6000.0}, std::pair{second, 4000.0}}) {
        const auto found = l.lengths.find(piece);
        ASSERT_NE(found, l.lengths.end()) << piece;
        const auto& points = found->second;
        ASSERT_EQ(points.size(), 2u) << piece;
        EXPECT_NEAR(std::hypot(points[1].first - points[0].first,
                               points[1].second - points[0].second),
                    length, 0.01)
            << piece;
    }
    // The use, size and height texts stand on a piece with room for them: longer than
    // 0.8 x 250 x 27 characters = 5400 at 1:100. The first piece is 5600 long; the second,
    // 3600 from the elbow's arm, has no room and no texts.
    EXPECT_EQ(l.texts.count(first) != 0 ? l.texts.at(first) : std::set<std::string>{},
              (std::set<std::string>{"一般", "400X300", "FL+2500"}));
    EXPECT_EQ(l.texts.count(second), 0u);
    const std::string& elbow = elbows[0];
    for (const char* item : {"複線PG:LJD12", "VsNo:", "ARM1:", "ARM2:", "A2:90"}) {
        EXPECT_TRUE(l.HasParaBeginning(elbow, item)) << item;
    }
    EXPECT_GT(l.hatchLines.count(elbow) != 0 ? l.hatchLines.at(elbow) : 0, 0);
    // The pieces meet the elbow; the route's two ends are free.
    ExpectFreeEndsAt(l, {{0.0, 0.0}, {6000.0, 4000.0}});
    ExpectOnlyDegenerateTempEntities(l);
    ExpectAnonymousGroups(l);
    // The drawing ends where the duct does: the start's end line at x 0, the flanged sides
    // 225 beside the axes, the last piece's end line at y 4000; nothing the preview drew on the
    // way is left in a piece.
    ASSERT_TRUE(l.extents.has_value());
    const std::array<double, 4> ductBox{0.0, -225.0, 6225.0, 4000.0};
    for (std::size_t i = 0; i < ductBox.size(); ++i) {
        EXPECT_NEAR((*l.extents)[i], ductBox[i], 1.0) << i;
    }
    ExpectInkOverExtents(out / "l_route.png", l);

    // Read and written again, the drawing keeps every entity.
    {
        auto read = host::dxf::Read(out / "l_route.dxf");
        ASSERT_TRUE(read);
        ASSERT_TRUE(host::dxf::Write(read->db, Root() / "l_again.dxf"));
        EXPECT_EQ(Describe(Root() / "l_again.dxf", Root() / "again_facts.txt").entities,
                  l.entities);
    }
}

// With Shift held, the end-pick check is on: a pick on the middle of the L route's first piece,
// well away from its free end, branches there. The run from (3000,0) to (3000,3000) splits the
// piece at a tee; the corner elbow and the piece beyond it stay the same objects, and the route
// is one group of six.
TEST_F(RouteContinueHostcadTest, ABranchPickedWithShiftOnTheMiddleOfAPieceSplitsItAtATee)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    (void)RunJob(Root() / "in.dxf", LRouteScript(out / "l_route.png"), out / "l_route.dxf");
    const RouteFacts l = Describe(out / "l_route.dxf", Root() / "l_facts.txt");
    const std::vector<std::string> pieces = l.HandlesNamed("RTM-");
    const std::vector<std::string> elbows = l.HandlesNamed("RBL");
    ASSERT_EQ(pieces.size(), 2u) << ReadBytes(Root() / "l_facts.txt");
    ASSERT_EQ(elbows.size(), 1u);

    const std::string run = "KXTEST_MAKE_DUCT\n\"" + (out / "tee_route.png").string() +
                            "\"\n@click 3000,0 shift\n@move 3000,1500\n@move 3000,3000\n"
                            "3000,3000\n\n";
    const std::string printed = RunJob(out / "l_route.dxf", run, out / "tee_route.dxf");
    EXPECT_NE(printed.find("KXTEST_MAKE_DUCT: "), std::string::npos) << printed;
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {out.string()}, Root() / "audit_tee.txt"),
              0)
        << ReadBytes(Root() / "audit_tee.txt");
    const RouteFacts tee = Describe(out / "tee_route.dxf", Root() / "tee_facts.txt");
    const std::vector<std::string> tees = tee.HandlesNamed("RBT");
    ASSERT_EQ(tees.size(), 1u) << printed << ReadBytes(Root() / "tee_facts.txt");
    EXPECT_TRUE(tee.HasParaBeginning(tees[0], "複線PG:LJD141") ||
                tee.HasParaBeginning(tees[0], "複線PG:LJD140"));
    EXPECT_EQ(tee.HandlesNamed("RBL"), elbows) << "the corner elbow is kept, and no other made";
    EXPECT_EQ(tee.HandlesNamed("RTM-").size(), 4u);
    EXPECT_EQ(tee.parts.size(), 6u);
    // The piece along the bottom is split; the upright one is the same object.
    for (const std::string& piece : pieces) {
        const auto& points = l.connects.at(piece);
        const bool bottom = std::all_of(points.begin(), points.end(),
                                        [](const auto& p) { return std::fabs(p.second) < 0.5; });
        EXPECT_EQ(tee.parts.count(piece), bottom ? 0u : 1u) << piece;
    }
    ASSERT_EQ(tee.groups.size(), 1u);
    std::set<std::string> everything;
    for (const auto& [handle, name] : tee.parts)
        everything.insert(handle);
    EXPECT_EQ(std::set<std::string>(tee.groups[0].begin(), tee.groups[0].end()), everything);
    EXPECT_EQ(tee.groups[0].size(), 6u);
    ExpectAnonymousGroups(tee);
    ExpectFreeEndsAt(tee, {{0.0, 0.0}, {6000.0, 4000.0}, {3000.0, 3000.0}});
    ExpectOnlyDegenerateTempEntities(tee);
    ExpectInkOverExtents(out / "tee_route.png", tee);
}

// Without Shift, a pick on the middle of a piece that has a free end starts the route at that
// end: the L route's first piece, picked at (3000,0), continues from (0,0) with an elbow there,
// and the elbow at the corner and the piece beyond it stay as they were.
TEST_F(RouteContinueHostcadTest, APickOnAPieceWithAFreeEndContinuesTheRouteFromThatEnd)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    (void)RunJob(Root() / "in.dxf", LRouteScript(out / "l_route.png"), out / "l_route.dxf");
    const RouteFacts l = Describe(out / "l_route.dxf", Root() / "l_facts.txt");
    const std::vector<std::string> elbows = l.HandlesNamed("RBL");
    ASSERT_EQ(elbows.size(), 1u);
    ASSERT_EQ(l.HandlesNamed("RTM-").size(), 2u);

    const std::string run = "KXTEST_MAKE_DUCT\n\"" + (out / "on_piece.png").string() +
                            "\"\n@click 3000,0\n@move 3000,1500\n@move 3000,3000\n3000,3000\n\n";
    const std::string printed = RunJob(out / "l_route.dxf", run, out / "on_piece.dxf");
    EXPECT_NE(printed.find("KXTEST_MAKE_DUCT: "), std::string::npos) << printed;
    const RouteFacts after = Describe(out / "on_piece.dxf", Root() / "on_piece_facts.txt");
    EXPECT_TRUE(after.HandlesNamed("RBT").empty()) << ReadBytes(Root() / "on_piece_facts.txt");
    const std::vector<std::string> elbowsAfter = after.HandlesNamed("RBL");
    ASSERT_EQ(elbowsAfter.size(), 2u) << ReadBytes(Root() / "on_piece_facts.txt");
    EXPECT_EQ(after.HandlesNamed("RTM-").size(), 3u);
    EXPECT_EQ(after.parts.count(elbows[0]), 1u) << "the corner elbow is kept";
    const std::string& newElbow = elbowsAfter[0] == elbows[0] ? elbowsAfter[1] : elbowsAfter[0];
    for (const auto& [x, y] : after.connects.at(newElbow)) {
        EXPECT_LT(std::hypot(x, y), 400.0) << "the new elbow stands at the free end";
    }
    ASSERT_EQ(after.groups.size(), 1u);
    EXPECT_EQ(after.groups[0].size(), 5u);
    // The far end of the kept piece stays free; the new run's end is the other free end.
    const auto free = FreeEndPoints(after, 0.5);
    EXPECT_EQ(free.size(), 2u);
    EXPECT_EQ(std::count_if(free.begin(), free.end(),
                            [](const auto& p) {
                                return std::hypot(p.first - 6000.0, p.second - 4000.0) <= 1.0;
                            }),
              1);
    ExpectOnlyDegenerateTempEntities(after);
}

// A run continued from the free end of the L route at (0,0) towards (3000,3000), the cursor
// resting there as the point is typed: the diagonal piece ends where the typed point says, its
// length 3000 x sqrt(2) from the end it continues, not the 50-step the cursor was held to.
TEST_F(RouteContinueHostcadTest, ARunFromAFreeEndEndsAtTheTypedPoint)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    (void)RunJob(Root() / "in.dxf", LRouteScript(out / "l_route.png"), out / "l_route.dxf");
    const std::string run = "KXTEST_MAKE_DUCT\n\"" + (out / "diagonal.png").string() +
                            "\"\n@click 3000,0\n@move 1500,1500\n@move 3000,3000\n3000,3000\n\n";
    const std::string printed = RunJob(out / "l_route.dxf", run, out / "diagonal.dxf");
    EXPECT_NE(printed.find("KXTEST_MAKE_DUCT: "), std::string::npos) << printed;
    const RouteFacts after = Describe(out / "diagonal.dxf", Root() / "diagonal_facts.txt");
    std::vector<std::string> diagonal;
    for (const std::string& piece : after.HandlesNamed("RTM-")) {
        const auto& points = after.connects.at(piece);
        if (std::any_of(points.begin(), points.end(), [](const auto& p) {
                return p.first > 1000.0 && std::fabs(p.first - p.second) < 1.0;
            }))
            diagonal.push_back(piece);
    }
    ASSERT_EQ(diagonal.size(), 1u) << ReadBytes(Root() / "diagonal_facts.txt");
    const auto& connects = after.connects.at(diagonal[0]);
    ASSERT_EQ(connects.size(), 2u);
    const auto far = std::max_element(connects.begin(), connects.end());
    EXPECT_NEAR(far->first, 3000.0, 0.01);
    EXPECT_NEAR(far->second, 3000.0, 0.01);
    const auto& lengths = after.lengths.at(diagonal[0]);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(std::hypot(lengths[1].first - lengths[0].first,
                           lengths[1].second - lengths[0].second),
                3000.0 * std::sqrt(2.0), 0.01);
    EXPECT_NEAR(std::stod(after.attrs.at(diagonal[0]).at("S304")), 3000.0 * std::sqrt(2.0), 0.01);
    ExpectFreeEndsAt(after, {{3000.0, 3000.0}, {6000.0, 4000.0}});
    ExpectOnlyDegenerateTempEntities(after);
}

// A route ended on the middle of a straight piece with free ends while the end-pick check is on
// (Shift held; the step-by-step route command has it on too): the piece's ends are refused, so
// the piece is split at a tee the new route comes into, and the new route and both halves of the
// piece stay. (Without the check the piece counts as open and the join is an elbow at the
// corner.) The run (0,0)-(6000,0), then (3000,3000) down to a pick on (3000,0).
TEST_F(RouteContinueHostcadTest, ARouteEndedWithShiftOnTheMiddleOfAFreePieceSplitsItAtATee)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const std::string straight = "KXTEST_MAKE_DUCT\n\"" + (out / "run.png").string() +
                                 "\"\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n\n";
    (void)RunJob(Root() / "in.dxf", straight, out / "run.dxf");
    const RouteFacts before = Describe(out / "run.dxf", Root() / "run_facts.txt");
    ASSERT_EQ(before.HandlesNamed("RTM-").size(), 1u) << ReadBytes(Root() / "run_facts.txt");

    const std::string branch = "KXTEST_MAKE_DUCT\n\"" + (out / "met.png").string() +
                               "\"\n3000,3000\n@move 3000,1500\n@move 3000,0\n"
                               "@click 3000,0 shift\n\n";
    const std::string printed = RunJob(out / "run.dxf", branch, out / "met.dxf");
    const RouteFacts met = Describe(out / "met.dxf", Root() / "met_facts.txt");
    const std::vector<std::string> tees = met.HandlesNamed("RBT");
    ASSERT_EQ(tees.size(), 1u) << printed << ReadBytes(Root() / "met_facts.txt");
    EXPECT_TRUE(met.HandlesNamed("RBL").empty()) << "no elbow";
    EXPECT_EQ(met.HandlesNamed("RTM-").size(), 3u);
    ASSERT_EQ(met.groups.size(), 1u);
    EXPECT_EQ(met.groups[0].size(), 4u);
    ExpectFreeEndsAt(met, {{0.0, 0.0}, {6000.0, 0.0}, {3000.0, 3000.0}});
    ExpectOnlyDegenerateTempEntities(met);
}

// Without the end-pick check the same free piece is an open target: the join is an elbow at the
// corner, the piece keeps its end farther from the corner (its first end when both are as far)
// and the half beyond the corner goes; the route is the piece, the elbow and the new run.
TEST_F(RouteContinueHostcadTest, ARouteEndedOnTheMiddleOfAFreePieceTurnsIntoItAtAnElbow)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const std::string straight = "KXTEST_MAKE_DUCT\n\"" + (out / "run.png").string() +
                                 "\"\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n\n";
    (void)RunJob(Root() / "in.dxf", straight, out / "run.dxf");
    const std::string branch = "KXTEST_MAKE_DUCT\n\"" + (out / "met.png").string() +
                               "\"\n3000,3000\n@move 3000,1500\n@move 3000,0\n@click 3000,0\n\n";
    const std::string printed = RunJob(out / "run.dxf", branch, out / "met.dxf");
    const RouteFacts met = Describe(out / "met.dxf", Root() / "met_facts.txt");
    EXPECT_TRUE(met.HandlesNamed("RBT").empty()) << "no tee";
    ASSERT_EQ(met.HandlesNamed("RBL").size(), 1u) << printed << ReadBytes(Root() / "met_facts.txt");
    EXPECT_EQ(met.HandlesNamed("RTM-").size(), 2u) << ReadBytes(Root() / "met_facts.txt");
    ExpectFreeEndsAt(met, {{0.0, 0.0}, {3000.0, 3000.0}});
    ExpectOnlyDegenerateTempEntities(met);
}

// A branch from the middle of a piece joined at both ends splits the piece at a tee without
// Shift, as the piece has no free end to continue from: the U route (0,4000), (0,0), (6000,0),
// (6000,4000), then a run from (3000,0) to (3000,3000).
TEST_F(RouteContinueHostcadTest, ABranchFromAPieceJoinedAtBothEndsSplitsItAtATee)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const std::string u = "KXTEST_MAKE_DUCT\n\"" + (out / "u_route.png").string() +
                          "\"\n0,4000\n@move 0,2000\n@move 0,0\n0,0\n@move 3000,0\n"
                          "@move 6000,0\n6000,0\n@move 6000,2000\n@move 6000,4000\n6000,4000\n\n";
    (void)RunJob(Root() / "in.dxf", u, out / "u_route.dxf");
    const RouteFacts before = Describe(out / "u_route.dxf", Root() / "u_facts.txt");
    const std::vector<std::string> pieces = before.HandlesNamed("RTM-");
    const std::vector<std::string> elbows = before.HandlesNamed("RBL");
    ASSERT_EQ(pieces.size(), 3u) << ReadBytes(Root() / "u_facts.txt");
    ASSERT_EQ(elbows.size(), 2u);

    const std::string second = "KXTEST_MAKE_DUCT\n\"" + (out / "tee_route.png").string() +
                               "\"\n@click 3000,0\n@move 3000,1500\n@move 3000,3000\n3000,3000\n\n";
    const std::string printedTee = RunJob(out / "u_route.dxf", second, out / "tee_route.dxf");
    EXPECT_NE(printedTee.find("KXTEST_MAKE_DUCT: "), std::string::npos) << printedTee;
    ASSERT_TRUE(fs::exists(out / "tee_route.png"));
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {out.string()}, Root() / "audit_tee.txt"),
              0)
        << ReadBytes(Root() / "audit_tee.txt");
    const RouteFacts tee = Describe(out / "tee_route.dxf", Root() / "tee_facts.txt");
    const std::vector<std::string> tees = tee.HandlesNamed("RBT");
    ASSERT_EQ(tees.size(), 1u) << printedTee << ReadBytes(Root() / "tee_facts.txt");
    EXPECT_TRUE(tee.HasParaBeginning(tees[0], "複線PG:LJD141") ||
                tee.HasParaBeginning(tees[0], "複線PG:LJD140"));
    EXPECT_EQ(tee.HandlesNamed("RTM-").size(), 5u);
    ASSERT_EQ(tee.groups.size(), 1u);
    EXPECT_EQ(tee.groups[0].size(), 8u);
    // The elbows and the two upright pieces are the same objects; the bottom piece is split.
    for (const std::string& elbow : elbows) {
        EXPECT_EQ(tee.parts.count(elbow), 1u) << elbow;
    }
    for (const std::string& piece : pieces) {
        const auto& points = before.connects.at(piece);
        const bool bottom = std::all_of(points.begin(), points.end(),
                                        [](const auto& p) { return std::fabs(p.second) < 0.5; });
        EXPECT_EQ(tee.parts.count(piece), bottom ? 0u : 1u) << piece;
    }
    ExpectFreeEndsAt(tee, {{0.0, 4000.0}, {6000.0, 4000.0}, {3000.0, 3000.0}});
    ExpectOnlyDegenerateTempEntities(tee);
}

}  // namespace
}  // namespace tarvo::testing
