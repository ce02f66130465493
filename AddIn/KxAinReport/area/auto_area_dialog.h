// CAutoArea, dialog 215 "エリア自動設定": the modeless list of the drawing's rooms, eight rows at a
// time, each with its tick and its area kind from the chosen database; it saves the room-to-kind
// table and starts KX_AIN_REPORT_AUTOAREA_GO. One instance per add-in; closing destroys it.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

namespace kxreport {

namespace auto_area_dialog {
inline constexpr int kResource = 215;
inline constexpr int kDatabase = 242;
inline constexpr int kScroll = 244;
inline constexpr int kTicks[] = {247, 248, 249, 250, 251, 241, 243, 246};
inline constexpr int kKinds[] = {245, 212, 213, 214, 215, 216, 217, 218};
inline constexpr int kSelectAll = 253;
inline constexpr int kSelectNone = 254;
inline constexpr int kRun = 255;
inline constexpr int kSave = 256;
inline constexpr int kPickRooms = 257;
inline constexpr int kAllRooms = 258;
}  // namespace auto_area_dialog

host::DialogTemplate AutoAreaDialogTemplate();

class CAutoArea : public host::Dialog {
public:
    explicit CAutoArea(host::Window* parent);
    ~CAutoArea() override;

    bool OnInit() override;
    void OnDismiss() override;  // closing: the window goes and every list is emptied
    host::LResult OnMessage(host::Message& m) override;

    // False when the opening found no room or no database (the dialog is then closed).
    bool Opened() const { return m_opened; }

private:
    void ChangeDatabase();
    void ShowRows();
    void TakeRowsBack();
    void SetScrollBar();
    void Scroll(unsigned code, int thumb);
    void TickAll(bool tick);
    void Run();
    void Save();
    void TakeAllRooms();
    void PickRooms();
    void CancelRoomPrompt();
    bool CollectRoomNames();

    bool m_opened = false;
};

// KX_AIN_REPORT_AUTOAREA's dialog: shown when it exists, else made and shown; null when its
// window cannot be made or its opening closed it.
CAutoArea* ShowAutoAreaDialog();
// The dialog while its window exists; null otherwise.
CAutoArea* AutoAreaDialog();
// Destroys the dialog and empties its lists (unload and the test fixtures).
void DestroyAutoAreaDialog();

}  // namespace kxreport
