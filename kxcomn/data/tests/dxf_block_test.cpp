// Part drawings becoming block definitions: code layers mapped to the program's layers, one
// representation kept by display mode, scale layers by the settings, nested blocks placed by
// their inserts, figure lines, and drawings (.dwg) that cannot be read.
#include "dxf_test_support.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/layer_names.h"
#include "part_drawing_fixture.h"

#include "host/db/coded_value.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace kxcomn_test {
namespace {

// Builds block definitions through CAcadDxf and hands back their ids, so the tests can look at the
// members. Display mode 0 asks for the single-line form on layer "1", mode 1 for the double-line
// form on layer "2".
class DxfBlock : public PartDrawingTest {
protected:
    // MakeBlock also answers 0 when nothing could be read, so the block is looked up by name and
    // the id may be null. Building under a name that exists appends to that block, so tests need a
    // fresh name for each part.
    host::ObjectId Make(const std::wstring& path, const wchar_t* name, int displayMode)
    {
        CAcadDxf dxf(path, 1, 0, 0);
        EXPECT_EQ(dxf.MakeBlock(name, false, displayMode, false), 0);
        return BlockId(name);
    }
    host::ObjectId MakeFromLines(const host::StringList& lines, const wchar_t* name,
                                 int displayMode)
    {
        CAcadDxf dxf(lines, 1, 0);
        EXPECT_EQ(dxf.MakeBlock(name, false, displayMode, false), 0);
        return BlockId(name);
    }
    // The kinds keep the order of the members, so comparing the lists checks the order of creation
    // too.
    static std::vector<std::wstring> Kinds(const std::vector<Member>& members)
    {
        std::vector<std::wstring> kinds;
        for (const auto& m : members)
            kinds.push_back(m.kind);
        return kinds;
    }
    // Gives the ends as a flat list, start then end for each line, which HasEnds reads in steps of
    // two. Members that are not lines fail to open as host::Line and are passed over.
    std::vector<host::Point3d> LineEnds(host::ObjectId block)
    {
        std::vector<host::Point3d> ends;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (const auto& id : record->EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id)) {
                ends.push_back(line->StartPoint().value());
                ends.push_back(line->EndPoint().value());
            }
        }
        return ends;
    }
};

// Looks for a line with this start and this end; the same line drawn the other way does not match.
// Heights are not compared.
bool HasEnds(const std::vector<host::Point3d>& ends, double x1, double y1, double x2, double y2)
{
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        if (std::fabs(ends[i].x - x1) < 1e-9 && std::fabs(ends[i].y - y1) < 1e-9 &&
            std::fabs(ends[i + 1].x - x2) < 1e-9 && std::fabs(ends[i + 1].y - y2) < 1e-9)
            return true;
    }
    return false;
}

TEST_F(DxfBlock, SingleLineModeKeepsLayerOneExpandsNestedBlocksAndDropsTheDoubleLines)
{
    const auto id = Make(DxfFixture("part_all_kinds.dxf"), L"KK-001", 0);
    ASSERT_FALSE(id.IsNull());
    const auto members = Members(id);
    // "2" polylines erased; MTEXT, HATCH and the paper-space line make nothing; the dimension's
    // block and OUTER's nested INNER add one line each.
    EXPECT_EQ(Kinds(members), (std::vector<std::wstring>{L"LINE", L"CIRCLE", L"ARC", L"ELLIPSE",
                                                         L"TEXT", L"POINT", L"LINE", L"LINE"}));
    for (const auto& m : members) {
        SCOPED_TRACE(host::ToUtf8(m.kind));
        if (m.kind == L"POINT")
            EXPECT_EQ(m.layer, KXCONECT_LAYER);
        else
            EXPECT_EQ(m.layer, L"0");  // the drawing's current layer
    }
    // The nested line, traced: less the base its ends are (0,0) and (10,0), scaled by 2 (0,0) and
    // (20,0), turned (0,0) and (0,20). Moved by (5,5) and then by (50,0) they come to (55,5) and
    // (55,25).
    const auto ends = LineEnds(id);
    EXPECT_TRUE(HasEnds(ends, 0, 0, 100, 50));
    EXPECT_TRUE(HasEnds(ends, 30, -2, 40, -2));
    // INNER's (1,0)-(11,0), base (1,0): scaled 2, turned 90 at (5,5) in OUTER, OUTER at (50,0).
    EXPECT_TRUE(HasEnds(ends, 55, 5, 55, 25));
    Save("single_line.dxf");
}

