// The switch of one duct route part (a fitting, plan symbol, route connection, end plate or
// insect screen) between its double-line drawing, drawn to size from its parameter list
// (KX_DUCTPARA), and its single-line drawing, the symbol drawing its attribute SSNM names in the
// route-parts folder (or, without one, the rebuild by kind). A part placed as a symbol without a
// list gets one from its size table (SDSZ) or fixed defaults on its first double-line switch.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::duct {

// What the default list is built from: the part's attributes, its rotation (whole degrees,
// before and after the double-line turn) and its size table's rows (empty when it has none or
// it cannot be read).
struct SwitchListSource {
    std::wstring shape{};  // S016, else S041: "KAKU" or "MARU"
    std::wstring diameter{}, width{}, height{}, firstPort{};  // S120, S121, S122, SSP1
    std::wstring doubleLineCode{};                            // SDNM
    double rotationDeg = 0.0;
    double turnedRotationDeg = 0.0;
    std::vector<host::StringList> sizeTable{};
};
// The list a part without one gets on its switch to double-line.
host::StringList BuildDefaultSwitchList(const SwitchListSource& source);

// The text after key of the list's first item beginning with it (case ignored); empty when none.
std::wstring SwitchParaValue(const host::StringList& list, std::wstring_view key);

// Whether the list's arms ("ARM1:".."ARM3:") meet at multiples of 90 degrees; no "ARM2:" counts
// as square.
bool IsSquareArmed(const host::StringList& list);

// The scale factor of a symbol drawing: 1 when sscl holds "/99", the display factor of the
// drawing scale when it is empty, else the scale of its factor list times factorText ($P01, "1"
// when empty).
double SwitchSymbolScale(const std::wstring& sscl, const std::wstring& factorText);

// The list with "部品配置:1": the existing item replaced, else inserted after the first
// "単線倍率:" item (nothing when there is none).
host::StringList WithPartPlacement(host::StringList list);

// The route-parts folder's file for a drawing name, ext added when the name has no "."; empty
// when the folder is not set or the name would leave it.
std::wstring SwitchPartFile(const std::wstring& name, const std::wstring& ext);
// True when path names a file that exists (false for an empty path).
bool SwitchFileExists(const std::wstring& path);

// What both switches read of the part first: its records and its own style.
struct SwitchPartRecords {
    host::StringList linkFields;  // the first KX_LINK element split at "|", every field kept
    host::StringList para;        // KX_DUCTPARA; empty for no list
    bool hasPara = false;
    std::wstring layer, linetype;
    int lineWeight = 0;
    int colour = 0;
    // A flexible-duct part: its family's redraw, rebuild and flag writer, the symbol scale left
    // as it is and no exception for "RBH" parts.
    bool flexible = false;
};

// Switches the part: to single-line when nameAttribute is exactly "SSNM", else to double-line.
// Nothing happens without the route-parts index setting or a KX_LINK record. scale goes to the
// redraw and the rebuild by kind. Always 0 (the registry's signature).
int SwitchPartDrawing(host::ObjectId part, const std::wstring& nameAttribute, double scale);
void SwitchPartToDoubleLine(host::ObjectId part, const SwitchPartRecords& records, double scale);
void SwitchPartToSingleLine(host::ObjectId part, const SwitchPartRecords& records, double scale);
// The rotation in whole degrees, rounded, 360 counting as 0.
double WholeDegrees(double angleRad);

// Puts the switch into the duct family's library-part slot of the fitting-rebuild registry,
// keeping what the other slots hold.
void InstallPartLineSwitch();

}  // namespace tarvo::duct

void DuctParts_SwitchPartDrawing(host::ObjectId part, const std::wstring& nameAttribute,
                                 double scale);
// The symbol scale of an SSCL factor list at the drawing scale, times multiplier when it is not
// 0; without a list the display factor.
double KxceComn_CalcSymbolScale(const std::wstring& sscl, double multiplier);
