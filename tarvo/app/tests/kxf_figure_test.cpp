// Figure files: the writer's records for entities of a drawing, the loader and the drawing
// routine over the fixture files, and the round trip of every record kind.
#include "hostutil/code_page_text_file.h"
#include "hostutil/entities_core.h"
#include "tarvo/app/files/kxf_commands.h"
#include "tarvo/app/files/kxf_reader.h"
#include "tarvo/app/files/kxf_writer.h"
#include "tarvo_fixture.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <numbers>

namespace tarvo::testing {
namespace {

using Lines = std::vector<std::wstring>;

// One line per model-space entity: kind, geometry (%g), layer, colour, linetype and weight.
std::wstring Describe(const host::Entity& e)
{
    // Cast gives null for another kind, so the chain below tries one kind after the other. A kind
    // it does not know becomes "other" and shows up in the comparison instead of being dropped.
    const host::TypedObject* any = &e;
    std::wstring shape;
    if (auto* line = host::Cast<host::Line>(any)) {
        shape = host::Format(L"line %g,%g,%g %g,%g,%g", line->Start().x, line->Start().y,
                             line->Start().z, line->End().x, line->End().y, line->End().z);
    } else if (auto* point = host::Cast<host::PointEntity>(any)) {
        shape = host::Format(L"point %g,%g,%g", point->Position().x, point->Position().y,
                             point->Position().z);
    } else if (auto* lw = host::Cast<host::Polyline>(any)) {
        // The closed flag goes into the text because a closed polyline and an open one can have
        // the same vertices.
        shape = lw->Closed() ? L"closed polyline" : L"polyline";
        for (int i = 0; i < lw->NumVerts(); ++i)
            shape += host::Format(L" %g,%g", lw->Point2dAt(i)->x, lw->Point2dAt(i)->y);
    } else if (auto* arc = host::Cast<host::Arc>(any)) {
        // Angles are held in radians and shown in degrees. %g keeps six significant digits, so
        // rounding in the conversion does not show: half of pi prints as 90.
        shape = host::Format(L"arc %g,%g r%g %g-%g", arc->Center().x, arc->Center().y,
                             arc->Radius(), arc->StartAngleRad() * 180 / std::numbers::pi,
                             arc->EndAngleRad() * 180 / std::numbers::pi);
    } else if (auto* circle = host::Cast<host::Circle>(any)) {
        shape = host::Format(L"circle %g,%g r%g", circle->Center().x, circle->Center().y,
                             circle->Radius());
    } else if (auto* ellipse = host::Cast<host::Ellipse>(any)) {
        // The major axis is a vector from the centre, so the text gives length and tilt together:
        // 8.66025,5 is a length of 10 turned by 30 degrees.
        shape = host::Format(L"ellipse %g,%g major %g,%g ratio %g", ellipse->Center().x,
                             ellipse->Center().y, ellipse->MajorAxis().x, ellipse->MajorAxis().y,
                             ellipse->RadiusRatio());
    } else if (auto* text = host::Cast<host::Text>(any)) {
        // Position and alignment point are both shown, since a text that is not left/baseline can
        // have two different points, such as 1,2 and 3,4 in the styles fixture.
        shape = host::Format(
            L"text \"%s\" h%g w%g rot%g mode %d/%d at %g,%g align %g,%g", text->TextString(),
            text->Height(), text->WidthFactor(), text->RotationRad() * 180 / std::numbers::pi,
            static_cast<int>(text->HorizontalMode()), static_cast<int>(text->VerticalMode()),
            text->Position().x, text->Position().y, text->AlignmentPoint().x,
            text->AlignmentPoint().y);
    } else {
        shape = L"other";
    }
    // The weight is printed as its enum number: hundredths of a millimetre for a real weight, -1
    // for ByLayer and -2 for ByBlock.
    return shape + host::Format(L" | %s c%d %s w%d", e.Layer(), e.ColorIndex(), e.Linetype(),
                                static_cast<int>(e.GetLineWeight()));
}

// Gives each test an empty new drawing and a linetype file to load from. The drawing routines take
// no database, so they draw into this document, and Drawn() reads the result back as text.
class KxfFigureTest : public TarvoTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the paths below are built from Root().
        TarvoTest::SetUp();
        // The standard linetype file, where the drawing routine loads the figure linetypes from.
        fs::create_directories(Root() / "drive-c" / "hostcad" / "Support");
        fs::copy_file(TestData() / "kxf" / "acad.lin",
                      Root() / "drive-c" / "hostcad" / "Support" / "acad.lin");
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    // The ids are returned by value, so a caller may erase the entities while it walks the list.
    host::ObjectIdList ModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds();
    }
    // The order is that of the model space, which is the order of drawing. Tests rely on it when
    // they compare by index.
    std::vector<std::wstring> Drawn()
    {
        std::vector<std::wstring> out;
        for (host::ObjectId id : ModelSpace())
            out.push_back(Describe(*host::OpenForRead<host::Entity>(id)));
        return out;
    }
    // Returns the new entity's id, which is what the writer takes. A failed add is reported, but
    // the test goes on.
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        host::ObjectId id;
        EXPECT_EQ(hostutil::AddToModelSpace(entity, id), hostutil::EntityAdding::Added);
        return id;
    }
    // Opens the fixture in the figure-file object and loads it.
    const Lines& Load(const char* fixture)
    {
        // The loader takes no argument and reads from the shared figure-file object, so that
        // object has to be open before the call and is closed after it.
        kxf::FigureFile().open((TestData() / "kxf" / fixture).wstring().c_str(), L"r");
        KxceComn_LoadKxfLines();
        kxf::FigureFile().close();
        // This is a reference to the one shared figure, not a copy: the next Load or a free
        // changes what the caller sees.
        return kxf::LoadedFigure();
    }

