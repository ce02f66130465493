// Template 9000 "ダクト部品配置" of the duct fitting parts dialog and its control ids, declared in
// code.
#pragma once

namespace host {
struct DialogTemplate;
}

namespace tarvo::duct::parts_dialog {

inline constexpr int kTemplateId = 9000;
inline constexpr int kPreviewFrame = 9001;    // owner-drawn: the part's drawing
inline constexpr int kViewList = 9002;
inline constexpr int kPartNameLabel = 9003;   // the size file's base name
inline constexpr int kOkButton = 9004;        // "OK" (edit mode)
inline constexpr int kInsertButton = 9005;    // "割込" (new-part mode)
inline constexpr int kFirstSizeLabel = 9006;  // 9006-9025: the offered sizes' names
inline constexpr int kFirstSizeEdit = 9026;   // 9026-9045: their values
inline constexpr int kSizeRows = 20;
inline constexpr int kRowsPerColumn = 10;

host::DialogTemplate PartsDialogTemplate();

}  // namespace tarvo::duct::parts_dialog
