// The NF duct fitting table and the look-ups around it.
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"

#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/files.h"

#include "host/base/format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nf_fitting_table_detail {

using Ten = std::array<const wchar_t*, 10>;

// One row of the table: the NF kind, the KX_DUCTPARA keys of V0.. (null: no key), the value
// names and marks, and the fixed NF name (null: none, or chosen by angle).
struct FittingRow {
    // Four characters in every row, blank-padded where shorter as in "RED "; code that compares
    // the kind has to use the padded text.
    const wchar_t* nfKind;
    // The place in the array is the value's number: entry 3 belongs to V3. Entries a row leaves
    // out are null, so a row may stop after its last key.
    Ten keys;
    Ten names;
    Ten marks;
    const wchar_t* nfName;
};

// V3 has no key because ApplyBranchTee works the angle out from V0, V2 and V5; moving W4, L2 or W2
// to another place would break that sum.
constexpr FittingRow kBranchTee{L"BTEE",
                                {L"W4:", L"H4:", L"L2:", nullptr, L"H2:", L"W2:"},
                                {L"W", L"H", L"L", L"A", L"HH", L"WW"},
                                {},
                                nullptr};
// R, DY and DZ (V3, V6, V7) have no key and are left to ApplyBend. The angle stands at V2 here but
// at V3 in kElbow, a difference NfDuct_BendAngle depends on.
constexpr FittingRow kReducingElbow{L"REDE",
                                    {L"W1:", L"H1:", L"A2:", nullptr, L"H2:", L"W2:"},
                                    {L"W", L"H", L"A", L"R", L"HH", L"WW", L"DY", L"DZ"},
                                    {},
                                    nullptr};
constexpr FittingRow kElbow{L"ELBW",
                            {L"W1:", L"H1:", nullptr, L"A2:"},
                            {L"W", L"H", L"R", L"A"},
                            {},
                            L"FREE          "};
// XX (V7) has no key; the caller sets it once the row is applied.
constexpr FittingRow kReducer{L"RED ",
                              {L"W1:", L"H1:", L"L2:", L"S2:", L"Z2:", L"H2:", L"W2:"},
                              {L"W", L"H", L"L", L"DY", L"DZ", L"HH", L"WW", L"XX"},
                              {},
                              nullptr};
// L1 and L2 are not yet the final arm lengths: the caller adds half the width to each.
constexpr FittingRow kCornerWithArms{L"CRNR",
                                     {L"W1:", L"H1:", L"A2:", L"L1:", L"L2:"},
                                     {L"W", L"H", L"A", L"LA", L"LB"},
                                     {},
                                     nullptr};
// Only the section is read; the angle and both arms are set by the caller.
constexpr FittingRow kCorner{L"CRNR", {L"W1:", L"H1:"}, {L"W", L"H", L"A", L"LA", L"LB"}, {},
                             nullptr};
constexpr FittingRow kRectToRound{L"TRAN",
                                  {L"W1:", L"H1:", L"L2:", L"D2:", L"S2:", L"Z2:"},
                                  {L"W", L"H", L"L", L"D", L"DY", L"DZ"},
                                  {},
                                  L"RECT TO CIRC  "};
// Same names as kRectToRound with the ends exchanged: W and H come from the second end, D from the
// first.
constexpr FittingRow kRoundToRect{L"TRAN",
                                  {L"W2:", L"H2:", L"L2:", L"D1:", L"S2:", L"Z2:"},
                                  {L"W", L"H", L"L", L"D", L"DY", L"DZ"},
                                  {},
                                  L"RECT TO CIRC  "};
constexpr FittingRow kDamper{L"DMCR", {L"W1:", L"H1:", L"L2:"}, {L"W", L"H", L"L"},
                             {L"C", L"C", L"C"}, L"RDAM1         "};
constexpr FittingRow kExhaustDamper{L"DMCR", {L"W1:", L"H1:", L"L2:"}, {L"W", L"H", L"L"},
                                    {L"C", L"C", L"C"}, L"REX1          "};
// No fixed name, since it depends on the angle read into V2.
constexpr FittingRow kRoundElbow{L"DELB", {L"D1:", L"R2:", L"A2:"}, {L"D", L"R", L"A"},
                                 {L"", L"C", L"C"}, nullptr};
