// The shape change of one duct fitting's parameter list and the counterpart size table: the
// tables of part names and size blocks by kind and code, applied to the KX_DUCTPARA list.
#include "tarvo/duct/parts/fitting_shape_change.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/half_turn.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>
#include <span>
#include <string_view>

namespace tarvo::duct::shape_change {

// Rewrites a duct fitting's parameter list from the rectangular to the round form or back, and
// finds the path of the matching size table. The shape being left selects one of two row tables,
// and the part kind selects the row, which gives the part name, branch text and drawing code.
// Single items are edited by key, but the size block after the "複線倍率:" item is written by position
// from a table chosen by code. The part routines read the stored list, change it in memory and
// store it again. The direction is a shared option, so it must be set before they run.
constexpr wchar_t kSizeBlockKey[] = L"複線倍率:";
constexpr wchar_t kCodeKey[] = L"複線PG:";
constexpr wchar_t kBranchKey[] = L"直付二又:";
// The unconverted list is kept under one of these two names, chosen by the shape being left, so
// the two directions do not share a name.
constexpr wchar_t kKeptRectangularApp[] = L"KX_DUCTPARA_KAKU";
constexpr wchar_t kKeptRoundApp[] = L"KX_DUCTPARA_MARU";
constexpr wchar_t kDirect[] = L"直付";
constexpr wchar_t kSplit[] = L"二又";

// A size-block entry: key with its colon and default; a null default takes the value read
// before the rebuild (the "A2"/"A4" entries).
struct SizeItem {
    // An entry with a null value must have the key "A2:" or "A4:", because the rebuild gives a
    // null entry with any key but "A2:" the old "A4:" value.
    const wchar_t* key;
    const wchar_t* value;
};

// Entry order matters in all these tables: the rebuild writes entry i to the i-th place after the
// "複線倍率:" item without looking at the key already there. Inserting or moving an entry shifts the
// places of those behind it.
constexpr SizeItem kLJD110[] = {
    {L"W1:", L"0.0"},   {L"H1:", L"0.0"},   {L"W2:", L"0.0"},   {L"H2:", L"0.0"}, {L"S2:", L"0.0"},
    {L"L2:", L"450.0"}, {L"SL1:", L"25.0"}, {L"SL2:", L"25.0"}, {L"Z2:", L"0.0"}, {L"F1:", L"25.0"},
    {L"F2:", L"25.0"},  {L"OR:", L"0.0"},   {L"LS:", L"0.0"},   {L"AS:", L"0.0"}};
constexpr SizeItem kLJD120[] = {{L"W1:", L"0.0"},           {L"H1:", L"0.0"},  {L"W2:", L"0.0"},
                                {L"H2:", L"0.0"},           {L"L1:", L"25.0"}, {L"L2:", L"25.0"},
                                {L"R2:", L"200.0"},         {L"A2:", nullptr}, {L"Z2:", L"0.0"},
                                {L"-9:", L"-99999.000000"}, {L"F1:", L"25.0"}, {L"F2:", L"25.0"}};
constexpr SizeItem kLJD140[] = {{L"W1:", L"0.0"},           {L"H1:", L"0.0"},  {L"W2:", L"0.0"},
                                {L"H2:", L"0.0"},           {L"W3:", L"0.0"},  {L"H3:", L"0.0"},
                                {L"-9:", L"-99999.000000"}, {L"S3:", L"0.0"},  {L"L3:", L"0.0"},
                                {L"Z2:", L"0.0"},           {L"Z3:", L"0.0"},  {L"A2:", nullptr},
                                {L"R2:", L"175.0"},         {L"l1:", L"25.0"}, {L"l2:", L"25.0"},
                                {L"l3:", L"25.0"},          {L"f1:", L"25.0"}, {L"f2:", L"25.0"},
                                {L"f3:", L"25.0"},          {L"QW2:", L"0.0"}, {L"QW3:", L"0.0"}};
// Both "-9:" entries are needed. Each fills a place of its own, and dropping one would move "A2:"
// and everything after it up by one.
constexpr SizeItem kLJD170[] = {
    {L"W1:", L"0.0"},           {L"H1:", L"0.0"},           {L"W2:", L"0.0"},   {L"H2:", L"0.0"},
    {L"W3:", L"0.0"},           {L"H3:", L"0.0"},           {L"W4:", L"0.0"},   {L"H4:", L"0.0"},
    {L"-9:", L"-99999.000000"}, {L"-9:", L"-99999.000000"}, {L"A2:", nullptr},  {L"A4:", nullptr},
    {L"S3:", L"0.0"},           {L"S4:", L"0.0"},           {L"R2:", L"200.0"}, {L"R4:", L"200.0"},
    {L"Z2:", L"0.0"},           {L"Z3:", L"0.0"},           {L"Z4:", L"0.0"},   {L"L3:", L"0.0"},
    {L"LL1:", L"50.0"},         {L"LL2:", L"50.0"},         {L"LL3:", L"50.0"}, {L"LL4:", L"50.0"},
    {L"F1:", L"25.0"},          {L"F2:", L"25.0"},          {L"F3:", L"25.0"},  {L"F4:", L"25.0"}};
// "l2:" and "L2:" are separate entries that differ only in case, with the defaults 0.0 and 75.0.
constexpr SizeItem kLJD410[] = {
    {L"D1:", L"0.0"}, {L"D2:", L"0.0"}, {L"l1:", L"75.0"}, {L"l2:", L"0.0"}, {L"F1:", L"0.0"},
    {L"F2:", L"0.0"}, {L"B:", L"0.0"},  {L"L2:", L"75.0"}, {L"LS:", L"0.0"}, {L"AS:", L"0.0"}};
constexpr SizeItem kLJD420[] = {{L"D1:", L"0.0"}, {L"D2:", L"0.0"}, {L"L1:", L"0.0"},
                                {L"L2:", L"0.0"}, {L"B:", L"0.0"},  {L"R2:", L"0.0"},
                                {L"A2:", nullptr}};
constexpr SizeItem kLJD440[] = {{L"D1:", L"0.0"},  {L"D2:", L"0.0"},  {L"LL1:", L"0.0"},
                                {L"LL2:", L"0.0"}, {L"LL3:", L"0.0"}, {L"L1:", L"25.0"},
                                {L"L2:", L"25.0"}, {L"A2:", nullptr}, {L"D3:", L"0.0"}};
constexpr SizeItem kLJD470[] = {
    {L"D1:", L"0.0"},  {L"D2:", L"0.0"},  {L"L1:", L"0.0"},  {L"L2:", L"0.0"}, {L"LL1:", L"0.0"},
    {L"LL2:", L"0.0"}, {L"LL3:", L"0.0"}, {L"LL4:", L"0.0"}, {L"D3:", L"0.0"}, {L"D4:", L"0.0"}};

struct SizeBlock {
    const wchar_t* code;
    std::span<const SizeItem> items;
    // With false, an empty angle is written back as the bare key, for example "A2:" with nothing
    // after the colon.
    bool emptyAngleIsRight;  // an empty "A2"/"A4" becomes "90.0"
};

constexpr SizeBlock kSizeBlocks[] = {
    {L"LJD110", kLJD110, false}, {L"LJD120", kLJD120, false}, {L"LJD140", kLJD140, false},
    {L"LJD170", kLJD170, true},  {L"LJD410", kLJD410, false}, {L"LJD420", kLJD420, false},
    {L"LJD440", kLJD440, true},  {L"LJD470", kLJD470, false},
};

// The code is compared exactly, case included. A null result makes DuctView_ApplyFittingDefaults
// leave the size block alone.
const SizeBlock* SizeBlockOf(std::wstring_view code)
{
    for (const SizeBlock& block : kSizeBlocks)
        if (code == block.code)
            return &block;
    return nullptr;
}

// What happens to the "直付二又:" item: Keep leaves it, Direct writes 直付, Split writes 二又, and ByTee
// picks one of the two from the directTee argument during the conversion.
enum class BranchValue { Keep, Direct, Split, ByTee };

// One row of the shape tables: what a kind becomes.
struct ShapeRow {
    int kind;
    const wchar_t* partName;
    BranchValue branch;
    const wchar_t* code;  // null: the code and size block stay
};

// These numbers are compared with the result of DuctCore_GetPartKindDetail, so they have to stay
// equal to the kinds it returns.
constexpr int kElbow = 2, kTee = 3, kCross = 4, kStand = 5, kElbow45 = 8, kHopper = 10,
              kRiserElbow = 51, kRiserTee = 52;

// Used when rectangular parts become round (shape being left 1). The elbow, 45 degree elbow and
// riser elbow share the code LJD420, so only the part name tells them apart here.
constexpr ShapeRow kToRound[] = {
    {kElbow, L"丸ｴﾙﾎﾞｰ", BranchValue::Direct, L"LJD420"},
    {kTee, L"丸ﾁｰｽﾞ", BranchValue::Direct, L"LJD440"},
    {kCross, L"丸ｸﾛｽ", BranchValue::Direct, L"LJD470"},
    {kStand, L"丸立ﾀﾞｸﾄ", BranchValue::Keep, nullptr},
    {kElbow45, L"丸45ｴﾙﾎﾞｰ", BranchValue::Direct, L"LJD420"},
    {kHopper, L"丸ﾎｯﾊﾟｰ", BranchValue::Direct, L"LJD410"},
    {kRiserElbow, L"丸立ｴﾙﾎﾞｰ", BranchValue::Direct, L"LJD420"},
    {kRiserTee, L"丸立ﾁｰｽﾞ", BranchValue::Direct, L"LJD440"},
};
// Used when round parts become rectangular (shape being left 2). The riser elbow gets the same
// part name as the plain elbow, while the round table has a name of its own for it, so the name
// alone does not bring the riser elbow back.
constexpr ShapeRow kToRectangular[] = {
    {kElbow, L"角ｴﾙﾎﾞｰ", BranchValue::Keep, L"LJD120"},
    {kTee, L"角ﾁｰｽﾞ", BranchValue::ByTee, L"LJD140"},
    {kCross, L"角ｸﾛｽ", BranchValue::Split, L"LJD170"},
    {kStand, L"角立ﾀﾞｸﾄ", BranchValue::Keep, nullptr},
    {kElbow45, L"角45ｴﾙﾎﾞｰ", BranchValue::Keep, L"LJD120"},
    {kHopper, L"角ﾎｯﾊﾟｰ", BranchValue::Direct, L"LJD110"},
    {kRiserElbow, L"角ｴﾙﾎﾞｰ", BranchValue::Keep, L"LJD120"},
    {kRiserTee, L"角立ﾁｰｽﾞ", BranchValue::ByTee, L"LJD140"},
};

const ShapeRow* ShapeRowOf(int kind, int shapeBeingLeft)
{
    // For a shape other than 1 or 2 the span stays empty, the loop does not run and the result is
    // null, which the conversion reports as false.
    std::span<const ShapeRow> rows;
    if (shapeBeingLeft == 1)
        rows = kToRound;
    else if (shapeBeingLeft == 2)
        rows = kToRectangular;
    for (const ShapeRow& row : rows)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

std::wstring ValueOf(const host::StringList& list, const wchar_t* key)
{
    // The status of the read is dropped and the text starts out empty, so callers test for an
    // empty text instead of an error.
    std::wstring value;
    (void)DuctCore_GetParaValue(list, key, value);
    return value;
}

void SetValue(host::StringList& list, const wchar_t* key, const std::wstring& value)
{
    (void)DuctCore_SetParaValue(list, key, value);
}

std::optional<std::size_t> SizeBlockItem(const host::StringList& list)
{
    // The key may stand anywhere inside an item, not just at its start, and the first hit wins.
    // Its index anchors the whole size block.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].find(kSizeBlockKey) != std::wstring::npos)
            return i;
    return std::nullopt;
}

void RebuildSizeBlock(host::StringList& list, std::size_t sizeItem, const SizeBlock& block)
{
    // Both angles have to be read before the list is cut and overwritten below, since their items
    // may lie inside the block that is replaced.
    std::wstring angle2 = ValueOf(list, L"A2:");
    std::wstring angle4 = ValueOf(list, L"A4:");
    if (block.emptyAngleIsRight) {
        if (angle2.empty())
            angle2 = L"90.0";
        if (angle4.empty())
            angle4 = L"90.0";
    }
    // Everything behind the new block is cut off. With "複線倍率:" at index 20 and the 10 entries of
    // LJD410, the block takes indexes 21 to 30: a list of 35 items is cut to 31, while one of 25
    // keeps its length here and grows to 31 in the loop.
    list.resize(std::min(list.size(), sizeItem + 1 + block.items.size()));
    for (std::size_t i = 0; i < block.items.size(); ++i) {
        const SizeItem& item = block.items[i];
        std::wstring text = item.key;
        if (item.value != nullptr)
            text += item.value;
        else
            text += std::wstring_view(item.key) == L"A2:" ? angle2 : angle4;
        // The list is at least sizeItem + 1 long, so the first place missing is the end of the
        // list and push_back puts the item exactly at index at.
        const std::size_t at = sizeItem + 1 + i;
        if (at < list.size())
            list[at] = std::move(text);
        else
            list.push_back(std::move(text));
    }
}

// Whether a tee turned rectangular branches directly: the palette's shape-variant list holds
// more than two entries and the first or the third is chosen.
bool PaletteWantsDirectTee()
{
    const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette();
    if (palette == nullptr)
        return false;
    // With three entries, index 0 or 2 gives true and index 1 gives false. With two entries the
    // result is false whatever is chosen, and a missing palette also means a split tee.
    const int index = palette->GetConnectShapeIndex();
    return palette->GetConnectShapeCount() > 2 && (index == 0 || index == 2);
}

std::wstring ReplacedAll(std::wstring text, std::wstring_view what, std::wstring_view with)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::wstring::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The counterpart file name of a kind in the other shape's folder; empty when it has none.
std::wstring CounterpartFileName(int kind, int shapeBeingLeft, bool at45,
                                 const std::wstring& folder)
{
    // Shape 1 gives names from the round folder and any other value those from the rectangular
    // one, so the caller lets only 1 and 2 through. A stand duct is in neither switch and gets an
    // empty name.
    if (shapeBeingLeft == 1) {
        switch (kind) {
            case kElbow:
                return at45 ? L"エルボ４５゜.csv" : L"エルボ９０゜.csv";
            case kTee:
            case kRiserTee:
                if (at45)
                    return L"Y字管.csv";
                // The round tee table may be spelled with a half-width or a full-width T. The
                // half-width name is used when that file is found; the full-width one is returned
                // without a check. The folder must already end in its separator.
                return KxComn_findFile((folder + L"T字管.csv").c_str()) == 1 ? L"T字管.csv"
                                                                             : L"Ｔ字管.csv";
            case kCross:
                return L"クロス管.csv";
            case kElbow45:
                return L"エルボ４５゜.csv";
            case kHopper:
                return L"レジューサ.csv";
            case kRiserElbow:
                return L"エルボ９０゜.csv";
            default:
                return {};
        }
    }
    switch (kind) {
        case kElbow:
            return at45 ? L"エルボ４５゜.csv" : L"エルボ９０゜.csv";
        case kTee:
        case kRiserTee:
            return L"片側分岐.csv";
        case kCross:
            return L"３方分岐.csv";
        case kElbow45:
            return L"エルボ４５゜.csv";
        case kHopper:
            return L"拡大縮小.csv";
        case kRiserElbow:
            return L"エルボ９０゜.csv";
        default:
            return {};
    }
}

}  // namespace tarvo::duct::shape_change

namespace tarvo::duct {

// Edits by key come first and the size block is rebuilt last, from the row's code. True means that
// a row was applied, even when the list has no "複線倍率:" item and the rebuild therefore did nothing.
bool ConvertParaListShape(host::StringList& list, int partKind, int shapeBeingLeft, bool directTee)
{
    using namespace shape_change;
    const ShapeRow* row = ShapeRowOf(partKind, shapeBeingLeft);
    // The empty test also protects the write to list[0], which holds the part name.
    if (row == nullptr || list.empty())
        return false;
    // The copy keeps the old arm lengths for the swap of a cross, where the first write already
    // overwrites "ARM2:".
    const host::StringList untouched = list;
    list[0] = row->partName;
    switch (row->branch) {
        case BranchValue::Keep:
            break;
        case BranchValue::Direct:
            SetValue(list, kBranchKey, kDirect);
            break;
        case BranchValue::Split:
            SetValue(list, kBranchKey, kSplit);
            break;
        case BranchValue::ByTee:
            SetValue(list, kBranchKey, directTee ? kDirect : kSplit);
            break;
    }
    // This and the next test cannot both apply: ByTee occurs only in the rows for shape 2. Leaving
    // shape 1, only the plain tee is reset to "0", not the riser tee.
    if (partKind == kTee && shapeBeingLeft == 1)
        SetValue(list, L"単線形状:", L"0");
    if (row->branch == BranchValue::ByTee)
        SetValue(list, L"単線形状:", directTee ? L"2" : L"1");
    // The two side arms change places: "ARM2:" 300 and "ARM3:" 450 become 450 and 300. Reading
    // from the list itself would give 450 twice.
    if (partKind == kCross) {
        SetValue(list, L"ARM2:", ValueOf(untouched, L"ARM3:"));
        SetValue(list, L"ARM3:", ValueOf(untouched, L"ARM2:"));
    }
    // The stand rows have no code, so no size block is rebuilt for them and the old sizes are
    // cleared by key instead.
    if (partKind == kStand) {
        for (const wchar_t* key : {L"W1:", L"H1:", L"D1:"})
            SetValue(list, key, L"0.0");
    }
    if (partKind == kHopper) {
        const wchar_t* sloped = shapeBeingLeft == 2 ? L"138.564065" : L"0.0";
        SetValue(list, L"HLE1:", sloped);
        SetValue(list, L"HLE2:", sloped);
        SetValue(list, L"HLE3:", L"0.0");
        SetValue(list, L"複線角度:", TurnedHalfAround(ValueOf(list, L"複線角度:")));
    }
    // The code item and the size block change together, because the code decides which table lays
    // out the block. A row without a code leaves both as they are.
    if (row->code != nullptr) {
        SetValue(list, kCodeKey, row->code);
        DuctView_ApplyFittingDefaults(list, row->code);
    }
    return true;
}

}  // namespace tarvo::duct

int& ShapeBeingLeft()
{
    // The result refers to the shared option itself, so assigning through it changes the direction
    // for all later calls.
    return tarvo::duct::DuctOptions().shapeChangeState;
}

void DuctView_ApplyFittingDefaults(host::StringList& list, const std::wstring& code)
{
    using namespace tarvo::duct::shape_change;
    const SizeBlock* block = SizeBlockOf(code);
    const std::optional<std::size_t> sizeItem = SizeBlockItem(list);
    // Both a table for the code and the anchor item are required; if either is missing, the list
    // stays as it was.
    if (block != nullptr && sizeItem)
        RebuildSizeBlock(list, *sizeItem, *block);
}

void DuctView_ConvertFittingShape(host::ObjectId part)
{
    using namespace tarvo::duct::shape_change;
    const int kind = DuctCore_GetPartKindDetail(part);
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(part, list))
        return;
    const int shape = ShapeBeingLeft();
    if (shape == 1 || shape == 2) {
        // The list is kept before the conversion changes it, also for a fitting that the next test
        // then leaves unconverted.
        const wchar_t* keptApp = shape == 1 ? kKeptRectangularApp : kKeptRoundApp;
        (void)hostutil::WriteXDataStrings(part, keptApp, list);
        // A fitting without a size block stays as it is; a stand duct's edits all go by key.
        if (SizeBlockItem(list) || kind == kStand)
            (void)tarvo::duct::ConvertParaListShape(list, kind, shape, PaletteWantsDirectTee());
    }
    (void)tarvo::duct::StoreDuctParaRecord(part, list);
}

