// Wire-count symbols read from block definitions: stroke groups counted in the order the route
// meets them, circles and arcs as markers, the last text; whether a symbol drawing is usable; and
// a route piece's wire-count mark with its length points and KX_WIREJOSU elements.
#include "AddIn/KXToolAddIn/quickfind/wire_count.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using kxtool::WireCount;
using Entities = std::vector<std::unique_ptr<host::Entity>>;

// Takes the entity over and hands it back, so it can wrap a make_unique call inside a list.
std::unique_ptr<host::Entity> OnLayer(std::unique_ptr<host::Entity> entity, const wchar_t* layer)
{
    (void)entity->SetLayer(layer);
    return entity;
}

// A stroke through (x, 0), 100 long, at angleDeg to the x axis, on layer "1".
std::unique_ptr<host::Entity> Stroke(double x, double angleDeg, const wchar_t* layer = L"1")
{
    // At 60 degrees half is about (25, 43.3), so a stroke at x = 400 runs from (375, -43.3) to
    // (425, 43.3) and crosses the route at 400. The x given is therefore the crossing point for
    // any angle used here.
    const double a = angleDeg * std::numbers::pi / 180.0;
    const host::Vector3d half{50 * std::cos(a), 50 * std::sin(a), 0};
    return OnLayer(
        std::make_unique<host::Line>(host::Point3d(x, 0, 0) - half, host::Point3d(x, 0, 0) + half),
        layer);
}

// Centred on the route's line, as the strokes are.
std::unique_ptr<host::Entity> CircleAt(double x, const wchar_t* layer = L"1")
{
    return OnLayer(
        std::make_unique<host::Circle>(host::Point3d(x, 0, 0), host::Vector3d(0, 0, 1), 20), layer);
}

std::unique_ptr<host::Entity> ArcAt(double x)
{
    return OnLayer(
        std::make_unique<host::Arc>(host::Point3d(x, 0, 0), host::Vector3d(0, 0, 1), 20, 0.0, 3.0),
        L"1");
}

// Stands 60 above the x axis at x = 0, so it is read without lying on the route.
std::unique_ptr<host::Entity> TextOf(const wchar_t* text, const wchar_t* layer = L"1")
{
    return OnLayer(std::make_unique<host::Text>(host::Point3d(0, 60, 0), text, 20), layer);
}

// A new block of the database holding the entities.
host::ObjectId DefineBlock(host::Database& db, const wchar_t* name, Entities entities)
{
    // The temporary that opens the block table ends with this statement, before the new record is
    // opened on its own.
    const host::ObjectId block = *host::OpenForWrite<host::BlockTable>(db.BlockTableId())
                                      ->Add(std::make_unique<host::BlockRecord>(name));
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    // Entities enter the block in list order. The cases rely on it, since the last text and the
    // later marker win.
    for (auto& entity : entities)
        EXPECT_TRUE(record->AppendEntity(std::move(entity)));
    return block;
}

// A vector's initializer list would copy its elements, which unique_ptr forbids. The fold pushes
// the arguments one by one and keeps their order.
template <class... E>
Entities List(E... entities)
{
    Entities list;
    (list.push_back(std::move(entities)), ...);
    return list;
}

