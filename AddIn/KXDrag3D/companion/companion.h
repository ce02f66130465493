// CKxDrag3D: the add-in's hidden companion window, the drag framework's notify window. It hears
// every drag of the main plug-in, follows those of the commands in its command-mode table, saves
// and restores drawing settings around each drag, and hands the 3D work to its steps
// (companion_steps.h) at fixed places. Main thread only; one companion for the add-in's life.
#pragma once

#include "AddIn/KXDrag3D/app/palette_bindings.h"
#include "AddIn/KXDrag3D/companion/drag_edit.h"
#include "AddIn/KXDrag3D/companion/companion_steps.h"
#include "AddIn/KXDrag3D/companion/status_pane.h"
#include "AddIn/KXDrag3D/companion/step_state.h"
#include "AddIn/KXDrag3D/display/display_modes.h"
#include "AddIn/KXDrag3D/option/route3d_option.h"

#include "hostutil/commands.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/framework.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDrag;

namespace host {
class Menu;
}

namespace kxdrag3d {

// The keyword that switches a drag into 3D, and the menu entry's text that offers it.
inline constexpr wchar_t kLink3dKeyword[] = L"KX$3D";
inline constexpr wchar_t kLink3dText[] = L"３Ｄ連動";

// Context-menu ids of the companion's entries.
inline constexpr unsigned kMenuLink3d = 12000;
inline constexpr unsigned kMenuJoinMode = 12001;
inline constexpr unsigned kMenuMoveMatch = 12002;
inline constexpr unsigned kMenuMoveSelect = 12003;
inline constexpr unsigned kMenuInterference = 12004;
inline constexpr unsigned kMenuChangeShape = 20200;

// What the companion reads of the host and the main plug-in at start-up and at each drag.
struct CompanionSources {
    std::wstring settingsFile;                       // empty without the main plug-in
    std::function<std::wstring()> runningCommand{};  // empty: the main plug-in is not bound
    // Reads the palette that owns a drag (its owner window); the main plug-in's exports.
    std::function<PaletteRefs(const host::Window*)> readPalette = ReadPalette;
    // Sets a number field of that palette.
    std::function<bool(const host::Window*, PaletteField, double)> setPaletteNumber =
        SetPaletteNumber;
    // Takes a part out of that palette's list of drawn parts.
    std::function<bool(const host::Window*, host::ObjectId)> removePalettePart = RemovePalettePart;
};

// The double-click record: where the user double-clicked and what.
struct DoubleClickRecord {
    host::Point3d point;
    host::ObjectId block3d;  // the 3D block, null for a 2D entity
    host::ObjectId source;   // the 2D source
};

// The rise of a route (angle 0: none).
struct RiseState {
    double angle = 0.0;
    host::Vector3d axis;
    host::Vector3d zDirection;
    host::Point3d base;
    double baseElevation = 0.0;
    double slope = 0.0;  // degrees / 45
    double savedSnapAngle = -1.0;
    bool switchedOff = false;
    bool active = false;  // the value 2 of the drag's 3D flags: a rise is being drawn
};

class CKxDrag3D : public host::Window {
public:
    CKxDrag3D(CompanionSources sources, const Route3dOption& option);
    ~CKxDrag3D() override;

    // Makes the hidden window; false when the host refuses it.
    bool CreateHidden(host::WindowHandle parent);
    // With "ON,SYNC", puts the status-bar pane at index 1 of the application status bar when it
    // has a pane; false otherwise. The companion takes it out again when it goes.
    bool InstallStatusPane(host::StatusBar& bar);
    CSatPane& StatusPane() { return m_pane; }
    // A section drawing (summary revision text "断面図") never enters 3D drawing.
    static bool IsSectionDrawing();
    void SetSteps(std::unique_ptr<CompanionSteps> steps);
    // The two edit boxes (20005 the height, then 20006) as hidden children of parent, once;
    // false when the host refuses one.
    bool CreateEditBoxes(host::WindowHandle parent);
    // Empty until CreateEditBoxes.
    const std::vector<std::unique_ptr<CDragEdit>>& EditBoxes() const { return m_editBoxes; }
    CompanionSteps& Steps() { return *m_steps; }

    host::LResult OnMessage(host::Message& m) override;

    // The notification handlers (public for the steps that later continue them).
    long Prepare(dragdata& data);
    long Start(dragdata& data);
    long End(dragdata& data);
    long Cancel(dragdata& data);
    long Step(dragdata& data, long wParam);
    long Point(dragdata& data, long wParam);
    long Pick(dragdata& data, long ownerResult);
    long Preview(dragdata& data);

    // Context menu of a followed drag.
    host::Menu* BuildMenu(host::Menu* menu);
    void HandleMenu(unsigned id);

