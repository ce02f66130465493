/*
 * Builds the tag in a fixed order: the text is formatted, its measured width sets the frame, and
 * the frame's size then decides how far from the sleeve the block reference goes. CreateSleeveTag
 * runs these steps, and SleeveTagSize carries the measures from the block builder to the
 * placement. The link to the sleeve comes last, because it is written on the tag's own id, which
 * exists only once the reference is in model space.
 */
#include "AddIn/KXTA/sleeves/sleeve_tag.h"

#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"

#include <cmath>
#include <numbers>

namespace kxta {

namespace {

// Used both to measure the text and to draw it; with two different values the frame would no
// longer fit its text.
constexpr double kTagWidthFactor = 0.8;
constexpr double kTagFrameWidthFactor = 1.2;
constexpr double kTagFrameHeightFactor = 1.5;
// The range runs from 135 to 315 degrees, both limits excluded; a route direction inside it is
// read from its other end.
constexpr double kTagTurnFrom = 2.3561944901923426;  // 3/4 of a half turn
constexpr double kTagTurnTo = 5.497787143782133;     // 7/4 of a half turn

// Any type other than 1 and 3 is treated as rectangular, in the text as well as in the frame.
bool IsRoundSleeveType(int type)
{
    return type == 1 || type == 3;
}

// The level is written with decimals only when they are asked for and it is not whole within
// 10^-n; "whole" is measured from the level rounded by a tenth toward its sign.
bool LevelNeedsDecimals(double level, int decimals)
{
    if (decimals <= 0)
        return false;
    // The tenth lets a level just short of a whole number count as that number: with one decimal,
    // 2.95 gives trunc(3.05) = 3, differs by 0.05 and is whole, while 2.85 gives 2, differs by
    // 0.85 and keeps its decimal.
    const double t = std::trunc(level + (level < 0.0 ? -0.1 : 0.1));
    return !(std::abs(level - t) < std::pow(10.0, -decimals));
}

void SetTagProperties(host::Entity& entity)
{
    (void)entity.SetColor(host::Color::ByLayer());
    (void)entity.SetLayer(kSleeveTagLayerName);
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLinetype(L"BYLAYER");
}

}  // namespace

std::wstring FormatSleeveTagText(const SleeveRecord& s, int writeLevel, int decimals)
{
    const bool round = IsRoundSleeveType(s.sleeveType);
    const bool withS011 = !s.s011.empty();
    if (writeLevel != 1) {
        if (round)
            return withS011 ? host::Format(L"%.0f%s-%s", s.sizeX, s.usageSymbol, s.s011)
                            : host::Format(L"%.0f%s", s.sizeX, s.usageSymbol);
        return withS011 ? host::Format(L"%.0fx%.0f%s-%s", s.sizeX, s.sizeY, s.usageSymbol, s.s011)
                        : host::Format(L"%.0fx%.0f%s", s.sizeX, s.sizeY, s.usageSymbol);
    }
    // With a level the text takes two passes: head stops at an open "%." so that the number of
    // decimals can be filled in before the values are.
    std::wstring head;
    if (round)
        head = withS011 ? L"%.0f%s-%s  %." : L"%.0f%s  %.";
    else
        head = withS011 ? L"%.0fx%.0f%s-%s  下ﾊﾞ%." : L"%.0fx%.0f%s  下ﾊﾞ%.";
    const int places = LevelNeedsDecimals(s.bottomLevel, decimals) ? decimals : 0;
    // head goes in as an argument, so its own percent signs are copied and not interpreted;
    // "%.0f%s  %." with 2 places becomes "%.0f%s  %.2f". The arguments below must keep the order
    // of the fields in head.
    const std::wstring format = host::Format(L"%s%df", head, places);
    if (round)
        return withS011 ? host::Format(format, s.sizeX, s.usageSymbol, s.s011, s.bottomLevel)
                        : host::Format(format, s.sizeX, s.usageSymbol, s.bottomLevel);
    return withS011 ? host::Format(format, s.sizeX, s.sizeY, s.usageSymbol, s.s011, s.bottomLevel)
                    : host::Format(format, s.sizeX, s.sizeY, s.usageSymbol, s.bottomLevel);
}

host::Point3d SleeveTagPosition(const host::Point3d& sleevePoint, const RoutePieceInfo& piece,
                                double scale, const SleeveTagSize& size, double offset)
{
    // A route drawn from right to left (180 degrees) is read as 0, and one drawn downward (270) as
    // 90, so the tag's side does not depend on the drawing direction of such a piece.
    double a = PlanDirection(piece.start, piece.end);
    if (kTagTurnFrom < a && a < kTagTurnTo)
        a = PlanDirection(piece.end, piece.start);
    host::Point3d across, position;
    // With scale 100 and a frame 1200 by 375 on a route at 0 degrees, the centre lies 50 + 187.5 =
    // 237.5 above the sleeve and 600 plus the offset to its right. The frame's near edge thus
    // stays half the scale away.
    PolarPoint(sleevePoint, a + std::numbers::pi / 2.0, scale / 2.0 + size.height / 2.0, across);
    PolarPoint(across, a, size.width / 2.0 + offset, position);
    return position;
}

bool MakeSleeveTagBlock(const SleeveRecord& sleeve, const std::wstring& text, double textHeight,
                        host::ObjectId& blockId, SleeveTagSize& size)
{
    host::ObjectId layer;
    (void)GetOrMakeLayer(kSleeveTagLayerName, layer);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The label gets the same style that measures it here, as the frame's width rests on that
    // measure.
    const host::ObjectId style = db->CurrentTextStyle();
    size.textHeight = textHeight;
    size.width = kTagFrameWidthFactor * TextWidth(style, size.textHeight, kTagWidthFactor, text);
    size.height = kTagFrameHeightFactor * size.textHeight;

    const kxcomn::CurrentDocumentWriteLock lock;
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return false;
    // Each call adds a definition of its own under an anonymous name, so changing one tag's block
    // leaves the other tags alone.
    auto block = std::make_unique<host::BlockRecord>(L"*U");
    auto label = std::make_unique<host::Text>(
        host::Point3d{size.width / 13.0, size.height / 5.0, 0.0}, text, size.textHeight);
    (void)label->SetTextStyleId(style);
    (void)label->SetWidthFactor(kTagWidthFactor);
    (void)label->SetAlignmentPoint({size.width / 13.0, size.height / 5.0, 0.0});
    SetTagProperties(*label);
    // A bulge of 1 makes a half circle. The vertices run counterclockwise, so the right and left
    // sides curve outward, each by half the height beyond size.width.
    const double bulge = IsRoundSleeveType(sleeve.sleeveType) ? 1.0 : 0.0;
    auto frame = std::make_unique<host::Polyline>();
    (void)frame->AddVertexAt(0, {0.0, 0.0});
    (void)frame->AddVertexAt(1, {size.width, 0.0}, bulge);
    (void)frame->AddVertexAt(2, {size.width, size.height});
    (void)frame->AddVertexAt(3, {0.0, size.height}, bulge);
    (void)frame->SetClosed(true);
    SetTagProperties(*frame);
    (void)block->SetOrigin({size.width / 2.0, size.height / 2.0, 0.0});
    auto added = table->Add(std::move(block));
    if (!added)
        return false;
    blockId = *added;
    // The block has been moved into the table, so its record is opened again by id to receive the
    // text and frame.
    auto record = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!record)
        return false;
    (void)record->AppendEntity(std::move(label));
    (void)record->AppendEntity(std::move(frame));
    return true;
}

