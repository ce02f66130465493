// Repairs after host commands: aligned extensions, joined riser symbols, the hidden-line
// rectangle of a stretched piece, mirrored equipment; and the small shared routines.
#include "tarvo/app/route_piece_repairs.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/pipe_common.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/group.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/transcript.h"

#include <cmath>

namespace tarvo::testing {
namespace {

using host::Point3d;

// B is judged against P and C against A. Each may lie on either side of its point along the line,
// or practically on the point itself, but not off the line.
TEST(AreAlignedExtensions, AcceptsPointsThatContinueTheLine)
{
    struct Case {
        const char* what;
        Point3d b, c;
        bool aligned;
    };
    // The reference segment runs from P (0,0) to A (100,0).
    const Case cases[] = {
        {"both extend outwards", {-50, 0, 0}, {150, 0, 0}, true},
        {"both extend inwards (folded directions)", {30, 0, 0}, {60, 0, 0}, true},
        {"B on P, C on A within 0.5", {0.4, 0.3, 0}, {100, -0.4, 0}, true},
        {"B off the line", {-50, 20, 0}, {150, 0, 0}, false},
        {"C off the line", {-50, 0, 0}, {150, 30, 0}, false},
        {"C just beyond the tolerance", {0, 0, 0}, {100, 0.6, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AreAlignedExtensions({0, 0, 0}, {100, 0, 0}, c.b, c.c), c.aligned);
    }
    EXPECT_TRUE(AreAlignedExtensions({0, 0, 0}, {0, 100, 0}, {0, 120, 0}, {0, -20, 0}))
        << "vertical, both the other way round";
}

// The length has to be one as well. A text that merely begins with the character, such as "--",
// does not count, and an empty text must give false without its first character being read.
TEST(IsSingleCharacter, IsExactlyThatOneCharacter)
{
    EXPECT_TRUE(IsSingleCharacter(L"-", L'-'));
    EXPECT_FALSE(IsSingleCharacter(L"+", L'-'));
    EXPECT_FALSE(IsSingleCharacter(L"--", L'-'));
    EXPECT_FALSE(IsSingleCharacter(L"", L'-'));
}

// Riser symbols carry their height range as two texts: S401 holds the start and S304 the signed
// extent, so 1000 with +500 covers 1000 to 1500. A negative extent runs downwards from the start.
class RoutePieceRepairsTest : public RouteDrawingTest {
protected:
    host::ObjectId Riser(const std::wstring& start, const std::wstring& extent)
    {
        // The running number gives each symbol its own part name within a test. All of them are
        // placed at the same point, since only the heights matter.
        return builder->PartAt(L"RBS-" + std::to_wstring(++m_risers), {0, 0, 0}, {{0, 0, 0}}, 2,
                               {{L"S401", start}, {L"S304", extent}});
    }
    static std::wstring Value(host::ObjectId id, const wchar_t* attribute)
    {
        // A new CAttributeData for each call makes sure that nothing read for an earlier symbol is
        // carried over.
        CAttributeData data;
        return data.GetValueAttID(id, attribute);
    }

private:
    int m_risers = 0;
};

// The kept symbol receives the union of both ranges, and its own direction decides at which end
// the result starts. Rising, 1000 to 1500 and 1500 to 1800 give 1000 with +800. Falling, 3000 to
// 2000 and 2000 to 1500 give 3000 with -1500.
TEST_F(RoutePieceRepairsTest, RiserMergeCoversBothRanges)
{
    struct Case {
        const char* what;
        const wchar_t *keptStart, *keptExtent, *otherStart, *otherExtent;
        const wchar_t *start, *extent;
    };
    // With a lone dash at 1000 the range reaches up to 2200; joined with 500 to 600 this gives
    // 2200 with -1700. With a lone plus at 1000, 4000 - 1000 = 3000 is the top and not the extent,
    // hence +2000. For the character x the result starts at 0, not at the symbol's 500.
    const Case cases[] = {
        {"rising pair", L"1000", L"+500", L"1500", L"+300", L"1000", L"+800"},
        {"falling pair", L"3000", L"-1000", L"2000", L"-500", L"3000", L"-1500"},
        {"kept falls by the dash: 1200 up", L"1000", L"-", L"500", L"+100", L"2200", L"-1700"},
        {"plus: 4000 less the start", L"1000", L"+", L"1000", L"", L"1000", L"+2000"},
        {"empty extents read as 0", L"800", L"", L"1200", L"", L"800", L"+400"},
        {"another single character spans 0", L"500", L"x", L"700", L"", L"0", L"+700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId kept = Riser(c.keptStart, c.keptExtent);
        const host::ObjectId other = Riser(c.otherStart, c.otherExtent);
        // Placing symbols or an earlier case may have left entries, and the count below must cover
        // this merge alone.
        Queue3D().gbl3DParamList.clear();
        Queue3D().gbl3DSuspend = 1;  // reports stay in the queue
        MergeRiserHeights(kept, other);
        EXPECT_EQ(Value(kept, L"S401"), c.start);
        EXPECT_EQ(Value(kept, L"S304"), c.extent);
        EXPECT_EQ(Value(other, L"S401"), c.otherStart) << "the absorbed symbol is not written";
        // One report is expected, for the kept symbol with mode 2. The absorbed symbol must not
        // appear in the queue, just as its attributes stay unwritten.
        ASSERT_EQ(Queue3D().gbl3DParamList.size(), 1u);
        EXPECT_EQ(Queue3D().gbl3DParamList[0].id, kept);
        EXPECT_EQ(Queue3D().gbl3DParamList[0].mode, 2);
    }
}

// Joining includes the height merge: 1000 to 1500 and 1500 to 1800 give +800 on the kept symbol.
// The absorbed one is then erased and must also leave the group's member list, so that no erased
// id stays behind in it.
TEST_F(RoutePieceRepairsTest, JoiningErasesTheAbsorbedSymbolWithItsGroup)
{
    const host::ObjectId kept = Riser(L"1000", L"+500");
    const host::ObjectId other = Riser(L"1500", L"+300");
    const host::ObjectId group = builder->Group(L"RTGR00001", {kept, other});
    JoinRiserSymbols(kept, other);
    EXPECT_EQ(Value(kept, L"S304"), L"+800");
    EXPECT_TRUE(other.IsErased());
    EXPECT_FALSE(kept.IsErased());
    EXPECT_FALSE(host::OpenForRead<host::Group>(group)->Has(other));
}

// The block's outline should reach from one connection point to the other. After a stretch one
// point has moved while the outline has not, and RepairHideRectangle moves the edge that lost its
// point. The tests read the outline back from the block definition.
class HideRectangleTest : public RoutePieceRepairsTest {
protected:
    // A piece whose connection points are given in block coordinates, with the rectangle
    // (0,-5) (100,-5) (100,5) (0,5): edge A (vertices 0-3) at x 0, edge B (1-2) at x 100.
    host::ObjectId Piece(const Point3d& first, const Point3d& second,
                         std::vector<host::Point2d> rectangle = {{0, -5}, {100, -5}, {100, 5},
                                                                 {0, 5}})
    {
        // The part is placed away from the origin and turned, so a repair that mixed world and
        // block coordinates would give wrong vertices.
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-H" + std::to_wstring(++m_pieces);
        spec.connectMarks = {first, second};
        spec.hiddenOutline = std::move(rectangle);
        spec.at = {500, 500, 0};
        spec.rotationDeg = 30;  // block coordinates are what counts
        spec.linkKind = 1;
        return builder->Place(spec);
    }
    // Returns the vertices of the first polyline in the block definition, in block coordinates and
    // vertex order. The result is empty when the block has no polyline.
    static std::vector<host::Point2d> Rectangle(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds())
            if (auto polyline = host::OpenForRead<host::Polyline>(id)) {
                std::vector<host::Point2d> points;
                for (int i = 0; i < polyline->NumVerts(); ++i)
                    points.push_back(*polyline->Point2dAt(i));
                return points;
            }
        return {};
    }

private:
    int m_pieces = 0;
};

TEST_F(HideRectangleTest, RebuildsTheEdgeThatLostItsConnectionPoint)
{
    using Points = std::vector<host::Point2d>;
    struct Case {
        const char* what;
        Point3d first, second;
        Points expected;
    };
    // The edge that still holds its point is the anchor, and the other is set at the distance
    // between the points. With points at 0.05 and 130 that distance is 129.95; measured from edge
    // A at x 0 it puts edge B at 129.95, not 130. When both edges hold their points, or neither
    // does, nothing moves. A point may slide along its edge, as y 2 and -2 show.
    const Case cases[] = {
        {"first moved out to x -40: edge A follows", {-40, 0, 0}, {100, 0, 0},
         {{-40, -5}, {100, -5}, {100, 5}, {-40, 5}}},
        {"second moved in to x 60: edge B follows", {0, 0, 0}, {60, 0, 0},
         {{0, -5}, {60, -5}, {60, 5}, {0, 5}}},
        {"first within 0.1 of its edge, second moved", {0.05, 0, 0}, {130, 0, 0},
         {{0, -5}, {129.95, -5}, {129.95, 5}, {0, 5}}},
        {"both still on their edges", {0, 2, 0}, {100, -2, 0},
         {{0, -5}, {100, -5}, {100, 5}, {0, 5}}},
        {"neither on its edge", {-10, 0, 0}, {110, 0, 0},
         {{0, -5}, {100, -5}, {100, 5}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece(c.first, c.second);
        RepairHideRectangle(piece);
        const Points got = Rectangle(piece);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-9) << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-9) << i;
        }
    }
    // The first point lies 40 outside the outline, which would call for a repair if the outline
    // had four vertices.
    const host::ObjectId triangle = Piece({-40, 0, 0}, {100, 0, 0}, {{0, 0}, {100, 0}, {50, 9}});
    RepairHideRectangle(triangle);
    EXPECT_NEAR(Rectangle(triangle)[0].x, 0, 1e-9) << "only four-vertex rectangles are repaired";
}

// A mirrored reference has a negative X scale. Normalising moves the mirroring, any uneven scale
// and the rotation into the block definition and leaves the reference upright, evenly scaled and
// unturned. The tests therefore take the world positions before and after, which must agree, and
// check the reference's own values separately.
class MirroredEquipmentTest : public RoutePieceRepairsTest {
protected:
    // Equipment "KK-PUMP": a line from (0,0) to (40,10), a connection point at (40,0) and a text
    // "P-1" at (5,5), all in block coordinates.
    host::ObjectId Equipment(const Point3d& at, const host::Scale3d& scale, double rotationDeg = 0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.connectMarks = {{40, 0, 0}};
        spec.codeLayerLines = {{L"1", {40, 10, 0}}};
        spec.texts = {{L"1", {5, 5, 0}, L"P-1"}};
        spec.at = at;
        spec.rotationDeg = rotationDeg;
        spec.linkKind = 0;
        const host::ObjectId id = builder->Place(spec);
        // The scale is set only after placing, directly on the reference, so the definition keeps
        // the plain coordinates given above.
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        EXPECT_EQ(reference->SetScaleFactors(scale), host::Status::Ok);
        return id;
    }
    // World positions of the reference's members: points of lines and point marks, text
    // positions, in definition order.
    static std::vector<Point3d> Look(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        // Exploding yields separate copies of the members in world position, owned by this list,
        // and leaves the reference as it is.
        std::vector<std::unique_ptr<host::Entity>> parts;
        EXPECT_EQ(reference->Explode(parts), host::Status::Ok);
        std::vector<Point3d> points;
        for (const auto& part : parts) {
            if (auto* line = host::Cast<host::Line>(part.get())) {
                points.push_back(*line->StartPoint());
                points.push_back(*line->EndPoint());
            } else if (auto* mark = host::Cast<host::PointEntity>(part.get())) {
                points.push_back(mark->Position());
            }
        }
        return points;
    }
    // The ids come from the block definition, so they show whether the members were replaced by
    // objects with new ids or kept theirs.
    static host::ObjectIdList Members(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds();
    }
    // Positions are compared one by one, so the members must also keep their order in the
    // definition. Only x and y are looked at. The size check stops first, before an index could
    // run past the shorter list.
    static void ExpectSameLook(const std::vector<Point3d>& before,
                               const std::vector<Point3d>& after)
    {
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-6) << i;
            EXPECT_NEAR(after[i].y, before[i].y, 1e-6) << i;
        }
    }
};

