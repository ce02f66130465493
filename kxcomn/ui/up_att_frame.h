// The attribute record window: attribute records kept in a file (a route attribute file
// RootAttr.dat, or the records of a user part being registered) shown in a two-pane frame, edited
// in a property list, written back into the records with button 3001 and saved to their file.
//
// A record is "|"-separated, fields counted from 1: 1-2 carried, 3 attribute ID, 4 value (padded
// with blanks to 60 characters in a saved file), 5 type (9: a code of the parameter table), 6-9
// carried, 10 caption.
#pragma once

#include "kxcomn/export.h"
#include "kxcomn/ui/att_frame.h"
#include "kxcomn/ui/att_view.h"
#include "kxcomn/ui/ent_view.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/view.h"

#include <memory>
#include <string>
#include <vector>

namespace kxcomn {

// Control ids of the record list pane's confirm and back buttons.
inline constexpr int kConfirmButtonId = 3006;
inline constexpr int kBackButtonId = 3007;
// The width a saved value is padded to, and the length below which an edited value is padded.
inline constexpr std::size_t kSavedValueChars = 60;
inline constexpr std::size_t kPadEditedBelowChars = 30;

// Whether path names a route attribute file ("\RootAttr.dat", or with "/", in any letter case, as
// the host's file system matches names).
KXCOMN_API bool IsRouteAttributeFile(std::wstring_view path);
// The record in its saved form: fields 1-10 joined with "|" (no trailing bar, further fields
// dropped), field 4 first made a single blank for an SSCL value beginning with "-" and for an
// SPP value beginning with neither P nor D, then padded to 60 characters. Records of fewer than
// ten fields are returned unchanged.
KXCOMN_API std::wstring SavedRecordForm(const std::wstring& record);
// The records as the file holds them: each record, then CR LF after it when routeFile is set; a
// line break inside a record is written as CR LF (the file is text). The CP932 bytes, or an error
// naming the first character CP932 cannot hold.
KXCOMN_API host::Result<std::string> RecordFileBytes(const host::StringList& records,
                                                     bool routeFile);

}  // namespace kxcomn

class CUPAttView;

class KXCOMN_API CUPEntView : public host::View {
public:
    CUPEntView();
    ~CUPEntView() override;

    // Shows the records (kept as a copy with path and the two commands) under one group of one
    // row. 0, or -1 when records is empty (nothing changes then).
    int DataDisp(const host::StringList& records, const std::wstring& path,
                 const std::wstring& rowText, const std::wstring& groupName,
                 const std::wstring& confirmCommand, const std::wstring& backCommand);
    // Writes the records in their saved form to the source path, replacing the file atomically.
    // A file that cannot be written, or a character CP932 cannot hold, shows message 206 and
    // leaves the file as it was.
    void SaveCSVFile();
    // The job flag the user-parts add-in keeps here (shared by every window of the process).
    int GetFlag() const;
    void SetFlag(int flag);

    const host::StringList& Records() const { return m_records; }
    const host::StringList& AttributeIds() const { return m_attributeIds; }
    CMySuperGrid& Grid() { return m_list; }
    host::Button& ModifyButton() { return m_modify; }
    host::Button& ConfirmButton() { return m_confirm; }
    host::Button& BackButton() { return m_back; }
    // Whether the shown records belong to a route attribute file (shared by every window).
    static bool RouteFileFlag();

    host::LResult OnMessage(host::Message& m) override;

    // Button 3001: the right pane's selected item into the first record of its ID.
    void OnUpdateAttributes();
    // Button 3006: save, send the confirm command, hide the palette of a route file.
    void OnUpdateAttributes2();
    // Button 3007: save unless a route file, send the back command, hide the palette of a route
    // file.
    void OnUpdateAttributes3();

protected:
    void AddListView(const host::StringList& records);
    void SelectChild(const host::StringList& records);
    void SSAdd(const host::StringList& records);
    void SSDel();
    // The index of the first record whose field 3 is the ID (ignoring case) and its field 4;
    // -1 when none.
    int GetAtAtt(const host::StringList& records, const std::wstring& id,
                 std::wstring& value) const;
    // Record index becomes its first ten fields with field 4 = value (padded to 60 characters
    // when shorter than 30); records of fewer than ten fields stay.
    void SetAtAtt(int index, host::StringList& records, const std::wstring& id,
                  const std::wstring& value);
    void SetAtAtt3Space(host::StringList& records);

private:
    int OnCreate();
    void OnSize(int widthPx, int heightPx);
    CUPAttView* RightPane() const;
    void HidePalette();
    void Send(const std::wstring& command);

    host::Button m_modify, m_confirm, m_back;
    CMySuperGrid m_list;
    host::StringList m_attributeIds;
    host::StringList m_records;
    std::wstring m_path;
    std::wstring m_confirmCommand, m_backCommand;
    std::vector<std::unique_ptr<EntViewGroup>> m_groups;
};

class KXCOMN_API CUPAttView : public kxcomn::AttributeListView {
public:
    CUPAttView();
    ~CUPAttView() override;

    // Fills the list from the records: one category 一般 with an item per record of nine fields
    // or more, then an empty category. idList is accepted and not used.
    void AddListView(const host::StringList& records, const host::StringList* idList);
    // Rows 1 to count in turn; 0 with their names and values appended, -1 when no row is selected
    // or one of them holds no item.
    int GetAttAllData(int count, host::StringList& names, host::StringList& values);

    kxcomn::AttributeTables& Tables() const override;

protected:
    bool ShowsCategories() const override { return true; }

private:
    mutable kxcomn::AttributeTables m_tables;  // this view's own, read when it is created
};

class KXCOMN_API CUPAttFrameWnd : public kxcomn::SplitterFrame {
public:
    CUPAttFrameWnd();
    ~CUPAttFrameWnd() override;
    bool OnCreateClient() override;
    CUPEntView* GetLeftPane() const;
    CUPAttView* GetRightPane() const;
    void FrameDestroyWindow();
    // Escape hides the palette the frame lives in; the key then goes on as usual.
    bool PreTranslate(host::Message& m) override;
};
