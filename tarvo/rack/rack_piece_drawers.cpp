// The drawing routines of the rack part blocks.
#include "tarvo/rack/rack_piece_drawers.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/rack/rack_block_refit.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_fitting_updaters.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_piece_block.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::rack {

namespace {

// The free-connection elbow's view for the shape code of a 45-degree symbol; 0 for none.
int SlopedSymbolView(int shapeCode)
{
    // Codes 2 and 3 go up by three while 4 and 5 go down by one, so no single offset can replace
    // the table.
    switch (shapeCode) {
    case 2: return 5;
    case 3: return 6;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

double SymbolDirection(const host::Point3d& from, const host::Point3d& to)
{
    // Works in plan and ignores z. From (0, 0) to (0, -10) atan2 gives -90, which is returned as
    // 270; two coinciding points give 0.
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// Opens the reference's definition for write and hands it to the drawing; the reference keeps
// its place and rotation.
template <class Draw>
int WithSymbolBlock(host::BlockReference* reference, Draw draw)
{
    // Both failures return before draw runs, so a drawing lambda can rely on an open definition.
    // Its own result becomes the result of the whole call.
    if (reference == nullptr)
        return -1;
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    return draw(*block);
}

host::Point3d CrossSectionCorner(double x, double y, double degrees, const host::Point3d& at)
{
    // A counterclockwise turn about at: the corner (100, 0) turned by 90 degrees about (10, 20)
    // lands on (10, 120). The z of at is kept.
    const double r = degrees * std::numbers::pi / 180.0;
    return host::Point3d{at.x + x * std::cos(r) - y * std::sin(r),
                         at.y + x * std::sin(r) + y * std::cos(r), at.z};
}

}  // namespace

int DrawRackStraightPiece(host::Line* line, const host::Point3d& start, const host::Point3d& end,
                          host::BlockReference* reference, double width, double height)
{
    // With no layer given, the side lines and the reference go to the current layer. The height is
    // passed on but has no effect on the drawing.
    return RackCore_RedrawPieceBlock(line, start, end, reference, width, height, false, L"", 0,
                                     0.0);
}

int DrawRackBendSymbol(host::BlockReference* reference, int option1, int option2,
                       const host::Point3d& firstArm, const host::Point3d& centre,
                       const host::Point3d& secondArm)
{
    // option1 is inverted for the builder, where 0 stands for the main beam. The points and the
    // angle are outputs the builder asks for, and they are dropped here.
    return WithSymbolBlock(reference, [&](host::BlockRecord& block) {
        std::vector<host::Point3d> points;
        double angle = 0.0;
        return RackCore_BuildOutsideElbowBlock(
            block, option1 != 0 ? 0 : 1,
            SymbolDirection(centre, option2 != 0 ? secondArm : firstArm), points, angle);
    });
}

int DrawRackBendSymbol2(host::BlockReference* reference, int option1, int option2,
                        const host::Point3d& firstArm, const host::Point3d& centre,
                        const host::Point3d& secondArm)
{
    // The arms are swapped against the outside elbow. With the centre at (0, 0), the first arm at
    // (10, 0), the second at (0, 10) and option2 set, the outside elbow points to 90 degrees and
    // this one to 0.
    return WithSymbolBlock(reference, [&](host::BlockRecord& block) {
        std::vector<host::Point3d> points;
        double angle = 0.0;
        return RackCore_BuildInsideElbowBlock(
            block, option1 != 0 ? 0 : 1,
            SymbolDirection(centre, option2 != 0 ? firstArm : secondArm), points, angle);
    });
}

int DrawRackSlopedSymbol(host::BlockReference* reference, bool /*subGirder*/, int shapeCode,
                         const host::Point3d& /*centre*/, double /*baseAngle*/,
                         double /*slopeAngle*/, int /*flag*/)
{
    // Only the shape code affects the symbol. It is resolved first, so an unknown code returns
    // before the definition is opened.
    const int view = SlopedSymbolView(shapeCode);
    if (view == 0)
        return -1;
    return WithSymbolBlock(reference, [&](host::BlockRecord& block) {
        // The generator's return value is ignored and the group itself is tested instead, ahead of
        // the first change to the block.
        RackGroupList list;
        (void)GenRackUniversalElbow(view, list);
        if (list.Get() == nullptr)
            return -1;
        (void)block.SetOrigin(host::Point3d{});
        std::vector<host::Point3d> points;
        return RackCore_WriteGroupToBlock(block, list.Get(), points);
    });
}

int DrawRackCrossSection(host::BlockRecord& block, int mode, double angle, const host::Point3d& at)
{
    // The engine's sizes are the starting values, and a palette overwrites them. beam and bend are
    // read only because the call delivers all four values together.
    int width = RackCurrentWidth, height = RackCurrentHeight;
    if (RackPalette != nullptr) {
        int beam = 0, bend = 0;
        GetRackPaletteValues(*RackPalette, beam, bend, width, height);
    }
    // Tested before the origin or any layer is touched, so a size of zero or less leaves the block
    // unchanged.
    if (width <= 0 || height <= 0)
        return -1;
    (void)block.SetOrigin(host::Point3d{});
    // The layers are made in the database that owns the block, which need not be the working one.
    if (host::Database* db = block.GetDatabase()) {
        (void)host::FindOrAddLayer(*db, STANDPIPE_LAYER);
        (void)host::FindOrAddLayer(*db, KXCONECT_LAYER);
    }
    // Height runs along x and width along y: a rack 200 wide and 100 high has its unturned corners
    // at 50 and 100 either side of at.
    const double x = height / 2.0, y = width / 2.0;
    const host::Point3d corners[4] = {
        CrossSectionCorner(-x, -y, angle, at), CrossSectionCorner(x, -y, angle, at),
        CrossSectionCorner(x, y, angle, at), CrossSectionCorner(-x, y, angle, at)};
    // The corners follow each other round the outline, and the modulo closes it: the fourth side
    // runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) {
        // Appending hands the line over to the block and leaves side empty, so layer, colour and
        // weight must be set before that.
        auto side = std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]);
        (void)side->SetLayer(STANDPIPE_LAYER);
        (void)side->SetColorIndex(1);
        (void)side->SetLineWeight(host::LineWeight::W000);
        (void)block.AppendEntity(std::move(side));
    }
    if (mode == 1)
        for (int i = 0; i < 2; ++i) {
            // Both points start at the origin, not at the place given by at.
            auto point = std::make_unique<host::PointEntity>(host::Point3d{});
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)point->SetLineWeight(host::LineWeight::W000);
            (void)block.AppendEntity(std::move(point));
        }
    return 0;
}

int RackCore_DrawStandSymbol(host::BlockRecord& block, bool rectangle, host::Point3d& first,
                             host::Point3d& second)
{
    // The shape argument is 1 for the rectangle and 0 for the circle; first and second are handed
    // through for the callee to fill.
    return DuctCore_DrawStandShape(block, rectangle ? 1 : 0, 0, 0.0, first, second);
}

}  // namespace tarvo::rack
