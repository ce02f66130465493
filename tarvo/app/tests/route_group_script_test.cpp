// The group audit and the grouping of the ungrouped route parts run by hostcad from a script over
// route_groups.dxf (drawings/make_route_groups.py): the ungrouped parts are attached and grouped,
// the audits around it, and the saved drawing shows the groups.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

using RouteGroupScriptTest = TarvoTest;

TEST_F(RouteGroupScriptTest, UngroupedPartsJoinTheirNeighboursOrNewGroupsAndTheAuditFollows)
{
    UseSettingsFixture("debug");
    fs::copy_file(TestData() / "drawings" / "route_groups.dxf", Root() / "in.dxf");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    WriteBytes(Root() / "job.scr",
               "KX_GROUP_TEST\nKX_GROUP_APED\nKX_GROUP_AMKE\nKX_GROUP_TEST\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The first audit runs (three ungrouped route parts) and finds the group sound. The
    // attachment walks from RT-003 on, and RT-004 grouped with RT-005 meanwhile is reported;
    // afterwards nothing is left to group and the second audit prints nothing.
    const auto at = [&](const char* text) { return run.out.find(text); };
    ASSERT_NE(at("グループ監査終了...0:0:0:0  ｴﾗｰ:0"), std::string::npos) << run.out;
    EXPECT_NE(at("ｸﾞﾙｰﾌﾟ済み...[2/3]"), std::string::npos) << run.out;
    EXPECT_NE(at("処理時間...[0:0:0:0]\n"), std::string::npos) << run.out;
    EXPECT_EQ(at("処理時間...[0:0:0:0]..."), std::string::npos) << "nothing left to group";
    EXPECT_EQ(run.out.find("グループ監査終了", at("グループ監査終了") + 1), std::string::npos)
        << run.out;

    auto read = host::dxf::Read(Root() / "out.dxf");
    ASSERT_TRUE(read);
    auto idOf = [&](const wchar_t* handle) {
        auto id = read->db.IdFromHandle(*host::Handle::FromText(handle));
        EXPECT_TRUE(id) << host::ToUtf8(handle);
        return id ? *id : host::ObjectId{};
    };
    auto groupsOf = [&](const wchar_t* handle) {
        host::ObjectIdList groups;
        auto part = host::OpenForRead<host::DbObject>(idOf(handle));
        for (const host::ObjectId reactor : part->PersistentReactors())
            if (host::OpenForRead<host::Group>(reactor))
                groups.push_back(reactor);
        return groups;
    };
    // RT-001 3D, RT-002 47, KK-001 4F, RT-003 59, RT-004 63, RT-005 6D, the group 6F.
    const host::ObjectId original = idOf(L"6F");
    EXPECT_EQ(host::OpenForRead<host::Group>(original)->AllEntityIds(),
              (host::ObjectIdList{idOf(L"3D"), idOf(L"47"), idOf(L"4F")}));
    // RT-003 is now in a route group with its neighbour RT-002; RT-004 and RT-005 share one
    // of their own.
    const host::ObjectIdList third = groupsOf(L"59");
    ASSERT_EQ(third.size(), 1u);
    const host::ObjectIdList second = groupsOf(L"47");
    EXPECT_NE(std::find(second.begin(), second.end(), third.front()), second.end());
    const host::ObjectIdList lower = groupsOf(L"63");
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(groupsOf(L"6D"), lower);
    EXPECT_NE(lower, third);
}

}  // namespace
}  // namespace tarvo::testing