    const Route3dOption& Option() const { return m_option; }
    const std::vector<std::wstring>& CommandTable() const { return m_commandTable; }
    const std::wstring& SettingsFile() const { return m_sources.settingsFile; }
    int Row() const { return m_row; }
    CommandKind Kind() const { return m_kind; }
    CDrag* RunningDrag() const { return m_drag; }
    bool In3dMode() const { return m_in3dMode; }
    void SetIn3dMode(bool on) { m_in3dMode = on; }
    int& EditBoxFlag() { return m_editBoxFlag; }
    int& JoinState() { return m_joinState; }
    // After Joint: the 2D source of the route joined, then its 3D block.
    host::ObjectIdList& JoinList() { return m_joinList; }
    // The 3D block picked at the step that started 3D drawing from it.
    host::ObjectId& PickedBlock() { return m_pickedBlock; }
    int InterferenceFlag() const { return m_interference & 1; }
    int& PaneStyle() { return m_paneStyle; }
    RiseState& Rise() { return m_rise; }
    // The owning palette as last read (at the drag start, each step, point and preview).
    const PaletteRefs& Palette() const { return m_palette; }
    void ReadOwnerPalette();
    // Sets a number field of the owning palette.
    bool SetPaletteField(PaletteField field, double value);
    // Takes an erased part out of the owning palette's list (and out of the copy read of it).
    void RemovePalettePart(host::ObjectId part);
    DoubleClickRecord& DoubleClick() { return m_doubleClick; }
    const std::optional<std::wstring>& SavedLayer() const { return m_savedLayer; }
    // The entities under the cursor aperture at the last computed point, and the selection
    // function installed before the companion's own at a drag start.
    host::ObjectIdList cursorEntities;
    ApiComnSelectionFunction savedSelection = nullptr;
    // Viewport numbers of the split display (0 while none) and the current viewport.
    int viewport2d = 0;
    int viewport3d = 0;
    // The display mode last chosen by the display commands and the 2D view they saved.
    DisplaySwitch display;
    // The from-3D mode of the viewport guard (0 undecided, 1 drawing in the 3D viewport
    // allowed, 2 refused), the raw cursor point of the last computed point, the offset a typed
    // point adds to the drag's base point, and the middle button's press (TDUSRTIMER, days)
    // with the click toggle it drives.
    int fromMode = 0;
    host::Point3d cursorPoint;
    host::Vector3d pendingOffset;
    double middlePressDays = 0.0;
    bool middleClicked = false;
    // Whether the height mode was shown at the previous sample (the height entry's).
    bool heightShownAtPrevious = false;
    // The 3D steps' state of the followed drag.
    Drag3dStepState step3d;
    // -1 unset, 0 no, 1 the drag started on a route symbol of part kind 7.
    int StartOnSymbol() const { return m_startOnSymbol; }
    void SetStartOnSymbol(bool on) { m_startOnSymbol = on ? 1 : 0; }
    void ClearStartOnSymbol() { m_startOnSymbol = 0; }
    // A step of this drag built the viewport pair: its end sends Escape to the command line,
    // which ends the command whose drag it was.
    bool escapeAtDragEnd = false;

private:
    // Whether data belongs to a drag begun while another is followed.
    bool IsNested(const dragdata& data) const;
    void LookUpRow();
    void SaveLayer();
    void RestoreLayer();
    void AddRiseKeyword(CDrag& drag);

    CompanionSources m_sources;
    Route3dOption m_option;
    std::vector<std::wstring> m_commandTable;
    std::unique_ptr<CompanionSteps> m_steps;
    std::vector<std::unique_ptr<CDragEdit>> m_editBoxes;

    int m_row = -1;
    CommandKind m_kind = CommandKind::Route;
    CDrag* m_drag = nullptr;
    bool m_in3dMode = false;
    DoubleClickRecord m_doubleClick;
    RiseState m_rise;
    PaletteRefs m_palette;
    CSatPane m_pane{*this};
    host::ObjectIdList m_previewEntities;
    host::ObjectIdList m_joinList;
    host::ObjectId m_pickedBlock;
    int m_joinState = 0;
    int m_interference = 0;
    int m_editBoxFlag = 0;
    int m_startOnSymbol = -1;
    int m_paneStyle = 2;

    // Saved at a drag start, given back at its end.
    std::optional<std::wstring> m_savedLayer;
    std::optional<int> m_savedUpdateDisplay;
    std::optional<int> m_savedCmdEcho;
    bool m_restoreMButtonPan = false;
    std::optional<int> m_savedFlush;
    bool m_menuInstalled = false;
};

}  // namespace kxdrag3d
