// CDrag: the interactive drag every placement and routing command runs. A command builds one,
// appends preview entities, sets options and callbacks, and calls Dynamic, which shows the
// preview following the cursor, offers the lock keywords and the caller's options, lets the user
// pick objects on the way, and reports every event through the record and messages of
// drag_data.h. One drag runs at a time: the running drag, its tooltip, readout dimensions,
// automatic points and the notify window are class-wide. Main thread only.
#pragma once

#include "hostutil/drag/drag_data.h"
#include "hostutil/export.h"

#include "host/editor/jig.h"
#include "host/geom/matrix.h"
#include "host/ui/painting.h"
#include "host/ui/tool_tip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class DeviceContext;
class Window;
}  // namespace host

class CDragEntity;
class CToolTipEx;

class HOSTUTIL_API CDrag : public host::Jig {
public:
    // lockActivation nonzero: switching to another drawing is disabled for the whole drag.
    explicit CDrag(int lockActivation = 0);
    // Deletes the preview entity object and writes back the elevation the drawing had when the
    // last drag began (or when the object was made), never a fixed 0.
    ~CDrag() override;

    // Host class dictionary entry "CDrag".
    static const host::ClassInfo& desc();
    const host::ClassInfo& isA() const { return desc(); }

    // Runs a drag reporting to owner by messages. -1 at once when the preview list is empty, or
    // when the drag is cancelled or fails; 0 when the owner or an option finished it.
    int Dynamic(host::Window* owner, const wchar_t* prompt, bool subclass = false,
                host::Window* hookWindow = nullptr, double angle = 0.0, double scaleX = 1.0,
                double scaleY = 1.0, double scaleZ = 1.0);
    // Runs a drag reporting through callbacks; start is called with the record before the loop.
    int Dynamic(const wchar_t* prompt, DragIntFunc accept, DragIntFunc cancel, DragVoidFunc move,
                DragVoidFunc undo, void* userData, DragVoidFunc start, bool subclass = false,
                double angle = 0.0, double scaleX = 1.0, double scaleY = 1.0, double scaleZ = 1.0);
    // The main loop; normally called by Dynamic only.
    int Draging();
    // Tears a running drag down; normally called by Dynamic only.
    void Destruct(double angbase, int shortcutMenu);

    // Caller options: AddOption keeps one option per keyword (caseless).
    void AddOption(const wchar_t* keyword, const wchar_t* text);
    void RemoveOption(const wchar_t* keyword);
    const std::vector<DragOption>& Options() const { return m_options; }

    void Terminate();
    void SetTerminatePoint(const host::Point3d& point);
    void EnableUndo(int on) { m_undo = on; }
    void EnableBlkErase(int on) { m_blkErase = on; }
    void SetUserPrompt(int on) { m_userPrompt = on; }
    void SetDragMode(int mode) { m_dragMode = mode; }
    int GetDragMode() const { return m_dragMode; }
    void SetWnd(host::Window* owner) { m_pWnd = owner; }
    host::Window* GetWnd() const { return m_pWnd; }
    void SetFreeFunc(DragVoidFunc f) { m_freeFunc = f; }
    void SetOptionFunc(DragIntFunc f) { m_optionFunc = f; }
    void SetWinmsgFunc(DragVoidFunc f) { m_winmsgFunc = f; }
    void SetSamplerFunc(DragVoidFunc f) { m_samplerFunc = f; }
    void SetWorldDrawFunc(DragVoidFunc f) { m_worldDrawFunc = f; }
    void SetAttributesFunc(DragAttributesFunc f) { m_attributesFunc = f; }
    // A device context over the drawing view's canvas (drag_screen.cpp); null without a view.
    std::unique_ptr<host::DeviceContext> GetDC() const;
    // Invalidates and repaints the drawing view at once.
    void RedrawView() const;
    host::Matrix3d GetVMatrix() const { return m_viewMatrix; }
    int TransmitedCounter() const { return m_transmitted; }
    static host::Entity* GetXDimension();
    static host::Entity* GetYDimension();

    // Preview list (drag_entity_list.cpp).
    int Append(host::Entity* entity, const wchar_t* text = nullptr, int enabled = -1);
    int Insert(int index, host::Entity* entity);
    bool Change(int i, int j);
    void Remove(int index, int eraseBlock);
    void RemoveAll(int eraseBlock);
    host::Entity* At(int index, int* flag = nullptr, std::wstring* text = nullptr) const;
    int Length() const;
    void SetEntEnable(int index, int flag);
    void SetEntAttributes(int index, const wchar_t* text);
    void SetDrawMode(int mode);
    int GetDrawMode() const;
    void SetMirror(int mirror);
    void SetAngle(double angle);
    double GetAngle() const;
    void SetScale(double x, double y, double z);
    void SetPoint(const host::Point3d& point);
    void SetPoint(double x, double y, double z);
    host::Point3d GetPoint() const;
    CDragEntity* entity() const { return m_pEntity; }
    dragdata& Data();