TEST(WireCountSymbol, StrokesMarkersAndTextsCount)
{
    // Holding unique_ptrs, a case can be moved but not copied, which is why the cases are pushed
    // one at a time and not listed in braces.
    struct Case {
        const char* what;
        Entities entities;
        host::Point3d start, end;
        std::optional<std::wstring> layer;
        WireCount expected;
    };
    std::vector<Case> cases;
    // Three strokes at one angle form one group: first is 3, and second stays 0 as there is no
    // other group.
    cases.push_back({"three parallel strokes",
                     List(Stroke(400, 60), Stroke(450, 60), Stroke(500, 60)),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {3, 0, L""}});
    cases.push_back(
        {"one stroke", List(Stroke(400, 60)), {0, 0, 0}, {1000, 0, 0}, L"1", {1, 0, L""}});
    // Strokes 180 degrees apart, or less than half a degree, are one group.
    cases.push_back({"parallel within half a degree or turned round",
                     List(Stroke(400, 60), Stroke(450, 240), Stroke(500, 60.4)),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {3, 0, L""}});
    // The route meets the first group first: it counts first.
    cases.push_back({"two groups, the first group met first",
                     List(Stroke(400, 60), Stroke(450, 60), Stroke(500, 60), Stroke(600, 120),
                          Stroke(650, 120)),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {3, 2, L""}});
    // The second group lies nearer the route's start: it counts first.
    cases.push_back({"two groups, the second group met first",
                     List(Stroke(400, 60), Stroke(450, 60), Stroke(500, 60), Stroke(100, 120),
                          Stroke(150, 120)),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {2, 3, L""}});
    // Drawn right to left the route starts at its end point, beside the first group.
    cases.push_back({"a route drawn leftwards starts at its end",
                     List(Stroke(400, 60), Stroke(450, 60), Stroke(500, 60), Stroke(100, 120),
                          Stroke(150, 120)),
                     {1000, 0, 0},
                     {0, 0, 0},
                     L"1",
                     {2, 3, L""}});
    // The points run from 1000 to 0, so the walk begins at x = 0 and meets the three strokes from
    // 400 on before the two at 900 and 950. Walking from 1000 would give 2 and 3 instead.
    cases.push_back({"... beside the first group here",
                     List(Stroke(400, 60), Stroke(450, 60), Stroke(500, 60), Stroke(900, 120),
                          Stroke(950, 120)),
                     {1000, 0, 0},
                     {0, 0, 0},
                     L"1",
                     {3, 2, L""}});
    // A marker takes the place of the stroke count in first.
    cases.push_back({"a circle",
                     List(CircleAt(500)),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {kxtool::kWireCountCircle, 0, L""}});
    // The stroke between the two markers does not show in the result: once a marker is present,
    // first holds the marker and not a count.
    cases.push_back({"a circle, then an arc: the later wins",
                     List(CircleAt(500), Stroke(400, 60), ArcAt(600)),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {kxtool::kWireCountArc, 0, L""}});
    // Text and strokes are gathered independently, so the stroke still counts 1 beside the text.
    cases.push_back({"the last text",
                     List(TextOf(L"A"), Stroke(400, 60), TextOf(L"3C")),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {1, 0, L"3C"}});
    // MText is a different entity class from Text, but gives its contents in the same way.
    cases.push_back(
        {"a multiline text",
         List(OnLayer(std::make_unique<host::MText>(host::Point3d(0, 0, 0), L"2本", 20), L"1")),
         {0, 0, 0},
         {1000, 0, 0},
         L"1",
         {0, 0, L"2本"}});
    cases.push_back({"strokes on layer 15 frame the symbol only",
                     List(Stroke(400, 60, L"15"), Stroke(450, 60, L"15")),
                     {0, 0, 0},
                     {1000, 0, 0},
                     std::nullopt,
                     {0, 0, L""}});
    // The layer filter covers texts as well as strokes: the text on layer 2 is dropped, and only
    // the stroke at 450 counts.
    cases.push_back({"another layer than the one asked for",
                     List(Stroke(400, 60, L"2"), Stroke(450, 60), TextOf(L"x", L"2")),
                     {0, 0, 0},
                     {1000, 0, 0},
                     L"1",
                     {1, 0, L""}});
    // The strokes on layers 2 and 1 are parallel and make one group of 2, so groups are formed
    // across layers.
    cases.push_back({"any layer but 15 when none is asked for",
                     List(Stroke(400, 60, L"2"), Stroke(450, 60), Stroke(500, 60, L"15")),
                     {0, 0, 0},
                     {1000, 0, 0},
                     std::nullopt,
                     {2, 0, L""}});
    // One database serves all the cases, so each block needs a name of its own: SYM1, SYM2 and so
    // on.
    host::Database db = host::Database::CreateDefault();
    int n = 0;
    // Not const, as the entities are moved out of the case into its block.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId block =
            DefineBlock(db, (L"SYM" + std::to_wstring(++n)).c_str(), std::move(c.entities));
        const auto count =
            kxtool::AnalyseWireCountSymbol(block, c.start, c.end, {0, 0, 0}, c.layer);
        // An ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(count);
        EXPECT_EQ(count->first, c.expected.first);
        EXPECT_EQ(count->second, c.expected.second);
        EXPECT_EQ(count->text, c.expected.text);
    }
}

