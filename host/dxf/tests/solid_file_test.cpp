// Modelled solids in drawing files: the faceted body any reader loads, the exact model our own
// reader takes back, and solids of other programs kept as they came.
#include "host/db/database.h"
#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>

namespace host::dxf {
namespace {

// One body as the script reports it; the volume and the box are compared with the mesh of the
// solid that was written.
struct LoadedBody {
    double volume;
    Extents3d box;
};

// The bodies as ezdxf's ACIS reader loads them, by handle.
std::map<std::string, LoadedBody> BodiesAsEzdxfLoadsThem(const std::filesystem::path& file,
                                                         std::string& failure)
{
    // The script is found from the sample data folder, as a path beside it, so the test does not
    // depend on the working directory.
    const auto script =
        std::filesystem::path(KX_SAMPLE_DATA_DIR).parent_path() / "tools/testing/solid_bodies.py";
    // The quotes keep a path with spaces in one piece, and 2>&1 brings Python's error messages
    // into the same pipe, where they can serve as the failure text.
    const std::string command =
        "/usr/bin/python3 -B \"" + script.string() + "\" \"" + file.string() + "\" 2>&1";
    std::map<std::string, LoadedBody> bodies;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        failure = "cannot start the reader";
        return bodies;
    }
    std::string output;
    char buffer[512];
    // A piece holds at most 511 characters; longer lines come in several and are joined again
    // here. The pipe is read to its end before it is closed, so the script can finish its output.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    // A status other than zero makes the whole output the failure message; the caller checks it
    // before it looks at the bodies.
    if (pclose(pipe) != 0)
        failure = output;
    std::istringstream lines(output);
    std::string handle;
    double v, x0, y0, z0, x1, y1, z1;
    // Each body is eight fields parted by white space: handle, volume, least corner, greatest
    // corner. A box of 100 x 200 x 300 about the origin would read 6000000, -50 -100 -150, 50 100
    // 150 after its handle. The loop ends at the first field that does not parse.
    while (lines >> handle >> v >> x0 >> y0 >> z0 >> x1 >> y1 >> z1)
        bodies[handle] = {v, Extents3d({x0, y0, z0}, {x1, y1, z1})};
    return bodies;
}

// The model is taken by value, so a caller can move one in or pass a copy and keep its own. A
// failed append is recorded and gives a null id.
ObjectId AddSolid(Database& db, SolidModel model)
{
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::make_unique<Solid3d>(std::move(model)));
    EXPECT_TRUE(id.HasValue());
    return id ? *id : ObjectId();
}

// The tolerance is a millionth of the expected value, but never less than 1e-6: a volume of
// 6000000 may be off by 6, a coordinate of 50 by 0.00005, and one of 0 by 0.000001. Without the
// floor an expected 0 would allow no rounding at all.
void ExpectRelativelyNear(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::max(1.0, std::abs(expected)) * 1e-6);
}

// Each call builds the solids anew, so the tests are free to move the models out of the list.
std::vector<std::pair<const char*, SolidModel>> SampleSolids()
{
    auto square = *SolidRegion::FromClosedChain({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}});
    std::vector<std::pair<const char*, SolidModel>> solids;
    solids.emplace_back("a box", *SolidModel::Box(100, 200, 300));
    solids.emplace_back("a cylinder", *SolidModel::Frustum(500, 50, 50));
    // An upper radius of 0 brings the side to a point, a case the cylinder's two equal radii do
    // not reach.
    solids.emplace_back("a cone", *SolidModel::Frustum(200, 80, 0));
    solids.emplace_back("a swept square",
                        *SolidModel::Sweep(square, {{0, 0, 0}, {300, 0, 0}, {300, 300, 100}}));
    // The cylinder is 400 high and the box 200, so it sticks out at both ends and cuts a hole
    // right through, with no end face lying on a face of the box.
    solids.emplace_back("a box less a cylinder",
                        *SolidModel::Box(200, 200, 200)->Combined(
                            SolidBoolean::Subtract, *SolidModel::Frustum(400, 50, 50)));
    return solids;
}

