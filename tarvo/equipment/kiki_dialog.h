// The equipment-placement palette as the drag follow-ups talk to it: the message that places the
// palette's selected part on a picked pipe, the continuation flag its placement engine sets, and
// the index list of the parts chosen in it. The palette's pages and controls are built on this.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/framework.h"

#include <functional>
#include <vector>

class CDrag;

// lParam: a ValvePlacementRecord. The palette places its selected part on the record's pipe.
inline constexpr host::MessageId kKikiPlaceOnPipe = 0x1403;

// The user data of the valve placement drag.
struct ValvePlacementRecord {
    CDrag* drag = nullptr;
    host::ObjectId pipe;                // the picked pipe
    host::ObjectIdList pipes;           // every pipe picked in this placement, in order
    std::vector<host::Point3d> points;  // where each was picked
};

class CKikiDlg : public host::Window {
public:
    // The placement engine: places the selected part on the record's pipe; its answer is the
    // message's result.
    using PlacementEngine = std::function<host::LResult(const ValvePlacementRecord&)>;
    // A placement asked for by message: the pipe and the point it was picked at (the origin when
    // the record has no point).
    struct PlacementRequest {
        host::ObjectId pipe;
        host::Point3d point;
    };

    CKikiDlg();
    ~CKikiDlg() override;

    // Set by the placement engine while the placement is to go on after an OK; clear at start.
    bool IsContinuing() const { return m_continuing; }
    void SetContinuing(bool on) { m_continuing = on; }
    // The indexes of the parts chosen in the palette, in the order chosen.
    std::vector<int>& IndexList() { return m_indexList; }
    const std::vector<int>& IndexList() const { return m_indexList; }

    // Replaces the engine that serves kKikiPlaceOnPipe; an empty one leaves the requests kept
    // only (result 0).
    void SetPlacementEngine(PlacementEngine engine) { m_engine = std::move(engine); }
    // Every placement asked for, in order.
    const std::vector<PlacementRequest>& Placements() const { return m_placements; }

    host::LResult OnMessage(host::Message& m) override;

private:
    bool m_continuing = false;
    std::vector<int> m_indexList;
    PlacementEngine m_engine;
    std::vector<PlacementRequest> m_placements;
};
