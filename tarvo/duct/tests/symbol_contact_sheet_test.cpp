// The contact sheet of the single-line symbols: every symbol, both duct shapes and the angles 0,
// 45, 90 and 200, each as a block of its own referenced in a grid, then one reference of every
// symbol-block maker and builder in single-line and double-line drawing for both shapes (the
// double-line outlines from the shape library's reducer and elbow), written as a DXF (audited
// with the run's other drawings) and a PNG to look at.
#include "outline_calculator.h"
#include "sheet_picture.h"
#include "symbol_block_fixture.h"

#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/elbow_tee_cross_symbols.h"
#include "tarvo/duct/symbols/inline_symbols.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/level_symbols.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/duct/symbols/single_line_tees.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbol_primitives.h"
#include "tarvo/duct/symbols/symbols_45.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/canvas_world_draw.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Draw = std::function<void(host::BlockRecord&, int shape, double angleDeg)>;

// Brings a sum of sheet angle and arm offset below one full turn: 200 + 270 = 470 becomes 110, and
// 90 + 270 = 360 becomes 0. A negative angle would stay negative, but the sheet's angles and
// offsets are all zero or more.
double Fold(double angleDeg)
{
    return std::fmod(angleDeg, 360.0);
}

// The name becomes part of the block name, and the read-back check picks its exceptions by the
// texts SHEET-ROUTE and 45T-RECT. Renaming an entry can therefore change which checks apply to it.
struct SheetSymbol {
    const wchar_t* name;
    Draw draw;
};

// One entry per symbol routine, its arms spread about the sheet angle, whiskers on.
std::vector<SheetSymbol> Symbols()
{
    // Scratch points for the arm ends, which the sheet does not look at. The lambdas capture them
    // by copy because they outlive this function, and are mutable so that the draw routines can
    // write to those copies.
    Point3d p1, p2, p3, p4;
    return {
        {L"ELBOW", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawElbowSymbol(r, s, 0, 1, a, Fold(a + 90), p1, p2);
         }},
        {L"TEE", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawTeeSymbol(r, s, 0, 1, a, Fold(a + 180), Fold(a + 90), p1, p2, p3, 0);
         }},
        {L"CROSS", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawCrossSymbol(r, s, 0, 1, a, Fold(a + 90), Fold(a + 180),
                                            Fold(a + 270), p1, p2, p3, p4);
         }},
        // The tee and cross of the single-line route have one form for both shapes.
        {L"ROUTETEE", [](host::BlockRecord& r, int, double a) {
             // This entry leaves its shape argument unnamed, so its RECT and ROUND blocks hold the
             // same drawing; the columns are still filled to keep eight blocks per symbol.
             Point3d ends[3], points[3];
             int teeType = 1;
             (void)DuctCore_DrawSingleLineTee(r, Point3d(), ends, points, teeType, a,
                                              Fold(a + 180), Fold(a + 90), 0);
         }},
        {L"ROUTECROSS", [](host::BlockRecord& r, int, double a) {
             Point3d ends[4], points[4];
             (void)DuctCore_DrawSingleLineCross(r, Point3d(), ends, points, 1, a, Fold(a + 180),
                                                Fold(a + 90), Fold(a + 270));
         }},
        {L"HOPPER", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawHopperSymbol(r, s, 0, 1, 0, a, p1, p2, 0);
         }},
        {L"TRANSITION", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawTransitionSymbol(r, s, 0, 1, 0, a, p1, p2);
         }},
        {L"OFFSET", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawOffsetSymbol(r, s, 0, 1, 0, a, p1, p2, 0);
         }},
        {L"JOINT", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawJointSymbol(r, s, 0, 1, 0, a, p1, p2, 0);
         }},
        {L"DROP", [](host::BlockRecord& r, int s, double a) {
             (void)DuctCore_DrawDropSymbol(r, s, 0, 1, a);
         }},
        {L"RISER", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawRiserSymbol(r, s, 0, 1, 0, a, p1, p2, p3);
         }},
        {L"SLOPE", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawSlopeSymbol(r, s, 0, 1, 1, a, p1, p2);
         }},
        {L"RISERUP", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawRiserUpSymbol(r, s, 0, 1, 1, a, Fold(a + 180), Fold(a + 90), p1,
                                              p2, p3);
         }},
        {L"INCLINE", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawInclineSymbol(r, s, 0, 1, a, p1, p2);
         }},
        {L"45L", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_Draw45Symbol(r, s, 0, 1, 1, 0, a, Fold(a + 45), p1, p2);
         }},
        {L"45T", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_Draw45TeeSymbol(r, s, 0, 1, 1, 0, a, Fold(a + 180), Fold(a + 90), p1,
                                            p2, p3);
         }},
        {L"STAND", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawStandSymbol(r, s, 0, a, p1, p2);
         }},
        {L"STANDSHAPE", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawStandShape(r, s, 0, a, p1, p2);
         }},
        {L"RISERTEE", [](host::BlockRecord& r, int s, double a) {
             (void)DuctCore_DrawRiserTeeSymbol(r, s, 0, 1, 1, a, Fold(a + 180), Fold(a + 90));
         }},
        {L"LEVEL", [=](host::BlockRecord& r, int s, double a) mutable {
             (void)DuctCore_DrawLevelSymbol(r, s, 0, 1, 0, a, p1, p2);
         }},
        {L"INCLINEDOWN", [](host::BlockRecord& r, int s, double a) {
             (void)DuctCore_DrawInclineDownSymbol(r, s, 0, 1, a);
         }},
    };
}