private:
    host::Document* m_doc = nullptr;
};

TEST_F(KxfFigureTest, TheWriterEmitsTheRecordsOfEachEntityKind)
{
    auto closed = std::make_unique<host::Polyline>();
    // The first pair names the element type, which lets the other points be plain braces. Adding
    // at NumVerts() appends, so the vertices keep this order.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
        (void)closed->AddVertexAt(closed->NumVerts(), {x, y});
    (void)closed->SetClosed(true);
    // One vertex gives no segment. The writer is expected to give it a lone 0 record, with no
    // start record before it.
    auto single = std::make_unique<host::Polyline>();
    (void)single->AddVertexAt(0, {3, 4});
    auto text = std::make_unique<host::Text>(host::Point3d{1, 2, 0}, L"two words", 2.5);
    (void)text->SetHorizontalMode(host::TextHorzMode::Left);
    (void)text->SetVerticalMode(host::TextVertMode::Bottom);
    (void)text->SetAlignmentPoint({1, 2, 0});

    // A braced list is evaluated from left to right, so the entities enter the drawing and the id
    // list in the order written here, and the expected records follow that order.
    const host::ObjectIdList ids = {
        Add(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10.5, 20, 0})),
        Add(std::make_unique<host::PointEntity>(host::Point3d{1.25, 2, 0})),
        Add(std::move(closed)),
        Add(std::move(single)),
        Add(std::make_unique<host::Arc>(host::Point3d{5, 5, 0}, host::Vector3d{0, 0, 1}, 2.5, 0.0,
                                        std::numbers::pi / 2)),
        Add(std::make_unique<host::Circle>(host::Point3d{1, 2, 0}, host::Vector3d{0, 0, 1}, 3)),
        Add(std::move(text)),
    };
    const Lines lines = kxf::FigureLinesOf(ids);
    // The check has to be fatal, because lines[0] is read next.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].substr(0, 2), L"H ");
    // The first entry is the writer's own extents line, so the comparison cannot fail on it. The
    // text's width enters into it, and it is therefore checked apart, at the end. None of the
    // entities sets a style, which gives 256, ByLayer, for colour, linetype and weight.
    const Lines expected = {
        lines[0],  // the extents, checked below
        L"L 0",
        L"C 256",
        L"S 256",
        L"W 256",  // one set of style records, before the first
        L"2 0 0 0",
        L"0 10.5 20 0",  // line
        L"1 1.25 2 0",   // point
        L"4 0 0 0",
        L"4 10 0 0",
        L"4 10 10 0",
        L"0 0 10 0",                 // closed polyline: three 4s, one 0
        L"0 3 4 0",                  // a polyline of one vertex
        L"5 5 5 0 2.5 0 90",         // arc, angles trimmed
        L"6 1 2 0 3",                // circle
        L"T 2.5 1 0 2 0",            // left/bottom text: code 2
        L"8 1 2 0 1 2 0 two words",  // the text written whole
    };
    EXPECT_EQ(lines, expected);
    // Lower left from the circle; the top from the line; the text reaches farthest right.
    EXPECT_EQ(lines[0].substr(0, 8), L"H -2 -1 ");
    // What follows the first eight characters begins with the largest x. The line gives 10.5, and
    // the text can only push it further, by an amount that depends on its measured width, so only
    // a lower bound is checked.
    EXPECT_GE(host::WtoF(lines[0].substr(8)), 10.5);
}

