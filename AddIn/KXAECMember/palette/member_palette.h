// CAECMemberDlg: the steel-member palette (dialog 102), hosted in a palette set "鋼材作図". It
// holds the next member's steel kind and size, anchor, angle and heights and, in EL mode, the
// floor and elevations; its buttons start the plug-in's commands, which read it through
// AecMember_ReadPalette. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>

namespace aecmember::palette_ids {
inline constexpr int kResource = 102;
inline constexpr int kVertical = 101;
inline constexpr int kKind = 103;
inline constexpr int kSize = 104;
inline constexpr int kAnchor = 105;
inline constexpr int kRotateLeft = 107;
inline constexpr int kRotateRight = 108;
inline constexpr int kGrating = 111;
inline constexpr int kHeightPick = 112;
inline constexpr int kMountingHeight = 113;
inline constexpr int kStartHeight = 114;
inline constexpr int kEndHeight = 115;
inline constexpr int kFloor = 116;
inline constexpr int kStartEl = 117;
inline constexpr int kEndEl = 118;
inline constexpr int kHorizontal = 119;
inline constexpr int kAngle = 120;
inline constexpr int kBentBar = 121;
inline constexpr int kGrouping = 122;
inline constexpr int kDetails = 123;
inline constexpr int kElSeparator = 124;
inline constexpr int kFloorLabel = 125;
inline constexpr int kStartElLabel = 126;
inline constexpr int kEndElLabel = 127;
}  // namespace aecmember::palette_ids

// What the drawing commands read of the palette.
struct PaletteValues {
    std::wstring kind;
    std::wstring size;  // empty when none is selected
    double angleRad = 0.0;
    double mountingHeight = 0.0;
    double startHeight = 0.0;
    double endHeight = 0.0;
    int anchor = -1;  // the justification; -1 when none is selected
    bool levelEnds = false;  // the start height equals the end height
};

class CAECMemberDlg final : public host::Dialog {
public:
    CAECMemberDlg();
    ~CAECMemberDlg() override;

    bool OnInit() override;
    // Enter keeps the palette.
    void OnAccept() override;
    // Esc and the set's close: the palette hides, keeping its values.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // Refills the size list for the selected kind and selects its first entry.
    void FillSizes();

    // The selected floor's name; empty when none is selected.
    std::wstring SelectedFloor() const;
    // The floor selector brought in line with the drawing frame's project and floor (EL mode).
    void RefreshFloors();
    // EL mode: the elevation lists from the height lists at the selected floor's elevation.
    void RecomputeEls();
    // EL mode: the partner list of the height or elevation list that changed.
    void SynchroniseLevels(int changedId);

    bool m_elMode = false;
    bool m_customerVariant = false;
    int m_precision = 8;
    std::wstring m_project;
    host::StringList m_floorNames;
    host::StringList m_storeyHeights;  // parallel to m_floorNames

private:
    void OnButton(int id);
    double SelectedFloorElevation() const;
    void Derive(int direction, const std::wstring& valueText);

    bool m_busy = false;  // a synchronisation runs: its own changes start none
};

// The palette's values; typed heights go into their lists in numeric order.
PaletteValues AecMember_ReadPalette(CAECMemberDlg& palette);
// Puts "%.0lf" of z into the mounting height's field.
void AecMember_SetMountingHeight(CAECMemberDlg& palette, double z);

namespace aecmember {

// The steel-member palette: made, hosted and shown by the first KX_ACA_PLOTMEMBER, shown again by
// the next ones while it is hidden.
void PlotMemberCommand();
// The palette while its window exists; null before the first KX_ACA_PLOTMEMBER.
CAECMemberDlg* MemberPalette();
// Destroys the palette and its set (the unload and the test fixtures).
void DestroyMemberPalette();

}  // namespace aecmember
