// Leaders: vertices, arrowheads by style variables, annotation kind, and the LEADER fields.
#include "host/db/entities/leader.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/solid.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <memory>

namespace host {
namespace {

using test::AddBlock;
using test::AppendTo;
using test::Entities;
using test::ExpectPointNear;
using test::GroupsWithCode;

// Indexes run from 0, so with three vertices 2 is the last valid one and both 3 and -1 are
// refused. Two removals leave one vertex, and the third is refused.
TEST(Leader, KeepsItsVerticesInOrder)
{
    Leader leader({Point3d(0, 0, 0), Point3d(10, 10, 0)});
    ASSERT_EQ(leader.AppendVertex(Point3d(20, 10, 0)), Status::Ok);
    EXPECT_EQ(leader.NumVertices(), 3);
    ExpectPointNear(*leader.VertexAt(2), Point3d(20, 10, 0));
    EXPECT_EQ(leader.VertexAt(3).status(), Status::InvalidInput);
    EXPECT_EQ(leader.SetVertexAt(-1, Point3d()), Status::InvalidInput);
    ASSERT_EQ(leader.RemoveLastVertex(), Status::Ok);
    ASSERT_EQ(leader.RemoveLastVertex(), Status::Ok);
    EXPECT_EQ(leader.RemoveLastVertex(), Status::InvalidInput);  // one vertex stays
    // Without vertices there is no box to give, and the call reports this as NullExtents instead
    // of returning an empty box.
    Leader empty;
    EXPECT_EQ(empty.GeomExtents().status(), Status::NullExtents);
}

// Explode gives the segments first and the arrowhead last, which is why the checks look at
// parts.back(). Three vertices make two segments, plus one solid when the arrowhead is on.
TEST(Leader, ExplodesIntoSegmentsAndItsArrowhead)
{
    struct Case {
        bool arrowHead;
        double arrowSize;
        std::size_t parts;
    };
    // Two segments; the default arrow is one filled solid.
    const Case cases[] = {{true, 2.5, 3}, {false, 2.5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrowHead);
        Leader leader({Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(10, 5, 0)});
        ASSERT_EQ(leader.SetArrowHead(c.arrowHead), Status::Ok);
        ASSERT_EQ(leader.SetDimVar(L"DIMASZ", c.arrowSize), Status::Ok);
        std::vector<std::unique_ptr<Entity>> parts;
        ASSERT_EQ(leader.Explode(parts), Status::Ok);
        ASSERT_EQ(parts.size(), c.parts);
        EXPECT_EQ(Cast<Solid>(parts.back().get()) != nullptr, c.arrowHead);
        // The arrowhead is a third as wide as it is long, so it reaches a sixth of its size to
        // each side of the leader: 2.5 / 6, about 0.417 below the X axis. Without it the lowest
        // point is the first segment itself, at y = 0.
        Extents3d box;
        for (const auto& part : parts)
            box.AddExtents(*part->GeomExtents());
        // The arrow reaches from the tip at the first vertex back along the first segment.
        ExpectPointNear(box.Min(), Point3d(0, c.arrowHead ? -c.arrowSize / 6.0 : 0, 0));
    }
}

TEST(Leader, UsesTheArrowBlockOfItsStyleVariables)
{
    Database db = Database::CreateDefault();
    // The block has to exist before the placed leader names it, because the name is turned into
    // the block's id. It is one unit long, so the arrow size can serve directly as its scale.
    AddBlock(db, L"_DOT", Entities(std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(0, 0, 0))));
    // This leader stays outside the database, where a block name is accepted too. Only its
    // vertices go into the placed leader, so both variables are set again there.
    Leader leader({Point3d(5, 5, 0), Point3d(5, 15, 0)});
    ASSERT_EQ(leader.SetDimVar(L"DIMLDRBLK", std::wstring(L"_DOT")), Status::Ok);
    ASSERT_EQ(leader.SetDimVar(L"DIMASZ", 4.0), Status::Ok);
    const ObjectId id =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<Leader>(leader.Vertices()));
    {
        // The enclosing braces end this write access before the same leader is opened for reading.
        auto placed = db.OpenForWrite<Leader>(id);
        ASSERT_EQ(placed->SetDimVar(L"DIMLDRBLK", std::wstring(L"_DOT")), Status::Ok);
        ASSERT_EQ(placed->SetDimVar(L"DIMASZ", 4.0), Status::Ok);
        // In the drawing the name became the block's id.
        EXPECT_TRUE(IdOf(*placed->DimVar(L"DIMLDRBLK")).has_value());
    }
    auto placed = db.OpenForRead<Leader>(id);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(placed->Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);
    const auto* arrow = Cast<BlockReference>(parts[1].get());
    ASSERT_NE(arrow, nullptr);
    ExpectPointNear(arrow->Position(), Point3d(5, 5, 0));
    // The scale is DIMASZ. Block point (-1,0) becomes (-4,0), turns by -90 degrees to (0,4) and
    // moves with the tip at (5,5) to (5,9).
    EXPECT_NEAR(arrow->ScaleFactors().sx, 4.0, 1e-12);
    // Points back from the second vertex to the first: -90 degrees.
    ExpectPointNear(arrow->BlockTransform() * Point3d(-1, 0, 0), Point3d(5, 9, 0));
}