TEST_F(DxfBlock, DoubleLineModeKeepsLayerTwoAndDropsTheSingleLines)
{
    const auto id = Make(DxfFixture("part_all_kinds_binary.dxf"), L"KK-002", 1);
    const auto members = Members(id);
    // The nested blocks are settled on their own (single-line) and stay.
    EXPECT_EQ(Kinds(members), (std::vector<std::wstring>{L"LWPOLYLINE", L"LWPOLYLINE", L"POINT",
                                                         L"LINE", L"LINE"}));
    auto record = host::OpenForRead<host::BlockRecord>(id);
    auto pl = host::OpenForRead<host::Polyline>(record->EntityIds().front());
    ASSERT_TRUE(pl);
    EXPECT_TRUE(pl->IsClosed());
    EXPECT_EQ(pl->NumVerts(), 4);
    Save("double_line.dxf");
}

TEST_F(DxfBlock, DoubleLineOnlyPartKeepsItsLinesAndIsMarked)
{
    // Mode 0 would normally erase the lines on layer "2". This part has no other form, so they are
    // kept and the block is marked with extended data instead.
    const auto id = Make(DxfFixture("double_only.dxf"), L"RT-001", 0);
    EXPECT_EQ(Kinds(Members(id)), (std::vector<std::wstring>{L"LINE", L"LINE", L"POINT"}));
    auto record = host::OpenForRead<host::BlockRecord>(id);
    const auto data = record->XData(L"KX_SDETAIL");
    // The mark is the second of two values under KX_SDETAIL, so the size is asserted before it is
    // read.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(host::TextOf(data[1].value).value_or(L""), L"1");
    // Closes the block record before the drawing is saved.
    record = {};
    Save("double_only.dxf");
}

TEST_F(DxfBlock, ScaleLayersFollowTheSettings)
{
    // An L line sets the layer for what follows, and each pair of a "2" and a "0" line draws one
    // line. The list thus holds one line each on "1_200", "1" and "16", in that order.
    const host::StringList lines{L"L 1_200", L"2 0 0 0", L"0 5 0 0", L"L 1",    L"2 0 0 0",
                                 L"0 9 9 0", L"L 16",    L"2 1 1 0", L"0 2 2 0"};
    {
        SCOPED_TRACE("FLUX_WARDEN off: scale layers dropped");
        const auto members = Members(MakeFromLines(lines, L"P1", 0));
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members[0].layer, L"0");
        EXPECT_EQ(members[1].layer, KXSLENDER_LAYER);
        // Line weights are in hundredths of a millimetre, so 15 is 0.15 mm.
        EXPECT_EQ(members[1].lineWeight, 15);
    }
    // Takes effect for the blocks built from here on, so the block P1 above shows the setting
    // switched off.
    SetScaleLayers(true);
    {
        SCOPED_TRACE("FLUX_WARDEN on, single-line: layer 1 and 16 become their scale-1 layers");
        const auto members = Members(MakeFromLines(lines, L"P2", 0));
        ASSERT_EQ(members.size(), 3u);
        EXPECT_EQ(members[0].layer, KXWM_1_200_LAYER);
        EXPECT_EQ(members[1].layer, KXWM_1_1_LAYER);
        EXPECT_EQ(members[1].colour, 0);
        EXPECT_EQ(members[2].layer, KXWM_16_1_LAYER);
        EXPECT_EQ(members[2].lineWeight, 15);
    }
    {
        SCOPED_TRACE("double-line mode drops layer 16");
        // The line on "1" survives double-line mode because this part has no lines on "2" to take
        // its place. It goes to layer "0", not to the scale-1 layer it gets in single-line mode.
        const auto members = Members(MakeFromLines(lines, L"P3", 1));
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members[1].layer, L"0");
    }
    Save("scale_layers.dxf");
}

