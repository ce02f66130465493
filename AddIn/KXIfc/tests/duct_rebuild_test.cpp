// Imported duct objects rebuilt by the real main plug-in loaded into the test program: the
// straight duct and the elbow become program pieces with their links and parameters, objects
// the rebuild does not know make nothing.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"

#include "AddIn/KXIfc/tests/rebuild_fixture.h"

#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"

#include "host/base/encoding.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using host::StringList;
using ifc_rebuild_fixture::IfcDuctRebuild;

// Object packs a pair of numbers, the placement keys with their values and the size keys with
// their values into the one string list RebuildDuctObject reads. The pair 3, 1 asks for a straight
// duct.
TEST_F(IfcDuctRebuild, StraightDuctBecomesADuctPiece)
{
    const StringList list = Object(3, 1,
                                   {L"connecting_point_1", L"0,0,3000", L"connecting_point_2",
                                    L"2000,0,3000", L"main_vecter", L"1,0,0", L"sub_vecter",
                                    L"0,0,1"},
                                   {L"wa", L"400", L"ha", L"300", L"spal", L"1"});
    const host::ObjectId id = kxifc::RebuildDuctObject(list);
    // An ASSERT, because all the reads below go through this id and would say nothing useful about
    // a null one.
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::AttrText(id, L"S016"), L"KAKU");
    EXPECT_EQ(kxifc::AttrText(id, L"S121"), L"400");
    EXPECT_EQ(kxifc::AttrText(id, L"S122"), L"300");
    // No length is among the sizes given; it follows from the connection points, 2000 - 0 = 2000.
    EXPECT_EQ(kxifc::AttrText(id, L"S304"), L"2000");
    // Measured at its bottom: the connection points lie on the duct's axis.
    EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"2850");
}

// The basis point is the corner where the legs meet: the first leg runs along x from 0,0 to 500,0,
// the second along y to 500,500. That is the turn of 90 given as ra, with the main vector along
// the first leg and the sub vector along the second.
TEST_F(IfcDuctRebuild, ElbowBecomesAFittingWithItsParameters)
{
    const StringList list = Object(1, 1,
                                   {L"setting_basis_point", L"500,0,3000", L"connecting_point_1",
                                    L"0,0,3000", L"connecting_point_2", L"500,500,3000",
                                    L"main_vecter", L"1,0,0", L"sub_vecter", L"0,1,0"},
                                   {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300",
                                    L"la", L"100", L"lb", L"100", L"ra", L"90"});
    const host::ObjectId id = kxifc::RebuildDuctObject(list);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 2);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD120");
}

TEST_F(IfcDuctRebuild, AnElbowThatChangesSizeRecordsItsFirstLegsSize)
{
    // The main plug-in's maker writes the fitting's size as the palette does, its first leg's,
    // not the size of its attribute table's record (400 x 300); its legs keep their own.
    struct Case {
        const wchar_t *wa, *ha, *wb, *hb;
    };
    // The first case has a first leg that differs from the table's 400 x 300, so a size left over
    // from the record would show. The second has a first leg equal to the record and a different
    // second leg, so a size taken from the wrong leg would show.
    for (const Case& c :
         {Case{L"500", L"250", L"400", L"300"}, Case{L"400", L"300", L"600", L"200"}}) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.wa) + L" x " + c.ha));
        const StringList list =
            Object(1, 1,
                   {L"setting_basis_point", L"500,0,3000", L"connecting_point_1", L"0,0,3000",
                    L"connecting_point_2", L"500,500,3000", L"main_vecter", L"1,0,0", L"sub_vecter",
                    L"0,1,0"},
                   {L"wa", c.wa, L"ha", c.ha, L"wb", c.wb, L"hb", c.hb, L"la", L"100", L"lb",
                    L"100", L"ra", L"90"});
        const host::ObjectId id = kxifc::RebuildDuctObject(list);
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::AttrText(id, L"S121"), c.wa);
        EXPECT_EQ(kxifc::AttrText(id, L"S122"), c.ha);
    }
}

