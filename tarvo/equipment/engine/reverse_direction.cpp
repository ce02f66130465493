// The reverse button's step of the placement preview.
#include "tarvo/equipment/engine/reverse_direction.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/engine/flange_rules.h"
#include "tarvo/equipment/engine/placement_set.h"
#include "tarvo/equipment/engine/route_part_members.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_drag_update.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace tarvo::equipment {
namespace {

namespace ctl = tarvo::duct::controls;

// Carries a change of the palette's reverse button into the placement preview.
// ApplyReverseDirection reads the view from the part's drawing path, lets ChooseReverse pick the
// new view and angle, writes them to both the palette and the shared placement settings, and then
// rebuilds the drag entity. The state kept between calls is in the palette's m_update: the last
// button state handled and the version text, which each reverse works on further. The reverse
// table is read from disk anew for each change that gets that far.
constexpr int kPipeSideKind = 1;
constexpr int kPipeRoutePieceKind = 1;

std::vector<ReverseTableRow> ReadReverseTable()
{
    // A missing table file is no error: the empty table makes ChooseReverse fall back to the
    // family turns or the paired view.
    const std::wstring path = tarvo::SystemFolder() + L"\\置換反転.csv";
    if (!host::PathExists(path))
        return {};
    return ParseReverseTable(ReadSetRows(path));
}

// The first row of a view wins when the table holds several. The pointer points into the table, so
// the table must outlive it.
const ReverseTableRow* RowOf(const std::vector<ReverseTableRow>& table, int view)
{
    for (const ReverseTableRow& row : table)
        if (row.view == view)
            return &row;
    return nullptr;
}

std::wstring FittingVersion(host::ObjectId fitting)
{
    std::wstring text;
    DuctCore_GetAttrValue(fitting, L"$VER", text);
    return text;
}

// The path with "-%02d." of from made that of to.
std::wstring WithView(const std::wstring& path, int from, int to)
{
    const std::wstring old = host::Format(L"-%02d.", from);
    // Searched from the end, so that the same text in a folder name is left alone. From view 1 to
    // 2, "A-01.dxf" becomes "A-02.dxf"; a path without the old mark comes back unchanged.
    const std::size_t at = path.rfind(old);
    if (at == std::wstring::npos)
        return path;
    std::wstring changed = path;
    changed.replace(at, old.size(), host::Format(L"-%02d.", to));
    return changed;
}

}  // namespace

std::wstring ReversedVersionText(const std::wstring& kept, const std::wstring& fittingText,
                                 double turn, const std::vector<ReverseTableRow>& table)
{
    const host::StringList item = host::Split(fittingText, L",");
    const host::StringList version = host::Split(kept, L",");
    if (item.size() < 4 || version.empty())
        return kept;
    // The row is found by the view in the kept text, while turn comes from the caller's row for
    // the drawing's view, so the two turns can differ.
    const ReverseTableRow* row = RowOf(table, host::WtoI(version[0]));
    if (row == nullptr)
        return kept;
    const int g = host::WtoI(item[2]);
    double d = turn - row->turn;
    if (d < 0)
        d += 360;
    // With turn 90, a row 1 to 2 of turn 270 and fitting text "01,0.00,03,A", the difference is
    // -180, brought to 180, and the result is "02,180.00,03,A". Were the third field 02, the
    // difference would be 0.
    double difference = g == row->reversedView ? 0 : d;
    if (difference >= 360)
        difference -= 360;
    return host::Format(L"%02d,%.2lf,%02d,%s", row->reversedView, difference, g, item[3].c_str());
}

bool ApplyReverseDirection(CKikiDlg& palette, dragdata& data)
{
    const host::WindowHandle button = palette.m_reverseButton;
    if (palette.m_mode != kPipeSideKind || button.IsNull() || !button.IsEnabled())
        return false;
    const bool checked = ctl::IsChecked(button);
    if (checked == palette.m_update.reversed)
        return false;
    // Recorded before the located part is looked at, so a change seen without a located pipe part
    // is used up and does not act on a later call.
    palette.m_update.reversed = checked;
    if (data.locate.ids.empty() ||
        tarvo::RouteKindOf(data.locate.ids.front()) != kPipeRoutePieceKind)
        return false;
    const host::ObjectId fitting = data.locate.ids.front();
    const std::wstring fittingText = FittingVersion(fitting);
    // The fitting's own text only starts the kept text; later reverses go on from what the
    // previous one left.
    if (palette.m_update.reverseVersion.empty() && !fittingText.empty())
        palette.m_update.reverseVersion = fittingText;
    const double fittingAngle = GetBlockRotationById(fitting, nullptr);

    std::wstring& drawing = palette.m_partRecord.drawing;
    const int view = SuffixView(PartViewSuffix(drawing));
    const std::vector<ReverseTableRow> table = ReadReverseTable();
    if (const ReverseTableRow* row = RowOf(table, view);
        row != nullptr && !palette.m_update.reverseVersion.empty())
        palette.m_update.reverseVersion =
            ReversedVersionText(palette.m_update.reverseVersion, fittingText, row->turn, table);
    std::wstring family;
    GetRouteEndSymbolPrefix(family);
    const ReverseChoice choice =
        ChooseReverse(view, checked, fittingAngle, table,
                      tarvo::ReadOption(L"REPLACE_DIR").find(L"ON") != std::wstring::npos, family);
    KikiPlacement().currentViewNumber = choice.view;
    // The view was read from this same path above, so the old mark is still the one to replace.
    // The settings get the same path as the palette's record, which keeps both on one drawing.
    drawing = WithView(drawing, view, choice.view);
    KikiPlacement().currentPart.drawing = drawing;
    palette.m_angle = choice.angle;
    (void)palette.TransferData(false);

    CDrag* drag = palette.m_drag;
    if (drag == nullptr)
        return true;
    drag->RemoveAll(1);
    std::unique_ptr<host::Entity> entity;
    if (KikiDlg_MakePartEntity(palette, entity, palette.m_mode) == 0 && entity) {
        StylePreviewEntity(palette, *entity);
        (void)drag->Append(entity.release());
    }
    return true;
}

void InstallReverseDirection()
{
    SetReverseStep(&ApplyReverseDirection);
}

}  // namespace tarvo::equipment
