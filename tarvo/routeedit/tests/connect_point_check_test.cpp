// KX_CHECK_CONNECTPOINT: the first two connection points of a picked part and the direction
// from the first to the second, called directly and as the user meets it in hostcad with the
// plug-in loaded; and KX_SLOPEELBOW_CONNECT reached through the plug-in's own handler.
#include "tarvo/routeedit/edit/connect_point_check.h"

#include "tarvo/app/tests/hide_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/entities/line.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

class ConnectPointCheckTest : public HideDrawingTest {
protected:
    host::ObjectId PartWith(std::vector<Point3d> connects, const wchar_t* name = L"RT-D1")
    {
        HidePartSpec spec;
        spec.name = name;
        spec.link = L"2|0|0|0|01|1";
        spec.lines = {{{-50, -50, 0}, {50, 50, 0}}};
        spec.connects = std::move(connects);
        return Part(spec);
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    static std::wstring Printed() { return host::Transcript::Get().Text(); }
};

TEST_F(ConnectPointCheckTest, PrintsTheFirstTwoPointsAndTheirDirection)
{
    struct Case {
        const char* what;
        std::vector<Point3d> connects;
        std::wstring points;
        std::wstring angle;
    };
    const Case cases[] = {
        {"a piece along X",
         {{0, 0, 0}, {3000, 0, 0}},
         L"P0 x=0.000000 y=0.000000 z=0.000000,P1 x=3000.000000 y=0.000000 z=0.000000",
         L"Angle=0\n"},
        {"a 3-4-5 slope, the third point left out",
         {{100, 200, 50}, {400, 600, 50}, {0, 9, 0}},
         L"P0 x=100.000000 y=200.000000 z=50.000000,P1 x=400.000000 y=600.000000 z=50.000000",
         L"Angle=53.130102\n"},
        {"pointing back down",
         {{0, 0, 0}, {0, -250.5, 0}},
         L"P0 x=0.000000 y=0.000000 z=0.000000,P1 x=0.000000 y=-250.500000 z=0.000000",
         L"Angle=270\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        const host::ObjectId part = PartWith(c.connects);
        Pick(part);
        routeedit::CheckConnectPointCommand();
        // Each on a line of its own, the points first.
        const std::wstring printed = Printed();
        const auto points = printed.find(L"\n" + c.points + L"\n");
        ASSERT_NE(points, std::wstring::npos) << host::ToUtf8(printed);
        EXPECT_NE(printed.find(L"\n" + c.angle, points), std::wstring::npos)
            << host::ToUtf8(printed);
        EXPECT_NE(Printed().find(L"Catch Element."), std::wstring::npos);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(ConnectPointCheckTest, FewerThanTwoPointsOrNoPickPrintNothing)
{
    // Equipment: a route piece with one mark would be read as its insertion point twice.
    const host::ObjectId one = PartWith({{10, 10, 0}}, L"KK-PUMP");
    Pick(one);
    routeedit::CheckConnectPointCommand();
    const host::ObjectId line = [&] {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(
            std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    }();
    Pick(line);
    routeedit::CheckConnectPointCommand();
    host::InputQueue::Get().Push(host::EscapeKey{});
    routeedit::CheckConnectPointCommand();
    host::InputQueue::Get().Push(host::EnterKey{});
    routeedit::CheckConnectPointCommand();
    EXPECT_EQ(Printed().find(L"P0 "), std::wstring::npos) << host::ToUtf8(Printed());
    EXPECT_EQ(Printed().find(L"Angle="), std::wstring::npos);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

// Through the real load: the drawing saved, opened by hostcad with Tarvo.arx, the part picked.
TEST_F(ConnectPointCheckTest, TheCommandsRunTheirOwnBodiesInHostcad)
{
    const host::ObjectId part = PartWith({{0, 0, 0}, {3000, 4000, 0}});
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*m_doc, Root() / "in.dxf"));
    const std::string handle = host::ToUtf8(part.GetHandle().ToText());
    for (const char* option : {"SLOPE_CONNECT_MOVE=OFF", "SLOPE_CONNECT_MOVE=ON"}) {
        SCOPED_TRACE(option);
        UseSettingsText("", option);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr",
                   "KX_CHECK_CONNECTPOINT\n@pick " + handle + "\n\nKX_SLOPEELBOW_CONNECT\n@esc\n");
        const host::test::HostcadRun result = host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string()},
            Root() / "stderr.txt");
        const bool on = std::string(option).ends_with("=ON");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_NE(result.out.find("P0 x=0.000000 y=0.000000 z=0.000000,P1 x=3000.000000 "
                                  "y=4000.000000 z=0.000000"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("Angle=53.130102"), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("is not available yet"), std::string::npos) << result.out;
        // Switched on, the move asks for the line (and the Esc cancels it); off, it asks
        // nothing and the Esc does nothing at the command prompt.
        EXPECT_EQ(result.out.find("線分をロケート") != std::string::npos, on) << result.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
