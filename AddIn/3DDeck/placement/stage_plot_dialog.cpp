/*
 * Gives the shared placement window the stage's outline, its own height entry and the building of
 * a stage at each placed point. The height lives twice, as the number used for building and as the
 * text shown in the edit box; typing or picking an object updates both, and a rejected entry
 * resets only the text. The outline is read from the stage settings on every request, so the
 * preview and the built stage follow the same width and depth.
 */
#include "AddIn/3DDeck/placement/stage_plot_dialog.h"

#include "AddIn/3DDeck/generation/stage_generation.h"
#include "AddIn/3DDeck/placement/stage_plot_template.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/input_checks.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "aecutil/aec_objects_core.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"

#include <cwchar>

namespace deck {

namespace {

namespace plids = plot_ids;

constexpr wchar_t kStageHeightPrompt[] = L"\n高さを設定する躯体要素を選択";
constexpr wchar_t kStageNoMemberData[] = L"\nERROR:ＡＤＴオブジェクト情報を取得できませんでした\n";
constexpr wchar_t kBadStageHeightMessage[] = L"設置高さを正しく入力して下さい。　";

// Only the text is rounded to whole units; the number behind it keeps its fraction.
std::wstring StageHeightText(double value)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%.0lf", value);
    return buffer;
}

}  // namespace

PlacementOutline StageOutline()
{
    PlacementOutline outline;
    outline.width = Stage().width;
    outline.depth = Stage().depth;
    outline.stageArcs = false;
    return outline;
}

CStagePlotDlg::CStagePlotDlg(host::Window* parent)
    : steel3d::CLadderPlotDlg(parent, StagePlotTemplate(), kStagePlotControlIds)
{
}

void CStagePlotDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(plids::kHeight, m_strHeight);
    exchange.Text(plids::kAngle, m_strAngle);
}

PlacementOutline CStagePlotDlg::Outline() const
{
    return StageOutline();
}

void CStagePlotDlg::PlaceAt(const host::Point3d& /*origin*/, double angleRad,
                            const host::Point3d& picked)
{
    // The stage is laid out unturned from its corner and turned about the picked point as a whole.
    const host::Point3d flat{picked.x, picked.y, 0};
    // The angle passed here is 0 because the matrix below does all the turning; using angleRad
    // here as well would turn the corner twice.
    const host::Point3d corner =
        Steel3D_PlacementOrigin(flat, steel3d::Placement().baseCorner, 0, Outline());
    BuildStage(corner, angleRad, host::Matrix3d::Rotation(angleRad, {0, 0, 1}, flat), m_dHeight);
}

void CStagePlotDlg::OnHeightLeft()
{
    (void)TransferData(true);
    // The text is checked before the conversion because wcstod returns 0 for text that is no
    // number, which would pass for a real height of 0.
    if (Steel3D_IsSignedDecimal(m_strHeight)) {
        m_dHeight = std::wcstod(m_strHeight.c_str(), nullptr);
        return;
    }
    // The height in use stays until a valid one is confirmed.
    (void)host::ShowMessageBox(Handle(), kBadStageHeightMessage, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    m_strHeight = L"0";
    (void)TransferData(false);
}

int CStagePlotDlg::PickInstallHeight()
{
    for (;;) {
        const host::Answer<host::Pick> pick = host::PickEntity({.prompt = kStageHeightPrompt});
        // Cancelling leaves both the height and the window's text as they are.
        if (pick.status == host::Status::Cancel)
            return 0;
        if (pick.status != host::Status::Normal)
            continue;  // a miss or an empty answer: asked again
        const host::ObjectId id = pick.value.entity;
        if (id.IsNull())
            break;
        int kind = 0;
        // A nonzero result sends the object down the solid branch; the girder measurement further
        // on is reached only with 0.
        if (aecutil::CheckObject(id, kind) != 0) {
            auto object = host::OpenForRead<host::DbObject>(id);
            const auto* solid = object ? host::Cast<host::Solid3d>(object.get()) : nullptr;
            if (solid == nullptr)
                continue;  // not a solid: asked again
            const auto extents = solid->GeomExtents();
            if (!extents)
                continue;
            // The stage is set on the highest point of the solid: with extents from 0 to 2999.6
            // the height is 2999.6 and the box shows 3000.
            m_dHeight = extents->Max().z;
            m_strHeight = StageHeightText(m_dHeight);
            break;
        }
        aecutil::GirderInfo info;
        // A failed measurement ends the pick with a message and the old height, unlike an
        // unsuitable object, which is asked for again.
        if (aecutil::MeasureGirder(id, info) != 0) {
            host::Print(kStageNoMemberData);
            break;
        }
        if (auto member = host::OpenForRead<host::AecStructuralMember>(id)) {
            // The height comes from the z of the member's end point, not from its extents.
            m_dHeight = member->End().z;
            m_strHeight = StageHeightText(m_dHeight);
        }
        break;
    }
    (void)TransferData(false);
    return 0;
}

CStagePlotDlg* StagePlotDialog()
{
    // The cast gives null both when no placement window exists and when the one present belongs to
    // another kind of object.
    return dynamic_cast<CStagePlotDlg*>(steel3d::PlotDialog());
}

}  // namespace deck