bool CreateSleeveTag(const host::Point3d& sleevePoint, const SleeveRecord& sleeve,
                     const KXTagParam& tags, const RoutePieceInfo& piece, double offset,
                     host::ObjectId sleeveId)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const double scale = GetScale();
    // The number of decimals comes from the module state here, whereas the tagging command passes
    // 0.
    const std::wstring text =
        FormatSleeveTagText(sleeve, tags.writeElevation, ModuleState().realDecimals);
    SleeveTagSize size;
    host::ObjectId blockId;
    if (!MakeSleeveTagBlock(sleeve, text, tags.textHeight * scale, blockId, size))
        return false;

    const kxcomn::CurrentDocumentWriteLock lock;
    auto reference = std::make_unique<host::BlockReference>(
        SleeveTagPosition(sleevePoint, piece, scale, size, offset), blockId);
    (void)reference->SetRotationRad(sleeve.angle);
    (void)reference->SetColor(host::Color::ByLayer());
    (void)reference->SetLayer(kSleeveTagLayerName);
    // The inner scope lets go of model space before the link is written on the new tag.
    host::ObjectId tagId;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space) {
            host::Print(LoadText(res::kBlockOpenFailed));
            return false;
        }
        auto appended = space->AppendEntity(std::move(reference));
        if (!appended)
            return false;
        tagId = *appended;
    }
    host::StringList link;
    (void)AddLinkItem(sleeveId, link);
    // The tag is already drawn at this point, so false from here means that it was not linked.
    return WriteAppTexts(tagId, link, L"KX_ATTR");
}

}  // namespace kxta