TEST_F(KxfFigureTest, StyleRecordsAreWrittenOnlyWhenTheStyleChanges)
{
    // Makes the same line from (0,0) to (1,1) each time and varies only its style, so differences
    // between the written groups come from the style alone.
    auto make = [&](const wchar_t* layer, int color, const wchar_t* linetype,
                    host::LineWeight weight) {
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 1, 0});
        hostutil::SetEntityLayer(*line, layer);
        (void)line->SetColorIndex(color);
        (void)line->SetLinetype(linetype);
        (void)line->SetLineWeight(weight);
        return Add(std::move(line));
    };
    const host::ObjectIdList ids = {
        make(L"Duct", 1, L"Continuous", host::LineWeight::W025),
        make(L"duct", 1, L"CONTINUOUS", host::LineWeight::W025),  // layer differs in case only
        make(L"duct", 3, L"ByBlock", host::LineWeight::ByBlock),
    };
    const Lines lines = kxf::FigureLinesOf(ids);
    // The second line writes no style records at all, since names are compared without regard to
    // case. The third writes C, S and W but no L, because its layer is still the same. Continuous
    // is written as S 0 and ByBlock as S 8, and the weights go out as 25 and -2.
    const Lines expected = {
        L"H 0 0 1 1", L"L Duct",  L"C 1", L"S 0", L"W 25", L"2 0 0 0", L"0 1 1 0",
        L"2 0 0 0",   L"0 1 1 0", L"C 3", L"S 8", L"W -2", L"2 0 0 0", L"0 1 1 0",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(KxfFigureTest, ArcAnglesKeepTheDecimalsThatTellThemApart)
{
    const double toRad = std::numbers::pi / 180;
    struct Case {
        double a1, a2;
        const wchar_t* record;
    };
    // Decimals are added until the two angles differ as text. 10.04 and 10.01 are both 10.0 with
    // one decimal, so two are used; 10.041 and 10.044 are both 10.04 with two, so three are used.
    const Case cases[] = {
        {10.04, 10.01, L"5 0 0 0 1 10.04 10.01"},      // one-decimal texts equal
        {10.041, 10.044, L"5 0 0 0 1 10.041 10.044"},  // two-decimal texts equal too
        {0, 90, L"5 0 0 0 1 0 90"},
        {45.5, 180.5, L"5 0 0 0 1 45.5 180.5"},  // one decimal tells them apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.record));
        const host::ObjectId id = Add(std::make_unique<host::Arc>(
            host::Point3d{0, 0, 0}, host::Vector3d{0, 0, 1}, 1, c.a1 * toRad, c.a2 * toRad));
        // Only this arc's id is passed, so the arcs of earlier cases, which stay in the drawing,
        // do not reach the output.
        const Lines lines = kxf::FigureLinesOf({id});
        // Six lines are the extents, the four style records L, C, S and W, and the arc, which is
        // therefore at index 5.
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[5], c.record);
    }
}

