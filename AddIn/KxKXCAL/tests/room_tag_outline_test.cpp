// A division from a room tag of a plan: the tag picked (its ROOMNAME attribute or the insert),
// the outline traced around it along the wall lines, the failure codes, and Enter falling back
// to drawing by points.
#include "AddIn/KxKXCAL/ventilation/room_tag_outline.h"

#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "AddIn/KxKXCAL/ventilation/kanki_command.h"

#include "host/db/entities/attribute.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "hostutil/xdata_core.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/xref_content.h"

#include <numbers>

namespace {

using P = std::pair<double, double>;

// Walls and tags are drawn into the model space of the current document, a trace is run from a
// tag, and the polyline it creates is read back as a list of corners. A trace looks at whatever
// lies on the wall layers, not just at what belongs to one tag, so everything drawn earlier in a
// test counts towards its result. Append does the drawing for the other helpers and takes the
// document lock itself.
class RoomTagOutlineTest : public kxcal_test::CalTablesFixture {
protected:
    host::ObjectId Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        {
            // The layer is created on first use, before the entity is put on it by name. The inner
            // block closes the layer table again before the model space is opened.
            auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
            if (!layers->Has(layer))
                (void)layers->Add(std::make_unique<host::LayerRecord>(layer));
        }
        (void)entity->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // Ownership passes to the drawing here; callers keep the id and reopen the entity when
        // they need it.
        return *space->AppendEntity(std::move(entity));
    }
    // Layer A31 unless told otherwise. Room spreads its four walls over A31, A41_31 and A42, so a
    // closed outline also shows that each of these names counts as a wall layer.
    host::ObjectId Wall(P a, P b, const std::wstring& layer = L"A31")
    {
        return Append(std::make_unique<host::Line>(host::Point3d{a.first, a.second, 0},
                                                   host::Point3d{b.first, b.second, 0}),
                      layer);
    }
    // Four walls of a 4000 x 3000 room from (0, 0), the last one ending gap short of the start.
    void Room(double gap = 0.0)
    {
        (void)Wall({0, 0}, {4000, 0});
        (void)Wall({4000, 0}, {4000, 3000}, L"A41_31");
        (void)Wall({4000, 3000}, {0, 3000}, L"A42");
        (void)Wall({0, 3000}, {0, gap});
    }
    // An "A71" tag at (2000, 1500) with its ROOMNAME; the attribute's id in attribute.
    host::ObjectId Tag(const std::wstring& name, host::ObjectId* attribute = nullptr)
    {
        // The definition is an empty block made for this tag alone. Its scope ends before Append
        // is called, which releases the block table and the lock.
        host::ObjectId block;
        {
            host::DocumentLock lock(*host::DocumentManager::Get().Current());
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(
                std::make_unique<host::BlockRecord>(L"ROOMTAG" + std::to_wstring(++m_tags)));
        }
        // The insert goes on layer A71, the layer of room tags, and stands in the middle of the
        // room that Room draws.
        const host::ObjectId tag = Append(
            std::make_unique<host::BlockReference>(host::Point3d{2000, 1500, 0}, block), L"A71");
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto reference = host::OpenForWrite<host::BlockReference>(tag);
        // The attribute's tag is stored with blanks around it, so looking up ROOMNAME works only
        // if the stored tag is trimmed first.
        auto added = reference->AppendAttribute(std::make_unique<host::Attribute>(
            host::Point3d{2000, 1500, 0}, name, L" ROOMNAME ", 250.0));
        // A caller that wants to pick the attribute itself, not the insert, needs its id for the
        // handle.
        if (attribute != nullptr)
            *attribute = *added;
        return tag;
    }
    // Makes block names unique, since a block table cannot hold two definitions of one name.
    int m_tags = 0;