TEST_F(DxfBlock, FigureLinesMakeTheirEntities)
{
    const auto id = Make(DxfFixture("figure_all_kinds.dxf"), L"KK-003", 0);
    const auto members = Members(id);
    // Point, line, polyline, arc, circle, ellipse, text on "1"; the "2" line is erased; the "11"
    // point is a connection point; "15" is skipped; "3" is the centre line.
    EXPECT_EQ(Kinds(members),
              (std::vector<std::wstring>{L"POINT", L"LINE", L"LWPOLYLINE", L"ARC", L"CIRCLE",
                                         L"ELLIPSE", L"TEXT", L"POINT", L"LINE"}));
    auto record = host::OpenForRead<host::BlockRecord>(id);
    // The ids are copied so that the record can be closed before the members are opened. The
    // indexes 2, 3 and 6 below follow the order of the kinds above: polyline, arc and text.
    const auto ids = record->EntityIds();
    record = {};
    auto pl = host::OpenForRead<host::Polyline>(ids[2]);
    ASSERT_TRUE(pl);
    EXPECT_EQ(pl->NumVerts(), 3);
    EXPECT_FALSE(pl->IsClosed());
    auto arc = host::OpenForRead<host::Arc>(ids[3]);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->StartAngleRad(), std::numbers::pi / 2, 1e-12);
    // The arc runs from 90 degrees round to 89.999999, nearly a whole turn. With both angles
    // equal, its sweep could be read as nothing or as a full circle.
    EXPECT_NEAR(arc->EndAngleRad(), (90 - 0.000001) * std::numbers::pi / 180, 1e-12);
    auto text = host::OpenForRead<host::Text>(ids[6]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextString(), L"AB");
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
    EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Middle);
    EXPECT_EQ(members[7].layer, KXCONECT_LAYER);
    EXPECT_EQ(members[7].colour, 3);
    EXPECT_EQ(members[8].layer, KXCENTERLINE_LAYER);
    EXPECT_EQ(members[8].lineWeight, 35);
    Save("figure.dxf");
}

TEST_F(DxfBlock, OtherLayersAreCreatedWithByLayerProperties)
{
    // The figure asks for colour 5 with its C line, but on a layer that is not a code layer the
    // colour and the line weight are set to ByLayer, 256 and -1.
    const host::StringList lines{L"L DIM", L"C 5", L"2 0 0 0", L"0 1 1 0"};
    const auto members = Members(MakeFromLines(lines, L"P4", 0));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].layer, L"DIM");
    EXPECT_EQ(members[0].colour, 256);
    EXPECT_EQ(members[0].lineWeight, -1);
    auto layers = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
    EXPECT_TRUE(layers->Has(L"DIM"));
}

// The blocks refer back to themselves, directly and by way of each other, so expanding them
// without a stop would not end. Each line must turn up exactly once.
TEST_F(DxfBlock, BlocksThatInsertThemselvesAreExpandedOnce)
{
    const auto id = Make(DxfFixture("self_insert.dxf"), L"KK-004", 0);
    // LOOP's line once; A's and B's lines once each (B's insert of A is refused); the dimension
    // block's line once (its dimension of itself is refused).
    EXPECT_EQ(Kinds(Members(id)), (std::vector<std::wstring>{L"LINE", L"LINE", L"LINE", L"LINE"}));
}

TEST_F(DxfBlock, ExistingDefinitionIsAppendedTo)
{
    const auto first = Make(DxfFixture("double_only.dxf"), L"RT-002", 0);
    // The name in lower case finds the first block. The part makes three members, two lines and a
    // point, so building it twice leaves six in the one definition.
    const auto second = Make(DxfFixture("double_only.dxf"), L"rt-002", 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Members(first).size(), 6u);
}

