// Texts, dimensions and leaders built in memory for the caller to add to a drawing. Text size and
// width factor come from the current text style, which the text function adjusts for the call
// only; dimensions and leaders take their look from one description record, dimdata.
//
// Entities handed back are the caller's: add them to a drawing (which then owns them) or delete
// them. All functions work on the host's working database.
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/annotation_core.h.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "hostutil/export.h"

#include <cstdint>
#include <string>
#include <vector>

// The dimension and leader description. Other modules fill it field by field, so its layout
// (natural alignment, fields in this order) is part of the interface.
struct dimdata {
    std::int32_t kind;           // 0 rotated, 1 aligned, 2 radial, 3 diametric, 4 3-point angular
    std::int32_t oblique;        // kinds 0 and 1: slant the extension lines
    double arrowSize;            // DIMASZ
    std::int32_t arrow1;         // arrowhead index 0-19: DIMBLK1; for leaders, arrow and style
    std::int32_t arrow2;         // arrowhead index 0-19: DIMBLK2
    bool suppressExtLine1;       // DIMSE1
    bool suppressExtLine2;       // DIMSE2
    bool forceLineInside;        // DIMTOFL
    double textGap;              // DIMGAP
    double extBeyondLine;        // DIMEXE
    double extOffset;            // DIMEXO
    std::int32_t textAbove;      // DIMTAD
    std::int32_t decimals;       // DIMDEC and DIMADEC
    std::int32_t textFit;        // DIMATFIT
    bool defaultTextPosition;    // dimensions: place the text by default, not at the last point
    double textHeight;           // DIMTXT; height of a leader's text
    double textWidthFactor;      // width factor of a leader's text
    std::int32_t textJustify;    // justification code of a leader's text (ApiComn_CreateText)
    const wchar_t* text;         // dimension text ("<>" is the measurement) or leader text; null: none
    const wchar_t* prefix;       // before the measurement; null: none
    const wchar_t* suffix;       // after the measurement; null: none
};

extern "C" {

// The fixed text size and width factor of the current text style (TEXTSTYLE), each written when
// its pointer is given. 0; -1 (nothing written) without a working database or a readable style.
HOSTUTIL_API int ApiComn_GetTextStyle(double* textSize, double* widthFactor) noexcept;

// Writes the fixed text size and width factor into the current text style when they differ from
// its values; a negative value leaves that property. A width factor of 0 is refused by the style
// and leaves it as it was.
HOSTUTIL_API void ApiComn_SetTextStyle(double textSize, double widthFactor) noexcept;

// Creates, without adding, a single-line text (singleLine) or a multiline text at position, with
// the current text style made textSize high and widthFactor wide for the call (negative values
// keep the style's; the style is back as it was afterwards, on every path). justification is the
// code of the table in annotation.cpp (0-14, -1). A multiline text starts underlined. The text is
// in the current text style; a style without a fixed size gives the drawing's TEXTSIZE.
// 0 with *entity the new text; -1 with *entity null for a null entity pointer or without a
// working database.
HOSTUTIL_API int ApiComn_CreateText(host::Entity** entity, const host::Point3d& position,
                                    const std::wstring& text, double rotationRad,
                                    int justification, double textSize, double widthFactor,
                                    bool singleLine) noexcept;

// Creates, without adding, a dimension of the record's kind through the points (kinds 0-3 take
// three: two defining points and the dimension line point; kind 4 four: centre, two line points
// and the arc point); the last point places a text that is not placed by default. Arrow blocks
// are made in the working database when missing. 0 with *entity the dimension; 0 with *entity
// null for a kind outside 0-4; -1 with *entity null for null arguments, too few points, an arrow
// index outside 0-19, no working database or an arrow block that cannot be made.
HOSTUTIL_API int ApiComn_CreateDimension(host::Entity** entity,
                                         const std::vector<host::Point3d>& points,
                                         const dimdata* description) noexcept;

// Finds the dimension style styleName in the working database, or creates it with DIMASZ
// arrowSize and DIMLDRBLK arrowName ("" for the default arrow; standard arrowhead blocks are made
// when missing) when arrowName is given. An existing style is used unchanged. *styleId (when
// given) gets the style's id, null when none was found or made. 0; -1 when the dimension-style
// table cannot be opened (no working database); -2 when the style cannot be named or added, or
// its arrow block cannot be had.
HOSTUTIL_API int ApiComn_ArrowDimStyle(const wchar_t* styleName, const wchar_t* arrowName,
                                       host::ObjectId* styleId, double arrowSize) noexcept;

// Creates, without adding, a leader through the points with the arrowhead of description->arrow1
// (its style "Leader$<NAME>" is made when missing and is current for the call only; the current
// dimension style is back as it was afterwards, on every path) and, when the record has a text,
// a multiline text at the last point that reads left to right; appends them to entities (the
// caller owns them). 0; -1, with nothing appended, for a null record, fewer than two points, an
// arrow index outside 0-19, no working database or a style that cannot be had.
HOSTUTIL_API int ApiComn_CreateLeader(std::vector<host::Entity*>& entities,
                                      const std::vector<host::Point3d>& points,
                                      const dimdata* description) noexcept;

}  // extern "C"
