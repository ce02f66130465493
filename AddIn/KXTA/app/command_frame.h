// The frame every command body of the add-in runs in: the open-reference check where asked, the
// current document locked for writing, the drawing window activated and one undo group around
// the body, so that one undo step takes back all the body did.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kxta {

// Runs the body in the frame; with checkXref, stops before anything when KxTa_IsXrefOpen is true.
void RunInCommandFrame(bool checkXref, const std::function<void()>& body);

// True when a drawing the current drawing references is open: message 123 (error icon, OK)
// has then been shown. Paths are compared exactly, letter case included.
bool KxTa_IsXrefOpen();
// The stored paths of the current drawing's external references; their number, 0 without any,
// -1 when the drawing's reference graph cannot be read.
int KxTa_ListXrefPaths(std::vector<std::wstring>& paths);
// Appends the file name of every open document; true when the list is not empty.
bool KxTa_ListOpenDrawings(std::vector<std::wstring>& files);

}  // namespace kxta
