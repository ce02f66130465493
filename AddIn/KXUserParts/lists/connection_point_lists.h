// The choices offered for a connection point's attributes and the settling of the current choice
// against them: kinds, divisions, purposes, types and materials from the parts library, widths,
// heights and diameters from the user-parts folder's size files (or the built-in sizes), risers
// and point numbers. The point-element page holds one and calls it in its refresh cascade; the
// wizard calls it on its own for the attributes of a new point. Every builder empties its list
// first unless said otherwise. Main thread only.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include "host/base/text.h"

#include <string>

namespace kxup {

inline constexpr wchar_t kDefaultWidth[] = L"400";
inline constexpr wchar_t kDefaultHeight[] = L"300";
inline constexpr wchar_t kDefaultDiameter[] = L"150";

// The ordered names of an order file's (name, position) pairs: for each position from 1 to the
// number of pairs, the first name carrying it; positions no pair carries are skipped.
host::StringList OrderedNames(const host::StringList& fields);

// Widths and heights 100 to 2500 in steps of 25, then 2550, 2600, 2650.
host::StringList BuiltInSideSizes();
// Diameters 100 to 300 in steps of 25, then 350 to 500 in steps of 50.
host::StringList BuiltInDiameters();

class ConnectionPointLists {
public:
    // Empties the three size data lists and reads SizeWData.txt, SizeHData.txt and
    // SizeDData.txt of the user-parts folder (key ﾕｰｻﾞ部品Path) into them; without the key they
    // stay empty.
    void ReadSizeFiles();

    void BuildKindList(host::StringList& list, std::wstring& choice) const;
    void BuildDivisionList(const std::wstring& kind, host::StringList& list,
                           std::wstring& choice) const;
    void BuildPurposeList(const std::wstring& kind, const std::wstring& division,
                          host::StringList& list, std::wstring& choice) const;
    void BuildTypeList(const std::wstring& kind, const std::wstring& division,
                       const std::wstring& purpose, host::StringList& list,
                       std::wstring& choice) const;
    void BuildMaterialList(const std::wstring& kind, const std::wstring& division,
                           const std::wstring& purpose, const std::wstring& type,
                           host::StringList& list, std::wstring& choice) const;
    void BuildWidthList(host::StringList& list, std::wstring& choice) const;
    void BuildHeightList(host::StringList& list, std::wstring& choice) const;
    void BuildDiameterList(const std::wstring& kind, const std::wstring& material,
                           host::StringList& list, std::wstring& choice) const;
    void BuildRiserList(host::StringList& list, std::wstring& choice) const;
    void BuildPointNumberList(int count, host::StringList& list, std::wstring& choice) const;

    // The attributes of a new point: kind 配管, the first division, purpose and material below
    // it and the first diameter of that material; the other columns empty.
    PointColumns NewPointDefaults() const;

    host::StringList widths;     // SizeWData.txt
    host::StringList heights;    // SizeHData.txt
    host::StringList diameters;  // SizeDData.txt
};

}  // namespace kxup
