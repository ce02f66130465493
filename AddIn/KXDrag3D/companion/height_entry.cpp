#include "AddIn/KXDrag3D/companion/height_entry.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/option/number_text.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"
#include "host/ui/frame_window.h"
#include "host/ui/window_handle.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace kxdrag3d {
namespace height_entry {

constexpr int kSegmentKind = 1;
constexpr int kRiserSymbolKind = 7;
constexpr int kBranchKind = 3;
constexpr int kBoxBelowCursor = 12;
constexpr int kBoxWidth = 80;
constexpr int kBoxHeight = 18;
constexpr wchar_t kSquareDuct[] = L"角ダクト";
constexpr wchar_t kJunctionConnectShape[] = L"Shape2";
// Riser styles as the height from a picked riser decides them: the route leaves the riser at
// its top or at its bottom; for duct commands also the palette's styles of those ends.
constexpr int kLeavesAtTop = 1;
constexpr int kLeavesAtBottom = 2;
constexpr int kDuctUp = 0;
constexpr int kDuctMiddle = 1;
constexpr int kSquareDuctDownOnJunction = 3;
constexpr int kSquareDuctDownDirect = 4;
constexpr int kPipeCentre = 0;

bool IsCableRackRow(int row)
{
    return row == 4 || row == 5;
}

bool IsDuctRow(int row)
{
    return row == 2 || row == 3;
}

double AttributeNumber(host::ObjectId id, const wchar_t* attribute)
{
    CAttributeData attributes;
    return std::wcstod(attributes.GetValueAttID(id, attribute).c_str(), nullptr);
}

// The parts joined to the riser in its route group.
host::ObjectIdList ConnectedParts(host::ObjectId riser)
{
    int kind = 0;
    if (RootComn_GetBlockRootKind(riser, kind) != 0 || kind < 0)
        kind = 0;
    host::ObjectIdList connected;
    (void)RuleComn_getGroupRootIDs(riser, connected, 0, kind);
    return connected;
}

// A duct palette's style for a route leaving a riser at its top or bottom: up, or down (a
// square duct down by its connect shape).
int DuctRiserStyle(int leaves, const PaletteRefs& palette)
{
    if (leaves == kLeavesAtTop)
        return kDuctUp;
    if (palette.shape == kSquareDuct)
        return palette.connectShape == kJunctionConnectShape ? kSquareDuctDownOnJunction
                                                             : kSquareDuctDownDirect;
    return leaves;
}

// The riser style of a route drawn from the riser standing at height foot with length rise
// (S401, S304): with one part joined to it, the route leaves at the end away from that part,
// whose height goes into height; otherwise it joins the riser's middle and height stays.
int RiserStyleFromJoin(const CKxDrag3D& companion, host::ObjectId riser, double foot, double rise,
                       double& height)
{
    const bool duct = IsDuctRow(companion.Row());
    const host::ObjectIdList connected = ConnectedParts(riser);
    if (connected.size() != 1)
        return duct ? kDuctMiddle : kPipeCentre;
    const double otherEnd = foot + rise;  // below the foot when rise < 0
    const double joined = AttributeNumber(connected.front(), L"S401");
    int leaves = 0;
    double from = foot;
    if (std::abs(otherEnd - joined) > std::abs(foot - joined)) {
        leaves = rise <= 0 ? kLeavesAtBottom : kLeavesAtTop;
        from = otherEnd;
    } else {
        leaves = rise >= 0 ? kLeavesAtBottom : kLeavesAtTop;
    }
    height = from;
    return duct ? DuctRiserStyle(leaves, companion.Palette()) : leaves;
}

// Cable racks: the height is not entered while the drag's pieces end at a branch (the walk from
// the second-last piece backwards stops at the first block that is no segment or symbol).
bool EndsAtBranch(const dragdata& data)
{
    for (int i = static_cast<int>(data.entities.size()) - 2; i >= 0; --i) {
        const host::Entity* entity = data.entities[static_cast<std::size_t>(i)];
        if (host::Cast<host::BlockReference>(entity) == nullptr)
            continue;
        const int kind = KxComn_GetRootType({}, entity);
        if (kind != kSegmentKind && kind != kRiserSymbolKind)
            return kind == kBranchKind;
    }
    return false;
}

void ShowBoxAtCursor(CDragEdit& box, int height)
{
    const host::WindowHandle handle = box.Handle();
    (void)handle.SetText(host::Format(L"%d", height));
    host::PointPx at = host::LastMessagePos();
    if (const host::WindowHandle frame = host::MainWindow(); !frame.IsNull())
        at = frame.ToClient(at);
    (void)handle.Place(
        {at.x, at.y + kBoxBelowCursor, at.x + kBoxWidth, at.y + kBoxBelowCursor + kBoxHeight});
    (void)handle.Show(host::ShowCommand::Show);
    box.SetSel(0, -1);
}

void WritePaletteHeight(CKxDrag3D& companion, int height)
{
    (void)companion.SetPaletteField(PaletteField::Height, static_cast<double>(height));
}

}  // namespace height_entry