TEST(SolidFile, EverySolidWrittenLoadsInAnIndependentReaderWithTheHostsVolumeAndExtents)
{
    for (const wchar_t* version : {L"AC1032", L"AC1018"}) {
        SCOPED_TRACE(ToUtf8(version));
        Database db = Database::CreateDefault();
        // Keyed by the handle as text, the same key the script prints, so a body is matched to its
        // solid without regard to order.
        std::map<std::string, std::pair<std::string, SolidMesh>> written;
        for (auto& [what, model] : SampleSolids()) {
            // The facets are taken before the model is moved into the drawing. They are the
            // measure here, since the file's body is faceted and a round solid's facets do not
            // have its exact volume.
            SolidMesh mesh = model.FileFacets();
            const ObjectId id = AddSolid(db, std::move(model));
            written[ToUtf8(id.GetHandle().ToText())] = {what, std::move(mesh)};
        }
        // The version is part of the name, so the two passes do not overwrite each other's file.
        const auto file = testing::OutputDir() / (ToUtf8(version) + "_solids.dxf");
        WriteOptions options;
        options.version = version;
        ASSERT_TRUE(Write(db, file, options).HasValue());
        std::string failure;
        const auto bodies = BodiesAsEzdxfLoadsThem(file, failure);
        // This comes before the count, so that a script that failed shows its own message and not
        // just a wrong number of bodies.
        ASSERT_TRUE(failure.empty()) << failure;
        // Equal counts, together with the lookup of each handle below, mean that no body is
        // missing and none is extra.
        ASSERT_EQ(bodies.size(), written.size());
        for (const auto& [handle, solid] : written) {
            SCOPED_TRACE(solid.first);
            ASSERT_TRUE(bodies.contains(handle));
            const LoadedBody& body = bodies.at(handle);
            // The expected box is built up from the mesh's points, so it too is that of the
            // facets.
            Extents3d box;
            for (const Point3d& p : solid.second.points)
                box.AddPoint(p);
            ExpectRelativelyNear(body.volume, solid.second.Volume());
            for (int axis = 0; axis < 3; ++axis) {
                const auto at = [axis](const Point3d& p) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
                ExpectRelativelyNear(at(body.box.Min()), at(box.Min()));
                ExpectRelativelyNear(at(body.box.Max()), at(box.Max()));
            }
        }
    }
}

TEST(SolidFile, OurReaderTakesTheExactModelBack)
{
    Database db = Database::CreateDefault();
    std::vector<std::pair<ObjectId, double>> volumes;
    for (auto& [what, model] : SampleSolids()) {
        // The flag is turned on so that its return can be told from a reader that leaves it off.
        model.SetRecordsHistory(true);
        // The volume is measured first, because the next line moves the model away.
        const double volume = model.Volume();
        volumes.emplace_back(AddSolid(db, std::move(model)), volume);
    }
    const auto file = testing::OutputDir() / "exact.dxf";
    ASSERT_TRUE(Write(db, file).HasValue());
    auto read = Read(file);
    ASSERT_TRUE(read.HasValue()) << ToUtf8(read.error().message);
    for (const auto& [id, volume] : volumes) {
        // An id belongs to its own database, but the handle is written to the file, so it is what
        // finds the same solid in the drawing read back.
        auto back = read->db.IdFromHandle(id.GetHandle());
        ASSERT_TRUE(back.HasValue());
        auto solid = read->db.OpenForRead<Solid3d>(*back);
        ASSERT_TRUE(solid);
        ASSERT_NE(solid->Model(), nullptr);
        // The exact volume, not the faceted one.
        ExpectRelativelyNear(solid->Model()->Volume(), volume);
        EXPECT_TRUE(solid->RecordsHistory());
    }
}

