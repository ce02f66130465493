// Item texts of the parameter record built without the general formatter, into strings whose
// storage is reused: a record holds some thirty numbers, and the route preview writes records
// for every cursor move.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace tarvo::duct {

// value as "%f" writes it (six decimals: "90.000000"), appended to out.
void AppendRealText(std::wstring& out, double value);
// value as "%d" (or "%lld") writes it, appended to out.
void AppendWholeText(std::wstring& out, long long value);

// A real-precision value as the record writes it: with decimals 0 as "%f", otherwise as
// KxComn_RealFormat gives it with that many decimals, rounded ("150", "12.35").
void AppendRealPrecisionText(std::wstring& out, double value, int decimals);

// key, a colon and the value: "ARM1:90.000000", "VsNo:3".
std::wstring RealItemText(std::wstring_view key, double value);
std::wstring WholeItemText(std::wstring_view key, int value);

// Writes the items of one record into a list position by position: with update 0 from the
// start, the entries after the last one written dropped by Finish; otherwise at the positions,
// the list growing with empty entries when it is shorter and keeping its tail. An entry's own
// storage is reused for the item that replaces it.
class ParaItemWriter {
public:
    ParaItemWriter(host::StringList& list, int position, int update);
    // The entry at the next position, emptied, for the caller to fill.
    std::wstring& Next();
    int Position() const { return m_position; }
    void Finish();

private:
    host::StringList& m_list;
    int m_position;
    int m_update;
};

}  // namespace tarvo::duct