constexpr FittingRow kRoundReducer{L"DRD ", {L"D1:", L"D2:", L"L2:"}, {L"D", L"DD", L"L"},
                                   {L"", L"", L"C"}, L"CRC           "};
// Only the two diameters are read; DC, L and LL are worked out in ApplyRoundTee.
constexpr FittingRow kRoundTee{L"DTEE", {L"D1:", L"D2:"}, {L"D", L"DB", L"DC", L"L", L"LL"},
                               {L"", L"C", L"C", L"C", L"C"}, L"CTE           "};
constexpr FittingRow kRoundYBranch{L"DYBR", {L"D1:", L"D2:"}, {L"D", L"DB", L"L", L"LL", L"A"},
                                   {L"", L"C", L"C", L"C", L"C"}, L"C45Y          "};
constexpr FittingRow kRoundExhaustDamper{L"DMCR", {L"D1:", L"L2:"}, {L"D", L"L"}, {L"C", L"C"},
                                         L"CEX1          "};
constexpr FittingRow kRoundDamper{L"DMCR", {L"D1:", L"L2:"}, {L"D", L"L"}, {L"C", L"C"},
                                  L"CDAM          "};

// K(x): the number after the colon of the item whose key is x; 0 when missing.
double ParamNumber(const host::StringList& items, std::wstring_view key)
{
    std::wstring text;
    NfQry_FindKeyValue(items, key, text);
    return ApiComn_atof(text.c_str());
}

std::wstring ParamText(const host::StringList& items, std::wstring_view key)
{
    std::wstring text;
    NfQry_FindKeyValue(items, key, text);
    return text;
}

host::StringList Texts(const Ten& texts)
{
    // Starts as ten empty texts, so a null entry keeps its place and the later ones do not move
    // up.
    host::StringList list(10);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] != nullptr)
            list[i] = texts[i];
    return list;
}

// Has to run before a caller stores derived values, because it loads V from the record. A row with
// a null name leaves nfName as it was, which is why the bends set theirs afterwards.
void ApplyRow(const FittingRow& row, const host::StringList& items, NfDuctElement& element)
{
    NfDuct_ReadParamValuesFrom(items, element, Texts(row.keys));
    element.SetValueNames(Texts(row.names));
    element.SetValueMarks(Texts(row.marks));
    element.nfKind = row.nfKind;
    if (row.nfName != nullptr)
        element.nfName = row.nfName;
}

// The NF name of a bend by its angle: exactly 30, 45 or 60, any other the 90 name.
std::wstring NameByAngle(double angle, wchar_t letter)
{
    // The comparison is exact: 45.0 gives 45, but 45.5 gives 90. Every step has two digits, so the
    // name's width does not change.
    const int step = angle == 30.0 ? 30 : angle == 45.0 ? 45 : angle == 60.0 ? 60 : 90;
    return host::Format(L"%c%dL          ", letter, step);
}

void ApplyBranchTee(const host::StringList& items, int orientation, NfDuctElement& element)
{
    ApplyRow(kBranchTee, items, element);
    auto& v = element.values;
    const double offset = ParamNumber(items, L"S4:");
    // V0 is W4 and V5 is W2 as placed by the row, so this is how much the branch changes in width.
    const double widthStep = std::fabs(v[0] - v[5]);
    double d = widthStep / 2.0;
    // Side 1 stands for a branch that is not flush; the test below replaces it with 2 or 3.
    element.branchSide = 1;
    // Offset by half the width difference: the branch is flush with one side of the run.
    if (widthStep - std::fabs(2.0 * offset) < 0.5) {
        const bool oddOrientation = orientation == 1 || orientation == 3 || orientation == 5;
        const bool positive = offset >= 0.0;
        // An odd orientation with an offset of zero or more gives 2, with a negative one 3; an
        // even orientation gives the opposite.
        element.branchSide = (oddOrientation == positive) ? 2 : 3;
        // With one side straight, the other takes up the whole width difference instead of half.
        d = widthStep;
    }
    // For V0 500, V5 300 and V2 200, a centred branch has d = 100 and an angle of about 63.4
    // degrees; with S4 at 100 it is flush, d = 200 and the angle is 45. Equal widths give d = 0,
    // which atan2 turns into 90 degrees without a division by zero.
    v[3] = std::atan2(v[2], d) * 180.0 / std::numbers::pi;
    // Every branch tee starts as attached. PlaceInLineTees clears the flag for those it finds
    // drawn in the run, and IsInLineTee goes by it.
    element.attached = 1;
}

