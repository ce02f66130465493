// The duct route builder's sample run: its records as built, and the saved copy under data/
// that other tests open, which must hold the same parts and records as a fresh build.
#include "duct_route_builder.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Takes snapshots of a drawing as plain data, part name to position and record strings, so that
// routes held in different databases can be compared without their object ids. RecordsOf makes a
// snapshot and ExpectSameParts compares two. The saved-copy tests write the drawing to DXF,
// refresh the stored fixture from that file when asked, and then compare snapshots; the other
// tests look up single records by part name. A record name that is not in this list is never read,
// so a difference in it goes unnoticed.
const wchar_t* const kRecords[] = {L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA", L"KX_ROTATE3D",
                                   L"KX_CONNECT3D"};

// Part name -> (record name -> strings) and position, for every block reference of model space.
struct PartRecords {
    host::Point3d position;
    // Holds only the records that were found: contains() tells whether the part has one, and at()
    // throws for one it lacks.
    std::map<std::wstring, host::StringList> records;
};
// The name is the only key, so of two parts with the same name the later one replaces the earlier
// and the map comes out smaller. The tests' size checks (6 and 13) show such a clash.
std::map<std::wstring, PartRecords> RecordsOf(host::Database& db)
{
    std::map<std::wstring, PartRecords> parts;
    host::ObjectIdList ids;
    {
        // The space is open only inside this block; its ids are copied out before any part is
        // opened.
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        ids = space->EntityIds();
    }
    for (host::ObjectId id : ids) {
        PartRecords part;
        {
            auto reference = db.OpenForRead<host::BlockReference>(id);
            // Model space can hold other entities too; what does not open as a block reference is
            // not a part.
            if (!reference)
                continue;
            part.position = reference->Position();
        }
        for (const wchar_t* app : kRecords) {
            host::StringList strings;
            if (hostutil::ReadXDataStrings(id, app, strings) == hostutil::XDataRead::Found)
                part.records[app] = strings;
        }
        parts[tarvo::ElementNameOf(id)] = part;
    }
    return parts;
}

// Equal sizes plus every expected name found means both sides hold the same names. A failed ASSERT
// leaves only this function, not the test that called it.
void ExpectSameParts(const std::map<std::wstring, PartRecords>& expected,
                     const std::map<std::wstring, PartRecords>& actual)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, part] : expected) {
        SCOPED_TRACE(host::ToUtf8(name));
        auto found = actual.find(name);
        ASSERT_NE(found, actual.end());
        // Positions get a tolerance because one side may have been through DXF number text; record
        // strings must match exactly. Only x and y are compared.
        EXPECT_NEAR(found->second.position.x, part.position.x, 1e-9);
        EXPECT_NEAR(found->second.position.y, part.position.y, 1e-9);
        EXPECT_EQ(found->second.records, part.records);
    }
}

using DuctRouteBuilderTest = tarvo::testing::DuctRunTest;

TEST_F(DuctRouteBuilderTest, GivesEveryDuctPartTheRectangularLinkAndItsRecords)
{
    const auto parts = RecordsOf(Db());
    ASSERT_EQ(parts.size(), 6u);
    for (const wchar_t* name : {L"RT-D01", L"RBL-E01", L"RT-D02", L"RBT-T01", L"RT-D03"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        const PartRecords& part = parts.at(name);
        // Only the first string is the link text; SetLink, for one, stores a second string after
        // it.
        EXPECT_EQ(part.records.at(L"KX_LINK").front(),
                  L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|");
        EXPECT_NE(part.records.at(L"KX_ATTR").size(), 0u);
        EXPECT_FALSE(part.records.contains(L"KX_ROTATE3D")) << "a flat part is not turned in 3D";
    }
    EXPECT_EQ(parts.at(L"RBL-E01").records.at(L"KX_DUCTPARA").front(), L"角エルボ");
    EXPECT_EQ(parts.at(L"RBT-T01").records.at(L"KX_DUCTPARA").front(), L"角T管");
    // Both ends in one list, x, y, z of a and then of b: (2200,200,0) to (2200,2000,0).
    EXPECT_EQ(parts.at(L"RT-D02").records.at(L"KX_CONNECT3D"),
              (host::StringList{L"2200", L"200", L"0", L"2200", L"2000", L"0"}));
    EXPECT_EQ(parts.at(L"KK-FAN01").records.at(L"KX_LINK").front(), L"0|P|0|");
}

TEST_F(DuctRouteBuilderTest, SavedCopyRoundTripsAndMatchesAFreshBuild)
{
    const fs::path saved = Root() / "sample_duct_run.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path fixture = fs::path(KX_DUCT_TEST_DATA_DIR) / "sample_duct_run.dxf";
    // Only the variable's presence counts, so any value refreshes the fixture. The copy comes
    // before the fixture is checked and read, so a refresh run can also create a fixture that does
    // not exist yet.
    if (std::getenv("KX_UPDATE_GOLDENS") != nullptr)
        fs::copy_file(saved, fixture, fs::copy_options::overwrite_existing);

    const auto built = RecordsOf(Db());
    // Rereading the new file first tells a loss in writing or reading apart from a fixture that is
    // merely out of date.
    auto reread = host::dxf::Read(saved);
    ASSERT_TRUE(reread);
    ExpectSameParts(built, RecordsOf(reread->db));

    ASSERT_TRUE(fs::exists(fixture));
    // Keeps the stored file under 20480 bytes.
    EXPECT_LT(fs::file_size(fixture), 20u * 1024u);
    auto stored = host::dxf::Read(fixture);
    ASSERT_TRUE(stored);
    ExpectSameParts(built, RecordsOf(stored->db));
}

}  // namespace

namespace {

class SwitchRouteBuilderTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // The builder draws into the fixture's own database, so the base class has to be set up
        // first.
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the builder goes before the drawing it works on.
        duct.reset();
        RouteDrawingTest::TearDown();
    }
    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
};

