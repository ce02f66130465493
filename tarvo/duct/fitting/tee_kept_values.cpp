// What a tee of a new size keeps of the tee it replaces.
#include "tarvo/duct/fitting/tee_kept_values.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"

#include <string>

namespace {

constexpr std::size_t kBranchOffsetMember = 9;
constexpr std::size_t kSideOffsetMember = 7;
constexpr std::size_t kSecondBranchMember = 10;

// Which side the branch lies on, for the views whose sign depends on it.
bool BranchSide(const tarvo::duct::KeptFittingParams& kept, int type, double angleDeg)
{
    if (type == 1 || type == 2)
        return KXComn_AngleAptitude(angleDeg - kept.doubleAngleDeg) < 180.0;
    if ((type == 5 || type == 6) && (kept.vsNo == 5 || kept.vsNo == 6)) {
        const double spread = KXComn_AngleAptitude(kept.doubleAngleDeg - kept.teeOverrideAngleDeg);
        return spread >= 90.0 && spread < 270.0;
    }
    return false;
}

// +1 or -1 for the offset's sign, 0 to leave the record as it is.
int OffsetSign(int vsNo, int type, bool side)
{
    const int column = type == 1 ? 0 : type == 2 ? 1 : type == 5 ? 2 : type == 6 ? 3 : -1;
    if (column < 0)
        return 0;
    // Rows for views 1 and 2; views 5 and 6 take their sign from the side.
    constexpr int kView1[] = {+1, 0, -1, +1};
    constexpr int kView2[] = {0, +1, +1, -1};
    // The sign of views 5 and 6 with the side false; a true side turns it.
    constexpr int kView5[] = {+1, -1, +1, -1};
    switch (vsNo) {
        case 1:
            return kView1[column];
        case 2:
            return kView2[column];
        case 5:
            return side ? -kView5[column] : kView5[column];
        case 6:
            return side ? kView5[column] : -kView5[column];
        default:
            return 0;
    }
}

}  // namespace

void DuctCore_AdjustLJD141Offset(const std::wstring& code, int type, double angleDeg,
                                 tarvo::duct::FittingSizeRecord& record)
{
    const tarvo::duct::KeptFittingParams& kept = tarvo::duct::DuctEngine().keptFitting;
    if (!host::EqualCaseless(code, L"LJD141") || !host::EqualCaseless(kept.code, L"LJD141"))
        return;
    const int sign = OffsetSign(kept.vsNo, type, BranchSide(kept, type, angleDeg));
    if (sign != 0)
        record[kBranchOffsetMember] = sign * kept.s4;
}

void DuctCore_KeepLJD140Values(const std::wstring& code, tarvo::duct::FittingSizeRecord& record)
{
    const tarvo::duct::KeptFittingParams& kept = tarvo::duct::DuctEngine().keptFitting;
    if (!host::EqualCaseless(code, L"LJD140") && !host::EqualCaseless(kept.code, L"LJD14A"))
        return;
    record[kSideOffsetMember] = kept.branchX;
    record[kSecondBranchMember] = kept.branchY;
}
