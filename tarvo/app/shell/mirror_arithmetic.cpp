// The record arithmetic of a mirrored duct fitting: the mirror table, the mirrored insertion
// angle and the sign changes of its offsets.
#include "tarvo/duct/parts/fitting_realignment.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/fitting_accessors.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <initializer_list>

namespace tarvo {
namespace {

constexpr std::size_t kMirrorFields = 4;

bool IsOneOf(const std::wstring& code, std::initializer_list<const wchar_t*> codes)
{
    for (const wchar_t* candidate : codes)
        if (host::EqualCaseless(code, candidate))
            return true;
    return false;
}

bool IsElbow(const std::wstring& code)
{
    return IsOneOf(code, {L"LJD120", L"LJD127", L"LMJD12A", L"LJD126", L"LJD12B", L"LJD121",
                          L"LJD420", L"LJD421", L"LMJD12D", L"LJD121K", L"LJD12BK", L"LJD127K",
                          L"LJD120T"});
}

bool IsTee(const std::wstring& code)
{
    return IsOneOf(code, {L"LJD140", L"LJD14A", L"LJD141", L"LJD150", L"LJD151", L"LJD440",
                          L"LJD450", L"LJD461"});
}

// The tee rule: the arm that lay on the stored angle decides which arm the mirrored fitting is
// inserted along.
double TeeAngle(double storedDeg, double rotationDeg, double arm1, double arm2, double arm3)
{
    const double a1 = Whole(arm1);
    const double a2 = Whole(arm2);
    const double stored = Whole(storedDeg);
    if (a1 == stored)
        return Norm(rotationDeg + 360 - (Whole(arm1 + 180) == a2 ? arm2 : arm3));
    if (a2 == stored)
        return Norm(rotationDeg + 360 - (Whole(arm2 + 180) == a1 ? arm1 : arm3));
    return Norm(rotationDeg + 360 - (Whole(arm3 + 180) == a1 ? arm1 : arm2));
}

// A negated offset as records hold reals: the add-ins' decimals when set, else "%f".
std::wstring NegatedText(double value)
{
    const int decimals = AddInSettings().realDecimals;
    return decimals != 0 ? KxComn_RealFormat(-value, decimals, 1) : host::Format(L"%f", -value);
}

void NegateItem(host::StringList& list, const wchar_t* key)
{
    std::wstring value;
    if (GetDuctParaValue(list, key, value) != 0)
        return;
    const double number = host::WtoF(value);
    if (number != 0)
        (void)SetDuctParaValue(list, key, NegatedText(number));
}

}  // namespace

double Norm(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

double Whole(double angleDeg)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(angleDeg));
}

std::optional<MirrorTableRow> ReadMirrorTable(int version)
{
    const std::wstring folder = SystemFolder();
    if (folder.empty())
        return std::nullopt;
    const std::wstring path = JoinPath(folder, L"鏡像.csv");
    std::vector<host::StringList*> rows;
    std::optional<MirrorTableRow> found;
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) == 0) {
        const std::wstring wanted = host::Format(L"%02d", version);
        for (const host::StringList* row : rows) {
            // A row short of its four fields says nothing usable.
            if (row->size() < kMirrorFields || (*row)[3] != L"2" ||
                !host::EqualCaseless((*row)[0], wanted))
                continue;
            found = MirrorTableRow{host::WtoI((*row)[1]), host::WtoF((*row)[2])};
            break;
        }
    }
    KxComn_RemoveAllFree(rows);
    return found;
}

MirroredAngle GetMirroredInsertAngle(const std::wstring& code, int mirroredVersion,
                                     double storedAngleDeg, double rotationDeg, double arm1,
                                     double arm2, double arm3)
{
    const bool versionOneOrTwo = mirroredVersion == 1 || mirroredVersion == 2;
    const double turnedBack = Norm(rotationDeg + 180 - storedAngleDeg);
    if (IsElbow(code))
        return {turnedBack, 1, false};
    if (IsOneOf(code, {L"LJD111", L"LJD411"}))
        return {Norm(rotationDeg - storedAngleDeg), versionOneOrTwo ? 2 : 1, true};
    if (!code.empty() && !IsTee(code))
        return {turnedBack, versionOneOrTwo ? 2 : 1, true};
    if (versionOneOrTwo)
        return {TeeAngle(storedAngleDeg, rotationDeg, arm1, arm2, arm3), 0, false};
    if (code.empty() && mirroredVersion == 0) {
        const double other = Whole(arm1 + 180) == Whole(arm2) ? arm2 : arm3;
        return {Norm(Whole(arm1) + 360 - other), 0, false};
    }
    // Tees of version 0 or above 2; an empty code of another version is read the same way.
    return {turnedBack, 1, false};
}

void CopyDuctParaAngles(host::StringList& list, const host::StringList& angles)
{
    for (const wchar_t* key : {L"単線角度:", L"単線倍率:", L"ARM1:", L"ARM2:", L"ARM3:", L"ARM4:",
                               L"VsNo:", L"複線角度:", L"複線倍率:"}) {
        std::wstring value, present;
        if (GetDuctParaValue(angles, key, value) == 0 && GetDuctParaValue(list, key, present) == 0)
            (void)SetDuctParaValue(list, key, value);
    }
}

void NegateZValues(host::StringList& list)
{
    for (const wchar_t* key : {L"Z2:", L"Z3:", L"Z4:"})
        NegateItem(list, key);
}

void NegateSValues(host::StringList& list, const std::wstring& code)
{
    NegateItem(list, L"S2:");
    if (!host::EqualCaseless(code, L"LJD410")) {
        std::wstring value;
        if (GetDuctParaValue(list, L"HLE3:", value) == 0 && host::WtoF(value) != 0)
            (void)SetDuctParaValue(list, L"HLE3:", host::Format(L"%f", -host::WtoF(value)));
        if (GetDuctParaValue(list, L"ARM2:", value) == 0 && host::WtoF(value) != 0)
            (void)SetDuctParaValue(list, L"ARM2:", host::Format(L"%f", 360 - host::WtoF(value)));
        if (GetDuctParaValue(list, L"HFLG:", value) == 0 && !value.empty())
            (void)SetDuctParaValue(list, L"HFLG:", value[0] == L'1' ? L"2" : L"1");
    }
    NegateItem(list, L"S3:");
    NegateItem(list, L"S4:");
}

}  // namespace tarvo
