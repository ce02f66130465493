// A flexible-duct route drawn as a user draws it in hostcad: KX_MAKE_KATOU from the test
// plug-in's palette (丸ダクト フレキ アルミ, D 150, FL 2500, the settings' REDUCER "OFF", the
// pieces' attribute template as the preview tag), started at an empty point of the drawing, three
// points accepted - the second collinear with the first, the third turned 90 degrees - and the
// drag ended with Esc. hostcad saves the drawing and pictures it; the saved drawing is audited and
// read back by an independent reader. The same drag in a section drawing linked to a plan, started
// on a piece of the section: the segment undone with the drag's U erases its counterpart in the
// plan. A route drawn in the section on from a section piece linked to a plan piece, rising at
// its end, gets its plan counterparts, linked both ways across the two saved drawings, and the
// plan's 3D view one hand-over per committed point. The same route drawn with the plug-in itself
// (Tarvo.arx), from the flexible-duct palette window in a section that the section tool
// (KxSectionSteps.arx, KXSECTIONOF) paired with the plan, gets the same three counterparts and
// no more; both saved drawings audit clean.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

// The attribute template the palette's preview tag names for the route's pieces: the items of a
// round flexible duct, the sizes and level filled in by the commit.
constexpr wchar_t kScriptPieceTemplate[] = L"フレキ管|丸ダクト|S016|MARU|0|0|1|1|\r\n"
                                     L"フレキ管|丸ダクト|S120|0|6|1|2|1|\r\n"
                                     L"フレキ管|丸ダクト|S303|一般|0|0|3|1|\r\n"
                                     L"フレキ管|丸ダクト|S304|0|6|1|4|1|\r\n"
                                     L"フレキ管|丸ダクト|S401|0|6|1|5|1|\r\n";
constexpr char kScriptPieceTemplateTag[] =
    "C:\\kx\\Parts\\経路\\vez配管\\丸ダクト\\フレキ\\フレキシブルダクト\\アルミ\\フレキ管.csv";

// What the describing reader prints for one block reference of model space.
struct DrawnPart {
    std::string element;                      // KX_ELEMENT name
    std::string nameField;                    // the part-name field of KX_ATTR
    std::map<std::string, std::string> attrs; // KX_ATTR items by ID
    std::string link;                         // KX_LINK strings joined by "|"
};

struct DrawnGroup {
    std::string name;
    std::vector<std::string> members;  // handles
    int unnamed = 0;
};

struct DrawnRoute {
    std::map<std::string, DrawnPart> parts;  // by handle
    std::vector<DrawnGroup> groups;
};

DrawnRoute ReadFacts(const std::set<std::string>& facts)
{
    DrawnRoute route;
    std::map<std::string, int> unnamed;
    for (const std::string& fact : facts) {
        std::istringstream in(fact);
        std::string kind;
        std::string handle;
        in >> kind >> handle;
        std::string rest;
        std::getline(in >> std::ws, rest);
        if (kind == "part") {
            route.parts[handle].element = rest;
        } else if (kind == "name") {
            route.parts[handle].nameField = rest;
        } else if (kind == "attr") {
            const auto space = rest.find(' ');
            route.parts[handle].attrs[rest.substr(0, space)] =
                space == std::string::npos ? std::string() : rest.substr(space + 1);
        } else if (kind == "link") {
            route.parts[handle].link = rest;
        } else if (kind == "group") {
            DrawnGroup group{handle, {}, 0};
            std::istringstream members(rest);
            int count = 0;
            members >> count;
            for (std::string member; members >> member;)
                group.members.push_back(member);
            route.groups.push_back(std::move(group));
        } else if (kind == "unnamed") {
            unnamed[handle] = std::stoi(rest);
        }
    }
    for (DrawnGroup& group : route.groups)
        group.unnamed = unnamed[group.name];
    return route;
}

// The KX_LINK field at index (0 the kind), empty when there is none.
std::string LinkField(const std::string& link, std::size_t index)
{
    std::vector<std::string> fields;
    std::istringstream in(link);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(field);
    return index < fields.size() ? fields[index] : std::string();
}

class KDuctRouteScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("", "REDUCER=OFF\n");
        std::error_code error;
        // The route tables, and the fitting tables the corner and tee previews name.
        for (const char* folder : {"経路", "経路部品"}) {
            fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path(folder),
                     Installation() / "Parts" / fs::u8path(folder), fs::copy_options::recursive,
                     error);
            ASSERT_FALSE(error) << error.message();
        }
        const auto piece = host::Encode(kScriptPieceTemplate, host::TextEncoding::Cp932);
        ASSERT_TRUE(piece);
        WriteBytes(Installation() / "Parts" / "経路" / "vez配管" / "丸ダクト" / "フレキ" /
                       "フレキシブルダクト" / "アルミ" / "フレキ管.csv",
                   *piece);
        // hostcad reads its predefined hatch patterns from kx.pat in its system folder.
        fs::create_directories(Root() / "System");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx.pat",
                      Root() / "System" / "kx.pat", error);
        ASSERT_FALSE(error) << error.message();
        // An empty drawing with the route layers.
        host::Database drawing = host::Database::CreateDefault();
        { kxcomn_test::RouteDrawingBuilder layers(drawing); }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    // The route 0,0 -> 3000,0 -> 6000,0 -> 6000,3000, each point moved to and then clicked; the
    // route list printed after each accepted point; Esc ends the drag and the drawing is
    // pictured. hostcad's output.
    std::string DrawRoute(const fs::path& saved, const fs::path& picture)
    {
        std::string points;
        for (const char* point : {"3000,0", "6000,0", "6000,3000"})
            points += AcceptedPoint(point);
        return DrawRoute(points, saved, picture);
    }

    // A point moved to, clicked, and the route list printed after it.
    static std::string AcceptedPoint(const char* point)
    {
        return std::string("@move ") + point + "\n@click " + point + "\n'KXTEST_KATOU_ROUTE\n";
    }

    // The route from 0,0 on through the script's points (and whatever else it holds).
    std::string DrawRoute(const std::string& points, const fs::path& saved,
                          const fs::path& picture)
    {
        std::string script = std::string("KXTEST_KATOU_PALETTE\nKXTEST_KATOU_TAG\n\"") +
                             kScriptPieceTemplateTag + "\"\nKX_MAKE_KATOU\n@move 0,0\n@click 0,0\n";
        script += points;
        script += "@key ESC\n@picture drawing \"" + picture.string() + "\"\n";
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const auto result = host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_KATOU_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             saved.string()},
            Root() / "stderr.txt");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        return result.out;
    }
};

// The shape selection the drag holds at each route list printed.
std::vector<int> ShapeSelections(const std::string& output)
{
    const std::regex line("KXTEST_KATOU: route [^\\n]* shape (\\d+)");
    std::vector<int> selections;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
         it != std::sregex_iterator(); ++it)
        selections.push_back(std::stoi((*it)[1].str()));
    return selections;
}

// The route list after each accepted point: "route n parts NAME ... undo n", and the undo list's
// length at each.
std::vector<std::vector<std::string>> RouteLists(const std::string& output,
                                                 std::vector<int>& undoLengths)
{
    const std::regex line("KXTEST_KATOU: route (\\d+) parts([^\\n]*) undo (\\d+)");
    std::vector<std::vector<std::string>> lists;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
         it != std::sregex_iterator(); ++it) {
        std::vector<std::string> names;
        std::istringstream in((*it)[2].str());
        for (std::string name; in >> name;)
            names.push_back(name);
        lists.push_back(std::move(names));
        undoLengths.push_back(std::stoi((*it)[3].str()));
    }
    return lists;
}

