// The rebuild of straight duct pieces: the width a piece is drawn with in a plan and in a
// section, the length handed back, the height text, the in-place redraws, the size update and
// the hand-over of flexible-duct pieces to their twins.
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/duct/piece/piece_rebuild.h"

#include "hatch_duct_piece_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/app/text_edits.h"
#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// A rectangular piece 500 wide and 300 high.
Items RectangularItems()
{
    // S121 and S122 hold different numbers on purpose: the drawn width then tells which of the two
    // a routine read. S401 and SELV differ for the same reason.
    return {{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}, {L"S401", L"2700"},
            {L"SELV", L"3700"}, {L"S303", L"SA"}};
}

// The items with the value of key replaced.
Items With(Items items, const std::wstring& key, const std::wstring& value)
{
    // Works on its own copy and keeps the order of the items. A key that is not in the list
    // changes nothing and is not added.
    for (auto& item : items)
        if (item.first == key)
            item.second = value;
    return items;
}

// The shape is left to the caller so that unknown and empty ones can be tried. S120 is 350 beside
// 500 and 300, so a piece drawn from the wrong item shows a different width.
Items RoundItems(const std::wstring& shape)
{
    return {{L"S016", shape}, {L"S120", L"350"}, {L"S121", L"500"}, {L"S122", L"300"},
            {L"S401", L"2700"}, {L"S303", L"SA"}};
}

