// The sample route drawing as a DXF file: its groups, records and marks survive a save and a
// reload, and the stored fixture gives the same answers as the drawing built in memory.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/tests/route_test_support.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/dxf/dxf_file.h"

#include <cmath>
#include <filesystem>

namespace kxcomn_test {
namespace {

namespace fs = std::filesystem;

// What the route functions answer about a drawing, by part names rather than ids or handles.
struct RouteAnswers {
    std::vector<std::pair<std::wstring, std::vector<std::wstring>>> groups;  // name, member names
    std::vector<int> groupKinds;
    std::vector<std::wstring> partNames;
    std::vector<int> partKinds;
    std::vector<std::vector<long long>> connectPoints;  // coordinates in millionths
    std::vector<std::vector<std::wstring>> touching;    // names, class filter 0, kind 0

    bool operator==(const RouteAnswers&) const = default;
};

std::wstring PartName(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    std::wstring name;
    KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), &name);
    return name;
}

RouteAnswers Answer(host::Database& db)
{
    RouteAnswers answers;
    host::ObjectIdList groupIds;
    {
        auto dictionary = host::OpenForRead<host::Dictionary>(db.GroupDictionaryId());
        for (const auto& [name, id] : dictionary->Entries()) {
            groupIds.push_back(id);
            answers.groups.push_back({name, {}});
        }
    }
    for (std::size_t i = 0; i < groupIds.size(); ++i) {
        host::ObjectIdList members;
        RootComn_GetGroupMember(groupIds[i], members);
        for (host::ObjectId m : members)
            answers.groups[i].second.push_back(PartName(m));
        int kind = 42;
        RootComn_GetRootKind2(groupIds[i], kind);
        answers.groupKinds.push_back(kind);
    }
    host::ObjectIdList parts;
    KxComn_getKxElemAndDefLayerObjectId({}, parts, true, &db);
    for (host::ObjectId part : parts) {
        std::vector<host::Point3d> points;
        std::wstring name;
        KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), &name);
        answers.partNames.push_back(name);
        int kind = 42;
        RootComn_GetBlockRootKind(part, kind);
        answers.partKinds.push_back(kind);
        std::vector<long long> coordinates;
        for (const host::Point3d& p : points)
            for (double v : {p.x, p.y, p.z})
                coordinates.push_back(std::llround(v * 1e6));
        answers.connectPoints.push_back(coordinates);
        host::ObjectIdList touching;
        RootComn_GetConnectBlock4(parts, part, touching, 0, 0);
        std::vector<std::wstring> handles;
        for (host::ObjectId t : touching)
            handles.push_back(PartName(t));
        answers.touching.push_back(handles);
    }
    return answers;
}

class SampleDxfTest : public RouteFixture {
protected:
    fs::path OutputFile(const char* name)
    {
        const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "SampleDxfTest";
        fs::create_directories(folder);
        return folder / name;
    }
    static fs::path Fixture() { return fs::path(KX_TEST_DATA_DIR) / "route" / "sample_route.dxf"; }
};

TEST_F(SampleDxfTest, GroupsRecordsAndMarksSurviveASaveAndReload)
{
    const RouteAnswers before = Answer(builder.Db());
    ASSERT_EQ(before.groups.size(), 2u);
    EXPECT_EQ(before.groups[1].first, L"RTGR00003");
    EXPECT_EQ(before.groupKinds, (std::vector<int>{1, 2}));

    const fs::path file = OutputFile("sample_route.dxf");
    ASSERT_EQ(host::dxf::Write(builder.Db(), file).status(), host::Status::Ok);
    auto reloaded = host::dxf::Read(file);
    ASSERT_TRUE(reloaded) << static_cast<int>(reloaded.status());
    host::SetWorkingDatabase(&reloaded->db);
    EXPECT_EQ(Answer(reloaded->db), before);

    // The reloaded groups work as groups: a new anonymous group takes a fresh number.
    host::ObjectId made;
    ASSERT_EQ(RootComn_CreateNewGroup(L"*", host::ObjectIdList{s.pipe1}, made, false), -1)
        << "ids of the first drawing are not entities of the reloaded one";
    host::ObjectIdList parts;
    KxComn_GetRootEntity(parts, 3);
    ASSERT_EQ(parts.size(), 3u);
    ASSERT_EQ(RootComn_CreateNewGroup(L"*", parts, made, false), 0);
    std::wstring name;
    ASSERT_EQ(RootComn_GetGroupNameFromGroupOid(made, name), 0);
    EXPECT_NE(name, before.groups[0].first);
    EXPECT_TRUE(name.starts_with(L"*A"));
    host::SetWorkingDatabase(&builder.Db());
}

TEST_F(SampleDxfTest, TheStoredFixtureAnswersLikeTheBuiltDrawing)
{
    auto stored = host::dxf::Read(Fixture());
    ASSERT_TRUE(stored) << "fixture " << Fixture();
    host::SetWorkingDatabase(&stored->db);
    const RouteAnswers fromFile = Answer(stored->db);
    host::SetWorkingDatabase(&builder.Db());
    EXPECT_EQ(fromFile, Answer(builder.Db()));

    // And it writes out and reads back unchanged.
    const fs::path file = OutputFile("fixture_again.dxf");
    ASSERT_EQ(host::dxf::Write(stored->db, file).status(), host::Status::Ok);
    auto again = host::dxf::Read(file);
    ASSERT_TRUE(again);
    host::SetWorkingDatabase(&again->db);
    EXPECT_EQ(Answer(again->db), fromFile);
    host::SetWorkingDatabase(&builder.Db());
}

}  // namespace
}  // namespace kxcomn_test