TEST_F(KDuctRouteScriptTest, ThreeSegmentsMergeTheCollinearOneIntoOneGroupWithTheirRecords)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const fs::path saved = out / "flex_route.dxf";
    const fs::path picture = out / "flex_route.png";
    const std::string output = DrawRoute(saved, picture);
    ASSERT_TRUE(fs::exists(saved)) << output;

    // The palette's route list: one piece after the first point; the collinear second segment
    // merges into it (REDUCER "OFF", the same D 150), so the list still ends in one piece; the
    // turn adds the corner's part(s) and the new piece.
    std::vector<int> undoLengths;
    const std::vector<std::vector<std::string>> lists = RouteLists(output, undoLengths);
    ASSERT_EQ(lists.size(), 3u) << output;
    const auto pieces = [](const std::vector<std::string>& names) {
        return std::count_if(names.begin(), names.end(),
                             [](const std::string& name) { return name.rfind("RT", 0) == 0; });
    };
    EXPECT_EQ(pieces(lists[0]), 1) << output;
    EXPECT_EQ(pieces(lists[1]), 1) << output;
    EXPECT_EQ(lists[1].size(), lists[0].size()) << output;
    EXPECT_GT(lists[2].size(), lists[1].size()) << output;
    EXPECT_EQ(pieces(lists[2]), 2) << output;
    // The undo list holds each part made since the first piece; the merged piece takes the place
    // of the one it replaced.
    EXPECT_EQ(undoLengths, (std::vector<int>{1, 1, static_cast<int>(lists[2].size())})) << output;

    // The drawing audits clean and its picture shows something.
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {out.string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
    ASSERT_TRUE(fs::exists(picture)) << output;
    EXPECT_GT(fs::file_size(picture), 1000u);

    const std::set<std::string> facts = host::test::DescribedFacts(
        fs::path(KX_DUCT_TEST_DATA_DIR) / "describe_flex_route.py", saved, Root() / "facts.txt");
    ASSERT_FALSE(facts.empty()) << ReadBytes(Root() / "facts.txt");
    const DrawnRoute route = ReadFacts(facts);

    // Two straight pieces in the drawing (the merged one and the turned one), every drawn part
    // in one new anonymous group and in no other.
    std::vector<std::string> pieceHandles;
    std::vector<std::string> symbolHandles;
    for (const auto& [handle, part] : route.parts)
        (part.element.rfind("RT", 0) == 0 ? pieceHandles : symbolHandles).push_back(handle);
    EXPECT_EQ(pieceHandles.size(), 2u) << ReadBytes(Root() / "facts.txt");
    // The merged piece runs the 6000 of both collinear segments, the turned one its 3000.
    std::multiset<std::string> lengths;
    for (const std::string& handle : pieceHandles) {
        const auto& attrs = route.parts.at(handle).attrs;
        lengths.insert(attrs.count("S304") != 0 ? attrs.at("S304") : "(none)");
    }
    EXPECT_EQ(lengths, (std::multiset<std::string>{"3000", "6000"}));
    ASSERT_EQ(route.groups.size(), 1u) << ReadBytes(Root() / "facts.txt");
    const DrawnGroup& group = route.groups.front();
    EXPECT_EQ(group.unnamed, 1) << group.name;
    EXPECT_EQ(group.name.rfind("*A", 0), 0u) << group.name;
    const std::set<std::string> members(group.members.begin(), group.members.end());
    for (const auto& [handle, part] : route.parts) {
        SCOPED_TRACE(handle + " " + part.element);
        EXPECT_EQ(members.count(handle), 1u);
    }
    EXPECT_EQ(members.size(), route.parts.size());

    // Records of a plain route: level at P 2500 without slope, the flexible-duct mark, the use
    // name in the name field, the route line kind 2 of 丸ダクト フレキ; $P01 on every symbol.
    for (const auto& [handle, part] : route.parts) {
        SCOPED_TRACE(handle + " " + part.element);
        const auto attr = [&part](const char* id) {
            const auto found = part.attrs.find(id);
            return found == part.attrs.end() ? std::string("(none)") : found->second;
        };
        EXPECT_EQ(LinkField(part.link, 0), "2");
        EXPECT_EQ(LinkField(part.link, 1), "丸ダクト");
        EXPECT_EQ(LinkField(part.link, 2), "フレキ");
        EXPECT_EQ(attr("S401"), "2500");
        EXPECT_EQ(attr("$P0K"), "1");
        EXPECT_EQ(attr("STYP"), "フレキシブルダクト");
        EXPECT_EQ(attr("SZAI"), "アルミ");
        EXPECT_EQ(attr("S458"), "アルミ") << "no code in the attribute-ID table: the text";
        if (part.element.rfind("RT", 0) == 0) {
            EXPECT_EQ(attr("S402"), "0.0");
            EXPECT_EQ(attr("S120"), "150");
            EXPECT_EQ(part.nameField, "フレキ");
        } else {
            EXPECT_EQ(attr("$P01"), "1");
        }
    }
}

