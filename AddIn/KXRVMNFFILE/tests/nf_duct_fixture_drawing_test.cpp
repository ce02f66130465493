// The duct fixtures of data/Drawings/nf_duct_fixtures.dxf (drawn by its generator) captured as
// the duct export captures them: a transition LJD111 to round with its values and port heights, a
// sloped round duct at the end of its line taking its heights from its one neighbour, and an
// outlet P363 named by its nozzle with its tilted throw.
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_heights.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/duct/nf_outlets.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nf_duct_fixture_drawing_test {

namespace fs = std::filesystem;
using host::ObjectId;
using host::Point3d;

void ExpectPoint(const Point3d& got, const Point3d& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
    EXPECT_NEAR(got.z, want.z, 1e-6) << what;
}

class NfDuctFixtureDrawing : public nf_test::NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        Open("nf_duct_fixtures.dxf");
        ASSERT_EQ(m_parts.size(), 4u);
    }

    // Makes the sample drawing the working drawing; its parts but the frame in drawing order.
    void Open(const char* name)
    {
        host::SetWorkingDatabase(nullptr);
        m_parts.clear();
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / name);
        ASSERT_TRUE(read) << name << ": " << host::ToUtf8(read.error().message);
        EXPECT_TRUE(read->warnings.empty()) << name;
        m_read.emplace(std::move(*read));
        host::SetWorkingDatabase(&m_read->db);
        auto space = m_read->db.OpenForRead<host::BlockRecord>(m_read->db.ModelSpaceId());
        for (const ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id) && id != NfQry_FrameBlock())
                m_parts.push_back(id);
    }
    void TearDown() override
    {
        host::SetWorkingDatabase(nullptr);
        m_read.reset();
        NfMainPlugInFixture::TearDown();
    }

    // The element of a part as the duct collector starts it: code, class, link kind, and the
    // elevation (SELV) and slope (S402) the collector reads.
    static void Start(ObjectId id, NfDuctElement& element, NfDuctLink& link, bool fitting)
    {
        int linkKind = -1;
        ASSERT_EQ(RootComn_GetBlockRootKind(id, linkKind), 0);
        NfDuct_InitElement(element, link);
        element.entity = id;
        ASSERT_TRUE(NfDuct_ReadCode(id, linkKind, element));
        ASSERT_TRUE(NfDuct_IsExportable(id, linkKind, element.shapeProgram));
        ASSERT_TRUE(NfDuct_Classify(linkKind, fitting, false, element, link));
        CAttributeData attributes;
        element.elevation = std::stod(attributes.GetValueAttID(id, L"SELV"));
        const std::wstring slope = attributes.GetValueAttID(id, L"S402");
        element.slope = slope.empty() ? 0.0 : std::stod(slope);
    }

    // A straight piece captured from its two connection points.
    static void Straight(ObjectId id, NfDuctElement& element, NfDuctLink& link)
    {
        Start(id, element, link, false);
        ObjectId part = id;
        std::vector<Point3d> points;
        (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
        ASSERT_EQ(points.size(), 2u);
        element.shape = NfQry_Shape(id);
        ASSERT_TRUE(NfDuct_SetStraight(id, points[0], points[1], points[0], points[1], element));
    }

    // Every part of the open drawing captured into the run's lists as the duct export captures
    // it: outlets, vertical pieces at their insertion point, straights and fittings.
    void CaptureAll()
    {
        for (const ObjectId id : m_parts) {
            int linkKind = -1;
            ASSERT_EQ(RootComn_GetBlockRootKind(id, linkKind), 0);
            NfDuctElement element;
            NfDuctLink link;
            const int partKind = linkKind == 2 ? NfQry_PartKind(id) : -1;
            if (linkKind == 0) {
                Start(id, element, link, false);
                ASSERT_TRUE(NfDuct_SetOutlet(id, element.shapeProgram, element, link));
            } else if (partKind == 3) {
                Start(id, element, link, false);
                ASSERT_TRUE(NfDuct_Classify(linkKind, false, true, element, link));
                const host::Point3d at = host::OpenForRead<host::BlockReference>(id)->Position();
                ASSERT_TRUE(NfDuct_SetStraight(id, at, at, at, at, element));
            } else if (partKind == 1 || partKind == 2) {
                Straight(id, element, link);
            } else {
                Start(id, element, link, true);
                NfProblemList problems;
                ASSERT_TRUE(NfDuct_CaptureFitting(id, element.shapeProgram, element, link,
                                                  problems));
            }
            Append(element, link);
        }
    }

    static int Append(const NfDuctElement& element, NfDuctLink link)
    {
        auto& data = kxrvmnf::ExportData();
        link.index = static_cast<int>(data.elements.size());
        data.elements.push_back(element);
        data.links.push_back(link);
        data.names.emplace_back();
        data.elementCount = static_cast<int>(data.elements.size());
        return link.index;
    }

    std::optional<host::dxf::ReadOutcome> m_read;
    std::vector<ObjectId> m_parts;  // straight, LJD111, sloped round straight, outlet P363
};