TEST(Leader, KeepsItsFieldsThroughDxf)
{
    Database db = Database::CreateDefault();
    // The text goes into the database first because the leader refers to it by id.
    const ObjectId textId =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<MText>(Point3d(20, 10, 0), L"NOTE", 2.5));
    Leader leader({Point3d(0, 0, 0), Point3d(10, 10, 0), Point3d(20, 10, 0)});
    ASSERT_EQ(leader.AttachAnnotation(textId), Status::Ok);
    ASSERT_EQ(leader.SetArrowHead(false), Status::Ok);
    CodedList groups;
    leader.AppendDxfFields(groups);
    // Group 76 holds the vertex count and group 10 repeats once per vertex; the two must agree
    // when the record is read.
    EXPECT_EQ(IntOf(FindCode(groups, 76)->value), 3);
    EXPECT_EQ(GroupsWithCode(groups, 10).size(), 3u);
    EXPECT_EQ(IntOf(FindCode(groups, 73)->value), 0);  // a text
    EXPECT_EQ(IntOf(FindCode(groups, 71)->value), 0);
    auto back = test::RoundTrip(leader);
    EXPECT_EQ(back->Vertices().size(), 3u);
    ExpectPointNear(back->Vertices()[1], Point3d(10, 10, 0));
    EXPECT_FALSE(back->HasArrowHead());
    EXPECT_EQ(back->AnnotationId(), textId);
    EXPECT_EQ(back->DimStyleName(), L"Standard");

    // A vertex count that disagrees with the vertices is refused.
    CodedList bad = groups;
    // Only the count changes, from 3 to 4, while the three vertex groups stay as they were.
    for (CodedValue& g : bad) {
        if (g.code == 76)
            g.value = std::int16_t{4};
    }
    Leader refused;
    EXPECT_EQ(refused.ReadDxfFields(DxfRecord(bad)), Status::InvalidInput);
}

TEST(Leader, FollowsATransformation)
{
    Leader leader({Point3d(1, 0, 0), Point3d(2, 0, 0)});
    // The right-hand factor applies first: (1,0) is scaled to (2,0) and then moved to (2,5). The
    // other order would give (2,10).
    ASSERT_EQ(leader.TransformBy(Matrix3d::Translation(Vector3d(0, 5, 0)) * Matrix3d::Scaling(2.0)),
              Status::Ok);
    ExpectPointNear(leader.Vertices()[0], Point3d(2, 5, 0));
    ExpectPointNear(leader.Vertices()[1], Point3d(4, 5, 0));
}

// The setters and the named variables work on the same values, so what SetArrowSize and SetGap
// store can be read back as DIMASZ and DIMGAP. A refused negative size leaves the earlier 400 in
// place.
TEST(Leader, KeepsArrowSizeAndGapAsStyleOverrides)
{
    Leader leader({Point3d(0, 0, 0), Point3d(10, 10, 0)});
    ASSERT_EQ(leader.SetArrowSize(400.0), Status::Ok);
    ASSERT_EQ(leader.SetGap(100.0), Status::Ok);
    EXPECT_EQ(leader.SetArrowSize(-1.0), Status::InvalidInput);
    EXPECT_DOUBLE_EQ(leader.ArrowSize(), 400.0);
    EXPECT_DOUBLE_EQ(leader.Gap(), 100.0);
    EXPECT_DOUBLE_EQ(RealOf(*leader.DimVar(L"DIMASZ")).value_or(0), 400.0);
    EXPECT_DOUBLE_EQ(RealOf(*leader.DimVar(L"DIMGAP")).value_or(0), 100.0);
}

