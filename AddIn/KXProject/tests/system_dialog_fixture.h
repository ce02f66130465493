// The duct and pipe system dialogs run as a user runs them: the project fixture with the sample
// definition data, a small standard-parts folder of the case's own (C:\kx\Parts) and a project
// file S written by the case. Run opens a dialog, and when it first waits selects rows and queues
// the actions; when it last waits the rows are taken and the dialog is closed (No to saving).
#pragma once

#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/KXProject/ui/system_dialog.h"
#include "kxcomn/data/settings.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

#include <functional>

namespace kxproject_test {

inline host::UiAction DialogClick(int dialog, int control)
{
    return host::UiAction{.windowId = dialog, .controlId = control, .verb = host::UiVerb::Click};
}

inline host::UiAction DialogSet(int dialog, int control, const std::wstring& text)
{
    return host::UiAction{
        .windowId = dialog, .controlId = control, .verb = host::UiVerb::Set, .value = text};
}

class SystemDialogFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        const fs::path sample =
            fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("プロジェクト定義データ");
        fs::copy(sample, System() / fs::u8path("プロジェクト定義データ"),
                 fs::copy_options::recursive);
        UseParts("");
        // KxComn reads the standard-parts folder from the main settings file it is given.
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
    }
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        ProjectFixture::TearDown();
    }
    // The main settings file with the variant and the standard-parts folder C:\kx\Parts.
    void UseParts(const std::string& customName)
    {
        std::string text = "[環境設定]\r\nｼｽﾃﾑ=C:\\kx\\System\r\n標準部品=C:\\kx\\Parts\r\n";
        if (!customName.empty())
            text += "[CUSTOM]\r\nCUSTOMNAME=" + customName + "\r\n";
        WriteBytes(MainFile(), text);
        // The RVM store is the Custom folder, as the project dialog hands it over.
        m_store = customName == "RVM" ? L"C:\\kx\\System\\Custom" : StoreText();
    }
    fs::path Parts() const { return Root() / "drive-c" / "kx" / "Parts"; }
    // An empty file at the path below the parts folder ("経路/ダクト/...").
    void Touch(const std::string& relative, const std::string& bytes = "")
    {
        WriteBytes(Parts() / fs::u8path(relative), bytes);
    }
    fs::path ProjectFile(const std::string& name = "S") const
    {
        return Store() / fs::u8path(name + ".prj");
    }

    template <class Dialog>
    void Run(std::vector<int> rows, std::vector<host::InputEvent> actions,
             const std::function<void(Dialog&)>& atEnd = {})
    {
        bool prepared = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            auto* system = dynamic_cast<Dialog*>(&dialog);
            if (system == nullptr)
                return;
            if (!prepared) {
                prepared = true;
                for (int row : rows)
                    (void)system->List().SetItemState(row, host::kListStateSelected,
                                                      host::kListStateSelected);
                for (auto& action : actions)
                    host::InputQueue::Get().Push(action);
                if (!actions.empty())
                    return;
            }
            m_rows.clear();
            for (int row = 0; row < system->List().Count(); ++row) {
                std::wstring line;
                for (int c = 0; c < system->List().GetColumnCount(); ++c)
                    line += (c == 0 ? L"" : L"/") + system->List().ItemText(row, c);
                m_rows.push_back(line);
            }
            m_modified = system->Modified();
            if (atEnd)
                atEnd(*system);
            const bool asks = system->Modified();
            host::InputQueue::Get().Push(DialogClick(dialog.Template().id, host::kIdCancel));
            if (asks)
                host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
        });
        Dialog dialog(m_store, L"S");
        (void)dialog.RunModal();
        host::SetModalDialogWaitHook({});
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    static host::StringList Items(host::ComboBox& combo)
    {
        host::StringList items;
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }

    // The texts of the message boxes shown, without the question on closing.
    static std::vector<std::wstring> Failures()
    {
        std::vector<std::wstring> texts = Boxes();
        std::erase(texts, L"データが変更されています。保存しますか？");
        return texts;
    }

    std::vector<std::wstring> m_rows;
    bool m_modified = false;
    std::wstring m_store;
};

}  // namespace kxproject_test