TEST_F(KxfFigureTest, NoOpenableEntityGivesFourZeroExtents)
{
    EXPECT_EQ(kxf::FigureLinesOf({}), Lines{L"H 0 0 0 0"});
    // A null id cannot be opened and is skipped. The result is the same as for an empty list: zero
    // extents and no style records.
    EXPECT_EQ(kxf::FigureLinesOf({host::ObjectId::kNull}), Lines{L"H 0 0 0 0"});
}

TEST_F(KxfFigureTest, EveryFixtureDrawsItsRecords)
{
    struct Case {
        const char* fixture;
        std::vector<std::wstring> drawn;
    };
    // The style an entity gets when the figure sets none: layer 0, colour 0, Continuous and weight
    // 0. These differ from the ByLayer values of an entity made directly by a test.
    const std::wstring plain = L" | 0 c0 Continuous w0";
    const Case cases[] = {
        {"extents.kxf", {}},  // H is not drawn
        {"point.kxf", {L"point 1.25,2,0" + plain}},
        {"line.kxf", {L"line 0,0,0 10.5,20,0" + plain}},
        {"six_decimals.kxf", {L"line 0,0,0 10.5,20,0" + plain}},
        {"crlf.kxf", {L"line 0,0,0 10.5,20,0" + plain, L"circle 1,2 r3" + plain}},
        {"open_polyline.kxf", {L"polyline 0,0 10,0 10,10" + plain}},
        // the closing segment of a closed polyline is not restored
        {"closed_polyline.kxf", {L"polyline 0,0 10,0 10,10 0,10" + plain}},
        {"arc.kxf", {L"arc 5,5 r2.5 0-90" + plain}},
        {"circle.kxf", {L"circle 1,2 r3" + plain}},
        {"ellipse.kxf", {L"ellipse 0,0 major 8.66025,5 ratio 0.5" + plain}},
        // left/bottom is read back as left/baseline; the text as its first word
        {"text.kxf", {L"text \"two\" h2.5 w1 rot0 mode 0/0 at 1,2 align 1,2" + plain}},
        {"styles.kxf",
         {L"line 0,0,0 5,0,0 | 配管 c3 Dash(02) w50", L"point 1,1,0 | 配管 c3 Dash(02) w50",
          L"text \"note\" h2.5 w0.8 rot30 mode 1/2 at 1,2 align 3,4 | 配管 c3 Dash(02) w50"}},
        {"empty.kxf", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // All cases share one drawing, so what the case before drew is erased first and Drawn()
        // sees only the current fixture.
        for (host::ObjectId id : ModelSpace())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        Load(c.fixture);
        // Drawing reads the shared loaded figure, so it has to come between the load and the free.
        // Drawing alone does not empty the figure.
        KxceComn_DrawKxfLines();
        KxceComn_FreeKxfLines(kxf::LoadedFigure());
        EXPECT_TRUE(kxf::LoadedFigure().empty());
        EXPECT_EQ(Drawn(), c.drawn);
    }
}

// The figure input draws a figure file only when it is whole: a damaged one is named with the
// line at fault, and the drawing keeps only what it had.
TEST_F(KxfFigureTest, TheInputDrawsNothingOfADamagedFigure)
{
    (void)Add(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 1, 0}));
    // Taken with one line already in the drawing, so the test can tell "nothing added" from
    // "nothing there".
    const std::vector<std::wstring> before = Drawn();
    const std::string line = ReadBytes(TestData() / "kxf" / "line.kxf");
    const fs::path damaged = Root() / "damaged.kxf";
    // Only the line feed goes and every field is still present, yet the figure must be refused:
    // without the line's end the reader cannot tell whether the last number is complete.
    WriteBytes(damaged, line.substr(0, line.size() - 1));  // cut before its last line feed
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(damaged)}, false});
    KxceComn_KxfInput();
    EXPECT_EQ(Drawn(), before);
    // The refused figure must not stay loaded either, or a later draw call would bring it in.
    EXPECT_TRUE(kxf::LoadedFigure().empty());
    const std::string said = host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_NE(said.find(host::ToUtf8(host::PathToText(damaged)) +
                        " is refused: line 2: the file ends inside this line"),
              std::string::npos)
        << said;

    WriteBytes(damaged, line);  // whole again: drawn
    host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(damaged)}, false});
    KxceComn_KxfInput();
    // The figure holds a start record and an end record, which together make one line, so exactly
    // one entity is added.
    EXPECT_EQ(Drawn().size(), before.size() + 1);
}