// The shape list chosen while a segment is dragged reaches the drag when that segment is
// committed, not before: the route list printed after each point shows the selection the drag
// holds.
TEST_F(KDuctRouteScriptTest, ACommittedSegmentTakesTheShapeListChosenDuringItsDrag)
{
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const std::string choose1 = "'KXTEST_KATOU_SHAPE\n1\n'KXTEST_KATOU_ROUTE\n";
    const std::string choose0 = "'KXTEST_KATOU_SHAPE\n0\n'KXTEST_KATOU_ROUTE\n";
    const std::string points = AcceptedPoint("3000,0") + choose1 + AcceptedPoint("3000,3000") +
                               choose0 + AcceptedPoint("6000,3000");
    const std::string output = DrawRoute(points, out / "shape.dxf", out / "shape.png");
    EXPECT_EQ(ShapeSelections(output), (std::vector<int>{0, 0, 1, 1, 0})) << output;
}

TEST_F(KDuctRouteScriptTest, AnUndoneSegmentInASectionTakesItsCounterpartInThePlanWithIt)
{
    // The plan: the counterpart the test links to the section's segment, and a piece beside it.
    std::string counterpartHandle;
    std::string besideHandle;
    {
        host::Database plan = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(plan);
        const host::ObjectId counterpart =
            builder.Piece(L"RT-0101", {0, 0, 0}, {3000, 0, 0}, 2, {{L"S016", L"MARU"}});
        const host::ObjectId beside =
            builder.Piece(L"RT-0102", {0, 5000, 0}, {3000, 5000, 0}, 2, {{L"S016", L"MARU"}});
        counterpartHandle = host::ToUtf8(counterpart.GetHandle().ToText());
        besideHandle = host::ToUtf8(beside.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(plan, Root() / "plan.dxf"));
    }
    // The section: the piece the route starts from, at level 2500.
    {
        host::Database section = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(section);
        (void)builder.Piece(L"RT-0001", {-2000, 2500, 0}, {0, 2500, 0}, 2,
                            {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"},
                             {L"$P0K", L"1"}});
        ASSERT_TRUE(host::dxf::Write(section, Root() / "section.dxf"));
    }
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const fs::path planSaved = out / "plan_after.dxf";

    // hostcad opens the plan; the section drawing, opened after it, is current. The route starts
    // on the section's piece, runs on in line with it (merged into it) and rises 2000; the rising
    // segment, linked to the plan's counterpart, is undone with U.
    const std::string script =
        "@open \"" + (Root() / "section.dxf").string() + "\"\n" +
        "KXTEST_KATOU_PALETTE\nKXTEST_KATOU_TAG\n\"" + kScriptPieceTemplateTag + "\"\n" +
        "KXTEST_KATOU_PLAN\nplan.dxf\n" +
        "KX_MAKE_KATOU\n@move 0,2500\n@click 0,2500\n@move 3000,2500\n@click 3000,2500\n" +
        "@move 3000,4500\n@click 3000,4500\n'KXTEST_KATOU_ROUTE\n" +
        "'KXTEST_KATOU_LINKLAST\n" + counterpartHandle + "\n" +
        "U\n'KXTEST_KATOU_ROUTE\n@key ESC\n" +
        "KXTEST_KATOU_SAVEPLAN\n\"" + planSaved.string() + "\"\n";
    WriteBytes(Root() / "job.scr", script);
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const auto result = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "plan.dxf").string(), "--load",
         KX_TARVO_KATOU_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (out / "section_after.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string& output = result.out;
    EXPECT_NE(output.find("KXTEST_KATOU: paired"), std::string::npos) << output;
    EXPECT_NE(output.find("KXTEST_KATOU: linked"), std::string::npos) << output;
    EXPECT_NE(output.find("KXTEST_KATOU: plan saved"), std::string::npos) << output;
    std::vector<int> undoLengths;
    const std::vector<std::vector<std::string>> lists = RouteLists(output, undoLengths);
    ASSERT_EQ(lists.size(), 2u) << output;
    EXPECT_EQ(undoLengths, (std::vector<int>{1, 0})) << "the rising segment is undone\n" << output;

    auto plan = host::dxf::Read(planSaved);
    ASSERT_TRUE(plan) << output;
    const auto present = [&](const std::string& handle) {
        const auto parsed = host::Handle::FromText(host::FromUtf8(handle));
        return parsed && plan->db.IdFromHandle(*parsed).HasValue();
    };
    EXPECT_FALSE(present(counterpartHandle)) << "the undone segment's counterpart is erased";
    EXPECT_TRUE(present(besideHandle)) << "the plan's other piece stays";
}

