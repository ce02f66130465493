// The shape-code tables of the add-in interface's duct fittings: one table per mapping, each
// searched with the code in upper case.
#include "tarvo/addin/duct_fitting_codes.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace tarvo::addin {
namespace {

using namespace std::string_view_literals;

// Maps a duct fitting's shape code to what is needed to draw and record it, by searching constant
// tables in which the first matching row wins. GeneratorCodeOf strips the suffixes, and its result
// is what the shape, arm, symbol and builder lookups expect; FittingTableOf needs the code as
// given, because the suffix picks the table. The public functions raise the code to upper case
// first, since the comparisons are exact. ArmDirectionsOf then turns shape, representation and
// rotation into angles. No state is kept between calls.
bool IsOneOf(const std::wstring& code, std::initializer_list<std::wstring_view> codes)
{
    return std::find(codes.begin(), codes.end(), std::wstring_view(code)) != codes.end();
}

bool Begins(const std::wstring& code, std::wstring_view prefix)
{
    // A code shorter than the prefix gives a shorter substring and compares unequal; starting at 0
    // keeps substr from throwing, even for an empty code.
    return std::wstring_view(code).substr(0, prefix.size()) == prefix;
}

struct CodeFamily {
    std::initializer_list<std::wstring_view> codes;
    const wchar_t* generator;
};
const std::array<CodeFamily, 8> kFamilies = {{
    {{L"LJD420_90", L"LJD420_45"}, L"LJD420"},
    {{L"LJD421", L"LJD421_90", L"LJD421_45"}, L"LJD421"},
    {{L"LJD120_90", L"LJD120_45"}, L"LJD120"},
    {{L"LJD121", L"LJD121_90", L"LJD121_45"}, L"LJD121"},
    {{L"LJD126", L"LJD126_90", L"LJD126_45"}, L"LJD126"},
    {{L"LMJD12A", L"LMJD12A_90", L"LMJD12A_45"}, L"LMJD12A"},
    {{L"LJD440TT", L"LJD440YY"}, L"LJD440"},
    {{L"LJD410"}, L"LJD410"},
}};

struct TableRow {
    std::initializer_list<std::wstring_view> codes;
    const wchar_t* table;
};
// Keyed by the code as given, suffix included. The damper table names begin with ダンパ, which
// ParaBuilderOf tests, so a new damper row must keep that beginning.
const std::array<TableRow, 31> kTables = {{
    {{L"LJD420_90", L"LJD120_90", L"LJD421_90", L"LJD421", L"LJD420X", L"LJD420Y", L"LJD421X",
      L"LJD421Y"},
     L"エルボ９０゜"},
    {{L"LJD420_45", L"LJD120_45", L"LJD421_45"}, L"エルボ４５゜"},
    {{L"LJD410"}, L"レジューサ"},
    {{L"LJD440TT", L"LJD440X", L"LJD440Y"}, L"Ｔ字管"},
    {{L"LJD440YY"}, L"Ｙ字管"},
    {{L"LMDP001SS_VD", L"LMDP001_VD"}, L"ダンパ(VD)"},
    {{L"LMDP001SS_FD", L"LMDP001_FD"}, L"ダンパ(FD)"},
    {{L"LMDP001SS_FVD", L"LMDP001_FVD"}, L"ダンパ(FVD)"},
    {{L"LMDP001SS_MD", L"LMDP001_MD"}, L"ダンパ(MD)"},
    {{L"LMDP001SS_CD", L"LMDP001_CD"}, L"ダンパ(CD)"},
    {{L"LMDP001SS_PD", L"LMDP001_PD"}, L"ダンパ(PD)"},
    {{L"LMDP001SS_SFD", L"LMDP001_SFD"}, L"ダンパ(SFD)"},
    {{L"LMDP001SS_HFD", L"LMDP001_HFD"}, L"ダンパ(HFD)"},
    {{L"LMDP001SS_PFD", L"LMDP001_PFD"}, L"ダンパ(PFD)"},
    {{L"LMDP001SS_SFMD", L"LMDP001_SFMD", L"LMDP001SS", L"LMDP001"}, L"ダンパ"},
    {{L"LJD110"}, L"拡大縮小"},
    {{L"LJD111"}, L"角丸変形"},
    {{L"LJD140"}, L"片側分岐"},
    {{L"LJD150"}, L"両側分岐"},
    {{L"LJD151"}, L"T管（内R付）"},
    {{L"LJD170"}, L"３方分岐"},
    {{L"LMDP011"}, L"キャンバス継手"},
    {{L"LJD11E"}, L"Ｓ形（垂直）"},
    {{L"LJD112"}, L"Ｓ形（水平）"},
    {{L"LJD121", L"LJD121_90", L"LJD121_45"}, L"角エルボ"},
    {{L"LMJD12A", L"LMJD12A_90", L"LMJD12A_45"}, L"消音エルボ"},
    {{L"LJD126", L"LJD126_90", L"LJD126_45"}, L"内直エルボ"},
    {{L"LJD11T"}, L"タイコ"},
    {{L"LJD113"}, L"梁巻"},
    {{L"LJD113D"}, L"梁巻（高さ違い）"},
    {{L"LJD11C"}, L"梁巻（角）"},
}};

struct ShapeRow {
    std::initializer_list<std::wstring_view> codes;
    FittingShape shape;
};
// Keyed by generator code. The last row has no codes and matches whatever is left, so a new row
// has to go above it or it is never reached.
const std::array<ShapeRow, 9> kShapes = {{
    {{L"LJD120", L"LJD121", L"LMJD12A", L"LJD126"}, {true, ArmRule::Elbow, false}},
    {{L"LJD420", L"LJD420X", L"LJD420Y"}, {false, ArmRule::Elbow, false}},
    {{L"LJD421", L"LJD421X", L"LJD421Y"}, {false, ArmRule::Elbow, true}},
    {{L"LJD410", L"LMDP001SS"}, {false, ArmRule::Back, false}},
    {{L"LJD110", L"LMDP011", L"LJD11E", L"LJD112", L"LMDP001", L"LJD11T", L"LJD113", L"LJD113D"},
     {true, ArmRule::Back, false}},
    {{L"LJD111"}, {true, ArmRule::Forward, false}},
    {{L"LJD140", L"LJD150", L"LJD151", L"LJD170"}, {true, ArmRule::Tee, false}},
    {{L"LJD440", L"LJD440X", L"LJD440Y"}, {false, ArmRule::Forward, false}},
    {{}, {false, ArmRule::None, false}},
}};

struct BuilderRow {
    std::initializer_list<std::wstring_view> codes;
    ParaBuilder builder;
};
// Keyed by generator code. Dampers have no row, as ParaBuilderOf finds them through their
// attribute table.
const std::array<BuilderRow, 10> kBuilders = {{
    {{L"LJD420", L"LJD120", L"LJD421", L"LJD121", L"LMJD12A", L"LJD126"}, ParaBuilder::PlainElbow},
    {{L"LJD420X", L"LJD421X"}, ParaBuilder::XElbow},
    {{L"LJD420Y", L"LJD421Y"}, ParaBuilder::YElbow},
    {{L"LMDP011", L"LJD11T", L"LJD113", L"LJD113D", L"LJD11C"}, ParaBuilder::InlinePart},
    {{L"LJD410", L"LJD110"}, ParaBuilder::StraightOrReducer},
    {{L"LJD11E", L"LJD112"}, ParaBuilder::Offset},
    {{L"LJD440", L"LJD440TT", L"LJD440YY", L"LJD140", L"LJD150", L"LJD151"}, ParaBuilder::Branch},
    {{L"LJD440X", L"LJD440Y"}, ParaBuilder::XYBranch},
    {{L"LJD111"}, ParaBuilder::ShapeChange},
    {{L"LJD170"}, ParaBuilder::FourWay},
}};

double Turn(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

// The elbow rule (P7 is sizes[6], P8 sizes[7]).
ArmDirections ElbowArms(bool rectangular, int t, double r,
                        const tarvo::duct::FittingSizeRecord& sizes, std::size_t count)
{
    ArmDirections arms;
    // Representations 1 and 2 have a second arm, r - 90 unless the caller gave the parameter that
    // sets it. A round elbow in 1 with r = 30 and P7 = 45 gets 210 and 165; without P7 it gets 210
    // and -60, which Turn later makes 300.
    if (t == 1 || t == 2) {
        arms.first = r + 180;
        arms.second = r - 90;
        // count tells a given parameter from an unset slot, which the value alone cannot. A
        // rectangular elbow in representation 1 with seven parameters keeps r - 90, since P8 is
        // missing.
        if (t == 1 && rectangular && count > 7)
            arms.second = arms.first - sizes[7];
        else if (count > 6 && (t == 2 || !rectangular))
            arms.second = arms.first - sizes[6];
    } else if (t == 4 || t == 6) {
        arms.first = r;
    } else {
        arms.first = r + 180;
    }
    return arms;
}

// The tee rule with q the first arm (P12 is sizes[11], P13 sizes[12]).
ArmDirections TeeArms(const std::wstring& code, int t, double r,
                      const tarvo::duct::FittingSizeRecord& sizes)
{
    ArmDirections arms;
    const double q = r + 180;
    arms.first = q;
    // Even representations mirror the odd ones. With r = 0 an LJD151 gets side arms 270 and 450 in
    // representation 1 but 90 and -90 in 2, so after Turn 270 and 90 have changed places.
    const bool mirrored = t == 2 || t == 4 || t == 6;
    const double sign = mirrored ? 1.0 : -1.0;
    if (code == L"LJD151") {
        arms.second = mirrored ? q - 90 : q + 90;
        arms.third = mirrored ? q - 270 : q + 270;
    } else if (code == L"LJD140") {
        // With r = 0, representation 1 and P12 = 90 the second arm is 360 - 90 = 270, and the
        // third is 360, turned to 0.
        arms.second = q + 180 + sign * sizes[11];
        arms.third = q + 180;
    } else if (code == L"LJD150") {
        arms.second = q + 180 + sign * sizes[11];
        // P13 takes the opposite sign to P12, so the branches lie on either side of q + 180: with
        // r = 0, representation 1 and 90 for both, they are 270 and 450, turned to 90.
        arms.third = q + 180 - sign * sizes[12];
    }
    // LJD170 has the tee rule too but matches no case above, so its second and third arms stay 0.
    return arms;
}

}  // namespace

std::wstring GeneratorCodeOf(const std::wstring& code)
{
    const std::wstring upper = host::ToUpperAscii(code);
    for (const CodeFamily& family : kFamilies)
        if (IsOneOf(upper, family.codes))
            return family.generator;
    // The longer prefix is tested first, because LMDP001SS_VD also begins with LMDP001.
    if (Begins(upper, L"LMDP001SS"))
        return L"LMDP001SS";
    if (Begins(upper, L"LMDP001"))
        return L"LMDP001";
    // Returned in the case it was given, so whoever compares it must raise it to upper case first.
    return code;
}

std::optional<std::wstring> FittingTableOf(const std::wstring& code)
{
    const std::wstring upper = host::ToUpperAscii(code);
    for (const TableRow& row : kTables)
        if (IsOneOf(upper, row.codes))
            return std::wstring(row.table);
    return std::nullopt;
}

FittingShape FittingShapeOf(const std::wstring& generatorCode)
{
    const std::wstring upper = host::ToUpperAscii(generatorCode);
    for (const ShapeRow& row : kShapes)
        if (row.codes.size() == 0 || IsOneOf(upper, row.codes))
            return row.shape;
    return {};
}

ArmDirections ArmDirectionsOf(const std::wstring& generatorCode, const FittingShape& shape,
                              int representation, double rotationDeg,
                              const tarvo::duct::FittingSizeRecord& sizes, std::size_t count)
{
    const std::wstring upper = host::ToUpperAscii(generatorCode);
    ArmDirections arms;
    switch (shape.rule) {
        case ArmRule::Elbow:
            arms = ElbowArms(shape.rectangular, representation, rotationDeg, sizes, count);
            break;
        case ArmRule::Back:
            arms.first = rotationDeg + 180;
            break;
        case ArmRule::Forward:
            arms.first = rotationDeg;
            break;
        case ArmRule::Tee:
            arms = TeeArms(upper, representation, rotationDeg, sizes);
            break;
        case ArmRule::None:
            break;
    }
    // The rules add and subtract freely and may leave the circle; the range is restored here, once
    // for all three arms.
    return {Turn(arms.first), Turn(arms.second), Turn(arms.third)};
}

std::wstring SymbolPrefixOf(const std::wstring& generatorCode, int t)
{
    const std::wstring code = host::ToUpperAscii(generatorCode);
    // The match is exact, so LJD420X and the other X and Y elbows pass this by and reach the RB45L
    // test below.
    if (IsOneOf(code, {L"LJD120", L"LJD420", L"LJD421", L"LJD121", L"LMJD12A", L"LJD126"}))
        return t == 3 || t == 6 ? L"RBSLU" : t == 4 || t == 5 ? L"RBSLD" : L"RBL";
    if (IsOneOf(code, {L"LJD410", L"LJD110"}))
        return L"RBHP";
    if (IsOneOf(code, {L"LJD440", L"LJD440TT", L"LJD440YY", L"LJD140", L"LJD150", L"LJD151"})) {
        if (t == 3 || t == 4)
            return L"RBSTR";
        if (t == 5)
            return L"RBSTD";
        if (t == 6)
            return L"RBSTU";
        return t == 1 || t == 2 ? L"RBT" : L"";
    }
    if (IsOneOf(code, {L"LJD440X", L"LJD440Y"}))
        return L"RB45T";
    if (Begins(code, L"LMDP001"))
        return L"RB";
    if (Begins(code, L"LJD420X") || Begins(code, L"LJD420Y") || Begins(code, L"LJD421X") ||
        Begins(code, L"LJD421Y"))
        return L"RB45L";
    if (code == L"LJD111")
        return L"RBV";
    return L"RB";
}

ParaBuilder ParaBuilderOf(const std::wstring& code, const std::wstring& generatorCode)
{
    const std::wstring given = host::ToUpperAscii(code);
    const std::wstring upper = host::ToUpperAscii(generatorCode);
    for (const BuilderRow& row : kBuilders)
        if (IsOneOf(upper, row.codes))
            return row.builder;
    // The dampers are the codes that have a damper table.
    if (Begins(given, L"LMDP001")) {
        // The generator code has lost the suffix, so the given code is looked up: LMDP001_FD finds
        // ダンパ(FD) and gets the damper builder, while a suffix without a table row ends as None.
        const std::optional<std::wstring> table = FittingTableOf(code);
        if (table && Begins(*table, L"ダンパ"))
            return ParaBuilder::Damper;
    }
    return ParaBuilder::None;
}

bool IsTeeFitting(const std::wstring& generatorCode)
{
    return IsOneOf(host::ToUpperAscii(generatorCode), {L"LJD140", L"LJD150", L"LJD151", L"LJD170"});
}

bool IsXYVariant(const std::wstring& code)
{
    // GeneratorCodeOf leaves these six unchanged, so a given code and its generator code get the
    // same answer.
    return IsOneOf(host::ToUpperAscii(code),
                   {L"LJD440X", L"LJD440Y", L"LJD420X", L"LJD421X", L"LJD420Y", L"LJD421Y"});
}

}  // namespace tarvo::addin