void ApplyBend(const host::StringList& items, int orientation, NfDuctElement& element)
{
    // Sizes are compared as texts, so "500" against "500.0" counts as a change of size and leads
    // to the reducing elbow.
    const bool sameSizes = ParamText(items, L"H1:") == ParamText(items, L"H2:") &&
                           ParamText(items, L"W1:") == ParamText(items, L"W2:");
    // Half the larger width plus R2: W1 400, W2 300 and R2 100 give 300.
    const double radius = std::max(ParamNumber(items, L"W1:"), ParamNumber(items, L"W2:")) / 2.0 +
                          ParamNumber(items, L"R2:");
    auto& v = element.values;
    if (sameSizes) {
        ApplyRow(kElbow, items, element);
        v[2] = radius;
        return;
    }
    ApplyRow(kReducingElbow, items, element);
    v[3] = radius;
    const double z = ParamNumber(items, L"Z2:");
    // The Z2 offset goes to DY for orientations 3 to 6 and to DZ for 1 and 2, with the sign turned
    // for 2: Z2 50 gives V7 = -50 there.
    if (orientation >= 3 && orientation <= 6)
        v[6] = z;
    else if (orientation == 1 || orientation == 2)
        v[7] = orientation == 2 ? -z : z;
    // V2 holds the angle only once the row is applied, so the name comes last.
    element.nfName = NameByAngle(v[2], L'R');
}

void ApplyRoundTee(const host::StringList& items, NfDuctElement& element)
{
    // Exactly 90 selects the tee row; any other angle, a missing one included, selects the
    // Y-branch row.
    const double angle = ParamNumber(items, L"A2:");
    const double l1 = ParamNumber(items, L"L1:");
    const double l2 = ParamNumber(items, L"L2:");
    const double sin45 = std::sin(std::numbers::pi / 4.0);
    auto& v = element.values;
    if (angle == 90.0) {
        ApplyRow(kRoundTee, items, element);
        element.variantFlag = 1;
        v[2] = 0.0;
        // With D1 200, D2 100, L1 50 and L2 80 the run length V3 is 200 and the branch length V4
        // is 180. V0 and V1 must already hold the diameters.
        v[3] = 2.0 * l1 + v[1];
        v[4] = v[0] / 2.0 + l2;
        return;
    }
    ApplyRow(kRoundYBranch, items, element);
    // With the same sizes (D1 200, D2 100, L1 50, L2 80) V2 comes to about 241.4 and V3 to about
    // 271.4.
    v[2] = 2.0 * v[1] * sin45 + 2.0 * l1;
    v[3] = v[0] * sin45 + l2 + v[1] / 2.0;
    v[4] = 450.0;
}

