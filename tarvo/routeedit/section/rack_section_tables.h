// The tables of the cable-rack section builder: the fitting codes with their code types and
// generator pairs, the view kind and insertion angle of a rack fitting by part type and direction
// in the view (the rack section table for every code type but the free elbow, the builder's own
// copy of the duct view-direction file for the free elbow), a fitting's link fields and the
// numbers that drive its generator. Main thread only; the two tables live as long as the plug-in
// and are reset by the process reset.
#pragma once

#include "tarvo/duct/state/library_state.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <cstdint>
#include <string>
#include <vector>

struct KXGroup;

namespace tarvo::section::rack {

// At most this many section parameters drive a generator; further ones are dropped.
inline constexpr std::size_t kMaxRackSectionParams = 16;
// The code type of the free connection elbow, whose view kind comes from the view table.
inline constexpr int kFreeElbowCodeType = 9;

// The code type (1 to 9) of a fitting code, compared without regard to case; 0 when not listed.
int RackCodeType(const std::wstring& code);

// A shape-library generator of the cable-rack fittings.
using RackSectionGenerator = std::int32_t (*)(std::uint32_t view, const double* record,
                                              KXGroup** result) noexcept;
// The generator of a code type: the second of its pair when flag is not 0. Null outside 1 to 9.
RackSectionGenerator RackGeneratorOf(int codeType, int flag);

// Fields 1 to 3 of the first element of a KX_LINK record: the variant flag, the part type, the
// code type of the fitting code.
struct RackLinkFields {
    int flag = 0;
    int partType = 0;
    int codeType = 0;
};
// False when a bar before fields 1, 2 or 3 is missing or the code is not listed.
bool ParseRackLinkText(const std::wstring& link, RackLinkFields& fields);
bool ParseRackLink(host::ObjectId part, RackLinkFields& fields);

// The numbers of the value fields of SSP1, SSP2, ... in turn (as long as the next one exists),
// each split at blanks. At most kMaxRackSectionParams are kept: the rest are dropped and one log
// line says so. True when at least one number was read.
bool ReadRackSectionParams(const host::StringList& attributes, std::vector<double>& values);

// The builder's two tables.
tarvo::duct::ViewDirectionTable& RackSectionTable();
tarvo::duct::ViewDirectionTable& RackSectionViewTable();
void ResetRackSectionTables();

// The view kind and insertion angle of a fitting: from the view table for the free elbow, else
// from the section table; the row is the part type (1 to 6), the column the direction in steps of
// 45 degrees, which must be one exactly. False for no entry (kind 0).
bool GetRackSectionKind(int codeType, int partType, int directionDeg, int& kind,
                        double& insertAngleDeg);

}  // namespace tarvo::section::rack

// Reads the file [環境設定] ｹｰﾌﾞﾙﾗｯｸ断面生成ﾃｰﾌﾞﾙ names into RackSectionTable(), and the file of
// ﾀﾞｸﾄ視方向 into RackSectionViewTable(), by the rows of the duct view table: 0, or -1 when the
// setting is missing or the file cannot be read (the table is left as it was).
int LoadRackSectionTable();
int LoadRackSectionViewTable();