// With X scale -1 the connection point at 40 appears 40 to the left of the insertion point. Once
// the reference has scale 1, the definition itself must hold it at -40 for the look to stay the
// same.
TEST_F(MirroredEquipmentTest, MirroredEquipmentKeepsItsLookAndItsMemberIds)
{
    const host::ObjectId pump = Equipment({200, 100, 0}, {-1, 1, 1});
    const auto look = Look(pump);
    const auto members = Members(pump);
    ASSERT_EQ(NormaliseMirroredEquipment(pump), 0);

    auto reference = host::OpenForRead<host::BlockReference>(pump);
    EXPECT_EQ(reference->ScaleFactors().sx, 1);
    EXPECT_EQ(reference->ScaleFactors().sy, 1);
    EXPECT_EQ(reference->ScaleFactors().sz, 1);
    EXPECT_EQ(reference->RotationRad(), 0);
    reference.Close();
    ExpectSameLook(look, Look(pump));
    EXPECT_EQ(Members(pump), members) << "each member handed its identity over";

    // The text reads forwards, right-aligned where the mirrored text began.
    for (host::ObjectId id : Members(pump))
        if (auto text = host::OpenForRead<host::Text>(id)) {
            EXPECT_FALSE(text->IsMirroredInX());
            // The remainder makes a full turn count as no rotation. The mirrored text began at x 5
            // and ran the other way, so upright text has to end at -5 to cover the same place.
            EXPECT_NEAR(std::remainder(text->RotationRad(), 2 * M_PI), 0, 1e-9);
            EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Right);
            EXPECT_NEAR(text->AlignmentPoint().x, -5, 1e-9);
        }
}

