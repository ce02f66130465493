// What the attribute windows share: splitting a KX_ATTR item string, the two ID tables of the
// standard-parts folder, turning an item into a property-item descriptor, and turning edited
// items back into (ID, stored value) changes written into records. Main thread only.
#pragma once

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/export.h"
#include "kxcomn/ui/property_items.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/window_handle.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kxcomn {

// Fields of an attribute item string "ID|value|type|input|number|display|", as split, and the
// title the views append after them.
inline constexpr int kAttId = 0;
inline constexpr int kAttValue = 1;
inline constexpr int kAttType = 2;
inline constexpr int kAttInput = 3;
inline constexpr int kAttDisplay = 5;
inline constexpr int kAttTitle = 7;
inline constexpr int kAttMinFields = 7;

// What a merged value shows when the entities disagree.
inline constexpr const wchar_t* kVariousValue = L"*各種*";

// String ids of the attribute windows' texts.
namespace res {
inline constexpr unsigned kCommonCategory = 141;    // 共通
inline constexpr unsigned kGeneralCategory = 142;   // 一般
inline constexpr unsigned kOptionSection = 152;     // ｵﾌﾟｼｮﾝ
inline constexpr unsigned kUpdateButton = 180;      // 修正／一括修正
inline constexpr unsigned kScaleColumn = 181;       // 倍率
inline constexpr unsigned kLayerLocked = 182;       // 画層 %s がﾛｯｸされています…
inline constexpr unsigned kSelectItemFirst = 183;   // 修正項目を選択してください。
inline constexpr unsigned kModifyButton = 202;      // 属性修正
inline constexpr unsigned kConfirmButton = 203;     // 属性確定
inline constexpr unsigned kBackButton = 204;        // 戻る
inline constexpr unsigned kSelectRecordItem = 205;  // 修正項目を選択してください。
inline constexpr unsigned kCannotSave = 206;  // %s に保存できません。確認してください。
}  // namespace res

// The rows of the two ID tables, owned: freed with KxComn_RemoveAllFree semantics on Clear.
struct KXCOMN_API AttributeTables {
    AttributeTables() = default;
    ~AttributeTables();
    AttributeTables(const AttributeTables&) = delete;
    AttributeTables& operator=(const AttributeTables&) = delete;
    void Clear();

    StringListArray titles;      // rows of 属性IDタイトル.csv: ID, title
    StringListArray parameters;  // rows of 属性IDパラメータ.csv: ID, code, shown text
};

// Fills the tables that are still empty from the standard-parts folder. False, tables left as
// they are, when the folder key is missing.
KXCOMN_API bool LoadEmptyAttributeTables(AttributeTables& tables);
// The parameter table read afresh for a write; none when the folder key is missing or the table
// cannot be read or has no rows. Rows are owned by the caller (free with FreeRows).
KXCOMN_API std::optional<StringListArray> ReadParameterTableForWrite();

// Splits an item string at "|" (fields trimmed of trailing blanks, the empty field after a final
// "|" kept). Throws std::invalid_argument naming the item when it has fewer than seven fields.
KXCOMN_API host::StringList SplitAttributeItem(std::wstring_view item);

// Whether the S501 rule leaves a choice of code out for an item of value: A or P against E, and
// E against A or P, by their first characters.
KXCOMN_API bool S501Excludes(std::wstring_view value, std::wstring_view code);

// The display text of (ID, code) in the parameter rows; empty when the code is not there.
KXCOMN_API std::wstring ParameterText(const StringListArray& parameters, const std::wstring& id,
                                      const std::wstring& code);

// The descriptor of one split item with its title as field 7; none when its display flag is "0".
// various: a type-9 value of exactly "*各種*" shows so and offers it as the first choice.
KXCOMN_API std::optional<PropertyItemDescriptor> AttributeDescriptor(
    const host::StringList& fields, const StringListArray& parameters, bool various = false);

// The attribute ID of an item name string "<kind> <ID>|<title>": between the first blank and the
// first "|".
KXCOMN_API std::wstring AttributeIdOfName(std::wstring_view name);

// The code (second column) of the first parameter row of the ID whose third column is the shown
// text (both ignoring case); rows with fewer than three columns are skipped.
KXCOMN_API bool FindAttributeCode(std::wstring& code, const StringListArray& parameters,
                                  std::wstring_view id, std::wstring_view shownText);

// The n-th "|"-separated field of s counting from 1; its last field when it has fewer.
KXCOMN_API std::wstring AttributeDetail(std::wstring_view s, int n);
// Whether field 4 of an item string (its input flag) begins with "1".
KXCOMN_API bool IsWritableItem(std::wstring_view item);

// (ID, value to store) per edited item: a chosen value (kind digit "1") stores its code. A chosen
// value whose code cannot be found and whose text is empty came from a code the table does not
// know; it is left out, so that a write never replaces a stored code with nothing.
using AttributeChanges = std::vector<std::pair<std::wstring, std::wstring>>;
KXCOMN_API AttributeChanges BuildAttributeChanges(const host::StringList& names,
                                                  const host::StringList& values,
                                                  const StringListArray& parameters);

// Applies the changes to a raw KX_ATTR list: each element of the ID whose input flag begins
// with "1" takes the value; "*各種*" is never written. The number of elements changed.
KXCOMN_API int ApplyAttributeChanges(host::StringList& record, const AttributeChanges& changes);

// 1 when the entity's layer is locked (after an error box with string 182 and the layer name),
// 0 when not, -1 when the entity or its layer cannot be read.
KXCOMN_API int LayerLockStateOf(host::ObjectId entity, host::WindowHandle owner);

// Locks the current document for writing for the scope, when there is one.
class KXCOMN_API CurrentDocumentWriteLock {
public:
    CurrentDocumentWriteLock();
    ~CurrentDocumentWriteLock();
    CurrentDocumentWriteLock(const CurrentDocumentWriteLock&) = delete;
    CurrentDocumentWriteLock& operator=(const CurrentDocumentWriteLock&) = delete;

private:
    void* m_document = nullptr;
};

// Runs body, which fills a window from records; an error it raises (an item string too short)
// is logged with where, and the window is left as the failed fill left it. False after an error.
template <class F>
bool FillLoggingErrors(const wchar_t* where, F&& body);
KXCOMN_API void LogFillError(const wchar_t* where, const char* what);

template <class F>
bool FillLoggingErrors(const wchar_t* where, F&& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        LogFillError(where, e.what());
    }
    return false;
}

}  // namespace kxcomn