TEST_F(DxfBlock, PlainFormKeepsTheDrawingsOwnLayers)
{
    CAcadDxf dxf(DxfFixture("part_all_kinds.dxf"), 1, 0, 0);
    ASSERT_EQ(dxf.MakeBlockDxf(L"PLAIN", 0), 0);
    const auto members = Members(BlockId(L"PLAIN"));
    // No nested blocks, no dropping of a representation.
    EXPECT_EQ(Kinds(members),
              (std::vector<std::wstring>{L"LINE", L"LWPOLYLINE", L"CIRCLE", L"ARC", L"ELLIPSE",
                                         L"LWPOLYLINE", L"TEXT", L"POINT"}));
    // The polyline on "2", which MakeBlock erases from this same drawing in mode 0, is still here
    // under its own layer name. The connection point likewise stays on "11" and is not mapped.
    EXPECT_EQ(members[1].layer, L"2");
    EXPECT_EQ(members[7].layer, L"11");
    EXPECT_EQ(members[7].colour, 256);
}

TEST_F(DxfBlock, DrawingFilePartCannotBeReadAndMakesNothing)
{
    // The path says .dxf, yet the source is classed as a drawing. Both this case and the missing
    // file answer 0, so the null block id is the only sign that nothing was made.
    CAcadDxf dxf(DxfFixture("lookup/c.dxf"), 1, 0, 0);
    EXPECT_EQ(dxf.SourceKind(), kxcomn::DXF_SOURCE_DRAWING);
    EXPECT_EQ(dxf.MakeBlock(L"DWG-001", false, 0, false), 0);
    EXPECT_TRUE(BlockId(L"DWG-001").IsNull());
    CAcadDxf missing(DxfFixture("lookup/none.dxf"), 1, 0, 0);
    EXPECT_EQ(missing.MakeBlock(L"NONE-001", false, 0, false), 0);
    EXPECT_TRUE(BlockId(L"NONE-001").IsNull());
}

TEST_F(DxfBlock, LookUpOfBlockDefinitionsIgnoresCase)
{
    Make(DxfFixture("double_only.dxf"), L"ABC", 0);
    host::ObjectId id;
    EXPECT_TRUE(CAcadDxf::getBlockTableRecord(L"abc", id));
    EXPECT_EQ(id, BlockId(L"ABC"));
    EXPECT_FALSE(CAcadDxf::getBlockTableRecord(L"abd", id));
}

// The look-up goes by the table's index; it answers as the walk over the live records it
// replaced: names in another case (full-width letters too), an erased block, a name never made.
TEST_F(DxfBlock, LookUpOfBlockDefinitionsAnswersAsTheWalkOverTheRecords)
{
    // The slow answer to compare with: it opens each record in turn and returns the first whose
    // name matches without regard to case, or a null id.
    const auto walked = [&](const std::wstring& name) {
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        for (const host::ObjectId& id : table->Records())
            if (auto record = host::OpenForRead<host::SymbolRecord>(id);
                record && host::EqualCaseless(record->Name(), name))
                return id;
        return host::ObjectId{};
    };
    // GONE is built like the others and then erased, so that both ways of looking must miss it.
    // The model space and the empty name are asked for without being made here.
    for (const wchar_t* name : {L"PIPE-25A", L"Ｐａｒｔ", L"GONE", L"ELBOW-1"})
        Make(DxfFixture("double_only.dxf"), name, 0);
    if (auto gone = host::OpenForWrite<host::BlockRecord>(BlockId(L"GONE")))
        ASSERT_EQ(gone->Erase(), host::Status::Ok);
    for (const wchar_t* name : {L"PIPE-25A", L"pipe-25a", L"ｐａｒｔ", L"ＰＡＲＴ", L"GONE", L"gone",
                                L"ELBOW-1", L"ELBOW-2", L"", L"*Model_Space"}) {
        host::ObjectId id;
        const bool found = CAcadDxf::getBlockTableRecord(name, id);
        const host::ObjectId expected = walked(name);
        EXPECT_EQ(found, !expected.IsNull()) << host::ToUtf8(name);
        // The id is compared only after a hit; after a miss the test makes no claim about what the
        // output holds.
        if (found)
            EXPECT_EQ(id, expected) << host::ToUtf8(name);
    }
}

