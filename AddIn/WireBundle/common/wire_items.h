// The multiple-wire layout of a wiring piece's KX_ATTR list, on the list alone: the first wire in
// S004, S002, S3B9 and S501, every further wire in an item "MW%02d" whose value joins the wire's
// fields with "!", the line kind codes S020 and S021 and the saved colour $P13. Both builds write
// and read exactly this layout; entity access lives in piece_records.h.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace wirebundle {

inline constexpr wchar_t kTrunkId[] = L"S004";
inline constexpr wchar_t kSizeId[] = L"S002";
inline constexpr wchar_t kPanelId[] = L"S3B9";
inline constexpr wchar_t kWorkCodeId[] = L"S501";
inline constexpr wchar_t kLineKindId[] = L"S020";
inline constexpr wchar_t kLinePatternId[] = L"S021";
inline constexpr wchar_t kSavedColorId[] = L"$P13";
inline constexpr wchar_t kEtatId[] = L"ETAT";

// One wire of a bundle; lineKind is the general build's line kind code (field 4).
struct Wire {
    std::wstring trunk, size, panel, workCode, lineKind;
};

// The value field of one item ("ID|value|..."): the text between its first and second "|";
// empty for an item without a "|".
std::wstring GetAttributeValue(const std::wstring& item);
// Index of the item whose ID is exactly id (element 0, the record head, is never one); none
// when the list holds none.
std::optional<std::size_t> FindItem(const host::StringList& items, std::wstring_view id);
// The value of that item; none when the list holds no such item.
std::optional<std::wstring> ItemValue(const host::StringList& items, std::wstring_view id);
// Replaces the value of an existing item, keeping its other fields; false when it is missing
// (standard items are never added here).
bool SetItemValue(host::StringList& items, std::wstring_view id, const std::wstring& value);

// Whether an item is a further wire: its first two characters are "MW" and its first "|" is
// not at its start.
bool IsFurtherWireItem(const std::wstring& item);
// Deletes every further-wire item; true when any was deleted.
bool RemoveWireItems(host::StringList& items);
// 2, or one more than the highest number after "MW" among the further-wire items when larger.
int NextWireItemNumber(const host::StringList& items);
// The item of a further wire numbered number, in the build's format.
std::wstring FurtherWireItem(BuildKind build, int number, const Wire& wire);
// The wire a further-wire item's value holds (split at "!"; missing fields empty).
Wire WireOfValue(const std::wstring& value);

// Conduit kind of one wire size text: 0 no conduit, 1 a conduit, 2 a flexible one (PF, CD, FEP).
int ConduitKind(const std::wstring& wireSize);
// S020 and S021 for a piece drawn with the line type (any case) and the bundle's conduit kind.
struct LineKindCodes {
    int kind, pattern;
};
LineKindCodes LineKindCodesOf(const std::wstring& linetype, int conduitKind);
// Writes S020 and S021 by LineKindCodesOf into the items that exist.
void SetLineKindCodes(int conduitKind, const std::wstring& linetype, host::StringList& items);

// What writing a bundle told its caller: whether S3B9 was missing (the general build's message
// 156 then).
struct BundleWrite {
    bool panelMissing = false;
};
// Writes the wires onto one piece's items, as the general build and the customer's manual
// setting do: the first wire into the standard items (an empty work code or line kind keeps the
// piece's own and lends it to the further wires), every further item deleted, the rest appended
// from MW02 on; the general build then sets the line kind codes from linetype.
BundleWrite WriteBundle(BuildKind build, const std::vector<Wire>& wires,
                        const std::wstring& linetype, host::StringList& items);
// One write of the customer build's automatic run: the first write of the run (firstOfRun)
// clears the further wires and fills the first wire; later ones append one item numbered by
// NextWireItemNumber. The number of the item written: 1 for the first wire.
int WriteAutomaticWire(const Wire& wire, bool firstOfRun, host::StringList& items);
// The wires of a piece's items: the first wire when S004, S002 or S3B9 holds a text, then every
// further wire in stored order.
std::vector<Wire> ReadBundle(const host::StringList& items);

}  // namespace wirebundle
