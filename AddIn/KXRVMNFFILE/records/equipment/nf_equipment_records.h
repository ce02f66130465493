// The record lines of the NF equipment file (KIKI.csv): the identification record TURI01, the
// placement record TURI02, the named dimensions KIKI021-KIKI024, the nozzle summaries
// KIKI025-KIKI027, the shape record TURI03 and the reducer corners KIKI031. Every value is in
// centimetres already. Each builder gives the 512 characters and the line feed, or nullopt when a
// value too wide for its field made the record longer; the command line then names the element's
// handle and the record kind.
#pragma once

#include "AddIn/KXRVMNFFILE/records/equipment/nf_shape_primitive.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The source of every TURI02 record: of the equipment and of each nozzle.
struct NfRecordBlock {
    std::wstring recordType = L"TURI02  ";
    std::wstring equipmentNumber = L"0001";
    std::wstring subNumber = L"000";
    std::wstring reservedNumber = L"0000";
    std::wstring blockClass = L"01";
    std::wstring spareText;
    std::wstring kindCode;
    std::wstring itemText;
    host::Point3d position;
    host::Vector3d firstDirection, secondDirection;
    double tolerance = 0.0;
};

// One named dimension of KIKI021-KIKI024.
struct NfDimension {
    std::wstring name;  // two characters
    double value = 0.0;
};

// One nozzle: its TURI02 source and its two cylinders.
struct NfNozzle {
    NfRecordBlock block;
    NfShapeList cylinders;
    std::wstring nozzleKind = L"NOZZ";
    std::wstring ownerKind = L"EQP ";
    std::wstring name = L"N1      ";
    std::wstring flagP = L"P", flagE = L"E", flagPosition = L"Y", flagDirection = L"Y";
};

// The header fields of TURI01 apart from the record kind, in record order.
struct NfEquipmentHeader {
    host::StringList items;  // the 13 header items of the equipment category
    std::wstring equipmentCode;
    std::wstring drawingNumber, revision, sheet;  // KD02, KR02, KS02
    std::wstring systemCode4, systemCode3;        // columns 4 and 3 of the system table
    std::wstring kk05, kk06;
    std::array<std::wstring, 10> exclusionNames;  // the equipment code, then KK04's names
};

namespace kxrvmnf {

inline constexpr int kMaxDimensionRecords = 4;
inline constexpr int kNamesPerDimensionRecord = 8;
inline constexpr int kMaxNozzleSummaries = 3;

std::optional<std::wstring> EquipmentHeaderRecord(const NfEquipmentHeader& header,
                                                  host::ObjectId element);
// second: the kind-41 repeat with sub number "001" and class "02".
std::optional<std::wstring> PlacementRecord(const NfRecordBlock& block, bool second,
                                            host::ObjectId element);
// How many KIKI021-KIKI024 records a dimension list fills: one per eight, at most four (the
// dimensions after the 32nd are not written).
int DimensionRecordCount(std::size_t dimensions);
// Record index 0-3 (KIKI021-KIKI024) of the dimensions, eight from index * 8 on.
std::optional<std::wstring> DimensionRecord(const std::vector<NfDimension>& dimensions, int index,
                                            host::ObjectId element);
// Record index 0-2 (KIKI025-KIKI027) of the nozzle.
std::optional<std::wstring> NozzleSummaryRecord(const NfNozzle& nozzle, int index,
                                                host::ObjectId element);
// ownerTolerance: the owner block's tolerance, written for casing members only.
std::optional<std::wstring> ShapeRecord(const NfShapePrimitive& primitive,
                                        std::optional<double> ownerTolerance,
                                        host::ObjectId element);
// The eight corners; nullopt also when the primitive holds another number of points.
std::optional<std::wstring> ReducerCornersRecord(const NfShapePrimitive& reducer,
                                                 host::ObjectId element);
// Whether a primitive's shape is the reducer's ("RED ", any case).
bool IsReducer(const NfShapePrimitive& primitive);

}  // namespace kxrvmnf