// One entry per symbol-block maker and builder: mode 0 single-line, 1 double-line.
using MakeAt = std::function<int(std::unique_ptr<host::BlockReference>&, int shape, int mode,
                                 const Point3d& at)>;
// The name only labels a failure in the trace. It is not handed to the maker, so changing it
// changes nothing on the sheet.
struct SheetMaker {
    const wchar_t* name;
    MakeAt make;
};

// The table binds fixed arguments to each maker and leaves shape, mode and position to the loop.
// Each entry returns the maker's own status, which the loop expects to be 0.
std::vector<SheetMaker> Makers()
{
    using Ref = std::unique_ptr<host::BlockReference>;
    // Each closure that uses the array gets a copy of all four points, so the makers do not see
    // one another's arm ends. What one call leaves in the copy is still there on the next call of
    // the same closure.
    Point3d e[4];
    int option = 0;
    return {
        {L"RBS", [](Ref& r, int s, int m, const Point3d& at) {
             // Mode comes before shape in this call, while the other entries that pass both give
             // the shape first and the mode near the end. Both are plain ints, so swapping them
             // would still compile.
             return DuctCore_MakeStandSymbol(r, m, s, 0, 2, 30.0, 0.0, 0.0, at);
         }},
        {L"RB45L", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeElbow45Symbol(r, s, 0, 1, 1, 0, at, 0.0, 45.0, e[0], e[1], m, 2);
         }},
        {L"RBT", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeTeeSymbol(r, s, 1, 1, at, 0.0, 180.0, 90.0, e[0], e[1], e[2], m,
                                           2, 0, 0, 0);
         }},
        {L"RBC", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeCrossSymbol(r, s, 0, 1, at, 0.0, 90.0, 180.0, 270.0, e[0], e[1],
                                             e[2], e[3], m, 2);
         }},
        {L"RBL", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeElbowSymbol(r, s, 0, 1, at, 0.0, 90.0, e[0], e[1], m, 2);
         }},
        {L"RBHP", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeHopperSymbol(r, s, 0, 1, 1, at, 0.0, e[0], e[1], m, 0, 0, 0);
         }},
        {L"RBSLU", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeLevelSymbol(r, s, 0, 1, 0, 0.0, at, e[0], e[1], m, 2);
         }},
        {L"RB", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeRoundJointSymbol(r, s, 0, 1, at, 0.0, e[0], e[1], m, 2);
         }},
        {L"RBMS", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeOffsetSymbol(r, s, 0, 1, 1, at, 0.0, e[0], e[1], m, 0, 0);
         }},
        {L"RBVA", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeTransitionSymbol(r, s, 0, 1, 0, at, 0.0, e[0], e[1], m, 0, 0, 0);
         }},
        {L"RBSTD", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeRiserDownSymbol(r, s, 0, 0, 1, 1, at, 0.0, 180.0, 90.0, e[0],
                                                 e[1], e[2], m, 2, option, 0, 0, 0);
         }},
        {L"RBSLD", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeInclineDownSymbol(r, s, 0, 1, 0.0, at, e[0], e[1], m, 2, 1, 0, 0);
         }},
        {L"RBSTH", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeRiserSymbol(r, s, 0, 0, 1, 1, 0.0, at, e[0], e[1], e[2], m, 2, 0);
         }},
        {L"RBSTN", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             // Takes the position as separate x and y, so a z in the grid position would be lost
             // here; the loop always passes 0.
             return DuctCore_MakeRiserSymbolN(r, s, 0, 1, 1, 0, 0.0, at.x, at.y, e[0], e[1], e[2],
                                              m, 2, 0);
         }},
        {L"RBSLD-SLOPE", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeSlopeSymbol(r, s, 0, 0, 1, 1, 0.0, at, e[0], e[1], m, 2);
         }},
        {L"RBSTU", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeRiserUpSymbol(r, s, 0, 0, 1, 1, at, 0.0, 180.0, 90.0, e[0], e[1],
                                               e[2], m, 2, option, 0, 0, 0);
         }},
        {L"RBSLU-INCLINE", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeInclineUpSymbol(r, s, 0, 1, 0.0, at, e[0], e[1], m, 2, 1, 0, 0);
         }},
        {L"RB45L-LEVEL", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeRB45LSymbol(r, s, 0, 0, 1, 1, 0, 0.0, 45.0, at, Point3d(), e[0],
                                             e[1], m, 2, 0);
         }},
        {L"RB45T", [=](Ref& r, int s, int m, const Point3d& at) mutable {
             return DuctCore_MakeRB45TSymbol(r, s, 0, 0, 1, 0, 0, 0.0, 180.0, 90.0, at, e[0], e[1],
                                             e[2], m, 2, 0);
         }},
        {L"RB90LD", [=](Ref& r, int s, int, const Point3d& at) mutable {
             // The mode is left unnamed, here and in the next entry, so the single-line and
             // double-line columns repeat the same call.
             return DuctCore_MakeRB90LDSymbol(r, s, 0, 0, 1, 0, 0.0, at, e[0], e[1], 0);
         }},
        {L"RB90LU", [=](Ref& r, int s, int, const Point3d& at) mutable {
             return DuctCore_MakeRB90LUSymbol(r, s, 0, 0, 1, 0, 0.0, at, e[0], e[1], 0);
         }},
        {L"RT", [](Ref& r, int, int, const Point3d& at) {
             // Neither shape nor mode matters to this entry, so its four columns show the same
             // line. At 400 units long it ends well before the next column, which starts 1400
             // units on.
             return DuctCore_MakeRouteLineBlock(r, at, Point3d(at.x + 400, at.y, 0));
         }},
    };
}

