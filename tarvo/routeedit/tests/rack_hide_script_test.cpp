// Hidden lines over a cable rack, as a user draws and hides them in hostcad on a copy of the
// sample installation: a supply duct at 2700 from the duct palette, then a cable rack and a water
// pipe at 2000 crossing under it, and KX_HIDE_RTRB over the whole drawing. The rack is drawn
// while the duct palette's layer is current, so its lines lie on that layer.
#include "tarvo/app/tests/sample_installation_job.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr char kCrossingJob[] = R"(@new "Template/kx.dxf"
@key ESC
_ERASE
ALL

KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 409 select "400"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 406 set "2700"
@ui "ﾀﾞｸﾄ" 413 click
0,0
@move 3000,0
@move 6000,0
6000,0

KX_VIEW_CRACK
@esc
@ui "ｹｰﾌﾞﾙﾗｯｸ" 605 set "2000"
@ui "ｹｰﾌﾞﾙﾗｯｸ" 606 click
2000,-3000
@move 2000,0
@move 2000,3000
2000,3000

KX_VIEW_PIPE
@esc
@ui "配管" 358 set "2000"
KX_MAKE_PIPE
4000,-3000
@move 4000,0
@move 4000,3000
4000,3000
@esc
KX_HIDE_RTRB
@ui #538 4007 check 1
@ui #538 4200 click

@msgbox yes
@esc
)";

// What the hidden lines left of one straight piece running along y across the duct (y = 0).
struct CrossingPiece {
    bool found = false;
    int recovered = 0;           // original lines kept aside on "_KX_RECOVER"
    int below = 0, above = 0;    // drawn lines along y ending clear of the duct on each side
    int across = 0;              // drawn lines along y still running through the duct's width
};

// The piece of the route kind (KX_LINK field 0) whose insertion point lies at x.
CrossingPiece PieceAt(const fs::path& drawing, const std::wstring& kind, double x)
{
    CrossingPiece piece;
    auto read = host::dxf::Read(drawing);
    if (!read)
        return piece;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference || std::abs(reference->Position().x - x) > 1.0)
            continue;
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (!link || link->empty() || !link->front().starts_with(kind + L"|"))
            continue;
        piece.found = true;
        const host::Matrix3d toWorld = reference->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId member : block->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(member);
            if (!line)
                continue;
            if (line->Layer() == L"_KX_RECOVER") {
                ++piece.recovered;
                continue;
            }
            if (line->Layer() == KXHIDE_LAYER || line->Layer() == KXHIDEMARK_LAYER ||
                line->Layer() == KXCENTERLINE_LAYER)
                continue;  // the cover outline, the marks and the centre line are not cut
            const host::Point3d a = toWorld * line->Start(), b = toWorld * line->End();
            if (std::abs(a.x - b.x) > 1.0 || std::abs(a.y - b.y) < 1.0)
                continue;  // not a line along the piece
            const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
            if (low < -200.0 && high > 200.0)
                ++piece.across;
            else if (high <= -200.0)
                ++piece.below;
            else if (low >= 200.0)
                ++piece.above;
        }
    }
    return piece;
}

using RackHideScriptTest = SampleInstallationJobTest;

// The rack is cut under the duct as the pipe beside it is: each keeps its lines aside, and its
// drawn lines stop at the duct's sides.
TEST_F(RackHideScriptTest, TheRackUnderTheDuctIsCutAsThePipeIs)
{
    const fs::path saved = Root() / "out" / "hidden.dxf";
    const auto run = Run(kCrossingJob, saved);
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    struct Case {
        const char* what;
        std::wstring kind;
        double x;
    };
    const Case cases[] = {{"cable rack", L"4", 2000.0}, {"pipe", L"1", 4000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CrossingPiece piece = PieceAt(saved, c.kind, c.x);
        ASSERT_TRUE(piece.found) << run.out;
        EXPECT_GT(piece.recovered, 0);
        EXPECT_EQ(piece.across, 0);
        EXPECT_GT(piece.below, 0);
        EXPECT_EQ(piece.below, piece.above);
    }
}

}  // namespace
}  // namespace tarvo::testing
