// The pipe palette's own replacement of a straight piece: route-mark pieces drawn from the
// palette's size list or generated at its diameter, the palette's own size selected again, plain
// pieces continuing the old drawing; through a stand-in palette and through the real one.
#include "tarvo/pipe/common/palette_sizes.h"
#include "tarvo/pipe/common/piece_replace.h"

#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/engine/route_mark_block.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

// Gives a null id when the piece does not open as a block reference. The reference is closed again
// on return, so callers can open the block or the piece themselves.
host::ObjectId BlockOf(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    return reference ? reference->BlockRecordId() : host::ObjectId();
}

// Looks inside the piece's block, where the notes are drawn, and returns the first text on the
// layer. "(none)" keeps a missing note apart from a note with no characters. The piece has to be
// an existing block reference.
std::wstring TextOn(host::ObjectId piece, const std::wstring& layer)
{
    auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
    for (host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == layer)
            return text->TextString();
    return L"(none)";
}

// Opening an entity as T gives null when it is of another class, so the number of successful opens
// is the number of entities of that class.
template <class T>
int Count(host::ObjectId piece)
{
    int count = 0;
    auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
    for (host::ObjectId id : block->EntityIds())
        count += host::OpenForRead<T>(id) ? 1 : 0;
    return count;
}

// The part name comes from the lookup on the reference, which reports success with 0; any other
// result gives an empty name, which then fails a prefix check.
std::wstring PartName(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    wchar_t name[1024] = {};
    return KxComn_GetEntityByBlockName(reference.get(), name) == 0 ? name : L"";
}

// A palette of one size list: the sizes it has drawings for, its size field and diameter; the
// sizes asked for are kept.
struct PaletteDouble {
    std::vector<std::wstring> listed;
    std::wstring field = L"50";
    double diameter = 60.5;
    std::vector<std::wstring> asked;

    // The calls keep a pointer to this object and read its fields when they are called. A test may
    // therefore change the list, field or diameter after Install, but the object has to outlive
    // the installed calls.
    void Install()
    {
        pipe::PaletteSizeCalls calls;
        calls.selectEntry = [this](const std::wstring& size, std::wstring& drawing) {
            // Noted before the search, so a size without a drawing counts as asked for too.
            asked.push_back(size);
            for (const std::wstring& entry : listed)
                if (host::EqualCaseless(entry, size)) {
                    // Size 50 gives the path of SGP50.dwg in the system folder's 材質; a size not
                    // listed returns 1 and leaves the path as it was.
                    drawing = tarvo::SystemFolder() + L"\\材質\\SGP" + entry + L".dwg";
                    return 0;
                }
            return 1;
        };
        calls.currentSize = [this](std::wstring& size, double& value) {
            size = field;
            value = diameter;
        };
        pipe::SetPaletteSizeCalls(std::move(calls));
    }
};

// Size calls and route-mark maker are set through free functions and outlast a single test, so
// SetUp installs both and TearDown takes both away. A test that needs the maker missing removes it
// itself.
class PaletteReplaceTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "");
        // The palette double hands out paths into this folder, so the drawings have to be there
        // before a replacement reads one.
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質");
        KxComn_SetScale(1.0);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
        pipe::SetRouteMarkBlockMaker(&PipeComn_MakeRouteMarkBlock);
        palette.Install();
    }
    void TearDown() override
    {
        // The installed calls point at the palette member, so they are removed before the fixture
        // is destroyed.
        pipe::SetPaletteSizeCalls({});
        pipe::SetRouteMarkBlockMaker(nullptr);
        pipes.reset();
        RouteDrawingTest::TearDown();
    }

    PaletteDouble palette;
    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(PaletteReplaceTest, ARouteMarkIsDrawnFromThePalettesEntryAndThePalettesSizeComesBack)
{
    palette.listed = {L"50", L"65"};
    // The field differs from the old piece's size 50, which forces a second selection after the
    // drawing has been fetched.
    palette.field = L"65";
    const host::ObjectId old = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(old.IsNull());
    const host::ObjectId oldBlock = BlockOf(old);
    host::ObjectId made;
    double length = 0;
    // The two ends given differ by 0.4, and the length still comes back as the whole number 600.
    ASSERT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, {600, 0, 0}, {0, 0, 0},
                                                    {600.4, 0, 0}, &made, &length),
              0);
    ASSERT_FALSE(made.IsNull());
    EXPECT_NE(made, old) << "a new piece; the old one is the caller's";
    EXPECT_EQ(BlockOf(old), oldBlock);
    EXPECT_EQ(length, 600.0);
    EXPECT_TRUE(PartName(made).starts_with(L"RTM"));
    EXPECT_GE(Count<host::Hatch>(made), 1) << "the material drawing's hatch";
    EXPECT_EQ(TextOn(made, KXANNOSIZE_LAYER), L"50A");
    EXPECT_EQ(TextOn(made, KXANNOFL_LAYER), L"FL+1500");
    // First the old piece's size, to get its drawing, then the palette's own 65, so that the
    // user's selection is in force again.
    EXPECT_EQ(palette.asked, (std::vector<std::wstring>{L"50", L"65"}));
}

