#include "AddIn/KXDrag3D/companion/preview_3d.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/joins.h"
#include "AddIn/KXDrag3D/records/placement_records.h"

#include "hostutil/drag/drag.h"
#include "hostutil/files.h"
#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"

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

// The cross-section: pipes and ducts from the size text alone, racks (and a palette with a
// second number) from both.
struct Section {
    double first = 1.0;
    double second = 1.0;
};

Section SectionOf(const PaletteRefs& palette)
{
    Section section;
    section.first = ApiComn_atof(palette.size.c_str());
    section.second = section.first;
    if (!palette.second.empty() && ApiComn_atof(palette.second.c_str()) > 0.0)
        section.second = ApiComn_atof(palette.second.c_str());
    return section;
}

// What every preview entity of the companion carries: its colour, the 3D layer and linetype.
void Dress(host::Entity& entity, const CKxDrag3D& companion, std::optional<int> colour)
{
    entity.SetDatabaseDefaults();
    if (colour)
        (void)entity.SetColorIndex(*colour);
    if (!companion.step3d.layerName.empty())
        (void)entity.SetLayer(companion.step3d.layerName);
    if (!companion.step3d.linetype.empty())
        (void)entity.SetLinetype(companion.step3d.linetype);
}

// The join colour while a join looks for its foot, else the current colour.
std::optional<int> JoinColour(const CKxDrag3D& companion)
{
    const int colour = companion.step3d.joinColour;
    return colour != 0 ? std::optional<int>(colour) : std::nullopt;
}

// Into each drawing context the preview has.
void DrawIntoPreview(const dragdata& data, const host::Entity& entity)
{
    if (data.worldDraw != nullptr)
        (void)data.worldDraw->Geometry().Draw(entity);
    else if (data.viewportDraw != nullptr)
        (void)data.viewportDraw->Geometry().Draw(entity);
}

void DrawLine(const CKxDrag3D& companion, const dragdata& data, const host::Point3d& a,
              const host::Point3d& b, std::optional<int> colour)
{
    host::Line line(a, b);
    Dress(line, companion, colour);
    DrawIntoPreview(data, line);
}

// A template piece scaled to (length, section): horizontal from `from` toward `toward`.
void DrawHorizontalPiece(const CKxDrag3D& companion, const dragdata& data, host::ObjectId templ,
                         const host::Point3d& from, const host::Point3d& toward, double length,
                         const Section& section)
{
    host::BlockReference piece(from, templ);
    Dress(piece, companion, JoinColour(companion));
    (void)piece.SetScaleFactors(host::Scale3d(length, section.first, section.second));
    (void)piece.SetRotationRad(std::atan2(toward.y - from.y, toward.x - from.x));
    DrawIntoPreview(data, piece);
}

// A template piece standing upright at `at` from height z1 to z2.
void DrawUprightPiece(const CKxDrag3D& companion, const dragdata& data, host::ObjectId templ,
                      const host::Point3d& at, double z1, double z2, double length,
                      const Section& section)
{
    const host::Point3d base(at.x, at.y, z1);
    host::BlockReference piece(base, templ);
    Dress(piece, companion, JoinColour(companion));
    (void)piece.SetScaleFactors(host::Scale3d(length, section.first, section.second));
    const double quarter = std::numbers::pi / 2.0;
    (void)piece.TransformBy(
        host::Matrix3d::Rotation(z2 > z1 ? -quarter : quarter, host::Vector3d(0, 1, 0), base));
    DrawIntoPreview(data, piece);
}

// A number attribute of a piece; 0 when it has none.
double NumberOf(host::ObjectId piece, const wchar_t* tag)
{
    CAttributeData attributes;
    const std::wstring text = attributes.GetValueAttID(piece, tag);
    return text.empty() ? 0.0 : std::wcstod(text.c_str(), nullptr);
}

// The rise after a straight segment takes that segment's own cross-section.
Section RiseSection(host::ObjectId previous, int previousKind, const std::wstring& templateName,
                    const Section& palette)
{
    if (previousKind != kSegmentKind)
        return palette;
    const Section own = templateName == kRoundTemplate
                            ? Section{NumberOf(previous, L"S120"), NumberOf(previous, L"S120")}
                            : Section{NumberOf(previous, L"S121"), NumberOf(previous, L"S122")};
    // A segment without its sizes would give a piece of no section.
    return own.first > 0.0 && own.second > 0.0 ? own : palette;
}

