// Risers at the end of the joining through the real main plug-in: a pipe riser nobody cuts is
// redrawn from its material's vertical drawing, a cut one keeps its block; a rectangular duct
// riser meeting a piece has its start or rise matched to the piece's height instead of being
// cut, and then gets its plan symbol.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/rebuild/pipe_bindings.h"
#include "AddIn/KXIfc/rebuild/pipe_record.h"
#include "AddIn/KXIfc/rebuild/route_joining.h"
#include "AddIn/KXIfc/routines/entity_groups.h"
#include "AddIn/KXIfc/tests/pipe_rebuild_fixture.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace riser_joining {

using host::Point3d;
using ifc_pipe_fixture::IfcPipeRebuild;
using JoinPoints = std::vector<Point3d>;
namespace fs = std::filesystem;

// Handed to MakePipePiece for the riser and the level pipe alike, so both are pieces of one
// material.
const wchar_t kRiserSteel[] = L"C:\\kx\\Parts\\経路\\配管\\給水\\鋼管\\鋼管.csv";

// Goes from the part to its block reference and on to the block record, whose entity ids it
// returns. A part that is no block reference leaves the block id null, and a record that cannot be
// opened gives an empty list, not a failure.
host::ObjectIdList BlockEntities(host::ObjectId part)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    return record ? record->EntityIds() : host::ObjectIdList{};
}

// True as soon as one id stands in both lists. An empty list shares nothing, so a caller that
// takes false as proof of a redraw must also check that neither list is empty.
bool SharesAnEntity(const host::ObjectIdList& a, const host::ObjectIdList& b)
{
    return std::any_of(a.begin(), a.end(), [&](host::ObjectId id) {
        return std::find(b.begin(), b.end(), id) != b.end();
    });
}

// Two parts without a group would both answer a null id and compare equal, so the null check has
// to come first.
bool SameGroup(host::ObjectId a, host::ObjectId b)
{
    const host::ObjectId group = kxifc::FindOwningGroup(a);
    return !group.IsNull() && group == kxifc::FindOwningGroup(b);
}

class IfcRiserJoining : public IfcPipeRebuild {
protected:
    void SetUp() override
    {
        IfcPipeRebuild::SetUp();
        // The vertical drawing of SGP 50, a copy of the sample riser drawing.
        const fs::path risers = m_folder / "drive-c" / "kx" / "System" / fs::u8path("立管");
        // copy_file does not make missing folders, so the target folder has to exist before the
        // copy.
        fs::create_directories(risers);
        // The sample drawn for VU100 is filed under size 50, the size SteelPipe asks for. Without
        // overwrite_existing the copy would throw when the file is already there.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("立管") /
                          fs::u8path("立管VU100.dxf"),
                      risers / fs::u8path("立管50.dxf"), fs::copy_options::overwrite_existing);
    }
    // The height text is taken from a alone: {0,0,0} to {0,0,3000} passes "0". A riser is
    // therefore given with its lower end first.
    static host::ObjectId SteelPipe(const Point3d& a, const Point3d& b)
    {
        return kxifc::MakePipePiece(kRiserSteel, a, b, L"50", kxifc::GNumberText(a.z), L"SGP");
    }
    // A rectangular duct 400 x 300 between two imported points along main.
    static host::ObjectId RectDuct(const Point3d& a, const Point3d& b, const wchar_t* main)
    {
        // %g keeps six significant digits, enough for the whole coordinates up to 22000 used here;
        // a value such as 1234567 would be rounded and written with an exponent.
        const auto text = [](const Point3d& p) { return host::Format(L"%g,%g,%g", p.x, p.y, p.z); };
        // The sub vector is fixed along Y, at right angles to both main directions used here, Z
        // for the riser and X for the level duct. A duct along Y would need another one.
        return kxifc::RebuildDuctObject(
            Object(3, 1,
                   {L"connecting_point_1", text(a), L"connecting_point_2", text(b), L"main_vecter",
                    main, L"sub_vecter", L"0,1,0"},
                   {L"wa", L"400", L"ha", L"300", L"spal", L"1"}));
    }
};

}  // namespace riser_joining

