// The KX_3DCPATTR record of a connection point: eleven texts, always in this order: kind
// ("配管" or "ダクト"), division, usage, type, material, W, H, D, connection height, equipment
// riser ("無" or "有") and nozzle.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <optional>
#include <string>

namespace block3d {

inline constexpr wchar_t kPointRecordApp[] = L"KX_3DCPATTR";
inline constexpr wchar_t kConnectLayer[] = L"_KX_CONNECT";
inline constexpr std::size_t kPointFields = 11;

using PointValues = std::array<std::wstring, kPointFields>;

namespace point_field {
inline constexpr std::size_t kKind = 0;
inline constexpr std::size_t kDivision = 1;
inline constexpr std::size_t kUsage = 2;
inline constexpr std::size_t kType = 3;
inline constexpr std::size_t kMaterial = 4;
inline constexpr std::size_t kWidth = 5;
inline constexpr std::size_t kHeight = 6;
inline constexpr std::size_t kDiameter = 7;
inline constexpr std::size_t kPointHeight = 8;
inline constexpr std::size_t kRiser = 9;
inline constexpr std::size_t kNozzle = 10;
}  // namespace point_field

// The record of the entity, fields it lacks read as " "; nullopt when it has none.
std::optional<PointValues> ReadPointRecord(host::ObjectId point);

// Writes the eleven values as the entity's record; false when the entity takes no data.
bool WritePointRecord(host::ObjectId point, const PointValues& values);

// The values of a point that has no record yet: eleven empty texts (working) or eleven " "
// (registered).
PointValues EmptyPointValues();
PointValues BlankPointValues();

}  // namespace block3d
