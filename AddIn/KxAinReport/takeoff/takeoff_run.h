// The take-off command KX_AIN_REPORT_REPORT and its run: refused while an external drawing of
// the current drawing is open as a document; the floor dialog; the B-size option and list; the
// definition tables and the error log; the elements of the drawing (and of its external
// references when asked) filed into the item tree, which is then ordered. The document stays
// locked for writing while the run collects and is unlocked on every way out.
#pragma once

namespace kxreport {

// The handler of KX_AIN_REPORT_REPORT.
void ReportCommand();
// 0 when the tree was filled; -1 after its message (no document, tables unreadable, nothing to
// take off).
int RunTakeOff();
// True, after message 251, when an external drawing of the current drawing is open as a
// document.
bool IsXrefDrawingOpen();

}  // namespace kxreport