namespace {

using namespace riser_joining;

TEST_F(IfcRiserJoining, APipeRiserNobodyCutsIsRedrawnFromItsVerticalDrawing)
{
    const host::ObjectId riser = SteelPipe({0, 0, 0}, {0, 0, 3000});
    ASSERT_FALSE(riser.IsNull());
    ASSERT_EQ(kxifc::RouteKind(riser), 1);
    ASSERT_EQ(kxifc::PieceKind(riser), 7);
    // The ids are taken before the joining, because the riser keeps its own id and only the
    // contents of its block tell whether it was redrawn.
    const host::ObjectIdList before = BlockEntities(riser);
    // With an empty list the comparison after the joining would pass without showing anything; the
    // check on the new list below is there for the same reason.
    ASSERT_FALSE(before.empty());
    host::ObjectIdList ids{riser};
    // The two lists run in parallel: points[i] holds the imported points of ids[i].
    std::vector<JoinPoints> points{{{0, 0, 0}, {0, 0, 3000}}};
    kxifc::JoinRebuiltParts(points, ids, nullptr);
    const host::ObjectIdList after = BlockEntities(riser);
    EXPECT_FALSE(after.empty());
    EXPECT_FALSE(SharesAnEntity(before, after)) << "the block is drawn anew";
    // The redraw must leave the riser's measures alone: it still starts at 0 and rises 3000.
    EXPECT_EQ(kxifc::AttrText(riser, L"S401"), L"0");
    EXPECT_EQ(kxifc::AttrText(riser, L"S304"), L"3000");
}

TEST_F(IfcRiserJoining, APipeRiserCutByAPipeKeepsItsBlock)
{
    const host::ObjectId riser = SteelPipe({0, 0, 0}, {0, 0, 3000});
    const host::ObjectId pipe = SteelPipe({0, 0, 1000}, {2000, 0, 1000});
    ASSERT_FALSE(riser.IsNull() || pipe.IsNull());
    const host::ObjectIdList before = BlockEntities(riser);
    host::ObjectIdList ids{riser, pipe};
    // The riser's third point, at 1000, is the one it has in common with the pipe's start; that is
    // where it gets cut.
    std::vector<JoinPoints> points{{{0, 0, 0}, {0, 0, 3000}, {0, 0, 1000}},
                                   {{0, 0, 1000}, {2000, 0, 1000}}};
    kxifc::JoinRebuiltParts(points, ids, nullptr);
    EXPECT_TRUE(SameGroup(riser, pipe));
    // The upper part remains: the start moves from 0 to 1000 and the rise shrinks to 3000 - 1000 =
    // 2000.
    EXPECT_EQ(kxifc::AttrText(riser, L"S401"), L"1000");
    EXPECT_EQ(kxifc::AttrText(riser, L"S304"), L"2000");
    // Equal lists mean the same entities in the same order, stricter than sharing a few of them.
    EXPECT_EQ(BlockEntities(riser), before) << "a cut riser is not redrawn";
}

TEST_F(IfcRiserJoining, ARectangularRiserMatchesTheHeightOfThePieceItMeets)
{
    struct Case {
        const char* what;
        double axis;  // the level duct's axis height; its S401 lies 150 below
        // One end moves and the other stays. At 3200 the start stays and the rise is 3200 - 2000 =
        // 1200; at 1700 the top stays at 3000, so the rise is 1300. Between the ends the nearer
        // one moves: 2800 is 200 from the top, giving a rise of 800, while 2400 is 400 from the
        // start, giving 2400 and 600.
        const wchar_t* start;
        const wchar_t* rise;
    };
    // The riser runs from 2000 to 3000 (S304 1000).
    const Case cases[] = {
        {"both ends below the piece at 3200: only the rise", 3350, L"2000", L"1200"},
        {"both ends above the piece at 1700: the start moves", 1850, L"1700", L"1300"},
        {"the piece at 2800 between the ends, nearer the top: the rise", 2950, L"2000", L"800"},
        {"the piece at 2400 between the ends, nearer the start: the start", 2550, L"2400", L"600"},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one drawing. Each duct ends 2000 beyond its riser, which leaves 3000
        // free before the next case.
        x += 5000;
        const host::ObjectId riser = RectDuct({x, 0, 2000}, {x, 0, 3000}, L"0,0,1");
        const host::ObjectId duct = RectDuct({x, 0, c.axis}, {x + 2000, 0, c.axis}, L"1,0,0");
        ASSERT_FALSE(riser.IsNull() || duct.IsNull());
        ASSERT_EQ(kxifc::PieceKind(riser), 7);
        ASSERT_EQ(kxifc::AttrText(riser, L"S016"), L"KAKU");
        ASSERT_EQ(kxifc::AttrText(riser, L"S401"), L"2000");
        ASSERT_EQ(kxifc::AttrText(riser, L"S304"), L"1000");
        host::ObjectIdList ids{riser, duct};
        // The duct's first point is put on the riser's top whatever the duct's real height, so the
        // two meet in every case and the difference in height is left for the joining to settle.
        std::vector<JoinPoints> points{{{x, 0, 2000}, {x, 0, 3000}},
                                       {{x, 0, 3000}, {x + 2000, 0, c.axis}}};
        kxifc::JoinRebuiltParts(points, ids, nullptr);
        // A piece merged into another has its id in the list set to null, so this shows that the
        // riser itself survived.
        EXPECT_FALSE(ids[0].IsNull());
        EXPECT_TRUE(SameGroup(riser, duct));
        EXPECT_EQ(kxifc::AttrText(riser, L"S401"), c.start);
        EXPECT_EQ(kxifc::AttrText(riser, L"S304"), c.rise);
        // Not trimmed by the piece: the riser's plan symbol is drawn, the riser placed alone.
        std::wstring single;
        EXPECT_EQ(
            kxifc::ValueOfKeyInParameterList(kxifc::DuctParaItems(riser), L"単独配置:", single), 0);
        EXPECT_EQ(single, L"1");
    }
}

}  // namespace