// Evaluate moves the last vertex to the text's position, set off by gap times scale along the
// text's direction. Left attachments place it before the text and right ones after it; the top,
// middle or bottom row plays no part in these results.
TEST(Leader, EvaluationBringsTheLastVertexToItsTextAcrossTheGap)
{
    struct Case {
        const char* name;
        MTextAttachment attachment;
        double directionDeg;
        Point3d expectedEnd;
    };
    // Text at (100, 50); gap 2 x DIMSCALE 5 = 10.
    const Case cases[] = {
        {"left column: before the text", MTextAttachment::MiddleLeft, 0, {90, 50, 0}},
        {"right column: after the text", MTextAttachment::BottomRight, 0, {110, 50, 0}},
        {"turned text: along its direction", MTextAttachment::TopLeft, 90, {100, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Database db = Database::CreateDefault();
        auto text = std::make_unique<MText>(Point3d(100, 50, 0), L"100A", 2.5);
        ASSERT_EQ(text->SetAttachment(c.attachment), Status::Ok);
        ASSERT_EQ(text->SetRotationRad(c.directionDeg * 3.14159265358979323846 / 180.0),
                  Status::Ok);
        const ObjectId textId = AppendTo(db, db.ModelSpaceId(), std::move(text));
        // The last vertex (60,40) is replaced and no new one is added, so the count stays 3 and
        // the first vertex does not move.
        auto made = std::make_unique<Leader>(
            std::vector<Point3d>{Point3d(0, 0, 0), Point3d(40, 40, 0), Point3d(60, 40, 0)});
        ASSERT_EQ(made->AttachAnnotation(textId), Status::Ok);
        ASSERT_EQ(made->SetGap(2.0), Status::Ok);
        ASSERT_EQ(made->SetDimVar(L"DIMSCALE", 5.0), Status::Ok);
        const ObjectId leaderId = AppendTo(db, db.ModelSpaceId(), std::move(made));
        auto leader = OpenForWrite<Leader>(leaderId);
        ASSERT_TRUE(leader);
        ASSERT_EQ(leader->Evaluate(), Status::Ok);
        ASSERT_EQ(leader->NumVertices(), 3);
        ExpectPointNear(leader->Vertices()[0], Point3d(0, 0, 0));
        ExpectPointNear(leader->Vertices()[2], c.expectedEnd);
    }
}

// Having no annotation, or one that is not a text, is no error: Evaluate returns Ok and does
// nothing. An erased text is reported as WasErased. The vertices stay the same in all three cases.
TEST(Leader, EvaluationWithoutAReadableTextLeavesTheVertices)
{
    Database db = Database::CreateDefault();
    const ObjectId lineId =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<Line>(Point3d(), Point3d(1, 0, 0)));
    const ObjectId textId =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<MText>(Point3d(9, 9, 0), L"X", 2.5));
    struct Case {
        const char* name;
        ObjectId annotation;
        bool erase;
        Status expected;
    };
    const Case cases[] = {
        {"no annotation", ObjectId(), false, Status::Ok},
        {"an annotation of another kind", lineId, false, Status::Ok},
        {"an erased text", textId, true, Status::WasErased},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.erase) {
            // The opened text is a temporary, so write access ends with this statement, before the
            // leader looks the text up.
            ASSERT_EQ(OpenForWrite<MText>(c.annotation)->Erase(), Status::Ok);
        }
        Leader leader({Point3d(0, 0, 0), Point3d(5, 5, 0)});
        if (!c.annotation.IsNull()) {
            // Attaching succeeds even for the erased text; the erasure shows only when Evaluate
            // tries to read it.
            ASSERT_EQ(leader.AttachAnnotation(c.annotation), Status::Ok);
        }
        EXPECT_EQ(leader.Evaluate(), c.expected);
        ExpectPointNear(leader.Vertices()[1], Point3d(5, 5, 0));
    }
}

}  // namespace
}  // namespace host
