// The folder-tree pane of the parts-library browser: the folder tree filling it. The tree tells
// the parts list of every folder chosen, as the list's associated window. Main thread only.
#pragma once

#include "kxcomn/ui/shell_tree.h"

#include "host/ui/framework.h"
#include "host/ui/messages.h"

class CPartsTreePane : public host::Window {
public:
    // The tree's control id: 1 in the parts palettes' plain frames, 101 on the design
    // manager's tabs.
    explicit CPartsTreePane(int treeId = 1) : m_treeId(treeId) {}
    CShellTree& Tree() { return m_tree; }

    host::LResult OnMessage(host::Message& m) override
    {
        switch (m.id) {
            case host::msg::kCreate:
                if (!m_tree.Create({.style = host::style::kChild | host::style::kVisible,
                                    .rect = Handle().ClientRect(),
                                    .parent = Handle(),
                                    .id = m_treeId}))
                    return -1;
                return 0;
            case host::msg::kSize:
                if (m_tree.Handle().Exists())
                    (void)m_tree.Handle().Place(Handle().ClientRect());
                return 0;
            default:
                return host::Window::OnMessage(m);
        }
    }

private:
    int m_treeId;
    CShellTree m_tree;
};
