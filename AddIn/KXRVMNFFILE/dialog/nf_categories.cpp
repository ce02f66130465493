// The one table of the NF categories and their header fields.
#include "AddIn/KXRVMNFFILE/dialog/nf_categories.h"

namespace {

using kxrvmnf::NfCategory;
using kxrvmnf::NfHeaderField;

// Describes each category as one row of constants and finds a row by its number. A row points at a
// field list, which categories with the same header share. The export dialog takes its visible
// edits, labels and input limits from the row, and a field's position in the list is also its edit
// number and its key number in the previous-values file. Reordering a list therefore puts texts
// already saved under other labels.
constexpr NfHeaderField kDuctFields[] = {
    {L"モデル名", 8},  {L"図面番号", 24},   {L"改訂番号", 3},     {L"ﾕｰｻﾞ名", 8},
    {L"作成日", 8},    {L"更新日", 8},      {L"SHEET番号", 3},    {L"プラント略称", 15},
    {L"サブモデル名", 9}, {L"プラント名", 4}, {L"建屋名", 4},      {L"フロア名", 4},
};
constexpr NfHeaderField kPipeFields[] = {
    {L"モデル名", 8},  {L"ﾕｰｻﾞ名", 8},   {L"ﾕｰｻﾞID", 15},    {L"作成日", 8},
    {L"更新日", 8},    {L"ﾌﾟﾗﾝﾄ略称", 15}, {L"サブモデル名", 9}, {L"プラント名", 4},
    {L"建屋名", 4},    {L"フロア名", 4},  {L"エリア名", 4},     {L"図面番号", 24},
    {L"改訂番号", 3},  {L"SHEET番号", 3},
};
// Shared by categories 4, 5 and 7, so a change here reaches the three of them.
constexpr NfHeaderField kThirteenFields[] = {
    {L"モデル名", 8}, {L"図面番号", 24}, {L"改訂番号", 3},  {L"SHEET番号", 3}, {L"ﾕｰｻﾞID", 15},
    {L"ﾕｰｻﾞ名", 8},   {L"作成日", 8},    {L"更新日", 8},    {L"プラント名", 4}, {L"建屋名", 4},
    {L"フロア名", 4}, {L"エリア名", 4},  {L"サブモデル名", 9},
};
constexpr NfHeaderField kSixteenFields[] = {
    {L"モデル名", 8},   {L"図面番号", 24},  {L"改訂番号", 3},  {L"SHEET番号", 3},
    {L"図面番号2", 24}, {L"改訂番号2", 3},  {L"SHEET番号2", 3}, {L"ﾕｰｻﾞID", 15},
    {L"ﾕｰｻﾞ名", 8},     {L"作成日", 8},     {L"更新日", 8},    {L"プラント名", 4},
    {L"建屋名", 4},     {L"フロア名", 4},   {L"エリア名", 4},  {L"サブモデル名", 9},
};
constexpr NfHeaderField kSupportFields[] = {
    {L"モデル名", 8},  {L"ﾕｰｻﾞID", 15}, {L"ﾕｰｻﾞ名", 15},  {L"ﾕｰｻﾞｲﾆｼｬﾙ", 8},
    {L"作成日", 8},    {L"更新日", 8},  {L"プラント名", 4}, {L"建屋名", 4},
    {L"フロア名", 4},  {L"エリア名", 4}, {L"サブモデル名", 9},
};

// The spans refer to the static arrays above, so a row stays valid as long as the module is
// loaded.
constexpr NfCategory kCategories[] = {
    {1, 141, 148, true, kDuctFields},
    {2, 142, 149, false, kSupportFields},
    {3, 156, 155, true, kPipeFields},
    {4, 164, 165, false, kThirteenFields},
    {5, 174, 173, false, kThirteenFields},
    {6, 190, 189, false, kSixteenFields},
    {7, 187, 186, true, kThirteenFields},
    {8, 175, 176, false, kSixteenFields},
    {9, 179, 178, false, kSupportFields},
};

}  // namespace

namespace kxrvmnf {

// The result points into the constant table, so the caller does not free it.
const NfCategory* FindCategory(int kind)
{
    for (const NfCategory& category : kCategories)
        if (category.kind == kind)
            return &category;
    return nullptr;
}

}  // namespace kxrvmnf