double SnapHeight(double base, double z, double step)
{
    if (step == 0.0)
        return z;
    const double steps = std::abs(base - z) / step;
    const double whole = std::floor(steps);
    const double n = steps - whole >= 0.5 ? whole + 1.0 : whole;
    return base > z ? base - n * step : base + n * step;
}

void SampleHeight(CKxDrag3D& companion, dragdata& data)
{
    using namespace height_entry;
    CDrag* drag = data.drag;
    Drag3dStepState& state = companion.step3d;
    bool heightMode = companion.EditBoxFlag() == 1 && !state.readoutShownAtPrevious;
    if (heightMode && IsCableRackRow(companion.Row()) && EndsAtBranch(data))
        heightMode = false;
    const auto& boxes = companion.EditBoxes();
    const host::ObjectId last = companion.Palette().Newest();
    if (heightMode) {
        if (!companion.heightShownAtPrevious) {
            state.baseHeight = companion.Palette().height;
            state.savedOrthoMode = host::GetVarInt(L"ORTHOMODE");
        }
        // Not a front or side view: the height moves along the view, so keep it orthogonal.
        if (drag != nullptr && std::abs(std::abs(drag->GetVMatrix()(1, 2)) - 1.0) > 1e-12 &&
            host::GetVarInt(L"ORTHOMODE") == 0)
            (void)host::SetVarInt(L"ORTHOMODE", 1);
        double z = data.samplePoint.z;
        if (drag != nullptr && !last.IsNull() && KxComn_GetRootType(last, nullptr) == kSegmentKind)
            z = SnapHeight(state.baseHeight, z, drag->m_deltaX);
        state.heightEntered = static_cast<int>(std::trunc(z));
        if (drag != nullptr)
            drag->m_readout = host::Format(L"(%.2lf)", static_cast<double>(state.heightEntered));
        if (!boxes.empty())
            ShowBoxAtCursor(*boxes.front(), state.heightEntered);
    } else {
        if (!boxes.empty()) {
            const host::WindowHandle box = boxes.front()->Handle();
            // The user is typing the height into the box.
            if (host::FocusedWindow() == box)
                return;
            if (box.IsVisible())
                (void)box.Show(host::ShowCommand::Hide);
            state.heightEntered = static_cast<int>(std::wcstol(box.Text().c_str(), nullptr, 10));
        }
        if (companion.heightShownAtPrevious) {
            if (state.savedOrthoMode) {
                (void)host::SetVarInt(L"ORTHOMODE", *state.savedOrthoMode);
                state.savedOrthoMode.reset();
            }
            WritePaletteHeight(companion, state.heightEntered);
        }
    }
    companion.heightShownAtPrevious = heightMode;
}

void HeightFromPickedPart(CKxDrag3D& companion, dragdata& data)
{
    host::ObjectId source;
    if (KXComn_isKX3DID(companion.PickedBlock(), &source, nullptr) != 0 || source.IsNull())
        return;
    const double a = height_entry::AttributeNumber(source, L"S401");
    const double b = height_entry::AttributeNumber(source, L"S304");
    const double d = a + b;
    double e = (d + a) / 2.0;
    if (data.drag != nullptr) {
        // Seen from the side the cursor's own height counts.
        const host::Matrix3d view = data.drag->GetVMatrix();
        if (std::abs(view(2, 0)) == 1.0 || std::abs(view(2, 1)) == 1.0)
            e = data.samplePoint.z;
    }
    if (companion.Palette().riserStyle) {
        const int style = height_entry::RiserStyleFromJoin(companion, source, a, b, e);
        (void)companion.SetPaletteField(PaletteField::RiserStyle, static_cast<double>(style));
    }
    height_entry::WritePaletteHeight(companion, static_cast<int>(std::trunc(e)));
    companion.ClearStartOnSymbol();
}

bool SetPaletteHeight(CKxDrag3D& companion, double& number)
{
    if (!companion.Palette().bound)
        return false;
    const std::wstring text = NumberText(number, kSettingsPrecision, companion.SettingsFile());
    number = std::wcstod(text.c_str(), nullptr);
    const std::wstring current =
        NumberText(companion.Palette().height, kSettingsPrecision, companion.SettingsFile());
    if (text != current)
        (void)companion.SetPaletteField(PaletteField::Height, number);
    return true;
}

}  // namespace kxdrag3d
