// A multi-wire note placed by its drag on a wiring piece and on wiring equipment: the one "MWNT"
// block reference it adds with every preview entity, the box on the side of the second point,
// a cancel at either point leaving the drawing as it was, and targets that take no note.
#include "AddIn/WireBundle/common/note/draw_note.h"

#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/extents.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

namespace {

using host::Point3d;

// Places notes with CDrawNote from queued input and examines the block each one leaves in model
// space. A placement takes two points: the first ends the leader and anchors the box, the second
// chooses the box's side. Points are queued before Start, which runs the whole drag and returns
// when it is over; PlacedNote then gives the reference, or null after a cancel. The entities are
// read from the block's definition, where coordinates are relative to the note's base point, and
// are told apart by their index, so the tests depend on the order in which the note adds them.
class DrawNote : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        m_piece = Piece(L"RT-1", 0, 0, wirebundle_test::WiringItems(L"T1"));
        // A failed ASSERT in SetUp makes the test framework skip the case's body, so no case runs
        // on a note that was not created.
        ASSERT_TRUE(m_note.Create());
        m_note.target = m_piece;
        // The pick lies 3 above the piece, which runs along y = 0, so its foot is (40, 0): the
        // base point the cases expect.
        m_note.pickPoint = {40, 3, 0};
        m_note.rows = {L"(T1) 5.5sq", L"T2", L"T3"};
    }
    // The note is a member and outlives TearDown, so its dialog is ended here, ahead of the base
    // class's own clean-up.
    void TearDown() override
    {
        m_note.End(host::kIdCancel);
        WireBundleFixture::TearDown();
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // One point takes two events: the move gives the drag a cursor position, the typed text gives
    // the point itself. std::to_wstring writes six decimals, so Point(60, 30) types
    // "60.000000,30.000000".
    static void Point(double x, double y)
    {
        Queue(host::CursorMove{.point = {x, y, 0}});
        Queue(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    host::ObjectIdList ModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds();
    }
    // The entities of the note block's definition, in order.
    static std::vector<std::unique_ptr<host::Entity>> NoteEntities(host::ObjectId note)
    {
        auto reference = host::OpenForRead<host::BlockReference>(note);
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        std::vector<std::unique_ptr<host::Entity>> copies;
        for (host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            // The entity is opened for one turn of the loop, so a clone is kept instead. release()
            // hands the clone over, and the vector's unique_ptr becomes its owner.
            copies.emplace_back(static_cast<host::Entity*>(entity->Clone().release()));
        }
        return copies;
    }

    host::ObjectId m_piece;
    CDrawNote m_note{wirebundle::BuildKind::General, nullptr};
};

TEST_F(DrawNote, ANoteOnAPieceIsOneBlockReferenceHoldingEveryPreviewEntity)
{
    const std::size_t before = ModelSpace().size();
    Point(60, 30);  // the leader's end: the box's corner
    Point(90, 35);  // right of it: the box stays on the right
    ASSERT_TRUE(m_note.Start());
    const host::ObjectId note = m_note.PlacedNote();
    ASSERT_FALSE(note.IsNull());
    EXPECT_EQ(ModelSpace().size(), before + 1);
    auto reference = host::OpenForRead<host::BlockReference>(note);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Layer(), KXTABLE_LAYER);
    const Point3d base(40, 0, 0);
    EXPECT_NEAR(reference->Position().DistanceTo(base), 0.0, 1e-9);
    // The reference is closed before NoteEntities opens the same note again.
    reference.Close();
    wchar_t partName[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(note, partName), 0);
    // rfind with start position 0 can match at the very beginning or not at all, so a result of 0
    // means that the name starts with "MWNT-".
    EXPECT_EQ(std::wstring(partName).rfind(L"MWNT-", 0), 0u) << host::ToUtf8(partName);

    // Arc, tick, leader, four box lines, three texts, far and near border.
    const auto entities = NoteEntities(note);
    ASSERT_EQ(entities.size(), 12u);
    EXPECT_NE(host::Cast<host::Ellipse>(entities[0].get()), nullptr);
    const auto* leader = host::Cast<host::Line>(entities[2].get());
    ASSERT_NE(leader, nullptr);
    const Point3d leaderStart(0, 1, 0);  // the tick's upper end, in the definition
    EXPECT_NEAR(leader->Start().DistanceTo(leaderStart), 0.0, 1e-9);
    // From (40, 1) to (60, 30) the direction is about 55.4 degrees, and the nearest step of 15 is
    // 60. Taking off the base turns the drawing point into a point of the block's definition.
    const Point3d anchor = kxcomn::SnapToAngleStep({40, 1, 0}, {60, 30, 0}, 15.0) - base.AsVector();
    EXPECT_NEAR(leader->End().DistanceTo(anchor), 0.0, 1e-9) << "snapped to 15 degrees";
    // Rows stand 4.5 apart with the first on top: 1.0 + 4.5 = 5.5 and 5.5 + 4.5 = 10.0.
    const double baselines[] = {10.0, 5.5, 1.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* text = host::Cast<host::Text>(entities[7 + i].get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Layer(), KXANNO_LAYER);
        EXPECT_EQ(text->TextString(), m_note.rows[static_cast<std::size_t>(i)]);
        EXPECT_DOUBLE_EQ(text->Height(), 2.0);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
        EXPECT_NEAR(text->Position().x, anchor.x + 4.0, 1e-9);
        EXPECT_NEAR(text->Position().y, anchor.y + baselines[i], 1e-9);
    }
    for (const auto& entity : entities) {
        // Colour 256 is "by layer": an entity takes its colour from the layer it lies on.
        EXPECT_EQ(entity->ColorIndex(), 256);
        if (host::Cast<host::Text>(entity.get()) == nullptr)
            EXPECT_EQ(entity->Layer(), KXTABLE_LAYER);
    }
    const auto* nearBorder = host::Cast<host::Line>(entities[11].get());
    const auto* farBorder = host::Cast<host::Line>(entities[10].get());
    ASSERT_TRUE(nearBorder && farBorder);
    EXPECT_NEAR(nearBorder->Start().x, anchor.x, 1e-9);
    // Three rows of 4.5 give the border's length of 13.5.
    EXPECT_NEAR(nearBorder->End().y - nearBorder->Start().y, 13.5, 1e-9);
    EXPECT_GT(farBorder->Start().x, anchor.x + 4.0) << "the box lies right of the anchor";

    // The saved drawing (audited with the run's other drawings) and a picture framed on the note.
    ASSERT_TRUE(host::dxf::Write(Db(), Folder() / "note.dxf"));
    ASSERT_TRUE(host::dxf::Read(Folder() / "note.dxf"));
    host::DrawingPicture picture;
    picture.window = host::Extents2d{{30, -5}, {110, 50}};
    EXPECT_EQ(host::RenderDrawing(Db(), picture, Folder() / "note.png"), host::Status::Ok);
}

