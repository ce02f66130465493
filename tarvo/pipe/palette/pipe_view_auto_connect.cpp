// The pipe palette's part of the automatic connections: the computed vertices replayed into the
// running drag, the piece between the two bends handed to the route edit, and a flanged part a
// route starts from read as equipment while the drag runs.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

constexpr int kReplayStraightPiece = 1;
constexpr int kTwoBendConnection = 1;
constexpr double kBendPointTolerance = 0.1;
constexpr int kReplayTopReference = 0;
constexpr int kReplayCentreReference = 1;
constexpr wchar_t kRouteEditCommand[] = L"KX_ROOT_EDIT";
constexpr wchar_t kEquipmentElement[] = L"KK-001";

bool SamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return std::abs(a.x - b.x) <= kBendPointTolerance &&
           std::abs(a.y - b.y) <= kBendPointTolerance && std::abs(a.z - b.z) <= kBendPointTolerance;
}

bool IsErased(host::ObjectId id)
{
    return !host::OpenForRead<host::Entity>(id);
}

// Selects text in list id, adding it as a number first when the list lacks it, and tells the
// palette as a user's choice would.
void ChooseNumber(CPipeView& palette, int id, const std::wstring& text)
{
    const host::WindowHandle list = palette.Item(id);
    int row = ctl::FindExact(list, text);
    if (row < 0)
        row = ctl::AddNumber(list, text, 99);
    ctl::Select(list, row);
    ctl::AnnounceSelection(palette.Handle(), id, list);
}

void ChooseRow(CPipeView& palette, int id, int row)
{
    const host::WindowHandle list = palette.Item(id);
    ctl::Select(list, row);
    ctl::AnnounceSelection(palette.Handle(), id, list);
}

// The outer size (third field) of the size row named size; nullopt without such a row or field.
std::optional<double> OuterSizeOf(const CPipeView& palette, const std::wstring& size)
{
    for (const host::StringList& row : palette.m_sizeRows)
        if (!row.empty() && host::EqualCaseless(row[0], size))
            return row.size() > 2 ? std::optional<double>(host::WtoF(row[2])) : std::nullopt;
    return std::nullopt;
}

// The height of vertex z as the palette height. Between parts of different bores that a caller
// connects, a height taken from the top or bottom is moved by half the bores' difference.
void ReplayHeight(CPipeView& palette, double z)
{
    if (z == host::WtoF(palette.m_strHeight))
        return;
    const CPipeView::ContinuationRecord& record = palette.m_continuation;
    if (record.startBore != record.endBore && record.savedTcbMode != kReplayCentreReference &&
        !pipePaletteInteractive) {
        // A row without its outer size moves nothing.
        if (const std::optional<double> outer = OuterSizeOf(palette, record.endBore))
            z += (palette.m_dSizeValue2 * 0.5 - *outer * 0.5) *
                 (record.savedTcbMode != kReplayTopReference ? 1.0 : -1.0);
    }
    palette.m_strHeight = KxceComn_FormatReal(z, 2);
    ChooseNumber(palette, ids::kHeightList, palette.m_strHeight);
}

void ReplayBore(CPipeView& palette, std::size_t vertex)
{
    const CPipeView::ContinuationRecord& record = palette.m_continuation;
    if (vertex >= record.vertexBores.size())
        return;
    const std::wstring& bore = record.vertexBores[vertex];
    const host::WindowHandle sizes = palette.Item(ids::kSizeList);
    if (bore.empty() || bore == palette.m_strSize || ctl::FindExact(sizes, bore) < 0)
        return;
    palette.m_strSize = bore;
    ChooseRow(palette, ids::kSizeList, ctl::FindExact(sizes, bore));
    if (record.savedTcbMode != kReplayCentreReference)
        ChooseRow(palette, ids::kHeightReferenceList, record.savedTcbMode);
}

// A part the connection starts or ends at becomes a pick of the drag at its port.
void TakeConnectedPart(CPipeView& palette, dragdata& drag, host::ObjectId& part,
                       const std::wstring& portCode, const host::Point3d& port)
{
    const int riser = portCode == L"E" ? 1 : 0;  // a vertical port
    if (ctl::Selection(palette.Item(ids::kRiserList)) != riser)
        ChooseRow(palette, ids::kRiserList, riser);
    drag.locate.ids.push_back(part);
    drag.locate.points.push_back(port);
    part = {};
    drag.drag->SetPoint(port);
}

}  // namespace

void CPipeView_ReplayAutoPoint(dragdata* drag)
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr || drag == nullptr || drag->drag == nullptr)
        return;
    palette->m_bAutoVertex = true;
    drag->drag->DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    const std::vector<host::Point3d>& points = CDrag::GetAutoPoints();
    const std::size_t n = static_cast<std::size_t>(std::max(0, drag->drag->TransmitedCounter()));
    CPipeView::ContinuationRecord& record = palette->m_continuation;
    if (n < points.size()) {
        ReplayHeight(*palette, points[n].z);
        ReplayBore(*palette, n);
        if (!record.startPart.IsNull())
            TakeConnectedPart(*palette, *drag, record.startPart, record.startPortCode,
                              record.points[0]);
        if (n + 1 == points.size() && !record.endPart.IsNull())
            TakeConnectedPart(*palette, *drag, record.endPart, record.endPortCode,
                              record.points[1]);
        return;
    }
    if (record.endAfterReplay) {
        if (host::Document* doc = host::DocumentManager::Get().Current()) {
            host::SendOptions options;
            options.echo = false;
            (void)doc->SendString(L"\x1b", options);
        }
        return;
    }
    // The user goes on by hand, with the snap angle the drag had.
    palette->EnableReadout(*drag->drag, drag->drag->m_snapAngle);
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

void CPipeView_EditConnectPiece(CPipeView& palette)
{
    if (palette.m_nConnectionKind != kTwoBendConnection)
        return;
    for (auto it = palette.m_routeParts.rbegin(); it != palette.m_routeParts.rend(); ++it) {
        host::ObjectId piece = *it;
        if (IsErased(piece) || PipeComn_GetPartKind(piece) != kReplayStraightPiece)
            continue;
        std::vector<host::Point3d> ends;
        (void)KxComn_GetConnectPoint(piece, ends, KXLENGTH_LAYER.c_str(), nullptr);
        if (ends.size() < 2 || !SamePoint(ends[0], palette.m_bendPoints[0]) ||
            !SamePoint(ends[1], palette.m_bendPoints[1]))
            continue;
        tarvo::routeedit::RouteEditPresetValues& preset = tarvo::routeedit::RouteEditPreset();
        preset.mode = 1;
        preset.object = piece;
        preset.point = {(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2,
                        (ends[0].z + ends[1].z) / 2};
        // The level-spot flag.
        preset.firstMode =
            tarvo::ReadOption(L"PIPE_LEVEL_SPOT").find(L"ON") == std::wstring::npos ? 1 : 0;
        (void)ApiComn_sendCommand(kRouteEditCommand, true, true, false);
        return;
    }
}

bool CPipeView_TreatPartAsEquipment(CPipeView& palette, host::ObjectId part)
{
    if (!CPipeView_IsFlangedSlopeEnd(palette, part))
        return false;
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        definition = reference->BlockRecordId();
    const host::StringList element =
        hostutil::XDataStrings(definition, kKxElementApp).value_or(host::StringList{});
    palette.m_pendingElementPart = part;
    palette.m_strPendingElementName = kEquipmentElement;
    CPipeView_RestorePendingElement(palette);
    palette.m_pendingElementPart = part;
    palette.m_strPendingElementName = element.empty() ? std::wstring() : element.front();
    return true;
}
