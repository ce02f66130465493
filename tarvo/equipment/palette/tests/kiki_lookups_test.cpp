// The placement's look-ups in the drawing: layer names by id, points of a part block on a
// layer and its grip point, and the crossings of construction lines inside the layout rectangle.
#include "kxcomn/data/layer_names.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_lookups.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

#include "host/db/entities/line.h"
#include "host/db/color.h"
#include "host/db/entities/point_entity.h"

namespace tarvo::testing {
namespace {

// Checks the look-ups against small drawings that each test builds: lines in model space, or a
// block of points or lines inserted once. The helpers return object ids, and the look-up functions
// are then given either these ids or a reference opened from them. Output arguments are often
// filled with old text first, so that a look-up which leaves them untouched shows up. One test
// brings in a second document and must put the first one back as current before it closes the
// other.
void ExpectPoint(const host::Point3d& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

class KikiLookupsTest : public PartBlocksTest {
protected:
    // Makes sure the layer exists, sets its lock state and returns its id. The state is set in
    // both directions, so a layer that was there before ends up as asked too.
    host::ObjectId LayerId(const std::wstring& name, bool locked)
    {
        EnsureLayer(name);
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        const host::ObjectId id = *table->GetId(name);
        // Lets go of the layer table before the layer record itself is opened for writing.
        table = {};
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        (void)layer->SetLocked(locked);
        return id;
    }
    host::ObjectId AddLine(const host::Point3d& a, const host::Point3d& b)
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = model->AppendEntity(std::make_unique<host::Line>(a, b));
        EXPECT_TRUE(id);
        // A failed append has already been reported above, so the null id only lets the helper
        // return without reading an empty result.
        return id ? *id : host::ObjectId();
    }
};

TEST_F(KikiLookupsTest, ALockedLayerGivesNoName)
{
    // The locked layer is made first, so the search for the open one has to go on past a layer
    // that gives no name.
    const host::ObjectId locked = LayerId(L"LOCKED", true);
    const host::ObjectId open = LayerId(L"OPEN", false);
    EXPECT_EQ(equipment::GetLayerNameById(locked), L"");
    EXPECT_EQ(equipment::GetLayerNameById(open), L"OPEN") << "found past the locked layer";
    EXPECT_EQ(equipment::GetLayerNameById({}), L"");
}

TEST_F(KikiLookupsTest, LayerPointsAreCaselessAndScaledAndTheGripPicksOneInTurn)
{
    auto on = [&](const std::wstring& layer, host::Point3d at) {
        EnsureLayer(layer);
        auto point = std::make_unique<host::PointEntity>(at);
        (void)point->SetLayer(layer);
        return point;
    };
    // The layer name is in lower case here and in upper case in the call below, so the match must
    // ignore case.
    const host::ObjectId block =
        MakeBlock(L"KK0001", List(on(L"_kx_snap", {10, 0, 1}), on(L"0", {5, 5, 0}),
                                  on(KXCONECT_LAYER, {-300, 0, 0}), on(KXCONECT_LAYER, {300, 0, 0})));
    // The insertion point is far from the origin, yet the expected points do not contain it: (10,
    // 0, 1) at scale 2 comes out as (20, 0, 2), not shifted by 1000.
    const host::ObjectId id = Insert(block, {1000, 1000, 0});
    {
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        (void)reference->SetScaleFactors({2, 2, 2});
    }
    auto reference = host::OpenForRead<host::BlockReference>(id);
    std::vector<host::Point3d> points;
    // The result is -1 even though a point is found, so success has to be read from the list and
    // not from the return value.
    EXPECT_EQ(equipment::GetPointsOnLayer(*reference, points, L"_KX_SNAP"), -1);
    ASSERT_EQ(points.size(), 1u);
    // X scale 2 doubles the block coordinates.
    ExpectPoint(points[0], 20, 0, 2);

    // The grip number wraps round the four candidates. Number 5 leaves 1 after division by 4, the
    // snap point; 3 is the second connection point, 300 times 2 = 600; 0 is the origin.
    host::Point3d base, grip;
    // Candidates: the origin (no arrangement point), the snap point, the two connection points.
    EXPECT_EQ(equipment::GetGripPoint(*reference, base, grip, 5), 0);
    ExpectPoint(grip, 20, 0, 2);
    (void)equipment::GetGripPoint(*reference, base, grip, 3);
    ExpectPoint(grip, 600, 0, 0);
    (void)equipment::GetGripPoint(*reference, base, grip, 0);
    ExpectPoint(grip, 0, 0, 0);
}

TEST_F(KikiLookupsTest, CrossingsAreFoundOnceAndKeptOnlyInsideTheRectangle)
{
    // Lines a and d run along y 500, b stands at x 1000 and c at x 5000. So a and b cross at
    // (1000, 500), while b and c are parallel and never meet.
    const host::ObjectId a = AddLine({0, 500, 0}, {3000, 500, 0});
    const host::ObjectId b = AddLine({1000, -500, 0}, {1000, 2500, 0});
    const host::ObjectId c = AddLine({5000, -500, 0}, {5000, 2500, 0});
    const host::ObjectId d = AddLine({0, 500, 0}, {6000, 500, 0});
    std::vector<host::Point3d> found;
    EXPECT_EQ(equipment::CountLineIntersections(4, {a, b, a, b}, {}, {}, found), 1)
        << "lines given twice are the same lines: one crossing";
    std::vector<host::Point3d> inside;
    // The corners span x 0 to 3000 and y 0 to 2000. Line d crosses b at (1000, 500), which is
    // kept, and c at (5000, 500), which is dropped.
    EXPECT_EQ(equipment::CollectCrossPointsInRect({0, 0, 0}, {3000, 2000, 0}, {3000, 0, 0},
                                                  {0, 2000, 0}, {b, c, d}, {}, {}, inside),
              1);
    ASSERT_EQ(inside.size(), 1u) << "the crossing at x 5000 lies outside";
    EXPECT_NEAR(inside[0].x, 1000, 1e-6);
    EXPECT_NEAR(inside[0].y, 500, 1e-6);
    EXPECT_EQ(equipment::CollectCrossPointsInRect({0, 0, 0}, {3000, 2000, 0}, {3000, 0, 0},
                                                  {0, 2000, 0}, {b}, {}, {}, inside),
              0)
        << "a single line id and no point pairs: no search";
}

TEST_F(KikiLookupsTest, OnlyOwnLayerMembersTakeTheLineWeight)
{
    auto on = [&](const std::wstring& layer) {
        EnsureLayer(layer);
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
        (void)line->SetLayer(layer);
        (void)line->SetLineWeight(host::LineWeight::W005);
        return line;
    };
    // Receives the ids of the block's members in the order they are listed, which is what lets the
    // expected weights below be matched by index.
    host::ObjectIdList members;
    const host::ObjectId block =
        MakeBlock(L"KK0002", List(on(L"0"), on(KXHIDE_LAYER), on(L"OTHER")), &members);
    // The reference lies on layer 0, so of the three members only the one on layer 0 counts as
    // being on the part's own layer and takes W050.
    const host::ObjectId id = Insert(block, {0, 0, 0}, L"0");
    auto reference = host::OpenForRead<host::BlockReference>(id);
    EXPECT_EQ(SetPartLayerLineWeight(*reference, host::LineWeight::W050), 0);
    // The reference is closed before the members of its block are opened for reading.
    reference = {};
    const host::LineWeight expected[] = {host::LineWeight::W050, host::LineWeight::W005,
                                         host::LineWeight::W005};
    for (std::size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(host::OpenForRead<host::Entity>(members[i])->GetLineWeight(), expected[i]) << i;
}

TEST_F(KikiLookupsTest, HandlesAndLinkRecordsAreLookedUp)
{
    const host::ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    const std::wstring handle = line.GetHandle().ToText();
    host::ObjectId found;
    EXPECT_EQ(equipment::GetIdFromHandle(handle, found), 1);
    EXPECT_EQ(found, line);
    EXPECT_EQ(equipment::GetIdFromHandle(L"FFFFFF", found), 0);
    // The old entry proves that the list is emptied when there is no record, instead of being left
    // as it was.
    host::StringList fields{L"stale"};
    EXPECT_EQ(equipment::SplitLinkRecord(line, fields), 0) << "no KX_LINK record";
    EXPECT_TRUE(fields.empty());
}

TEST_F(KikiLookupsTest, ASectionDrawingLooksHandlesUpInItsPlan)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Current();
    ASSERT_NE(plan, nullptr);
    // The line is drawn and its handle taken before the second document is made, so the id belongs
    // to the plan.
    const host::ObjectId planLine = AddLine({0, 0, 0}, {1, 0, 0});
    const std::wstring handle = planLine.GetHandle().ToText();
    auto made = manager.New();
    ASSERT_TRUE(made);
    host::Document* section = *made;
    // Links the new document to the plan as its section. It must also be the current one, since
    // the handle look-up is given no document.
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
    ASSERT_EQ(manager.SetCurrent(*section), host::Status::Ok);
    host::ObjectId found;
    EXPECT_EQ(equipment::GetIdFromHandle(handle, found), 1);
    EXPECT_EQ(found, planLine) << "the plan's object, not one of the section";
    EXPECT_EQ(equipment::GetIdFromHandle(L"FFFFFF", found), 0);
    // Once the section is no longer linked, its own database answers.
    (void)CSecCtrl::RemoveDocument(section);
    host::ObjectId own;
    // Handles are unique only within one database, so the section may hold an object with the same
    // handle. Either answer is accepted, provided it is not the plan's line.
    if (equipment::GetIdFromHandle(handle, own) == 1)
        EXPECT_NE(own, planLine);
    // The plan becomes current again before the section is closed, so no closed document is left
    // as the current one.
    ASSERT_EQ(manager.SetCurrent(*plan), host::Status::Ok);
    EXPECT_EQ(manager.Close(*section, true), host::Status::Ok);
}

TEST_F(KikiLookupsTest, LinkFieldsFillElevenTextsAndEmptyTheRest)
{
    struct Case {
        const char* what;
        const wchar_t* record;  // empty: no KX_LINK data
        int count;
        const wchar_t* field4;
        const wchar_t* field10;
    };
    // The last separator ends a field and does not open another: the short record counts 5, with
    // ByLayer at index 4. The longest one counts 13, yet the eleven texts end at index 10.
    const Case cases[] = {
        {"short record", L"1|配管|給水|%2|ByLayer|", 5, L"ByLayer", L""},
        {"eleven fields", L"2|a|b|c|d|e|f|g|h|i|10|", 11, L"d", L"10"},
        {"longer record: counted, cut at 10", L"2|a|b|c|d|e|f|g|h|i|10|11|12|", 13, L"d", L"10"},
        {"no record", L"", 0, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
        if (*c.record != L'\0')
            ASSERT_EQ(hostutil::WriteXDataStrings(line, L"KX_LINK", {c.record}),
                      hostutil::XDataWrite::Written);
        std::array<std::wstring, 11> texts;
        // Every text starts with old content, so the positions beyond a short record must be
        // emptied by the call.
        texts.fill(L"stale");
        EXPECT_EQ(equipment::ReadLinkFields(line, texts), c.count);
        EXPECT_EQ(texts[4], c.field4);
        EXPECT_EQ(texts[10], c.field10);
        // The first field of each record is a single character, so comparing with the record's
        // first character compares the whole field.
        if (c.count > 0)
            EXPECT_EQ(texts[0], std::wstring(1, c.record[0]));
        else
            EXPECT_EQ(texts[0], L"");
    }
}

}  // namespace
}  // namespace tarvo::testing
