// The floor and elevation links on parts, 3D references and markers built in code, with the
// tests' main plug-in giving the settings file, the project and the level of floor "1F".
#include "AddIn/kx3dview/links/floor_links.h"

#include "AddIn/kx3dview/tests/part_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kx3d {
namespace {

using testing_parts::SpecOf;

// Each part made here gets a 3D block reference of its own, placed in a block named after the
// part's handle. The tests pass handles to the link functions and read the result from the
// references' positions and their MV_ATTR record.
class FloorLinks : public testing_parts::PartFixture {
public:
    // A plan part with the attribute and its 3D block reference at the point; its handle.
    std::wstring Part(const std::wstring& attribute, const std::wstring& value,
                      const host::Point3d& at3d)
    {
        // The plan part comes first because its handle names the block.
        const std::wstring handle = AddPart(SpecOf({L"1", L"0"}, {{attribute, value}}));
        host::ObjectId block;
        {
            // The block table stays open for write only inside these braces, so it is closed again
            // before Reference opens the model space.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto id = table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + handle));
            EXPECT_TRUE(id);
            block = *id;
        }
        m_references[handle] = Reference(block, at3d);
        return handle;
    }
    host::ObjectId Reference(host::ObjectId block, const host::Point3d& at)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
        EXPECT_TRUE(id);
        return *id;
    }
    // A marker block reference carrying the record.
    void Marker(const std::wstring& app, const host::StringList& record, const host::Point3d& at)
    {
        // The markers share one block, made for the first of them. They differ only in position
        // and in the record written on each reference.
        if (m_markerBlock.IsNull()) {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            m_markerBlock = *table->Add(std::make_unique<host::BlockRecord>(L"MARKER"));
        }
        Write(Reference(m_markerBlock, at), app, record);
    }
    host::Point3d At(const std::wstring& handle)
    {
        // The handle must come from Part: for any other, operator[] would add an empty id to the
        // map and there would be no reference to open.
        return host::OpenForRead<host::BlockReference>(m_references[handle])->Position();
    }
    host::StringList Moved(const std::wstring& handle)
    {
        // An empty list means that no record was written, which is not the same as a record of "0"
        // for a part linked without a lift.
        return hostutil::XDataStrings(m_references[handle], L"MV_ATTR").value_or(host::StringList{});
    }
    void Project(const wchar_t* name, const wchar_t* level)
    {
        // The setter is found by name in the loaded stub, so the tests call UseMainPlugIn before
        // Project.
        const auto set = host::FindExportAs<MainStubSetProjectFn>(m_stub, "MainStubSetProject");
        ASSERT_NE(set, nullptr);
        set(name, level);
    }

    std::map<std::wstring, host::ObjectId> m_references;
    host::ObjectId m_markerBlock;
};

