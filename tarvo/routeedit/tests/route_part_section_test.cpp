// The section blocks of route fittings and equipment within a section run, and their height
// order.
#include "tarvo/routeedit/section/route_part_section.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/read_counter.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class RoutePartSectionTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引");
        const fs::path index = Installation() / "Parts" / "索引";
        fs::create_directories(index);
        const fs::path elbow = TestData() / "progparts" / "ELB-03.dxf";
        for (const char* name : {"ELB-03.dxf", "ELB-07.dxf", "TEE200x100-05.dxf"})
            fs::copy_file(elbow, index / fs::u8path(name));
        fs::create_directories(Installation() / "Parts" / "機器");
        fs::copy_file(elbow, Installation() / "Parts" / "機器" / "PUMP-A-03.dxf");
        WriteBytes(SystemDir() / "断面連動.csv",
                   "GV|0|0|03|0|1\nGV|0|1|05|0|1\nGV|180|1|07|0|2\nPUMP-A|0|0|03|0|0\n");
        section::ForgetLinkedSectionRows();
        SetSectionDirectionCode(L"A");
    }
    void TearDown() override
    {
        SetSectionDirectionCode(L"A");
        HideDrawingTest::TearDown();
    }
    host::ObjectId Fitting(const wchar_t* name, const host::Point3d& at, Attributes attributes,
                           const wchar_t* link = L"1|0|0|0|0|GV")
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(100, 0, 0)}};
        spec.link = link;
        spec.attributes = std::move(attributes);
        return Part(spec);
    }
    host::ObjectId Elbow(const host::Point3d& at = {2000, 600, 0})
    {
        return Fitting(L"RBL-E", at, {{L"S401", L"2500"}, {L"SSNM", L"ELB"}, {L"SSCL", L"A/1"}});
    }
    int Draw(host::ObjectId part, host::ObjectId& section, double upper = 0, double lower = 0,
             const host::Point3d& base = {})
    {
        return DrawRoutePartSection(part, L"", 1, host::Matrix3d::Identity(), m_run, section,
                                    upper, lower, GetSectionDirectionCode(), base);
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{L"<none>"});
    }
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : host::Point3d(-1, -1, -1);
    }
    std::size_t ModelSpaceCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }

    section::SectionRunRecord m_run;
};

TEST_F(RoutePartSectionTest, AFittingIsDrawnFromItsRowsDrawingAtItsHeightWithItsRecords)
{
    const host::ObjectId elbow = Elbow();
    host::ObjectId section;
    ASSERT_EQ(Draw(elbow, section), 0);
    const host::Point3d at = PositionOf(section);
    EXPECT_NEAR(at.x, 2000, 1e-9);
    EXPECT_NEAR(at.y, 2500, 1e-9);
    EXPECT_EQ(Record(section, L"KX_LINK"), (host::StringList{L"1|0|0|0|0|03"}));
    EXPECT_EQ(Record(section, L"KX_ATTR"), Record(elbow, L"KX_ATTR"));
    EXPECT_EQ(Record(section, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(elbow), L"A"}));
    EXPECT_EQ(Record(section, L"KX_PORIGIN"), (host::StringList{L"2000.000000", L"600.000000"}));
    EXPECT_EQ(Record(section, L"KX_REPORT"), (host::StringList{L"0"}));
    EXPECT_EQ(PlaneHandleOf(elbow), KxceComn_GetHandleStringById(section));
    EXPECT_EQ(m_run.planParts, (host::ObjectIdList{elbow}));
    EXPECT_EQ(m_run.sections, (host::ObjectIdList{section}));
}

TEST_F(RoutePartSectionTest, FittingsOfOneDrawingReadItOnce)
{
    const std::size_t before = host::dxf::DrawingFileReads();
    host::ObjectId first, second;
    ASSERT_EQ(Draw(Elbow({0, 0, 0}), first), 0);
    ASSERT_EQ(Draw(Elbow({500, 0, 0}), second), 0);
    EXPECT_EQ(host::dxf::DrawingFileReads(), before + 1);
    EXPECT_NEAR(PositionOf(second).x, 500, 1e-9);
}