TEST_F(DxfBlock, DamagedAndExtremeDrawingsMakeWhatTheyCanAndSaveClean)
{
    const std::string whole = FileBytes(DxfFixture("part_all_kinds.dxf"));
    const std::filesystem::path cut = Folder() / "cut.dxf";
    // Cuts the file at every 61st byte, starting with an empty file, so the ends fall at many
    // different places within the records. The inner block closes the stream, so all the bytes are
    // on disk before CAcadDxf reads them.
    for (std::size_t n = 0; n < whole.size(); n += 61) {
        {
            std::ofstream out(cut, std::ios::binary | std::ios::trunc);
            out << whole.substr(0, n);
        }
        CAcadDxf dxf(host::PathToText(cut), 1, 0, 0);
        // The mode alternates with the cut length, and the length in the name gives each cut its
        // own block. What a cut yields is not checked, only that the call returns 0.
        EXPECT_EQ(dxf.MakeBlock(L"CUT-" + std::to_wstring(n), false, static_cast<int>(n % 2), true),
                  0);
    }
    std::filesystem::remove(cut);
    // Zero and huge scales, a zero radius, a degenerate ellipse and huge texts.
    const std::string extreme = Pairs(
        "0 SECTION|2 BLOCKS|0 BLOCK|2 Z|0 LINE|8 1|11 1|0 CIRCLE|8 1|40 1|0 ARC|8 1|40 2|51 90|0 "
        "TEXT|8 1|40 1|1 t|0 ENDBLK|"
        "0 ENDSEC|0 SECTION|2 ENTITIES|0 INSERT|2 Z|41 0|42 0|0 INSERT|2 Z|41 1e15|42 -1e-15|50 33|"
        "0 INSERT|2 Z|41 3|42 1|0 CIRCLE|8 1|40 0|0 ELLIPSE|8 1|11 0|21 0|40 0|0 ELLIPSE|8 1|11 "
        "1|40 7|"
        "0 TEXT|8 1|10 1e15|20 -1e15|40 1e15|41 1e15|1 big|0 LINE|8 1|10 1e15|20 1e15|11 -1e15|21 "
        "-1e15|0 ENDSEC|0 EOF");
    {
        std::ofstream out(Folder() / "extreme_src.dxf", std::ios::binary);
        out << extreme;
    }
    CAcadDxf dxf(host::PathToText(Folder() / "extreme_src.dxf"), 1, 0, 0);
    // Extreme values are not load errors: the text is well formed, so the drawing loads, and the
    // block still gets members.
    EXPECT_EQ(dxf.LoadError(), L"");
    EXPECT_EQ(dxf.MakeBlock(L"EXTREME", false, 0, true), 0);
    EXPECT_FALSE(Members(BlockId(L"EXTREME")).empty());
    std::filesystem::remove(Folder() / "extreme_src.dxf");
    Save("damaged.dxf");
}