TEST(SolidFile, SolidsReadWithEqualStoredModelsShareOneModelAndAMoveOfOneLeavesTheOthers)
{
    Database db = Database::CreateDefault();
    const SolidModel pipe = *SolidModel::Frustum(1500, 30, 30);
    // Two equal pipes, a box, and the same pipe 500 further along y: only the first two are to
    // share a model.
    const ObjectId ids[] = {AddSolid(db, pipe), AddSolid(db, pipe),
                            AddSolid(db, *SolidModel::Box(100, 200, 300)),
                            AddSolid(db, *pipe.Transformed(Matrix3d::Translation({0, 500, 0})))};
    const auto file = testing::OutputDir() / "shared_models.dxf";
    ASSERT_TRUE(Write(db, file).HasValue());
    auto read = Read(file);
    ASSERT_TRUE(read.HasValue()) << ToUtf8(read.error().message);
    Database& back = read->db;
    auto solidOf = [&](ObjectId id) {
        auto found = back.IdFromHandle(id.GetHandle());
        EXPECT_TRUE(found.HasValue());
        return found ? *found : ObjectId();
    };
    // The model is asked for at each call, so after the move below this gives the one the solid
    // then has. The comparisons are of pointers: they tell whether the model is one object, not
    // whether two are equal.
    auto modelOf = [&](ObjectId id) { return back.OpenForRead<Solid3d>(solidOf(id))->Model(); };
    ASSERT_NE(modelOf(ids[0]), nullptr);
    EXPECT_EQ(modelOf(ids[0]), modelOf(ids[1]));
    EXPECT_NE(modelOf(ids[0]), modelOf(ids[2]));
    EXPECT_NE(modelOf(ids[0]), modelOf(ids[3]));  // alike, but placed elsewhere
    // Taken by value from the second pipe before the first one moves. As both share a model here,
    // it is the starting place of either.
    const Extents3d before = modelOf(ids[1])->GetExtents();
    {
        auto moved = back.OpenForWrite<Solid3d>(solidOf(ids[0]));
        ASSERT_TRUE(moved);
        ASSERT_EQ(moved->TransformBy(Matrix3d::Translation({1000, 0, 0})), Status::Ok);
    }
    // The pipe's radius is 30, so its least x goes from -30 to 970, while the second pipe has to
    // stay at -30 to 30.
    EXPECT_NEAR(modelOf(ids[0])->GetExtents().Min().x, before.Min().x + 1000, 1e-6);
    EXPECT_NEAR(modelOf(ids[1])->GetExtents().Min().x, before.Min().x, 1e-9);
    EXPECT_NEAR(modelOf(ids[1])->GetExtents().Max().x, before.Max().x, 1e-9);
}

// The record of the solid's extension dictionary that stores its model.
ObjectId StoredRecordOf(const Database& db, ObjectId solidId)
{
    // The way goes from the solid to its extension dictionary and on to the entry under the
    // model's key. The tests call this right after adding a solid, so the record is expected
    // without the drawing having been written.
    auto solid = db.OpenForRead<Solid3d>(solidId);
    EXPECT_TRUE(solid);
    auto dict = db.OpenForRead<Dictionary>(solid->ExtensionDictionary());
    EXPECT_TRUE(dict);
    auto entry = dict->GetAt(kSolidModelKey);
    EXPECT_TRUE(entry.HasValue());
    return entry ? *entry : ObjectId();
}

