// Control ids of the equipment placement palette (template 500) and of the controls it makes at
// run time.
#pragma once

namespace tarvo::equipment::kiki {

inline constexpr int kTemplateId = 500;

inline constexpr int kOperationList = 2018;
inline constexpr int kLayerCombo = 2019;
inline constexpr int kLinetypeCombo = 2028;
inline constexpr int kColourButton = 2023;
inline constexpr int kAngleEdit = 2009;
inline constexpr int kScaleEdit = 2010;
inline constexpr int kPickedAngleEdit = 2011;
inline constexpr int kCountFrontEdit = 2012;
inline constexpr int kPitchFrontEdit = 2013;
inline constexpr int kCountDepthEdit = 2014;
inline constexpr int kPitchDepthEdit = 2015;
inline constexpr int kOffsetEdit = 2017;
inline constexpr int kHeightEdit = 2016;
inline constexpr int kDoubleLineCheck = 2026;
inline constexpr int kCentreLineCheck = 2027;
inline constexpr int kTurnLeftButton = 2021;
inline constexpr int kTurnRightButton = 2029;
inline constexpr int kGripButton = 2022;
inline constexpr int kViewButton = 2030;
inline constexpr int kPlaceButton = 2031;
inline constexpr int kEachButton = 2033;
inline constexpr int kKeepButton = 2034;
inline constexpr int kPreferButton = 402;
inline constexpr int kHeightButton = 437;
inline constexpr int kPickAngleButton = 2020;
inline constexpr int kPartContactCheck = 2032;
inline constexpr int kCountFrontSpin = 2419;
inline constexpr int kCountDepthSpin = 2420;
inline constexpr int kLeftGroup = 2024;
inline constexpr int kRightGroup = 2025;
// The labels; scripts and add-ins address the arrangement's by these ids.
inline constexpr int kOffsetLabel = 2001;  // "ｵﾌｾｯﾄ"
inline constexpr int kFrontLabel = 2002;   // "間口", blanked by "接触"
inline constexpr int kCountLabel = 2003;   // "台数"
inline constexpr int kDepthLabel = 2004;   // "奥行"
inline constexpr int kPitchLabel = 2005;   // "ﾋﾟｯﾁ"
inline constexpr int kAngleLabel = 2006;   // "角度"
inline constexpr int kScaleLabel = 2007;   // "倍率"

// Made at run time.
inline constexpr int kElEdit = 269;
inline constexpr int kFloorCombo = 265;
inline constexpr int kReverseButton = 277;

}  // namespace tarvo::equipment::kiki
