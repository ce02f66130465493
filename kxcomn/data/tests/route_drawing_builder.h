// Builds small route drawings for tests: placed parts (each a reference to its own anonymous
// block whose KX_ELEMENT record keeps the part name), connection and length marks, KX_LINK and
// KX_ATTR records, hidden-line outlines and route groups. SampleRoute lays out one drawing whose
// answers the route tests compute by hand.
#pragma once

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kxcomn_test {

// One placed part. Points are in block coordinates; the reference goes to `at`, turned by
// `rotationDeg` about Z.
struct PartSpec {
    std::wstring name{};                         // the part name, e.g. "RT-001"
    std::vector<host::Point3d> connectMarks{};   // on the connection layer
    std::vector<host::Point3d> lengthMarks{};    // on the length layer
    std::vector<host::Point2d> hiddenOutline{};  // a closed polyline on the hidden-line layer
    std::vector<std::pair<std::wstring, host::Point3d>>
        codeLayerLines{};  // layer, line end (from 0,0)
    host::Point3d at{};
    double rotationDeg = 0;
    std::optional<int> linkKind{};  // KX_LINK "k|..." when set
    std::wstring linkRecord{};      // the whole first string, when not empty
    std::vector<std::pair<std::wstring, std::wstring>> attributes{};  // KX_ATTR ID and value
    std::wstring layer{};  // the reference's layer, "0" when empty
    struct TextSpec {
        std::wstring layer{};
        host::Point3d at{};  // block coordinates
        std::wstring text{};
    };
    std::vector<TextSpec> texts{};  // texts in the block, after the other members
    // Block references in the block after the texts, one per layer given, each on that layer
    // with one attribute (tag "SUB") on the same layer.
    std::vector<std::wstring> attributedInserts{};
    // Attributes of the placed reference (tag, value), on the reference's layer.
    std::vector<std::pair<std::wstring, std::wstring>> referenceAttributes{};
};

class RouteDrawingBuilder {
public:
    // A drawing of its own, made the host's working drawing while the builder lives.
    RouteDrawingBuilder();
    // Builds into a drawing someone else owns (a document's).
    explicit RouteDrawingBuilder(host::Database& drawing);
    ~RouteDrawingBuilder();
    RouteDrawingBuilder(const RouteDrawingBuilder&) = delete;
    RouteDrawingBuilder& operator=(const RouteDrawingBuilder&) = delete;

    host::Database& Db() { return *m_db; }

    host::ObjectId Place(const PartSpec& spec);
    // A straight route piece from a to b: connection marks at both ends, kind and width records.
    host::ObjectId Piece(const std::wstring& name, host::Point3d a, host::Point3d b,
                         std::optional<int> kind,
                         std::vector<std::pair<std::wstring, std::wstring>> attributes = {});
    // A part with its connection marks at the given world points, placed at `at`.
    host::ObjectId PartAt(const std::wstring& name, host::Point3d at,
                          const std::vector<host::Point3d>& worldMarks, std::optional<int> kind,
                          std::vector<std::pair<std::wstring, std::wstring>> attributes = {});
    // A group entered under name ("*" anonymous), members appended in order.
    host::ObjectId Group(const std::wstring& name, const host::ObjectIdList& members,
                         bool selectable = true);

private:
    void AddLayers();

    std::optional<host::Database> m_own;
    host::Database* m_db;
};

// The sample route drawing (see route_drawing_builder.cpp for the layout).
struct SampleRoute {
    // Pipe route (kind 1) in the anonymous group pipeGroup: equipment, piece, elbow, piece, tee,
    // piece.
    host::ObjectId pump, pipe1, elbow, pipe2, tee, pipe3;
    host::ObjectId pipeGroup;
    // Duct route (kind 2) in the legacy group "RTGR00003": a duct, a thin symbol on it, a side
    // air terminal beside it, a riser at its end.
    host::ObjectId duct, thinSymbol, airTerminal, riser;
    host::ObjectId ductGroup;
    // Ungrouped wiring chain (kind 3) ending at a panel with a hidden-line outline.
    host::ObjectId wire1, wire2, wire3, panel;
    // Parts without connection marks, or without records.
    host::ObjectId pieceWithLengthMarks, pieceWithoutMarks, plainBlock;
};

SampleRoute BuildSampleRoute(RouteDrawingBuilder& builder);

}  // namespace kxcomn_test