// Whole degrees only, and no repeats: the angle is cut to an int for the block name, so 45.0 and
// 45.5 would ask for the same name. The 200 makes the sums with 180 and 270 pass a full turn,
// which exercises the folding.
constexpr double kAngles[] = {0.0, 45.0, 90.0, 200.0};
// 1 is rectangular and 0 is round, as in the block names. The order also sets the columns,
// rectangular first. The literal 8 and 4 in the counts at the end depend on the lengths of these
// lists.
constexpr int kShapes[] = {1, 0};
constexpr double kPitch = 700.0;  // grid spacing in drawing units
constexpr double kMakerPitch = 1000.0;  // row spacing of the makers' true-size outlines

class SymbolContactSheet : public SymbolBlockTest {
protected:
    // Adds an empty definition and returns its id, or a null id if the table refuses the name. The
    // failure is not fatal because the fatal assertions need a function that returns void. The
    // table is closed again on return, before the caller opens the new record.
    host::ObjectId AddBlock(const std::wstring& name)
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added) << host::ToUtf8(name);
        return added ? *added : host::ObjectId{};
    }

    // A fatal failure here ends only this helper, not the test that called it; a reference lost
    // that way would still show in the entity count of the sheet at the end.
    void AddReference(host::ObjectId owner, host::ObjectId block, const Point3d& at)
    {
        auto record = host::OpenForWrite<host::BlockRecord>(owner);
        ASSERT_TRUE(record);
        ASSERT_TRUE(record->AppendEntity(std::make_unique<host::BlockReference>(at, block)));
    }
};

