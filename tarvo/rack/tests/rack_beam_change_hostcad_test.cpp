// The beam-representation change as a user runs it: hostcad loading the plug-in on a copy of the
// sample installation draws a rack route from the cable-rack palette, the saved drawing's two
// straight pieces are given link records of seven and of nine fields as an older drawing may hold
// them, and KX_CHGE_CRACK with the palette's 子桁 gives the route the sub beam. The saved drawing
// is read back.
#include "tarvo/app/tests/sample_installation_job.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The palette set to the main-beam rack 300 x 100 at FL 2500 of the trunk lines, and a route of a
// piece, a bend and a piece along (0,0), (5000,0), (5000,3000).
constexpr char kDrawRoute[] =
    "@new \"Template/kx.dxf\"\n@key ESC\nKX_VIEW_CRACK\n@esc\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 609 select \"強電\"\n@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 610 select \"幹線設備\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 601 select \"親桁\"\n@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 602 select \"水平\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 603 select \"300\"\n@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 604 select \"100\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 605 set \"2500\"\n@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 606 click\n"
    "0,0\n@move 5000,0\n5000,0\n@move 5000,3000\n5000,3000\n\n";
// The sub beam chosen in the palette and given to the route picked by one of its pieces; the
// drawing the palette starts on opening waits a moment for Esc.
std::string ChangeToSubBeam(const std::string& pickedHandle)
{
    return "@key ESC\nKX_VIEW_CRACK\n@wait 10\n@esc\n@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 601 select \"子桁\"\n"
           "KX_CHGE_CRACK\n@pick " +
           pickedHandle + "\n\n";
}

class RackBeamChangeHostcadTest : public SampleInstallationJobTest {
protected:
    // The straight rack pieces ("RTM") of the drawing's model space.
    static host::ObjectIdList StraightPieces(host::Database& db)
    {
        host::ObjectIdList pieces;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            if (!host::OpenForRead<host::BlockReference>(id))
                continue;
            std::array<wchar_t, 260> part{};
            (void)KxComn_GetIDByBlockName(id, part.data());
            if (std::wstring_view(part.data()).starts_with(L"RTM"))
                pieces.push_back(id);
        }
        return pieces;
    }
    static std::wstring Link(host::ObjectId id)
    {
        const host::StringList link =
            hostutil::XDataStrings(id, kxcomn::kLinkApp).value_or(host::StringList{});
        return link.empty() ? std::wstring() : link.front();
    }
};

TEST_F(RackBeamChangeHostcadTest, AStraightRecordOfSevenFieldsStaysAndOneOfNineBecomesEight)
{
    const fs::path drawn = Root() / "out" / "drawn.dxf";
    std::string picked;
    const auto first = Run(kDrawRoute, drawn);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    {
        auto read = host::dxf::Read(drawn);
        ASSERT_TRUE(read);
        const host::ObjectIdList pieces = StraightPieces(read->db);
        ASSERT_EQ(pieces.size(), 2u) << first.out;
        ASSERT_EQ(Link(pieces[0]), L"4|0|1|LRDF0|強電|幹線設備|0.0|0");
        ASSERT_EQ(hostutil::WriteXDataStrings(pieces[0], kxcomn::kLinkApp,
                                              {L"4|0|1|LRDF0|強電|幹線設備|0.0"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(hostutil::WriteXDataStrings(pieces[1], kxcomn::kLinkApp,
                                              {L"4|0|1|LRDF0|強電|幹線設備|0.0|0|9"}),
                  hostutil::XDataWrite::Written);
        ASSERT_TRUE(host::dxf::Write(read->db, Root() / "older.dxf"));
        picked = host::ToUtf8(pieces[0].GetHandle().ToText());
    }

    const fs::path changed = Root() / "out" / "changed.dxf";
    const auto second = Run(ChangeToSubBeam(picked), changed, Root() / "older.dxf");
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    auto read = host::dxf::Read(changed);
    ASSERT_TRUE(read);
    std::vector<std::wstring> links;
    for (const host::ObjectId id : StraightPieces(read->db))
        links.push_back(Link(id));
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::wstring>{L"4|0|1|LRDF0|強電|幹線設備|0.0",
                                                L"4|1|1|LRDF1|強電|幹線設備|0.0|0"}))
        << second.out;
}

}  // namespace
}  // namespace tarvo::testing
