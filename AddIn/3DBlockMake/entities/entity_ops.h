// The drawing-side operations the block build and the connection points share: the records a
// new 3D equipment block carries, the point-number labels, the positions of points, waiting for a
// pick, the scan of model space, erasing an entity with its group membership and block definition,
// and the locked-layer test that guards picks. Working drawing, main thread, inside commands.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace block3d {

inline constexpr wchar_t kConnectNoLayer[] = L"_KX_ConnectNo";
// The equipment link record: kind 0 (equipment part), field 3 "0", field 5 "1".
inline constexpr wchar_t kEquipmentLink[] = L"0|||0||1|";
inline constexpr double kPointNumberHeight = 200.0;

// Sets the entity's KX_LINK data to the equipment link record.
void WriteEquipmentLink(host::ObjectId entity);

// Sets the entity's KX_ATTR data to the first record built from the master attribute CSV (scale
// 1, height 1); an entity whose CSV yields no record is left without KX_ATTR data.
void WriteMasterAttributes(host::ObjectId entity, const std::wstring& masterCsv);

// A label "1", "2", ... at each point in order, on layer "_KX_ConnectNo" (made when missing),
// height 200, left and bottom aligned at the point, colour and line weight by layer. The labels'
// ids in order (none for no points).
host::ObjectIdList DrawPointNumbers(const std::vector<host::Point3d>& points);

// Activates the drawing window, then asks for an entity with the prompt until the host answers
// success, cancel or error (an empty answer asks again); that status.
host::Status WaitForPick(const std::wstring& prompt);

// Empties ids, then appends every entity of model space, in model-space order; the count.
int ScanModelSpace(host::ObjectIdList& ids);

// The position of a point entity or the centre of a circle; 0, or -1 (position the origin) for
// any other entity and one that cannot be opened.
int PointOrCircleCenter(host::ObjectId entity, host::Point3d& position);

// Empties positions, then appends the PointOrCircleCenter of each id that has one, in order.
void PointPositions(const host::ObjectIdList& ids, std::vector<host::Point3d>& positions);

// Takes the entity out of its route group and erases it. A block reference's definition goes
// with it when nothing references the block any more. An entity that cannot be opened is left
// alone. Always 0.
int EraseWithGroup(host::ObjectId entity);

// 1 when the layer, or else the drawing's current layer, is locked: "画層 %s がﾛｯｸされています、
// 確認してください。" names it and nothing is unlocked; 0 when both are free, after the program's
// own layers are unlocked; -1 when the layer cannot be opened.
int CheckLayerLock(host::ObjectId layer);

}  // namespace block3d
