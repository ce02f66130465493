#include "AddIn/KxDim/edit/route_length_change.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "AddIn/KxDim/chain/measured_items.h"
#include "AddIn/KxDim/edit/length_dialog.h"
#include "AddIn/KxDim/edit/moved_part.h"
#include "AddIn/KxDim/links/dim_links.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/drawing_view.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <cmath>
#include <numbers>

namespace kxdim {

namespace {

constexpr wchar_t kNotMatching[] = L"寸法値と経路の長さ一致しません。";
constexpr wchar_t kNotEditable[] = L"この経路の編集は対象外です。";
constexpr wchar_t kNoRouteEdit[] = L"\n経路編集を開始できません。";
constexpr double kLengthTolerance = 0.2;

void Refuse(const wchar_t* text)
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), text, L"KxDim",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

host::CodedList RouteDimensionFilter()
{
    return {{0, std::wstring(L"DIMENSION")}, {-3, std::wstring(kDimensionApp)}};
}

// The piece of a picked dimension; null (asked again) when it is no straight piece or the
// dimension is linked to two objects of which the first is no rectangular straight piece.
host::ObjectId PieceOf(host::ObjectId dimension)
{
    const host::StringList record = DimensionRecord(dimension);
    if (record.empty())
        return {};
    const host::ObjectId piece = ObjectOfHandleText(record.front());
    if (record.size() >= 2 && !IsRectangularStraightPiece(piece)) {
        host::Print(DimText(text::kMultiLinked));
        return {};
    }
    return PartClassOf(piece) == kStraightPiece ? piece : host::ObjectId{};
}

std::vector<host::Point3d> MarksOn(host::ObjectId piece, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    (void)KxComn_GetConnectPoint(id, points, layer.c_str(), nullptr);
    return points;
}

// The filled arrowhead on the piece's middle, pointing along it, on the view (outside the
// drawing): its tip 16 pixels on from the middle, its back corners 32 pixels behind at 15°.
void DrawHint(const host::Point3d& from, const host::Point3d& to)
{
    const host::Point3d middle{(from.x + to.x) / 2, (from.y + to.y) / 2, 0};
    const host::PointPx a = host::WorldToPixel(0, from);
    const host::PointPx b = host::WorldToPixel(0, to);
    const host::PointPx m = host::WorldToPixel(0, middle);
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    const auto at = [](const host::PointPx& p, double towardsRad, double px) {
        return host::PointPx{static_cast<int>(std::lround(p.x + px * std::cos(towardsRad))),
                             static_cast<int>(std::lround(p.y + px * std::sin(towardsRad)))};
    };
    const host::PointPx tip = at(m, angle, 16);
    const double back = angle + std::numbers::pi;
    const double spread = 15.0 * std::numbers::pi / 180.0;
    host::ShowViewHint({tip, at(tip, back + spread, 32), at(tip, back - spread, 32)},
                       host::Rgb{20, 20, 20});
}

// The measured piece passes the checks: no slope, and along an axis or parallel to the
// dimension.
bool IsEditable(host::ObjectId piece, const host::Point3d& k1, const host::Point3d& k2,
                double rotationRad)
{
    if (host::WtoF(AttributeOf(piece, L"S402")) != 0.0)
        return false;
    double d = std::atan2(k2.y - k1.y, k2.x - k1.x) * 180.0 / std::numbers::pi;
    if (d < 0)
        d += 360.0;
    const double r = rotationRad * 180.0 / std::numbers::pi;
    return std::fmod(d + 0.01 + 90.0, 90.0) <= 0.5 || std::abs(r - d) <= 0.1;
}

bool SendRouteEdit(const MovedPart& part, double angleRad, double delta)
{
    const host::Point3d insertion = RuleComn_getInsertPos(part.id);
    if (!kxaddin::MainAutoCommParam(1, part.id, insertion)) {
        host::Print(kNoRouteEdit);
        return false;
    }
    const double dx = std::cos(angleRad) * delta;
    const double dy = std::sin(angleRad) * delta;
    const std::wstring point = part.relative
                                   ? host::Format(L"@%lf,%lf", dx, dy)
                                   : host::Format(L"%lf,%lf", insertion.x + dx, insertion.y + dy);
    return hostutil::SendCommandLine(L"KX_REJOB1", false, false, true) &&
           hostutil::SendCommandLine(point, false, true, true);
}

}  // namespace

PickedRouteDimension PickRouteDimension()
{
    const host::CodedList filter = RouteDimensionFilter();
    host::Document* doc = host::DocumentManager::Get().Current();
    host::ObjectIdList candidates;
    if (doc != nullptr)
        for (host::ObjectId id : doc->PickFirst())
            if (host::OpenForRead<host::Dimension>(id) && !DimensionRecord(id).empty())
                candidates.push_back(id);
    for (;;) {
        if (candidates.empty()) {
            host::SelectionPrompts prompts;
            prompts.select = DimText(127);
            host::SelectionSetName name{};
            if (host::SelectionGet(L":S:$", nullptr, nullptr, &filter, name, &prompts) ==
                host::Status::Cancel)
                return {};
            candidates = host::SelectionSet(name).Ids();
            if (candidates.empty())
                continue;
        }
        const host::ObjectId dimension = candidates.front();
        candidates.clear();
        if (const host::ObjectId piece = PieceOf(dimension); !piece.IsNull())
            return {dimension, piece};
    }
}

void DimMove_Command()
{
    const PickedRouteDimension picked = PickRouteDimension();
    if (picked.dimension.IsNull())
        return;
    std::vector<host::Point3d> ends = MarksOn(picked.piece, KXLENGTH_LAYER);
    std::vector<host::Point3d> connects = MarksOn(picked.piece, KXCONECT_LAYER);
    // Here the shape is compared in exact case.
    if (AttributeOf(picked.piece, L"S016") == L"KAKU")
        ends = connects;
    double measured = 0.0;
    double rotationRad = 0.0;
    if (auto dimension = host::OpenForRead<host::RotatedDimension>(picked.dimension)) {
        measured = dimension->Measurement();
        rotationRad = dimension->RotationRad();
    }
    if (ends.size() < 2 || connects.size() < 2 ||
        std::abs(measured - ends[0].DistanceTo(ends[1])) > kLengthTolerance) {
        Refuse(kNotMatching);
        return;
    }
    if (!IsEditable(picked.piece, connects[0], connects[1], rotationRad)) {
        Refuse(kNotEditable);
        return;
    }
    DrawHint(connects[0], connects[1]);
    CModRoute dialog(host::CursorPos(), std::round(measured), &host::MainFrame());
    if (dialog.RunModal() != host::kIdOk) {
        (void)host::RepaintDrawingView();  // takes the hint away
        return;
    }
    if (!dialog.SecondEnd()) {
        std::swap(ends[0], ends[1]);
        std::swap(connects[0], connects[1]);
    }
    const double angleRad = std::atan2(ends[1].y - ends[0].y, ends[1].x - ends[0].x);
    const double delta = dialog.Length() - ends[0].DistanceTo(ends[1]);
    const std::optional<MovedPart> part = PartToMove(picked.piece, connects[1], connects[0]);
    if (!part) {
        Refuse(kNotEditable);
        return;
    }
    if (part->id.IsNull())
        return;
    if (!SendRouteEdit(*part, angleRad, delta)) {
        if (part->temporary)
            (void)RuleComn_eraseAll(part->id);
        return;
    }
    if (part->temporary)
        EraseTemporaryPartAfterEdit(part->id);
}

}  // namespace kxdim
