// CWiringSize: the wiring palette's detail-size dialog (template 536, "詳細設定"), opened by button
// 237. It composes a wire notation text from the wire kind and size, the earth-wire size,
// the conduit kind and size, and a count; the lists come from the size tables of the palette's
// wiring folder (配線サイズ.dat, アースサイズ.dat, 管路材サイズ.dat). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>
#include <vector>

namespace tarvo::wiring {

host::DialogTemplate WiringSizeTemplate();

// The first column of the rows in order, a text repeated on the next row listed once.
host::StringList FirstColumnsOf(const std::vector<host::StringList>& rows);
// The second column of the rows whose first column is first, in order (rows without one skipped).
host::StringList SecondColumnsFor(const std::vector<host::StringList>& rows,
                                  const std::wstring& first);
// The wire notation text: kind and size, a blank and the earth size (a "-" earth adds the blank
// only), the conduit in brackets unless its kind is "-", "x" and the count when given; trailing
// blanks trimmed.
std::wstring ComposeWireSizeText(const std::wstring& kind, const std::wstring& size,
                                 const std::wstring& earth, const std::wstring& conduitKind,
                                 const std::wstring& conduitSize, const std::wstring& count);

}  // namespace tarvo::wiring

class CWiringSize : public host::Dialog {
public:
    CWiringSize(std::wstring folder, host::Window* parent = nullptr);
    ~CWiringSize() override;

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    std::wstring m_strResult;  // the composed text; empty until OK
    std::wstring m_strFolder;  // the wiring folder the size tables are read from

private:
    std::vector<host::StringList> ReadSizeTable(const wchar_t* name) const;
    void FillFirstColumns(int listId, const wchar_t* table);
    void FillSecondColumns(int listId, const wchar_t* table, int firstListId);
};
