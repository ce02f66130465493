// The control ids of the extraction dialog, template 200 "データ抽出".
#pragma once

namespace extract_dialog {
inline constexpr int kResource = 200;
inline constexpr int kEquipment = 200;  // 機器
inline constexpr int kCeil = 202;       // 天井
inline constexpr int kWall = 203;       // 壁
inline constexpr int kSlab = 204;       // 床
inline constexpr int kUpCeil = 205;     // 天井内
inline constexpr int kRoutes = 211;     // 経路
inline constexpr int kPipe = 212;
inline constexpr int kDuct = 213;
inline constexpr int kWire = 214;
inline constexpr int kRack = 215;
inline constexpr int kPipeHeight = 216;  // 高さ範囲有効 of each kind
inline constexpr int kDuctHeight = 217;
inline constexpr int kWireHeight = 218;
inline constexpr int kRackHeight = 219;
inline constexpr int kPipeListCheck = 220;  // the kind's division list applies
inline constexpr int kDuctListCheck = 221;
inline constexpr int kWireListCheck = 222;
inline constexpr int kEquipmentHeight = 223;  // 高さ範囲, on group box 254
inline constexpr int kEquipmentFrom = 224;
inline constexpr int kEquipmentTo = 225;
inline constexpr int kRoute1 = 226;       // 高さ①
inline constexpr int kAttributes = 227;   // 属性, on group box 255
inline constexpr int kLayers = 228;       // その他: entities by the layer list
inline constexpr int kOtherRoutes = 229;  // その他 route kind
inline constexpr int kRoute2From = 230;
inline constexpr int kExtract = 231;  // 抽出
inline constexpr int kOtherHeight = 232;
inline constexpr int kRoute2 = 233;  // 高さ②
inline constexpr int kLayerList = 234;
inline constexpr int kWireList = 235;
inline constexpr int kPipeList = 236;
inline constexpr int kDuctList = 237;
inline constexpr int kCheckSelected = 238;
inline constexpr int kUncheckSelected = 239;
inline constexpr int kCheckAll = 240;
inline constexpr int kUncheckAll = 241;
inline constexpr int kRackList = 244;
inline constexpr int kLayerPick = 245;
inline constexpr int kLayersAsShown = 246;
inline constexpr int kRackListCheck = 247;
inline constexpr int kRoute1From = 248;
inline constexpr int kRoute1To = 249;
inline constexpr int kDestination = 250;
inline constexpr int kRoute2To = 251;
inline constexpr int kBrowse = 252;
inline constexpr int kMemberExtract = 253;  // 部材抽出
inline constexpr int kEquipmentHeightBox = 254;
inline constexpr int kAttributesBox = 255;
inline constexpr int kOriginMark = 256;  // 図面基準点
inline constexpr int kEither = 257;      // または
inline constexpr int kBoth = 258;        // かつ
}  // namespace extract_dialog