// The block references of a saved drawing's model space with their KX_PLANE records.
std::map<std::wstring, host::StringList> PlaneLinksOf(const host::Database& db)
{
    std::map<std::wstring, host::StringList> links;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return links;
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = db.OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        links[id.GetHandle().ToText()] =
            hostutil::XDataStrings(*reference, L"KX_PLANE").value_or(host::StringList{});
    }
    return links;
}

// The stand a level change at 3000 leaves in the plan: its KX_ATTR run and level items.
struct PlanStandItems {
    const wchar_t* run;
    const wchar_t* level;
};
// A rise from 2500 to 4500.
const PlanStandItems kStandOfTheRise{L"S304|2000|6|1|4|1|", L"S401|2500|6|1|5|1|"};

// The saved plan and section after the section route on from the linked piece's end (a run to
// 3000 and a level change there): three new plan objects (the bend's plan symbol, the stand of
// the level change, the plan piece drawn on to it) each naming a section part that names it back;
// the old plan piece drawn again. planLinks receives the plan's KX_PLANE records.
void ExpectThePlanFollowsTheRise(const fs::path& planSaved, const fs::path& sectionSaved,
                                 const std::wstring& planPieceHandle, const std::string& output,
                                 std::map<std::wstring, host::StringList>& planLinks,
                                 const PlanStandItems& stand = kStandOfTheRise)
{
    const std::string& out = output;
    auto planAfter = host::dxf::Read(planSaved);
    auto sectionAfter = host::dxf::Read(sectionSaved);
    ASSERT_TRUE(planAfter) << out;
    ASSERT_TRUE(sectionAfter) << out;
    planLinks = PlaneLinksOf(planAfter->db);
    const std::map<std::wstring, host::StringList> sectionLinks = PlaneLinksOf(sectionAfter->db);
    // New plan objects beside the plan piece, each naming a part of the section that names it
    // back.
    std::size_t made = 0;
    for (const auto& [handle, link] : planLinks) {
        if (handle == planPieceHandle || link.empty())
            continue;
        ++made;
        SCOPED_TRACE(host::ToUtf8(handle));
        const auto back = sectionLinks.find(link.front());
        ASSERT_NE(back, sectionLinks.end()) << "the link resolves in the section";
        ASSERT_FALSE(back->second.empty());
        EXPECT_EQ(back->second.front(), handle) << "the section part names the plan object";
    }
    // The bend's plan symbol, the riser's stand and the plan piece drawn on to the rise.
    EXPECT_EQ(made, 3u) << out;
    bool pieceToRise = false;
    bool standOfTheRise = false;
    auto space = planAfter->db.OpenForRead<host::BlockRecord>(planAfter->db.ModelSpaceId());
    ASSERT_TRUE(space);
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = planAfter->db.OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const host::StringList attrs =
            hostutil::XDataStrings(*reference, L"KX_ATTR").value_or(host::StringList{});
        pieceToRise = pieceToRise ||
                      std::find(attrs.begin(), attrs.end(), L"S304|5000|2|1|99|1|") != attrs.end();
        const auto has = [&](const wchar_t* item) {
            return std::find(attrs.begin(), attrs.end(), item) != attrs.end();
        };
        if (reference->Position().DistanceTo({3000, 0, 0}) < 1e-6 && has(stand.run) &&
            has(stand.level))
            standOfTheRise = true;
    }
    EXPECT_TRUE(pieceToRise) << "the plan piece runs from -2000 to the rise at 3000";
    EXPECT_TRUE(standOfTheRise) << "the stand at the level change spans it";
    EXPECT_EQ(planLinks.count(planPieceHandle), 0u) << "the plan piece is drawn again";
}

