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
inline constexpr int kOffsetLabel = 2008;
inline constexpr int kDepthLabel = 2006;

// Made at run time.
inline constexpr int kElEdit = 269;
inline constexpr int kFloorCombo = 265;
inline constexpr int kReverseButton = 277;

}  // namespace tarvo::equipment::kiki
