// CAttributeData: the one reader and writer of the KX_ATTR record that every part and route piece
// carries (its sizes, heights, materials, kinds and numbers), the in-memory attribute table built
// from records or from a part's attribute file, and the look-ups of the attribute ID tables.
//
// KX_ATTR record ("raw list"): one string per element, stored as 1000 groups of the application
// "KX_ATTR". Element 0 is "<count>|<part name>|<scale>|"; every further element is one attribute,
// "<ID>|<value>|<type>|<input flag>|<number>|<display flag>|" (a seventh field some writers add is
// carried by the raw-list edits and dropped when a table is written back).
//
// Main thread only. No method shows a message or throws.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxcomn {

class AttributeTitles;

// The application name of the attribute record.
inline constexpr const wchar_t* kAttributeApp = L"KX_ATTR";
// The applications of the other records a placed part or route line carries: its route kind and
// links, and its turn in the plane and in space.
inline constexpr const wchar_t* kLinkApp = L"KX_LINK";
inline constexpr const wchar_t* kRotation2dApp = L"KX_ROTATE2D";
inline constexpr const wchar_t* kRotation3dApp = L"KX_ROTATE3D";

// IDs of the attributes the library reads or writes by name.
inline constexpr const wchar_t* kDiameterId = L"S120";  // size of a round section
inline constexpr const wchar_t* kWidthId = L"S121";     // size of a square section
inline constexpr const wchar_t* kUseId = L"S303";
inline constexpr const wchar_t* kLengthId = L"S304";  // a riser's or route line's length
inline constexpr const wchar_t* kHeightId = L"S401";  // mounting height, a route line's start
inline constexpr const wchar_t* kSlopeId = L"S402";   // not "", "-" or "0": a sloping piece

// One attribute in memory: nine strings, indexed by the constants below.
using AttributeItem = host::StringList;
inline constexpr int kItemPartName = 0;  // element 0's name, or the name of the attribute file
inline constexpr int kItemScale = 1;     // element 0's scale, or m_dScale as "%5.2f"
inline constexpr int kItemTitle = 2;     // the ID's title, or " " when titles were not asked for
inline constexpr int kItemId = 3;
inline constexpr int kItemValue = 4;
inline constexpr int kItemType = 5;     // "9": a value chosen from the parameter table
inline constexpr int kItemInput = 6;    // input flag
inline constexpr int kItemNumber = 7;   // sort key of common items and number of the dump
inline constexpr int kItemDisplay = 8;  // display flag
inline constexpr int kItemFieldCount = 9;

// The items of one part, in record order, and the parts of a table.
using AttributePart = std::vector<AttributeItem>;
using AttributeTable = std::vector<AttributePart>;

// Raw lists and other string arrays handed to callers: each one heap-allocated, owned by the
// caller and freed with WriteDataFree, FreeData3 or KxComn_RemoveAllFree.
using StringListArray = std::vector<host::StringList*>;

// The common list of the common-item functions: entries [count, key, value] ordered by key.
using CommonItemList = std::vector<host::StringList>;

// The value of attribute ID in a raw record as read from an entity (the text after "<ID>|" up to
// the next "|"); empty when the record holds none. CAttributeData::GetValueAttID reads it so.
KXCOMN_API std::wstring AttributeValueInRecord(const host::StringList& record,
                                               const std::wstring& attributeId);

}  // namespace kxcomn

class KXCOMN_API CAttributeData : public host::TypedObject {
public:
    CAttributeData();
    // Frees the attribute table.
    ~CAttributeData() override;
    CAttributeData(const CAttributeData&) = delete;
    CAttributeData& operator=(const CAttributeData&) = delete;

    // The class dictionary entry "CAttributeData".
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override;

    // --- Records of entities ---------------------------------------------------------------

    // Table := the entity's record as one part (none when the entity cannot be opened or has no
    // record); titles come from the title table. Always 0.
    int ReadData(const host::ObjectId& id) noexcept;
    // Table := one part per entity that has a record, in id order. Always 0.
    int ReadData(const host::ObjectIdList& ids) noexcept;
    // Empties the table and appends one new string array to lists holding the entity's raw record
    // (empty when it has none or cannot be opened). Always 0 (-1 for a null lists).
    int ReadData3(const host::ObjectId& id, kxcomn::StringListArray* lists) noexcept;
    // Reads the entity's raw record (erased entities too) into out: 0 read; 1 no record (out
    // unchanged); -1 the entity cannot be opened.
    int GetExtensionElementData(host::ObjectId id, host::StringList& out) noexcept;

    // --- Raw lists ---------------------------------------------------------------------------
    // A null list finds nothing.