// The offset moves the definition's strokes before the route meets them.
TEST(WireCountSymbol, TheOffsetMovesTheSymbolAlongTheRoute)
{
    host::Database db = host::Database::CreateDefault();
    // Groups of different size, two and one, so the order of the counts tells which group was met
    // first.
    const host::ObjectId block =
        DefineBlock(db, L"SYM", List(Stroke(400, 60), Stroke(450, 60), Stroke(100, 120)));
    struct Case {
        const char* what;
        host::Point3d start, end;
        host::Vector3d offset;
        int first, second;
    };
    // In place, from 800, the pair is 350 away at 450 and the single stroke 700 away at 100. Moved
    // by 600 the single stroke is at 700, only 100 away, against 200 for the pair's nearer one at
    // 1000.
    const Case cases[] = {
        // From 800 the pair at 400 and 450 lies nearer than the single stroke at 100.
        {"in place", {800, 0, 0}, {2000, 0, 0}, {0, 0, 0}, 2, 1},
        // Moved by 600 the single stroke at 700 lies nearer than the pair at 1000 and 1050.
        {"moved", {800, 0, 0}, {2000, 0, 0}, {600, 0, 0}, 1, 2},
        {"in place, the route drawn leftwards", {2000, 0, 0}, {800, 0, 0}, {0, 0, 0}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto count =
            kxtool::AnalyseWireCountSymbol(block, c.start, c.end, c.offset, std::nullopt);
        ASSERT_TRUE(count);
        EXPECT_EQ(count->first, c.first);
        EXPECT_EQ(count->second, c.second);
    }
    // A null block gives no result, which a caller can tell apart from a symbol that counts 0.
    EXPECT_FALSE(kxtool::AnalyseWireCountSymbol(host::ObjectId{}, {0, 0, 0}, {1000, 0, 0},
                                                {0, 0, 0}, std::nullopt));
}

class WireCountFileTest : public kxtool_test::ToolFixture {
protected:
    // Writes the entities into the model space of a new drawing file, where the other cases put
    // them in a block. The file lies in the case's own folder and goes with it on the next run.
    std::filesystem::path Write(const char* name, Entities entities)
    {
        host::Database db = host::Database::CreateDefault();
        {
            // The inner scope ends the write access to the model space before the database is
            // written out.
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            for (auto& entity : entities)
                EXPECT_TRUE(space->AppendEntity(std::move(entity)));
        }
        const std::filesystem::path file = m_root / name;
        EXPECT_TRUE(host::dxf::Write(db, file));
        return file;
    }
};

// A file is usable when something countable lies on the layer the check looks at. Layer 1
// qualifies; layers 15 and 2 do not, even with strokes or a circle on them.
TEST_F(WireCountFileTest, ASymbolIsUsableWithACountAMarkerOrAText)
{
    struct Case {
        const char* file;
        Entities entities;
        bool usable;
    };
    std::vector<Case> cases;
    cases.push_back({"3本.dxf", List(Stroke(400, 60), Stroke(450, 60), Stroke(500, 60)), true});
    cases.push_back({"circle.dxf", List(CircleAt(500)), true});
    cases.push_back({"text.dxf", List(TextOf(L"E")), true});
    cases.push_back({"frame.dxf", List(Stroke(400, 60, L"15"), Stroke(450, 60, L"15")), false});
    cases.push_back({"other-layer.dxf", List(Stroke(400, 60, L"2"), CircleAt(500, L"2")), false});
    for (Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(kxtool::IsWireCountSymbol(Write(c.file, std::move(c.entities))), c.usable);
    }
    // A file that cannot be read as a drawing, and one that does not exist, give false like an
    // unsuitable symbol, so the caller has a single answer to handle.
    std::ofstream(m_root / "bad.dxf") << "not a drawing\n";
    EXPECT_FALSE(kxtool::IsWireCountSymbol(m_root / "bad.dxf"));
    EXPECT_FALSE(kxtool::IsWireCountSymbol(m_root / "missing.dxf"));
}

class WireCountMarkTest : public kxtool_test::ToolFixture {
protected:
    // A wiring piece at (2000, 500): strokes on the wire-size layer, its length points, and its
    // KX_WIREJOSU record as given (none: no record).
    host::ObjectId AddPiece(int lengthPoints, const std::optional<host::StringList>& josu)
    {
        host::Document& doc = *host::DocumentManager::Get().Current();
        host::Database& db = doc.GetDatabase();
        // Held until the function returns, so it covers the application name, the block and the
        // reference. The name is registered before any xdata refers to it.
        host::DocumentLock lock(doc);
        (void)host::RegisterApp(db, L"KX_WIREJOSU");
        // Seen from x = 0 the single stroke at 100 comes first, then the pair at 400 and 450. The
        // stroke at 600 has the pair's angle but lies on layer 0: if it were counted, the pair
        // would become 3.
        Entities entities =
            List(Stroke(400, 60, KXANNO_LAYER.c_str()), Stroke(450, 60, KXANNO_LAYER.c_str()),
                 Stroke(100, 120, KXANNO_LAYER.c_str()), Stroke(600, 60, L"0"));
        // The points stand at 0, 1000, 2000 and so on along the x axis. With two of them the piece
        // runs from 0 to 1000 and all the strokes lie between.
        for (int i = 0; i < lengthPoints; ++i)
            entities.push_back(
                OnLayer(std::make_unique<host::PointEntity>(host::Point3d(1000.0 * i, 0, 0)),
                        KXLENGTH_LAYER.c_str()));
        // A case may add several pieces to the same drawing, so the counter keeps their block
        // names apart.
        const std::wstring name = L"RTW" + std::to_wstring(++m_pieces);
        const host::ObjectId block = DefineBlock(db, name.c_str(), std::move(entities));
        // Strokes and length points both belong to the block definition, so they keep their places
        // relative to each other wherever the reference is inserted.
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(2000, 500, 0), block);
        // No value and an empty list are different inputs: the first writes no xdata at all, the
        // second a record without strings.
        if (josu) {
            // In DXF group codes 1001 names the application that owns the data, 1000 is a string
            // and 1002 an opening or closing brace.
            host::CodedList xdata{{1001, std::wstring(L"KX_WIREJOSU")}};
            for (const std::wstring& element : *josu)
                xdata.push_back({1000, element});
            // A record without elements still holds something: a pair of control strings.
            if (josu->empty())
                xdata.insert(xdata.end(), {{1002, std::wstring(L"{")}, {1002, std::wstring(L"}")}});
            EXPECT_EQ(reference->SetXData(xdata), host::Status::Ok);
        }
        return *host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId())
                    ->AppendEntity(std::move(reference));
    }
    // The test framework builds a new fixture for each case, so the numbering starts again with
    // each new drawing.
    int m_pieces = 0;
};

