// CNfSupport (the record writers' NfSupportRecord): one support (category 2, "_SUPT.csv") or frame
// (category 9, "_GDAI.csv") block collected into its record lines: SUPT01/GDAI01 (header),
// SUPT02/GDAI02 (type, placement and eight key points) and one SUPT03/GDAI03 per steel member.
// The driver gives each block a kind letter: "W" a support or frame part, "G" a grating, "U" any
// other block with KX_STEEL (frames only). The export-wide support number (MiscRunState) numbers
// the members of supports and rises after each kept element.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_support_member.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKXNFDlg;

class CNfSupport {
public:
    CNfSupport() = default;
    CNfSupport(host::ObjectId element, const std::wstring& kindLetter, CKXNFDlg& dialog);

    // 0 kept. -1 a header failure (too few header items; -8 number, -9 system, -11 GA03 names on
    // the dialog's problem list) or a grating without connection points; -10 listed and -1 for no
    // macro number; -99 unreadable block, key points short of eight, a record of the wrong length.
    int Collect();
    int GetRecords(host::StringList& records) const;
    static void ResetSupportNumber();

    const host::StringList& Lines() const { return m_lines; }
    bool IsFrame() const { return m_frame; }
    const std::wstring& ElementName() const { return m_elementName; }
    const std::vector<CNfSteelMember>& Members() const { return m_members; }
    const host::Vector3d& FirstVector() const { return m_vector1; }
    const host::Vector3d& SecondVector() const { return m_vector2; }
    const host::StringList& KeyPointCodes() const { return m_keyCodes; }
    const std::vector<double>& KeyPointValues() const { return m_keyValues; }

private:
    bool ElementNameOf(std::wstring& name);
    int FillHeader();
    int FillPlacement();
    void FillVectors();
    bool FillKeyPoints();
    int BuildMembers();
    void BuildSteelMembers();
    host::Point3d PlacedPoint(const std::wstring& text, double firstEntryField2) const;
    int BuildRecords();
    void Reject(int code);
    std::wstring Attribute(const wchar_t* id) const;

    bool m_frame = false;
    host::ObjectId m_element;
    std::wstring m_kindText;
    int m_direction = 0;
    host::StringList m_lines;
    int m_memberCount = 0;
    double m_rotationDeg = 0.0, m_rotationRad = 0.0;
    std::vector<CNfSteelMember> m_members;
    CKXNFDlg* m_dialog = nullptr;
    std::wstring m_kknd;
    // Header.
    std::wstring m_headerName, m_modelName, m_elementName;
    host::StringList m_kd, m_kr, m_ks;
    host::StringList m_items;
    std::wstring m_code4, m_code3, m_nameTail;
    host::StringList m_exclusions;
    // Placement.
    std::wstring m_placementName, m_typeCode, m_macroNumber, m_classWord, m_typeCopy, m_pattern;
    host::Point3d m_insertion;
    host::Vector3d m_vector1, m_vector2;
    host::StringList m_keyCodes, m_keyMarks;
    std::vector<double> m_keyValues;
    bool m_uFlag = false, m_gFlag = false;
};

namespace kxrvmnf {

// The values of the key points: codes[i] valued by texts[i]. A plain number is read; otherwise
// the text's operands that read as 0 but are not "0" name other key points and take their values
// (0 for a name not among the codes), and the expression is evaluated from the left. A key point
// that refers back to itself, directly or through others, is 0.
std::vector<double> KeyPointValues(const host::StringList& codes, const host::StringList& texts);

}  // namespace kxrvmnf