    // Index of the first element (element 0 included) that begins with name, case-sensitively;
    // -1 when none. Asking for "S40" finds an element of S401.
    int FindAtt(const host::StringList* list, const std::wstring& name) const noexcept;
    // out = the whole element FindAtt finds; 0, or -1 when none (out unchanged).
    int GetAtAtt(const host::StringList* list, const std::wstring& name,
                 std::wstring& out) const noexcept;
    // out = that element up to its first "|" (the whole element without one); 0 or -1.
    int GetAtt(const host::StringList* list, const std::wstring& name,
               std::wstring& out) const noexcept;
    // Replaces the second field (the value) of the element FindAtt finds, keeping its other
    // bar-terminated fields (text after the last bar is dropped). 0, or -1 when none: callers
    // append a new element themselves then.
    int SetAtAtt(host::StringList* list, const std::wstring& name,
                 const std::wstring& value) const noexcept;
    // For lists alternating names and values: the element after the first one beginning with
    // name; empty when none, when there is no next element or when it is "-".
    std::wstring GetValueAtt(const host::StringList* list, const std::wstring& name) const noexcept;
    // The value of attribute ID in the entity's record (the text after "<ID>|" up to the next
    // "|"); empty when the entity, its record or the attribute is missing. "S40" does not find
    // S401.
    std::wstring GetValueAttID(host::ObjectId id, const std::wstring& attributeId) noexcept;
    // In raw list number index, every element from 1 on whose ID equals attributeId (ignoring
    // case) gets value, keeping its fields three to six. 0; -1 when index is not a list's index.
    int SetArrayData(int index, const std::wstring& attributeId, const std::wstring& value,
                     kxcomn::StringListArray& lists) noexcept;

    // --- Table to records --------------------------------------------------------------------

    // Appends one new raw list per part of table, in order: element 0 from the first item, then
    // one element per item (fields trimmed of white space at both ends; a missing field is
    // empty). A part without items gives an empty list. Always 0.
    int WriteData(const kxcomn::AttributeTable& table, kxcomn::StringListArray& lists) noexcept;
    // Deletes every string array of lists, last to first, and empties it. Always 0.
    int WriteDataFree(kxcomn::StringListArray& lists) noexcept;
    // Deletes every string array of lists and empties it.
    void FreeData3(kxcomn::StringListArray& lists) noexcept;
    // Mode 0 or 2: empties the table; other modes do nothing.
    void FreeData(int mode) noexcept;
    void InitData(int mode) noexcept;
    // Kept for callers of the placing sequence; does nothing.
    void ExchangeArrangeData(kxcomn::AttributeTable& first,
                             kxcomn::AttributeTable& second) noexcept;

    // --- Attribute files of parts and the ID tables -------------------------------------------
    // The standard-parts folder is key 標準部品 of section 環境設定 of the main settings file.

    // Appends one part built from the attribute file of the part drawing at partPath (see
    // GetCsvFileName): per row of at least eight columns an item [name of the file's folder,
    // m_dScale "%5.2f", title of column 3 when withTitles is nonzero else " ", column 3, column 4
    // (m_dHeight "%.15g" for S401), columns 5 to 8]. A missing or empty file appends nothing and
    // gives 0; -1 when the standard-parts key is missing.
    int ReadData(const std::wstring& partPath, int withTitles) noexcept;
    // The same reading filePath itself; the part name still comes from its attribute file name.
    int ReadData2(const std::wstring& filePath, int withTitles) noexcept;
    // The title of attribute ID from titleRows (rows of ID and title) or, when null, from
    // 属性IDタイトル.csv of the standard-parts folder; "--<ID>--" when not found or empty. Empty
    // when the table is needed and the standard-parts key is missing.
    std::wstring GetItemName(std::wstring attributeId,
                             const kxcomn::StringListArray* titleRows = nullptr) noexcept;
    // From parameterRows (rows of ID, code, label) or, when null, 属性IDパラメータ.csv: appends
    // a new [ID, code, label] to choices for every row of the ID with three columns, in order,
    // and sets label to the label of the last row whose code equals code (ignoring case; label
    // unchanged when none). 0; -1 when the table is needed and the standard-parts key is missing.
    int GetItemParameter(std::wstring attributeId, std::wstring code, std::wstring& label,
                         kxcomn::StringListArray& choices,
                         const kxcomn::StringListArray* parameterRows = nullptr) noexcept;
    // code = the code of the last row of the ID whose label equals label (ignoring case; code
    // unchanged when none). An empty parameterRows is first filled from 属性IDパラメータ.csv; the
    // caller keeps the rows for further calls and frees them with KxComn_RemoveAllFree. 0; -1
    // when the rows are empty and the standard-parts key is missing.
    int GetItemParameter2(std::wstring attributeId, std::wstring label, std::wstring& code,
                          kxcomn::StringListArray& parameterRows) noexcept;

    // --- Part tooltips (part_tooltips.cpp) -----------------------------------------------------

