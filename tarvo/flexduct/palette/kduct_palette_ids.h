// The control ids of the flexible-duct palette (template 11000) and the messages it answers.
#pragma once

#include "host/ui/fwd.h"

namespace tarvo::flexduct::palette_ids {

// Gives names to the numbers that tie the palette's code to its dialog template and to the
// messages sent to it. The control ids have to equal those in the template, since controls are
// looked up by them. Being inline constants, they can be included in many source files without
// clashing.
inline constexpr int kDraw = 11001;
inline constexpr int kPlacePart = 11002;
inline constexpr int kRiser = 11003;
inline constexpr int kDirection = 11004;
inline constexpr int kUp90 = 11005;
inline constexpr int kDown90 = 11006;
inline constexpr int kUp45 = 11007;
inline constexpr int kDown45 = 11008;
inline constexpr int kShapeChange = 11009;
inline constexpr int kRectHeight = 11010;
inline constexpr int kPartSize = 11011;
inline constexpr int kReplace = 11012;
inline constexpr int kDetail = 11013;
inline constexpr int kHeightPick = 11014;
inline constexpr int kRiserConnect = 11015;
inline constexpr int kAnnotation = 11016;
inline constexpr int kExpand = 11017;
// Also posted as a button click by the drag when the pointer enters the linked drawing, so the
// button and the automatic carry share one command path.
inline constexpr int kPlanSection = 11018;
inline constexpr int kLinkedSection = 11019;
inline constexpr int kSectionRebuild = 11020;
inline constexpr int kLineToggle = 11021;
inline constexpr int kKindList = 11022;
inline constexpr int kNameList = 11023;
inline constexpr int kRiserList = 11024;
inline constexpr int kShapeList = 11025;
inline constexpr int kDiameterList = 11026;
// Serves both to find the FL field and as the command id in its posted focus-loss notification.
// The numbering is not continuous: 11028, for one, has no name here.
inline constexpr int kFLList = 11027;
inline constexpr int kWidthList = 11029;
inline constexpr int kDepthList = 11030;
inline constexpr int kTypeList = 11031;
inline constexpr int kReferenceList = 11032;
inline constexpr int kMaterialList = 11033;
inline constexpr int kDiameterLabel = 11035;
inline constexpr int kWidthLabel = 11036;
inline constexpr int kDepthLabel = 11037;
inline constexpr int kFirstEtchedLine = 11041;
inline constexpr int kSecondEtchedLine = 11042;
inline constexpr int kRadiusList = 11045;
inline constexpr int kRadiusLabel = 11046;
// This id and the two after it lie outside the 11001 to 11046 run of the other controls.
inline constexpr int kSectionDirection = 265;
inline constexpr int kSectionSpacing = 269;
inline constexpr int kPartList = 2600;

// Messages: the refresh of line style and layer, a document activated, the project's kinds
// refreshed, the pop-up part list's choice and closing, the host's keep-palette query.
inline constexpr host::MessageId kRefreshRouteStyle = 0x2400;
// Handled in the same switch as the drag notifications, so its value has to differ from theirs.
inline constexpr host::MessageId kDocumentActivated = 0x4400;
inline constexpr host::MessageId kKindRefresh = 0x4401;
inline constexpr host::MessageId kPopupChoice = 0x4800;
inline constexpr host::MessageId kPopupClosed = 0x4801;
inline constexpr host::MessageId kKeepPalette = 0x7101;

}  // namespace tarvo::flexduct::palette_ids
