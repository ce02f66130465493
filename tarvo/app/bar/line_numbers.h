// Pipe line numbers of the pipe page: the list kept while the plug-in is loaded, its file
// "<system folder>\経路作図\PipeLineNo.dat" (one number per line, in the system's ANSI code page,
// read back with the common table reader), and the numbers taken from drawing texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CTarvoDlgBar;

namespace tarvo::bar {

// The line-number file's path; empty when the settings name no system folder.
std::wstring PipeLineNoPath();

// Appends the field at position (counted from 0) of text cut at "-" unless the list holds it
// already (compared exactly). A text without "-", one with too few fields or a negative
// position adds nothing. True when it added.
bool AddLineNumberFromText(std::wstring_view text, int position, std::vector<std::wstring>& list);

// The non-empty entries of the file; empty when it cannot be read.
std::vector<std::wstring> ReadPipeLineNoFile();

// The line numbers collected from the drawing's texts, kept while the plug-in is loaded.
std::vector<std::wstring>& CollectedLineNumbers();

}  // namespace tarvo::bar

// Appends to list the line numbers of the working drawing's single-line and multi-line texts:
// the field at position of each text cut at "-" (AddLineNumberFromText). A negative position
// (no notation item is the line number) does nothing.
void CollectLineNumbersFromTexts(CTarvoDlgBar* bar, int position, std::vector<std::wstring>& list);
// Replaces list with every field of the line-number file, empty ones included (nothing without
// a system folder). When comboId is above 0 and the bar has that combo box, its list becomes the
// non-empty fields and its text stays what it was.
void LoadLineNumberList(CTarvoDlgBar* bar, int comboId, std::vector<std::wstring>& list);

// Writes the list to the line-number file, one entry a line, replacing what it held: 1 when
// written, 0 when the file cannot be opened, -1 without a system folder or when a write failed.
int WritePipeLineNoFile(CTarvoDlgBar* bar, const std::vector<std::wstring>& list);
// Writes an empty list: an empty file. The results of WritePipeLineNoFile.
int ClearPipeLineNoFile(CTarvoDlgBar* bar);