    // Picking (drag_locate.cpp) and segment pickers (drag_segments.cpp).
    void SetLocate(int mode, int maxCount, const wchar_t* prompt, DragLocateTest test);
    void locateProc();
    void locateClear();
    static int GetPLinePoint(host::ObjectId polyline, host::ObjectId vertex, host::Point3d& p1,
                             host::Point3d& p2);
    static int GetPLinePoint(host::ObjectId object, const double point[3], host::Point3d& p1,
                             host::Point3d& p2);
    static int GetPLinePoint(const double point[3], host::ObjectId& newObject);
    static int GetCustomPoint(host::ObjectId object, const double point[3], host::Point3d& p1,
                              host::Point3d& p2, const host::Matrix3d& transform);

    // Locks and readout (drag_locks_setup.cpp, drag_readout.cpp).
    void DistEnabled(int on, double snapAngle, int dispMode, double delta, double distance,
                     int distContinue, const host::FontSpec* font, int showText);
    void DistContinue(int on) { m_distContinue = on; }
    void SetDispFont(const host::FontSpec& font);
    void SetDistance(double distance) { m_distance = distance; }
    void SetDelta(double x, double y);
    void SetDispMode(int mode) { m_dispMode = mode; }
    void Set3DMode(int mode) { m_3dMode = mode; }
    int Get3DMode() const { return m_3dMode; }
    void SetSnapAngle(double angle, const host::Point3d* point);
    double GetSnapAngle() const { return m_snapAngle; }
    // What a notify window reads of the running drag: the mode word, the length step of the
    // readout, its text, the lock state, the base point and angle (degrees).
    int GetDispMode() const { return m_dispMode; }
    double GetDistance() const { return m_distance; }
    const std::wstring& GetReadout() const { return m_readout; }
    int GetLockKind() const { return m_lockKind; }
    bool IsLockOn() const { return m_lockOn != 0; }
    bool HasBasePoint() const { return m_hasBasePoint != 0; }
    host::Point3d GetBasePoint() const { return m_basePoint; }
    double GetBaseAngle() const { return m_baseAngle; }
    // The owner's (or option callback's) reply to the keyword being handled, which a notify
    // window's reply replaces: a notify window that leaves the keyword alone answers this.
    int OwnerOptionReply() const { return m_ownerOptionReply; }
    void SetBaseAngle(double degrees);
    void SetBasePoint(const host::Point3d& point);
    void lineOption(const host::Point3d& p1, const host::Point3d& p2);
    static double convToAngle(double radians);
    static double convToRadian(double degrees);
    void SetTooltip(host::Point3d& out, const host::Point3d& from, const host::Point3d& to,
                    double angle);
    void SetTooltip(host::Point3d& out, const host::Point3d& from, const host::Point3d& to);
    // Draws the guide lines and readout dimensions into a context, or straight on the drawing
    // view with a dotted red pen when both are null (after repainting the view).
    void OptionDrag(host::WorldDraw* world, host::ViewportDraw* viewport);
    // Draws count points, as pixels of viewport, as a polyline with pen; dc keeps its own pen.
    static void WinDrag(host::DeviceContext& dc, int count, const host::Point3d* points,
                        int viewport, const host::Pen& pen);

    // The jig's virtuals (drag_sampler.cpp).
    host::DragStatus sampler();
    bool update();

    // Class-wide state (drag_class_state.cpp).
    static int GetDragState();
    static void InitObjID(host::ObjectId id, const host::Point3d& point, int state);
    static void GetInit(host::ObjectId* id, host::Point3d* point, int* state);
    static void scale(double value);
    static double scale();
    static void notifyWnd(host::Window* window);
    static host::Window* notifyWnd();
    static void notifyFunc(DragVoidFunc move, DragVoidFunc ok, DragVoidFunc cancel,
                           DragVoidFunc previous);
    static void notify(void* pointer);
    static void* notify();
    static void customObjFile(const wchar_t* path);
    static const std::wstring& customObjFile();
    // The text of the last point typed during the drag as the user typed it ("@0,0,300"); empty
    // when the last point was not typed.
    static const std::wstring& LastTypedText();
    static void AutoPickMode(int on);
    static void AddAuto(const host::Point3d& point, host::ObjectId id);
    static const std::vector<host::Point3d>& GetAutoPoints();
    static const host::ObjectIdList& GetAutoObjIDs();
    // Forgets the automatic points and their objects, as the end of a drag does; for a drawing
    // that takes them without running a drag loop.
    static void ClearAuto();
    // A pick waiting for its point: the next point the drag gets within 0.5 of point (typed or
    // not) picks id there, as a pick under the cursor would. For a drawing that hands its
    // automatic points to the drag as typed text, which picks nothing itself. The end of a drag
    // forgets the picks; ClearAuto leaves them.
    static void AddAutoPick(const host::Point3d& point, host::ObjectId id);
    static void ClearAutoPicks();
    // The class-wide notification functions notifyFunc installed; null where none is.
    static void GetNotifyFunc(DragVoidFunc* move, DragVoidFunc* ok, DragVoidFunc* cancel,
                              DragVoidFunc* previous);
    static host::Document* GetActiveDocument();
    static void GoFreeFunc();
    static void GoFreeFuncEx();
    // The drag running its loop, or null.
    static CDrag* Running();

