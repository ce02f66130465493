// The hidden-line redo of a reworked piece: of the parts overlapping it, those joined to it at a
// connection point with a kind the hidden-line search takes (0, or the pipe kind 1) have their
// cuts undone; a part that only crosses it, and a joined duct part, keep theirs.
#include "tarvo/duct/rework/piece_attr_pairs.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/new_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

// One line of a part's definition, in block coordinates.
struct RedoLine {
    std::wstring layer;
    double x0, y0, x1, y1;
    // Exact ordering, used by the sort in Lines() so that two readings of a definition compare
    // entry by entry whatever order its entities are stored in.
    bool operator<(const RedoLine& o) const
    {
        return std::tie(layer, x0, y0, x1, y1) < std::tie(o.layer, o.x0, o.y0, o.x1, o.y1);
    }
    bool operator==(const RedoLine& o) const
    {
        // Equality allows 1e-6 per coordinate, so rounding in recomputed line ends does not count
        // as a cut: 250.0000001 equals 250, while 250.001 does not. The layer must match exactly.
        const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
        return layer == o.layer && near(x0, o.x0) && near(y0, o.y0) && near(x1, o.x1) &&
               near(y1, o.y1);
    }
};

class ReworkHiddenLineRedo : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // Piece() discards the results of its SetLayer calls, so the layers have to be in the
        // drawing before the first part is built.
        for (const wchar_t* layer : {L"PIPE", L"_KX_CONNECT", L"_KX_LENGTH", L"_KX_HIDE",
                                     L"_KX_RECOVER", L"_KX_HIDEMARK"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        Settings().hideWidth1 = 50;
        Settings().hideWidth2 = 100;
        KxComn_SetScale(1.0);
        // The switch outlives the fixture's drawing, so TearDown turns it off again for the tests
        // that follow.
        SetHideSwitch(true);
    }
    void TearDown() override
    {
        SetHideSwitch(false);
        NewDrawingTest::TearDown();
    }

    // A single-line route piece from a to b with the link kind and level: its line on PIPE and
    // its connection and length points at both ends.
    ObjectId Piece(const Point3d& a, const Point3d& b, int kind, int level = 2500)
    {
        // The definition is drawn flat along its own x axis from 0 to this length; the reference
        // then places it at a and turns it towards b. From (1000,0) to (1000,1000) that is a line
        // of length 1000 turned by 90 degrees.
        const double length = a.DistanceTo(b);
        ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            // Each call adds a definition of its own, so a cut made in one part's lines cannot
            // show up in another part.
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            auto line = std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(length, 0, 0));
            (void)line->SetLayer(L"PIPE");
            EXPECT_TRUE(record->AppendEntity(std::move(line)));
            // Two layers by two ends give four points. Joined parts are recognised by their
            // connection points, so both ends need one.
            for (const wchar_t* layer : {L"_KX_CONNECT", L"_KX_LENGTH"})
                for (const Point3d& p : {Point3d(0, 0, 0), Point3d(length, 0, 0)}) {
                    auto point = std::make_unique<host::PointEntity>(p);
                    (void)point->SetLayer(layer);
                    EXPECT_TRUE(record->AppendEntity(std::move(point)));
                }
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-P"}),
                  hostutil::XDataWrite::Written);
        auto reference = std::make_unique<host::BlockReference>(a, block);
        (void)reference->SetRotationRad(std::atan2(b.y - a.y, b.x - a.x));
        (void)reference->SetLayer(L"PIPE");
        ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        // The link kind is the first field of the record: kind 2 is written as 2|0|0|0|01|0.
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK",
                                              {std::to_wstring(kind) + L"|0|0|0|01|0"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR",
                                              {L"PART", L"S401|" + std::to_wstring(level) + L"|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }

    // Reads only the line entities of the part's definition, passing over its points and anything
    // erased, and returns them sorted. Since the coordinates are the definition's own, the part's
    // position and rotation do not matter.
    static std::vector<RedoLine> Lines(ObjectId part)
    {
        const ObjectId block = host::OpenForRead<host::BlockReference>(part)->BlockRecordId();
        std::vector<RedoLine> lines;
        for (const ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && !line->IsErased())
                lines.push_back({line->Layer(), line->Start().x, line->Start().y, line->End().x,
                                 line->End().y});
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// The redone piece runs (0,0)-(1000,0); the joined part leaves its end up to (1000,1000), the
// crossing one runs across its middle from (500,-500) to (500,500), and a cover at level 3000
// along y = 250 has cut both.
TEST_F(ReworkHiddenLineRedo, OnlyJoinedPartsOfTheSearchedKindsAreUndone)
{
    struct Case {
        const char* what;
        int pieceKind;
        int joinedKind;
        bool joinedUndone;
    };
    const Case cases[] = {
        {"pipe piece, joined pipe part", 1, 1, true},
        {"duct piece, joined part of kind 0", 2, 0, true},
        {"duct piece, joined duct part", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, c.pieceKind);
        const ObjectId joined = Piece({1000, 0, 0}, {1000, 1000, 0}, c.joinedKind);
        // It shares the piece's kind, so in the pipe case it is of a searched kind and only the
        // missing connection point keeps it cut.
        const ObjectId crossing = Piece({500, -500, 0}, {500, 500, 0}, c.pieceKind);
        // The cover passes the joined part at (1000,250), 250 along its line, and the crossing
        // part at (500,250), 750 along its line. It stays clear of the piece itself at y = 0.
        const ObjectId cover = Piece({300, 250, 0}, {1300, 250, 0}, c.pieceKind, 3000);
        const std::vector<RedoLine> joinedWhole = Lines(joined);
        const std::vector<RedoLine> crossingWhole = Lines(crossing);
        ASSERT_EQ(KxceComn_HideUnderObject(cover, joined, nullptr, false), 0);
        ASSERT_EQ(KxceComn_HideUnderObject(cover, crossing, nullptr, false), 0);
        const std::vector<RedoLine> joinedCut = Lines(joined);
        const std::vector<RedoLine> crossingCut = Lines(crossing);
        // Without a real cut, whole and cut would be equal and the expectations below would hold
        // whatever the redo did.
        ASSERT_NE(joinedCut, joinedWhole);
        ASSERT_NE(crossingCut, crossingWhole);

        tarvo::duct::RedoHiddenLines(piece);

        EXPECT_EQ(Lines(joined), c.joinedUndone ? joinedWhole : joinedCut);
        EXPECT_EQ(Lines(crossing), crossingCut) << "a crossing part is not undone";
        // The next case draws at the same coordinates, so parts left behind would overlap its
        // piece and join its ends.
        for (const ObjectId id : {piece, joined, crossing, cover})
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
    }
}

}  // namespace
}  // namespace tarvo::testing