TEST_F(MirroredEquipmentTest, ScaledAndTurnedEquipmentIsNotScaledTwice)
{
    struct Case {
        const char* what;
        host::Scale3d scale;
        double rotationDeg;
        double uniform;
    };
    // The size of the X scale becomes the scale of all three axes, and the definition takes up the
    // rest. For X -2 and Y 1 the reference ends at 2, so the line's end at y 10 must become 5 in
    // the block. If the definition took the full scale as well, the point at 40 would land 160
    // away instead of 80.
    const Case cases[] = {
        {"X -2, Y 1", {-2, 1, 1}, 0, 2},
        {"X -2, Y 2, turned 30 degrees", {-2, 2, 2}, 30, 2},
        {"X -0.5, Y 0.5", {-0.5, 0.5, 1}, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId pump = Equipment({10, 10, 0}, c.scale, c.rotationDeg);
        const auto look = Look(pump);
        ASSERT_EQ(NormaliseMirroredEquipment(pump), 0);
        auto reference = host::OpenForRead<host::BlockReference>(pump);
        EXPECT_EQ(reference->ScaleFactors().sx, c.uniform);
        EXPECT_EQ(reference->ScaleFactors().sz, c.uniform);
        EXPECT_EQ(reference->RotationRad(), 0);
        reference.Close();
        ExpectSameLook(look, Look(pump));
    }
}

// Both references use one definition, and the mirroring is written into the definition. Changing
// it in place would turn the other reference round too, so the mirrored one moves to a copy and
// the other stays on the original.
TEST_F(MirroredEquipmentTest, ASharedDefinitionIsCopiedSoTheOtherReferenceKeepsItsLook)
{
    const host::ObjectId mirrored = Equipment({0, 0, 0}, {-1, 1, 1});
    const host::ObjectId definition =
        host::OpenForRead<host::BlockReference>(mirrored)->BlockRecordId();
    host::ObjectId other;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        other = *space->AppendEntity(
            std::make_unique<host::BlockReference>(Point3d{300, 0, 0}, definition));
    }
    const auto otherLook = Look(other);
    const auto look = Look(mirrored);
    ASSERT_EQ(NormaliseMirroredEquipment(mirrored), 0);
    ExpectSameLook(look, Look(mirrored));
    ExpectSameLook(otherLook, Look(other));
    EXPECT_NE(host::OpenForRead<host::BlockReference>(mirrored)->BlockRecordId(), definition);
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(other)->BlockRecordId(), definition);
    EXPECT_EQ(PipeComn_PgetPartsType(mirrored), 0) << "the copy keeps the part name";
}

