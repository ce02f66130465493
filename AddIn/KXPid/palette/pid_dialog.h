// CPidDialog: the P&ID palette's dialog (200 "PID作図"): the three key lists and the equipment
// number box over the workbook's rows, the equipment kind, the symbol angle with its two turn
// buttons, the workbook's load and the number search, and the buttons that start route drawing
// (the host's PLINE on "_kx_l") and the two symbol commands. Main thread only.
#pragma once

#include "AddIn/KXPid/equipment/equipment_query.h"
#include "AddIn/KXPid/symbols/symbol_records.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/icon.h"
#include "host/ui/tool_tip.h"

#include <string>
#include <vector>

struct dragdata;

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

    // Symbols (pid_dialog_symbols.cpp). The equipment values of the palette for a new symbol; a
    // number not in the number list becomes its last item, selected.
    SymbolValues TakeSymbolValues();
    // A reference of PIDSYM_SW at point, turned by the angle, on "_kx_s" with the point-symbol
    // records; its id kept for the undo, which the drag (when given) then offers. 0 placed; -1
    // no current drawing or no reference made; 1 the symbol block cannot be defined.
    int PlacePointSymbol(dragdata* drag, const host::Point3d& point);
    // The line-symbol records on the reference, "_kx_s" thawed and unlocked for them. 0.
    int AttachLineSymbolRecords(host::ObjectId reference);
    // Takes back the symbol placed last in this run: erased unless it is already, and dropped
    // from the list. Nothing for an empty list.
    void UndoLastSymbol();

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