bool IsOneOf(std::wstring_view code, std::initializer_list<std::wstring_view> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace nf_fitting_table_detail

bool NfDuct_ApplyFittingTable(host::ObjectId entity, std::wstring_view code, int orientation,
                              const host::StringList& items, NfDuctElement& element)
{
    using namespace nf_fitting_table_detail;
    std::wstring readCode;
    int readOrientation = 0;
    host::StringList keys;
    std::array<double, 50> numbers{};
    // The result is not checked. Should nothing be read, the code stays empty, matches no row and
    // the function returns false.
    NfQry_DuctParaList(entity, readCode, readOrientation, keys, numbers.data());
    // The record's own code and orientation replace the ones passed in.
    (void)code;
    (void)orientation;
    const std::wstring& fitting = readCode;
    const int view = readOrientation;
    // Keys and numbers are stored before the code is looked up, so the element has them even when
    // false is returned. SetFittingHeights works from these numbers. Slots beyond the record's
    // keys are emptied so that none from an earlier fill remain.
    for (std::size_t i = 0; i < element.parameterKeys.size(); ++i)
        element.parameterKeys[i] = i < keys.size() ? keys[i] : std::wstring();
    element.parameterValues = numbers;

    auto& v = element.values;
    if (fitting == L"LJD141") {
        ApplyBranchTee(items, view, element);
    } else if (IsOneOf(fitting, {L"LJD120", L"LJD120T"})) {
        ApplyBend(items, view, element);
    } else if (fitting == L"LJD110") {
        ApplyRow(kReducer, items, element);
        v[7] = 1.0;
    } else if (fitting == L"LJD121K") {
        ApplyRow(kCornerWithArms, items, element);
        // The arms are lengthened by half the width: W1 400 and L1 150 give LA = 350.
        v[3] += v[0] / 2.0;
        v[4] += v[0] / 2.0;
    } else if (IsOneOf(fitting, {L"LJD12B", L"LJD12BK"})) {
        ApplyRow(kCorner, items, element);
        v[2] = 90.0;
        // Both arms are equal here, half the width plus a fixed 150: W1 400 gives 350.
        v[3] = v[4] = v[0] / 2.0 + 150.0;
    } else if (fitting == L"LJD111") {
        ApplyRow(kRectToRound, items, element);
    } else if (fitting == L"LJD411") {
        ApplyRow(kRoundToRect, items, element);
    } else if (fitting == L"LMDP001") {
        ApplyRow(kDamper, items, element);
    } else if (fitting == L"LMDP011") {
        ApplyRow(kExhaustDamper, items, element);
    } else if (IsOneOf(fitting, {L"LJD420", L"LJD421"})) {
        ApplyRow(kRoundElbow, items, element);
        // Named after the row is applied, since the angle is read into V2 by it.
        element.nfName = NameByAngle(v[2], L'C');
    } else if (fitting == L"LJD410") {
        ApplyRow(kRoundReducer, items, element);
    } else if (fitting == L"LJD440") {
        ApplyRoundTee(items, element);
    } else if (fitting == L"LMDP011S") {
        ApplyRow(kRoundExhaustDamper, items, element);
    } else if (fitting == L"LMDP001SS") {
        ApplyRow(kRoundDamper, items, element);
    } else if (!IsOneOf(fitting, {L"LJD140", L"LJD150"})) {
        // LJD140 and LJD150 do not end here: they have no row, yet return true with kind, name and
        // values untouched, because the line file writes them as their parts.
        return false;
    }
    return true;
}

bool NfDuct_ReadCode(host::ObjectId entity, int linkKind, NfDuctElement& element)
{
    std::wstring code;
    if (linkKind == 2) {
        NfQry_DuctParaValue(entity, kxrvmnf::Text(kxrvmnf::text_id::kFittingCodeKey), code);
        // A block with a part kind is accepted even when its code is empty; for the others the
        // test at the end decides.
        if (NfQry_PartKind(entity) != -1) {
            element.shapeProgram = code;
            return true;
        }
    } else if (linkKind == 0) {
        CAttributeData attributes;
        code = attributes.GetValueAttID(entity, L"SNAM");
        const std::wstring grille = kxrvmnf::Text(kxrvmnf::text_id::kAirTerminalName);
        // Only the beginning has to match, so a longer grille name is cut to the common one that
        // NfDuct_IsExportable compares for equality.
        if (code.size() >= grille.size() && code.compare(0, grille.size(), grille) == 0)
            code = grille;
    }
    element.shapeProgram = code;
    // Link kinds other than 0 and 2 read nothing, so they end here with an empty code and false.
    return !code.empty();
}

bool NfDuct_IsExportable(host::ObjectId entity, int linkKind, std::wstring_view code)
{
    using nf_fitting_table_detail::IsOneOf;
    if (linkKind == 2) {
        const int partKind = NfQry_PartKind(entity);
        // The part kind goes before the code: 0 is refused and 1 to 3 are taken whatever the code
        // says. Only other kinds, -1 among them, are judged by name.
        if (partKind == 0)
            return false;
        if (partKind == 1 || partKind == 2 || partKind == 3)
            return true;
        if (code == kxrvmnf::Text(kxrvmnf::text_id::kVerticalDuctName))
            return true;
        // These are the same codes NfDuct_ApplyFittingTable accepts. A code added to one list has
        // to go into the other, or a block is let in without a row or has a row but is left out.
        return IsOneOf(code, {L"LJD120", L"LJD141", L"LJD110", L"LJD111", L"LJD411", L"LJD121K",
                              L"LJD12B", L"LJD12BK", L"LMDP001", L"LJD140", L"LJD150",
                              L"LMDP011", L"LJD420", L"LJD421", L"LJD410", L"LJD440",
                              L"LMDP011S", L"LMDP001SS", L"LJD120T"});
    }
    if (linkKind == 0)
        return code == kxrvmnf::Text(kxrvmnf::text_id::kAirTerminalName) ||
               IsOneOf(code, {L"P363", L"P361", L"P360"});
    return false;
}

bool NfDuct_ReadSizeTexts(host::ObjectId entity, NfDuctElement& element)
{
    CAttributeData attributes;
    switch (element.elementClass) {
        case 2:
            // Shape 1 has two size texts and shape 0 one; for any other shape the texts stay as
            // they were.
            if (element.shape == 1) {
                element.sizeTexts[0] = attributes.GetValueAttID(entity, L"S121");
                element.sizeTexts[1] = attributes.GetValueAttID(entity, L"S122");
            } else if (element.shape == 0) {
                element.sizeTexts[0] = attributes.GetValueAttID(entity, L"S120");
            }
            break;
        case 3: {
            std::wstring width;
            // A non-zero result means the key was not found, so W2 is asked for only when W1 is
            // missing, and "0" is stored when both are.
            if (NfQry_DuctParaValue(entity, L"W1:", width) != 0 &&
                NfQry_DuctParaValue(entity, L"W2:", width) != 0) {
                element.sizeTexts[0] = L"0";
                break;
            }
            // The cast drops the fraction: 250.7 becomes "250".
            element.sizeTexts[0] =
                host::Format(L"%d", static_cast<int>(ApiComn_atof(width.c_str())));
            break;
        }
        case 4:
            element.sizeTexts[0] = attributes.GetValueAttID(entity, L"$P40");
            break;
        default:
            break;
    }
    return true;
}

double NfDuct_BendAngle(int index)
{
    const auto& elements = kxrvmnf::ExportData().elements;
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return 0.0;
    const NfDuctElement& element = elements[static_cast<std::size_t>(index)];
    double degrees = 0.0;
    // An "ELBW" has its radius at V2 and its angle at V3; the other bend rows have the angle at
    // V2.
    if (element.nfKind == L"ELBW")
        degrees = element.values[3];
    else if (element.nfKind == L"CRNR" || element.nfKind == L"REDE" || element.nfKind == L"DELB")
        degrees = element.values[2];
    // Values are in degrees, so 90 comes back as about 1.571.
    return degrees * std::numbers::pi / 180.0;
}

bool NfDuct_IsElbowFamily(std::wstring_view code)
{
    return nf_fitting_table_detail::IsOneOf(
        code, {L"LJD120", L"LJD121K", L"LJD12B", L"LJD12BK", L"LJD420", L"LJD421", L"LJD120T"});
}

std::wstring NfDuct_NozzleCode(double size)
{
    struct Nozzle {
        double size;
        const wchar_t* code;
    };
    // The sizes are all different, so at most one entry matches and their order does not matter.
    static constexpr Nozzle kNozzles[] = {
        {95, L"NOZ15"},   {100, L"NOZ20"},  {125, L"NOZ25"},  {135, L"NOZ32"},  {140, L"NOZ40"},
        {155, L"NOZ50"},  {175, L"NOZ65"},  {185, L"NOZ80"},  {210, L"NOZ100"}, {250, L"NOZ125"},
        {280, L"NOZ150"}, {400, L"NOZ250"}, {445, L"NOZ300"},
    };
    std::wstring code = L"NOZ";
    for (const Nozzle& nozzle : kNozzles)
        if (nozzle.size == size)
            code = nozzle.code;
    // Pads with blanks to the fixed width: "NOZ100" gets eight.
    code.resize(14, L' ');
    return code;
}
