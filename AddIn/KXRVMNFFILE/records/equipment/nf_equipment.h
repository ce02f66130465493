// CNfEquipment: one equipment block of the NF export, collected into its KIKI.csv record lines:
// TURI01 (identification), TURI02 (kind code, position, orientation), KIKI021-KIKI024 (named
// dimensions), KIKI025-KIKI027 (the first three nozzles), then one TURI03 per body primitive
// (KIKI031 after each reducer), each nozzle's TURI02 and cylinders, and the extra primitives.
// Positions and sizes in centimetres, angles in degrees. The export driver constructs one per
// equipment element, keeps copies of those whose Collect succeeds, may renumber the merge kinds
// and reads their lines.
#pragma once

#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment_bodies.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment_records.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKXNFDlg;

class CNfEquipment {
public:
    // casing: 1 when the equipment's name attribute KKN2 holds "ケーシング" (kind 51).
    CNfEquipment(host::ObjectId element, CKXNFDlg& context, int casing);

    // The collect steps; 0, or -1 when the equipment is left out (an unreadable block, no kind, a
    // kind up to 41 not placed in plan, too few header items, or an entry in the context's
    // problem list: -9 system, -11 exclusion names, -13 equipment codes or parameters).
    int Collect();
    // TURI01 field 3: KK01, the system code, (KK03 for merge kinds,) KK02.
    std::wstring EquipmentCode() const { return m_header.equipmentCode; }
    // Kinds 42, 43 and 44, which the driver merges by equipment code.
    bool IsMergeKind() const;
    // The block's equipment number "%04d" and sub number "%03d"; every body primitive's sequence
    // number becomes subNumber. 0.
    int Renumber(int equipmentNumber, int subNumber);
    // Rebuilds the lines: 0; -1 TURI01, -2 TURI02, -3 KIKI021-024, -4 KIKI025-027, -5 a body
    // record too long for its layout. Only the complete records before the failing one are kept.
    // A nozzle or extra record that fails ends the lines there without a failure code.
    int WriteRecords();

    const host::StringList& Lines() const { return m_lines; }
    int LastWriteResult() const { return m_writeResult; }
    host::ObjectId Element() const { return m_element; }
    int Kind() const { return m_kind; }
    int View() const { return m_view; }
    double RotationDeg() const { return m_rotationDeg; }
    // The kind class of the kind code: 1 with nozzles, 0 without (units and fans), 2 kind 41, -1.
    int KindClass() const;
    const NfRecordBlock& Block() const { return m_block; }
    const NfEquipmentHeader& Header() const { return m_header; }
    const std::vector<NfDimension>& Dimensions() const { return m_dimensions; }
    const NfShapeList& Body() const { return m_body; }
    const std::vector<NfNozzle>& Nozzles() const { return m_nozzles; }
    const NfShapeList& Extras() const { return m_extras; }

private:
    bool Identify();
    bool ReadParameters(const wchar_t* idFormat, int last, std::vector<double>& values);
    bool FillHeader();
    void FillRecordBlock();
    std::wstring KindCode() const;
    void AppendDimensions();
    void BuildBody();
    void NumberBody();
    void BuildNozzles();
    void BuildExtras();
    kxrvmnf::NfBodyInput BodyInput() const;
    void Reject(int code);
    std::wstring Attribute(const std::wstring& id) const;

    host::ObjectId m_element;
    CKXNFDlg* m_context = nullptr;
    int m_casing = 0;
    host::StringList m_lines;
    int m_writeResult = 0;
    int m_view = 1;
    double m_elevationMm = 0.0;
    host::Point3d m_insertionMm;
    double m_rotationDeg = 0.0;
    std::vector<double> m_pm;
    std::vector<double> m_tb;
    NfEquipmentHeader m_header;
    NfRecordBlock m_block;
    std::vector<NfDimension> m_dimensions;
    NfShapeList m_body;
    std::vector<NfNozzle> m_nozzles;
    NfShapeList m_extras;
    int m_kind = 0;
};
