// CAnnoModify, the modeless dialog 8000 "注記編集" of annotation editing: its buttons choose the
// edit mode and queue the editing commands, its text-size group sets height, width factor and
// rotation of many annotation texts at once, and its route-symbol button turns route signs
// round. At most one exists; KX_ANNO_ANMODIFY shows it, KX_ANNO_ATMODIFY makes it hidden. The
// editing context it holds is AnnoModify(). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"

namespace tarvo::annotation::anno_modify {
inline constexpr int kResource = 8000;
inline constexpr int kMoveAlongRoute = 8001;
inline constexpr int kSizeMode = 8002;
inline constexpr int kElevationMode = 8003;
inline constexpr int kUseMode = 8004;
inline constexpr int kDeleteMode = 8005;
inline constexpr int kValue1 = 8006;
inline constexpr int kValue2 = 8007;
inline constexpr int kValue1Label = 8008;
inline constexpr int kValue2Label = 8009;
inline constexpr int kBatchSize = 8010;
inline constexpr int kBatchElevation = 8011;
inline constexpr int kArrowReversal = 8012;
inline constexpr int kHeightChange = 8013;
inline constexpr int kSizeChange = 8014;
inline constexpr int kRotateValue = 369;
inline constexpr int kRotate = 368;
inline constexpr int kTextSize = 370;
inline constexpr int kPlaceAt = 400;
inline constexpr int kLeader = 405;
inline constexpr int kLeaderDetail = 406;
inline constexpr int kNoteDetail = 407;
inline constexpr int kLineLower = 433;
inline constexpr int kLineUpper = 434;
inline constexpr int kElevationWord = 445;
inline constexpr int kApplyHeight = 453;
inline constexpr int kApplyWidth = 278;
inline constexpr int kApplyRotation = 279;
inline constexpr int kHeightValue = 454;
inline constexpr int kWidthValue = 455;
inline constexpr int kRotationValue = 456;
inline constexpr int kTextSizeGroup = 457;
inline constexpr int kSymbolReversal = 486;
}  // namespace tarvo::annotation::anno_modify

host::DialogTemplate AnnoModifyTemplate();

class CAnnoModify : public host::Dialog {
public:
    explicit CAnnoModify(host::Window* parent = nullptr);
    ~CAnnoModify() override;

    // Reads ANNOEDIT_MULTI_SELECT, QMTOOL and TCB, sizes the window to the groups they leave
    // and fills the text-size edits from KxConfig.ini.
    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    // Enter does nothing; Escape posts "CANCELCMD" while a pick or drag runs, then hides.
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // Applies the text-size group to the annotation texts the user selects.
    void ApplyTextSize();
    // Turns the route signs the user selects round by half a turn.
    void ReverseSelectedSymbols();

    // The editing commands' side of the dialog (anno_modify_drag.cpp).
    void FocusDrawing();
    // Takes the checks, combos and value edits into the editing context.
    void TakeControlValues();
    // Fills the value edits and their labels from the loaded values (fill), or hides them.
    void ShowAnnoValues(bool fill);
    // Combo 445 from the part's elevation text, enabled; and back to blank, disabled.
    void PresetElevationWord();
    void ResetElevationWord();
    void SetMoveAlongRoute(int on);
    // Runs the move drag of the context's text with this dialog as its owner. -1 when no preview
    // could be made or the drag was cancelled.
    int RunMoveDrag();
    // Takes the picked text of a route part for KX_ANNO_ANMODROT and runs its rotation drag;
    // false (nothing run) when the pick is no text of a pipe, duct or cable-rack part.
    bool StartRotation(host::ObjectId entity, host::ObjectId part);
    // Hides the rotation combo and shows the check "経路に沿って移動" again.
    void PutAwayRotation();
    // The drag notifications of the editing drags.
    host::LResult OnDragMessage(host::Message& m);

    int multiSelect = 0;  // 1 multiple selection; 2 also the sizes of the parts' own texts
    bool elevWords = false;
    int busy = 0;

private:
    void ChooseMode(int mode);
    int AcceptMove(const host::Point3d& accepted, const host::ObjectIdList& located);
    int AcceptRotation(const host::Point3d& at, double rotationRad);
    void DeleteMovedTexts();

    int m_moveAlongRoute = 0;
    int m_leader = 0;
};

// The dialog, null while there is none.
CAnnoModify* AnnoModifyDialog();
// The dialog, made hidden when there is none; null when it cannot be made.
CAnnoModify* EnsureAnnoModifyDialog();
// Destroys the dialog (plug-in unload); the check "経路に沿って移動" is kept for the next one.
void DestroyAnnoModifyDialog();

// KX_ANNO_ANMODIFY: shows the dialog (made on first use), hidden again when another command
// starts; reads the leader settings and makes the half-arrow blocks when the option asks.
void AnnoModify_ShowCommand();
// KX_ANNO_ATMODIFY: makes the dialog hidden when there is none.
void AnnoModify_CreateCommand();

// Each entity turned by half a turn (an arc's angles, a single-line text's rotation; others are
// skipped) and its holder redrawn; nothing when the lists differ in length.
void ReverseRouteSymbols(const host::ObjectIdList& entities, const host::ObjectIdList& holders);
