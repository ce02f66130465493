// The hidden-line marks drawn into a route piece's block, and the mark type in use.
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwchar>
#include <iterator>
#include <memory>
#include <utility>

namespace tarvo {
namespace {

// Builds the mark symbols in drawing coordinates and appends them to the block record of the
// piece, transformed by the inverse of its block transform. DrawHideMarks does the work: it
// settles type and style, refuses unsuitable pieces, draws one mark per pair of points and
// refreshes the piece. DrawChosenHideMarks feeds it from the stored choice, while the mark type
// kept in HideConfig is what callers fetch with GetHideMarkType and pass in themselves.
host::Vector3d MarkDirection(double angle)
{
    return {std::cos(angle), std::sin(angle), 0.0};
}

// The piece's direction cut to 0.01 degree (after 0.001 is added), in [0, 2π) before the cut.
double MarkPieceAngle(const host::Point3d& start, const host::Point3d& end)
{
    // The round trip through text rounds to two decimals: 44.996 degrees becomes 45.00. An angle
    // just under a full turn, such as 359.998, becomes 360.00, so the result can reach 2π.
    const double angle = host::AngleOf(start, end);
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%.2f", host::RadToDeg(angle) + 0.001);
    return host::DegToRad(std::wcstod(text, nullptr));
}

// Whether the piece's KX_LINK keeps it free of marks: a non-zero field before the last one (and
// for the オルムンド variant, route kind 4).
bool LinkRefusesMarks(host::ObjectId piece)
{
    // Missing or empty data does not refuse marks. Otherwise the first string is split at "|": in
    // "1|0|5|9" the field before the last is 5, so the piece is refused. A single field cannot
    // refuse through that test.
    const auto link = hostutil::XDataStrings(piece, L"KX_LINK");
    if (!link || link->empty())
        return false;
    const host::StringList fields = host::Split(link->front(), L"|");
    if (fields.size() >= 2 && host::WtoI(fields[fields.size() - 2]) != 0)
        return true;
    return Settings().ormundCustomer && !fields.empty() && host::WtoI(fields[0]) == 4;
}

// The look shared by the marks of one DrawHideMarks call, worked out once before the loop.
struct MarkStyle {
    int colorIndex = 0;
    host::LineWeight weight = host::LineWeight::W000;
    std::wstring layer;
    // Set when the caller names a layer; the mark then carries its type as extended data.
    bool withData = false;
    bool invisible = false;
};

// mark is drawn in drawing coordinates and moved into the block by toBlock.
void AppendMark(host::BlockRecord& record, std::unique_ptr<host::Entity> mark,
                const MarkStyle& style, int markType, const host::Matrix3d& toBlock)
{
    (void)mark->TransformBy(toBlock);
    (void)mark->SetColorIndex(style.colorIndex);
    (void)mark->SetLinetype(L"CONTINUOUS");
    (void)mark->SetLineWeight(style.weight);
    (void)mark->SetLayer(style.layer);
    if (style.invisible)
        (void)mark->SetVisible(false);
    // The extended data needs the id that the append returns, so it is written last and skipped
    // when the append fails.
    auto id = record.AppendEntity(std::move(mark));
    if (id && style.withData)
        (void)hostutil::WriteXDataStrings(*id, kHideMarkApp, {std::to_wstring(markType)});
}

std::unique_ptr<host::Entity> MarkLine(const host::Point3d& from, const host::Point3d& to)
{
    return std::make_unique<host::Line>(from, to);
}

}  // namespace

void DrawHideMarks(int markType, host::ObjectId piece, std::vector<host::Point3d>& points,
                   const std::optional<std::wstring>& layer)
{
    // Taking the points over at once leaves the caller's list empty on every return path below.
    std::vector<host::Point3d> marked = std::move(points);
    points.clear();
    const bool qmTool = Contains(ReadOption(L"QMTOOL"), L"ON");
    bool invisible = false;
    if (markType == kNoHideMark) {
        if (!qmTool)
            return;
        markType = 1;
        invisible = true;
    }
    if (PipeComn_PgetPartsType(piece) != 1 || marked.empty() || LinkRefusesMarks(piece))
        return;

    host::Matrix3d toBlock;
    MarkStyle style;
    {
        // The braces end this read of the piece before it is opened again further down.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return;
        // Turned and scaled pieces too: the marks go through the inverse block transform.
        toBlock = reference->BlockTransform().Inverse().value_or(host::Matrix3d());
        style.colorIndex = qmTool ? 0 : reference->ColorIndex();
    }
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    style.weight = qmTool ? host::LineWeight::W015 : host::LineWeight::W000;
    style.layer = layer ? *layer : KXHIDEMARK_LAYER;
    style.withData = layer.has_value();
    style.invisible = invisible;

    const double d = MarkPieceAngle(start, end);
    // Folds directions of the left half-plane over, so that a piece drawn either way gets the same
    // mark: 20 and 200 degrees both give 20, and 135 gives -45.
    const double f = d > host::kPi / 2 && d <= 3 * host::kPi / 2 ? d - host::kPi : d;
    double s = 1.0;
    (void)KxComn_GetScale(&s);

    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        block = reference->BlockRecordId();
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return;
    // Steps through the even indexes, the starts of the stretches: five points give marks at 0, 2
    // and 4.
    for (std::size_t k = 0; 2 * k < marked.size(); ++k) {
        const host::Point3d& p = marked[2 * k];
        switch (markType) {
        case 1: {
            // The longer half-length makes up for the slant: at 60 degrees to the piece the tick
            // still reaches s to each side, as the square tick does. With s = 1, u is about 1.155
            // and 1.155 · sin 60° = 1.
            const double u = s / std::cos(host::DegToRad(30));
            AppendMark(*record,
                       MarkLine(p + u * MarkDirection(f + host::DegToRad(60)),
                                p + u * MarkDirection(f + host::DegToRad(240))),
                       style, markType, toBlock);
            break;
        }
        case 2:
            AppendMark(*record,
                       MarkLine(p + s * MarkDirection(f + host::DegToRad(90)),
                                p + s * MarkDirection(f + host::DegToRad(270))),
                       style, markType, toBlock);
            break;
        // Two arcs of 120 degrees and radius s / 2, with centres on opposite sides of p, both pass
        // through p and bend opposite ways, which makes the S. The second ends at 420 rather than
        // 60 degrees to keep its end angle above its start angle.
        case 3: {
            const host::Vector3d normal{0, 0, 1};
            AppendMark(*record,
                       std::make_unique<host::Arc>(
                           p + (s / 2) * MarkDirection(f + host::DegToRad(60)), normal,
                           s / 2, f + host::DegToRad(120), f + host::DegToRad(240)),
                       style, markType, toBlock);
            AppendMark(*record,
                       std::make_unique<host::Arc>(
                           p + (s / 2) * MarkDirection(f + host::DegToRad(240)), normal,
                           s / 2, f + host::DegToRad(300), f + host::DegToRad(420)),
                       style, markType, toBlock);
            break;
        }
        case kFlagHideMark: {
            // The flag stands on the covered side: from the mark point towards its partner, then
            // across the piece and back to the point; the same shape whatever the layer.
            if (2 * k + 1 >= marked.size())
                break;
            const host::Point3d& q = marked[2 * k + 1];
            // a points from the partner q to p, so subtracting its direction walks from p towards
            // q. With p = (0,0), q = (10,0), s = 1 and d = 0, the tip is (1,0) and the corner
            // (1,0.5). The length is s however short the stretch is.
            const double a = std::atan2(p.y - q.y, p.x - q.x);
            // This fold differs from f: it takes directions from 3.14 up, just under π, so that a
            // piece at 180 degrees counts as 0 and its flag rises to the same side as at 0.
            const double b = (d >= 3.14 ? d - host::kPi : d) + host::DegToRad(90);
            const host::Point3d tip = p - s * MarkDirection(a);
            const host::Point3d corner = tip + (s / 2) * MarkDirection(b);
            auto flag = std::make_unique<host::Polyline>();
            for (const host::Point3d& vertex : {tip, corner, p})
                (void)flag->AddVertexAt(flag->NumVerts(), host::Point2d{vertex.x, vertex.y});
            AppendMark(*record, std::move(flag), style, markType, toBlock);
            break;
        }
        default:
            break;
        }
    }
    // The record is closed before the refresh, so the piece's block is no longer open for writing
    // when it is redrawn.
    record.Close();
    (void)RuleComn_blockRefresh(piece);
    PipeComn_UpdateDisplay();
}

// Takes the type from the stored choice, not from GetHideMarkType. Because it passes a layer, its
// marks carry extended data, unlike those drawn with nullopt.
void DrawChosenHideMarks(host::ObjectId piece, std::vector<host::Point3d>& points)
{
    const auto chosen = ReadHideChoice(kHideMarkChoice);
    if (chosen && host::WtoI(*chosen) != 0) {
        std::wstring layer;
        if (auto entity = host::OpenForRead<host::Entity>(piece))
            layer = entity->Layer();
        std::vector<host::Point3d> copy = points;
        DrawHideMarks(host::WtoI(*chosen), piece, copy, layer);
    }
    points.clear();
}

void InstallHideMarkDrawing()
{
    SetHideMarkDrawer(&DrawChosenHideMarks);
}

int GetHideMarkType()
{
    return HideConfig().currentMarkType;
}

// The number is stored unchecked. DrawHideMarks has no case for a type outside 0 to 4 and appends
// no mark for it.
void SetHideMarkType(int markType)
{
    HideConfig().currentMarkType = markType;
}

}  // namespace tarvo
