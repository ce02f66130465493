// The piece sheet: a table of the ten pieces, each drawn by the piece drawing into a new piece
// block centred on its cell, then referenced in model space with its label below.
#include "tarvo/plansymbolsteps/piece_sheet.h"

#include "tarvo/plansymbolsteps/sheet_grid.h"

#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::piecesheet {
namespace {

constexpr double kPitch = 7000.0;  // room for a 6,000 piece and its label
// Goes into the grid together with the pitch when a cell's label is placed.
constexpr double kLabelHeight = 150.0;
// Ten pieces in five columns make two rows. The pieces are laid out by index alone, so a piece
// added to the table takes the next free cell.
constexpr int kColumns = 5;
constexpr wchar_t kPattern[] = L"ANSI31";
// A slope the piece drawing takes as sloped (S402 is a gradient, not an angle).
constexpr double kSlope = 0.01;

// Filled by position in the table below. Six neighbouring fields are all text pointers, so a value
// put in the wrong place there still compiles; a new field needs its value in every row. A null
// text means that the piece has none, which differs from the height text "0" of one round piece.
struct PieceSpec {
    const wchar_t* label;
    bool rectangular;
    double length;
    double directionDeg;
    double planWidth;  // the width shown, or the diameter
    const wchar_t* widthText;
    const wchar_t* depthText;
    const wchar_t* diameterText;
    const wchar_t* heightText;
    const wchar_t* useText;
    const wchar_t* jointPitchText;
    bool jointsFromEnd;
    int material;
    bool sloped;
};

// clang-format off
const PieceSpec kPieces[] = {
    {L"RECT 500X300 0 JOINTS 1820 TEXTS", true, 6000, 0, 500, L"500", L"300", nullptr, L"2500",
     L"SA", L"1820", false, 0, false},
    {L"RECT 500X300 45 JOINTS FROM END", true, 5000, 45, 500, L"500", L"300", nullptr, nullptr,
     nullptr, L"1820", true, 0, false},
    {L"RECT 400X250 90", true, 3000, 90, 400, L"400", L"250", nullptr, nullptr, nullptr, nullptr,
     false, 0, false},
    {L"RECT 600X300 180 JOINTS 1820 TEXTS", true, 6000, 180, 600, L"600", L"300", nullptr,
     L"-300", L"RA", L"1820", false, 0, false},
    {L"RECT 500X300 30 SLOPED", true, 4000, 30, 500, L"500", L"300", nullptr, nullptr, nullptr,
     nullptr, false, 0, true},
    {L"RECT 500X300 0 TOO SHORT FOR TEXTS", true, 800, 0, 500, L"500", L"300", nullptr, L"2500",
     L"SA", nullptr, false, 0, false},
    {L"ROUND 300 0 SEAMS", false, 3000, 0, 300, nullptr, nullptr, L"300", nullptr, nullptr,
     nullptr, false, 1, false},
    {L"ROUND 300 135 MATERIAL 2", false, 2000, 135, 300, nullptr, nullptr, L"300", nullptr,
     nullptr, nullptr, false, 2, false},
    {L"ROUND 250 270 SEAMS TEXTS", false, 4000, 270, 250, nullptr, nullptr, L"250", L"0", L"EA",
     nullptr, false, 1, false},
    {L"ROUND 200 315 NO SEAMS", false, 2500, 315, 200, nullptr, nullptr, L"200", nullptr, nullptr,
     nullptr, false, 0, false},
};
// clang-format on

using duct::TextOf;

// The piece centred on centre along its direction.
duct::DuctPieceRequest RequestOf(const PieceSpec& spec, const host::Point3d& centre)
{
    // The route is laid out half the length to each side of the centre. A piece of 6,000 at 0
    // degrees in the first cell runs from (-3000, 0) to (3000, 0); one of 5,000 at 45 degrees has
    // a half vector of about (1768, 1768).
    const double rad = host::DegToRad(spec.directionDeg);
    const host::Vector3d half(std::cos(rad) * spec.length / 2.0, std::sin(rad) * spec.length / 2.0,
                              0.0);
    duct::DuctPieceRequest request;
    request.start = centre - half;
    request.end = centre + half;
    // The centre line is given the same ends as the piece itself.
    request.centreA = request.start;
    request.centreB = request.end;
    request.planWidth = spec.planWidth;
    request.rectangular = spec.rectangular;
    request.material = spec.material;
    request.widthText = TextOf(spec.widthText);
    request.depthText = TextOf(spec.depthText);
    request.diameterText = TextOf(spec.diameterText);
    request.heightText = TextOf(spec.heightText);
    request.useText = TextOf(spec.useText);
    request.jointPitchText = TextOf(spec.jointPitchText);
    request.jointsFromEnd = spec.jointsFromEnd;
    request.hatchPattern = kPattern;
    // For the other pieces slope keeps the value that the request starts with, so they are not
    // handed a slope of zero by this code.
    if (spec.sloped)
        request.slope = kSlope;
    return request;
}

// The working drawing, the drawing scale and the duct hatch switch as the sheet draws, put
// back when it is done.
class SheetSettings {
public:
    // All four settings are read in the initialiser list, before the body changes the first of
    // them. The members are initialised in the order of their declaration.
    explicit SheetSettings(host::Database& db)
        : m_working(host::WorkingDatabase()),
          m_scale(KxComn_GetGlobalScale()),
          m_hatch(duct::DuctPaletteGlobals().ductHatch),
          m_endLineSkip(duct::DuctEngine().EndLineSkipCounter)
    {
        host::SetWorkingDatabase(&db);
        KxComn_SetScale(kSheetScale);
        duct::DuctPaletteGlobals().ductHatch = 1;
        duct::DuctEngine().EndLineSkipCounter = 0;
    }
    // Puts the settings back in the reverse of the order in which they were set, the working
    // database last.
    ~SheetSettings()
    {
        duct::DuctEngine().EndLineSkipCounter = m_endLineSkip;
        duct::DuctPaletteGlobals().ductHatch = m_hatch;
        KxComn_SetScale(m_scale);
        host::SetWorkingDatabase(m_working);
    }
    SheetSettings(const SheetSettings&) = delete;
    SheetSettings& operator=(const SheetSettings&) = delete;

private:
    host::Database* m_working;
    double m_scale;
    int m_hatch;
    int m_endLineSkip;
};

// The layers of the block's texts thawed: the drawing set-up freezes some note layers.
void ShowTextLayers(host::Database& db, host::ObjectId block)
{
    // The texts are found by walking the finished block, so this has to run after the piece is
    // drawn. Entities of other kinds are passed over, and their layers stay as they were. A block
    // or layer that cannot be opened is skipped without an error.
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return;
    for (const host::ObjectId id : record->EntityIds()) {
        auto text = host::OpenForRead<host::Text>(id);
        if (!text)
            continue;
        if (const auto layer = host::FindOrAddLayer(db, text->Layer()))
            if (auto opened = host::OpenForWrite<host::LayerRecord>(*layer))
                (void)opened->SetFrozen(false);
    }
}

// Makes the block, draws the piece into it, shows its text layers, and only then appends the
// reference and label. A failure to make the block or to write model space ends the cell with an
// error, while the drawing's own status is just recorded.
host::Result<PieceCell> DrawCell(host::Database& db, const PieceSpec& spec, int row, int column)
{
    PieceCell cell;
    cell.label = spec.label;
    cell.rectangular = spec.rectangular;
    cell.directionDeg = spec.directionDeg;
    cell.length = spec.length;
    std::unique_ptr<host::BlockReference> piece;
    if (DuctCore_CreatePieceBlock(piece) != 0)
        return host::Error{host::Status::Error, L"a piece block could not be made"};
    // Taken now because the reference is moved into model space further down, after which piece is
    // empty.
    cell.block = piece->BlockRecordId();
    // The reference stays where its creation put it; the cell's position enters through the
    // request's end points. Piece number 7, counted from 0, is in row 1 and column 2, so its
    // centre is (14000, -7000).
    const host::Point3d centre(column * kPitch, -row * kPitch, 0);
    duct::DuctPieceRequest request = RequestOf(spec, centre);
    cell.status = duct::DrawDuctPiece(*piece, request);
    ShowTextLayers(db, cell.block);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    auto placed = space->AppendEntity(std::move(piece));
    if (!placed)
        return placed.status();
    cell.reference = *placed;
    if (const host::Status labelled =
            plansheet::PlaceCellLabel(*space, {kPitch, kLabelHeight}, cell.label, row, column);
        !host::Succeeded(labelled))
        return labelled;
    return cell;
}

}  // namespace

host::Result<std::vector<PieceCell>> DrawPieceSheet(host::Database& db)
{
    // Fine lines (flanges, seams) and the round pieces' centre lines are shown; the marker and
    // hidden-outline layers are only made sure of.
    if (auto failed =
            plansheet::AddSheetLayers(db,
                                      {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXHIDE_LAYER,
                                       &KXSHELTER_LAYER, &KXSLENDER_LAYER, &KXCENTERLINE_LAYER},
                                      {&KXSLENDER_LAYER, &KXCENTERLINE_LAYER}))
        return *failed;
    // Made after the layers, so an error there leaves the settings untouched. From here on each
    // return, with cells or with an error, puts them back.
    const SheetSettings settings(db);
    std::vector<PieceCell> cells;
    int index = 0;
    for (const PieceSpec& spec : kPieces) {
        auto cell = DrawCell(db, spec, index / kColumns, index % kColumns);
        // The first cell that fails ends the sheet: the caller gets the error and no cells, though
        // the pieces placed before it remain in model space.
        if (!cell)
            return cell.error();
        cells.push_back(std::move(*cell));
        ++index;
    }
    return cells;
}

}  // namespace tarvo::piecesheet
