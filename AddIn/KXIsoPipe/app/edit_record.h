// CIsoSSGetFilter: the record of one stretch or edit of an isometric region. It is registered as
// the document's selection filter for the edit's duration and lets every selection through
// unchanged; its fields carry what the edit took apart and what it must give back. KX_ISO_EDIT
// keeps it as the add-in's pending edit across the host commands the edit spans.
#pragma once

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/ids.h"
#include "host/editor/selection_filter.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxisopipe {

// One block reference taken apart for the edit.
struct EditedBlock {
    host::Point3d basePoint;           // the reference's insertion point
    host::ObjectId reference;          // the block reference
    host::ObjectId definition;         // its block definition
    host::Matrix3d transform;          // the inverse of the reference's block transform
    host::StringList explodedHandles;  // the entities it was exploded into
};

}  // namespace kxisopipe

class CIsoSSGetFilter : public host::SelectionFilter {
public:
    CIsoSSGetFilter();
    ~CIsoSSGetFilter() override;

    // The selection's end changes nothing.
    void OnSelectionEnd(host::Status status, unsigned flags, host::SelectionService& service,
                        host::SelectionSetName set) override;

    std::vector<kxisopipe::EditedBlock> editedBlocks;
    host::StringList hiddenEntities;        // dimensions and 45-degree signs made invisible
    host::StringList partsWithHiddenDims;   // parts whose KX_ISO_DIMLINK dimension was hidden
    host::StringList partsWithHiddenSigns;  // parts whose KX_ISO_45SIGN sign was hidden
    host::CodedList savedOsmode;            // KX_ISO_EDIT only
    host::CodedList savedAutosnap;          // KX_ISO_EDIT only
    bool savedOrthomode = false;            // KX_ISO_EDIT only
    int savedOsmodeBits = 0;                // what the region edit restores
    int savedAutosnapBits = 0;
};
