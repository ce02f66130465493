// Control ids of the pattern editor's window: the project and pattern groups, the ten rows of
// the page shown (tick plus nine fields), the pattern's type and conduit place, the row and save
// buttons, the drawing commands and what the notes show.
#pragma once

namespace owirebundle::editor_ids {

inline constexpr int kResource = 200;
inline constexpr int kProjectName = 1001;
inline constexpr int kOpenProject = 1002;
inline constexpr int kNewProject = 1003;
inline constexpr int kPatternList = 1010;
inline constexpr int kNewPattern = 1011;
inline constexpr int kDeletePattern = 1012;
inline constexpr int kPageGroup = 1020;
inline constexpr int kPreviousPage = 1021;
inline constexpr int kNextPage = 1022;
inline constexpr int kTypeTrunk = 1023;
inline constexpr int kTypeGeneral = 1024;
// The conduit place boxes over the indoor, outdoor and underground columns (places 1 to 3).
inline constexpr int kPlaceIndoor = 1025;
inline constexpr int kPlaceOutdoor = 1026;
inline constexpr int kPlaceUnderground = 1027;
inline constexpr int kRowUp = 1030;
inline constexpr int kRowDown = 1031;
inline constexpr int kInsertRow = 1032;
inline constexpr int kDeleteRow = 1033;
inline constexpr int kSave = 1034;
inline constexpr int kSaveAs = 1035;
inline constexpr int kSearchText = 1036;
inline constexpr int kSearch = 1037;
inline constexpr int kImport = 1038;
inline constexpr int kCheckAll = 1039;
inline constexpr int kClearChecks = 1049;
inline constexpr int kAutoSet = 1040;
inline constexpr int kManualSet = 1041;
inline constexpr int kDrawNote = 1042;
inline constexpr int kLocate = 1043;
inline constexpr int kList = 1044;
inline constexpr int kCheck = 1045;
inline constexpr int kListDetail = 1046;
inline constexpr int kPanelNumbers = 1047;
inline constexpr int kCastInPipe = 1048;
// What the notes show: the trunk number, the wire size, the work category.
inline constexpr int kNoteTrunk = 1050;
inline constexpr int kNoteSize = 1051;
inline constexpr int kNoteCategory = 1052;

// Row r of the page, field f: the tick is field 0, the nine pattern fields follow in file order
// (work item, system number, panel name, wire size, three conduit sizes, rack, remark).
inline constexpr int kFieldsPerRow = 10;
inline constexpr int kWorkItemField = 1;
inline constexpr int kRackField = 8;
// The fields shown as drop-down lists: work item, system number, panel name, the three conduits.
inline constexpr bool IsListField(int field)
{
    return field == kWorkItemField || field == 2 || field == 3 || (field >= 5 && field <= 7);
}
inline constexpr bool IsConduitField(int field)
{
    return field >= 5 && field <= 7;
}
inline constexpr int RowControl(int row, int field)
{
    return 1100 + row * 16 + field;
}
// The row cursor's radio of grid row r.
inline constexpr int RowCursor(int row)
{
    return 1300 + row;
}

}  // namespace owirebundle::editor_ids