// Gives "-" both for a part without KX_ATTR and for a list without the id, so a test expects "-"
// to say that an attribute is absent.
std::wstring AttributeOf(const PartRecords& part, const std::wstring& id)
{
    const auto found = part.records.find(L"KX_ATTR");
    if (found == part.records.end())
        return L"-";
    for (const std::wstring& item : found->second) {
        // An item reads id, bar, value: "S304|1000" splits into S304 and 1000. The first item with
        // the id wins, and an item without a bar is passed over.
        const host::StringList fields = host::Split(item, L"|");
        if (fields.size() > 1 && fields[0] == id)
            return fields[1];
    }
    return L"-";
}

TEST_F(SwitchRouteBuilderTest, VariantsSetNamesFlagsBusDuctAndTheLockedLayer)
{
    struct Case {
        tarvo_test::SwitchRouteOptions options;
        const wchar_t* firstPiece;
        const wchar_t* flag;
        const wchar_t* busDuct;
        bool teeLocked;
    };
    // The single-line default, double-line, the locked tee, and double-line with bus duct.
    const Case cases[] = {
        {{false, false, false}, L"RT-0001", L"0", L"-", false},
        {{true, false, false}, L"RTM-0001", L"1", L"-", false},
        {{false, true, false}, L"RT-0001", L"0", L"-", true},
        {{true, false, true}, L"RTM-0001", L"1", L"1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.firstPiece) + (c.teeLocked ? " locked" : "") +
                     (c.options.busDuct ? " bus" : ""));
        tarvo_test::DuctRouteBuilder own;  // a drawing of its own for each case
        const tarvo_test::SwitchRoute route = tarvo_test::BuildSwitchRoute(own, c.options);
        const auto parts = RecordsOf(own.Db());
        // Seven pieces, five fittings and the fan.
        ASSERT_EQ(parts.size(), 13u);
        EXPECT_EQ(tarvo::ElementNameOf(route.p1), c.firstPiece);
        // The flag is the last field, so a double-line part's record ends in "|35|1|".
        const std::wstring link = std::wstring(L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|") +
                                  c.flag + L"|";
        for (host::ObjectId id : route.Members()) {
            if (id == route.fan)
                continue;
            const PartRecords& part = parts.at(tarvo::ElementNameOf(id));
            EXPECT_EQ(part.records.at(L"KX_LINK").front(), link);
            EXPECT_EQ(AttributeOf(part, L"$BD1"), c.busDuct);
        }
        // The second string of the list holds the VsNo; this elbow has 2 where RBL-E11 has 1.
        EXPECT_EQ(parts.at(L"RBL-E12").records.at(L"KX_DUCTPARA")[1], L"VsNo:2");
        EXPECT_EQ(AttributeOf(parts.at(L"RBH-H11"), L"SDNM"), L"LJD110");
        EXPECT_EQ(AttributeOf(parts.at(L"RBS-S11"), L"S304"), L"1000");
        // Opening for write is the probe for the lock. The result is a temporary, so the tee is
        // closed again at the end of the statement.
        EXPECT_EQ(host::OpenForWrite<host::BlockReference>(route.tee).status(),
                  c.teeLocked ? host::Status::OnLockedLayer : host::Status::Ok);
        auto group = host::OpenForRead<host::Group>(route.group);
        ASSERT_TRUE(group);
        // Compares the order of the ids as well as their presence.
        EXPECT_EQ(group->AllEntityIds(), route.Members());
    }
}

TEST_F(SwitchRouteBuilderTest, SavedSwitchRouteRoundTripsAndMatchesAFreshBuild)
{
    (void)tarvo_test::BuildSwitchRoute(*duct);
    const fs::path saved = Root() / "switch_route.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path fixture = fs::path(KX_DUCT_TEST_DATA_DIR) / "switch_route.dxf";
    if (std::getenv("KX_UPDATE_GOLDENS") != nullptr)
        fs::copy_file(saved, fixture, fs::copy_options::overwrite_existing);

    // The route was built with default options, so the fixture has to hold the single-line variant
    // with an unlocked tee.
    const auto built = RecordsOf(Db());
    ASSERT_TRUE(fs::exists(fixture));
    EXPECT_LT(fs::file_size(fixture), 40u * 1024u);
    auto stored = host::dxf::Read(fixture);
    ASSERT_TRUE(stored);
    ExpectSameParts(built, RecordsOf(stored->db));
}

}  // namespace
