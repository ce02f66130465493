// CDimData: the working data of one run of KX_DIM_MAKE (and of KX_DIM_EDITTEXT): the measured
// items, the chain's side and parallel angle, the option states, the settings, and the chain
// dimensions that stand beside the drag's preview entities, index for index.
#pragma once

#include "AddIn/KxDim/chain/chain_geometry.h"
#include "AddIn/KxDim/chain/measured_item.h"
#include "AddIn/KxDim/settings/dim_settings.h"

#include "host/geom/extents.h"

#include <cstdint>
#include <vector>

// Bits of an option state: a point or segment was given; it is in use.
inline constexpr std::uint8_t kOptionGiven = 0x80;
inline constexpr std::uint8_t kOptionInUse = 0x01;

class CDimData {
public:
    CDimData() = default;
    virtual ~CDimData();

    host::Point3d extensionBase;  // "XO"
    std::uint8_t extensionBaseState = 0;
    host::Point3d stackStart;  // "KO"
    host::Point3d stackEnd;
    std::uint8_t stackState = 0;
    host::Point3d alignPoint;  // "JO"
    std::uint8_t alignState = 0;
    int side = kxdim::kSideAbove;
    std::vector<kxdim::MeasuredItem> items;
    host::Extents3d extents;
    double parallelDeg = 0.0;  // whole degrees; 0 horizontal or vertical by side
    kxdim::DimSettings settings;
    bool textMoveLock = false;  // KX_DIM_EDITTEXT: false lock mode, true free mode
    std::vector<std::pair<host::ObjectId, host::ObjectId>> texts;  // (text, dimension)

    std::vector<kxdim::ChainDimension> chain;  // beside the drag's entities
};
