// The routines of the route piece rebuild, the fitting records and the pending colour that the
// round size change hands work to. The size change fills them with the engine's routines; a
// step left empty is skipped. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct {

struct RoundReworkSteps {
    // Redraws the piece through [first connection, second connection, first length, second
    // length] with firstSize as its diameter.
    std::function<int(host::ObjectId piece, const std::vector<host::Point3d>& points,
                      const std::wstring& firstSize)>
        rebuildPiece;
    // Refits the straight pieces to the fitting so their connection points meet.
    std::function<void(const host::ObjectIdList& pieces, host::ObjectId fitting)>
        refitAdjoiningPieces;
    // Applies a part's pending colour ($PCI).
    std::function<void(host::ObjectId part)> applyPendingColor;
    // Captures a piece's size, height and use texts before its rebuild and puts them back after.
    std::function<void(host::ObjectId piece)> capturePieceTexts;
    std::function<void(host::ObjectId piece)> restorePieceTexts;
    // Writes a new fitting's KX_LINK and KX_ATTR from its table (rectangular flag, material,
    // table name, S401, SSP1, S303, link list, elevation).
    std::function<void(host::ObjectId fitting, int rectangular, int material,
                       const std::wstring& tableName, const std::wstring& height,
                       const std::wstring& sizeText, const std::wstring& use,
                       const host::StringList& link, const std::wstring& elevation)>
        writeFittingRecords;
    // Layer, colour, linetype and lineweight of a block reference and its sub-entities.
    std::function<void(host::ObjectId part, const std::wstring& layer, int colour,
                       const std::wstring& linetype, int lineWeight)>
        setBlockProps;
    // The line properties of a new entity before it enters the drawing.
    std::function<void(host::Entity& entity, const std::wstring& layer,
                       const std::wstring& linetype, int lineWeight, int colour,
                       const std::wstring& memberLinetype, int memberLineWeight, int useMember)>
        setPartProps;
};

}  // namespace tarvo::duct