TEST_F(KxfFigureTest, ALongLineIsReadWhole)
{
    const Lines& lines = Load("long_line.kxf");
    ASSERT_EQ(lines.size(), 2u);
    // The full 600 characters must arrive as one line. A reader with a shorter fixed buffer would
    // split it and give more than two lines.
    EXPECT_EQ(lines[0].size(), 600u);
    EXPECT_EQ(lines[1], L"1 5 5 0");
    KxceComn_DrawKxfLines();
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);  // the text and the point; no stray record from the rest
    // The text's last 89 characters before the closing quote are checked, so a text cut off on its
    // way into the entity would be noticed, not only one cut in loading.
    EXPECT_NE(drawn[0].find(std::wstring(89, L'2') + L"\""), std::wstring::npos);
}

TEST_F(KxfFigureTest, LoadingReplacesTheLoadedFigure)
{
    Load("line.kxf");
    // Two records, the start and the end of one line. The next load must leave one record, not
    // three.
    EXPECT_EQ(kxf::LoadedFigure().size(), 2u);
    Load("point.kxf");
    EXPECT_EQ(kxf::LoadedFigure(), Lines{L"1 1.25 2 0"});
    Load("empty.kxf");
    // A file without lines clears the figure as well; the point loaded before does not remain.
    EXPECT_TRUE(kxf::LoadedFigure().empty());
}

TEST_F(KxfFigureTest, ThreeRecordsAfterOneLinetypeRecordAreAllDrawnWithIt)
{
    const Lines lines = {L"S 2",     L"2 0 0 0", L"0 1 0 0", L"6 0 0 0 1",
                         L"1 2 2 0", L"W 256",   L"1 3 3 0"};
    // The count is of entities made, not of records read: the 2 and 0 records form one line, the 6
    // a circle and each 1 a point, while S and W only set the style, so seven records give four.
    EXPECT_EQ(kxf::DrawFigureLines(lines), 4);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    // The linetype holds until another S record comes. The weight is still 0 here because the W
    // record stands after these three entities.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(drawn[i].find(L"Dash(02) w0"), std::wstring::npos) << host::ToUtf8(drawn[i]);
    EXPECT_NE(drawn[3].find(L"Dash(02) w-1"), std::wstring::npos);  // 256 reads as ByLayer

    // A linetype the drawing cannot get leaves the entity's own, and the entity is drawn.
    EXPECT_EQ(kxf::DrawFigureLines({L"S 1", L"1 0 0 0"}), 1);
    // The entity keeps ByLayer, the linetype it was made with. It does not take over Dash(02) from
    // the call before.
    EXPECT_NE(Drawn().back().find(L"ByLayer w0"), std::wstring::npos)
        << host::ToUtf8(Drawn().back());
}

TEST_F(KxfFigureTest, ARunCutShortJoinsTheNextRunAndAStrayEndMakesNothing)
{
    // The first 0 has no run before it and makes nothing. The two 3 records wait while the circle
    // is drawn, the third joins them, and "0 3 0 0" ends the run with four vertices. After the
    // point, "0 7 7 0" is again an end without a run.
    const Lines lines = {L"0 9 9 0", L"3 0 0 0", L"3 1 0 0", L"6 0 0 0 1",
                         L"3 2 0 0", L"0 3 0 0", L"1 5 5 0", L"0 7 7 0"};
    EXPECT_EQ(kxf::DrawFigureLines(lines), 3);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    // The circle comes first although the run began before it, because a polyline is made only
    // when its end record is reached.
    EXPECT_EQ(drawn[0].substr(0, 6), L"circle");
    // The text is cut at the bar so that only the shape is compared and the style is left out.
    EXPECT_EQ(drawn[1].substr(0, drawn[1].find(L" |")), L"polyline 0,0 1,0 2,0 3,0");
    EXPECT_EQ(drawn[2].substr(0, 5), L"point");
}