TEST_F(PaletteReplaceTest, WithoutAnEntryTheRouteMarkIsGeneratedAtThePalettesDiameter)
{
    // With nothing listed every selection returns 1, which leads the replacement to the registered
    // maker.
    palette.listed = {};
    palette.diameter = 40.0;
    const host::ObjectId old = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(old.IsNull());
    host::ObjectId made;
    ASSERT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, {500, 0, 0}, {0, 0, 0},
                                                    {500, 0, 0}, &made, nullptr),
              0);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(Count<host::Hatch>(made), 0) << "no drawing was read";
    int sideLines = 0;
    auto block = host::OpenForRead<host::BlockRecord>(BlockOf(made));
    // A diameter of 40 puts the side lines at y 20 and -20. Lines with both ends at one of these
    // heights are counted, and each has to run the full 500 of the new route.
    for (host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id);
            line && std::abs(std::abs(line->Start().y) - 20.0) < 1e-6 &&
            std::abs(line->Start().y - line->End().y) < 1e-6) {
            ++sideLines;
            EXPECT_NEAR(line->Start().DistanceTo(line->End()), 500.0, 1e-6) << "stretched";
        }
    EXPECT_EQ(sideLines, 2);
    EXPECT_EQ(TextOn(made, KXANNOSIZE_LAYER), L"50A") << "always noted";
    // Asked once: the field is 50 like the old piece, so there is nothing to select back.
    EXPECT_EQ(palette.asked, std::vector<std::wstring>{L"50"}) << "the field names the same size";
}

TEST_F(PaletteReplaceTest, NothingIsMadeWhenNeitherADrawingNorAGeneratedMarkCanBeHad)
{
    palette.listed = {};
    // Both sources are gone now: the list has no drawing and no maker is registered.
    pipe::SetRouteMarkBlockMaker(nullptr);
    const host::ObjectId old = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    // A default id is null already; starting from a non-null one shows that the failing call
    // clears it. It is set again before the second call for the same reason.
    host::ObjectId made{host::ObjectId::FromBits(1)};
    EXPECT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, {500, 0, 0}, {0, 0, 0},
                                                    {500, 0, 0}, &made, nullptr),
              -1);
    EXPECT_TRUE(made.IsNull());
    made = host::ObjectId::FromBits(1);
    EXPECT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, {0.5, 0, 0}, {0, 0, 0},
                                                    {0.5, 0, 0}, &made, nullptr),
              -1)
        << "too short a line";
    EXPECT_TRUE(made.IsNull());
}

// A plain piece with a circle of its own, of length 1000 along x.
host::ObjectId PlainPieceWithCircle(PipeRouteBuilder& pipes)
{
    // The circle put in below serves as a marker of the old drawing: a piece drawn afresh has
    // none, so the count of circles tells whether the drawing was carried over.
    const host::ObjectId piece = pipes.PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                                 {{L"S401", L"1000"}, {L"S304", L"1000"}});
    auto block = host::OpenForWrite<host::BlockRecord>(BlockOf(piece));
    EXPECT_TRUE(block->AppendEntity(
        std::make_unique<host::Circle>(Point3d(300, 0, 0), host::Vector3d::kZAxis, 20)));
    return piece;
}

