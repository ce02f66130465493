// The equipment-placement sample drawing and the pump part it shows, as hostcad opens them with
// Tarvo.arx loaded: two 50A pipe pieces each in a route group of its own, and the pump PUMP-A-01
// standing apart from them with the records a library placement leaves.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/entity.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tarvo::testing {
namespace {

// A pipe piece looked for in the saved drawing. Its ends may be stored in either order; the length
// is the attribute's text, compared as written, and also labels the trace.
struct ExpectedPiece {
    host::Point3d from;
    host::Point3d to;
    const wchar_t* length;
};

// The KX_ATTR row "key|value|…" of a part, or empty when it has none.
std::wstring PlaceAttributeValue(host::ObjectId part, const wchar_t* key)
{
    // A part without the record leaves the rows empty, so the loop is skipped and the empty string
    // is returned.
    host::StringList rows;
    (void)hostutil::ReadXDataStrings(part, L"KX_ATTR", rows);
    // The bar belongs to the search text so that a key can't match a longer one that begins with
    // it.
    const std::wstring head = std::wstring(key) + L"|";
    // The search starts at the second row: the first holds the part's own fields, such as its
    // name, and no key.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].starts_with(head)) {
            const std::wstring rest = rows[i].substr(head.size());
            // The value ends at the next bar: with key S401 the row "S401|1200|" gives 1200.
            // Without another bar the whole rest is taken.
            return rest.substr(0, rest.find(L'|'));
        }
    return {};
}

std::wstring PlaceLinkRecord(host::ObjectId part)
{
    // Only the first row is the link record. A part without one gives an empty string, which then
    // fails the comparisons in the test.
    host::StringList rows;
    (void)hostutil::ReadXDataStrings(part, L"KX_LINK", rows);
    return rows.empty() ? std::wstring() : rows.front();
}

bool SamePlacePoint(const host::Point3d& a, const host::Point3d& b)
{
    // The coordinates have been written to a drawing file and read back, so they are compared with
    // a small tolerance.
    return a.DistanceTo(b) < 1e-6;
}