TEST_F(DrawNote, ASecondPointLeftOfTheAnchorMirrorsTheBox)
{
    Point(60, 30);
    Point(20, 35);
    ASSERT_TRUE(m_note.Start());
    const auto entities = NoteEntities(m_note.PlacedNote());
    ASSERT_EQ(entities.size(), 12u);
    const auto* nearBorder = host::Cast<host::Line>(entities[11].get());
    const auto* farBorder = host::Cast<host::Line>(entities[10].get());
    const auto* bottom = host::Cast<host::Line>(entities[3].get());
    ASSERT_TRUE(nearBorder && farBorder && bottom);
    const double anchorX = nearBorder->Start().x;
    const double width = bottom->End().x - bottom->Start().x;
    EXPECT_GT(width, 0.0);
    // With W the box's width, the far border stands at anchor + W before mirroring, so a shift of
    // -2W brings it to anchor - W. The horizontal lines run from anchor to anchor + W and need
    // just -W to end at the anchor.
    EXPECT_NEAR(farBorder->Start().x, anchorX - width, 1e-9) << "the far border moved by -2W";
    EXPECT_NEAR(bottom->End().x, anchorX, 1e-9) << "the lines moved by -W";
    const auto* text = host::Cast<host::Text>(entities[7].get());
    ASSERT_NE(text, nullptr);
    // The text is moved, not reflected: it still starts 4 units in from the box's left side, which
    // is now the far border.
    EXPECT_NEAR(text->Position().x, anchorX - width + 4.0, 1e-9);
}

