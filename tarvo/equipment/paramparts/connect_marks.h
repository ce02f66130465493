// The mark the connection-point check commands draw about a part's connection point, kept as one
// temporary circle that goes on every way out of the command, and the search for the connection
// point nearest to a pick.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {
class Document;
}

namespace tarvo::paramparts {

// The radius of the mark; its colour is index 1 and its line weight 0.30 mm.
inline constexpr double kConnectMarkRadius = 100.0;

// The mark in the working drawing: Place replaces the previous one; the destructor erases it.
class ConnectMark {
public:
    ConnectMark() = default;
    ~ConnectMark();
    ConnectMark(const ConnectMark&) = delete;
    ConnectMark& operator=(const ConnectMark&) = delete;

    // Erases the previous mark and adds a new one about point to model space.
    void Place(const host::Point3d& point);
    // Erases the mark, if any.
    void Erase();
    // Lets the mark go without erasing it (its drawing cannot be reached).
    void Forget() { m_handle = {}; }
    host::Handle MarkHandle() const { return m_handle; }

private:
    host::Handle m_handle;  // kept by handle: the working drawing may change between calls
};

// The mark in a paired drawing: Place and the destructor switch to that drawing (current, locked,
// working database) and back on every path.
class PairedConnectMark {
public:
    explicit PairedConnectMark(host::Document& paired) : m_paired(paired) {}
    ~PairedConnectMark();
    PairedConnectMark(const PairedConnectMark&) = delete;
    PairedConnectMark& operator=(const PairedConnectMark&) = delete;

    host::Document& Paired() const { return m_paired; }
    // Inside a switch to the paired drawing: erases the previous mark and adds one about point.
    void PlaceInPaired(const host::Point3d& point) { m_mark.Place(point); }

private:
    host::Document& m_paired;
    ConnectMark m_mark;
};

// The part's connection points in block order (KxComn_GetConnectPoint on the connection layer);
// empty when it has none.
std::vector<host::Point3d> ConnectPointsOfPart(host::ObjectId part);

// Sets index to the connection point of the block reference nearest to point (3D distance; the
// lower index of equals). False, index untouched, when it has none.
bool GetNearestConnectIndex(host::ObjectId part, const host::Point3d& point, int& index);

}  // namespace tarvo::paramparts
