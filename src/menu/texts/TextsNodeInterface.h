#pragma once

#include <QString>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Menu::Texts {

// The text of a node selection: a mix-in of the node parameter's menu decorator.
class TextsNodeInterface
{
public:
    virtual ~TextsNodeInterface();

    // The node's label, or "Not selected" (context "TextsNodeInterface") without a node.
    QString getText(const std::shared_ptr<Data::Tree::Node> &node) const;
};

} // namespace Menu::Texts
