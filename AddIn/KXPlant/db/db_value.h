// A value bound to a statement's parameter marker: a number, a text or SQL NULL. Values never
// become statement text; the backends bind them in marker order.
#pragma once

#include <string>
#include <vector>

namespace kxplant::db {

struct DbValue {
    enum class Kind { Text, Number, Null };
    Kind kind = Kind::Text;
    std::wstring text{};  // decimal digits for a number; empty for NULL

    static DbValue Text(std::wstring value) { return {Kind::Text, std::move(value)}; }
    static DbValue Number(long long value) { return {Kind::Number, std::to_wstring(value)}; }
    // A number given as text (decimal digits, as the callers hold it).
    static DbValue NumberText(std::wstring digits) { return {Kind::Number, std::move(digits)}; }
    static DbValue Null() { return {Kind::Null, {}}; }
};

using DbParams = std::vector<DbValue>;

}  // namespace kxplant::db