TEST_F(DxfBlock, PropertiesUpdateMapsCodeLayersAndCopyBlockAppendsTheClones)
{
    // One member is made for each layer, in this order. Since "2" is erased, every member after it
    // moves up one place: "13" is source member 2 but members[1] below.
    const wchar_t* layers[] = {L"1", L"2", L"13", L"16", L"DIM", L"1_200", L"11"};
    host::ObjectId source;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
        source = table->Add(std::make_unique<host::BlockRecord>(L"SRC")).value();
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(source);
        for (const wchar_t* layer : layers) {
            std::unique_ptr<host::Entity> e;
            if (std::wstring(layer) == L"11")
                e = std::make_unique<host::PointEntity>(host::Point3d(1, 1, 0));
            else
                e = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0));
            e->SetLayer(layer);
            // An explicit colour shows which mappings reset it: the member on "DIM" ends as 256,
            // the one on the 1_200 scale layer keeps its 5.
            e->SetColorIndex(5);
            ASSERT_TRUE(block->AppendEntity(std::move(e)));
        }
    }
    // Built from an empty list, this object has no part of its own and only serves the calls that
    // work on existing blocks.
    CAcadDxf tools(host::StringList{}, 0, 0);
    std::vector<std::unique_ptr<host::Entity>> clones;
    // Changes the members of the block in place and fills the list with one clone for each member
    // that stays. The "1_200" member stays although scale layers were not switched on, where
    // MakeBlock would drop it.
    ASSERT_EQ(tools.PropertiesUpdate(source, 0, 0, &clones), 0);
    const auto members = Members(source);
    ASSERT_EQ(members.size(), 6u);  // "2" erased in single-line mode
    EXPECT_EQ(members[0].layer, L"0");
    EXPECT_EQ(members[1].layer, KXHIDE_LAYER);
    EXPECT_EQ(members[2].layer, KXSLENDER_LAYER);
    EXPECT_EQ(members[2].lineWeight, 15);
    EXPECT_EQ(members[3].layer, L"DIM");
    EXPECT_EQ(members[3].colour, 256);
    EXPECT_EQ(members[4].layer, KXWM_1_200_LAYER);
    EXPECT_EQ(members[4].colour, 5);
    EXPECT_EQ(members[5].layer, KXCONECT_LAYER);
    ASSERT_EQ(clones.size(), 6u);

    host::ObjectId target;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
        target = table->Add(std::make_unique<host::BlockRecord>(L"DST")).value();
    }
    // The clones move into the target and the list comes back empty.
    EXPECT_EQ(tools.CopyBlock(target, clones), 0);
    EXPECT_TRUE(clones.empty());
    EXPECT_EQ(Members(target).size(), 6u);

    clones.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    // The list is emptied on failure as well, so the entities are gone and the call cannot be
    // repeated with the same list.
    EXPECT_EQ(tools.CopyBlock(host::ObjectId(), clones), -1);
    EXPECT_TRUE(clones.empty());
    // A null source block is refused with -1; the null list is allowed, as the call for the twin
    // block below also shows.
    EXPECT_EQ(tools.PropertiesUpdate(host::ObjectId(), 0, 0, nullptr), -1);

    // Double-line mode without mapping: the "1" member goes, the "2" member stays as it is.
    host::ObjectId twin;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
        twin = table->Add(std::make_unique<host::BlockRecord>(L"TWIN")).value();
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(twin);
        for (const wchar_t* layer : {L"1", L"2"}) {
            auto e = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0));
            e->SetLayer(layer);
            ASSERT_TRUE(block->AppendEntity(std::move(e)));
        }
    }
    // With -1 as the second argument the layers are not mapped, and mode 1 turns the choice round:
    // "1" is erased and "2" keeps its name.
    ASSERT_EQ(tools.PropertiesUpdate(twin, -1, 1, nullptr), 0);
    const auto kept = Members(twin);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].layer, L"2");
    Save("properties.dxf");
}

TEST(DxfFigureCodes, LinetypesAndLineWeights)
{
    EXPECT_EQ(CAcadDxf::GetLinetype(L"3"), L"Dash(01)");
    EXPECT_EQ(CAcadDxf::GetLinetype(L"256"), L"ByLayer");
    EXPECT_EQ(CAcadDxf::GetLinetype(L"9"), L"Continuous");
    EXPECT_EQ(CAcadDxf::GetLineWeight(L"35"), host::LineWeight::W035);
    EXPECT_EQ(CAcadDxf::GetLineWeight(L"-2"), host::LineWeight::ByBlock);
    // 36 is not one of the standard weights. It falls to W000 and is not rounded to the
    // neighbouring 35.
    EXPECT_EQ(CAcadDxf::GetLineWeight(L"36"), host::LineWeight::W000);
}

}  // namespace
}  // namespace kxcomn_test