    // State. The owner's handlers run nested in the loop and may read these.
    host::Window* m_pWnd = nullptr;
    int m_osmode = 0;
    int m_lockActivation = 0;
    DragIntFunc m_acceptFunc = nullptr;
    DragIntFunc m_cancelFunc = nullptr;
    DragVoidFunc m_moveFunc = nullptr;
    DragVoidFunc m_undoFunc = nullptr;
    DragVoidFunc m_freeFunc = nullptr;
    DragIntFunc m_optionFunc = nullptr;
    int m_lockKind = 0;  // 0 none, 1 angle, 2 base point, 3 line
    host::Point3d m_basePoint;
    double m_distance = 0.0;
    double m_deltaX = 0.0;
    double m_deltaY = 0.0;
    double m_snapAngle = 0.0;  // degrees
    double m_baseAngle = 0.0;  // degrees
    int m_lockOn = 0;
    int m_dispMode = 0;  // 1 distance and angle, 2 relative coordinates
    int m_3dMode = 0;
    int m_showText = 0;
    int m_userPrompt = 0;
    int m_hasBasePoint = 0;
    int m_undo = 0;
    int m_distEnabled = 0;
    int m_distContinue = 0;
    std::optional<host::FontSpec> m_pDispFont;
    CDragEntity* m_pEntity = nullptr;
    host::Point3d m_guidePoint1;
    host::Point3d m_guidePoint2;
    host::ObjectId m_lineId;
    unsigned m_history = 0;
    int m_dragMode = 0;  // 0x1 keep the user coordinate system, 0x8 the filter draws the preview
    int m_thinMin = 100;
    int m_thinStep = 10;
    int m_thinPhase = 0;
    int m_accepted = 0;
    host::Point3d m_readoutLine[2];
    std::wstring m_readout;
    host::ToolInfo m_toolInfo;
    host::Rgb m_tipColour{0xEB, 0xEB, 0xEB};
    bool m_subclass = false;
    int m_screenDrawn = 0;
    int m_blkErase = 1;
    std::vector<int> m_keywords;  // jig statuses of the keywords of the current prompt
    host::ObjectIdList m_tempIds;
    int m_transmitted = 0;
    int m_autoSent = 0;
    std::vector<DragOption> m_options;
    CToolTipEx* m_pToolTip = nullptr;
    double m_restoreElevation = 0.0;
    double m_elevation = 0.0;
    host::Matrix3d m_viewMatrix;
    DragVoidFunc m_winmsgFunc = nullptr;
    DragVoidFunc m_samplerFunc = nullptr;
    DragVoidFunc m_worldDrawFunc = nullptr;
    DragAttributesFunc m_attributesFunc = nullptr;
    int m_ownerOptionReply = 0;

    // The two option prompt texts (with and without correction angle), shared by all drags.
    static std::wstring& OptionPrompt(bool withCorrectionAngle);
    // The prompt of the current pass (see Draging).
    std::wstring BuildPrompt() const;
    // The keyword list of the current pass; fills m_keywords.
    std::wstring BuildKeywords();

protected:
    host::DragStatus Sample() override { return sampler(); }
    bool UpdatePreview() override { return update(); }
    host::Entity* PreviewEntity() override;

private:
    friend class CDragInputPointFilter;
    struct RunState;  // what one Dynamic changed and must restore
    // The arguments both forms of Dynamic share; false, nothing set, for an empty preview list.
    bool TakeArguments(const wchar_t* prompt, bool subclass, double angle, double scaleX,
                       double scaleY, double scaleZ);
    int RunDynamic(bool windowForm, host::Window* hookWindow, DragVoidFunc start);
    void ArmShared(bool withFont);  // tooltip, filter, OSMODE, SHORTCUTMENU, readout dimensions
    int PointStep(host::DragStatus status, bool& endLoop);
    int KeywordStep(int status, bool& endLoop);
    bool HandleLockKeyword(int status);
    void UpdateTooltip();
    void UpdateLocks(host::Point3d& p, bool typed);
    void DrawGuidesOnScreen(const host::Point3d* points, int count);
    bool PickAtAcceptedPoint(bool& nextPass);
    bool ConsumeInitialObject();
    bool ConsumeAutomaticPoint(bool& nextPass);

    std::unique_ptr<RunState> m_run;
};