TEST_F(KDuctRouteScriptTest, ARouteDrawnInASectionGetsItsPlanCounterpartsLinkedBothWays)
{
    // The plan piece and the section piece it is seen as, linked both ways for side A.
    host::Database plan = host::Database::CreateDefault();
    host::Database section = host::Database::CreateDefault();
    std::wstring planPieceHandle;
    {
        kxcomn_test::RouteDrawingBuilder planBuilder(plan);
        kxcomn_test::RouteDrawingBuilder sectionBuilder(section);
        const host::ObjectId planPiece =
            planBuilder.Piece(L"RT-0101", {-2000, 0, 0}, {0, 0, 0}, 2,
                              {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}});
        const host::ObjectId sectionPiece = sectionBuilder.Piece(
            L"RT-0001", {-2000, 2500, 0}, {0, 2500, 0}, 2,
            {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}, {L"$P0K", L"1"}});
        planPieceHandle = planPiece.GetHandle().ToText();
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPiece, L"KX_PLANE",
                                              {planPieceHandle, L"A"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(hostutil::WriteXDataStrings(planPiece, L"KX_PLANE",
                                              {sectionPiece.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
    }
    ASSERT_TRUE(host::dxf::Write(plan, Root() / "plan.dxf"));
    ASSERT_TRUE(host::dxf::Write(section, Root() / "section.dxf"));
    // The 3D view add-in prints every hand-over of the 3D change queue.
    UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "REDUCER=OFF\n");
    const fs::path addins = Installation() / "Program" / "Addin";
    fs::create_directories(addins);
    fs::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx");
    WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const fs::path planSaved = out / "plan_after.dxf";
    const fs::path sectionSaved = out / "section_after.dxf";

    // In the section: on from the linked piece's end, a run to 3000 and a rise of 2000 there.
    const std::string script =
        "@open \"" + (Root() / "section.dxf").string() + "\"\n" +
        "KXTEST_KATOU_PALETTE\nKXTEST_KATOU_TAG\n\"" + kScriptPieceTemplateTag + "\"\n" +
        "KXTEST_KATOU_PLAN\nplan.dxf\n" +
        "KX_MAKE_KATOU\n@move 0,2500\n@click 0,2500\n@move 3000,2500\n@click 3000,2500\n" +
        "@move 3000,4500\n@click 3000,4500\n'KXTEST_KATOU_ROUTE\n@key ESC\n" +
        "KXTEST_KATOU_SAVEPLAN\n\"" + planSaved.string() + "\"\n";
    WriteBytes(Root() / "job.scr", script);
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const auto result = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "plan.dxf").string(), "--load",
         KX_TARVO_KATOU_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         sectionSaved.string()},
        Root() / "stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_NE(result.out.find("KXTEST_KATOU: paired"), std::string::npos) << result.out;

    std::map<std::wstring, host::StringList> planLinks;
    ASSERT_NO_FATAL_FAILURE(
        ExpectThePlanFollowsTheRise(planSaved, sectionSaved, planPieceHandle, result.out, planLinks));

    // The plan's 3D view is refreshed once per committed point, the last hand-over holding the
    // three plan objects of the rise, each still in the saved plan.
    const std::regex handOver("TestRefresh3D (\\d+):([^\\n]*)");
    std::vector<std::pair<int, std::string>> handOvers;
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), handOver);
         it != std::sregex_iterator(); ++it)
        handOvers.emplace_back(std::stoi((*it)[1].str()), (*it)[2].str());
    ASSERT_EQ(handOvers.size(), 2u) << result.out;
    EXPECT_EQ(handOvers.back().first, 3) << result.out;
    std::istringstream records(handOvers.back().second);
    for (std::string record; records >> record;) {
        const std::wstring handle = host::FromUtf8(record.substr(0, record.find('/')));
        EXPECT_EQ(planLinks.count(handle), 1u) << record << " is a linked plan object";
    }
}

