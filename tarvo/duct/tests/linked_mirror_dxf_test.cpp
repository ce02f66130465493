// The linked pair saved: a plan and its section drawing with section pieces linked both ways for
// sides A, B, C, D and F (base angle 30) and a level-then-vertical route of side B mirrored into
// the plan; both drawings audit clean in ezdxf and every KX_PLANE handle resolves in the other
// drawing, for the pair written now and for the pair kept in the test data.
#include "linked_mirror_fixture.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SavedLink {
    std::wstring name;
    host::StringList record;
};

// Every KX_PLANE record of the drawing's model space, by the entity's handle.
std::vector<std::pair<std::wstring, SavedLink>> PlaneRecords(host::Database& db)
{
    std::vector<std::pair<std::wstring, SavedLink>> records;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return records;
    for (host::ObjectId id : space->EntityIds()) {
        const auto record = hostutil::XDataStrings(id, L"KX_PLANE");
        if (record && !record->empty())
            records.push_back({id.GetHandle().ToText(), {duct::PartNameOf(id), *record}});
    }
    return records;
}

bool Resolves(host::Database& db, const std::wstring& handleText)
{
    const auto handle = host::Handle::FromText(handleText);
    return handle && db.IdFromHandle(*handle).HasValue();
}

// Reads the pair and checks every link: a plan record names a section object; a section record
// names a plan object, then the side, and for "F" the base angle.
void ExpectPairResolves(const fs::path& planFile, const fs::path& sectionFile)
{
    auto plan = host::dxf::Read(planFile);
    auto section = host::dxf::Read(sectionFile);
    ASSERT_TRUE(plan.HasValue());
    ASSERT_TRUE(section.HasValue());
    host::Database& planDb = plan->db;
    host::Database& sectionDb = section->db;
    const auto planLinks = PlaneRecords(planDb);
    const auto sectionLinks = PlaneRecords(sectionDb);
    ASSERT_FALSE(planLinks.empty());
    ASSERT_FALSE(sectionLinks.empty());
    for (const auto& [handle, link] : planLinks) {
        SCOPED_TRACE("plan " + host::ToUtf8(handle));
        EXPECT_TRUE(Resolves(sectionDb, link.record[0]));
    }
    int sides = 0;
    for (const auto& [handle, link] : sectionLinks) {
        SCOPED_TRACE("section " + host::ToUtf8(handle));
        EXPECT_TRUE(Resolves(planDb, link.record[0]));
        if (link.record.size() < 2)
            continue;
        ++sides;
        EXPECT_EQ(link.record.size(), link.record[1] == L"F" ? 3u : 2u);
        if (link.record[1] == L"F") {
            EXPECT_EQ(link.record[2], L"30.0");
        }
    }
    EXPECT_GE(sides, 5) << "a link of every side";
}

class LinkedPairDxfTest : public SectionMirrorTest {};

TEST_F(LinkedPairDxfTest, ThePairSavesCleanWithLinksResolvingBothWays)
{
    duct::DuctEngine().baseAngleDeg = 30.0;
    {
        const BuildLocks locks(*this);
        double y = -3000;
        for (const wchar_t* side : {L"A", L"B", L"C", L"D", L"F"}) {
            const host::ObjectId sectionPiece =
                SectionPiece(std::wstring(L"RT-S") + side, {0, 5000 + y, 0}, {800, 5000 + y, 0});
            const host::ObjectId planPiece = duct->DuctPiece(
                std::wstring(L"RT-P") + side, {3000, y, 0}, {3800, y, 0}, 400, 300, 2500);
            duct::LinkWithSide(sectionPiece, planPiece, side);
            y -= 1000;
        }
    }
    // A level run, a bend and a vertical run drawn in section B: the plan run along y.
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3500, 0}));
        const host::ObjectId planRun =
            duct->DuctPiece(L"RT-P01", {500, 0, 0}, {500, 1000, 0}, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {planRun});
        duct::LinkWithSide(route[0], planRun, L"B");
    }
    drag.point = {1000, 3500, 0};
    host::ViewParams view;
    RunIn(*section, [&] {
        DuctCore_MirrorSectionPieces(&drag, route, *plan, L"B", &view, {}, &out);
    });
    ASSERT_FALSE(out.empty());
    const host::ObjectId stand = out.back();
    EXPECT_TRUE(duct::PartNameOf(stand).starts_with(L"RBS-"));
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {500, 1000, 0})) << "at the bend's plan point";
    EXPECT_DOUBLE_EQ(host::WtoF(Attr(stand, L"S401")), 2350.0);

    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "linked_pair";
    fs::create_directories(folder);
    const fs::path planFile = folder / "linked_pair_plan.dxf";
    const fs::path sectionFile = folder / "linked_pair_section.dxf";
    ASSERT_TRUE(host::dxf::Write(plan->GetDatabase(), planFile).HasValue());
    ASSERT_TRUE(host::dxf::Write(section->GetDatabase(), sectionFile).HasValue());
    const fs::path report = folder / "audit.txt";
    const std::string audit = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                              "/tools/audit_dxf.py '" + folder.string() + "' > '" +
                              report.string() + "' 2>&1";
    EXPECT_EQ(std::system(audit.c_str()), 0) << FileText(report);
    ExpectPairResolves(planFile, sectionFile);
}

TEST(LinkedPairData, TheKeptPairResolvesBothWays)
{
    const fs::path data(KX_DUCT_TEST_DATA_DIR);
    ExpectPairResolves(data / "linked_pair_plan.dxf", data / "linked_pair_section.dxf");
}

}  // namespace
}  // namespace tarvo::testing
