// CNfAttachedPart (the record writers' NfHangingRecord): an instrument (mode 0, SBNM holding
// "計装品") or a hanger piece, placed as a part (mode 1, SBNM "吊りピース" and KX_LINK kind 0) or
// made of steel members (mode 2, KKN2 "吊りピース"), collected into its record lines: TURI01
// (identification, the equipment's layout), KEIS02 or TURI02 (placement, none in mode 2), then
// KEIS03 (the instrument's box) or one TURI03 per hanger-piece primitive. Lengths are kept in
// millimetres and written in centimetres. The driver runs PrepareFloorOffset once per run.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_misc_fields.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKXNFDlg;

// One KEIS03 or TURI03 record.
struct NfAttachedPrimitive {
    std::wstring recordKind = L"TURI03  ";
    int counter1 = 1;  // the element's sequence number
    int counter2 = 0;  // the primitive's number within the element
    int counter3 = 0;
    std::wstring shape;  // "BOX ", "CYL " or "STDS"
    std::wstring memberCode, sectionText;
    host::Point3d point1, point2;  // millimetres
    host::Vector3d axis1, axis2;
    double length1 = 0.0, length2 = 0.0, length3 = 0.0, length4 = 0.0;
    bool endA = false, endB = false;
    host::Point3d endAPoint, endBPoint;
    host::Vector3d endAVector, endBVector;
};

class CNfAttachedPart {
public:
    enum Mode { kInstrument = 0, kHangerPart = 1, kHangerSteel = 2 };

    CNfAttachedPart(host::ObjectId element, CKXNFDlg& dialog, int mode);

    // 0 kept; -1 identification (too few header items, or -8 number, -9 system, -11 exclusion
    // names, -12 name codes on the dialog's problem list); -3 an instrument without connection
    // point; -4 a record of the wrong length (dropped with the record writer's note).
    int Collect();
    // Counter 1 of the placement and of every primitive; Rebuild must follow.
    void SetNumber(int n);
    // The record lines again: 0; -1 TURI01, -2 placement, -3 a shape record of the wrong length.
    int Rebuild();
    int GetRecords(host::StringList& records) const;

    const host::StringList& Lines() const { return m_lines; }
    const std::wstring& ObjectName() const { return m_objectName; }
    const std::wstring& LongName() const { return m_longName; }
    const std::vector<NfAttachedPrimitive>& Primitives() const { return m_primitives; }
    int Mode() const { return m_mode; }

private:
    void ReadAttributes();
    bool FillIdentification();
    void FillPlacement();
    bool FillInstrumentShape();
    void FillHangerPartShapes();
    void FillSteelShapes();
    void Reject(int code);

    host::ObjectId m_element;
    CKXNFDlg* m_dialog = nullptr;
    int m_mode = 0;
    int m_view = 0;
    double m_elevationMm = 0.0;
    double m_rotationDeg = 0.0;
    // Identification.
    host::StringList m_items;
    std::wstring m_codeA, m_codeB, m_kindCode, m_objectName, m_longName;
    kxrvmnf::NameSlots m_names;
    // Placement.
    std::wstring m_placementKind;
    int m_counter1 = 1;
    std::wstring m_class = L"01", m_text4, m_text8a, m_text8b;
    host::Point3d m_position;
    host::Vector3d m_axis1, m_axis2;
    std::vector<NfAttachedPrimitive> m_primitives;
    host::StringList m_lines;
};

namespace kxrvmnf {

// The hanger-piece file's lines from the kept elements in collection order: the elements of each
// repeated object name (groups in the order of their first member) numbered 1, 2, ... and
// rebuilt, all lines of the first and all but TURI01 of the others; then the lines of every
// element whose name occurs once, unchanged.
host::StringList HangerPieceFileLines(std::vector<CNfAttachedPart>& kept);

}  // namespace kxrvmnf
