// CPidDialog: the P&ID palette's dialog (200 "PID作図"): the three key lists and the equipment
// number box over the workbook's rows, the equipment kind, the symbol angle with its two turn
// buttons, the workbook's load and the number search, and the buttons that start route drawing
// (the host's PLINE on "_kx_l") and the two symbol commands. Main thread only.
#pragma once

#include "AddIn/KXPid/equipment/equipment_query.h"

#include "host/db/ids.h"
#include "host/ui/dialog.h"
#include "host/ui/icon.h"
#include "host/ui/tool_tip.h"

#include <string>
#include <vector>

namespace kxpid {

namespace dialog_ids {
inline constexpr int kResource = 200;
inline constexpr int kEquipNo = 200;
inline constexpr int kRoute = 201;
inline constexpr int kPlaceSymbol = 202;
inline constexpr int kRotateLeft = 203;
inline constexpr int kRotateRight = 204;
inline constexpr int kAngle = 205;
inline constexpr int kKind = 206;
inline constexpr int kKey1 = 207;
inline constexpr int kKey2 = 208;
inline constexpr int kKey3 = 209;
inline constexpr int kLoad = 210;
inline constexpr int kSearch = 211;
inline constexpr int kLineSymbol = 212;
inline constexpr int kKey1Caption = 213;
inline constexpr int kKey2Caption = 214;
inline constexpr int kKey3Caption = 215;
}  // namespace dialog_ids

class CPidDialog final : public host::Dialog {
public:
    CPidDialog();
    ~CPidDialog() override;

    bool OnInit() override;
    // Enter in the palette: nothing, so that the palette stays.
    void OnAccept() override;
    // Esc and the palette's close: what runs is cancelled and the palette hidden, its state kept.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // The four lists filled again from PidState's rows (unchanged when there are none).
    void RefreshLists();
    // The symbol angle in degrees, as the angle field last gave it.
    double Angle() const { return m_dAngle; }
    const PidLists& Lists() const { return m_lists; }
    host::ObjectIdList& PlacedIds() { return m_placedIds; }

private:
    void OnCommandFrom(int id, int code);
    void ShowLists();
    void TakeNumberText();
    // The angle field into m_dAngle; false (told) when it holds no number.
    bool TakeAngle();
    void Rotate(double byDeg);
    void Search();
    void Load();
    void StartRoute();
    void StartSymbolCommand(const wchar_t* command, bool newRun);
    void SetLoadTip();

    // The mode buttons' pictures, drawn at the start and destroyed with the dialog.
    void ShowIcons();
    std::vector<host::IconHandle> m_icons;

    host::ToolTip m_toolTip;
    PidLists m_lists;
    double m_dAngle = 0.0;
    host::ObjectIdList m_placedIds;  // the symbols of the current placement run, newest last
};

host::DialogTemplate PidDialogTemplate();

}  // namespace kxpid