TEST_F(DrawNote, ACancelAtEitherPointLeavesTheDrawingAsItWas)
{
    const std::size_t before = ModelSpace().size();
    // Names are compared, not a count, so a leftover definition shows up in the failure by its
    // name.
    const auto blocks = [&] {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        std::vector<std::wstring> names;
        // The drag's distance readout makes the arrowhead blocks ("_...") its dimensions use;
        // those belong to the drag, not to the note.
        for (host::ObjectId id : table->Records())
            if (const std::wstring name = host::OpenForRead<host::BlockRecord>(id)->Name();
                name.rfind(L"_", 0) != 0)
                names.push_back(name);
        return names;
    };
    const std::vector<std::wstring> blocksBefore = blocks();
    // accepted is the number of points given before the Escape: none in the first round, the box's
    // anchor in the second.
    for (int accepted = 0; accepted < 2; ++accepted) {
        SCOPED_TRACE(accepted);
        if (accepted == 1)
            Point(60, 30);
        Queue(host::CursorMove{.point = {70, 40, 0}});
        Queue(host::EscapeKey{});
        // Start returns true for a cancel as well, so success must not be read as a note placed;
        // PlacedNote being null tells the two apart.
        EXPECT_TRUE(m_note.Start());
        EXPECT_TRUE(m_note.PlacedNote().IsNull());
        EXPECT_EQ(ModelSpace().size(), before);
        EXPECT_EQ(blocks(), blocksBefore) << "no block definition left behind";
    }
}

TEST_F(DrawNote, EquipmentTakesANoteAtItsPositionAndOtherTargetsNone)
{
    const host::ObjectId panel = m_builder->PartAt(L"KK-1", {200, 50, 0}, {}, 0, {{L"ETAT", L"1"}});
    m_note.target = panel;
    m_note.rows = {L"T1"};
    Point(230, 80);
    Point(260, 80);
    ASSERT_TRUE(m_note.Start());
    const auto entities = NoteEntities(m_note.PlacedNote());
    // Equipment gets no arc and no tick, and one row needs two box lines where three rows needed
    // four: 1 + 2 + 1 + 2 = 6.
    ASSERT_EQ(entities.size(), 6u) << "the leader, two box lines, a text and two borders";
    const auto* leader = host::Cast<host::Line>(entities[0].get());
    ASSERT_NE(leader, nullptr);
    EXPECT_NEAR(leader->Start().DistanceTo({0, 0, 0}), 0.0, 1e-9) << "from the position";

    const host::ObjectId tee =
        m_builder->PartAt(L"RBT-1", {300, 0, 0}, {{290, 0, 0}, {310, 0, 0}, {300, 10, 0}}, 3);
    m_note.target = tee;
    // No points are queued for the refusals, since the target is expected to be turned down before
    // the drag asks for one.
    EXPECT_FALSE(m_note.Start()) << "three connection points";
    m_note.target = m_piece;
    m_note.pickPoint = {140, 3, 0};
    EXPECT_FALSE(m_note.Start()) << "the pick's foot beyond the piece";
}

// The customer build finds the note's foot through Tarvo.arx's export: the same note as the
// general build's with it, none and an error line without it.
TEST_F(DrawNote, TheCustomerBuildTakesTheFootFromTheMainPlugIn)
{
    // The build is given at construction, so the customer case needs a note of its own beside
    // m_note, and ends it itself.
    CDrawNote customer{wirebundle::BuildKind::Customer, nullptr};
    ASSERT_TRUE(customer.Create());
    customer.target = m_piece;
    customer.pickPoint = {40, 3, 0};
    customer.rows = {L"T1"};
    host::Transcript::Get().Clear();
    // This call has to come before LoadTarvo: it shows the failure while the export cannot be
    // found.
    EXPECT_FALSE(customer.Start()) << "no Tarvo.arx";
    EXPECT_TRUE(customer.PlacedNote().IsNull());
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:座標計算関数が実行できません."),
              std::wstring::npos);

    LoadTarvo();
    Point(60, 30);
    Point(90, 35);
    ASSERT_TRUE(customer.Start());
    auto reference = host::OpenForRead<host::BlockReference>(customer.PlacedNote());
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().DistanceTo({40, 0, 0}), 0.0, 1e-9) << "the foot";
    // Closed before the same note object is started once more.
    reference.Close();
    customer.pickPoint = {140, 3, 0};
    EXPECT_FALSE(customer.Start()) << "the pick's foot beyond the piece";
    customer.End(host::kIdCancel);
}

}  // namespace
