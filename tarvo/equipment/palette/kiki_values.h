// The equipment placement palette's value rules that need no window: how its edit fields read
// and show numbers, the entry checks, the turn buttons, the view stepping, and the small text,
// list and angle routines its handlers share.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <string>
#include <vector>

namespace tarvo::equipment {

// The placement methods of the operation list, in its order.
inline constexpr const wchar_t* kPlacementMethods[] = {L"単独", L"接触",    L"連結",
                                                       L"一括", L"2部品間", L"作図線交点"};

// An angle in degrees brought into 0 <= a < 360.
double NormalisedAngle(double angleDeg);
// A real as the palette's edits show it: "%f" with trailing zeros dropped and a whole value
// without its point (90 for 90.000000, 12.5 for 12.500000).
std::wstring ShownReal(double value);
// A count as the palette keeps it: 1 for a value below 1.
int KeptCount(int value);
// A scale as the palette keeps it: 1 for a value of 0 or below.
double KeptScale(double value);
// The height field's text: the value with the real-precision setting, "0" for minus zero.
std::wstring ShownHeight(double value);

// The entry check kinds of CheckNumericText.
enum class NumericKind : int { Real = 0, Count = 1, Scale = 2 };
// Whether text passes the check of kind: a real begins with a digit, or with "+" or "-" and a
// digit; a count begins with a digit and lies in 1 to 999; a scale begins with a digit and lies
// in 0.001 to 99999.999. Other kinds accept everything.
bool IsAcceptableNumericText(int kind, std::wstring_view text);

// The turn collected by one press of a turn button: 90 (left) or -90 (right), doubled while a
// base entity is set, kept in 0 <= a < 360.
double TurnedAngle(double angleDeg, bool left, bool withBaseEntity);

// What the view step needs besides the view tables.
struct ViewStepPart {
    std::wstring drawingPath;  // the part drawing; changed when a view is accepted
    int mode = 0;              // the palette's mode
    // Mode 1: whether the part table names a parameter table and a symbol beginning with "P".
    bool parametricSymbol = false;
};
// The view that follows view from the view tables (see CKikiDlg::ChooseNextView); turnDeg and
// part.drawingPath change only when another view is accepted. fileExists answers whether a file
// can be read.
int ChooseNextView(int view, ViewStepPart& part, double& turnDeg,
                   const std::vector<unsigned>& viewNext, const std::vector<double>& viewTurn,
                   const std::function<bool(const std::wstring&)>& fileExists);

// The angle, in degrees, that keeps a text readable: from 90 to 270 (both in) 180 - angle with
// flip set; above 270 angle - 360; below 90 the angle. A code of exactly "C" or "D" inverts
// flip.
double ReadableAngle(double angleDeg, std::wstring_view code, bool& flip);

// A width or depth rounded to 3 decimals, half up.
double RoundedToThousandths(double value);

}  // namespace tarvo::equipment

// Trims blanks and the zeros after the decimal point, keeping one digit after it; mode 1 also
// drops the point of a whole value, any other non-zero mode cuts at the point.
std::wstring TrimRealText(std::wstring text, int mode);
// The palette edits' rule: a text without a point stays as it is (blanks too); otherwise
// blanks and trailing zeros go (one digit kept after the point) and a whole value loses its
// point.
void TrimNumberText(std::wstring& text);

// Appends text to list unless an entry equals it (case-sensitive): 0; 1 for an empty text.
int AddUniqueText(host::StringList& list, const std::wstring& text);
// Empties list; a text without a comma gives itself; otherwise each field after the first comma.
void SplitAfterFirstComma(const std::wstring& text, host::StringList& list);

// The plane direction from one point to another, in degrees (0 to below 360).
double AngleBetween(const host::Point3d& from, const host::Point3d& to);
// The point at the plane distance of point from base, in the direction of (the angle from base
// to point) + angleDeg; z 0.
host::Point3d RotateAbout(const host::Point3d& base, const host::Point3d& point, double angleDeg);
// The point (x + distance, y) turned about (x, y) by the normalised angle in degrees.
host::Point3d RotateOffsetPoint(double x, double y, double distance, double angleDeg);
// The same as RotateOffsetPoint, as the placement engine names it: the point at radius from the
// centre in the direction of the normalised angle.
void RotatePointAbout(double centreX, double centreY, double radius, double angleDeg, double& outX,
                      double& outY);

// The integer after the last "/" of the list's SSCL value; -1 when absent, empty or without "/".
int GetPartFamilyNumber(const host::StringList& attributes);
inline int GetSsclNumber(const host::StringList& attributes)
{
    return GetPartFamilyNumber(attributes);
}
// Mode 1: field 5 (from 0) of the "|"-separated link record becomes the number as "%02d" when
// the record has at least six "|"; otherwise, and in other modes, the record stays.
void SetLinkViewNumber(int mode, int number, std::wstring& linkRecord);