// The lines the solid's stored record holds: a 1 group starts a line, 3 groups go on with it;
// every group at most 250 characters, and a line goes on only after a full group.
std::vector<std::string> StoredModelLines(const Database& db, ObjectId solidId)
{
    std::vector<std::string> lines;
    auto record = db.OpenForRead<XRecord>(StoredRecordOf(db, solidId));
    EXPECT_TRUE(record);
    if (!record)
        return lines;
    const CodedList& data = record->Data();
    EXPECT_FALSE(data.empty());
    std::size_t lastGroup = 0;
    // Group 0 is skipped: it is the history flag, a number and not a line of text.
    for (std::size_t i = 1; i < data.size(); ++i) {
        const std::wstring& text = std::get<std::wstring>(data[i].value);
        EXPECT_LE(text.size(), 250u);
        if (data[i].code == 1) {
            lines.emplace_back();
        } else {
            EXPECT_EQ(data[i].code, 3);
            // A line of 600 characters comes as a 1 group of 250, then 3 groups of 250 and 100. A
            // 3 group after a shorter one would mean that the line was cut too early.
            EXPECT_EQ(lastGroup, 250u) << "a line goes on after a group of " << lastGroup;
        }
        lastGroup = text.size();
        // Each character is narrowed by itself, which leaves ASCII text as it was.
        for (wchar_t c : text)
            lines.back() += static_cast<char>(c);
    }
    return lines;
}

TEST(SolidFile, TheStoredRecordHoldsTheModelsTextLineForLine)
{
    Database db = Database::CreateDefault();
    for (auto& [what, model] : SampleSolids()) {
        SCOPED_TRACE(what);
        std::vector<std::string> expected;
        std::istringstream text(model.ToText());
        for (std::string line; std::getline(text, line);)
            expected.push_back(line);
        // Guards against a comparison of two texts that are empty or nearly so.
        ASSERT_GT(expected.size(), 3u);
        // The solid, and a copy added after it (whose text is the one already written).
        const SolidModel copy = model;
        const ObjectId first = AddSolid(db, std::move(model));
        const ObjectId second = AddSolid(db, copy);
        EXPECT_EQ(StoredModelLines(db, first), expected);
        // The second solid has to give the same lines as the first, although its text was already
        // written once.
        EXPECT_EQ(StoredModelLines(db, second), expected);
    }
    // A line longer than a group is cut into full groups and the rest.
    auto profile = *SolidRegion::FromCircle({0, 0, 0}, {1, 0, 0}, 5);
    std::vector<Point3d> path;
    // The points follow a parabola from (0, 0) to (3900, 760.5), so no two segments have the same
    // direction and the model's text gets lines with many numbers.
    for (int i = 0; i < 40; ++i)
        path.push_back({i * 100.0, 0.5 * i * i, 0});
    auto swept = SolidModel::Sweep(profile, path);
    ASSERT_TRUE(swept.HasValue()) << ToUtf8(swept.error().message);
    std::vector<std::string> expected;
    std::size_t longest = 0;
    std::istringstream text(swept->ToText());
    for (std::string line; std::getline(text, line);) {
        longest = std::max(longest, line.size());
        expected.push_back(line);
    }
    // Without a line over 250 characters the comparison below would pass without a 3 group ever
    // being needed.
    EXPECT_GT(longest, 250u);
    EXPECT_EQ(StoredModelLines(db, AddSolid(db, *swept)), expected);
}

