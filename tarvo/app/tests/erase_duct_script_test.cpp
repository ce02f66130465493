// ERASE of a duct fitting as a user runs it: hostcad with the suite's plug-ins
// (examples/suite.lst), the duct route of examples/duct-route.scr drawn from the duct palette (a
// double-line 400 x 300 supply duct along (0,0), (6000,0), (6000,4000) with an elbow at the
// corner and a branch on a tee at (3000,0)), then ERASE of one fitting picked with a window round
// it. The job runs as `./kx run` runs it (tools/testing/run_example.py, which also audits what it
// saves); the saved drawing is read back with the host's DXF reader.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

namespace tarvo::testing {
namespace {

using host::Point3d;

// One route part of the saved drawing.
struct SavedPart {
    host::ObjectId id;
    std::wstring element;  // the part name its block definition keeps (KX_ELEMENT)
    std::vector<Point3d> connects;
    std::vector<Point3d> lengths;
    std::wstring link;                                // the KX_LINK record, its strings joined
    std::map<std::wstring, std::wstring> attributes;  // KX_ATTR id -> value
    host::ObjectIdList groups;
    int lines = 0;  // lines in its block
};

std::wstring Joined(const host::StringList& strings)
{
    std::wstring text;
    for (const std::wstring& s : strings)
        text += s;
    return text;
}

class EraseDuctScriptTest : public TarvoTest {
protected:
    // The route of examples/duct-route.scr, its pictures left out, then `erase` (ERASE and its
    // selection); runs it as ./kx run does and reads the saved drawing.
    void Run(const std::string& name, const std::string& erase)
    {
        std::istringstream example(
            ReadBytes(fs::path(KX_SOURCE_ROOT) / "examples" / "duct-route.scr"));
        std::string script;
        for (std::string line; std::getline(example, line);)
            if (!line.starts_with("@picture"))
                script += line + "\n";
        script += erase;
        const fs::path job = Root() / (name + ".scr");
        WriteBytes(job, script);
        const fs::path out = Root() / name;
        const std::string command =
            "/usr/bin/python3 -B " +
            Quoted(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "run_example.py") + " " +
            Quoted(KX_HOSTCAD_PATH) + " " + Quoted(fs::path(KX_SOURCE_ROOT) / "data") + " " +
            Quoted(job) + " " + Quoted(out) + " " +
            Quoted(fs::path(KX_SOURCE_ROOT) / "examples" / "suite.lst") + " " +
            Quoted(KX_BUILD_ROOT) + " > " + Quoted(Root() / (name + ".log")) + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(Root() / (name + ".log"));
        auto read = host::dxf::Read(out / (name + ".dxf"));
        ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
        saved.emplace(std::move(read->db));
        ReadParts();
    }
    static std::string Quoted(const fs::path& path)
    {
        std::string out = "'";
        for (char c : path.string())
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    void ReadParts()
    {
        parts.clear();
        auto space = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
        ASSERT_TRUE(space);
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            SavedPart part;
            part.id = id;
            host::StringList element;
            (void)hostutil::ReadXDataStrings(reference->BlockRecordId(), L"KX_ELEMENT", element);
            part.element = element.empty() ? std::wstring() : element.front();
            if (!part.element.starts_with(L"RB") && !part.element.starts_with(L"RT"))
                continue;
            host::StringList strings;
            if (hostutil::ReadXDataStrings(*reference, L"KX_LINK", strings))
                part.link = Joined(strings);
            strings.clear();
            if (hostutil::ReadXDataStrings(*reference, L"KX_ATTR", strings))
                for (std::size_t i = 1; i < strings.size(); ++i) {
                    const host::StringList fields = host::Split(strings[i], L"|");
                    if (fields.size() > 1)
                        part.attributes[fields[0]] = fields[1];
                }
            for (const host::ObjectId reactor : reference->PersistentReactors())
                if (host::OpenForRead<host::Group>(reactor))
                    part.groups.push_back(reactor);
            const host::Matrix3d transform = reference->BlockTransform();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds()) {
                auto entity = host::OpenForRead<host::Entity>(member);
                if (!entity)
                    continue;
                if (const auto* mark = host::Cast<host::PointEntity>(entity.get())) {
                    Point3d at = mark->Position();
                    at.TransformBy(transform);
                    if (host::EqualCaseless(mark->Layer(), KXCONECT_LAYER))
                        part.connects.push_back(at);
                    else if (host::EqualCaseless(mark->Layer(), KXLENGTH_LAYER))
                        part.lengths.push_back(at);
                }
                part.lines += host::Cast<host::Line>(entity.get()) != nullptr ? 1 : 0;
            }
            parts.push_back(std::move(part));
        }
    }

