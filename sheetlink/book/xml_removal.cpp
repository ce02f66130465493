// Removal of nodes leaves first, so that no call nests deeper than one level.
#include "sheetlink/book/xml_removal.h"

namespace sheetlink::book {

void RemoveChildrenIteratively(pugi::xml_node node)
{
    pugi::xml_node at = node;
    while (at) {
        if (pugi::xml_node child = at.first_child()) {
            at = child;
            continue;
        }
        if (at == node)
            break;
        pugi::xml_node parent = at.parent();
        parent.remove_child(at);
        at = parent;
    }
}

void RemoveNodeIteratively(pugi::xml_node node)
{
    if (!node)
        return;
    RemoveChildrenIteratively(node);
    node.parent().remove_child(node);
}

}  // namespace sheetlink::book