    // out = the text after label in text up to the next blank (the rest of the text when there
    // is none); out is left unchanged when text is empty or does not hold label.
    void GettoolTipData(std::wstring text, std::wstring label, std::wstring& out) noexcept;
    // Rebuilds tooltip ("名称：<name>   倍率：<scale>   高さ：<height>   視方向：<view>") with its
    // name and view and the new scale ("%5.2f", trimmed) and height (truncated, "%d").
    void toolTipStrUpDate(std::wstring& tooltip, double scale, double height) noexcept;

    // --- Diagnostics -------------------------------------------------------------------------

    // Appends to Test.txt in the host's temporary folder (in the ANSI code page), per item of
    // every part, "No.%3d " with the integer value of its number and its nine strings run
    // together, then an empty line after each part. Nothing is written when the file cannot be
    // opened.
    void TestCPtrArrayDisp(const kxcomn::AttributeTable& table) noexcept;
    // The same for one part's items, with one empty line at the end.
    void TestCPtrArrayDisp2(const kxcomn::AttributePart& items) noexcept;

    kxcomn::AttributeTable m_attTable;  // the attribute table; emptied by FreeData/InitData
    kxcomn::AttributeTable m_subTable;  // kept for callers; not used by the class
    double m_dScale = 0.0;              // scale of the items read from attribute files
    double m_dHeight = 0.0;             // the S401 value of the items read from attribute files

protected:
    // A raw list (element 0 first) as a new part of the table; an empty list adds nothing.
    void SetAttributeDataArray2(const host::StringList& list);
    // One part of a table as a raw list.
    host::StringList SetAttributeDataArray1(const kxcomn::AttributePart& items) const;

    // The attribute file of a part drawing: a ".csv" or ".csw" path is the file itself; a ".dxf"
    // whose name ends in "-" and two digits (a view drawing) gives its name without them with
    // ".csv"; any other path gets its extension replaced by ".csv". Same folder.
    void GetCsvFileName(const std::wstring& path, std::wstring& out) const;
    // The part name of an attribute file: the name of the folder holding it or, for a route part
    // (a path with 経路部品), its sub-folder path below 経路部品 with "/" (ダクト/角).
    void GetPartsName(const std::wstring& path, std::wstring& out) const;
    // The attribute-file reader: the rows form of KxComn_ReadConfigFile without "END" and
    // comment lines; a null separator gives -1 at once.
    int ReadConfigFile(const wchar_t* path, kxcomn::StringListArray& rows, int skipLines,
                       const wchar_t* columns, const wchar_t* separator, int unused) const;
    // ApiComn_GetEnv's contract: type 4, 5 an int32_t, 6 a double, any other type a std::wstring
    // that value points to. 0, or -1 when missing (value untouched).
    int GetEnv(void* value, int type, const wchar_t* file, const wchar_t* section,
               const wchar_t* key) const;
    // 1 when the file can be opened for reading, else 0.
    int findFile(const wchar_t* path) const;
    // Whether field number index is one the column list selects (a null list selects all).
    bool checkIndex(const wchar_t* columns, int index) const;

    // Common items.
    // target := deep copy of source (target's old parts are dropped).
    void CommonItemCopy(const kxcomn::AttributeTable& source, kxcomn::AttributeTable& target);
    // target := per part of source, its items ordered by number (compared as text, ignoring
    // case); an item goes before the first one whose number is not below its own.
    void CommonItemCreate(int unused, kxcomn::AttributeTable& unusedTable,
                          const kxcomn::AttributeTable& source, kxcomn::AttributeTable& target);
    // Adds (title, input flag) of every item of table to common; the number of parts.
    int CommonItemSearch(const kxcomn::AttributeTable& table, kxcomn::CommonItemList& common);
    // Counts key in common: raises its count, or inserts ["1", key, value] in key order.
    void AddCommonData(kxcomn::CommonItemList& common, const std::wstring& key,
                       const std::wstring& value);
    void AddCommon(kxcomn::CommonItemList& common, const std::wstring& key,
                   const std::wstring& value);
    // The count of key in common (ignoring case); 0 when absent.
    int CheckCommon(const kxcomn::CommonItemList& common, const std::wstring& key) const;
    // Empties one part's items, and a whole table.
    void DeleteCPtrArray1(kxcomn::AttributePart& items);
    void DeleteCPtrArray2(kxcomn::AttributeTable& table);

private:
    // A raw list as a new part, its titles from titles.
    void AppendRecordPart(const host::StringList& list, const kxcomn::AttributeTitles& titles);
    // ReadData (file) and ReadData2: the rows of the attribute file of path (or, with
    // readPathItself, of path itself) become one part named after that attribute file.
    int ReadAttributeFile(const std::wstring& path, bool readPathItself, int withTitles);
};