TEST_F(KxfFigureTest, EveryRecordKindSurvivesAWriteAndDrawRoundTrip)
{
    // Style records stand only where the style changes, and the text is a single word. The writer
    // leaves out repeated styles and the reader keeps only the first word, so any other figure
    // would not come back the same.
    const Lines figure = {
        L"H 0 0 20 20",
        L"L A",
        L"C 1",
        L"S 3",
        L"W 35",
        L"1 1.25 2 0",
        L"2 0 0 0",
        L"0 10.5 20 0",
        L"L b",
        L"3 0 0 0",
        L"3 5 0 0",
        L"0 5 5 0",
        L"C 256",
        L"5 5 5 0 2.5 0 90",
        L"6 1 2 0 3",
        L"S 256",
        L"W 256",
        L"7 0 0 0 10 5 30 0 180",
        L"T 2.5 1 15 7 0",
        L"8 1 2 0 3 4 0 word",
    };
    kxf::DrawFigureLines(figure);
    const Lines written = kxf::FigureLinesOf(ModelSpace());
    // The H line is left out on both sides: it is not drawn, and the writer works out its own from
    // the entities, so the 0 0 20 20 given here need not return.
    Lines expected(figure.begin() + 1, figure.end());
    Lines actual(written.begin() + 1, written.end());
    EXPECT_EQ(actual, expected);
}

TEST_F(KxfFigureTest, WritingGoesThroughTheSaveDialogAndAFailedWriteSaysSo)
{
    const host::ObjectId id =
        Add(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    const fs::path target = Root() / "out.kxf";
    host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(target)}, false});
    EXPECT_TRUE(KxceComn_WriteKxfFile({id}));
    // The records end in carriage return and line feed, the last one too. The line was added with
    // no style of its own, so colour, linetype and weight are written as 256.
    EXPECT_EQ(ReadBytes(target),
              "H 0 0 1 0\r\nL 0\r\nC 256\r\nS 256\r\nW 256\r\n2 0 0 0\r\n"
              "0 1 0 0\r\n");

    // Names and texts are written in the ANSI code page.
    ASSERT_TRUE(kxf::WriteFigureFile(host::PathToText(Root() / "cp932.kxf"), {L"L 配管"}));
    // Each of the two characters takes two bytes in code page 932: 94 7A and 8A C7.
    EXPECT_EQ(ReadBytes(Root() / "cp932.kxf"), "L \x94\x7a\x8a\xc7\r\n");

    // Cancel writes nothing.
    host::InputQueue::Get().Push(host::FileDialogAnswer{{}, true});
    // False tells the caller that no file was written. The answer is marked as cancelled, unlike
    // the empty name below, which is accepted and replaced by a default.
    EXPECT_FALSE(KxceComn_WriteKxfFile({}));

    // An empty answer writes Temp.kxf in the temporary folder.
    host::InputQueue::Get().Push(host::FileDialogAnswer{{L""}, false});
    EXPECT_TRUE(KxceComn_WriteKxfFile({id}));
    EXPECT_TRUE(fs::exists(Root() / "Temp" / "Temp.kxf"));

    // A folder that is a file cannot hold the figure: a message, and failure.
    WriteBytes(Root() / "blocker", "x");
    // Cleared so that the message looked for below can only come from the failed write that
    // follows.
    host::Transcript::Get().Clear();
    EXPECT_FALSE(
        kxf::WriteFigureFile(host::PathToText(Root() / "blocker" / "a.kxf"), {L"H 0 0 0 0"}));
    EXPECT_NE(host::Transcript::Get().Text().find(L"could not be written"), std::wstring::npos);
    // A failed write leaves the old file whole.
    EXPECT_FALSE(kxf::WriteFigureFile(host::PathToText(Root()), {L"H 0 0 0 0"}));
    EXPECT_EQ(ReadBytes(target).substr(0, 9), "H 0 0 1 0");
}

}  // namespace
}  // namespace tarvo::testing
