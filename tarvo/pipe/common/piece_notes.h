// The size and height notes a straight pipe route piece carries inside its own block: their
// texts (suffix, B notation, refrigerant sizes, signed heights with their reference prefix),
// their placement along the piece, the fit test, and the conversion of heights between the top,
// centre and bottom of a pipe. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// Writes the size and height notes of the route piece (a block reference whose block has its
// origin at the piece start, unturned) along the line start-end: size text, height value text
// and height reference code (0 top, 2 bottom, -1 or 1 centre). A source part, when given,
// decides the size notation (B120, R120); else the piece is read. addHiddenWidth, when it points
// to a non-zero int, widens the offset by half the piece's hidden-line width. Nothing is written
// in a section drawing of a plan, with both notes off, or when the texts do not fit the line. 0;
// -1 when the id is no block reference.
int PipeComn_MakeSizeHeightNote(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const wchar_t* size,
                                const wchar_t* height, int code, const host::ObjectId* source,
                                const int* addHiddenWidth);

// Converts the height text (in/out) of a pipe of the size from one reference (1 centre, 2 bottom,
// 3 top) to another (0 none): the new value rounded half away from zero, "%+d" or "±0". False,
// text unchanged, when the target is 0 or the same.
bool PipeComn_ConvertHeightRef(int from, int to, double size, std::wstring& height);
// The same for a part: from its $TCB ("BOP" 2, "TOP" 3, else 1) to its $ANO, at its $P40.
bool PipeComn_ConvertHeightRefOfPart(host::ObjectId part, std::wstring& height);

// The width across the route axis of what the part holds on the hidden-line layer; 0 when it
// cannot be measured (fewer than two connection points, nothing there).
double PipeComn_MeasureHiddenWidth(host::ObjectId part);

namespace tarvo::pipe {

// The note states: 0 no text, 1 visible, 2 made but invisible.
struct NoteStates {
    int size = 0;
    int height = 0;
};
NoteStates PipeNoteStates();

// Whether the text holds a character of two bytes in the system's code page (kanji, kana, the
// diameter signs "Φ" and "φ").
bool HoldsDoubleByteCharacter(const std::wstring& text);

// A height value as notes write it: rounded half away from zero, negated in plus/minus mode,
// "%+d", or "±0" for zero.
std::wstring HeightValueText(double value, bool plusMinus);

// The prefix of a height note: "TOP " for code 0, "BOP " for 2, else "COP " when the centre is
// written too; a fixed reference notation (1 COP, 2 BOP, 3 TOP) replaces it.
std::wstring HeightPrefix(int code, bool copToo, int fixedNotation);

// The size note: size with the suffix unless it holds a double-byte character; the B value with
// the suffix when given; the refrigerant value alone when given.
std::wstring SizeNoteText(const std::wstring& size, const std::wstring& suffix,
                          const std::wstring& bValue, const std::wstring& refrigerant);

// The B-notation value of a part: its B120, else column 8 of the material row of its S040 and
// S120 (or of material and size when given).
std::wstring BNotationOf(host::ObjectId part, const wchar_t* material, const wchar_t* size);

// The texts of both notes as the settings make them; the height text begins with two blanks
// when a size note is on. size or height null: that note is left out. The B value and the
// refrigerant size are read from the source part, else from the piece (material, when given,
// names the material row).
struct NoteTexts {
    std::wstring size;
    std::wstring height;
    NoteStates states;
};
NoteTexts ComposeNoteTexts(const wchar_t* size, const wchar_t* height, int code,
                           host::ObjectId piece, const host::ObjectId* source,
                           const wchar_t* material);

// True in a section drawing of a plan, where route pieces get no notes.
bool InSectionDrawing();

}  // namespace tarvo::pipe
