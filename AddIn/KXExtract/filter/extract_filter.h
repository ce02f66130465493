// The extraction filter: whether one entity of a source is copied, from the program's records on
// it (KX_LINK tells equipment and the route kinds apart, KX_ATTR gives heights S401, mounting
// positions SPOS and the piping sub-kind $P02) and the dialog's settings; entities without
// KX_LINK are chosen by their layer. It changes nothing.
#pragma once

#include "AddIn/KXExtract/filter/entity_records.h"
#include "AddIn/KXExtract/filter/extract_settings.h"

#include <string_view>

namespace kxextract {

// What IsTarget answers.
inline constexpr int kSkip = 0;
inline constexpr int kTake = 1;
inline constexpr int kTakeOnce = 2;  // an origin mark: the run takes the first one only

inline constexpr wchar_t kOwnDrawingKey[] = L"自図面";
inline constexpr wchar_t kFrameBlock[] = L"KX_WAKU";
inline constexpr wchar_t kOriginMarkLayer[] = L"_KX_XREFORG";
inline constexpr wchar_t kRackDivision[] = L"ケーブルラック";

// 0 skip, 1 take, 2 take once, for the entity of the source (its key as the layer list has it).
int IsTarget(const ExtractSettings& settings, const EntityRecords& entity, std::wstring_view key);
// The entity carries KX_LINK: 0 without KX_ATTR or for a kind other than 0..4, else 0 or 1.
int IsTargetByKind(const ExtractSettings& settings, const EntityRecords& entity);

bool IsEquipmentTarget(const ExtractSettings& settings, const host::StringList& attr);
bool IsPipeTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr);
bool IsDuctTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr);
bool IsWireTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr);
bool IsRackTarget(const ExtractSettings& settings, const host::StringList& link,
                  const host::StringList& attr);
bool IsOtherRouteTarget(const ExtractSettings& settings, const host::StringList& attr);

// Height h (whole mm) and mounting position against 高さ範囲 and 属性.
bool IsEquipmentInRange(const ExtractSettings& settings, int height, std::wstring_view position);
// h lies in a checked route range; always true when neither range is checked.
bool IsInRouteHeight(const ExtractSettings& settings, int height);

}  // namespace kxextract