TEST_F(PaletteReplaceTest, APlainPieceContinuesTheOldDrawingOnlyWhenItRunsOnFromIt)
{
    struct Case {
        const char* options;
        Point3d end;
        int circles;
        const char* why;
    };
    // The old piece is 1000 long on the x axis. Ends at 1400 and 800 stay on its line and keep the
    // circle; the end at (0, 1400, 0) leaves the line and loses it. The last case has the geometry
    // of the first, so the missing EX alone makes the difference.
    const Case cases[] = {
        {"ROUTE_SUCCESSION=ON,EX", {1400, 0, 0}, 1, "longer, the same way"},
        {"ROUTE_SUCCESSION=ON,EX", {800, 0, 0}, 1, "ends on the old route line"},
        {"ROUTE_SUCCESSION=ON,EX", {0, 1400, 0}, 0, "longer, another way"},
        {"ROUTE_SUCCESSION=ON", {1400, 0, 0}, 0, "the engine's setting is not the palette's"},
    };
    for (const Case& c : cases) {
        UseSettingsText("", c.options);
        // The old piece stays in the drawing after a replacement, so each case starts from a new
        // one.
        const host::ObjectId old = PlainPieceWithCircle(*pipes);
        host::ObjectId made;
        double length = 0;
        ASSERT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, c.end, {0, 0, 0}, c.end,
                                                        &made, &length),
                  0)
            << c.why;
        EXPECT_EQ(Count<host::Circle>(made), c.circles) << c.why;
        // Rounded half up to a whole number; the ends here give 1400 and 800 exactly.
        EXPECT_EQ(length, std::floor(c.end.DistanceTo({0, 0, 0}) + 0.5)) << c.why;
        EXPECT_EQ(TextOn(made, KXANNOSIZE_LAYER), L"50A") << c.why;
        // The level is the 1000 the old piece carries in S401. Both notes are expected whether or
        // not the drawing was continued.
        EXPECT_EQ(TextOn(made, KXANNOFL_LAYER), L"FL+1000") << c.why;
    }
}

class PaletteReplaceThroughThePaletteTest : public PipePaletteTest {
protected:
    void TearDown() override
    {
        // The test installs the real palette's handlers, so they are taken out before the base
        // fixture ends.
        pipe::SetPaletteSizeCalls({});
        pipe::SetRouteMarkBlockMaker(nullptr);
        PipePaletteTest::TearDown();
    }
};

TEST_F(PaletteReplaceThroughThePaletteTest, TheOpenPaletteGivesTheDrawingOfTheSize)
{
    CPipeView& view = OpenPalette();
    // The handlers take the place that PaletteDouble has in the tests above, so the replacement
    // now reaches the opened palette.
    pipe::InstallPipePaletteHandlers();
    KxComn_SetScale(1.0);
    PipeRouteBuilder pipes(doc->GetDatabase());
    const host::ObjectId old = pipes.DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(old.IsNull());
    // Cleared first, so that 60.5 afterwards can only have come from selecting the entry.
    view.m_dSizeValue2 = 0.0;
    view.m_strSize = L"50";
    host::ObjectId made;
    ASSERT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, {700, 0, 0}, {0, 0, 0},
                                                    {700, 0, 0}, &made, nullptr),
              0);
    EXPECT_GE(Count<host::Hatch>(made), 1) << "drawn from the palette's SGP50";
    EXPECT_DOUBLE_EQ(view.m_dSizeValue2, 60.5) << "the palette took the entry's diameters";
    // Compared by its ending, as the front of the path depends on the system folder.
    EXPECT_TRUE(view.m_strMaterialDrawing.ends_with(L"\\材質\\SGP50.dwg"));
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The lengths of the lines on the layer in the part's block.
std::vector<double> LineLengthsOn(host::ObjectId part, const std::wstring& layer)
{
    // Lengths rather than a count: a cut line shows as several short ones, and a closed one has to
    // be back at its full length.
    std::vector<double> lengths;
    auto block = host::OpenForRead<host::BlockRecord>(BlockOf(part));
    for (host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == layer)
            lengths.push_back(line->Start().DistanceTo(line->End()));
    return lengths;
}

