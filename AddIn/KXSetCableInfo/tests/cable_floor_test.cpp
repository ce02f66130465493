// The sample floor data/Drawings/cable_floor.dxf with the sample cable list PLANT1/B棟: its six
// pieces of equipment marked as the mark dialog marks them, then every cable routed with the
// lengths the floor's pieces give (the shorter of KK-1's two chains, the riser's level step, the
// equipment of the other facility left alone), and the drawing saved for the ezdxf audit.
#include "AddIn/KXSetCableInfo/lists/cable_list_reader.h"
#include "AddIn/KXSetCableInfo/marks/mark_commands.h"
#include "AddIn/KXSetCableInfo/routes/cable_entities.h"
#include "AddIn/KXSetCableInfo/routes/set_cable_dist.h"
#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"
#include "AddIn/KXSetCableInfo/tests/cable_floor_builder.h"

#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <map>

namespace cableinfo_test {
namespace {

class CableFloor : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        CopySampleProject();
        OpenProject();
        ASSERT_EQ(cableinfo::ReadCableList(RootText(), cableinfo::Session().project), 0);
        const fs::path drawing = Folder() / "cable_floor.dxf";
        fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "cable_floor.dxf", drawing);
        host::DocumentManager::Get().CloseAll();
        auto doc = host::DocumentManager::Get().Open(drawing);
        ASSERT_TRUE(doc) << host::ToUtf8(doc.error().message);
    }
};

TEST_F(CableFloor, TheMarkedFloorRoutesEveryCableOfTheSampleList)
{
    // The equipment of this facility by its SBNM, marked with the list's mark of that name.
    const std::map<std::wstring, cableinfo::MarkItem> marks = {
        {L"分電盤", {L"KK-1", L"1", L"分電盤"}}, {L"ポンプ", {L"KK-2", L"", L"ポンプ"}},
        {L"ファン", {L"KK-3", L"", L"ファン"}},  {L"制御盤", {L"KK-4", L"", L"制御盤"}},
        {L"照明盤", {L"KK-5", L"", L"照明盤"}},  {L"換気扇", {L"KK-6", L"", L"換気扇"}},
    };
    host::ObjectId otherPump;
    int marked = 0;
    for (host::ObjectId id : cableinfo::CollectCableEntities()) {
        if (Item(id, L"CB11") == L"C棟") {
            otherPump = id;
            continue;
        }
        const auto mark = marks.find(Item(id, L"SBNM"));
        if (mark != marks.end() && cableinfo::MarkEquipment(id, mark->second))
            ++marked;
    }
    ASSERT_EQ(marked, 6);
    ASSERT_FALSE(otherPump.IsNull());
    cableinfo::CableProject& project = cableinfo::Session().project;
    const cableinfo::CableDistRun run =
        cableinfo::SetCableDistances(project, cableinfo::Session().settings);
    EXPECT_EQ(run.routed, 6);
    // Equipment 0.5 m at both ends; the pieces' S304; KK-3 lies 700 below its last piece.
    const double lengths[] = {10.0, 5.2, 5.5, 5.0, 5.0, 5.0};
    ASSERT_EQ(project.rows.size(), std::size(lengths));
    for (std::size_t i = 0; i < project.rows.size(); ++i) {
        SCOPED_TRACE(host::ToUtf8(project.rows[i].cableNo));
        EXPECT_TRUE(project.rows[i].hasLength);
        EXPECT_NEAR(project.rows[i].length, lengths[i], 1e-9);
    }
    EXPECT_EQ(Item(otherPump, L"CB08"), L"<none>");
    ASSERT_TRUE(host::dxf::Write(host::DocumentManager::Get().Current()->GetDatabase(),
                                 Folder() / "cable_floor_routed.dxf"));
}

}  // namespace
}  // namespace cableinfo_test