    // Corners in stored order, so a comparison with a list also checks the starting corner and the
    // direction.
    std::vector<P> Vertices(host::ObjectId id)
    {
        std::vector<P> points;
        auto polyline = host::OpenForRead<host::Polyline>(id);
        // An id that does not open as a polyline, a null one included, gives an empty list, and
        // the size check in the test then fails.
        for (int i = 0; polyline && i < polyline->NumVerts(); ++i)
            points.emplace_back(polyline->Point2dAt(i)->x, polyline->Point2dAt(i)->y);
        return points;
    }
};

TEST_F(RoomTagOutlineTest, FourWallsAroundTheTagGiveAClosedFourVertexDivision)
{
    struct Case {
        const char* name;
        double gap;
        int code;
    };
    // The three gaps sit on both sides of the limit: 0.99 is still bridged, while 1.5 ends in code
    // 250.
    for (const Case& c :
         {Case{"meeting end to end", 0.0, 0}, Case{"just under 1.0 apart still meet", 0.99, 0},
          Case{"a wider gap breaks the trace", 1.5, 250}}) {
        SCOPED_TRACE(c.name);
        {
            // Empties the model space before each case. Walls left from an earlier case would
            // close the very gap that the third case leaves open.
            host::DocumentLock lock(*host::DocumentManager::Get().Current());
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            for (const host::ObjectId id : space->EntityIds())
                (void)host::OpenForWrite<host::DbObject>(id)->Erase();
        }
        Room(c.gap);
        const host::ObjectId tag = Tag(L"会議室");
        host::ObjectId division;
        // The tag lies in the drawing itself, so the flag is false, the container is null and the
        // transform is the identity. The final 1 decides the layer of the division, checked below.
        EXPECT_EQ(Kanki_TraceRoomOutline(tag, false, {}, host::Matrix3d{}, division, 1), c.code);
        if (c.code != 0) {
            // A failed trace hands back no division, so there is nothing further to examine in
            // this case.
            EXPECT_TRUE(division.IsNull());
            continue;
        }
        const std::vector<P> vertices = Vertices(division);
        ASSERT_EQ(vertices.size(), 4u);
        auto polyline = host::OpenForRead<host::Polyline>(division);
        EXPECT_TRUE(polyline->Closed());
        EXPECT_EQ(polyline->Layer(), L"_KX_N値計算区画");
        // If the corner at the gap is taken at (0, 0.99), the area falls short by 0.5 × 4000 ×
        // 0.99 = 1980. The tolerance is 12 + 2500 = 2512, which covers that.
        EXPECT_NEAR(*polyline->Area(), 12e6, 1e-6 * 12e6 + 2500.0) << "a gap of 1 at most";
    }
}

TEST_F(RoomTagOutlineTest, WithoutWallsOrATagTheTraceGivesItsCode)
{
    const host::ObjectId tag = Tag(L"倉庫");
    host::ObjectId division;
    // Has to come before anything is put on A31, since the text added there later turns this 253
    // into 251.
    EXPECT_EQ(Kanki_TraceRoomOutline(tag, false, {}, host::Matrix3d{}, division, 1), 253)
        << "no entity on a wall layer";
    // It lies on the tag layer A71 but is no block, so the layer alone does not make a tag and the
    // result is -2.
    const host::ObjectId text =
        Append(std::make_unique<host::Text>(host::Point3d{0, 0, 0}, L"室", 250.0), L"A71");
    EXPECT_EQ(Kanki_TraceRoomOutline(text, false, {}, host::Matrix3d{}, division, 1), -2);
    EXPECT_EQ(Kanki_TraceRoomOutline(host::ObjectId{}, false, {}, host::Matrix3d{}, division, 1),
              -1);
    (void)Append(std::make_unique<host::Text>(host::Point3d{0, 0, 0}, L"壁", 250.0), L"A31");
    // The layer now holds an entity, a text, but no line that could be followed. The tag is the
    // same as in the first check, so only the wall layer accounts for the new code.
    EXPECT_EQ(Kanki_TraceRoomOutline(tag, false, {}, host::Matrix3d{}, division, 1), 251)
        << "a wall layer without lines";
}

