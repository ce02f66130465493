// The dispatcher's patterns through the real main plug-in loaded into the test program: the
// two fittings of a horizontal offset, reducers, chambers, round elbows and dampers as the
// program parts the main plug-in made from them.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/tests/rebuild_fixture.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using host::StringList;
using ifc_rebuild_fixture::IfcDuctRebuild;

// The program fittings in model space, in drawing order.
std::vector<host::ObjectId> DuctPiecesInDrawing()
{
    std::vector<host::ObjectId> pieces;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return pieces;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return pieces;
    for (const host::ObjectId id : space->EntityIds())
        if (kxifc::RouteKind(id) == 2)
            pieces.push_back(id);
    return pieces;
}

const StringList kLevelRun{
    L"setting_basis_point", L"0,0,3000",   L"connecting_point_1", L"0,0,3000",
    L"connecting_point_2",  L"600,0,3000", L"main_vecter",        L"1,0,0",
    L"sub_vecter",          L"0,1,0"};

TEST_F(IfcDuctRebuild, HorizontalOffsetMakesTwoFittingsAndGivesTheSecond)
{
    const host::ObjectId id = kxifc::RebuildDuctObject(
        Object(2, 1, kLevelRun,
               {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300", L"wc", L"400",
                L"hc", L"200", L"na", L"100", L"nb", L"100", L"nc", L"200", L"la", L"150"}));
    const std::vector<host::ObjectId> pieces = DuctPiecesInDrawing();
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::FittingCode(pieces[0]), L"LJD112");
    EXPECT_EQ(pieces[1], id);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD113D");
}

TEST_F(IfcDuctRebuild, ReducerIsMadeAlongItsConnectionPoints)
{
    const host::ObjectId id =
        kxifc::RebuildDuctObject(Object(3, 2, kLevelRun,
                                        {L"wa", L"400", L"ha", L"300", L"wb", L"300", L"hb", L"200",
                                         L"na", L"100", L"nb", L"100"}));
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD110");
    // A level sub vector less than half a turn from the main vector.
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 2);
}

TEST_F(IfcDuctRebuild, ReducerWithoutCollarsIsRefusedAndLeavesNothing)
{
    // The main plug-in's reducer needs collars at least as long as its flanges.
    const host::ObjectId id = kxifc::RebuildDuctObject(
        Object(3, 2, kLevelRun, {L"wa", L"400", L"ha", L"300", L"wb", L"300", L"hb", L"200"}));
    EXPECT_TRUE(id.IsNull());
    EXPECT_TRUE(DuctPiecesInDrawing().empty());
}

}  // namespace
