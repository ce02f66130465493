// A wiring route drawn from the wiring palette starting on a panel's connection point, as a user
// draws it in hostcad with Tarvo.arx on the sample installation and data/Drawings/wiring_links.dxf
// (the panel 3D at 2000,0 with its connection points at 2000,0 and 2000,500, already wired by the
// pieces 47 and 51): the route's first piece and the panel are linked both ways, so that the wire
// length of the piece follows the panel when it moves.
#include "tarvo/app/tests/sample_installation_job.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using WiringStartLinkScriptTest = SampleInstallationJobTest;

host::StringList LinkStrings(host::ObjectId id, const wchar_t* app)
{
    host::StringList strings;
    (void)hostutil::ReadXDataStrings(id, app, strings);
    return strings;
}

std::wstring LinkAttribute(host::ObjectId id, const wchar_t* item)
{
    for (const std::wstring& row : LinkStrings(id, kxcomn::kAttributeApp)) {
        const host::StringList fields = host::Split(row, L"|");
        if (fields.size() > 1 && fields[0] == item)
            return fields[1];
    }
    return L"";
}

host::ObjectId LinkedByHandle(host::Database& db, const wchar_t* handle)
{
    const auto id = db.IdFromHandle(host::Handle::FromText(handle).value_or(host::Handle{}));
    return id ? *id : host::ObjectId{};
}

// The new route's piece that starts at the point: a wiring piece of the palette's kind inserted
// there.
host::ObjectId StartPieceAt(host::Database& db, const host::Point3d& at)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return {};
    for (const host::ObjectId id : space->EntityIds()) {
        const host::StringList link = LinkStrings(id, L"KX_LINK");
        if (link.empty() || !link[0].starts_with(L"3|電灯コンセント|"))
            continue;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (reference && reference->Position().DistanceTo(at) < 0.5 &&
            !LinkAttribute(id, L"S304").empty() && LinkAttribute(id, L"S304") != L"0")
            return id;
    }
    return {};
}

TEST_F(WiringStartLinkScriptTest, ARouteStartedOnThePanelIsLinkedToIt)
{
    // The palette's lighting wiring at 2400, end symbols and even connection off; the route
    // leaves the panel's first connection point down to 2000,-1500 and turns to 3000,-1500.
    const std::string drawn =
        "@open \"data/Drawings/wiring_links.dxf\"\n@key ESC\n"
        "KX_VIEW_WIRING\n@esc\n"
        "@ui \"配線\" 291 select \"電灯コンセント\"\n"
        "@ui \"配線\" 265 select \"電灯\"\n"
        "@ui \"配線\" 276 select \"天井隠ぺい\"\n"
        "@ui \"配線\" 288 set \"2400\"\n"
        "@ui \"配線\" 289 check 0\n"
        "@ui \"配線\" 339 check 0\n"
        "@ui \"配線\" 235 click\n"
        "@move 2000,0\n@pick 2000,0\n"
        "@move 2000,-1000\n2000,-1500\n"
        "@move 3000,-1500\n3000,-1500\n@esc\n";
    struct Case {
        const char* what;
        const char* edit;
        const wchar_t* length;  // the first piece's S304: its 1500 drawn and the run to the panel
    };
    const Case cases[] = {
        {"as drawn", "", L"1500"},
        {"the panel moved 400 to the right", "@pick 3D\nMOVE 0,0 400,0\n", L"1900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path saved = Root() / "out" / "start_link.dxf";
        const auto run = Run(drawn + c.edit, saved);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        auto read = host::dxf::Read(saved);
        ASSERT_TRUE(read) << run.out;
        host::Database& db = read->db;
        const host::ObjectId piece = StartPieceAt(db, {2000, 0, 0});
        ASSERT_FALSE(piece.IsNull()) << "no piece of the new route starts at the panel\n" << run.out;
        const host::ObjectId panel = LinkedByHandle(db, L"3D");
        ASSERT_FALSE(panel.IsNull());
        EXPECT_EQ(LinkStrings(piece, L"KX_KKWIRING"), (host::StringList{L"3D", L"1"}))
            << "the piece names the panel and its connection point 1";
        const host::StringList pairs = LinkStrings(panel, L"KX_KKWIRING");
        const std::wstring handle = piece.GetHandle().ToText();
        EXPECT_EQ(pairs, (host::StringList{handle, L"1", L"47", L"1", L"51", L"2"}))
            << "the panel names the new piece first, then the pieces it had";
        EXPECT_EQ(LinkAttribute(piece, L"S304"), c.length);
        // The pieces wired before keep their lengths to the panel.
        EXPECT_EQ(LinkAttribute(LinkedByHandle(db, L"47"), L"S304"), *c.edit ? L"2400" : L"2000");
    }
}

}  // namespace
}  // namespace tarvo::testing