std::wstring SystemFolder(const CKxDrag3D& companion)
{
    return hostutil::ReadEnvText(companion.SettingsFile(), L"環境設定", L"ｼｽﾃﾑ").value_or(L"");
}

}  // namespace preview_3d

std::wstring TemplateName(int row, std::wstring_view shape)
{
    using namespace preview_3d;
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
        auto blocks = host::OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return {};
        if (const auto id = blocks->GetId(name))
            return *id;
    }
    if (systemFolder.empty())
        return {};
    const std::wstring file = std::wstring(systemFolder) + kTemplateFolder +
                              name.substr(std::wstring_view(kTemplatePrefix).size()) +
                              kTemplateExtension;
    const auto path = host::dxf::DrawingFileToRead(host::PathArg(file).Resolve());
    if (!path)
        return {};
    auto read = host::dxf::Read(*path);
    if (!read)
        return {};
    const auto inserted = db->Insert(name, read->db, true);
    return inserted ? *inserted : host::ObjectId{};
}

void DrawStraightPiece(CKxDrag3D& companion, dragdata& data, const host::Point3d& p1,
                       const host::Point3d& p2)
{
    using namespace preview_3d;
    companion.ReadOwnerPalette();
    const PaletteRefs& palette = companion.Palette();
    const host::ObjectId templ =
        TemplateBlock(companion.Row(), palette.shape, SystemFolder(companion));
    if (templ.IsNull()) {
        DrawLine(companion, data, p1, p2, kLineColour);
        return;
    }
    const double length = p1.DistanceTo(p2);
    if (std::trunc(p1.z) == std::trunc(p2.z))
        DrawHorizontalPiece(companion, data, templ, p1, p2, length, SectionOf(palette));
    else
        DrawUprightPiece(companion, data, templ, p1, p1.z, p2.z, length, SectionOf(palette));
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
    double b = palette.height;
    if (host::GetVarReal(L"ELEVATION") != b)
        (void)host::SetVarReal(L"ELEVATION", b);
    const host::ObjectId previous = palette.Newest();
    const int previousKind = previous.IsNull() ? -1 : KxComn_GetRootType(previous, nullptr);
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
    const Section section = SectionOf(palette);
    bool stopped = false;
    if (companion.heightShownAtPrevious) {
        // The height being entered stands for the palette's: the segment waits for it.
        if (!templ.IsNull())
            b = companion.step3d.heightEntered;
    } else if (templ.IsNull()) {
        DrawLine(companion, data, s, e, std::nullopt);
    } else {
        const double length = s.DistanceTo(e);
        DrawHorizontalPiece(companion, data, templ, s, e, length == 0.0 ? 1.0 : length, section);
        stopped = !previous.IsNull() && hostutil::HasXData(previous, kRotate3dApp);
    }
    if (stopped)
        return true;
    const bool rises = std::abs(c - b) > kRiseThreshold;
    if (rises) {
        const host::Point3d at(s.x, s.y, c);
        if (templ.IsNull())
            DrawLine(companion, data, at, host::Point3d(s.x, s.y, b), std::nullopt);
        else if (previousKind != kRiserSymbolKind)
            DrawUprightPiece(companion, data, templ, s, c, b, std::abs(b - c),
                             RiseSection(previous, previousKind,
                                         TemplateName(companion.Row(), palette.shape), section));
    }
    if (data.drag != nullptr)
        data.drag->Set3DMode(rises ? 2 : 1);
    const std::size_t count = data.entityEnabled.size();
    const bool lastTwoDrawn = (count >= 1 && data.entityEnabled[count - 1] != 0) ||
                              (count >= 2 && data.entityEnabled[count - 2] != 0);
    if (lastTwoDrawn && !companion.step3d.readoutShownAtPrevious)
        DrawJoinPreview(companion, data);
    return false;
}

}  // namespace kxdrag3d
