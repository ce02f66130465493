// Part classes by part name, the 3D turn record test over a list, the bend between a part's two
// connections and the layer-lock test over a list.
#include "tarvo/duct/core/part_classes.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

// Checks the part classifiers, the 3D turn record, the bend angle and the layer lock on parts
// placed in a test drawing. Part and Line add entities and hand back their ids, Give attaches the
// extended data that some queries read, and the tests then query those ids. Line supplies an
// entity that is no block, and a default ObjectId stands for one that can't be opened. Return
// codes differ between the queries, so 0 has to be read per function.
class PartClassesTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Part(const std::wstring& name, std::vector<host::Point3d> marks = {})
    {
        // The step is added before use, so the first part stands at x = 100 and no two parts of a
        // test share an insertion point.
        kxcomn_test::PartSpec spec{.name = name, .connectMarks = std::move(marks),
                                   .at = {m_next += 100.0, 0, 0}};
        return builder->Place(spec);
    }
    host::ObjectId Line()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space
            ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                        host::Point3d{1, 0, 0}))
            .value();
    }
    void Give(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
    {
        // ASSERT_EQ needs a void function and leaves only this helper when it fails; the calling
        // test runs on.
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
    }
    double m_next = 0.0;
};

TEST_F(PartClassesTest, EachClassifierByPartName)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* fittingCode;  // "複線PG:" of KX_DUCTPARA; none when null
        int kind, full, shortClass;
    };
    // RBSTU needs a listed fitting code to get kind 31: ljd141 matches despite its case, while
    // LJD140 gives 0. Part names do heed case, as rt-lower gets -1 from both class functions.
    const Case cases[] = {
        {L"RB90LU", nullptr, 17, 14, 99},   {L"RB90L-", nullptr, 7, 14, 99},
        {L"RB90LD", nullptr, 18, 14, 99},   {L"RBSTU", L"ljd141", 31, 6, 99},
        {L"RBSTD", L"LJD461", 32, 6, 99},   {L"RBSTU", L"LJD140", 0, 6, 99},
        {L"RBST", L"LJD141", 0, 6, 99},     {L"KK-UNIT", nullptr, 1000, 0, 0},
        {L"RBL4", nullptr, 0, 99, 99},      {L"RBLX", nullptr, 0, -1, 99},
        {L"RBL9", nullptr, 0, 2, 99},       {L"RBT", nullptr, 0, 3, 3},
        {L"RB-", nullptr, 0, 99, 2},        {L"RTDUCT", nullptr, 1, 1, 1},
        {L"RBTH1", nullptr, 31, 3, 3},      {L"RBS-1", nullptr, 12, -1, 99},
        {L"RB45L", nullptr, 6, 13, 99},     {L"RBC", nullptr, 0, 4, 99},
        {L"RBSL", nullptr, 0, 5, 99},       {L"rt-lower", nullptr, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = Part(c.name);
        // The fitting code is the second item, so it has to be found by its prefix and not by
        // being first.
        if (c.fittingCode != nullptr)
            Give(part, L"KX_DUCTPARA", {L"角チーズ", std::wstring(L"複線PG:") + c.fittingCode});
        EXPECT_EQ(GetPartSymbolKind(part), c.kind);
        EXPECT_EQ(GetPartClass(part), c.full);
        EXPECT_EQ(GetPartClassShort(part), c.shortClass);
    }
    const host::ObjectId line = Line();  // no block reference: empty part name
    EXPECT_EQ(GetPartSymbolKind(line), 0);
    EXPECT_EQ(GetPartClass(line), -1);
    EXPECT_EQ(GetPartClassShort(line), -1);
}

TEST_F(PartClassesTest, Rotate3DDataOverAListEmptiesTheList)
{
    const host::ObjectId turned = Part(L"RTDUCT");
    Give(turned, kxcomn::kRotation3dApp, {L"90"});
    const host::ObjectId plain = Part(L"RTDUCT");
    // 0 means the record is there, 1 that it is not, and -1 that the id can't be read.
    EXPECT_EQ(HasRotate3DData(turned), 0);
    EXPECT_EQ(HasRotate3DData(plain), 1);
    EXPECT_EQ(HasRotate3DData(host::ObjectId()), -1);

    struct Case {
        const char* what;
        host::ObjectIdList ids;
        int result;
    };
    // Order matters: {turned, null} gives 0 because the first hit settles it, while {plain, null}
    // reaches the null id and gives -1. The array is not const because the call empties the lists.
    Case cases[] = {
        {"empty", {}, -1},
        {"first has data", {turned, host::ObjectId()}, 0},
        {"later has data", {plain, turned}, 0},
        {"none has data", {plain, plain}, 1},
        {"last unreadable", {plain, host::ObjectId()}, -1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AnyHasRotate3DData(c.ids), c.result);
        EXPECT_TRUE(c.ids.empty());
        // Zero capacity means the storage is given up as well; clear() alone would normally keep
        // it.
        EXPECT_EQ(c.ids.capacity(), 0u);
    }
}

TEST_F(PartClassesTest, BendAngleNeedsExactlyTwoConnections)
{
    EXPECT_EQ(GetPartBendAngle(Part(L"RTDUCT", {{-50, 0, 0}, {50, 0, 0}})), 0.0);
    EXPECT_EQ(GetPartBendAngle(Part(L"RBL9", {{-50, 0, 0}, {0, 50, 0}})), 90.0);
    // Seen from the insertion point the marks lie at 0 and 45 degrees, so the bend is 45. The
    // opposite marks of the first case are 180 apart and count as straight, 0.
    EXPECT_EQ(GetPartBendAngle(Part(L"RBL9", {{50, 0, 0}, {50, 50, 0}})), 45.0);
    // A wrong number of connections also gives 0, so callers can't tell it from a straight part.
    EXPECT_EQ(GetPartBendAngle(Part(L"RB45L", {{50, 0, 0}})), 0.0);
    EXPECT_EQ(GetPartBendAngle(Part(L"RBT", {{-50, 0, 0}, {50, 0, 0}, {0, 50, 0}})), 0.0);
    EXPECT_EQ(GetPartBendAngle(Line()), 0.0);
}

TEST_F(PartClassesTest, LayerLockStopsAtTheFirstFailingId)
{
    const host::ObjectId a = Part(L"RTDUCT");
    const host::ObjectId b = Part(L"RTDUCT");
    // An empty list is 0 here, unlike AnyHasRotate3DData, which returns -1 for it.
    EXPECT_EQ(AnyPartLayerLocked({}), 0);
    EXPECT_EQ(AnyPartLayerLocked({a, b}), 0);
    EXPECT_EQ(AnyPartLayerLocked({a, host::ObjectId(), b}), -1);
}

}  // namespace
