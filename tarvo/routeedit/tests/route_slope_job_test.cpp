// KX_SLOPE_LUMP as a user runs it: hostcad loading the plug-in as built opens a drawn pipe bend
// (P1, an elbow, P2 in one route group), the command takes the two picks and "-1/50" in its
// dialog, and the saved drawing holds the sloped heights.
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

class RouteSlopeJobTest : public RouteDrawingTest {
protected:
    // The value of the item in the part's KX_ATTR record of the saved drawing; empty when missing.
    static std::wstring SavedItem(const host::Database& db, const std::wstring& handle,
                                  const std::wstring& item)
    {
        const std::optional<host::Handle> parsed = host::Handle::FromText(handle);
        if (!parsed)
            return {};
        const auto id = db.IdFromHandle(*parsed);
        if (!id)
            return {};
        for (const std::wstring& row :
             hostutil::XDataStrings(*id, L"KX_ATTR").value_or(host::StringList{}))
            if (row.starts_with(item + L"|")) {
                const std::size_t end = row.find(L'|', item.size() + 1);
                return row.substr(item.size() + 1, end - item.size() - 1);
            }
        return {};
    }
};

TEST_F(RouteSlopeJobTest, TheLoadedPlugInSlopesAPickedRunByMinusOneInFifty)
{
    UseSettingsText("", "SLOPE_VALFLOAT=ON");
    pipe::testing::PipeRouteBuilder pipes(Db());
    const host::ObjectId p1 =
        pipes.PieceWith({0, 0, 0}, {950, 0, 0}, L"RT-001", {{L"S401", L"1000"}, {L"S304", L"950"}});
    const host::ObjectId elbow =
        pipes.Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, {{L"S401", L"1000"}});
    const host::ObjectId p2 = pipes.PieceWith({1000, 50, 0}, {1000, 1050, 0}, L"RT-001",
                                              {{L"S401", L"1000"}, {L"S304", L"1000"}});
    (void)pipes.Group(L"RTGR00001", {p1, elbow, p2});
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
    fs::create_directories(Root() / "out");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const std::string handle1 = host::ToUtf8(p1.GetHandle().ToText());
    const std::string handleElbow = host::ToUtf8(elbow.GetHandle().ToText());
    WriteBytes(Root() / "job.scr", "@wait 100\nKX_SLOPE_LUMP\n@pick " + handle1 + "\n@pick " +
                                       handleElbow +
                                       "\n@ui \"勾配設定\" 265 set \"-1/50\"\n"
                                       "@ui \"勾配設定\" 1 click\n");
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out" / "after.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("勾配開始の配管を選択:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("接続されてる配管継手を選択:"), std::string::npos) << run.out;
    auto saved = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(saved);
    const host::Database& db = saved->db;
    EXPECT_EQ(SavedItem(db, p1.GetHandle().ToText(), L"S402"), L"-0.02");
    EXPECT_EQ(SavedItem(db, p2.GetHandle().ToText(), L"S402"), L"-0.02");
    EXPECT_DOUBLE_EQ(host::WtoF(SavedItem(db, p1.GetHandle().ToText(), L"S401")), 990.5);
    EXPECT_DOUBLE_EQ(host::WtoF(SavedItem(db, p2.GetHandle().ToText(), L"S401")), 969.0);
}

}  // namespace
}  // namespace tarvo::testing