// The results tell the cases apart: 0 when the equipment was normalised, 1 when it is not mirrored
// and -1 for a null id.
TEST_F(MirroredEquipmentTest, LeavesOtherObjectsAlone)
{
    const host::ObjectId upright = Equipment({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(NormaliseMirroredEquipment(upright), 1);
    EXPECT_EQ(NormaliseMirroredEquipment(host::ObjectId{}), -1);

    // A route symbol that is mirrored just like the pump. NormaliseIfEquipment must pass it by
    // because of what it is, not because of its scale.
    kxcomn_test::PartSpec symbol;
    symbol.name = L"RBL-001";
    symbol.connectMarks = {{0, 0, 0}};
    symbol.linkKind = 1;
    const host::ObjectId elbow = builder->Place(symbol);
    ASSERT_EQ(host::OpenForWrite<host::BlockReference>(elbow)->SetScaleFactors({-1, 1, 1}),
              host::Status::Ok);
    NormaliseIfEquipment(elbow);
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(elbow)->ScaleFactors().sx, -1)
        << "only equipment is normalised";
    // The same call on mirrored equipment does the work, so the elbow above was left alone by
    // choice of part.
    const host::ObjectId pump = Equipment({0, 0, 0}, {-1, 1, 1});
    NormaliseIfEquipment(pump);
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(pump)->ScaleFactors().sx, 1);
}

