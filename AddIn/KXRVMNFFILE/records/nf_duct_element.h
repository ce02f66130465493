// The three parallel records of one duct element of the NF export: the element record (geometry,
// NF kind, names and values the record writers print), the link record (how it hangs together
// with its neighbours while lines are built) and the name record (the pieces of its system name).
// Lengths in millimetres unless a name says otherwise.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

// Hopper or outlet slope data of an element.
struct NfSlopeBlock {
    bool present = false;
    host::Point3d pointA, pointM, pointB;
    std::wstring name;
    int kind = 0;  // 2 LJD110, 3 LJD111, 4 LJD410, 5 LJD411
};

// Placement from KX_CONNECT3D and KX_ZDIR3D.
struct NfPlacement3dBlock {
    bool present = false;
    host::Point3d firstConnection, secondConnection, third;
    host::Vector3d zDirection;
    int next = -1;
    int previous = -1;
};

// Coordinates from KX_NF_3DCORD.
struct NfCoordinate3dBlock {
    host::Point3d start, end, middle;
    std::wstring hostHandle;
    bool present = false;
    host::Vector3d firstDirection, secondDirection;
    bool directionsPresent = false;
};

struct NfPortFrame {
    host::Vector3d direction;
    host::Vector3d up;
};

struct NfDuctLink;

struct NfDuctElement {
    // Replace the ten value names, respectively marks, in order (missing ones empty).
    void SetValueNames(const host::StringList& names);
    void SetValueMarks(const host::StringList& marks);
    // The heights of a fitting's points from its code's port offsets, with the link's
    // has-heights flag; false for a code outside the height table or an orientation outside 1-6.
    bool SetFittingHeights(NfDuctLink& link);

    std::array<std::wstring, 3> sizeTexts;
    host::Point3d start, middle, end;
    host::Point3d referenceA, referenceB;
    host::Point3d branch;
    host::Point3d extra;
    NfPortFrame port1, port3, port2, teeBranch;
    unsigned char variantFlag = 0;
    int elementClass = 0;
    double elevation = 0.0;
    double slope = 0.0;
    double height = 0.0;
    int shape = -1;  // 1 rectangular, 0 round, -1 unknown
    int orientation = 0;
    double planAngleDeg = 0.0;
    std::wstring shapeProgram;
    host::ObjectId entity;
    std::wstring nfKind;       // 4 characters
    std::wstring nfName;       // 14 characters
    std::wstring systemCode;   // 2 characters
    double s458Value = 0.0;
    std::wstring airFlowCode;  // 1 character
    double tolerance = 0.0;
    std::array<std::wstring, 10> valueNames;
    std::array<std::wstring, 10> valueMarks;
    std::array<double, 10> values{};
    std::array<std::wstring, 10> valueTexts;
    std::array<std::wstring, 50> parameterKeys;
    std::array<double, 50> parameterValues{};
    int number = 0;
    int previousNumber = 0;
    std::wstring recordType;   // "DUCT02  " or "DUCT12  "
    int attached = 0;
    unsigned char endsSwapped = 0;
    double armLength = 0.0;
    unsigned char outlet = 0;
    int branchSide = 0;
    NfSlopeBlock slopeBlock;
    NfPlacement3dBlock placement3d;
    NfCoordinate3dBlock coordinates3d;
};

struct NfDuctLink {
    int index = 0;
    int kind = 0;
    host::Point3d pointA, pointB;
    int used = 0;
    int matchedAtStart = -1;
    int sizeNumber = 0;
    int sideTeeCount = 0;
    int endTeeCount = 0;
    // Branch tees on this duct's side and at its ends, as many as there are; for a tee, entry 0
    // of each is its duct.
    std::vector<int> sideTees;
    std::vector<int> endTees;
    int owner = -1;
    int outletMounting = 0;
    unsigned char hasHeights = 0;
    std::wstring spareText;
    std::wstring reversalMark;  // "0", or "1" when printed reversed
};

// The pieces of an element's system name.
struct NfDuctNames {
    std::wstring systemLetter;  // 1 character
    std::wstring systemCode;    // 2 characters
    std::wstring floorCode;     // 1 character
    std::wstring lineNumber;    // 3 digits
    std::wstring code2;         // 4 characters
    std::wstring code3;         // 4 characters
};

// Puts both records into their default state. The link record's index, kind, points and size
// number are left for the caller.
void NfDuct_InitElement(NfDuctElement& element, NfDuctLink& link);
// Sets the element class and link kind from the block's KX_LINK kind (0 part, 1 pipe, 2 duct), the
// captured-as-fitting and the vertical flags; false, nothing set, for any other kind.
bool NfDuct_Classify(int linkKind, bool capturedAsFitting, bool vertical, NfDuctElement& element,
                     NfDuctLink& link);
