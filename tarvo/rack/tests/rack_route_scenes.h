// The rack drawings the drag and route tests start from: each scene is built in code, saved as a
// DXF of its own and opened again as a document, so the engine meets the parts as a saved drawing
// holds them (blocks, connection marks, KX_LINK "4|..." and KX_ATTR records, route groups).
#pragma once

#include "host/db/ids.h"
#include "host/editor/document.h"

#include <filesystem>
#include <map>
#include <string>

namespace tarvo::rack::testing {

enum class RackScene {
    Equipment,      // KK-001 at (0,0), SPP1 "R,強電,幹線設備,K1,1,$S401,E", S401 1000
    Pieces,         // RTM-001 (0,0)-(5000,0), RTM-002 (5000,0)-(5000,4000), 300 x 100 at 2500
    Bends,          // RTM-001 (0,0)-(5000,0), bend RBL-001 at (5000,0), RTM-002 up from it
    Tee,            // tee RBT-001 at (5000,0), ports (4700,0), (5300,0), (5000,300)
    Cross,          // RTM-001 and cross RBC-001 at (5000,0), four ports 200 away
    RiserSection,   // riser RBS-001 at (5000,0), S401 1000, S304 -300
    FortyFiveBend,  // RTM-001 and the 45-degree bend RB45L-001 at (5000,0)
    SlopedPiece,    // RTM-001 (0,0)-(5000,0) with S402 0.5
    StackedRisers,  // risers RBS-001 (S304 1200) and RBS-002 (S304 1500) at (500,500), one group
};

// The scene's file name without extension ("rack-cross").
std::string RackSceneName(RackScene scene);

// A scene opened from its saved DXF: the document (current, its drawing the working one, locked
// by the caller) and its parts by name ("RTM-001", "group" for the route group).
struct RackSceneDrawing {
    std::filesystem::path file;
    host::Document* document = nullptr;
    std::map<std::wstring, host::ObjectId> parts;
    host::ObjectId Part(const std::wstring& name) const
    {
        const auto found = parts.find(name);
        return found == parts.end() ? host::ObjectId{} : found->second;
    }
};

// Builds the scene, writes it to folder/<name>.dxf and opens that file as a new document. The
// document is empty (and parts too) when the file could not be written or read; the test's
// expectations then fail on the missing parts.
RackSceneDrawing OpenRackScene(RackScene scene, const std::filesystem::path& folder);

}  // namespace tarvo::rack::testing
