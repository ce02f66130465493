// The sample duct run in a plan with a section drawing, after attribute setters, a riser list and
// plane-link operations, saved as DXF: the records read back as written, and the saved file is
// audited with the other drawings the tests write.
#include "duct_run_fixture.h"

#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/plane_link_ops.h"
#include "tarvo/duct/core/riser_para_lists.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>

namespace tarvo::testing {
namespace {

// Edits the sample run, writes the drawing to DXF, reads the file into a second database and
// compares the records of both. The position of a reference serves as the key, since it can be
// looked up alike in either database. The fixture registers a section drawing for the plan and
// then makes the plan current again, because the plane-link operations do nothing while a section
// drawing is current. Decimals and base angle are set before the edits, as the texts written
// depend on them.
class PlaneLinkRouteDxfTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        section = *host::DocumentManager::Get().New();
        CSecCtrl::RegisterPlan({doc, {L"A"}, {section}});
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    }

    host::Document* section = nullptr;
};

// The records of every placed part by the position of its reference.
std::map<std::pair<double, double>, std::map<std::wstring, host::StringList>> RecordsByPosition(
    host::Database& db)
{
    std::map<std::pair<double, double>, std::map<std::wstring, host::StringList>> parts;
    host::ObjectIdList ids;
    {
        // The ids are copied out in a scope of their own, so model space is closed again before
        // the single parts are opened.
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        ids = space->EntityIds();
    }
    for (host::ObjectId id : ids) {
        host::Point3d at;
        {
            auto reference = db.OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            at = reference->Position();
        }
        // Creates the entry even when the part has none of the four records, so a reference
        // missing from the file shows up as a difference. Two references at the same point would
        // share one entry.
        auto& records = parts[{at.x, at.y}];
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA", L"KX_PLANE"}) {
            host::StringList strings;
            if (hostutil::ReadXDataStrings(id, app, strings) == hostutil::XDataRead::Found)
                records[app] = strings;
        }
    }
    return parts;
}

TEST_F(PlaneLinkRouteDxfTest, TheEditedRunSavesAndReadsBackWithItsRecords)
{
    // Zero decimals make the later S401 write take over the sign of the old value; with decimals
    // set, 250 would be written as it is.
    duct::DuctOptions().realDecimals = 0;
    duct::DuctEngine().baseAngleDeg = 45;
    const host::ObjectId riser = duct->Fitting(L"RBSTD-001", {3000, 3000, 0}, {{3000, 3000, 0}},
                                               {L"角立ﾁｰｽﾞ"}, 400, 300, -300);
    {
        const host::DocumentLock lock(*doc);
        // The elbow becomes its riser counterpart, seen from side B.
        host::StringList elbow;
        ASSERT_TRUE(duct::ReadDuctParaRecord(run.elbow, elbow));
        // These items are input for the conversion below: ARM1:0 comes out as ARM1:180.000000 and
        // ARM2:90 as ARM2:0.0.
        elbow.insert(elbow.end(), {L"A2:90", L"ARM1:0", L"ARM2:90"});
        host::StringList riserElbow;
        DuctCore_MakeStandElbowPara(1, 2, 1, 4, 90.0, 0, 0, elbow, riserElbow);
        ASSERT_TRUE(duct::StoreDuctParaRecord(run.elbow, riserElbow));
        ASSERT_EQ(DuctCore_SetEntityAttr(run.piece1, L"S401", L"2600"), 0);
    }
    // The tee's plane block is the riser symbol: linked, valued and grouped with the run.
    EXPECT_EQ(DuctCore_SetPlaneInDoc(run.tee, riser, {L"F", L"1"}), -1);
    // The value goes to the riser through the link made just above, so the link has to exist
    // first. The riser's S401 is below zero, which turns 250 into -250.000000.
    DuctCore_SetPlaneAttrValue(run.tee, 250, L"S401", nullptr);
    // Given the tee, but it is the linked riser that joins the group, at the front.
    DuctCore_AddToPlanGroup(run.group, run.tee);
    host::ObjectIdList members;
    ASSERT_EQ(RootComn_GetGroupMember(run.group, members), 0);
    EXPECT_EQ(members.front(), riser);

    const std::filesystem::path saved = Root() / "plane_link_route.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    auto reread = host::dxf::Read(saved);
    ASSERT_TRUE(reread);
    const auto built = RecordsByPosition(Db());
    const auto read = RecordsByPosition(reread->db);
    // Compares positions, record names and strings in one step, so a record lost, added or changed
    // by the round trip fails here.
    EXPECT_EQ(read, built);

    const auto& tee = read.at({2200, 2200});
    // The handle is taken from the drawing in memory and the record from the file, so this also
    // shows that the stored handle text is kept. The base angle 45 was added as 45.0, because the
    // items are F and one more.
    EXPECT_EQ(tee.at(L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(riser), L"F", L"1", L"45.0"}));
    const auto& elbow = read.at({2200, 0}).at(L"KX_DUCTPARA");
    EXPECT_EQ(elbow.front(), L"角立ｴﾙﾎﾞｰ");
    // Looks for single items wherever they stand; the order of the whole list is covered by the
    // comparison of the two maps.
    for (const wchar_t* item : {L"VsNo:4", L"ARM2:0.0", L"ARM1:180.000000", L"UPDOWN:1"})
        EXPECT_NE(std::find(elbow.begin(), elbow.end(), item), elbow.end()) << host::ToUtf8(item);
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(riser, L"S401"), L"-250.000000");
    EXPECT_EQ(attributes.GetValueAttID(run.piece1, L"S401"), L"2600");
}

}  // namespace
}  // namespace tarvo::testing
