// The route-dimension page CDimDlg: the settings of section ルート寸法.
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/ui/annotation_dialog.h"

#include "host/base/numbers.h"
#include "host/db/entities/arrowhead_names.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace {

namespace aids = kxwater::annotation_ids;

}  // namespace

CDimDlg::CDimDlg() : host::Dialog(kxwater::DimPageTemplate()) {}

CDimDlg::~CDimDlg() = default;

bool CDimDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    using kxwater::kRouteDimSection;
    using kxwater::WaterSetting;
    (void)m_colors.Bind(Item(aids::kColor));
    m_colors.FillColors();
    (void)m_colors.SetSelection(host::WtoI(WaterSetting(kRouteDimSection, L"色")) + 1);
    (void)m_arrows.Bind(Item(aids::kArrow));
    m_arrows.FillArrowHeads();
    (void)m_arrows.SelectArrowHead(WaterSetting(kRouteDimSection, L"矢印"));
    (void)m_arrows.RemoveArrowHead(host::arrowhead::kUserArrowheadName);
    (void)Item(aids::kTextHeight).SetText(WaterSetting(kRouteDimSection, L"文字高さ"));
    (void)Item(aids::kLeaderAngle).SetText(WaterSetting(kRouteDimSection, L"文字はなれ量"));
    (void)Item(aids::kLeaderLength).SetText(WaterSetting(kRouteDimSection, L"補助線はなれ量"));
    (void)Item(aids::kSeparator).SetText(WaterSetting(kRouteDimSection, L"矢印サイズ"));
    for (int id : {host::kIdOk, host::kIdCancel}) {
        (void)Item(id).Show(host::ShowCommand::Hide);
        (void)Item(id).Enable(false);
    }
    return true;
}

std::wstring CDimDlg::ItemText(int id) const
{
    return Item(id).Text();
}

void CDimDlg::Save()
{
    if (kxwater::Water_SaveDimSettings(*this))
        (void)host::ShowMessageBox(host::MainWindow(), L"ルート寸法環境を設定しました。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    else
        (void)host::ShowMessageBox(host::MainWindow(), L"ルート寸法環境の設定に失敗しました。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}