// The modes fall into three commands: 1 and 3 share one, 4 and 5 another, and 6 has its own. Modes
// outside these, such as 0 and 7, are stored like the others but send nothing.
TEST_F(RoutePieceRepairsTest, SendsTheAutoModifyCommandOfTheRecordedKind)
{
    struct Case {
        int mode;
        const wchar_t* command;  // null: nothing sent
    };
    const Case cases[] = {{1, L"KX_ANNO_AUTOMODIFY"}, {3, L"KX_ANNO_AUTOMODIFY"},
                          {4, L"KX_JOSU_AUTOMODIFY"}, {5, L"KX_JOSU_AUTOMODIFY"},
                          {6, L"KX_SIGN_AUTOMODIFY"}, {0, nullptr},
                          {7, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Strings sent for an earlier case would otherwise be found again, and the cases that
        // expect nothing would fail.
        doc->PendingStrings().clear();
        SetAutoModifyParam({}, {}, {1, 2, 0}, c.mode);
        EXPECT_EQ(GetAutoModifyParam().mode, c.mode);
        SendAutoModifyCommand();
        std::wstring sent;
        // The command may arrive in several strings, so they are joined before the search. The
        // search asks only that the name occurs, so other characters around it do no harm.
        for (const auto& pending : doc->PendingStrings())
            sent += pending.text;
        if (c.command == nullptr)
            EXPECT_EQ(sent, L"");
        else
            EXPECT_NE(sent.find(c.command), std::wstring::npos) << host::ToUtf8(sent);
    }
    // Leaves no command waiting in the document after the test.
    doc->PendingStrings().clear();
}

// One piece carries VCS data and the other none. The module is not loaded here, so the data alone
// must not make the first piece count, and both give the same answer.
TEST_F(RoutePieceRepairsTest, VcsEntitiesCountOnlyWithTheirModuleLoaded)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"VCS", {L"1"}), hostutil::XDataWrite::Written);
    const host::ObjectId plain = builder->Piece(L"RT-002", {0, 0, 0}, {10, 0, 0}, 1);
    EXPECT_FALSE(IsWPDrawVcsEntity(*host::OpenForRead<host::Entity>(piece)));
    EXPECT_FALSE(IsWPDrawVcsEntity(*host::OpenForRead<host::Entity>(plain)));
}

}  // namespace
}  // namespace tarvo::testing