void ExpectAt(const host::Point3d& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

TEST(FloorLinkCustomer, TheCustomerOrPlantOptionTurnsItOn)
{
    // Either condition is enough: the customer's name with no option, or PLANT as an entry of the
    // comma-separated options for another customer.
    EXPECT_TRUE(links::FloorLinkApplies(L"モルヴァン", L""));
    EXPECT_FALSE(links::FloorLinkApplies(L"OTHER", L""));
    EXPECT_FALSE(links::FloorLinkApplies(L"OTHER", L",EX"));
    EXPECT_TRUE(links::FloorLinkApplies(L"OTHER", L",PLANT,EX"));
}

TEST_F(FloorLinks, TheSecondFloorMovesOntoTheFirstAndIsLifted)
{
    UseMainPlugIn("3D=,ON\n[CUSTOM]\nCUSTOMNAME=モルヴァン\n");
    Project(L"P1", L"2800");
    // The shift is the 1F marker minus the 2F marker: 100 - 1100 = -1000 and 200 - 700 = -500. The
    // part at 5,5 therefore lands on -995,-495, and the project's level lifts it by 2800.
    Marker(L"KX_FLOORLINK", {L"1F"}, {100, 200, 0});
    Marker(L"KX_FLOORLINK", {L"2F"}, {1100, 700, 0});
    const std::wstring first = Part(L"SI02", L"1F", {10, 10, 0});
    const std::wstring second = Part(L"SI02", L"2F", {5, 5, 0});
    const std::wstring other = Part(L"SI02", L"3F", {7, 7, 0});
    // The last handle belongs to none of the parts made here, and the call must get past it.
    LinkFloors({first, second, other, L"FFFFF"});
    ExpectAt(At(first), 10, 10, 0);
    // A first-floor part stays where it is but still gets its record, with a lift of 0; the
    // third-floor part gets none.
    EXPECT_EQ(Moved(first), host::StringList{L"0"});
    ExpectAt(At(second), -995, -495, 2800);
    EXPECT_EQ(Moved(second), host::StringList{L"2800"});
    ExpectAt(At(other), 7, 7, 0);
    EXPECT_TRUE(Moved(other).empty());
}

TEST_F(FloorLinks, WithoutMarkersTheSecondFloorIsStillLifted)
{
    UseMainPlugIn("3D=,PLANT\n[CUSTOM]\nCUSTOMNAME=OTHER\n");
    Project(L"P1", L"3500");
    const std::wstring second = Part(L"SI02", L"2F", {5, 5, 0});
    LinkFloors({second});
    ExpectAt(At(second), 5, 5, 3500);
}

TEST_F(FloorLinks, AnotherCustomerWithoutPlantIsNotLinked)
{
    UseMainPlugIn("3D=,ON\n[CUSTOM]\nCUSTOMNAME=OTHER\n");
    Project(L"P1", L"2800");
    const std::wstring second = Part(L"SI02", L"2F", {5, 5, 0});
    LinkFloors({second});
    ExpectAt(At(second), 5, 5, 0);
    EXPECT_TRUE(Moved(second).empty());
}

TEST(ElevationLinkCodes, MarkersMatchTwoOrThreeFields)
{
    // A code of two fields is compared with the marker's first two and the fourth may be anything;
    // a third field must equal the marker's fourth. A marker of three fields never matches, and
    // numbers are compared as text, so "3000.0" is not "3000".
    EXPECT_TRUE(links::ElevationMarkerMatches({L"3000", L"A", L"U", L"any"}, {L"3000", L"A"}));
    EXPECT_TRUE(links::ElevationMarkerMatches({L"3000", L"A", L"L", L"Z"}, {L"3000", L"A", L"Z"}));
    EXPECT_FALSE(links::ElevationMarkerMatches({L"3000", L"A", L"L", L"Y"}, {L"3000", L"A", L"Z"}));
    EXPECT_FALSE(links::ElevationMarkerMatches({L"3000", L"A", L"U"}, {L"3000", L"A"}));
    EXPECT_FALSE(links::ElevationMarkerMatches({L"3000.0", L"A", L"U", L"x"}, {L"3000", L"A"}));
}

TEST(ElevationLinkCodes, EqualTextsGroupAndWrittenFormsStayApart)
{
    // The groups come in the order of their numbers, 5 before 10 before 3000, where text order
    // would put "5-C" last. Which of "10-B" and "10.0-B" comes first is left open, as is the order
    // inside a group, hence the sort.
    const auto groups = links::ElevationGroups(
        {{L"h1", L"10-B"}, {L"h2", L"10.0-B"}, {L"h3", L"3000-A"}, {L"h4", L"3000-A"}, {L"h5", L"5-C"}});
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0], host::StringList{L"h5"});
    host::StringList last = groups[3];
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (host::StringList{L"h3", L"h4"}));
    EXPECT_EQ(groups[1].size(), 1u);
    EXPECT_EQ(groups[2].size(), 1u);
    EXPECT_NE(groups[1], groups[2]);
}

TEST_F(FloorLinks, GroupsMoveFromTheirLowerToTheirUpperMarker)
{
    UseMainPlugIn("FLOOR_LINK=ON\n");
    // Group 3000-A moves by its U marker minus its L marker, 500 - 100 = 400 and 100 - 0 = 100,
    // and is lifted by the number in its code. Both parts move by the same amount, so they keep
    // their distance of 10.
    Marker(L"KX_ELEV_LINK", {L"3000", L"A", L"U", L"x"}, {500, 100, 0});
    Marker(L"KX_ELEV_LINK", {L"3000", L"A", L"L", L"y"}, {100, 0, 0});
    Marker(L"KX_ELEV_LINK", {L"20", L"C", L"U", L"x"}, {50, 60, 0});
    Marker(L"KX_ELEV_LINK", {L"20", L"C", L"U"}, {900, 900, 0});  // too short: no match
    const std::wstring a1 = Part(L"ELNK", L"3000-A", {0, 0, 0});
    const std::wstring a2 = Part(L"ELNK", L"3000-A", {10, 0, 0});
    const std::wstring b = Part(L"ELNK", L"10-B", {0, 0, 0});
    const std::wstring c = Part(L"ELNK", L"20-C", {0, 0, 0});
    const std::wstring none = Part(L"SI02", L"1F", {0, 0, 0});
    LinkElevations({a1, a2, b, c, none});
    ExpectAt(At(a1), 400, 100, 3000);
    ExpectAt(At(a2), 410, 100, 3000);
    ExpectAt(At(b), 0, 0, 10);    // no markers: lifted only
    ExpectAt(At(c), 50, 60, 20);  // only an upper marker: the full U point
    ExpectAt(At(none), 0, 0, 0);
}

TEST_F(FloorLinks, ElevationLinksNeedTheirOption)
{
    UseMainPlugIn("FLOOR_LINK=OFF\n");
    const std::wstring a = Part(L"ELNK", L"3000-A", {0, 0, 0});
    LinkElevations({a});
    ExpectAt(At(a), 0, 0, 0);
}

}  // namespace
}  // namespace kx3d