TEST_F(NfDuctFixtureDrawing, TransitionToRoundGetsItsRowAndPortHeights)
{
    NfDuctElement element;
    NfDuctLink link;
    Start(m_parts[1], element, link, true);
    EXPECT_EQ(element.shapeProgram, L"LJD111");
    NfProblemList problems;
    ASSERT_TRUE(NfDuct_CaptureFitting(m_parts[1], element.shapeProgram, element, link, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(element.nfKind, L"TRAN");
    EXPECT_EQ(element.nfName, L"RECT TO CIRC  ");
    EXPECT_EQ(element.orientation, 1);
    // W1, H1, L2, D2, S2, Z2 by key, whatever order the record lists them in.
    const double values[] = {400, 300, 400, 250, 0, 50, 0, 0, 0, 0};
    const wchar_t* names[] = {L"W", L"H", L"L", L"D", L"DY", L"DZ", L"", L"", L"", L""};
    for (int n = 0; n < 10; ++n) {
        EXPECT_DOUBLE_EQ(element.values[static_cast<std::size_t>(n)], values[n]) << n;
        EXPECT_EQ(element.valueNames[static_cast<std::size_t>(n)], names[n]) << n;
    }
    // Base = SELV + H1 / 2 = 2850; the round end's port stands Z2 = 50 above the base. Start and
    // middle at the rectangular port, the end at the round one.
    ExpectPoint(element.start, {2000, 0, 2850}, "start");
    ExpectPoint(element.middle, {2000, 0, 2850}, "middle");
    ExpectPoint(element.end, {2400, 0, 2900}, "end");
    EXPECT_EQ(link.hasHeights, 1);
}

TEST_F(NfDuctFixtureDrawing, SlopedDuctAtTheLineEndFollowsItsOneNeighbourAndItsSlope)
{
    NfDuctElement straight, transition, sloped;
    NfDuctLink straightLink, transitionLink, slopedLink;
    Straight(m_parts[0], straight, straightLink);
    Start(m_parts[1], transition, transitionLink, true);
    NfProblemList problems;
    ASSERT_TRUE(NfDuct_CaptureFitting(m_parts[1], transition.shapeProgram, transition,
                                      transitionLink, problems));
    Straight(m_parts[2], sloped, slopedLink);
    EXPECT_EQ(sloped.nfKind, L"CRDT");
    EXPECT_DOUBLE_EQ(sloped.values[0], 250);
    EXPECT_DOUBLE_EQ(sloped.slope, 0.02);
    EXPECT_EQ(slopedLink.kind, 4);
    EXPECT_EQ(slopedLink.hasHeights, 0);

    kxrvmnf::NfLineTable lines;
    const int line = lines.OpenLine();
    ASSERT_GE(line, 0);
    for (const auto& [element, link] :
         {std::pair{&straight, &straightLink}, {&transition, &transitionLink},
          {&sloped, &slopedLink}})
        ASSERT_TRUE(lines.Append(line, Append(*element, *link)));
    ASSERT_TRUE(NfLine_SetHeights(lines));
    const NfDuctElement& result = kxrvmnf::ExportData().elements[2];
    // Its elevation 2750 lies above the transition's 2700: the end takes the higher of the
    // transition's heights (2900), the start lies |slope| x L = 0.02 x 2000 = 40 above it.
    EXPECT_DOUBLE_EQ(result.end.z, 2900);
    EXPECT_NEAR(result.start.z, 2940, 1e-9);
    EXPECT_DOUBLE_EQ(result.start.x, 2400);
    EXPECT_DOUBLE_EQ(result.end.x, 4400);
    // The level straight before the transition is not touched.
    EXPECT_DOUBLE_EQ(kxrvmnf::ExportData().elements[0].start.z, 0);
}

TEST_F(NfDuctFixtureDrawing, OutletIsNamedByItsNozzleAndThrownTilted)
{
    NfDuctElement element;
    NfDuctLink link;
    Start(m_parts[3], element, link, false);
    ASSERT_EQ(element.shapeProgram, L"P363");
    ASSERT_EQ(NfDuct_OutletType(element.shapeProgram), 1);
    ASSERT_TRUE(NfDuct_SetOutlet(m_parts[3], element.shapeProgram, element, link));
    EXPECT_EQ(element.recordType, L"DUCT12  ");
    EXPECT_EQ(element.nfKind, L"DMCR");
    EXPECT_EQ(element.nfName, L"NOZ25         ");  // the nozzle of A = PM01 125
    const double values[] = {300, 125, 200, 150, 100, 250};  // PM02, PM01, PM03, PM04, 100, PM06
    const wchar_t* names[] = {L"B", L"A", L"C", L"D", L"F", L"G"};
    for (int n = 0; n < 6; ++n) {
        EXPECT_DOUBLE_EQ(element.values[static_cast<std::size_t>(n)], values[n]) << n;
        EXPECT_EQ(element.valueNames[static_cast<std::size_t>(n)], names[n]) << n;
        EXPECT_EQ(element.valueMarks[static_cast<std::size_t>(n)], L"") << n;
    }
    // Throw c = G + 100 = 350 tilted by PMSS 30 along PMSA 0, turned back by PMSK 1:
    // end.x = 1000 - sin 30 x 350 = 825. Heights: a = 100 x cos 30, rising from the elevation.
    const double a = 100.0 * std::cos(30.0 * std::numbers::pi / 180.0);
    ExpectPoint(element.start, {1000, 1500, 2700}, "start");
    ExpectPoint(element.end, {825, 1500, 2700 + a}, "end");
    ExpectPoint(element.middle, {912.5, 1500, 2700 + a / 2}, "middle");
    ExpectPoint(element.referenceA, {1000, 1500, element.referenceA.z}, "reference A");
    EXPECT_EQ(element.attached, 1);
    EXPECT_EQ(element.outlet, 1);
    EXPECT_EQ(link.hasHeights, 1);
}

TEST_F(NfDuctFixtureDrawing, GridAndScanFindTheSameNeighboursOnTheSampleDrawings)
{
    for (const char* name : {"nf_duct.dxf", "nf_duct_fixtures.dxf"}) {
        SCOPED_TRACE(name);
        kxrvmnf::ResetModuleState();
        Open(name);
        ASSERT_NO_FATAL_FAILURE(CaptureAll());
        const int count = static_cast<int>(kxrvmnf::ExportData().elements.size());
        ASSERT_EQ(count, static_cast<int>(m_parts.size()));
        int found = 0;
        for (int i = 0; i < count; ++i) {
            for (const int end : {0, 1}) {
                for (const bool in3d : {false, true}) {
                    NfNeighbourList grid, scan;
                    const int n = NfDuct_FindEndNeighbours(i, end, grid, in3d);
                    EXPECT_EQ(n, kxrvmnf::FindEndNeighboursByScan(i, end, scan, in3d));
                    ASSERT_EQ(grid.size(), scan.size()) << "element " << i << " end " << end;
                    for (std::size_t k = 0; k < grid.size(); ++k) {
                        EXPECT_EQ(grid[k].index, scan[k].index);
                        EXPECT_EQ(grid[k].matchedAtStart, scan[k].matchedAtStart);
                    }
                    found += n;
                }
            }
            NfNeighbourList grid, scan;
            NfDuct_FindMidNeighbours(i, grid);
            kxrvmnf::FindMidNeighboursByScan(i, scan);
            ASSERT_EQ(grid.size(), scan.size()) << "middle of " << i;
            for (std::size_t k = 0; k < grid.size(); ++k)
                EXPECT_EQ(grid[k].index, scan[k].index);
        }
        // The pieces of each drawing meet end to start: the comparison is not over empty lists.
        EXPECT_GT(found, 0);
    }
}

}  // namespace nf_duct_fixture_drawing_test
