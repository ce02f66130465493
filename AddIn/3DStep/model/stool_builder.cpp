/*
 * Builds the stool's block: the parameters and the section's first number are turned into pieces,
 * each piece becomes a steel member or an extruded board, and the finished entities are appended
 * to the block. The pieces are computed without the origin and angle, which go to the shared block
 * placement alone. Filling stops at the first piece that fails and reports false to that
 * placement. The records are written in a second callback, once an object id is there to carry
 * them.
 */
#include "AddIn/3DStep/model/stool_builder.h"

#include "AddIn/3DStep/model/size_numbers.h"
#include "AddIn/3DStep/model/stool_pieces.h"
#include "AddIn/3DStep/records/stool_records.h"
#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/records/steel_block.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline3d.h"
#include "host/editor/command_line.h"
#include "host/solid/solid_model.h"

#include <memory>
#include <optional>

namespace step {

namespace {

constexpr wchar_t kStoolBlockPrefix[] = L"AAAA";
constexpr int kStoolCounterWidth = 4;
constexpr int kStoolMemberType = 1;       // every member of the stool is a vertical member
constexpr int kStoolJustification = 5;    // centre
constexpr double kThinnestBoardMm = 0.5;  // a thinner board is left out
constexpr double kBuilderPi = 3.141592653589793;

constexpr wchar_t kNoStyleMessage[] = L"\nERROR:部材スタイルが取得出来ません。\n";
constexpr wchar_t kNoRegionMessage[] = L"\nERROR:リージョンが生成出来ません。\n";
constexpr wchar_t kNoSolidMessage[] = L"\nERROR:３Ｄソリッドが生成出来ません。\n";

// Keeps a layer name and its colour together, so that both come from the same source.
struct LayerAndColor {
    std::wstring layer;
    host::Color color;
};

// The members' layer: the route-layer table's row of the kind, else the stool's settings.
LayerAndColor MemberLayer(const StoolSteel& steel, const StoolLayers& layers)
{
    // The key is the catalogue folder joined with the kind's name. A row found with an empty layer
    // name counts as no row, and its colour is then dropped too in favour of the settings.
    LayerAndColor found;
    const std::wstring key = steel3d::Steel3D_State().catalogueFolder + L"\\" + steel.kindName;
    if (Steel3D_FindRouteLayer(key, found.layer, found.color) == 0 && !found.layer.empty())
        return found;
    return {layers.beamLayer, host::Color::FromIndex(layers.beamColor)};
}

// The colour goes to the layer call and is also set on the entity itself.
void PutOnLayer(host::Entity& entity, const LayerAndColor& where)
{
    (void)Steel3D_SetLayerColor(entity, where.layer, where.color);
    (void)entity.SetColor(where.color);
}

// The style is ensured before the member is made, because the member refers to it by the size
// name. Null means failure; a message is printed here only for a missing style.
std::unique_ptr<host::Entity> MakeMember(const StoolPiece& piece, const std::wstring& size,
                                         const LayerAndColor& where)
{
    if (!Steel3D_EnsureMemberStyle(size)) {
        host::Print(kNoStyleMessage);
        return nullptr;
    }
    // The piece gives its roll in degrees and the member takes radians: 90 becomes about 1.571.
    auto member = Steel_NewMember(size, kStoolMemberType, piece.start, piece.end,
                                  kStoolJustification, piece.rollDeg * kBuilderPi / 180);
    if (!member)
        return nullptr;
    PutOnLayer(*member, where);
    return member;
}

// A board's solid; success without one (nothing appended) below the thinnest board.
bool MakeBoard(const StoolPiece& piece, const LayerAndColor& where,
               std::unique_ptr<host::Entity>& made)
{
    // A board of exactly 0.5 mm is still built, one of 0.4 mm is skipped; made stays null and the
    // caller goes on.
    if (piece.thicknessMm < kThinnestBoardMm)
        return true;
    std::vector<host::Point3d> corners;
    // The corners are flat points; baseZ lifts them to the board's underside or top, from which
    // the extrusion by the thickness starts.
    for (const host::Point2d& corner : piece.corners)
        corners.emplace_back(corner.x, corner.y, piece.baseZ);
    const host::Polyline3d outline(corners, true);
    std::optional<host::SolidRegion> region;
    if (!Steel3D_RegionFromCurve(outline, region)) {
        host::Print(kNoRegionMessage);
        return false;
    }
    std::unique_ptr<host::Solid3d> solid;
    if (!Steel3D_ExtrudeRegion(*region, piece.thicknessMm, solid)) {
        host::Print(kNoSolidMessage);
        return false;
    }
    PutOnLayer(*solid, where);
    made = std::move(solid);
    return true;
}

// The result is false as soon as a piece cannot be made or appended; pieces appended before that
// stay in the block, and the caller is told through the return value.
bool FillStool(host::BlockRecord& block, const StoolParams& params, const StoolSteel& steel,
               const StoolLayers& layers)
{
    const LayerAndColor members = MemberLayer(steel, layers);
    const LayerAndColor boards{layers.landLayer, host::Color::FromIndex(layers.landColor)};
    // The first number of the size is the one the pieces depend on: "L-50x50x6" gives 50, and a
    // size without a digit gives -1.
    const double sizeX = StoolSizeNumbers(steel.size)[0];
    for (const StoolPiece& piece : StoolPieces(params, sizeX)) {
        std::unique_ptr<host::Entity> made;
        if (piece.board) {
            if (!MakeBoard(piece, boards, made))
                return false;
        } else if (!(made = MakeMember(piece, steel.size, members))) {
            return false;
        }
        // A null entity is not an error here: it is a board left out for its thickness. Ownership
        // passes to the block with the append.
        if (made && !block.AppendEntity(std::move(made)))
            return false;
    }
    return true;
}

}  // namespace

host::ObjectId BuildStepStool(const StoolParams& params, const StoolSteel& steel,
                              const StoolLayers& layers, const host::Point3d& origin,
                              double angleRad, const StoolPlacement& placement)
{
    SteelBlockPlacement at;
    at.blockPrefix = kStoolBlockPrefix;
    at.counterWidth = kStoolCounterWidth;
    // The block's height comes from the placement, not from the picked point, whose z is ignored.
    at.at = host::Point3d(origin.x, origin.y, placement.heightMm);
    at.angleRad = angleRad;
    at.floorName = placement.floorName;
    return Steel3D_PlaceSteelBlockOrNothing(
        at, [&](host::BlockRecord& block) { return FillStool(block, params, steel, layers); },
        [&](host::ObjectId id) {
            const StoolRecordTexts texts = MakeStoolRecordTexts(
                steel.kind, steel.size, placement.heightMm, placement.elMm, placement.hasProject);
            (void)WriteStoolRecords(id, texts, placement.floorName);
        });
}

}  // namespace step