TEST_F(RoomTagOutlineTest, PickingTheRoomNameTracesTheRoomAndEnterDrawsByPoints)
{
    Room();
    host::ObjectId attribute;
    const host::ObjectId tag = Tag(L"会議室", &attribute);
    EXPECT_TRUE(Kanki_IsRoomTagBlock(tag, false));
    EXPECT_EQ(Kanki_GetRoomName(tag, L"ROOMNAME"), L"会議室") << "the tag trimmed";
    // The pick is of the attribute inside the tag, queued before the command asks; the command has
    // to get from it to the insert that carries it.
    host::InputQueue::Get().Push(host::PickByHandle{{attribute.GetHandle().ToText()}});
    host::ObjectId division;
    std::wstring roomName;
    // Kind 2 puts the division on the gas usage layer; the traces with kind 1 use another one.
    ASSERT_TRUE(Kanki_DivisionFromRoomTag(2, division, roomName));
    EXPECT_EQ(roomName, L"会議室");
    EXPECT_EQ(Vertices(division).size(), 4u);
    EXPECT_EQ(host::OpenForRead<host::Polyline>(division)->Layer(), L"_KX_ガス使用量計算区画");

    // The first Enter declines the tag pick and so switches to drawing by points. Two points
    // follow, and the Enter after them ends the point input.
    host::InputQueue::Get().Push(host::EnterKey{});
    for (const wchar_t* point : {L"0,0", L"100,100"})
        host::InputQueue::Get().Push(host::TypedText{point});
    host::InputQueue::Get().Push(host::EnterKey{});
    // Cleared so that the prompt searched for below can only come from the next call.
    host::Transcript::Get().Clear();
    ASSERT_TRUE(Kanki_DivisionFromRoomTag(1, division, roomName));
    // roomName still held the name from the first call, so the command has to empty it when no tag
    // was used.
    EXPECT_EQ(roomName, L"");
    // Two points are taken as opposite corners: (0, 0) and (100, 100) give a four-corner
    // rectangle. The walls of the room are still drawn but play no part.
    EXPECT_EQ(Vertices(division), (std::vector<P>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    EXPECT_NE(Said().find("作成する区画頂点を指示："), std::string::npos) << Said();

    const host::ObjectId text =
        Append(std::make_unique<host::Text>(host::Point3d{0, 0, 0}, L"室", 250.0), L"0");
    // A text is neither a tag nor an Enter, so the command fails instead of falling back to
    // points, and reports the same -2 that the trace returns for a text.
    host::InputQueue::Get().Push(host::PickByHandle{{text.GetHandle().ToText()}});
    host::Transcript::Get().Clear();
    EXPECT_FALSE(Kanki_DivisionFromRoomTag(1, division, roomName));
    EXPECT_NE(Said().find("領域の作成に失敗しました。ｴﾗ-ｺ-ﾄﾞ(-2)"), std::string::npos) << Said();
}

TEST_F(RoomTagOutlineTest, WallsOfAnAttachedReferenceAreFoundWhereTheReferenceShowsThem)
{
    // The plan "plan_xref.dxf": the office's four walls and its tag; attached turned a quarter
    // round at (20000, 0), so its walls appear from x 17000 to 20000 and y 0 to 4000.
    host::Database plan = host::Database::CreateDefault();
    {
        auto layers = host::OpenForWrite<host::LayerTable>(plan.LayerTableId());
        for (const wchar_t* layer : {L"A31", L"A42", L"A71"})
            (void)layers->Add(std::make_unique<host::LayerRecord>(layer));
        auto space = host::OpenForWrite<host::BlockRecord>(plan.ModelSpaceId());
        const P corners[] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
        // The walls run from corner to corner, with the modulo joining the last back to the first,
        // and alternate between layers A31 and A42.
        for (int i = 0; i < 4; ++i) {
            const P a = corners[i], b = corners[(i + 1) % 4];
            auto wall = std::make_unique<host::Line>(host::Point3d{a.first, a.second, 0},
                                                     host::Point3d{b.first, b.second, 0});
            (void)wall->SetLayer(i % 2 == 0 ? L"A31" : L"A42");
            (void)space->AppendEntity(std::move(wall));
        }
        // The model space is closed while the block table is open and reopened afterwards for the
        // tag, so the two are not held open together.
        space.Close();
        auto blocks = host::OpenForWrite<host::BlockTable>(plan.BlockTableId());
        const host::ObjectId tagBlock = *blocks->Add(std::make_unique<host::BlockRecord>(L"TAG"));
        blocks.Close();
        auto reopened = host::OpenForWrite<host::BlockRecord>(plan.ModelSpaceId());
        // This tag carries no attribute: its layer and its being a block are enough for it to be
        // recognised below.
        auto tag = std::make_unique<host::BlockReference>(host::Point3d{2000, 1500, 0}, tagBlock);
        (void)tag->SetLayer(L"A71");
        (void)reopened->AppendEntity(std::move(tag));
    }
    // Gives the host drawing a place in the same folder as the plan, so that the bare file name
    // stored in the reference can be found beside it.
    Db().SetFileName(host::PathToText(Folder() / "host.dxf"));
    ASSERT_EQ(host::dxf::Write(plan, Folder() / "plan_xref.dxf").status(), host::Status::Ok);
    host::ObjectId blockId, reference;
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto block = std::make_unique<host::BlockRecord>(L"PLANXREF");
        // The path ends in .dwg while the plan was written as plan_xref.dxf, so reading it relies
        // on the .dxf of the same name being accepted.
        ASSERT_EQ(block->SetPathName(L"plan_xref.dwg"), host::Status::Ok);
        ASSERT_EQ(block->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        blockId = *table->Add(std::move(block));
        table.Close();
        // Placement and the quarter turn map (x, y) to (20000 - y, x). The corner (4000, 3000) of
        // the plan, for example, shows at (17000, 4000).
        auto placed = std::make_unique<host::BlockReference>(host::Point3d{20000, 0, 0}, blockId);
        (void)placed->SetRotationRad(std::numbers::pi / 2);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        reference = *space->AppendEntity(std::move(placed));
    }
    host::ObjectId tag;
    // The contents are four lines and one insert, and only the insert opens as a block reference,
    // so the loop ends with the tag.
    for (const host::ObjectId id : host::XrefContents(blockId))
        if (host::OpenForRead<host::BlockReference>(id))
            tag = id;
    ASSERT_FALSE(tag.IsNull()) << "the reference's tag";
    EXPECT_TRUE(Kanki_IsRoomTagBlock(tag, true)) << "its layer PLANXREF|A71";
    host::Matrix3d xform;
    {
        auto placed = host::OpenForRead<host::BlockReference>(reference);
        // Copied out while the insert is open. It is the transform that carries the plan's
        // coordinates into this drawing, and the trace receives it along with the reference.
        xform = placed->BlockTransform();
    }
    host::ObjectId division;
    ASSERT_EQ(Kanki_TraceRoomOutline(tag, true, reference, xform, division, 1), 0);
    std::vector<P> vertices = Vertices(division);
    ASSERT_EQ(vertices.size(), 4u);
    // Only the extent is compared, because the turn may change which corner the outline begins
    // with.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& [x, y] : vertices) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    EXPECT_NEAR(minX, 17000, 1e-6);
    EXPECT_NEAR(maxX, 20000, 1e-6);
    EXPECT_NEAR(minY, 0, 1e-6);
    EXPECT_NEAR(maxY, 4000, 1e-6);
    // The division serves as a container that opens but is no insert. Its id is kept apart because
    // division is also the output of the next call.
    const host::ObjectId outline = division;
    EXPECT_EQ(Kanki_TraceRoomOutline(tag, true, outline, xform, division, 1), 245)
        << "a container that is no block reference";
    EXPECT_EQ(Kanki_TraceRoomOutline(tag, true, host::ObjectId{}, xform, division, 1), 246)
        << "a container that cannot be opened";
}

#ifdef KX_CUSTOM_OBJECT_MODULE_PATH
// A room object of the custom-object module (its test stand-in: a closed outline with the data
// KXTEST_ROOM) named by the proxy table: recognised, its name and its outline taken from the
// module, the outline placed by an external reference's transform.
TEST_F(RoomTagOutlineTest, ARoomObjectOfTheProxyTablesModuleGivesItsNameAndOutline)
{
    // The proxy table is written into this folder further down, before the main.ini entry points
    // to it by file name.
    const std::filesystem::path system = OwnSystemFolder();
    // The module stays loaded until the last trace is done, since the object's kind, name and
    // outline are obtained through it.
    auto module = host::LoadModule(KX_CUSTOM_OBJECT_MODULE_PATH);
    ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
    auto outline = std::make_unique<host::Polyline>();
    const P corners[] = {{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}};
    for (int i = 0; i < 4; ++i)
        (void)outline->AddVertexAt(i, {corners[i].first, corners[i].second});
    (void)outline->SetClosed(true);
    // The layer is none of the wall layers, so the outline cannot come from tracing walls.
    const host::ObjectId room = Append(std::move(outline), L"R部屋");
    const host::ObjectId wall = Wall({0, 0}, {10, 0});
    // This data marks the polyline as a room for the module and holds its name; without it the
    // polyline would be an ordinary outline.
    ASSERT_EQ(hostutil::WriteXDataStrings(room, L"KXTEST_ROOM", {L"会議室", L"2700"}),
              hostutil::XDataWrite::Written);
    // The object is already complete here, so the change to true further down is due to the table
    // alone, and this first answer must not be remembered.
    EXPECT_FALSE(Kanki_IsCustomRoomObject(room)) << "no proxy table yet";
    // Each line has three parts: a kind, a module file and a function. The first has another kind
    // and the second names a module that is not loaded, so the search has to pass over both and go
    // on to the third.
    ASSERT_EQ(host::WriteTextFile(system / "KxProxy.txt",
                                  L"GHO|other.arx|X\nGKD|nowhere.dbx|Kind\n"
                                  L"GKD|KXCustomOBJ.dbx|customObjApi_GetObjectKind\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    // The table takes effect through this entry, which names the file without its folder.
    ASSERT_TRUE(host::WriteProfileString(host::PathToText(Folder() / "main.ini"), L"環境設定",
                                         L"ﾌﾟﾛｷｼ", std::wstring_view(L"KxProxy.txt")));
    EXPECT_TRUE(Kanki_IsCustomRoomObject(room));
    // The wall has no room data, so having the table in place does not turn every entity into a
    // room.
    EXPECT_FALSE(Kanki_IsCustomRoomObject(wall));
    // The polyline has no attributes at all; the name comes from the module, whatever tag is asked
    // for.
    EXPECT_EQ(Kanki_GetRoomName(room, L"ROOMNAME"), L"会議室");
    host::ObjectId division;
    ASSERT_EQ(Kanki_TraceRoomOutline(room, false, {}, host::Matrix3d{}, division, 1), 0);
    // The corners come back in the order drawn and from the same start, so the outline is taken
    // over as it is.
    EXPECT_EQ(Vertices(division), (std::vector<P>(std::begin(corners), std::end(corners))));
    const host::Matrix3d moved = host::Matrix3d::Translation({100, 200, 0});
    // Here the container is null though the flag says the object lies in a reference. A room tag
    // gets 246 for that; a room object needs only the transform, which moves (0, 0) to (100, 200).
    ASSERT_EQ(Kanki_TraceRoomOutline(room, true, {}, moved, division, 1), 0);
    EXPECT_EQ(Vertices(division).front(), (P{100, 200})) << "placed by the reference's transform";
    EXPECT_EQ(Kanki_TraceRoomOutline(wall, false, {}, host::Matrix3d{}, division, 1), -2)
        << "anything else is no tag";
    (void)host::UnloadModule(*module);
}
#endif

}  // namespace
