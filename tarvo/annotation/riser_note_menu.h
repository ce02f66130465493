// The riser-note menu: a small modeless window (601 "竪管注記") whose buttons send the note
// placement, leader stretch and size change commands, open the riser-note settings and start the
// arrow reversal. It owns the drags of placing and stretching; one window while the plug-in is
// loaded. Main thread only.
#pragma once

#include "tarvo/annotation/riser_note_state.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

namespace riser_menu {
inline constexpr int kResource = 601;
inline constexpr int kPlace = 500;
inline constexpr int kStretch = 501;
inline constexpr int kSizeChange = 502;
inline constexpr int kSettings = 503;
inline constexpr int kReverseArrows = 504;
inline constexpr int kExpand = 510;
inline constexpr int kSeparator = 511;
}  // namespace riser_menu

// What a leader stretch works on while its drag runs.
struct RiserStretchState {
    host::ObjectId leader;
    int leaderVertex = 0;
    int previewVertex = 1;
    bool lastVertexOffered = false;
    host::ObjectIdList members;  // the note's group less the leader
};

class CATNoteMenuDlg final : public host::Dialog {
public:
    explicit CATNoteMenuDlg(host::Window* parent);

    // The modeless window from 601 under the stored parent.
    bool Create();

    bool OnInit() override;
    void OnAccept() override {}  // Enter keeps the menu open
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    int mode = 0;  // 0 none, 1 placing a note, 2 stretching a leader
    bool dragRunning = false;
    bool pickRunning = false;
    bool leaderFinished = false;
    bool expanded = false;
    RiserStretchState stretch;
    // The note being placed: its risers in display order, their kind, and whether they stand in
    // a column (kept so that undo can restore the order the drawing reversed).
    std::vector<RiserNoteItem> risers;
    int riserKind = kRiserPipe;
    bool columnFlag = false;

private:
    void ToggleExpanded();
    void SendWhileMenuMode(const wchar_t* command) const;
    void OpenSettings();

    host::Window* m_parent;
    int m_width = 0;
    int m_fullHeight = 0;
    int m_collapsedHeight = 62;
};

// The menu window object, or null before the first menu-mode KX_ANNO_STAND.
CATNoteMenuDlg* RiserNoteMenu();
// The window object exists and has its window.
bool RiserNoteMenu_IsUp();
// Reads the settings with the menu keys, then creates or shows the menu window.
void ShowRiserNoteMenu();
// Runs the window's drag in its mode (2: the leader stretch); 0 when it ended.
int RunRiserNoteDrag(CATNoteMenuDlg& menu, const host::Point3d& start);
// Destroys the window object (the process reset).
void RiserNote_ResetMenu();

host::DialogTemplate RiserNoteMenuTemplate();