TEST_F(WireCountMarkTest, APieceReadsItsRecordAndItsStrokesBetweenItsLengthPoints)
{
    const host::ObjectId piece = AddPiece(2, host::StringList{L"J3.dxf", L"1.0"});
    kxtool::WireCountMark mark;
    ASSERT_EQ(kxtool::ReadWireCountMark(piece, mark), 0);
    EXPECT_EQ(mark.elements, (host::StringList{L"J3.dxf", L"1.0"}));
    // Only the wire-size layer's strokes: the single one at 100 is met first from the start.
    EXPECT_EQ(mark.count.first, 1);
    // The pair at 400 and 450; the parallel stroke on layer 0 is left out.
    EXPECT_EQ(mark.count.second, 2);
    // A fresh mark, so the empty elements cannot be confused with those read above. A piece
    // without a record is no error: the call still returns 0.
    kxtool::WireCountMark none;
    EXPECT_EQ(kxtool::ReadWireCountMark(AddPiece(2, std::nullopt), none), 0);
    EXPECT_TRUE(none.elements.empty());
}

// Exactly two length points are needed, as both 0 and 3 give -8. With two points the record is
// what counts: one that exists but holds no strings gives -9, while no record at all is accepted
// in the case above.
TEST_F(WireCountMarkTest, APieceWithoutTwoLengthPointsOrWithAnEmptyRecordIsRefused)
{
    kxtool::WireCountMark mark;
    EXPECT_EQ(kxtool::ReadWireCountMark(AddPiece(0, host::StringList{L"J3.dxf"}), mark), -8);
    EXPECT_EQ(kxtool::ReadWireCountMark(AddPiece(3, host::StringList{L"J3.dxf"}), mark), -8);
    EXPECT_EQ(kxtool::ReadWireCountMark(AddPiece(2, host::StringList{}), mark), -9);
    // The first two pieces do carry J3.dxf, yet none of the three refusals leaves elements in the
    // mark they share.
    EXPECT_TRUE(mark.elements.empty());
}

}  // namespace
