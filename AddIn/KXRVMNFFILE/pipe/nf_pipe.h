// CNfPipe: one pipe block of the NF export (a pipe segment, a riser symbol or a fitting) with the
// texts and numbers of its three records: PIPE01 (line header), PIPE02 (element record) and
// PIPE03 (connection record, four slots). The collect step reads the block; the line conversion
// then groups, turns and completes the elements through the setters below, and the formatters
// write them. A plain value type: the export keeps the elements by value in one list.
//
// Slot 0 is the first end and slot 1 the centre; for a tee slot 2 is the branch and slot 3 the
// second end, for every other type slot 2 is the second end and slot 3 stays empty.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

class CKXNFDlg;

// PIPE01 texts, in their storage order.
struct NfPipeHeaderTexts {
    std::wstring recordName, modelName, lineName, drawingNumber, kd02, revision, kr02,
        sheetNumber, ks02, userName, userId, createdOn, updatedOn, plantAbbreviation, subModel;
    std::wstring systemCode4;  // fourth column of the system table, trimmed once named
    std::wstring systemCode3;  // third column
    std::wstring lineNumber;   // S037 as "%04d"
    std::wstring plantName, buildingName, floorName, areaName, elementName;
    std::wstring exclusionText;  // NF03 as typed; never written
    std::array<std::wstring, 10> exclusions;
};

// PIPE02 fields.
struct NfPipeElementFields {
    std::wstring recordName, modelName, lineName;
    int sequence = 0, previousSequence = 0;
    std::wstring incomingCode, type, sizeText;
    double outsideDiameter = 0.0, valveAngle = 0.0, bendRadius = 0.0;
    std::wstring elementName, valveNumber, valveCode, jointLetter;
    double s467Mark = 0.0, tolerance = 0.0;
    std::wstring unitLetter, branchMark, branchEndMark, endCode1, endCode2;
    double spare = 0.0;
    std::wstring ad02, ad03, ad05, ad06, ad07;
};

// PIPE03 fields: positions in drawing units, vectors, codes of three characters.
struct NfPipeSlots {
    std::wstring recordName;
    std::array<host::Point3d, 4> points{};
    std::array<host::Vector3d, 4> directions{};
    std::array<host::Vector3d, 4> references{};
    std::array<std::wstring, 4> codes;
};

namespace kxrvmnf {
inline constexpr wchar_t kPipeType[] = L"PIPE";
inline constexpr wchar_t kTeeType[] = L"TEE ";
// Element kinds from the part name.
inline constexpr int kPipeSegment = 1;
inline constexpr int kRiserSymbol = 2;
inline constexpr int kOtherPart = 0;
}  // namespace kxrvmnf

class CNfPipe {
public:
    CNfPipe() = default;
    CNfPipe(host::ObjectId objectId, CKXNFDlg* dialog);

    // Reads the block (attributes, header, element and connection records): 0 when the element
    // is kept, -1 when it is dropped (problems the user must see are on the dialog's list).
    int Collect();

    // The three records, 512 characters and a line feed; empty when one came out at another
    // length (the foundations' note names the block then).
    std::wstring FormatLineHeader() const;
    std::wstring FormatElementRecord() const;
    std::wstring FormatConnectionRecord() const;

    host::ObjectId GetObjectId() const { return m_objectId; }
    CKXNFDlg* Dialog() const { return m_dialog; }
    std::wstring GetType() const { return element.type; }
    bool IsTee() const { return element.type == kxrvmnf::kTeeType; }
    bool IsPipe() const { return element.type == kxrvmnf::kPipeType; }
    int GetKind() const { return kind; }
    int GetAttitude() const { return attitude; }
    double GetSlope() const { return slope; }
    double GetRotation() const { return rotation; }
    int GetLineNumber() const;
    bool IsGrouped() const { return grouped; }
    int GetConnectionCount() const { return connectionCount; }
    std::wstring GetSizeText() const;
    double GetOutsideDiameter() const;
    std::wstring GetOutgoingCode() const { return element.endCode2; }
    std::wstring GetExclusionText() const { return header.exclusionText; }
    host::Vector3d GetDirection(int slot) const;
    host::Vector3d GetReference(int slot) const;
    // Slots 0, 3, 2 for a tee, 0, 2 otherwise; the count.
    int GetEndPoints(std::vector<host::Point3d>& points) const;
    // Slots 0, 1, 2, and 3 for a tee; the count.
    int GetAllPoints(std::vector<host::Point3d>& points) const;
    std::vector<host::Point3d> EndPoints() const;
    // The line name; with replaceBlanks 1 every blank of its first 8 characters is a "-".
    std::wstring GetLineFileName(int replaceBlanks) const;

    void SetGrouped() { grouped = true; }
    bool SetConnectionCount(int n);
    void SetSequence(int sequence, int previous);
    void SetIncomingCode(std::wstring_view text) { element.incomingCode = text; }
    void SetSizeText(std::wstring_view text) { element.sizeText = text; }
    void SetOutsideDiameter(double value) { element.outsideDiameter = value; }
    void SetValveAngle(double degrees) { element.valveAngle = degrees; }
    bool SetBranchNumber(int n);
    void MarkBranchEnd() { element.branchEndMark = L"EBCH"; }
    void SetEndCodes(std::wstring_view code1, std::wstring_view code2, int swap);
    bool SetConnectionCode(int index, std::wstring_view text);
    bool SetPoint(int end, const host::Point3d& point);
    void SwapPoints(int mode);
    void SetDirection(int slot, const host::Vector3d& vector);
    void SetReference(int slot, const host::Vector3d& vector);
    void SetExclusion(int index, std::wstring_view text);
    void RebuildElementName();

    // The record fields, open to the line conversion's setters above and to the formatters.
    NfPipeHeaderTexts header;
    NfPipeElementFields element;
    NfPipeSlots slots;
    std::wstring nameBase;  // NF02, the first piece of the element name
    int kind = 0;           // kxrvmnf::kPipeSegment, kRiserSymbol, kOtherPart; -1 no part name
    int attitude = 0;       // KX_LINK field 5
    double elevation = 0.0, slope = 0.0, riseHeight = 0.0, rotation = 0.0;
    bool grouped = false;
    int connectionCount = 0;
    // The connection points the block gave; a tee with fewer than three has only slots 0 and 2.
    int pointCount = 4;

private:
    bool ReadAttributes();
    bool FillLineHeader();
    void FillElementRecord();
    bool FillConnectionRecord();
    std::wstring Attribute(const wchar_t* id) const;

    host::ObjectId m_objectId;
    CKXNFDlg* m_dialog = nullptr;
};

// The pipe elements of the export run with the two counters that go with them. Module-wide, main
// thread only; ResetPipeData (called by the add-in's reset) empties it.
struct NfPipeData {
    std::vector<CNfPipe> pipes;
    int collectedCount = 0;
    int lineCount = 0;
};

namespace kxrvmnf {
NfPipeData& PipeData();
void ResetPipeData();
}  // namespace kxrvmnf
