// The pieces of an isometric model that meet a piece: a candidate is connected when one of its
// connection points (point marks on the connection layer of its block) lies within 2 drawing
// units of one of the piece's, its part name is of the asked class and, when a link kind is
// asked, its KX_LINK kind is that kind or 0.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace kxisopipe {

// The world positions of the point marks on the layer (caseless) in a block reference's block,
// in the block's order; empty for anything else.
std::vector<host::Point3d> LayerPoints(host::ObjectId part, std::wstring_view layer);

// 0 with the piece's connection point nearest to point (the first of equals) and its distance;
// -1 when the piece has none.
int NearestConnectPoint(host::ObjectId piece, const host::Point3d& point, host::Point3d& nearest,
                        double& distance);

// Which part names a search takes (caseless prefixes).
enum class PartNameClass {
    Route = 1,         // "RT"
    Fitting = 2,       // "RB"
    Elbow = 3,         // "RBL"
    Tee = 4,           // "RBT"
    Equipment = 5,     // "KK"
    NotEquipment = 6,  // anything not beginning "KK"
};

// Fills connected with each connected candidate once, in the order found (the piece's points
// first, then candidate order); linkKind 0 asks no kind. False when the piece has no
// connection points.
bool FindConnectedPieces(const std::vector<host::ObjectId>& candidates, host::ObjectId piece,
                         std::vector<host::ObjectId>& connected, PartNameClass nameClass,
                         int linkKind);

// The same search over a candidate list read once: every candidate's connection points, part
// name and link kind are kept, the points in a grid of the connection distance, so that a search
// looks only at the cells around each point of the piece. For the many searches of one
// conversion over the same list.
class ConnectionIndex {
public:
    explicit ConnectionIndex(const std::vector<host::ObjectId>& candidates);
    ~ConnectionIndex();
    ConnectionIndex(const ConnectionIndex&) = delete;
    ConnectionIndex& operator=(const ConnectionIndex&) = delete;

    bool Find(host::ObjectId piece, std::vector<host::ObjectId>& connected,
              PartNameClass nameClass, int linkKind) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace kxisopipe
