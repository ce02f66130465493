// The steps every piece rebuild shares.
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/shell_switches.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace tarvo::duct {
namespace {

constexpr wchar_t kRouteNoteLayer[] = L"_KX_経路注記";

}  // namespace

bool IsRectangularShape(const std::wstring& shape)
{
    // The case of ASCII letters does not matter, so "kaku" matches too. An empty shape is not
    // rectangular.
    return host::ToUpperAscii(shape) == L"KAKU";
}

std::wstring PieceShape(host::ObjectId piece)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(piece, L"S016");
    // S041 is asked only when S016 is empty. With both empty the result is empty, which
    // IsRectangularShape takes as not rectangular.
    if (shape.empty())
        shape = attributes.GetValueAttID(piece, L"S041");
    return shape;
}

bool IsDoubleLinePiece(host::ObjectId piece)
{
    // The name counts only when the lookup returns 0. The prefix test accepts "RTM5" and turns
    // down "RT5", the single-line form.
    std::array<wchar_t, 260> name{};
    return KxComn_GetIDByBlockName(piece, name.data()) == 0 &&
           std::wstring_view(name.data()).starts_with(L"RTM");
}

RebuildPieceData ReadRebuildPieceData(host::ObjectId piece)
{
    // The attribute record read once for all the values taken from it.
    CAttributeData attributes;
    host::StringList record;
    (void)attributes.GetExtensionElementData(piece, record);
    const auto value = [&](const wchar_t* id) {
        return kxcomn::AttributeValueInRecord(record, id);
    };
    RebuildPieceData data;
    data.diameter = value(L"S120");
    data.width = value(L"S121");
    data.depth = value(L"S122");
    data.height = value(L"S401");
    data.elevation = value(L"SELV");
    data.use = value(L"S303");
    data.s040 = value(L"S040");
    data.jointPitch = value(L"S403");
    data.slope = host::WtoF(value(L"S402"));
    // The same order of choice as in PieceShape, but taken from the record already read.
    std::wstring shape = value(L"S016");
    if (shape.empty())
        shape = value(L"S041");
    data.rectangular = IsRectangularShape(shape);
    data.material = DuctCore_GetMaterialNo(piece);
    data.hatch = DuctCore_GetHatchName(piece);
    // The angle is stored only when the reader succeeds, so a piece without one stays distinct
    // from a piece at 0 degrees; RouteMarkWidth takes a different path for each.
    double angle = 0.0;
    if (DuctCore_GetDoubleLineAngle(piece, angle) == 0)
        data.doubleLineAngle = angle;
    data.single = DuctCore_IsSinglePlaced(piece);
    DuctCore_GetPlaneItemAngle(piece, data.sectionLetter, nullptr);
    return data;
}

bool PieceElevationDisplayOn()
{
    const DuctOptionSwitches& options = DuctOptions();
    const DuctNoteSettings& notes = DuctNote_Settings();
    // Any one of three settings is enough: the notes' own switch, the engine variant together with
    // its height annotation, or the route option together with the prefix "EL".
    return notes.ElevationOn || (options.rvmEngineVariant && options.elHeightAnnotation) ||
           (options.elRoute && notes.HeightPrefix == L"EL");
}

std::wstring RebuildHeightText(const RebuildPieceData& data)
{
    // With the elevation display off this is the stored height. With it on, the palette converts
    // that height, and the stored elevation serves only when there is no palette.
    std::wstring text = data.height;
    if (PieceElevationDisplayOn()) {
        const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette();
        text = palette != nullptr ? palette->GetElevationText(data.height) : data.elevation;
    }
    // Either source passes through a number, so the result has the set decimals however the stored
    // text was written.
    return KxComn_RealFormat(host::WtoF(text), DuctOptions().annotationDecimals, 1);
}

const std::wstring& VerticalAxisWidth(const std::wstring& letter, bool single, double alphaDeg,
                                      const RebuildPieceData& data)
{
    const bool sideLetter = letter == L"B" || letter == L"D";
    // Brings the angle into one turn, negative ones included: -90 becomes 270 and 450 becomes 90.
    const double folded = std::fmod(std::fmod(alphaDeg, 360.0) + 360.0, 360.0);
    // A tiny negative angle folds to just under 360 instead of 0, which is why 360 is tested as
    // well.
    const bool alongAlpha = std::abs(folded) < 1e-9 || std::abs(folded - 180.0) < 1e-9 ||
                            std::abs(folded - 360.0) < 1e-9;
    // Each of the three switches turns the choice over once.
    const bool depth = sideLetter == (single == alongAlpha);
    // Letter B, single and angle 0 gives the depth; at 90 degrees the same piece gives the width,
    // and letter A at 0 gives the width too. The result refers into data, so data must outlive its
    // use.
    return depth ? data.depth : data.width;
}

void FillRebuildRequest(DuctPieceRequest& request, const RebuildPieceData& data,
                        const std::wstring& heightText, const host::Point3d& start,
                        const host::Point3d& end, const host::Point3d& a, const host::Point3d& b)
{
    // Fills only what comes straight from the piece and its axis. Plan width, layer, hatch pattern
    // and slope stay at their defaults until the caller sets them, as ReplaceRouteMarkBlock does.
    request.start = start;
    request.end = end;
    request.centreA = a;
    request.centreB = b;
    request.rectangular = data.rectangular;
    request.material = data.material;
    request.diameterText = data.diameter;
    request.widthText = data.width;
    request.depthText = data.depth;
    request.heightText = heightText;
    request.useText = data.use;
}

bool IsVerticalAxis(const host::Point3d& a, const host::Point3d& b)
{
    const double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.141592653589793;
    // Rounding to whole degrees gives half a degree of play: 89.6 counts as vertical and 89.4 does
    // not. A downward axis gives -90, folded to 270. Two equal points give 0 and are not vertical.
    const long whole = std::lround(degrees);
    const long folded = ((whole % 360) + 360) % 360;
    return folded == 90 || folded == 270;
}

double ReturnedLength(double distance)
{
    // Both in-place redraws report their length through here, so they round alike.
    return DuctCore_RoundToSetDecimals(distance, 0);
}

bool InSectionDocument()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

bool KeepAnnotationTexts()
{
    // While this holds, ReplacePieceBlock leaves the old texts in the block and makes no new size
    // text.
    return tarvo::IsRemovingRouteSymbol();
}

void EraseAnnotationsInBlock(host::ObjectId reference)
{
    // Only the id is carried out of the short read, so the reference is no longer open when the
    // block's members are opened for writing.
    host::ObjectId blockId;
    if (auto piece = host::OpenForRead<host::BlockReference>(reference))
        blockId = piece->BlockRecordId();
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring& layer = entity->Layer();
        // Narrower than the list in IsKeptAnnotationLayer: texts on KXANNOVARIOUS_LAYER and
        // KXRTSIGN_LAYER are left alone here.
        if (layer == KXANNOSIZE_LAYER || layer == KXANNOFL_LAYER || layer == kRouteNoteLayer)
            (void)entity->Erase();
    }
}

}  // namespace tarvo::duct