TEST_F(KDuctRouteScriptTest, ARouteDrawnFromThePaletteInASectionPairedByTheToolFollowsInThePlan)
{
    UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "REDUCER=OFF\n");
    const fs::path addins = Installation() / "Program" / "Addin";
    fs::create_directories(addins);
    fs::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx");
    WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
    struct Case {
        const char* what;
        const char* folder;
        const char* endY;
        const char* midY;
        PlanStandItems stand;
    };
    const Case cases[] = {
        {"a rise to 4500", "rise", "4500", "3500", kStandOfTheRise},
        // The stand of a drop starts at the route's level and runs down.
        {"a drop to 500", "drop", "500", "1500", {L"S304|-2000|6|1|4|1|", L"S401|2500|6|1|5|1|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plan piece and the section piece it is seen as, linked both ways for side A; the
        // drawings are paired by the section tool, the route drawn with the palette window.
        host::Database plan = host::Database::CreateDefault();
        host::Database section = host::Database::CreateDefault();
        std::wstring planPieceHandle;
        {
            kxcomn_test::RouteDrawingBuilder planBuilder(plan);
            kxcomn_test::RouteDrawingBuilder sectionBuilder(section);
            const host::ObjectId planPiece =
                planBuilder.Piece(L"RT-0101", {-2000, 0, 0}, {0, 0, 0}, 2,
                                  {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}});
            const host::ObjectId sectionPiece = sectionBuilder.Piece(
                L"RT-0001", {-2000, 2500, 0}, {0, 2500, 0}, 2,
                {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}, {L"$P0K", L"1"}});
            planPieceHandle = planPiece.GetHandle().ToText();
            ASSERT_EQ(hostutil::WriteXDataStrings(sectionPiece, L"KX_PLANE",
                                                  {planPieceHandle, L"A"}),
                      hostutil::XDataWrite::Written);
            ASSERT_EQ(hostutil::WriteXDataStrings(planPiece, L"KX_PLANE",
                                                  {sectionPiece.GetHandle().ToText()}),
                      hostutil::XDataWrite::Written);
        }
        const fs::path run = Root() / c.folder;
        fs::create_directories(run);
        ASSERT_TRUE(host::dxf::Write(plan, run / "plan.dxf"));
        ASSERT_TRUE(host::dxf::Write(section, run / "section.dxf"));
        const fs::path out = run / "out";
        fs::create_directories(out);
        const fs::path planSaved = out / "plan_after.dxf";
        const fs::path sectionSaved = out / "section_after.dxf";

        const std::string end = std::string("3000,") + c.endY;
        const std::string script =
            "@open \"" + (run / "section.dxf").string() + "\"\n" +
            "KXSECTIONOF\nplan\n" +
            "KX_VIEW_KATOU\n"
            "@ui #11000 11022 select \"丸ダクト\"\n"
            "@ui #11000 11023 select \"フレキ\"\n"
            "@ui #11000 11033 select \"アルミ\"\n"
            "@ui #11000 11026 select \"150\"\n"
            "@ui #11000 11027 set \"2500\"\n"
            "@ui #11000 265 select \"↑\"\n"
            "@ui #11000 11001 click\n"
            "@move 0,2500\n@click 0,2500\n@move 1500,2500\n@move 3000,2500\n@click 3000,2500\n"
            "@move 3000," + c.midY + "\n@move " + end + "\n@click " + end + "\n@key ESC\n" +
            "@activate \"plan.dxf\"\n@save \"" + planSaved.string() + "\"\n" +
            "@activate \"section.dxf\"\n";
        WriteBytes(run / "job.scr", script);
        // The edition file is taken up by each start of the host.
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const auto result = host::test::RunHostcad(
            {"--root", Root().string(), "--open", (run / "plan.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--load", KX_SECTION_STEPS_PATH, "--script",
             (run / "job.scr").string(), "--save-as", sectionSaved.string()},
            run / "stderr.txt");
        ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
        ASSERT_NE(result.out.find("KXSECTIONOF: section.dxf is the section of plan.dxf"),
                  std::string::npos)
            << result.out;
        std::map<std::wstring, host::StringList> planLinks;
        ASSERT_NO_FATAL_FAILURE(ExpectThePlanFollowsTheRise(planSaved, sectionSaved,
                                                            planPieceHandle, result.out,
                                                            planLinks, c.stand));
        // One hand-over to the plan's 3D view per committed point.
        std::size_t handOvers = 0;
        for (std::size_t at = result.out.find("TestRefresh3D "); at != std::string::npos;
             at = result.out.find("TestRefresh3D ", at + 1))
            ++handOvers;
        EXPECT_EQ(handOvers, 2u) << result.out;
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {out.string()}, run / "audit.txt"),
                  0)
            << ReadBytes(run / "audit.txt");
    }
}

}  // namespace
}  // namespace tarvo::testing