TEST(SolidFile, SolidsOfOneModelShareTheirStoredRecordAndAChangeToOneLeavesTheOthers)
{
    Database db = Database::CreateDefault();
    const SolidModel pipe = *SolidModel::Frustum(1500, 30, 30);
    // The same geometry, different only in the flag, which is part of the stored data.
    SolidModel withHistory = pipe;
    withHistory.SetRecordsHistory(true);
    const ObjectId first = StoredRecordOf(db, AddSolid(db, pipe));
    const ObjectId second = StoredRecordOf(db, AddSolid(db, pipe));
    const ObjectId flagged = StoredRecordOf(db, AddSolid(db, withHistory));
    const ObjectId other = StoredRecordOf(db, AddSolid(db, *SolidModel::Frustum(1000, 30, 30)));
    // The return type is written out as a reference; a deduced one would copy the list, and the
    // addresses compared below would tell nothing.
    const auto data = [&](ObjectId id) -> const CodedList& {
        return db.OpenForRead<XRecord>(id)->Data();
    };
    EXPECT_EQ(&data(first), &data(second));  // one list, not a copy each
    // The flag is the first group of the list, so a solid with another flag can't use the same
    // one.
    EXPECT_NE(&data(first), &data(flagged));
    EXPECT_NE(&data(first), &data(other));
    ASSERT_FALSE(data(flagged).empty());
    EXPECT_EQ(std::get<std::int16_t>(data(first).front().value), 0);
    EXPECT_EQ(std::get<std::int16_t>(data(flagged).front().value), 1);
    // Past the flag the two lists are equal, which shows that the flag does not alter the model's
    // text.
    EXPECT_EQ(CodedList(data(first).begin() + 1, data(first).end()),
              CodedList(data(flagged).begin() + 1, data(flagged).end()));

    // A copy by value, so that it can't change along with the record it is compared with later.
    const CodedList kept = data(second);
    {
        // The first record gives up the shared list for one of its own; the second is then
        // expected to hold its old data still.
        auto record = db.OpenForWrite<XRecord>(first);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetData({{1, std::wstring(L"changed")}}), Status::Ok);
    }
    EXPECT_EQ(data(first), (CodedList{{1, std::wstring(L"changed")}}));
    EXPECT_EQ(data(second), kept);
    // A copy of a record keeps its data when the record changes.
    auto copy = db.OpenForRead<XRecord>(second)->Clone();
    {
        auto record = db.OpenForWrite<XRecord>(second);
        ASSERT_TRUE(record);
        // Emptying the source is the strongest change for the clone to withstand: it must still
        // hold the whole list.
        ASSERT_EQ(record->SetData({}), Status::Ok);
    }
    EXPECT_EQ(static_cast<const XRecord&>(*copy).Data(), kept);
    EXPECT_TRUE(data(second).empty());
}

TEST(SolidFile, AMovedSolidIsWrittenWhereItWasMoved)
{
    Database db = Database::CreateDefault();
    // The box is centred on the origin, so x runs from -1 to 1, and from 9 to 11 after the move by
    // 10.
    const ObjectId id = AddSolid(db, *SolidModel::Box(2, 2, 2));
    {
        auto solid = db.OpenForWrite<Solid3d>(id);
        ASSERT_EQ(solid->TransformBy(Matrix3d::Translation({10, 0, 0})), Status::Ok);
    }
    const auto file = testing::OutputDir() / "moved.dxf";
    ASSERT_TRUE(Write(db, file).HasValue());
    auto read = Read(file);
    ASSERT_TRUE(read.HasValue());
    auto solid = read->db.OpenForRead<Solid3d>(*read->db.IdFromHandle(id.GetHandle()));
    auto box = solid->GeomExtents();
    ASSERT_TRUE(box.HasValue());
    EXPECT_NEAR(box->Min().x, 9, 1e-6);
    EXPECT_NEAR(box->Max().x, 11, 1e-6);
}