TEST_F(SymbolContactSheet, EverySymbolInBothShapesAtFourAnglesAsItsOwnBlock)
{
    // The layers are in place before any symbol is drawn. The connection-point layer matters again
    // at the end, where it alone separates points from drawn entities.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDE_LAYER));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXCONECT_LAYER));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), STANDPIPE_LAYER));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXARRANGE_LAYER));
    auto& engine = duct::DuctEngine();
    // The sizes are set before the first draw or make call, as numbers and as matching texts: 400
    // by 200 for the rectangular duct and 250 for the round one.
    engine.fittingSizeSet.widthA = 400.0;
    engine.fittingSizeSet.heightA = 200.0;
    engine.fittingSizeSet.diameterA = 250.0;
    engine.sizeTexts = {L"400", L"200", L"250"};

    const auto symbols = Symbols();
    // Everything is collected in this one block, so model space needs only a single reference to
    // show the whole sheet.
    const host::ObjectId sheet = AddBlock(L"SYMBOL_SHEET");
    std::map<std::wstring, host::ObjectId> blocks;
    for (std::size_t row = 0; row < symbols.size(); ++row) {
        // Runs from 0 to 7 in each row: the four angles of the rectangular shape, then the four of
        // the round one.
        int column = 0;
        for (const int shape : kShapes) {
            for (const double angle : kAngles) {
                // For example SHEET-ELBOW-RECT-45. The name has to be unique, because it is both
                // the name in the block table and the key for finding the definition after the
                // read-back.
                const std::wstring name = std::wstring(L"SHEET-") + symbols[row].name +
                                          (shape != 0 ? L"-RECT-" : L"-ROUND-") +
                                          std::to_wstring(static_cast<int>(angle));
                const host::ObjectId block = AddBlock(name);
                {
                    // The inner scope closes the definition once it is drawn, before a reference
                    // to it is added to the sheet.
                    auto record = host::OpenForWrite<host::BlockRecord>(block);
                    ASSERT_TRUE(record);
                    symbols[row].draw(*record, shape, angle);
                }
                blocks[name] = block;
                // Rows run downwards, so y is negative: row 2, column 5 lands at (3500, -1400).
                AddReference(sheet, block, {column * kPitch, -static_cast<double>(row) * kPitch, 0});
                ++column;
            }
        }
    }
    // The makers' rows under the symbols': single-line rectangular and round, then double-line
    // rectangular (the reducer's outline) and round (the elbow's).
    auto calculator = std::make_shared<tarvo_test::OutlineCalculator>();
    // The test keeps its own shared pointer to the calculator, so it can switch the outline for
    // each shape after handing the calculator over.
    duct::SetFittingCalculator(calculator);
    const auto makers = Makers();
    // The extra 1 leaves an empty row between the two parts. With 21 symbols the last symbol row
    // is at -14000 and the first maker row at -15400.
    const double makersTop = -static_cast<double>(symbols.size() + 1) * kPitch;
    std::size_t makerReferences = 0;
    for (std::size_t row = 0; row < makers.size(); ++row) {
        int column = 0;
        // Mode is the outer loop, which gives four columns: single-line rectangular, single-line
        // round, double-line rectangular, double-line round. With twice the symbol pitch they
        // stand at x = 0, 1400, 2800 and 4200.
        for (const int mode : {0, 1}) {
            for (const int shape : kShapes) {
                SCOPED_TRACE(host::ToUtf8(makers[row].name));
                // Has to be set before the make call below. It is set in single-line mode too, so
                // the choice depends on the shape alone.
                calculator->outline = shape != 0 ? tarvo_test::OutlineCalculator::Outline::Reducer
                                                 : tarvo_test::OutlineCalculator::Outline::RoundElbow;
                const Point3d at(column * 2 * kPitch,
                                 makersTop - static_cast<double>(row) * kMakerPitch, 0);
                // A new pointer for each cell, because the previous one was emptied when its
                // reference was moved into the sheet.
                std::unique_ptr<host::BlockReference> reference;
                ASSERT_EQ(makers[row].make(reference, shape, mode, at), 0);
                // Opened only after the maker has finished and closed at the end of each pass, so
                // no maker runs while the sheet is open for writing.
                auto record = host::OpenForWrite<host::BlockRecord>(sheet);
                ASSERT_TRUE(record->AppendEntity(std::move(reference)));
                ++makerReferences;
                ++column;
            }
        }
    }
    // Added last, when the sheet block is complete. This is the one entity that the model space
    // check below expects.
    AddReference(Db().ModelSpaceId(), sheet, Point3d());

    const std::filesystem::path dxf = Root() / "symbol_contact_sheet.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), dxf));
    const std::filesystem::path png = Root() / "symbol_contact_sheet.png";
    ASSERT_EQ(host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds().size(), 1u);
    // The wrapper is needed because a fatal assertion inside the helper would only return from the
    // helper, and the test would go on without a picture.
    ASSERT_NO_FATAL_FAILURE(RenderSheetPicture(Db(), png, 960, 4000));

    // The file reads back with one definition per symbol, shape and angle, each drawn and
    // carrying its connection points, all referenced by the sheet.
    auto read = host::dxf::Read(dxf);
    ASSERT_TRUE(read);
    // Refers into the read result, so that result has to stay alive until the last check on the
    // database is done.
    host::Database& back = read->db;
    auto table = host::OpenForRead<host::BlockTable>(back.BlockTableId());
    ASSERT_TRUE(table);
    int definitions = 0;
    for (const auto& [name, id] : blocks) {
        SCOPED_TRACE(host::ToUtf8(name));
        // Looked up by name, because the ids stored in the map belong to the database that was
        // written, not to the one read back.
        auto found = table->GetId(name);
        ASSERT_TRUE(found);
        auto record = host::OpenForRead<host::BlockRecord>(*found);
        int points = 0, drawn = 0;
        for (const host::ObjectId member : record->EntityIds()) {
            // The layer decides which of the two counters goes up, so an entity counts either as a
            // connection point or as drawn, never as both.
            auto entity = host::OpenForRead<host::Entity>(member);
            (entity->Layer() == KXCONECT_LAYER ? points : drawn) += 1;
        }
        // The route tee and cross are arm drawings that their maker gives points to.
        if (name.find(L"SHEET-ROUTE") == std::wstring::npos) {
            // A lower bound, since symbols differ in their number of arms: an elbow has two and a
            // cross four.
            EXPECT_GE(points, 2);
        }
        // The rectangular 45-degree tee is drawn as its connection points alone.
        if (name.find(L"45T-RECT") == std::wstring::npos) {
            EXPECT_GT(drawn, 0);
        }
        ++definitions;
    }
    // Two shapes times four angles for each of the 21 symbols, 168 in all. Two entries with the
    // same name would share one key in the map and make the count fall short.
    EXPECT_EQ(definitions, static_cast<int>(symbols.size() * 8));
    auto sheetBack = table->GetId(L"SYMBOL_SHEET");
    ASSERT_TRUE(sheetBack);
    // Two modes times two shapes for each maker: 22 makers give 88 references.
    EXPECT_EQ(makerReferences, makers.size() * 4);
    // Symbol references and maker references together, 168 + 88 = 256. A reference lost in writing
    // or reading the file shows here, even if its definition came through.
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(*sheetBack)->EntityIds().size(),
              symbols.size() * 8 + makerReferences);

    auto picture = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(picture);
    // The same width and height that were passed to the renderer above; the two places must change
    // together.
    EXPECT_EQ(picture->Width(), 960);
    EXPECT_EQ(picture->Height(), 4000);
    // Ink in plenty, and the stand symbols in their own red.
    int inked = 0, red = 0;
    for (const host::Rgba& pixel : picture->Pixels()) {
        // One channel below 128 is enough to count as ink, so coloured lines count as well as
        // black ones. A pure red pixel goes into both sums.
        inked += pixel.r < 128 || pixel.g < 128 || pixel.b < 128;
        red += pixel.r > 200 && pixel.g < 80 && pixel.b < 80;
    }
    // Both limits are far below the 3,840,000 pixels of the picture. They catch an empty or
    // colourless picture without tying the test to exact line positions or widths.
    EXPECT_GT(inked, 10000);
    EXPECT_GT(red, 500);
}

}  // namespace
}  // namespace tarvo::testing