std::wstring DuctView_GetCounterpartFittingTable(host::ObjectId part,
                                                 const std::wstring& currentTable)
{
    using namespace tarvo::duct::shape_change;
    const int shape = ShapeBeingLeft();
    if (shape != 1 && shape != 2)
        return currentTable;
    // The folder keeps its trailing separator, so the file name can be appended directly. A table
    // name without a separator gives an empty folder and later a bare file name.
    const std::size_t cut = currentTable.find_last_of(L"\\/");
    const std::wstring folder =
        cut == std::wstring::npos ? std::wstring() : currentTable.substr(0, cut + 1);
    const std::wstring otherFolder = shape == 1
                                         ? ReplacedAll(folder, L"角ダクト継手", L"丸ダクト継手")
                                         : ReplacedAll(folder, L"丸ダクト継手", L"角ダクト継手");
    std::wstring angle;
    (void)DuctCore_GetPartParaValue(part, L"A2:", angle);
    // Only exactly 45 counts; with any other angle a plain elbow gets the 90 degree table.
    const bool at45 = host::WtoF(angle) == 45.0;
    const std::wstring file =
        CounterpartFileName(DuctCore_GetPartKindDetail(part), shape, at45, otherFolder);
    if (file.empty())
        return currentTable;
    const std::wstring path = otherFolder + file;
    if (KxComn_findFile(path.c_str()) == 1)
        return path;
    // This path is the last resort and is returned without testing that the file exists, so the
    // caller can receive the name of a file that is not there.
    return ReplacedAll(path, L"ダクト部材", L"ダクト継手");
}

