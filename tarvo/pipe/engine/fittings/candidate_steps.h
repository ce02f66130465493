// The shared steps of the fitting candidates: what the set-up found (sizes, folders, table names,
// elbow mode) and the one procedure every candidate is made by. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

class CDrag;
class CPipeView;
namespace host {
class BlockReference;
}

namespace tarvo::pipe {

class PipePaletteReads;

struct CandidateSetup {
    CDrag* drag = nullptr;
    host::Point3d point;
    CPipeView* palette = nullptr;
    const PipePaletteReads* reads = nullptr;
    host::ObjectId picked;  // the picked part, or the first route part of its group
    int pickedKind = -1;
    unsigned char viewFlag = 0;
    int kind = 0;
    int variant = 0;
    std::wstring mainSize;      // S
    std::wstring secondSize;    // B
    std::wstring paletteSize;   // P
    std::wstring portText;      // SSP1 of a picked fitting
    double mainDiameter = 0.0;  // V
    // J: the outer diameter, which also scales the slope symbols (the palette's first size value
    // is the material column, no diameter).
    double secondDiameter = 0.0;
    std::wstring routeParts;      // R
    std::wstring fittings;        // F, ending "\"
    std::wstring otherParts;      // M, ending "\"
    std::wstring elbowTable;      // N
    std::wstring elbow45Table;    // O
    int elbowMode = 0;            // d
    int elbowRowKind = -1;        // column 3 of the elbow row read (B of the list), -1 none
    bool doubleLine = false;      // m_doubleLine
    bool twoLines = false;        // double-line or plant
    int heightReference = 1;
    bool reducerWanted = true;
    std::wstring productText;
};

// The drawing base D of a table and the size text Z: with count > 0, count copies of size
// (the main size when null) joined by "x", appended to D in double-line or plant drawing.
struct TableLookup {
    std::wstring base;
    std::wstring sizes;
    std::wstring doubleName;
    int useIndex = -1;
};
TableLookup LookUpTable(const CandidateSetup& setup, const std::wstring& table, int count,
                        const std::wstring* size = nullptr, bool withPalette = true,
                        host::ObjectId routePart = {});

enum class Insertion { Basic, Sized, PartFile };
// The drawing inserted at the joint point as a block named from prefix; null when it fails.
std::unique_ptr<host::BlockReference> InsertCandidate(const CandidateSetup& setup,
                                                      const std::wstring& drawing,
                                                      const std::wstring& prefix,
                                                      Insertion insertion,
                                                      const std::wstring& drawingName = {});
// Appends the reference to the preview set with text, shown or hidden; the reference as the
// preview set now holds it (null when none was given).
host::BlockReference* AppendCandidate(const CandidateSetup& setup,
                                      std::unique_ptr<host::BlockReference> reference,
                                      const std::wstring& text, bool shown);
// LookUp, insert and append in one: the appended reference, or null.
host::BlockReference* AddCandidate(const CandidateSetup& setup, const std::wstring& drawing,
                                   const std::wstring& prefix, Insertion insertion,
                                   const std::wstring& text, bool shown,
                                   const std::wstring& drawingName = {});

// In double-line drawing the plain-joint pieces are scaled by 1.25 times the second diameter and
// painted red; the slope symbol the same by diameter with its connection points kept.
void ScalePlainJoint(const CandidateSetup& setup, host::BlockReference* piece);
void ScaleSlopePiece(const CandidateSetup& setup, host::BlockReference* piece, double diameter);
// The cover on the third port of a tee elbow.
void CoverCandidate(const CandidateSetup& setup, host::BlockReference* tee,
                    const std::wstring& key);

// "%s %s" texts and their like.
std::wstring CandidateText(const std::wstring& tag, const std::wstring& key,
                           const std::wstring& sizes);
std::wstring JointText(const std::wstring& tag, const std::wstring& key, double diameter);

// The candidate groups, in the order the set-up runs them.
void AddSlope3DCandidate(CandidateSetup& setup);
void AddLevelBendCandidates(CandidateSetup& setup);
void AddBranchTeeCandidates(CandidateSetup& setup);
void AddCrossCandidate(CandidateSetup& setup);
void AddAngleElbowCandidates(CandidateSetup& setup);
void AddReducerCandidates(CandidateSetup& setup);
void AddSlopedBendCandidates(CandidateSetup& setup);
void AddSlopedBranchCandidates(CandidateSetup& setup);
void AddRise45Candidates(CandidateSetup& setup);
void AddRise90Candidates(CandidateSetup& setup);
void AddTeeSlopeCandidates(CandidateSetup& setup);
void AddSlopeTableCandidates(CandidateSetup& setup);
void AddPlainJointCandidates(CandidateSetup& setup, const wchar_t* tag, bool teeJoint);

}  // namespace tarvo::pipe