// The ends lie 900 apart in x and 500 apart in height, from 2850 to 3350, and no rise is passed
// among the sizes.
TEST_F(IfcDuctRebuild, AnSOffsetIsMadeWithTheRiseBetweenItsEnds)
{
    // As the export writes the rise of a run to 500 higher: its ends on the runs' axes.
    const StringList list = Object(2, 4,
                                   {L"setting_basis_point", L"0,0,2850", L"connecting_point_1",
                                    L"0,0,2850", L"connecting_point_2", L"900,0,3350",
                                    L"main_vecter", L"1,0,0", L"sub_vecter", L"0,-1,0"},
                                   {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300",
                                    L"na", L"25", L"nb", L"25", L"la", L"900"});
    const host::ObjectId id = kxifc::RebuildDuctObject(list);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD11E");
    EXPECT_EQ(kxifc::AttrText(id, L"S121"), L"400");
    EXPECT_EQ(kxifc::AttrText(id, L"S122"), L"300");
    // The lower end's axis less half the height: 2850 - 300 / 2 = 2700.
    EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"2700");
    EXPECT_EQ(kxifc::GetDuctParaText(id, L"LL2"), L"900.000000");
    // 3350 - 2850 = 500. This parameter is plain whole-number text, while LL2 above carries six
    // decimals.
    EXPECT_EQ(kxifc::GetDuctParaText(id, L"Z2"), L"500");  // measured from its ends
}

TEST_F(IfcDuctRebuild, ObjectsTheRebuildDoesNotKnowMakeNothing)
{
    // A well-formed placement, so that the null result below comes from the unknown pair 9, 1 and
    // not from bad points or vectors.
    const StringList placement{L"connecting_point_1", L"0,0,3000", L"connecting_point_2",
                               L"2000,0,3000", L"main_vecter", L"1,0,0", L"sub_vecter", L"0,1,0"};
    EXPECT_TRUE(kxifc::RebuildDuctObject(Object(9, 1, placement, {L"wa", L"400"})).IsNull());
    // A list that holds a set name and nothing else must also end in a null id.
    EXPECT_TRUE(kxifc::RebuildDuctObject({L"Pset_BE-Bridge_Common"}).IsNull());
}

}  // namespace

namespace {

TEST_F(IfcDuctRebuild, DamperIsMadeAlongItsConnectionPoints)
{
    const StringList level{L"connecting_point_1", L"0,0,3000", L"connecting_point_2",
                           L"600,0,3000", L"main_vecter", L"1,0,0", L"sub_vecter", L"0,1,0"};
    const host::ObjectId id = kxifc::RebuildDuctObject(
        Object(6, 1, level, {L"wa", L"400", L"ha", L"300", L"fg", L"3"}));
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::FittingCode(id), L"LMDP001");
    // A straight fitting takes the projected length of its connection points.
    std::wstring length;
    // The key is looked up with its colon, and 0 means it was found; only then is length filled.
    EXPECT_EQ(kxifc::ValueOfKeyInParameterList(kxifc::DuctParaItems(id), L"L2:", length), 0);
    // The points are 600 apart in x. Comparing the first five characters leaves the number of
    // further decimals open.
    EXPECT_EQ(length.substr(0, 5), L"600.0");
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 1);
}

TEST_F(IfcDuctRebuild, VerticalStraightDuctTurnsByItsSubVector)
{
    struct Case {
        const wchar_t* spal;
        const wchar_t* sub;
        double degrees;  // the stand symbol's turn
    };
    // With spal 1 the turn is the plan angle of the sub vector: 0,1,0 gives 90 and -1,0,0 gives
    // 180. With spal 0 a quarter turn is added, so 0,1,0 gives 90 + 90 = 180.
    const Case cases[] = {
        {L"1", L"0,1,0", 90},   // along its sub vector
        {L"0", L"0,1,0", 180},  // across it
        {L"1", L"-1,0,0", 180},
    };
    for (const Case& c : cases) {
        const StringList list = Object(3, 1,
                                       {L"connecting_point_1", L"0,0,1000", L"connecting_point_2",
                                        L"0,0,4000", L"main_vecter", L"0,0,1", L"sub_vecter",
                                        c.sub},
                                       {L"wa", L"400", L"ha", L"300", L"spal", c.spal});
        const host::ObjectId id = kxifc::RebuildDuctObject(list);
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::AttrText(id, L"S304"), L"3000");
        // A vertical duct records the height of its lower end as it is, 1000; half the duct's
        // height is not taken off as it is for a level one. The length above is 4000 - 1000.
        EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"1000");
        auto reference = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(reference);
        // The rotation is in radians, so it is turned into degrees first, and the tolerance takes
        // up the rounding. Whole turns are not folded together: -180 would fail against 180.
        EXPECT_NEAR(reference->RotationRad() * 180.0 / 3.14159265358979323846, c.degrees, 1e-6)
            << host::ToUtf8(c.spal) << " " << host::ToUtf8(c.sub);
    }
}

}  // namespace