// Adds to the placement fixture one run of hostcad on the sample drawing. The run itself checks
// nothing: the caller looks at the exit code and output first and then reads the saved drawing.
class EquipmentPlaceDrawingTest : public PlacementScriptFixture {
protected:
    // The sample drawing opened in hostcad with the plug-in, zoomed and saved as it stands.
    host::test::HostcadRun OpenSampleDrawing(const fs::path& out)
    {
        fs::create_directories(out);
        // The edition file has to be written before the run, because the plug-in's unload takes it
        // away with its other temporary files.
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", "ZOOM E\n");
        // The working directory belongs to the whole process, so it is kept here and put back
        // after the run; otherwise later tests would start in this one's folder.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--open",
             (Data() / "Drawings" / "equipment_place.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
             "--save-as", (out / "route.dxf").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
};

TEST_F(EquipmentPlaceDrawingTest, HoldsTwoGroupedPipePiecesAndAStandingPump)
{
    const fs::path out = Out("equipment_place");
    const auto run = OpenSampleDrawing(out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The output is searched as well, so an error that is only printed fails the test even with
    // exit code 0.
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    // What is checked from here on is the drawing as hostcad saved it with the plug-in loaded, not
    // the sample file itself.
    const std::map<std::string, SavedPart> parts = OpenSaved(out / "route.dxf");

    const std::vector<host::ObjectId> pieces = Named(parts, L"RT");
    ASSERT_EQ(pieces.size(), 2u) << run.out;
    const ExpectedPiece expected[] = {{{0, 0, 0}, {6000, 0, 0}, L"6000"},
                                      {{8000, -3000, 0}, {8000, -800, 0}, L"2200"}};
    // Collects the group of each piece. Each piece is alone in exactly one group, and two
    // different ids at the end show that the pieces don't share one.
    std::set<host::ObjectId> pieceGroups;
    for (const ExpectedPiece& piece : expected) {
        SCOPED_TRACE(piece.length);
        // The pieces are found by their ends, as neither their order in the drawing nor the order
        // of their two points is relied on.
        const auto found = std::find_if(pieces.begin(), pieces.end(), [&](host::ObjectId id) {
            const std::vector<host::Point3d> ends = PointsOf(id);
            return ends.size() == 2 &&
                   ((SamePlacePoint(ends[0], piece.from) && SamePlacePoint(ends[1], piece.to)) ||
                    (SamePlacePoint(ends[0], piece.to) && SamePlacePoint(ends[1], piece.from)));
        });
        // Must stop the test here, since the iterator is dereferenced in the lines below.
        ASSERT_NE(found, pieces.end());
        // The link of a committed single-line pipe piece: a part placed on it builds on it.
        EXPECT_EQ(PlaceLinkRecord(*found), L"1|配管|給水|KX|SGP|CONTINUOUS|25|CONTINUOUS|50|0|");
        EXPECT_EQ(PlaceAttributeValue(*found, L"S120"), L"50");
        EXPECT_EQ(PlaceAttributeValue(*found, L"S401"), L"1200");
        // The length attribute has to agree with the geometry: from y -3000 to y -800 is 2200.
        EXPECT_EQ(PlaceAttributeValue(*found, L"S304"), piece.length);
        const host::ObjectIdList groups = host::GroupsOf(*found);
        ASSERT_EQ(groups.size(), 1u);
        auto group = host::OpenForRead<host::Group>(groups.front());
        ASSERT_TRUE(group);
        EXPECT_EQ(group->AllEntityIds().size(), 1u);
        pieceGroups.insert(groups.front());
    }
    EXPECT_EQ(pieceGroups.size(), 2u);

    const std::vector<host::ObjectId> pumps = Named(parts, L"KK");
    ASSERT_EQ(pumps.size(), 1u) << run.out;
    const host::ObjectId pump = pumps.front();
    auto reference = host::OpenForRead<host::BlockReference>(pump);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(SamePlacePoint(reference->Position(), {3000, 3000, 0}));
    // The pump's link starts with 0, where the pipe pieces have 1.
    EXPECT_TRUE(PlaceLinkRecord(pump).starts_with(L"0|")) << PlaceLinkRecord(pump);
    host::StringList attributes;
    (void)hostutil::ReadXDataStrings(pump, L"KX_ATTR", attributes);
    ASSERT_FALSE(attributes.empty());
    // The bars on both sides make sure the name and the scale are whole fields and not parts of
    // longer ones.
    EXPECT_NE(attributes.front().find(L"|PUMP-A-01|1.00|"), std::wstring::npos)
        << attributes.front();
    EXPECT_EQ(PlaceAttributeValue(pump, L"S401"), L"1200");
    std::vector<host::Point3d> points = PointsOf(pump);
    // Sorted by x so that the checks don't depend on the order in the definition.
    std::sort(points.begin(), points.end(),
              [](const host::Point3d& a, const host::Point3d& b) { return a.x < b.x; });
    ASSERT_EQ(points.size(), 2u);
    // The pump's points stand 300 to each side of its position: 3000 - 300 = 2700 and 3000 + 300 =
    // 3300.
    EXPECT_TRUE(SamePlacePoint(points[0], {2700, 3000, 0})) << points[0].x << "," << points[0].y;
    EXPECT_TRUE(SamePlacePoint(points[1], {3300, 3000, 0})) << points[1].x << "," << points[1].y;
    // The pump may be in no group at all, in which case the loop has nothing to check; it must
    // only stay out of the pipes' groups.
    for (const host::ObjectId group : host::GroupsOf(pump))
        EXPECT_EQ(pieceGroups.count(group), 0u);
}

// The pump's part drawing: the 600 x 400 box on code layer "2", its outline on "13" and the two
// connection points on "11".
TEST_F(EquipmentPlaceDrawingTest, PumpPartDrawingHoldsItsBoxOutlineAndConnectionPoints)
{
    for (const char* view : {"PUMP-A-01.dxf", "PUMP-A-05.dxf"}) {
        SCOPED_TRACE(view);
        auto read = host::dxf::Read(Data() / "Parts" / fs::u8path("機器/ポンプ") / view);
        ASSERT_TRUE(read);
        // The document takes over the database just read, and it is made the working one before
        // its entities are opened.
        host::Document* doc = host::DocumentManager::Get().Adopt(std::move(read->db));
        host::SetWorkingDatabase(&doc->GetDatabase());
        auto model = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(model);
        std::map<std::wstring, int> onLayer;
        std::vector<host::Point3d> points;
        host::Extents3d box;
        for (const host::ObjectId id : model->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            ASSERT_TRUE(entity);
            ++onLayer[entity->Layer()];
            // Only layer 2 counts for the size, so the outline and the points can't widen the box
            // that is measured.
            if (entity->Layer() == L"2")
                if (const auto extents = entity->GeomExtents())
                    box.AddExtents(extents.value());
            if (auto point = host::OpenForRead<host::PointEntity>(id))
                points.push_back(point->Position());
        }
        EXPECT_EQ(onLayer[L"13"], 4);
        EXPECT_GE(onLayer[L"2"], 1);
        EXPECT_NEAR(box.Max().x - box.Min().x, 600, 1e-6);
        EXPECT_NEAR(box.Max().y - box.Min().y, 400, 1e-6);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(onLayer[L"11"], 2);
        // The points may come in either order: one at 300 to either side and a sum of 0 put the
        // other at the opposite side.
        EXPECT_NEAR(std::abs(points[0].x), 300, 1e-6);
        EXPECT_NEAR(points[0].x + points[1].x, 0, 1e-6);
        EXPECT_NEAR(points[0].y, 0, 1e-6);
        EXPECT_NEAR(points[1].y, 0, 1e-6);
    }
}

// The gate-valve family the pipe parts pane lists: in the folder of [環境設定] 経路部品 plus
// "\\配管部材", its size and flange lists, and a part table in the route-part index that names
// drawings the family holds, each with its two connection points on "11".
TEST_F(EquipmentPlaceDrawingTest, ValveFamilyOfThePipePartsPaneNamesItsTableAndDrawings)
{
    const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
    // Turns a folder from the settings into a path on disk: its backslashes become slashes, and it
    // is taken relative to the folder above the data folder.
    const auto installed = [&](const wchar_t* key) {
        std::wstring value = host::ReadProfileString(settings, L"環境設定", key, L"");
        std::replace(value.begin(), value.end(), L'\\', L'/');
        return Data().parent_path() / fs::u8path(host::ToUtf8(value));
    };
    // Returns a value, so a fatal assertion can't be used inside it. An unreadable file is
    // reported and gives an empty string, which fails the caller's comparison too.
    const auto firstLine = [](const fs::path& file) {
        auto read = host::ReadTextFile(file);
        EXPECT_TRUE(read) << file;
        if (!read)
            return std::wstring();
        const std::wstring& text = read.value().text;
        return text.substr(0, text.find_first_of(L"\r\n"));
    };
    const fs::path family = installed(L"経路部品") / fs::u8path("配管部材") / "GV";
    ASSERT_TRUE(fs::is_directory(family)) << family;
    EXPECT_EQ(firstLine(family / "GV.siz"), L"50|50A");
    EXPECT_EQ(firstLine(family / fs::u8path("フランジ.siz")), L"なし|");
    // The family's own csv holds no table but the name of one, without extension and relative to
    // the index folder: Valves\GV leads to Valves/GV.csv there.
    std::wstring tableName = firstLine(family / "GV.csv");
    EXPECT_EQ(tableName, L"Valves\\GV");
    std::replace(tableName.begin(), tableName.end(), L'\\', L'/');
    const fs::path table =
        installed(L"経路部品索引") / fs::u8path(host::ToUtf8(tableName + L".csv"));
    ASSERT_TRUE(fs::exists(table)) << table;
    // An attribute table: part, class, ID, value, type, input flag, number, display flag.
    std::map<std::wstring, std::wstring> values;
    const auto tableText = host::ReadTextFile(table);
    ASSERT_TRUE(tableText);
    for (const std::wstring& line : host::Split(tableText.value().text, L"\n")) {
        // Lines are split at the line feed alone, so a carriage return before it is trimmed here
        // to keep it out of the last field.
        const host::StringList fields = host::Split(host::TrimRight(line, L"\r"), L"|", true);
        if (line.empty())
            continue;
        // Guards the access to the third and fourth field below. Should an ID occur twice, the
        // later row wins.
        ASSERT_GE(fields.size(), 8u) << host::ToUtf8(line);
        values[fields[2]] = fields[3];
    }
    EXPECT_EQ(values[L"FGTP"], L"1");
    std::vector<std::wstring> drawings;
    // The table gives only the stem of a drawing's name: GVS becomes GVS-01.dxf. These two have to
    // come first, as they are checked by index below.
    for (const wchar_t* key : {L"SSNM", L"SDNM"})
        drawings.push_back(values[key] + L"-01.dxf");
    for (const wchar_t* variant : {L"GVS-02.dxf", L"GVS-03.dxf"})
        drawings.push_back(variant);
    EXPECT_EQ(drawings[0], L"GVS-01.dxf");
    EXPECT_EQ(drawings[1], L"GVD-01.dxf");
    for (const std::wstring& name : drawings) {
        SCOPED_TRACE(host::ToUtf8(name));
        auto read = host::dxf::Read(family / fs::u8path(host::ToUtf8(name)));
        ASSERT_TRUE(read);
        host::Document* doc = host::DocumentManager::Get().Adopt(std::move(read->db));
        host::SetWorkingDatabase(&doc->GetDatabase());
        auto model = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(model);
        std::vector<double> ends;
        for (const host::ObjectId id : model->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(id); point &&
                                                                       point->Layer() == L"11")
                ends.push_back(point->Position().x);
        std::sort(ends.begin(), ends.end());
        // Compared without tolerance: after sorting, each drawing must hold exactly two points on
        // layer 11, at x -50 and 50.
        EXPECT_EQ(ends, (std::vector<double>{-50, 50}));
    }
}

}  // namespace
}  // namespace tarvo::testing
