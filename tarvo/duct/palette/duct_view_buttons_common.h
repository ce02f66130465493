// What the duct palette's window and button handlers share: the ids of the controls without a list
// of their own, the three sending flags of the duct commands, the refusal in a section drawing and
// the captions.
// Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

class CDuctView;

namespace tarvo::duct::buttons {

inline constexpr int kLinkedSectionButton = 235;
inline constexpr int kPlanSectionButton = 236;
inline constexpr int kFoldButton = 237;
inline constexpr int kAutoAnnotationButton = 238;
inline constexpr int kSectionSpacingEdit = 269;
inline constexpr int kAxisCheck = 277;
inline constexpr int kFoldSeparator = 373;
inline constexpr int kHatchPreview = 390;
inline constexpr int kHatchPreviewInner = 391;  // gives the preview's drawing size
inline constexpr int kRouteButton = 413;
inline constexpr int kStandButton = 414;
inline constexpr int kDirectionButton = 415;
inline constexpr int kHeightChangeButton = 422;
inline constexpr int kFLLabel = 426;
inline constexpr int kPartsButton = 428;
inline constexpr int kShapeChangeButton = 429;
inline constexpr int kDimensionButton = 432;
inline constexpr int kBatchChangeButton = 433;
inline constexpr int kDetailsButton = 434;
inline constexpr int kSizeAdviceButton = 437;
inline constexpr int kHeightChoiceButton = 438;
inline constexpr int kSectionRebuildButton = 440;
inline constexpr int kAttributeChangeButton = 441;
inline constexpr int kFloorLabel = 444;
inline constexpr int kELLabel = 445;
inline constexpr int kElbowSideCheck = 448;
inline constexpr int kTrapezoidCheck = 449;
inline constexpr int kRowSeparator = 451;
inline constexpr int kAngleLockCheck = 452;
inline constexpr int kOutletButton = 453;
inline constexpr int kEnlargeRadio = 458;
inline constexpr int kReduceRadio = 459;
inline constexpr int kEqualConnectEdit = 499;

// A busy document gets the rebuild press posted again at most this many times.
inline constexpr int kRebuildRetryLimit = 3;

// How a duct command is sent: Escape first when the document is busy, the document activated,
// the command run even while the document is not current.
struct CommandFlags {
    bool cancelFirst;
    bool activate;
    bool wrapUp;
};
inline constexpr CommandFlags kEscapeActivate{true, true, false};  // 1 1 0
inline constexpr CommandFlags kEscapeWrapUp{true, false, true};    // 1 0 1

void SendPaletteCommand(const wchar_t* command, CommandFlags flags);
// In a section drawing prints that the operation is not possible there and returns true.
bool RefuseInSectionDrawing();
// The current document's window is told it is active (after a command sent from the palette).
void ActivateDocumentWindow();
void SetCaption(CDuctView& palette, int id, const std::wstring& caption);

}  // namespace tarvo::duct::buttons

// The elbow kind the engine draws next: 0 different-size elbows, 1 same-size elbows and hoppers.
void DuctCore_SetElbowKind(int kind);
int DuctCore_GetElbowKind();

// The texts the engine writes as S100 and S117 of the pieces drawn next (customer variant RVM).
void DuctCore_SetAdvisedS100Text(const std::wstring& text);
void DuctCore_SetAdvisedS117Text(const std::wstring& text);

