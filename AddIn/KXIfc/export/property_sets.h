// BE-Bridge property sets of an exported element ("Pset_BE-Bridge_" + set name), written from the
// set table "<set>.csv" in "\IFC\" of the system folder: single values (WritePropertySet) or list
// values (WriteListPropertySet). Values come from the piece's records, the date and time, the
// caller's extra values, conversion tables or the add-in's own property-value functions.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace kxifc {

class CIfcText;

// Positions of the element description the export rewrite builds for one element.
namespace element_desc {
inline constexpr std::size_t kLayer = 0;
inline constexpr std::size_t kOwnerHistory = 1;
inline constexpr std::size_t kPlacement = 2;
inline constexpr std::size_t kRepresentation = 3;
inline constexpr std::size_t kId = 4;
inline constexpr std::size_t kGlobalId = 5;
inline constexpr std::size_t kLineIndex = 6;
inline constexpr std::size_t kSize = 7;
}  // namespace element_desc

// The property records appended so far, by their text after "= ", for a rewrite of many
// elements: the same record a scan of the new-line list finds first, found by a hash. It reads
// the lines appended since its last use, so it stays right while the model only grows.
class PropertyRecordIndex {
public:
    // The id of the first new record whose text after its first "= " is text; empty when none.
    std::wstring Find(const CIfcText& model, std::wstring_view text);

private:
    std::unordered_map<std::wstring, std::wstring> m_ids;
    std::size_t m_indexed = 0;
};

// Keeps the set and conversion tables read while it lives, so that an export reads each table
// once rather than once for every part. Live only around an export that does not write the
// tables; a memo made while another lives adds nothing. Main thread only.
class SetTableMemo {
public:
    SetTableMemo();
    ~SetTableMemo();
    SetTableMemo(const SetTableMemo&) = delete;
    SetTableMemo& operator=(const SetTableMemo&) = delete;

    struct Tables;

private:
    bool m_owner = false;
};

// The id of the first new record whose text after its first "= " is text, by a scan; empty when
// none.
std::wstring FindPropertyRecord(const CIfcText& model, std::wstring_view text);

// The system folder of the main settings file (key "ｼｽﾃﾑ" of section "環境設定"), as written.
std::wstring IfcSystemFolder();
// The folder of the IFC tables: the system folder + "\IFC\".
std::wstring IfcTableFolder();

// 0 written; 1 the set table is missing, 2 it is empty (a message-list entry, nothing appended).
// extras: the values of "[n]" cells, or null. index: reuse look-ups by hash, or null (a scan).
int WritePropertySet(CIfcText& model, const std::wstring& setName, const host::StringList& element,
                     host::ObjectId piece, const host::StringList* extras = nullptr,
                     PropertyRecordIndex* index = nullptr);
int WriteListPropertySet(CIfcText& model, const std::wstring& setName,
                         const host::StringList& element, host::ObjectId piece,
                         PropertyRecordIndex* index = nullptr);

// The rest of the first entry of a KX_DUCTPARA record that begins with key and ":"; empty when
// none.
std::wstring DuctParaValue(const host::StringList& record, std::wstring_view key);

}  // namespace kxifc
