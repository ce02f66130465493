// The attribute-pattern editor's data: one item list per selected block reference, in selection
// order, with a copy as read from the drawing; the attribute ID title and parameter tables; the
// pattern files that replace every block's items at once; and the edits (add, delete, move) that
// act on every block alike. The first selected block decides what is shown: its items, their
// order, their marks and ordinals. Lists grow as needed, so blocks and patterns of any length are
// read and written whole. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <array>
#include <string>
#include <vector>

namespace kxattredit {

// The six fields of one KX_ATTR item element, in record order.
struct AttrFields {
    std::wstring id;
    std::wstring value;
    std::wstring type;  // "9": a value chosen among the parameter table's values of the ID
    std::wstring input;
    std::wstring number;
    std::wstring display;
};

// The fields whose agreement across the selected blocks the view tells.
enum class AttrField { Value, Type, Input, Number, Display };
inline constexpr std::size_t kAgreedFieldCount = 5;

// The text of one of the agreed fields.
const std::wstring& FieldText(const AttrFields& fields, AttrField field);

struct AttrEditItem {
    bool mark = false;  // marked for deletion or a move (first block only)
    int ordinal = 0;    // 1..n for shown items of the first block, 0 otherwise
    std::array<bool, kAgreedFieldCount> agree{};  // per AttrField, first block only
    AttrFields fields;

    bool Agrees(AttrField field) const { return agree[static_cast<std::size_t>(field)]; }
};

struct AttrEditBlock {
    host::ObjectId id;
    bool hasRecord = false;  // false: the block carries no KX_ATTR (it holds no items)
    std::vector<AttrEditItem> items;
    int shownCount = 0;  // first block only: the number of items the dialog shows

    // The item count of the record; -1 without a record.
    int Count() const { return hasRecord ? static_cast<int>(items.size()) : -1; }
};

// An ID beginning with "$" is kept and written back but never shown.
bool IsHiddenId(const std::wstring& id);

// Splits at separator: an empty text gives no field, a text without it one field, and a text
// ending with it an empty last field.
host::StringList SplitFields(const std::wstring& text, wchar_t separator);

// The item elements of a record as read (element 0, the header, first): one item per element
// after the header, a double quote at either end of an element dropped; missing fields are empty.
std::vector<AttrEditItem> ItemsOfRecord(const host::StringList& record);

// The record written for items under the stored header's part name and scale: the header
// "<count>|<part name>|<scale>|", then "<ID>|<value>|<type>|<input>|<number>|<display>|" per item.
host::StringList RecordOfItems(const std::vector<AttrEditItem>& items, const std::wstring& partName,
                               const std::wstring& scale);

// The items a block's record is written with: each empty field taken from the item of the same ID
// in the copy as read (an item it lacks keeps its empty fields), and an input or display flag the
// item held itself whose integer value is neither 0 nor 1 written as "1".
std::vector<AttrEditItem> CompletedItems(const std::vector<AttrEditItem>& current,
                                         const std::vector<AttrEditItem>& asRead);

class AttrEditModel {
public:
    // --- Files (attr_edit_files.cpp) ---------------------------------------------------------

    // The pattern folder ("<system>\Custom\パターンファイル\") and the two tables of the
    // standard-parts folder, from the main settings file mainFile; a missing key leaves its folder
    // empty, so the paths begin with a backslash.
    void ResolvePaths(const std::wstring& mainFile);
    // Reads the title table, then the parameter table; false when either is missing or empty
    // (a title table that fails leaves the parameter table unread).
    bool LoadTables();
    // The pattern names ("*.csv" of the pattern folder without the extension), in listing order.
    host::StringList PatternNames() const;
    // Every selected block (one without a record too) takes the pattern's items: one per line,
    // ID, value, type, input flag, number field (trimmed on both sides) and display flag from
    // fields 3 to 8. False, nothing changed, when the file is missing or empty or a line has fewer
    // than nine fields (a line of eight fields must end with "|").
    bool ReadPattern(const std::wstring& path);

    const std::wstring& PatternFolder() const { return m_patternFolder; }
    const std::wstring& TitleTablePath() const { return m_titlePath; }
    const std::wstring& ParameterTablePath() const { return m_parameterPath; }

    // --- The drawing (attr_edit_records.cpp) ---------------------------------------------------

    // Reads the KX_ATTR record of each block into the current lists and the copy as read; a block
    // that has none (or cannot be opened) holds no items.
    void ReadBlocks(const host::ObjectIdList& ids);
    // Writes each block that carries a record with its completed current items (CompletedItems)
    // under its stored header's part name and scale, replacing the record; the number written.
    int WriteBlocks();

    // --- The view and the edits (attr_edit_model.cpp) -----------------------------------------

    // The first block's ordinals, agreement flags and shown count: with one block every item
    // without "$"; with several, those whose ID every other block has (its first item of the ID
    // compared), agreeing where every block's text equals the first's.
    void BuildView();
    // The first block's shown items in order (after BuildView); empty without blocks.
    std::vector<const AttrEditItem*> ShownItems() const;

    // Look-ups in the tables, exact: the title (empty when none), the texts of the ID's choices in
    // table order, the text of a value and the value of a text (empty when none).
    std::wstring LookupTitle(const std::wstring& id) const;
    host::StringList ParameterTexts(const std::wstring& id) const;
    std::wstring TextOfValue(const std::wstring& id, const std::wstring& value) const;
    std::wstring ValueOfText(const std::wstring& id, const std::wstring& text) const;
    // The title table's rows as (ID, title), in file order (rows of one field give an empty title).
    std::vector<std::pair<std::wstring, std::wstring>> TitleRows() const;

    // Flips the mark of the first block's first item with the ID; nothing when none.
    void ToggleMark(const std::wstring& id);
    int MarkedCount() const;
    // The first marked item of the first block; null when none.
    const AttrEditItem* FirstMarked() const;
    // Whether any selected block has an item with the ID.
    bool IdExists(const std::wstring& id) const;
    // Gives every block that has the item the field's text.
    void SetField(const std::wstring& id, AttrField field, const std::wstring& text);
    // Adds the item to every block with a record, right before its first item of beforeId, or at
    // its end when beforeId is empty or absent.
    void AddItem(const AttrFields& item, const std::wstring& beforeId);
    // Removes the items whose IDs the first block marked from every block, and clears the marks;
    // the number of marked IDs (0: nothing done).
    int DeleteMarked();
    // Moves the source item right before the target item (to the end for an empty target) in
    // every block; false, nothing moved, when they are equal or a block lacks the source or a
    // non-empty target.
    bool MoveItem(const std::wstring& sourceId, const std::wstring& targetId);
    // The current lists become the copy as read.
    void RestoreLoaded();
    // Empties the lists and the tables.
    void Clear();

    std::vector<AttrEditBlock>& Blocks() { return m_blocks; }
    const std::vector<AttrEditBlock>& Blocks() const { return m_blocks; }
    const std::vector<AttrEditBlock>& LoadedBlocks() const { return m_loaded; }

private:
    std::vector<AttrEditBlock> m_blocks;  // current lists, in selection order
    std::vector<AttrEditBlock> m_loaded;  // the copy as read
    std::vector<host::StringList> m_titles;
    std::vector<host::StringList> m_parameters;
    std::wstring m_patternFolder;
    std::wstring m_titlePath;
    std::wstring m_parameterPath;
};

}  // namespace kxattredit
