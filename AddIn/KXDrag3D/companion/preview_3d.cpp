/*
 * Draws the dragged route segment in 3D during a drag, straight into the preview.
 * Draw3dRoutePreview settles the route height from the palette, takes the last dragged line as the
 * segment and draws it as a scaled template block, or as a bare line when no template is found. It
 * then adds an upright piece where the previous piece's height differs, and the joins.
 * TemplateBlock supplies the block definition, and the piece builders scale and turn it.
 * DrawTemplateSegment can end the preview early, which skips the upright piece, the drag's 3D mode
 * and the joins.
 */
#include "AddIn/KXDrag3D/companion/preview_3d.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/joins.h"
#include "AddIn/KXDrag3D/companion/preview_interference.h"
#include "AddIn/KXDrag3D/companion/preview_pieces.h"
#include "AddIn/KXDrag3D/companion/preview_turns.h"
#include "AddIn/KXDrag3D/records/placement_records.h"
#include "hostutil/drag/drag.h"
#include "hostutil/files.h"
#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/world_draw.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>

namespace kxdrag3d {
namespace preview_3d {

constexpr wchar_t kSquareDuctShape[] = L"角ダクト";
constexpr wchar_t kMainRackShape[] = L"親桁";
constexpr wchar_t kTemplateFolder[] = L"\\KX3D\\";
constexpr wchar_t kTemplatePrefix[] = L"_KX_";
constexpr wchar_t kTemplateExtension[] = L".dwg";
constexpr int kSegmentKind = 1;
constexpr int kRiserSymbolKind = 7;
constexpr int kLineColour = 7;
constexpr double kRiseThreshold = 1.0;

bool IsDuctRow(int row)
{
    return row == 2 || row == 3;
}

bool IsCableRackRow(int row)
{
    return row == 4 || row == 5;
}

// An empty colour leaves the line with the colour the database defaults give it.
void DrawLine(const CKxDrag3D& companion, const dragdata& data, const host::Point3d& a,
              const host::Point3d& b, std::optional<int> colour)
{
    host::Line line(a, b);
    DressPreviewEntity(line, companion, colour);
    DrawIntoPreview(data, line);
}

// A number attribute of a piece; 0 when it has none.
double NumberOf(host::ObjectId piece, const wchar_t* tag)
{
    // The 0 also covers text that doesn't start with a number, because wcstod then converts
    // nothing; "100A" would give 100.
    CAttributeData attributes;
    const std::wstring text = attributes.GetValueAttID(piece, tag);
    return text.empty() ? 0.0 : std::wcstod(text.c_str(), nullptr);
}

// The rise after a straight segment takes that segment's own cross-section.
PieceSection RiseSection(host::ObjectId previous, int previousKind,
                         const std::wstring& templateName, const PieceSection& palette)
{
    // With no previous piece the kind is -1, so this also keeps a null id away from the attribute
    // reads below.
    if (previousKind != kSegmentKind)
        return palette;
    // The template of the current command, not of the previous part, picks the tags. A round piece
    // has one size for both directions, so S120 = 100 gives 100 by 100; the others take S121 and
    // S122.
    const PieceSection own =
        templateName == kRoundTemplate
            ? PieceSection{NumberOf(previous, L"S120"), NumberOf(previous, L"S120")}
            : PieceSection{NumberOf(previous, L"S121"), NumberOf(previous, L"S122")};
    // A segment without its sizes would give a piece of no section.
    return own.first > 0.0 && own.second > 0.0 ? own : palette;
}

std::wstring SystemFolder(const CKxDrag3D& companion)
{
    // When the setting is absent the text is empty, and TemplateBlock then finds only definitions
    // already in the drawing.
    return hostutil::ReadEnvText(companion.SettingsFile(), L"環境設定", L"ｼｽﾃﾑ").value_or(L"");
}

// The plan direction of a piece's route line in whole degrees, as radians; 0 without one.
double PreviousDirection(host::ObjectId previous)
{
    host::Point3d first, second;
    // RuleComn_rootPoint fills both points only when it returns 0, so any other result counts as
    // no direction.
    if (previous.IsNull() || RuleComn_rootPoint(previous, first, second, false) != 0)
        return 0.0;
    return RuleComn_getIntAngle(first, second) * std::numbers::pi / 180.0;
}

bool IsPipeRow(int row)
{
    return row == 0 || row == 1;
}

// The segment as a template piece lying from s toward e (length 1 when it has none), turned for
// the slope or as the part it continues from, with the interference marks; true when the
// preview stops after it.
bool DrawTemplateSegment(CKxDrag3D& companion, dragdata& data, host::ObjectId templ,
                         host::ObjectId previous, double height, const host::Point3d& s,
                         const host::Point3d& e, const PieceSection& section, bool slope)
{
    const PaletteRefs& palette = companion.Palette();
    const double length = s.DistanceTo(e);
    // A zero length would be a zero X scale, which flattens the block and can't be inverted. With
    // s equal to e the piece is drawn 1 long along the X axis.
    auto piece = HorizontalPiece(companion, templ, s, e, length == 0.0 ? 1.0 : length, section);
    if (slope)
        TurnPieceForSlope(companion, data, *piece, previous, palette.drawingState, s);
    else
        RestoreSlopeDragAngles(companion, data);
    // An active rise hands the whole piece to DrawTurnedContinuation, so it isn't drawn a second
    // time below.
    if (companion.Rise().active) {
        DrawTurnedContinuation(companion, data, *piece, previous, height);
        return true;
    }
    companion.step3d.turn.connectPoints.clear();
    DrawIntoPreview(data, *piece);
    if (!previous.IsNull() && hostutil::HasXData(previous, kRotate3dApp))
        return true;
    (void)DrawInterferenceMarks(companion, data, templ, s, e, section.first);
    return false;
}

}  // namespace preview_3d

std::wstring TemplateName(int row, std::wstring_view shape)
{
    using namespace preview_3d;
    // A duct row with any other shape falls through to the round template.
    if (IsDuctRow(row) && host::EqualCaseless(shape, kSquareDuctShape))
        return kSquareDuctTemplate;
    if (IsCableRackRow(row))
        return host::EqualCaseless(shape, kMainRackShape) ? kMainRackTemplate : kRackTemplate;
    return kRoundTemplate;
}

host::ObjectId TemplateBlock(int row, std::wstring_view shape, std::wstring_view systemFolder)
{
    using namespace preview_3d;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    const std::wstring name = TemplateName(row, shape);
    {
        // The inner scope ends the read access to the block table before Insert adds a definition
        // to the same drawing.
        auto blocks = host::OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return {};
        if (const auto id = blocks->GetId(name))
            return *id;
    }
    // Without a folder the path would start at the root of the current drive.
    if (systemFolder.empty())
        return {};
    // Each template name starts with the prefix that is cut off here, so _KX_DRT-01 is looked for
    // as <folder>\KX3D\DRT-01.dwg.
    const std::wstring file = std::wstring(systemFolder) + kTemplateFolder +
                              name.substr(std::wstring_view(kTemplatePrefix).size()) +
                              kTemplateExtension;
    const auto path = host::dxf::DrawingFileToRead(host::PathArg(file).Resolve());
    if (!path)
        return {};
    auto read = host::dxf::Read(*path);
    if (!read)
        return {};
    // Inserting under the same name lets the block table lookup above find it on the next call,
    // without the file.
    const auto inserted = db->Insert(name, read->db, true);
    return inserted ? *inserted : host::ObjectId{};
}

void DrawStraightPiece(CKxDrag3D& companion, dragdata& data, const host::Point3d& p1,
                       const host::Point3d& p2)
{
    using namespace preview_3d;
    // The palette is read again first, because the shape and the section below come from it.
    companion.ReadOwnerPalette();
    const PaletteRefs& palette = companion.Palette();
    const host::ObjectId templ =
        TemplateBlock(companion.Row(), palette.shape, SystemFolder(companion));
    if (templ.IsNull()) {
        DrawLine(companion, data, p1, p2, kLineColour);
        return;
    }
    const double length = p1.DistanceTo(p2);
    // Heights 2500.2 and 2500.9 both truncate to 2500 and give a lying piece; 2500.9 and 2501.1
    // give an upright one, which ignores the plan position of p2.
    const auto piece =
        std::trunc(p1.z) == std::trunc(p2.z)
            ? HorizontalPiece(companion, templ, p1, p2, length, SectionOf(palette))
            : UprightPiece(companion, templ, p1, p1.z, p2.z, length, SectionOf(palette));
    DrawIntoPreview(data, *piece);
}

bool Draw3dRoutePreview(CKxDrag3D& companion, dragdata& data)
{
    using namespace preview_3d;
    if (LinkState(companion.Option(), companion.viewport2d, companion.viewport3d,
                  host::GetVarInt(L"CVPORT")) == 0)
        return false;
    const PaletteRefs& palette = companion.Palette();
    if (palette.parts.empty() && CDrag::GetDragState() <= 1)
        return false;
    companion.step3d.dimensionOffset = ApiComn_atof(palette.size.c_str());
    // From here b is the height the route runs at and c, below, the height the previous piece ends
    // at.
    double b = palette.height;
    if (IsPipeRow(companion.Row()) && palette.zeroHeight) {
        (void)host::SetVarReal(L"ELEVATION", 0.0);
        b = 0.0;
    }
    // ELEVATION is written only when it differs, so a drag at a steady height doesn't set it on
    // every call.
    if (host::GetVarReal(L"ELEVATION") != b)
        (void)host::SetVarReal(L"ELEVATION", b);
    const host::ObjectId previous = palette.Newest();
    const int previousKind = previous.IsNull() ? -1 : KxComn_GetRootType(previous, nullptr);
    // Without a previous piece, or after a riser symbol, c starts equal to b, so there is no rise
    // unless b changes below. A previous piece without S401 counts as lying at height 0.
    const double c =
        previous.IsNull() || previousKind == kRiserSymbolKind ? b : NumberOf(previous, L"S401");
    if (data.entities.empty())
        return false;
    const auto* segment = host::Cast<host::Line>(data.entities.back());
    if (segment == nullptr)
        return false;
    const host::Point3d s = *segment->StartPoint();
    const host::Point3d e = *segment->EndPoint();
    const host::ObjectId templ =
        TemplateBlock(companion.Row(), palette.shape, SystemFolder(companion));
    const PieceSection section = SectionOf(palette);
    const bool slopeState = IsSlopeState(palette.drawingState);
    bool slope = false;
    // In this branch the segment itself isn't drawn, only the upright piece from c to the entered
    // height.
    if (companion.heightShownAtPrevious) {
        // The height being entered stands for the palette's: the segment waits for it.
        if (!templ.IsNull())
            b = companion.step3d.heightEntered;
    } else {
        // UpdateSlopeFlag stands first so that it runs whatever slopeState is; with the operands
        // swapped, && would skip its update.
        slope = UpdateSlopeFlag(companion, palette.drawingState) && slopeState;
        if (templ.IsNull()) {
            DrawLine(companion, data, s, e, std::nullopt);
        } else if (DrawTemplateSegment(companion, data, templ, previous, b, s, e, section, slope)) {
            return true;
        }
    }
    // The comparison is strict: from 2500 to 2501 nothing rises, from 2500 to 3000 an upright
    // piece 500 long is drawn. Slope states never get one.
    const bool rises = std::abs(c - b) > kRiseThreshold && !slopeState;
    if (rises) {
        const host::Point3d at(s.x, s.y, c);
        if (templ.IsNull()) {
            DrawLine(companion, data, at, host::Point3d(s.x, s.y, b), std::nullopt);
        } else if (previousKind != kRiserSymbolKind) {
            // The kind test above still matters after a riser symbol: c was set to the palette
            // height, but an entered height may since have replaced b.
            const PieceSection own = RiseSection(
                previous, previousKind, TemplateName(companion.Row(), palette.shape), section);
            const auto riser = UprightPiece(companion, templ, s, c, b, std::abs(b - c), own,
                                            PreviousDirection(previous));
            DrawIntoPreview(data, *riser);
        }
    }
    // The mode follows the height difference, so it is 2 even where a riser symbol kept the
    // upright piece from being drawn.
    if (data.drag != nullptr)
        data.drag->Set3DMode(rises ? 2 : 1);
    const std::size_t count = data.entityEnabled.size();
    // The count tests guard the indexes: count is unsigned, so with no entries count - 1 would
    // wrap to a huge index. One non-zero flag among the last two is enough.
    const bool lastTwoDrawn = (count >= 1 && data.entityEnabled[count - 1] != 0) ||
                              (count >= 2 && data.entityEnabled[count - 2] != 0);
    if (lastTwoDrawn && !companion.step3d.readoutShownAtPrevious && !companion.step3d.turn.slope)
        DrawJoinPreview(companion, data);
    return false;
}

}  // namespace kxdrag3d