void DuctView_SetSingleLineScale(double scale, host::ObjectId part)
{
    using namespace tarvo::duct::shape_change;
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(part, list))
        return;
    // A scale of 2.5 is first written as "2.500000" and then trimmed to "2.5"; 0 is replaced by 1
    // and ends as "1.0".
    std::wstring text = host::Format(L"%f", scale == 0.0 ? 1.0 : scale);
    DuctCore_TrimDecimalText(text, false);
    SetValue(list, L"単線倍率:", text);
    (void)tarvo::duct::StoreDuctParaRecord(part, list);
}

int DuctView_IsNoHatchFitting(host::ObjectId part)
{
    std::wstring code, singleCode;
    (void)DuctCore_GetPartParaValue(part, L"複線PG:", code);
    (void)DuctCore_GetPartParaValue(part, L"単線PG:", singleCode);
    for (const wchar_t* unhatched :
         {L"LMJD12A", L"LJD117", L"LJD11A", L"LJD116", L"LMDP011", L"LMJD12D"})
        if (host::EqualCaseless(code, unhatched))
            return 1;
    // The code D001 is matched without regard to case, but "Boucyuu" must match exactly, unlike
    // the codes in the list above.
    return host::EqualCaseless(code, L"D001") && singleCode == L"Boucyuu" ? 1 : 0;
}
