// CNfEmbedded (the record writers' NfEmbeddedRecord): one embedded plate (SBNM "埋込金物", a steel
// plate cast into concrete with its anchors) collected into its UMEK.csv lines: UMEK01 (header),
// UMEK02 (the plate's placement, "PLAT") and one UMEK03 per part: the plate, then two per anchor.
// The plate's grid comes from "\Custom\埋込金物_形状テーブル.txt", its macro number from
// "\Custom\埋込金物_内部マクロ番号テーブル.txt". The driver runs PrepareFloorValues once per run.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_misc_fields.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKXNFDlg;

struct CNfEmbeddedPart {
    std::wstring recordName = L"UMEK03  ";
    int groupNumber = 1;
    int partIndex = 1;
    int spareNumber = 0;
    std::wstring shape;     // "BOX" or "CYL"
    std::wstring partCode;  // "E010" plate, "E020" anchor part
    std::wstring size;
    host::Point3d pointA, pointB;  // millimetres
    host::Vector3d vector1, vector2;
    double dimensions[3] = {};
    host::Point3d pointC, pointD;
    bool hasC = false, hasD = false;
    host::Vector3d vectorC, vectorD;
};

class CNfEmbedded {
public:
    CNfEmbedded() = default;
    CNfEmbedded(host::ObjectId element, CKXNFDlg& dialog);

    // 0 kept; -1 dropped (a bad view or rotation, too few header items, an anchor grid the rules
    // do not cover, a record of the wrong length, or -8 NU03, -9 system, -11 NU04 names on the
    // dialog's problem list).
    int Collect();
    void SetGroupNumber(int n, int sequence);
    // 0; -1 header, -2 placement, -3 a part record of the wrong length.
    int BuildRecords();
    int GetRecords(host::StringList& records) const;
    // The element name; with replaceBlanks every blank of its first 8 characters a "-".
    std::wstring GetGroupName(int replaceBlanks) const;

    const host::StringList& Lines() const { return m_lines; }
    const std::vector<CNfEmbeddedPart>& Parts() const { return m_parts; }
    const std::wstring& PlateDigits() const { return m_plateDigits; }
    int AnchorCount() const { return m_anchors; }

private:
    bool ReadPlate();
    bool FillHeader();
    void FillPlacement();
    bool BuildParts();
    void CornerMarks(CNfEmbeddedPart& plate) const;
    void Reject(int code);
    std::wstring Attribute(const wchar_t* id) const;

    host::ObjectId m_element;
    CKXNFDlg* m_dialog = nullptr;
    // Header.
    host::StringList m_items;
    std::wstring m_elementName, m_code4, m_code3, m_plateDigits, m_nu04;
    kxrvmnf::NameSlots m_names;
    // Placement.
    int m_groupNumber = 1, m_runningIndex = 0, m_sequence = 0;
    std::wstring m_tableText, m_macroNumber, m_nusz, m_nucd, m_nutp;
    host::Point3d m_insertion;
    host::Vector3d m_vector1, m_vector2, m_vector3;
    std::vector<CNfEmbeddedPart> m_parts;
    host::StringList m_lines;
    // Plate data.
    double m_elevationMm = 0.0;
    int m_view = 0;
    double m_rotationDeg = 0.0;
    bool m_cFlag = false;
    double m_pm[8] = {};  // PM01-PM07 at 1-7
    int m_rows = 0, m_columns = 0;
    double m_corners[5] = {};  // K1-K4 at 1-4
    double m_g1 = 0.0, m_g2 = 0.0;
    int m_anchors = 0;
};

namespace kxrvmnf {

// The embedded-hardware file's lines from the kept elements in collection order: the elements
// sharing a name (GetGroupName(1)) numbered 1, 2, ... by groups in the order of their first
// element, all lines of the first and all but the header of the others; then every element of
// its own name with all its lines.
host::StringList EmbeddedFileLines(std::vector<CNfEmbedded>& kept);

}  // namespace kxrvmnf
