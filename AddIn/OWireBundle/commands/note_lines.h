// The customer note command's texts, on a piece's KX_ATTR list alone: one record per wire
// (trunk number, wire size, work category name, each followed by "!") in stored order, and the
// note line each record gives under the palette's three note switches.
#pragma once

#include "host/base/text.h"

#include <functional>
#include <string>

namespace owirebundle {

// The name of a work category code; the palette answers "不明" for a code it does not know.
using WorkNameOf = std::function<std::wstring(const std::wstring& code)>;

// The first wire from S004, S002 and S501 (a list without them still gives one record of empty
// fields), then every further-wire item of more than three fields, its category the first code
// of field 3 before ",".
host::StringList ReadNoteRecords(const host::StringList& items, const WorkNameOf& nameOf);

struct NoteSwitches {
    bool trunk = false;     // 幹線番号を記入
    bool size = true;       // 配線ｻｲｽﾞを記入
    bool category = true;   // 工事区分を記入
};

// Field 0 and an ideographic blank, field 1, field 2 in full-width parentheses, each only when
// its switch is on.
std::wstring NoteLine(const std::wstring& record, const NoteSwitches& switches);

}  // namespace owirebundle