// Solids that store one model text are read from it once: each read back still has its own
// history flag, and one moved leaves the others where they were, in the drawing and in its file.
TEST(SolidFile, SolidsReadFromOneStoredTextAreEachTheirOwn)
{
    Database db = Database::CreateDefault();
    const SolidModel pipe = *SolidModel::Frustum(1500, 30, 30);
    SolidModel withHistory = pipe;
    withHistory.SetRecordsHistory(true);
    // The first two store the same data; the third differs in its flag alone.
    const ObjectId ids[] = {AddSolid(db, pipe), AddSolid(db, pipe), AddSolid(db, withHistory)};
    const auto file = testing::OutputDir() / "one_text.dxf";
    ASSERT_TRUE(Write(db, file).HasValue());
    auto read = Read(file);
    ASSERT_TRUE(read.HasValue());
    const auto backId = [&](ObjectId id) { return *read->db.IdFromHandle(id.GetHandle()); };
    {
        // The move is made in the drawing that was read, where the solids came from one text, and
        // not in the one they were built in.
        auto moved = read->db.OpenForWrite<Solid3d>(backId(ids[0]));
        ASSERT_TRUE(moved);
        ASSERT_EQ(moved->TransformBy(Matrix3d::Translation({0, 0, 5000})), Status::Ok);
    }
    const auto file2 = testing::OutputDir() / "one_text_moved.dxf";
    ASSERT_TRUE(Write(read->db, file2).HasValue());
    auto again = Read(file2);
    ASSERT_TRUE(again.HasValue());
    // Both are checked, the drawing in memory and the one read from its file. The handles of the
    // first database serve for each, as they go through both writes.
    for (Database* drawing : {&read->db, &again->db}) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            auto solid = drawing->OpenForRead<Solid3d>(*drawing->IdFromHandle(ids[i].GetHandle()));
            ASSERT_TRUE(solid);
            ASSERT_NE(solid->Model(), nullptr);
            EXPECT_EQ(solid->RecordsHistory(), i == 2);
            // A move leaves the volume alone, so all three are held to the pipe's.
            ExpectRelativelyNear(solid->Model()->Volume(), pipe.Volume());
            auto box = solid->GeomExtents();
            ASSERT_TRUE(box.HasValue());
            // The pipe is 1500 high about its centre, so it starts at z = -750; only the moved one
            // starts at 4250.
            EXPECT_NEAR(box->Min().z, i == 0 ? 5000 - 750 : -750, 1e-6);
        }
    }
}

// A 3DSOLID of another program, its body in the text form of older files.
constexpr char kForeignSolid[] = R"(  0
SECTION
  2
ENTITIES
  0
3DSOLID
  5
2A
100
AcDbEntity
  8
0
100
AcDbModelerGeometry
 70
1
  1
nmm o m m 
  1
_?? ~n{tns~oz{ mnl 
  3
continued
100
AcDb3dSolid
350
0
  0
ENDSEC
  0
EOF
)";

TEST(SolidFile, ASolidOfAnotherProgramIsWrittenBackGroupForGroup)
{
    auto read = ReadText(kForeignSolid, L"foreign.dxf");
    ASSERT_TRUE(read.HasValue()) << ToUtf8(read.error().message);
    // The handle is the value of the solid's group 5 in the text above, 2A in hexadecimal.
    auto id = read->db.IdFromHandle(Handle(0x2A));
    ASSERT_TRUE(id.HasValue());
    CodedList kept;
    {
        auto solid = read->db.OpenForRead<Solid3d>(*id);
        ASSERT_TRUE(solid);
        // The solid carries no model of our own, so there is none to give; what came with it is
        // held as groups.
        EXPECT_EQ(solid->Model(), nullptr);
        // Copied out, as the solid is closed at the end of this block and the groups are compared
        // after the second read.
        kept = solid->KeptGroups();
    }
    auto written = WriteText(read->db);
    ASSERT_TRUE(written.HasValue());
    auto again = ReadText(*written, L"again.dxf");
    ASSERT_TRUE(again.HasValue());
    auto back = again->db.OpenForRead<Solid3d>(*again->db.IdFromHandle(Handle(0x2A)));
    ASSERT_TRUE(back);
    // Equality of the lists covers codes, values and order, after one write and one more read.
    EXPECT_EQ(back->KeptGroups(), kept);
    // The modeler text itself, character for character.
    EXPECT_NE(written->find("_?? ~n{tns~oz{ mnl "), std::string::npos);
    // The continuation in the 3 group must come through as well. The text searched for above ends
    // in a space, so a writer that trimmed its strings would be noticed.
    EXPECT_NE(written->find("continued"), std::string::npos);
}

}  // namespace
}  // namespace host::dxf
