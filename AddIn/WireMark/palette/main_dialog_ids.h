// The controls of the pattern palette (template 200), by the ids its template gives them.
#pragma once

namespace wiremark::main_dialog {

// The template and the pattern list share the number 200 without a clash: one names the dialog,
// the other a control inside it.
inline constexpr int kResource = 200;
inline constexpr int kProjectName = 293;
inline constexpr int kLoadProject = 294;
inline constexpr int kTakeFromLegend = 304;
inline constexpr int kNewProject = 309;
inline constexpr int kPatternList = 200;
inline constexpr int kNewPattern = 308;
inline constexpr int kDeletePattern = 312;
inline constexpr int kPageGroup = 310;
inline constexpr int kPreviousPage = 201;
inline constexpr int kNextPage = 202;
inline constexpr int kComposer = 262;
inline constexpr int kWriteSizes = 327;
// The four row arrays run in parallel: index i is the same row place in each. Go through the
// arrays and never add to the first id: the tenth radio is 223, while 213 is the first size field.
inline constexpr int kRadios[] = {204, 205, 206, 207, 208, 209, 210, 211, 212, 223};
inline constexpr int kSizeEdits[] = {213, 214, 215, 216, 217, 218, 219, 220, 221, 222};
inline constexpr int kLinetypeLists[] = {283, 284, 285, 286, 287, 288, 289, 290, 291, 292};
// The run breaks here too: after 303 comes 306, because 304 is the button that takes a project
// from a legend.
inline constexpr int kSymbolButtons[] = {295, 296, 297, 298, 299, 300, 301, 302, 303, 306};
inline constexpr int kRowUp = 322;
inline constexpr int kRowDown = 323;
inline constexpr int kInsertRow = 321;
inline constexpr int kDeleteRow = 240;
inline constexpr int kSaveAs = 242;
inline constexpr int kSave = 239;
inline constexpr int kScale = 320;
inline constexpr int kChangeScale = 338;
inline constexpr int kFilter = 332;
inline constexpr int kAutoWrite = 238;
inline constexpr int kLegend = 237;
inline constexpr int kHeight = 318;
inline constexpr int kClearance = 333;
inline constexpr int kRegisterSymbol = 339;
inline constexpr int kDeleteMarks = 319;
inline constexpr int kMoveMark = 340;
inline constexpr int kLegendDone = 241;

}  // namespace wiremark::main_dialog
