// Multileaders: leaders and lines, explosion into lines, arrowheads and content, transformation,
// and the MULTILEADER context structure.
#include "host/db/entities/mleader.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/record_names.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/solid.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace host {
namespace {

using test::ExpectPointNear;
using test::GroupsWithCode;

// Two leaders meeting text at (20, 10): one with two lines, one pointing left.
std::unique_ptr<MLeader> MakeNote()
{
    auto note = std::make_unique<MLeader>();
    auto right = note->AddLeader(Point3d(15, 10, 0), Vector3d(1, 0, 0));
    EXPECT_TRUE(right);
    EXPECT_TRUE(note->AddLeaderLine(*right, {Point3d(0, 0, 0), Point3d(10, 10, 0)}));
    EXPECT_TRUE(note->AddLeaderLine(*right, {Point3d(0, 20, 0)}));
    auto left = note->AddLeader(Point3d(40, 10, 0), Vector3d(-1, 0, 0));
    EXPECT_TRUE(note->AddLeaderLine(*left, {Point3d(50, 0, 0)}));
    EXPECT_EQ(note->SetMTextContents(L"VALVE\\PV-1"), Status::Ok);
    EXPECT_EQ(note->SetContentLocation(Point3d(20, 11, 0)), Status::Ok);
    EXPECT_EQ(note->SetDoglegLength(2.0), Status::Ok);
    return note;
}

TEST(MLeader, RefusesBadIndexesAndValues)
{
    MLeader note;
    EXPECT_EQ(note.AddLeader(Point3d(), Vector3d()).status(), Status::InvalidInput);
    EXPECT_EQ(note.AddLeaderLine(0, {Point3d()}).status(), Status::InvalidInput);
    ASSERT_TRUE(note.AddLeader(Point3d(), Vector3d(1, 0, 0)));
    EXPECT_EQ(note.AddLeaderLine(0, {}).status(), Status::InvalidInput);
    EXPECT_EQ(note.SetArrowSize(0.0), Status::InvalidInput);
    EXPECT_EQ(note.SetTextLeftAttachment(9), Status::InvalidInput);
    EXPECT_EQ(note.RemoveLeader(1), Status::InvalidInput);
}

TEST(MLeader, ExplodesIntoLeaderPolylinesArrowheadsAndText)
{
    auto note = MakeNote();
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(note->Explode(parts), Status::Ok);
    int lines = 0, polylines = 0, arrows = 0, texts = 0;
    for (const auto& part : parts) {
        lines += Cast<Line>(part.get()) != nullptr;
        polylines += Cast<Polyline>(part.get()) != nullptr;
        arrows += Cast<Solid>(part.get()) != nullptr;
        if (const auto* text = Cast<MText>(part.get())) {
            ++texts;
            EXPECT_EQ(text->PlainText(), L"VALVE\nV-1");
            ExpectPointNear(text->Location(), Point3d(20, 11, 0));
        }
    }
    // One polyline per leader line (closed by its landing point), 2 doglegs; one arrow per line.
    EXPECT_EQ(polylines, 3);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(arrows, 3);
    EXPECT_EQ(texts, 1);

    ASSERT_EQ(note->SetContentKind(MLeaderContent::None), Status::Ok);
    ASSERT_EQ(note->SetDogleg(false), Status::Ok);
    parts.clear();
    ASSERT_EQ(note->Explode(parts), Status::Ok);
    EXPECT_EQ(parts.size(), 3u + 3u);
}

TEST(MLeader, ExplodedLeaderLineStartsWhereTheArrowheadEnds)
{
    MLeader note;
    ASSERT_TRUE(note.AddLeader(Point3d(10, 0, 5), Vector3d(1, 0, 0)));
    ASSERT_TRUE(note.AddLeaderLine(0, {Point3d(0, 0, 5)}));
    ASSERT_EQ(note.SetArrowSize(2.5), Status::Ok);
    ASSERT_EQ(note.SetContentKind(MLeaderContent::None), Status::Ok);
    ASSERT_EQ(note.SetDogleg(false), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(note.Explode(parts), Status::Ok);
    const Polyline* line = nullptr;
    for (const auto& part : parts)
        if (const auto* p = Cast<Polyline>(part.get()))
            line = p;
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->NumVerts(), 2);
    ExpectPointNear(*line->PointAt(0), Point3d(2.5, 0, 5));
    ExpectPointNear(*line->PointAt(1), Point3d(10, 0, 5));

    // An arrow longer than the segment leaves the line at the tip.
    ASSERT_EQ(note.SetArrowSize(20.0), Status::Ok);
    parts.clear();
    ASSERT_EQ(note.Explode(parts), Status::Ok);
    for (const auto& part : parts)
        if (const auto* p = Cast<Polyline>(part.get()))
            ExpectPointNear(*p->PointAt(0), Point3d(0, 0, 5));
}

TEST(MLeader, ContentFollowsTheLandingByAlignmentAttachmentDoglegAndGap)
{
    // Text of height 2 meeting a landing at (10, 0); depth is how far the attachment line lies
    // below the text's top (line pitch 5/3 of the height).
    struct Case {
        const char* name;
        const wchar_t* text;
        MLeaderTextAlignment alignment;
        Vector3d dogleg;
        bool doglegOn;
        int attachment;
        Point3d expected;
    };
    const double twoLines = 2.0 + 10.0 / 3.0;
    const Case cases[] = {
        {"left, middle of top line", L"A", MLeaderTextAlignment::Left, {1, 0, 0}, true, 1,
         {14, 1, 0}},
        {"left, top of top line, no dogleg", L"A", MLeaderTextAlignment::Left, {1, 0, 0}, false,
         0, {11, 0, 0}},
        {"right, bottom of bottom line", L"A\\PB", MLeaderTextAlignment::Right, {-1, 0, 0}, true,
         4, {6, twoLines, 0}},
        {"right, middle of text", L"A\\PB", MLeaderTextAlignment::Right, {-1, 0, 0}, true, 2,
         {6, twoLines / 2.0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MLeader note;
        ASSERT_TRUE(note.AddLeader(Point3d(0, 0, 0), c.dogleg));
        ASSERT_TRUE(note.AddLeaderLine(0, {Point3d(-5, -5, 0)}));
        ASSERT_EQ(note.SetMTextContents(c.text), Status::Ok);
        ASSERT_EQ(note.SetTextHeight(2.0), Status::Ok);
        ASSERT_EQ(note.SetDogleg(c.doglegOn), Status::Ok);
        ASSERT_EQ(note.SetDoglegLength(3.0), Status::Ok);
        ASSERT_EQ(note.SetLandingGap(1.0), Status::Ok);
        ASSERT_EQ(note.SetTextAlignment(c.alignment), Status::Ok);
        ASSERT_EQ(note.SetTextLeftAttachment(c.attachment), Status::Ok);
        ASSERT_EQ(note.SetTextRightAttachment(c.attachment), Status::Ok);
        ASSERT_EQ(note.SetLastVertex(0, 0, Point3d(10, 0, 0)), Status::Ok);
        ExpectPointNear(note.Leaders()[0].landingPoint, Point3d(10, 0, 0));
        ExpectPointNear(note.ContentLocation(), c.expected);
    }
}

TEST(MLeader, BlockContentSitsAtTheDoglegEnd)
{
    MLeader note;
    ASSERT_TRUE(note.AddLeader(Point3d(0, 0, 0), Vector3d(1, 0, 0)));
    ASSERT_TRUE(note.AddLeaderLine(0, {Point3d(-5, -5, 0)}));
    ASSERT_EQ(note.SetContentKind(MLeaderContent::Block), Status::Ok);
    ASSERT_EQ(note.SetDoglegLength(4.0), Status::Ok);
    ASSERT_EQ(note.SetDoglegDirection(0, Vector3d(0, -2, 0)), Status::Ok);
    ASSERT_EQ(note.SetLastVertex(0, 0, Point3d(3, 3, 0)), Status::Ok);
    ExpectPointNear(note.ContentLocation(), Point3d(3, -1, 0));

    EXPECT_EQ(note.SetLastVertex(0, 1, Point3d()), Status::InvalidInput);
    EXPECT_EQ(note.SetLastVertex(1, 0, Point3d()), Status::InvalidInput);
    EXPECT_EQ(note.SetDoglegDirection(0, Vector3d()), Status::InvalidInput);
}

TEST(MLeader, FollowsAUniformTransformationOnly)
{
    auto note = MakeNote();
    ASSERT_EQ(
        note->TransformBy(Matrix3d::Rotation(kPi / 2.0, Vector3d::kZAxis) * Matrix3d::Scaling(2.0)),
        Status::Ok);
    ExpectPointNear(note->Leaders()[0].landingPoint, Point3d(-20, 30, 0));
    ExpectPointNear(Point3d::kOrigin + note->Leaders()[0].doglegDirection, Point3d(0, 1, 0));
    ExpectPointNear(note->ContentLocation(), Point3d(-22, 40, 0));
    EXPECT_NEAR(note->DoglegLength(), 4.0, 1e-12);
    EXPECT_NEAR(note->TextHeight(), 5.0, 1e-12);
    EXPECT_NEAR(note->RotationRad(), kPi / 2.0, 1e-12);
    Matrix3d stretch;
    stretch(0, 0) = 2.0;
    EXPECT_EQ(note->TransformBy(stretch), Status::NotApplicable);
}

TEST(MLeader, WritesTheContextStructureAndReadsItBack)
{
    auto note = MakeNote();
    ASSERT_EQ(note->SetArrowSize(3.0), Status::Ok);
    ASSERT_EQ(note->SetTextLeftAttachment(4), Status::Ok);
    ASSERT_EQ(note->SetTextAlignment(MLeaderTextAlignment::Right), Status::Ok);
    CodedList groups;
    note->AppendDxfFields(groups);
    // Markers nest: context { leader { line } { line } } { leader { line } }.
    std::wstring shape;
    for (const CodedValue& g : groups) {
        if (g.code >= 300 && g.code <= 305) {
            const std::wstring text = TextOf(g.value).value_or(L"");
            if (text.back() == L'{' || text == L"}")
                shape += text == L"}" ? L")"
                                      : (g.code == 300   ? L"C("
                                         : g.code == 302 ? L"L("
                                                         : L"l(");
        }
    }
    EXPECT_EQ(shape, L"C(L(l()l())L(l()))");

    auto back = test::RoundTrip(*note);
    ASSERT_EQ(back->Leaders().size(), 2u);
    ASSERT_EQ(back->Leaders()[0].lines.size(), 2u);
    EXPECT_EQ(back->Leaders()[0].lines[0].vertices.size(), 2u);
    ExpectPointNear(back->Leaders()[0].lines[0].vertices[1], Point3d(10, 10, 0));
    ExpectPointNear(back->Leaders()[1].landingPoint, Point3d(40, 10, 0));
    ExpectPointNear(Point3d::kOrigin + back->Leaders()[1].doglegDirection, Point3d(-1, 0, 0));
    EXPECT_EQ(back->MTextContents(), L"VALVE\\PV-1");
    EXPECT_EQ(back->ContentKind(), MLeaderContent::MText);
    ExpectPointNear(back->ContentLocation(), Point3d(20, 11, 0));
    EXPECT_DOUBLE_EQ(back->ArrowSize(), 3.0);
    EXPECT_DOUBLE_EQ(back->DoglegLength(), 2.0);
    EXPECT_EQ(back->TextLeftAttachment(), 4);
    EXPECT_EQ(back->TextAlignment(), MLeaderTextAlignment::Right);

    // A context without its closing brace is refused.
    CodedList cut(groups.begin(), std::find_if(groups.begin(), groups.end(),
                                               [](const CodedValue& g) { return g.code == 301; }));
    MLeader refused;
    EXPECT_EQ(refused.ReadDxfFields(DxfRecord(cut)), Status::InvalidInput);
}

// A saved multileader names the drawing's "Standard" multileader style and the ByBlock leader
// linetype, as readers of the file expect; a drawing without the style gets no style group.
TEST(MLeader, NamesTheDrawingsStandardStyleAndTheByBlockLinetype)
{
    for (const bool withStyle : {true, false}) {
        SCOPED_TRACE(withStyle ? "with the style" : "without it");
        Database db = Database::CreateDefault();
        ObjectId standard;
        if (withStyle) {
            auto named = db.OpenForWrite<Dictionary>(db.NamedObjectsDictionaryId());
            auto styles = named->SetAt(L"ACAD_MLEADERSTYLE", std::make_unique<Dictionary>());
            ASSERT_TRUE(styles);
            named.Close();
            auto dictionary = db.OpenForWrite<Dictionary>(*styles);
            auto style = dictionary->SetAt(L"Standard", std::make_unique<Dictionary>());
            ASSERT_TRUE(style);
            standard = *style;
        }
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(MakeNote());
        ASSERT_TRUE(id);
        space.Close();
        CodedList groups;
        db.OpenForRead<MLeader>(*id)->AppendDxfFields(groups);
        const auto after = std::find_if(groups.begin(), groups.end(),
                                        [](const CodedValue& g) { return g.code == 301; });
        ASSERT_NE(after, groups.end());
        const CodedList tail(after, groups.end());
        const auto style = std::find_if(tail.begin(), tail.end(),
                                        [](const CodedValue& g) { return g.code == 340; });
        if (withStyle) {
            ASSERT_NE(style, tail.end());
            EXPECT_EQ(IdOf(style->value), standard);
        } else {
            EXPECT_EQ(style, tail.end());
        }
        const auto linetype = std::find_if(tail.begin(), tail.end(),
                                           [](const CodedValue& g) { return g.code == 341; });
        ASSERT_NE(linetype, tail.end());
        EXPECT_EQ(IdOf(linetype->value),
                  records::IdOf(&db, DatabaseRoot::LinetypeTable, L"ByBlock"));
    }
}

}  // namespace
}  // namespace host