TEST_F(PaletteReplaceTest, WhatTheOldPieceHidCloses)
{
    // The old piece, 40 wide by its hidden-line outline and 160 with its notes, over a short
    // pipe crossing it.
    kxcomn_test::PartSpec cover;
    cover.name = L"RT-001";
    cover.connectMarks = cover.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
    cover.codeLayerLines = {{L"0", {1000, 0, 0}}};
    // Only y -20 to 20 hides anything. The notes at 70 and -80 reach past both ends of the pipe
    // below, which would vanish altogether if they counted.
    cover.hiddenOutline = {{0, -20}, {1000, -20}, {1000, 20}, {0, 20}};
    cover.texts = {{KXANNOSIZE_LAYER, {500, 70, 0}, L"50A"}, {KXANNOFL_LAYER, {500, -80, 0}, L"FL+2000"}};
    cover.linkRecord = pipe::testing::PipeLinkRecord(L"", false);
    cover.attributes = {{L"S401", L"2000"}, {L"S120", L"50"}, {L"S040", L"SGP"}};
    const host::ObjectId old = pipes->Place(cover);
    kxcomn_test::PartSpec under;
    under.name = L"RT-002";
    // Turned by 90 degrees, the pipe runs at x 700 from y -50 to 50. The cover takes out the
    // middle 40 and leaves two pieces of 30.
    under.at = {700, -50, 0};
    under.rotationDeg = 90;
    under.connectMarks = under.lengthMarks = {{0, 0, 0}, {100, 0, 0}};
    under.codeLayerLines = {{L"PIPE", {100, 0, 0}}};
    under.layer = L"PIPE";
    under.linkRecord = pipe::testing::PipeLinkRecord(L"", false);
    under.attributes = {{L"S401", L"1000"}};
    const host::ObjectId lower = pipes->Place(under);
    ASSERT_EQ(KxceComn_HideUnderObject(old, lower, nullptr, false), 0);
    ASSERT_EQ(LineLengthsOn(lower, L"PIPE").size(), 2u) << "cut where the old piece covers it";

    host::ObjectId made;
    // The new piece ends at x 400 and no longer reaches the pipe at x 700, so nothing covers the
    // gap any more.
    ASSERT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, {400, 0, 0}, {0, 0, 0},
                                                    {400, 0, 0}, &made, nullptr),
              0);
    const std::vector<double> after = LineLengthsOn(lower, L"PIPE");
    ASSERT_EQ(after.size(), 1u) << "the gap closed";
    // One line of 100 means the two pieces were joined again, not merely that a third was put
    // between them.
    EXPECT_NEAR(after.front(), 100.0, 1e-6);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

class PaletteReplaceSectionTest : public LinkedDrawingsTest {};

TEST_F(PaletteReplaceSectionTest, ASectionDrawingTakesTheHeightFromTheRoute)
{
    UseSettingsText("");
    // The section drawing has to be both the active document and the working database before the
    // replacement runs, for it is the drawing being worked in that decides how heights are taken.
    ASSERT_EQ(host::DocumentManager::Get().Activate(*sectionA), host::Status::Ok);
    host::SetWorkingDatabase(&sectionA->GetDatabase());
    const EditLocks locks(*this);
    PipeRouteBuilder pipes(sectionA->GetDatabase());
    struct Case {
        double y;
        const wchar_t* height;
    };
    // The route's y becomes the height, rounded to a whole number with halves away from zero:
    // 1234.6 gives 1235, 800.4 gives 800 and -12.5 gives -13, where rounding up would give -12.
    for (const Case c : {Case{1234.6, L"1235"}, Case{-12.5, L"-13"}, Case{800.4, L"800"}}) {
        const host::ObjectId old = pipes.PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                                   {{L"S401", L"2000"}});
        host::ObjectId made;
        ASSERT_EQ(PipeComn_ReplaceRoutePieceFromPalette(old, {0, 0, 0}, {700, 0, 0}, {0, 0, 0},
                                                        {700, c.y, 0}, &made, nullptr),
                  0);
        CAttributeData attributes;
        // The height is written to the old piece, replacing its 2000, and not read from the new
        // one.
        EXPECT_EQ(attributes.GetValueAttID(old, L"S401"), c.height) << c.y;
        EXPECT_EQ(TextOn(made, KXANNOFL_LAYER), L"(none)") << "no notes in a section drawing";
    }
    // The working database is a setting of the whole process, so it is not left pointing at this
    // test's drawing.
    host::SetWorkingDatabase(nullptr);
}

}  // namespace
}  // namespace tarvo::testing