// The fixture keeps a piece's drawn geometry and its written items apart. DoubleLinePiece draws a
// fixed section and then attaches whatever items it is given, so a test can let the two disagree
// and see from the width whether a redraw really read the items.
class PieceRebuildTest : public HatchDuctPieceTest {
protected:
    // The checks here are fatal but end just this function. A caller goes on with a piece whose
    // items were not written.
    static void WriteItems(host::ObjectId id, const Items& items)
    {
        // The record's first string starts with the number of items; one string per item follows.
        // The count is taken from the list, so the two agree when a test adds an item.
        host::StringList record{host::Format(L"%d|RT-001|1.00|", static_cast<int>(items.size()))};
        // A running column number from 10 upward, which gives each item of a record its own.
        int column = 10;
        for (const auto& [key, value] : items)
            record.push_back(key + L"|" + value + L"|2|1|" + std::to_wstring(column++) + L"|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }

    // A drawn double-line piece in model space from a to b with the items and parameter list.
    host::ObjectId DoubleLinePiece(const Items& items, const host::StringList& para, Point3d a,
                                   Point3d b)
    {
        // The checks in this function are not fatal, because a function that returns a value
        // cannot use the fatal ones.
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(DuctCore_CreatePieceBlock(reference), 0);
        // The length comes from the two points, while the section is the fixture's own and does
        // not depend on the items.
        duct::DuctPieceRequest request = Rectangular(a.DistanceTo(b));
        request.start = a;
        request.end = b;
        request.centreA = a;
        request.centreB = b;
        EXPECT_EQ(duct::DrawDuctPiece(*reference, request), 0);
        // Ownership of the reference passes on here, so the rest of the function works through the
        // id. The records are written after the piece is in the drawing.
        const host::ObjectId id = duct::preview::AddSymbolToModelSpace(std::move(reference));
        EXPECT_FALSE(id.IsNull());
        WriteItems(id, items);
        // An empty list leaves the piece without a KX_DUCTPARA record, which is not the same as
        // having an empty one.
        if (!para.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }

    // A single-line route piece from a to b with the items.
    host::ObjectId SingleLinePiece(const Items& items, Point3d a, Point3d b)
    {
        // The line is a local that describes the axis; the piece that stays in the drawing is the
        // one named by id.
        host::Line line(a, b);
        host::ObjectId id;
        EXPECT_EQ(RuleComn_rootBlock(&line, a, b, &id, nullptr), 0);
        WriteItems(id, items);
        return id;
    }

    // An id that does not open as a block reference gives a null id.
    static host::ObjectId BlockOf(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }

    // The distance between the two side lines of a drawn double-line piece.
    static double DrawnWidth(host::ObjectId piece)
    {
        duct::PieceMarkers markers;
        {
            // The inner scope closes the block record once the marker ids are read; the side lines
            // are then opened by those ids.
            auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
            // The -1 can never equal an expected width, so a piece without side lines fails the
            // check with a telling number.
            if (!block || !duct::FindPieceMarkers(*block, markers))
                return -1.0;
        }
        auto first = host::OpenForRead<host::Line>(markers.lines[0]);
        auto second = host::OpenForRead<host::Line>(markers.lines[1]);
        // The cross product with a unit vector gives the distance square to the side lines, even
        // if their starts are shifted along the piece. For a direction (1,0) and a step (30,500)
        // between the starts it gives 500.
        const host::Vector3d along = (first->End() - first->Start()).Normal();
        const host::Vector3d across = second->Start() - first->Start();
        return std::abs(along.x * across.y - along.y * across.x);
    }

    static std::vector<std::wstring> TextsOf(host::ObjectId piece)
    {
        // The texts come in block order, so tests that compare whole lists sort them first.
        std::vector<std::wstring> texts;
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
        return texts;
    }

    // A cheap sign that a block was left alone: the drawn width alone would not show a note or
    // marker that was added or dropped.
    static std::size_t EntityCount(host::ObjectId piece)
    {
        return host::OpenForRead<host::BlockRecord>(BlockOf(piece))->EntityIds().size();
    }

    // The new piece the rebuild along the line makes of old, with the length it hands back.
    static std::pair<host::ObjectId, double> RebuildAlong(host::ObjectId old, Point3d a, Point3d b)
    {
        host::Line axis(a, b);
        host::ObjectId made;
        // A length of -1 cannot come from a line, so a rebuild that forgot to hand the length back
        // is noticed.
        double length = -1.0;
        EXPECT_EQ(duct::RebuildPieceAlongLine(old, &axis, a, b, &made, &length), 0);
        return {made, length};
    }
};

// The flags of the engine state, not the items, decide between the two sizes: S121 in a plan, S122
// in a section along a horizontal axis, and S121 again while a fitting is being inserted.
TEST_F(PieceRebuildTest, ARectangularPieceIsDrawnWithItsWidthInAPlanAndItsHeightInASection)
{
    struct Case {
        const char* what;
        int sectionStart;
        int fittingInsert;
        double width;
    };
    const Case cases[] = {
        {"plan drawing", 0, 0, 500.0},
        {"section, horizontal axis", 1, 0, 300.0},
        {"section while a fitting is inserted", 1, 1, 500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctEngine().route.SectionStart = c.sectionStart;
        duct::DuctEngine().FittingInsertActive = c.fittingInsert;
        // The old piece is 500 wide in each case, so a width of 300 can only come from the
        // rebuild.
        const host::ObjectId old =
            DoubleLinePiece(RectangularItems(), {L"材質:0"}, {0, 0, 0}, {2000, 0, 0});
        // The new axis is 1000 longer than the old piece. The 3000 checked below is thus the
        // length of the line and not that of the old piece.
        const auto [made, length] = RebuildAlong(old, {0, 0, 0}, {3000, 0, 0});
        ASSERT_FALSE(made.IsNull());
        // The maker hands back a new piece and does not redraw the old one in place.
        EXPECT_NE(made, old);
        EXPECT_TRUE(duct::IsDoubleLinePiece(made));
        EXPECT_NEAR(DrawnWidth(made), c.width, 1e-6);
        EXPECT_DOUBLE_EQ(length, 3000.0);
    }
}

TEST_F(PieceRebuildTest, TheRebuildAlongTheLineKeepsTheOldLayerAndItemsAndTheMergeDoesNot)
{
    // The layer has to exist before the old reference can be put on it.
    ASSERT_EQ(KxComn_createLayer(L"DUCT-A", nullptr), 0);
    struct Case {
        const char* what;
        bool alongLine;
        const wchar_t* layer;  // of the new reference
        int colour;
        bool angleItem;  // 複線角度: written to the new piece
    };
    // Both makers carry over the material item. They differ in the layer and colour of the new
    // reference and in whether the angle item is written.
    const Case cases[] = {
        {"along the line", true, L"DUCT-A", 3, true},
        {"from the line", false, L"0", 256, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId old = DoubleLinePiece(
            RectangularItems(), {L"材質:2", L"複線角度:0", L"Hatch:ANSI31"}, {0, 0, 0}, {2000, 0, 0});
        {
            // The reference gets a layer and a colour that differ from the values expected of the
            // second maker, so taking them over can be told from leaving them at their defaults.
            // The scope ends the write access before the rebuild reads the piece.
            auto reference = host::OpenForWrite<host::BlockReference>(old);
            ASSERT_EQ(reference->SetLayer(L"DUCT-A"), host::Status::Ok);
            ASSERT_EQ(reference->SetColorIndex(3), host::Status::Ok);
        }
        host::Line axis(Point3d(0, 0, 0), Point3d(2500, 0, 0));
        host::ObjectId made;
        const int result =
            c.alongLine
                ? duct::RebuildPieceAlongLine(old, &axis, axis.Start(), axis.End(), &made, nullptr)
                : duct::RebuildPieceFromLine(old, &axis, axis.Start(), axis.End(), &made, nullptr);
        ASSERT_EQ(result, 0);
        ASSERT_FALSE(made.IsNull());
        {
            auto reference = host::OpenForRead<host::BlockReference>(made);
            EXPECT_EQ(reference->Layer(), c.layer);
            EXPECT_EQ(reference->ColorIndex(), c.colour);
        }
        // A piece without the record gives an empty list, so the checks below fail cleanly instead
        // of reading a missing value.
        const host::StringList para =
            hostutil::XDataStrings(made, L"KX_DUCTPARA").value_or(host::StringList{});
        // Checked for both makers, which also shows that the record was written at all before the
        // absence of the angle item is taken as a result.
        EXPECT_NE(std::find(para.begin(), para.end(), L"材質:2"), para.end());
        // The angle item is written with one decimal at least.
        EXPECT_EQ(std::find(para.begin(), para.end(), L"複線角度:0.0") != para.end(), c.angleItem);
        EXPECT_FALSE(old.IsErased())
            << "the route rules erase the old piece, not the maker";
    }
}

// With the route-symbol keep setting on, the new piece's own notes make room for the old
// piece's, which the carry-over brings across (also onto a piece drawn the other way); with it
// off the new piece keeps the notes its maker drew.
TEST_F(PieceRebuildTest, ARebuiltPieceTakesTheOldPiecesNotesUnderTheSymbolKeepSetting)
{
    struct Case {
        const char* what;
        bool keep;
        Point3d a, b;
        bool carried;
    };
    const Case cases[] = {
        {"keep setting off", false, {0, 0, 0}, {8000, 0, 0}, false},
        {"keep setting on", true, {0, 0, 0}, {8000, 0, 0}, true},
        {"keep setting on, drawn the other way", true, {6000, 0, 0}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The setting has to be off while the old piece is made, so that its notes are the ones
        // its maker draws.
        annotation::RouteSigns().keepRouteSigns = false;
        const host::ObjectId drawn =
            DoubleLinePiece(RectangularItems(), {L"材質:0"}, {0, 0, 0}, {6000, 0, 0});
        // The first rebuild draws the piece with its notes from its records.
        const host::ObjectId old = RebuildAlong(drawn, {0, 0, 0}, {6000, 0, 0}).first;
        ASSERT_FALSE(old.IsNull());
        // The route rules carry the records over to a made piece; here the test does.
        WriteItems(old, RectangularItems());
        const std::vector<std::wstring> own = TextsOf(old);
        // Without notes the comparison at the end would hold for two empty lists and prove
        // nothing.
        ASSERT_FALSE(own.empty());
        // The old piece's notes as a user edited them, told apart from the ones a maker draws.
        {
            auto block = host::OpenForRead<host::BlockRecord>(BlockOf(old));
            for (const host::ObjectId id : block->EntityIds())
                if (auto text = host::OpenForWrite<host::Text>(id))
                    (void)text->SetTextString(L"edited " + text->TextString());
        }
        const std::vector<std::wstring> edited = TextsOf(old);
        // The setting is process-wide, so it is on for this one rebuild and off again before the
        // fatal check that follows, which may leave the test early.
        annotation::RouteSigns().keepRouteSigns = c.keep;
        const host::ObjectId made = RebuildAlong(old, c.a, c.b).first;
        annotation::RouteSigns().keepRouteSigns = false;
        ASSERT_FALSE(made.IsNull());
        std::vector<std::wstring> texts = TextsOf(made);
        // With the setting off, the expected notes are those read before the edit: the new piece
        // draws its own from the same items, and the edited texts must not appear.
        std::vector<std::wstring> expected = c.carried ? edited : own;
        // The carry-over may place the notes in another order, so both lists are sorted. A note
        // that came twice would still show as an extra entry.
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
    }
}

// For an upright axis the size depends on three things together: the plane's letter, the 単独配置 item
// and the 複線角度 item. B with 1, for example, is drawn 300 wide at 0 degrees but 500 wide at 90.
TEST_F(PieceRebuildTest, AnUprightPieceInAFlippedSectionFollowsTheVerticalAxisTable)
{
    struct Case {
        const char* letter;
        const wchar_t* single;
        const wchar_t* angle;
        double width;
    };
    const Case cases[] = {
        {"B", L"1", L"0", 300.0},    // S122
        {"A", L"1", L"0", 500.0},    // S121
        {"D", L"0", L"0", 500.0},    // S121
        {"C", L"0", L"0", 300.0},    // S122
        {"B", L"1", L"90", 500.0},   // S121
        {"A", L"0", L"90", 500.0},   // S121
        {"D", L"0", L"270", 300.0},  // S122
        {"A", L"1", L"180", 500.0},  // S121
    };
    // Both flags are set before the loop, because the cases differ in the records of the piece and
    // not in the state of the engine.
    duct::DuctEngine().route.SectionStart = 1;
    duct::DuctEngine().route.SectionFlip = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(host::Format(L"%s single %s angle %s",
                                               host::FromUtf8(c.letter), c.single, c.angle)));
        // The piece runs along y, so its axis is vertical in the drawing; a horizontal one would
        // not reach the table under test.
        const host::ObjectId old = DoubleLinePiece(
            RectangularItems(),
            {L"材質:0", std::wstring(L"複線角度:") + c.angle, std::wstring(L"単独配置:") + c.single},
            {0, 0, 0}, {0, 2000, 0});
        // The letter is the second string of the record. It has to be written before the rebuild,
        // which reads it from the old piece.
        ASSERT_EQ(hostutil::WriteXDataStrings(old, L"KX_PLANE", {L"1A2", host::FromUtf8(c.letter)}),
                  hostutil::XDataWrite::Written);
        const auto [made, length] = RebuildAlong(old, {0, 0, 0}, {0, 2500, 0});
        ASSERT_FALSE(made.IsNull());
        EXPECT_NEAR(DrawnWidth(made), c.width, 1e-6);
    }
}

// The same 1234.6 long line is handed back as 1235 with no decimals and unchanged with 2 or 8, so
// the rounding touches the number handed back.
TEST_F(PieceRebuildTest, TheLengthHandedBackFollowsTheRealPrecision)
{
    struct Case {
        int decimals;
        double length;
    };
    const Case cases[] = {{0, 1235.0}, {2, 1234.6}, {8, 1234.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        duct::DuctOptions().realDecimals = c.decimals;
        // A single-line piece is used here, so the rebuild along the line is also run for a piece
        // without side lines.
        const host::ObjectId old = SingleLinePiece(RectangularItems(), {0, 0, 0}, {1000, 0, 0});
        const auto [made, length] = RebuildAlong(old, {0, 0, 0}, {1234.6, 0, 0});
        ASSERT_FALSE(made.IsNull());
        EXPECT_NEAR(length, c.length, 1e-9);
    }
}

TEST_F(PieceRebuildTest, AShapeOtherThanRectangularIsDrawnRoundByEveryRoutine)
{
    // The two makers hand back a new piece and the route mark routine redraws in place, so the
    // switch below calls them with different arguments.
    enum class Routine { AlongLine, FromLine, RouteMark };
    struct Case {
        const char* what;
        Routine routine;
        const wchar_t* shape;
    };
    const Case cases[] = {
        {"along the line, unknown shape", Routine::AlongLine, L"OVAL"},
        {"from the line, unknown shape", Routine::FromLine, L"OVAL"},
        {"route mark block, unknown shape", Routine::RouteMark, L"OVAL"},
        {"along the line, no shape", Routine::AlongLine, L""},
        {"route mark block, round", Routine::RouteMark, L"maru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old piece is drawn with the rectangular section whatever its shape item says. A
        // width of 350 after the call therefore shows a redraw from S120.
        const host::ObjectId old =
            DoubleLinePiece(RoundItems(c.shape), {L"材質:0"}, {0, 0, 0}, {2000, 0, 0});
        host::Line axis(Point3d(0, 0, 0), Point3d(1500, 0, 0));
        // Starts as the old piece, because the in-place routine returns no id; the two makers
        // overwrite it. The width below is then measured on the right piece in each case.
        host::ObjectId drawn = old;
        double length = 0.0;
        switch (c.routine) {
        case Routine::AlongLine:
            ASSERT_EQ(duct::RebuildPieceAlongLine(old, &axis, axis.Start(), axis.End(), &drawn,
                                                  &length),
                      0);
            break;
        case Routine::FromLine:
            ASSERT_EQ(duct::RebuildPieceFromLine(old, &axis, axis.Start(), axis.End(), &drawn,
                                                 &length),
                      0);
            break;
        case Routine::RouteMark:
            ASSERT_EQ(duct::ReplaceRouteMarkBlock(old, &axis, axis.Start(), axis.End(), 0,
                                                  &length),
                      0);
            break;
        }
        EXPECT_NEAR(DrawnWidth(drawn), 350.0, 1e-6);
        // The length of the new axis, not the 2000 of the old piece.
        EXPECT_DOUBLE_EQ(length, 1500.0);
    }
}

TEST_F(PieceRebuildTest, TheHeightTextTakesTheElevationOnlyUnderTheElevationDisplay)
{
    struct Case {
        const char* what;
        bool elevation;
        int decimals;
        const wchar_t* height;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"no elevation display", false, 0, L"2700", L"2700"},
        {"elevation display, no palette", true, 0, L"2700", L"3700"},
        {"height rounded to whole", false, 0, L"2700.6", L"2701"},
        {"height with a decimal", false, 1, L"2700.64", L"2700.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written in each round, so a case does not depend on the one before it.
        DuctNote_Settings().ElevationOn = c.elevation;
        duct::DuctOptions().annotationDecimals = c.decimals;
        // The data is filled by hand and no piece is drawn. The elevation is given in each case,
        // so the cases without the elevation display show that it is ignored and not just missing.
        duct::RebuildPieceData data;
        data.height = c.height;
        data.elevation = L"3700";
        // The text is rounded to the annotation decimals: 2700.6 with none gives 2701, and 2700.64
        // with one gives 2700.6.
        EXPECT_EQ(duct::RebuildHeightText(data), c.expected);
    }
}

TEST_F(PieceRebuildTest, ASingleLinePieceBlockIsRebuiltAlongTheNewAxis)
{
    const host::ObjectId piece = SingleLinePiece(RectangularItems(), {0, 0, 0}, {1000, 0, 0});
    host::Line axis(Point3d(100, 50, 0), Point3d(6100, 50, 0));
    double length = 0.0;
    // The two points handed over lie 100 inside the ends of the axis. The length is still that of
    // the axis, 6100 - 100 = 6000, and not the 5800 between the points.
    ASSERT_EQ(duct::ReplacePieceBlock(piece, &axis, {200, 50, 0}, {6000, 50, 0}, 0, &length), 0);
    EXPECT_DOUBLE_EQ(length, 6000.0);
    Point3d start;
    Point3d end;
    ASSERT_EQ(RuleComn_rootPoint(piece, start, end, false), 0);
    // The ends read back from the block are those of the axis as well, in drawing coordinates.
    EXPECT_TRUE(start.IsEqualTo({100, 50, 0}));
    EXPECT_TRUE(end.IsEqualTo({6100, 50, 0}));
    const std::vector<std::wstring> texts = TextsOf(piece);
    // The size text is made from S121 and S122 of the piece's record, joined by a capital X.
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"500X300"), texts.end());
}

TEST_F(PieceRebuildTest, TheInBlockEraseKeepsTheSizeTextsAndPlacesNoNewOnes)
{
    struct Case {
        const char* what;
        bool keep;
    };
    const Case cases[] = {{"kept", true}, {"placed again", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = SingleLinePiece(RectangularItems(), {0, 0, 0}, {6000, 0, 0});
        host::Line first(Point3d(0, 0, 0), Point3d(6000, 0, 0));
        // The first replacement places the size texts that the second one then has to keep or
        // replace.
        ASSERT_EQ(duct::ReplacePieceBlock(piece, &first, first.Start(), first.End(), 0, nullptr),
                  0);
        const std::vector<std::wstring> before = TextsOf(piece);
        // An empty list would make the count check below meaningless.
        ASSERT_FALSE(before.empty());
        // The piece's record changes: only a fresh placement shows the new width.
        WriteItems(piece, With(RectangularItems(), L"S121", L"600"));
        host::Line second(Point3d(0, 0, 0), Point3d(5500, 0, 0));
        // The optional lets a single loop body run with or without the scope; it is filled just
        // for the case that keeps the texts.
        std::optional<RemovingRouteSymbolScope> removing;
        if (c.keep)
            removing.emplace();
        ASSERT_EQ(duct::ReplacePieceBlock(piece, &second, second.Start(), second.End(), 0,
                                          nullptr),
                  0);
        // Ends the scope before the texts are read, so its effect covers the replacement alone.
        removing.reset();
        const std::vector<std::wstring> after = TextsOf(piece);
        // The count must stay the same either way: a kept text must not be joined by a new one,
        // and a new one must take the place of the old.
        EXPECT_EQ(after.size(), before.size());
        const bool newWidth = std::find(after.begin(), after.end(), L"600X300") != after.end();
        const bool oldWidth = std::find(after.begin(), after.end(), L"500X300") != after.end();
        // Exactly one of the two sizes may be present. Kept texts still say 500X300 although the
        // record now says 600; newly placed ones say 600X300.
        EXPECT_EQ(oldWidth, c.keep);
        EXPECT_EQ(newWidth, !c.keep);
    }
}

TEST_F(PieceRebuildTest, TheSizeUpdateRedrawsOnlyRectangularDoubleLinePieces)
{
    struct Case {
        const char* what;
        bool doubleLine;
        Items items;
        bool redrawn;
    };
    // The shape item has to be the rectangular one. An unknown shape is left alone here just like
    // a round one, although the rebuild routines draw it round.
    const Case cases[] = {
        {"single-line piece", false, RectangularItems(), false},
        {"round double-line piece", true, RoundItems(L"MARU"), false},
        {"unknown shape", true, RoundItems(L"OVAL"), false},
        {"rectangular double-line piece", true, RectangularItems(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            c.doubleLine ? DoubleLinePiece(c.items, {L"材質:0"}, {0, 0, 0}, {2000, 0, 0})
                         : SingleLinePiece(c.items, {0, 0, 0}, {2000, 0, 0});
        // The drawn piece is 500 wide as made; its record asks for 600.
        WriteItems(piece, With(c.items, L"S121", L"600"));
        const std::size_t entities = EntityCount(piece);
        // A single-line piece has no side lines to measure, so for it the entity count is the one
        // check.
        const double width = c.doubleLine ? DrawnWidth(piece) : 0.0;
        // The result is 0 also for pieces that are passed over, so a caller cannot tell from it
        // whether something was redrawn.
        EXPECT_EQ(duct::UpdatePieceSize(piece, L"1820", 0), 0);
        if (c.redrawn) {
            EXPECT_NEAR(DrawnWidth(piece), 600.0, 1e-6);
        } else {
            EXPECT_EQ(EntityCount(piece), entities);
            if (c.doubleLine) {
                EXPECT_NEAR(DrawnWidth(piece), width, 1e-6);
            }
        }
    }
}

TEST_F(PieceRebuildTest, TheSizeUpdateOfAPieceWithoutTwoConnectionPointsFails)
{
    const host::ObjectId piece =
        DoubleLinePiece(RectangularItems(), {L"材質:0"}, {0, 0, 0}, {2000, 0, 0});
    {
        // Takes away the connection points by their layer and leaves the side lines, so the piece
        // is still drawn but its ends can no longer be read.
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (entity->Layer() == KXCONECT_LAYER)
                (void)entity->Erase();
        }
    }
    const std::size_t entities = EntityCount(piece);
    // The missing points have to be found out before the block is emptied; the unchanged count
    // below shows that a failed update leaves the drawing as it was.
    EXPECT_EQ(duct::UpdatePieceSize(piece, nullptr, 0), -1);
    EXPECT_EQ(EntityCount(piece), entities);
    // A null id is answered with the same -1.
    EXPECT_EQ(duct::UpdatePieceSize(host::ObjectId(), nullptr, 0), -1);
}

// The twins of these tests: each notes which twin ran and on what.
struct TwinCall {
    // The label names the routine the call came through, so a twin registered in the wrong place
    // shows up.
    std::string twin;
    host::ObjectId piece;
    int flexibleArgument = 0;
};
// The twins are plain functions and cannot hold on to a test's variables, so they share this one
// list. It lives as long as the process and has to be cleared before each case.
std::vector<TwinCall>& TwinCalls()
{
    static std::vector<TwinCall> calls;
    return calls;
}
// Returns 7 where the other maker twin returns 8, so the results show that each routine hands back
// the value of its own twin. It leaves the new id and the length unwritten, which the test relies
// on.
int AlongTwin(host::ObjectId piece, host::Line*, Point3d, Point3d, host::ObjectId*, double*)
{
    TwinCalls().push_back({"along", piece, 0});
    return 7;
}
int FromTwin(host::ObjectId piece, host::Line*, Point3d, Point3d, host::ObjectId*, double*)
{
    TwinCalls().push_back({"from", piece, 0});
    return 8;
}
// This twin returns nothing, so the 0 expected for it comes from the routine that called it.
void PieceBlockTwin(host::ObjectId piece, host::Line*, Point3d, Point3d, int argument, double*)
{
    TwinCalls().push_back({"piece block", piece, argument});
}
void MarkBlockTwin(host::ObjectId piece, host::Line*, Point3d, Point3d, int argument, double*)
{
    TwinCalls().push_back({"mark block", piece, argument});
}

TEST_F(PieceRebuildTest, AFlexibleDuctPieceGoesToItsTwinAndIsOtherwiseLeftAlone)
{
    struct Case {
        const char* what;
        bool registered;
        // A routine that finds no twin answers -1 and must not fall back to drawing the piece
        // itself.
        std::vector<int> results;  // along, from, piece block, mark block
    };
    const Case cases[] = {
        {"twins registered", true, {7, 8, 0, 0}},
        {"no twin registered", false, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwinCalls().clear();
        // Clears the registration at the start of each case. The case without twins runs last, so
        // the test twins do not stay registered after the loop.
        duct::ResetFlexibleTwins();
        if (c.registered)
            duct::RegisterFlexibleTwins({&AlongTwin, &FromTwin, &PieceBlockTwin, &MarkBlockTwin});
        Items items = RectangularItems();
        // The item that sends a piece to the twins in this test; the rest of the record is that of
        // an ordinary rectangular piece.
        items.emplace_back(L"$P0K", L"1");
        const host::ObjectId piece = DoubleLinePiece(items, {L"材質:0"}, {0, 0, 0}, {2000, 0, 0});
        const std::size_t entities = EntityCount(piece);
        const double width = DrawnWidth(piece);
        // The axis lies off the piece and is much shorter, so a redraw by mistake would show in
        // the position or in the block.
        host::Line axis(Point3d(500, 500, 0), Point3d(900, 500, 0));
        host::ObjectId made;
        double length = -5.0;
        // The calls in a braced list run from left to right, so the twins are noted in the same
        // order as they are listed here.
        const std::vector<int> results{
            duct::RebuildPieceAlongLine(piece, &axis, axis.Start(), axis.End(), &made, &length),
            duct::RebuildPieceFromLine(piece, &axis, axis.Start(), axis.End(), &made, &length),
            duct::ReplacePieceBlock(piece, &axis, axis.Start(), axis.End(), 41, &length),
            duct::ReplaceRouteMarkBlock(piece, &axis, axis.Start(), axis.End(), 42, &length)};
        EXPECT_EQ(results, c.results);
        EXPECT_TRUE(made.IsNull());
        // The -5 put in beforehand is still there: the routines hand on the pointer and write
        // nothing of their own.
        EXPECT_DOUBLE_EQ(length, -5.0);
        EXPECT_EQ(EntityCount(piece), entities);
        EXPECT_NEAR(DrawnWidth(piece), width, 1e-6);
        if (auto reference = host::OpenForRead<host::BlockReference>(piece)) {
            EXPECT_TRUE(reference->Position().IsEqualTo({0, 0, 0}));
        }
        if (c.registered) {
            // Fatal, because the loop below reads four entries.
            ASSERT_EQ(TwinCalls().size(), 4u);
            const char* twins[] = {"along", "from", "piece block", "mark block"};
            // The two makers take no such argument and their twins note 0. The 41 and 42 show that
            // the in-place routines pass theirs on unchanged and not mixed up.
            const int arguments[] = {0, 0, 41, 42};
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(TwinCalls()[i].twin, twins[i]);
                EXPECT_EQ(TwinCalls()[i].piece, piece);
                EXPECT_EQ(TwinCalls()[i].flexibleArgument, arguments[i]);
            }
        } else {
            EXPECT_TRUE(TwinCalls().empty());
        }
    }
}

// Unlike the replacement of the piece block, this redraw places no notes and drops the ones that
// were there.
TEST_F(PieceRebuildTest, ARedrawnSingleLinePieceHoldsOnlyItsAxisAndMarkers)
{
    const host::ObjectId piece = SingleLinePiece(RectangularItems(), {0, 0, 0}, {6000, 0, 0});
    host::Line sized(Point3d(0, 0, 0), Point3d(6000, 0, 0));
    ASSERT_EQ(duct::ReplacePieceBlock(piece, &sized, sized.Start(), sized.End(), 0, nullptr), 0);
    // Makes sure that there are texts to drop; the check for none further down would otherwise
    // hold for a piece that never had them.
    ASSERT_FALSE(TextsOf(piece).empty());
    // The new axis is moved, upright and 1200 long, while the two points handed over lie 1000
    // apart. The length of 1200 shows that the axis is measured.
    host::Line axis(Point3d(10, 20, 0), Point3d(10, 1220, 0));
    double length = 0.0;
    {
        // The routine works on a reference that the caller holds open for writing. The scope
        // closes it before the checks open the block for reading.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        ASSERT_EQ(DuctCore_RedrawSingleLinePiece(reference.get(), &axis, {10, 120, 0},
                                                 {10, 1120, 0}, 0, &length),
                  0);
    }
    EXPECT_DOUBLE_EQ(length, 1200.0);
    EXPECT_TRUE(TextsOf(piece).empty());
    EXPECT_EQ(EntityCount(piece), 5u);  // the axis, two connection and two length points
    Point3d start;
    Point3d end;
    ASSERT_EQ(RuleComn_rootPoint(piece, start, end, false), 0);
    EXPECT_TRUE(start.IsEqualTo({10, 20, 0}));
    EXPECT_TRUE(end.IsEqualTo({10, 1220, 0}));
    // A missing reference is refused with -1.
    EXPECT_EQ(DuctCore_RedrawSingleLinePiece(nullptr, &axis, {}, {}, 0, &length), -1);
}

// A double-line piece (long enough for its notes at both scales) redrawn in its own block for a
// drawing-scale change from 1:100 to 1:200: its notes come back as they stood (the size note its
// user rewrote keeps its text), each once, and the gap a crossing piece cut in it comes back
// twice as wide, still under that piece.
class RouteMarkScaleChangeTest : public PieceRebuildTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so the widths below are not overwritten by it, and a failure
        // there stops this one.
        ASSERT_NO_FATAL_FAILURE(PieceRebuildTest::SetUp());
        Settings().hideWidth1 = 1.0;
        Settings().hideWidth2 = 1.0;
        // The gap is measured on the lines of layer "0", so the hiding runs without an automatic
        // line type.
        Settings().autoHideLinetype.clear();
    }
    void TearDown() override
    {
        // Repeated here although the test clears the first flag itself: a fatal check in between
        // would leave the process in the middle of a scale change for the tests that follow.
        scaleChangeRunning = 0;
        ScaleChange() = {};
        PieceRebuildTest::TearDown();
    }
    static std::vector<std::pair<std::wstring, std::wstring>> NotesOf(host::ObjectId piece)
    {
        std::vector<std::pair<std::wstring, std::wstring>> notes;
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
        // Notes are compared by layer and text and not by place, since a scale change may move
        // them. Sorting makes the block order irrelevant, while a doubled note still makes the
        // lists differ.
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                notes.emplace_back(text->Layer(), text->TextString());
        std::sort(notes.begin(), notes.end());
        return notes;
    }
    // The widest open stretch along x between the piece's drawn side lines (on the piece's layer
    // "0"; the cut's originals on the recover layer and the hidden-line outline left out), as
    // (from, to) in the drawing.
    static std::pair<double, double> WidestOpening(host::ObjectId piece)
    {
        std::vector<std::pair<double, double>> spans;
        double x0 = 0.0;
        // The lines are in block coordinates, so the insertion point is added. Only its x is
        // needed, because the pieces measured here run along x and are not turned.
        if (auto reference = host::OpenForRead<host::BlockReference>(piece))
            x0 = reference->Position().x;
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() == L"0") {
                const Point3d a = line->Start(), b = line->End();
                // Lines across the piece, such as its end lines, are left out; they would
                // otherwise count as spans of no length.
                if (std::abs(a.y - b.y) < 1e-9 && std::abs(b.x - a.x) > 1e-9)
                    spans.emplace_back(x0 + std::min(a.x, b.x), x0 + std::max(a.x, b.x));
            }
        // The spans of both side lines go into one list sorted by start, so a stretch counts as
        // open only where neither side is drawn.
        std::sort(spans.begin(), spans.end());
        std::pair<double, double> widest{0, 0};
        double reached = -1e9;
        for (const auto& [from, to] : spans) {
            // For the spans 0 to 9900 and 10100 to 20000, reached is 9900 when the second one
            // starts, and the opening is (9900, 10100). The first span has nothing before it and
            // is skipped. An uncut piece gives (0, 0).
            if (reached > -1e9 && from - reached > widest.second - widest.first)
                widest = {reached, from};
            // The maximum is needed because a span may end before an earlier one does; reached
            // must not move back.
            reached = std::max(reached, to);
        }
        return widest;
    }
};

TEST_F(RouteMarkScaleChangeTest, ItsNotesComeBackAsTheyStoodAndItsGapTwiceAsWide)
{
    const host::ObjectId drawn =
        DoubleLinePiece(RectangularItems(), {L"材質:0"}, {0, 0, 0}, {20000, 0, 0});
    // The rebuild gives the piece its notes; the piece as first drawn is just the starting point.
    // The length of 20000 keeps the gap in the middle well away from the ends.
    const host::ObjectId mark = RebuildAlong(drawn, {0, 0, 0}, {20000, 0, 0}).first;
    ASSERT_FALSE(mark.IsNull());
    // The piece made by the rebuild needs its items again, because the redraw below reads them
    // from its record.
    WriteItems(mark, RectangularItems());
    // The user rewrote the size note.
    bool rewritten = false;
    {
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(mark));
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForWrite<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER) {
                // The small x differs from the capital one a new drawing would write, so a size
                // note placed afresh instead of brought back would be noticed.
                ASSERT_EQ(text->SetTextString(L"500x300"), host::Status::Ok);
                rewritten = true;
            }
    }
    ASSERT_TRUE(rewritten) << "the drawing placed a size note";
    // Taken after the rewriting, so the list holds the user's text.
    const auto notesBefore = NotesOf(mark);
    // Crosses the piece at x = 10000, which is where the gap has to be before and after the
    // change.
    const host::ObjectId cover =
        SingleLinePiece(RectangularItems(), {10000, -2000, 0}, {10000, 2000, 0});
    ASSERT_EQ(KxceComn_HideUnderObject(cover, mark, nullptr, false), 0);
    const auto gapBefore = WidestOpening(mark);
    // Without a gap the comparison further down would ask whether twice nothing is nothing.
    ASSERT_GT(gapBefore.second - gapBefore.first, 1.0) << "the cover cut the piece";

    // The old and new scale, the running flag and the drawing scale itself must all be set before
    // the redraw, which takes the change from them.
    ScaleChange().registered = 100;
    ScaleChange().current = 200;
    scaleChangeRunning = 1;
    KxComn_SetScale(200.0);
    const host::Handle handle = mark.GetHandle();
    // The axis is the same as before, so whatever changes in the piece comes from the scale.
    host::Line axis(Point3d(0, 0, 0), Point3d(20000, 0, 0));
    ASSERT_EQ(duct::ReplaceRouteMarkBlock(mark, &axis, axis.Start(), axis.End(), 0, nullptr), 0);
    // Cleared right after the redraw, so the checks below read the piece outside the scale change.
    scaleChangeRunning = 0;

    // The piece is redrawn in place and keeps its handle, so references to it stay valid.
    EXPECT_EQ(mark.GetHandle(), handle);
    EXPECT_EQ(NotesOf(mark), notesBefore) << "each note once, the rewritten one as written";
    const auto gapAfter = WidestOpening(mark);
    // The gap follows the ratio of the scales, 200 / 100 = 2.
    EXPECT_NEAR(gapAfter.second - gapAfter.first, 2 * (gapBefore.second - gapBefore.first), 1e-6)
        << "the crossing gap is cut again twice as wide";
    // The wider gap has to grow evenly to both sides to remain centred on the crossing piece.
    EXPECT_NEAR((gapAfter.first + gapAfter.second) / 2, 10000, 1e-6);
    EXPECT_TRUE(routeedit::SavedNotes().empty()) << "the remembered notes are not left over";
}

}  // namespace
}  // namespace tarvo::testing