    std::vector<const SavedPart*> Named(std::wstring_view prefix) const
    {
        std::vector<const SavedPart*> found;
        for (const SavedPart& part : parts)
            if (part.element.starts_with(prefix))
                found.push_back(&part);
        return found;
    }
    // The straight piece whose two connection points are the two points, in either order.
    const SavedPart* PieceBetween(const Point3d& a, const Point3d& b) const
    {
        for (const SavedPart* piece : Named(L"RTM-"))
            if (piece->connects.size() == 2 &&
                ((Near(piece->connects[0], a) && Near(piece->connects[1], b)) ||
                 (Near(piece->connects[0], b) && Near(piece->connects[1], a))))
                return piece;
        return nullptr;
    }
    static bool Near(const Point3d& p, const Point3d& q) { return p.DistanceTo(q) < 0.5; }

    std::optional<host::Database> saved;
    std::vector<SavedPart> parts;
};

// What every part of the route keeps through the erasure: the link record of the route drawn
// (a rectangular supply duct) and the one anonymous group of the route.
void ExpectRouteRecords(const std::vector<SavedPart>& parts)
{
    ASSERT_FALSE(parts.empty());
    const host::ObjectIdList group = parts.front().groups;
    ASSERT_EQ(group.size(), 1u);
    for (const SavedPart& part : parts) {
        SCOPED_TRACE(host::ToUtf8(part.element));
        EXPECT_TRUE(part.link.starts_with(L"2|角ダクト|給気|SA|")) << host::ToUtf8(part.link);
        EXPECT_EQ(part.groups, group);
    }
    auto opened = host::OpenForRead<host::Group>(group.front());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->AllEntityIds().size(), parts.size());
}

TEST_F(EraseDuctScriptTest, TeeInAStraightRunJoinsTheRunPiecesAndLeavesTheBranch)
{
    // The tee's outline lies in the window; the pieces reach beyond it.
    Run("erase-tee-job", "ERASE\n@window 2465,-385 3385,235\n\n");
    EXPECT_TRUE(Named(L"RBT").empty());
    ASSERT_EQ(Named(L"RTM-").size(), 3u);
    // One straight piece from the run's start to the elbow, measured from the start to the
    // elbow's centre, in the place of the two run pieces.
    const SavedPart* run = PieceBetween({0, 0, 0}, {5600, 0, 0});
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->attributes.at(L"S304"), L"6000");
    ASSERT_EQ(run->lengths.size(), 2u);
    EXPECT_NEAR(run->lengths[0].DistanceTo(run->lengths[1]), 6000.0, 0.5);
    EXPECT_EQ(run->attributes.at(L"S121"), L"400");
    EXPECT_EQ(run->attributes.at(L"S122"), L"300");
    // Still drawn double-line and hatched (its two sides, end lines and hatch lines), as the
    // pieces it replaces: a route line would be one line.
    EXPECT_GE(run->lines, 10);
    // The branch and the rise after the elbow are as they were.
    EXPECT_NE(PieceBetween({3000, -375, 0}, {3000, -3000, 0}), nullptr);
    EXPECT_NE(PieceBetween({6000, 400, 0}, {6000, 4000, 0}), nullptr);
    EXPECT_EQ(Named(L"RBL").size(), 1u);
    ExpectRouteRecords(parts);
}

TEST_F(EraseDuctScriptTest, ElbowBetweenDuctsAtRightAnglesJoinsNothing)
{
    Run("erase-elbow-job", "ERASE\n@window 5590,-235 6235,410\n\n");
    EXPECT_TRUE(Named(L"RBL").empty());
    ASSERT_EQ(Named(L"RTM-").size(), 4u);
    // The two ducts that met at the elbow end where they ended.
    const SavedPart* run = PieceBetween({3375, 0, 0}, {5600, 0, 0});
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->attributes.at(L"S304"), L"3000");
    const SavedPart* rise = PieceBetween({6000, 400, 0}, {6000, 4000, 0});
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->attributes.at(L"S304"), L"4000");
    EXPECT_NE(PieceBetween({0, 0, 0}, {2475, 0, 0}), nullptr);
    EXPECT_EQ(Named(L"RBT").size(), 1u);
    ExpectRouteRecords(parts);
}

}  // namespace
}  // namespace tarvo::testing