TEST_F(RoutePartSectionTest, APartTheRunHasDrawnGivesBackItsBlock)
{
    const host::ObjectId elbow = Elbow();
    host::ObjectId first;
    ASSERT_EQ(Draw(elbow, first), 0);
    const std::size_t drawn = ModelSpaceCount();
    host::ObjectId again;
    ASSERT_EQ(Draw(elbow, again), 0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(ModelSpaceCount(), drawn);
}

TEST_F(RoutePartSectionTest, TheOriginIsTurnedBackToThePlanByTheSectionLetter)
{
    SetSectionDirectionCode(L"D");
    host::ObjectId section;
    ASSERT_EQ(Draw(Elbow({1000, 0, 0}), section, 0, 0, {0, 0, 0}), 0);
    const host::StringList origin = Record(section, L"KX_PORIGIN");
    ASSERT_EQ(origin.size(), 2u);
    EXPECT_NEAR(host::WtoF(origin[0]), 0, 1e-6);
    EXPECT_NEAR(host::WtoF(origin[1]), -1000, 1e-6);
    EXPECT_EQ(Record(section, L"KX_PLANE").back(), L"D");
}

TEST_F(RoutePartSectionTest, ANarrowFirstSizeLooksForTheSwappedSizeWithTheSizeFlag)
{
    const host::ObjectId tee =
        Fitting(L"RBT-T", {0, 0, 0},
                {{L"S401", L"1000"}, {L"SDNM", L"TEE"}, {L"$PP1", L"1"}, {L"SSP1", L"100x200"},
                 {L"SSCL", L"A/1"}});
    host::ObjectId section;
    ASSERT_EQ(Draw(tee, section), 0);
    EXPECT_EQ(Record(section, L"KX_LINK"), (host::StringList{L"1|0|0|0|0|05"}));
}

TEST_F(RoutePartSectionTest, AMirroredPartIsLookedUpHalfATurnOnWithTheMirrorFlag)
{
    const host::ObjectId elbow = Fitting(L"RBL-E", {0, 0, 0},
                                         {{L"S401", L"1000"}, {L"SSNM", L"ELB"}, {L"SSCL", L"A/2"}});
    {
        auto reference = host::OpenForWrite<host::BlockReference>(elbow);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetScaleFactors(host::Scale3d(-1, 1, 1)), host::Status::Ok);
    }
    host::ObjectId section;
    ASSERT_EQ(Draw(elbow, section), 0);
    EXPECT_EQ(Record(section, L"KX_LINK"), (host::StringList{L"1|0|0|0|0|07"}));
}

TEST_F(RoutePartSectionTest, PartsOutsideTheHeightsOrWithoutARowOrARecordNameAreLeftOut)
{
    host::ObjectId section;
    EXPECT_EQ(Draw(Elbow(), section, 2000, 1000), -1);
    EXPECT_EQ(Draw(Elbow(), section, 3000, 2000), 0);
    EXPECT_EQ(Draw(Fitting(L"RBL-E", {}, {{L"S401", L"0"}, {L"SSNM", L"ELB"}, {L"SSCL", L"A"}}),
                   section),
              -1)
        << "no table kind";
    EXPECT_EQ(Draw(Fitting(L"RBL-E", {}, {{L"S401", L"0"}, {L"SSNM", L"ELB"}, {L"SSCL", L"A/1"}},
                           L"1|0|0|0|0|XX"),
                   section),
              -1)
        << "no row";
    EXPECT_EQ(Draw(Fitting(L"RBL-E", {},
                           {{L"S401", L"0"}, {L"SSNM", L"..\\..\\ELB"}, {L"SSCL", L"A/1"}}),
                   section),
              -1)
        << "a name leaving the folder";
}

TEST_F(RoutePartSectionTest, EquipmentIsDrawnAsALibraryPartAndRecorded)
{
    const host::ObjectId pump =
        Fitting(L"KK-PUMP", {3000, 1500, 0}, {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}},
                L"0|x|0|PUMP-A|機器\\|01");
    host::ObjectId section;
    ASSERT_EQ(Draw(pump, section), 0);
    EXPECT_NEAR(PositionOf(section).y, 500, 1e-9);
    EXPECT_EQ(m_run.sections, (host::ObjectIdList{section}));
    EXPECT_EQ(PlaneHandleOf(pump), KxceComn_GetHandleStringById(section));
}

TEST_F(RoutePartSectionTest, HigherPartsSortFirstAndEquipmentByItsSectionsConnectionPoint)
{
    const host::ObjectId low = Fitting(L"RBL-E", {}, {{L"S401", L"1000.8"}});
    const host::ObjectId high = Fitting(L"RBL-E", {}, {{L"S401", L"2500"}});
    EXPECT_EQ(CompareSectionPartHeight({0, 0, 0, {}, low}, {0, 0, 0, {}, high}), 1500.0);
    EXPECT_EQ(CompareSectionPartHeight({0, 0, 0, {}, high}, {0, 0, 0, {}, low}), -1500.0);

    HidePartSpec pieceSpec;
    pieceSpec.name = L"KK-PUMPSEC";
    pieceSpec.at = {100, 800, 0};
    pieceSpec.lines = {{{100, 800, 0}, {200, 800, 0}}};
    pieceSpec.connects = {{101, 1300, 0}, {100, 801.5, 0}};
    const host::ObjectId piece = Part(pieceSpec);
    const host::ObjectId pump = Fitting(L"KK-PUMP", {}, {{L"S401", L"0"}});
    const host::ObjectId other = Fitting(L"KK-PUMP", {}, {{L"S401", L"0"}});
    // The first connection point near the position or the top (800 + 500) is (101, 1300).
    EXPECT_EQ(CompareSectionPartHeight({100, 800, 500, piece, pump}, {0, 0, 0, {}, high}),
              2500.0 - 1300.0);
    // No connection point near: the stored y.
    EXPECT_EQ(CompareSectionPartHeight({100, 3000, 0, piece, pump}, {0, 700, 0, {}, other}),
              700.0 - 3000.0);
}

}  // namespace
}  // namespace tarvo::testing
