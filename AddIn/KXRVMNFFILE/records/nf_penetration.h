// CNfPenetration (the record writers' NfPenetrationRecord): one penetration block (a sleeve or
// opening for a duct, a pipe or an instrument line, attribute SBNM holding "貫通孔") collected into
// its three KANN.csv lines: KANN01 (identification), KANN02 (placement), KANN03 (shape). The
// export driver runs PrepareFloorValues once per run, constructs one per element, keeps those
// whose Collect returns 0 and joins their lines in collection order.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_misc_fields.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CKXNFDlg;

class CNfPenetration {
public:
    enum class Kind { Duct = 0, Pipe = 1, Instrument = 2 };

    struct DimensionSlot {
        std::wstring name;  // two letters, or empty
        double valueMm = 0.0;
    };

    CNfPenetration(host::ObjectId element, CKXNFDlg& dialog);

    // 0 kept; -1 bad view code, too few header items or an identification problem (-9 system,
    // -8 number, -11 exclusion names on the dialog's problem list); -2 unreadable rotation or no
    // macro number (-10 listed); -3 no connection point; -4 NK03 none of "D", "P", "K", or a
    // record of the wrong length (dropped with the record writer's note).
    int Collect();
    // Empties records, appends the lines and gives their number.
    int GetRecords(host::StringList& records) const;

    const host::StringList& Lines() const { return m_lines; }
    const std::wstring& ObjectName() const { return m_objectName; }
    const kxrvmnf::NameSlots& Names() const { return m_names; }
    const std::wstring& MacroNumber() const { return m_macroNumber; }
    const host::Point3d& ShapePoint1() const { return m_point1; }
    const host::Point3d& ShapePoint2() const { return m_point2; }

private:
    int ReadAttributes();
    bool FillIdentification();
    bool FillPlacement();
    bool FillShape();
    bool BuildRecords();
    void Reject(int code);

    host::ObjectId m_element;
    CKXNFDlg* m_dialog = nullptr;
    int m_view = 0;
    double m_elevationMm = 0.0;
    double m_rotationDeg = 0.0;
    Kind m_kind = Kind::Duct;
    std::wstring m_nkca, m_nktp, m_nksz, m_nkno, m_s011;
    DimensionSlot m_slots[5];
    double m_pm[4] = {};
    // Identification.
    host::StringList m_items;
    std::wstring m_codeA, m_codeB, m_objectName;
    kxrvmnf::NameSlots m_names;
    // Placement.
    std::wstring m_sleeveKind, m_macroNumber;
    host::Point3d m_position;
    host::Vector3d m_axis1, m_axis2, m_axis3;
    // Shape.
    host::Point3d m_point1, m_point2;
    host::Vector3d m_shapeAxis1, m_shapeAxis2;
    double m_length1 = 0.0, m_length2 = 0.0;
    host::StringList m_lines;
};
