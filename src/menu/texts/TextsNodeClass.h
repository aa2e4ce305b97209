#pragma once

#include "data/tree/NodeClass.h"

#include <QString>

#include <map>
#include <memory>

namespace Data::Tree {
class Node;
}

namespace Menu::Texts {

// Display texts of node classes, translated in the context "TextsNodeClass", and the labels of
// nodes composed from them. A label template holds the placeholder content where the node's own
// text goes.
class TextsNodeClass
{
public:
    static inline const QString content = QStringLiteral("${CONTENT}");

    // The null text, with a warning, for a class without a text.
    QString getText(Data::Tree::NodeClass::Id nodeClassId) const;
    // The class's text, or "[<node name>]" when it has none.
    QString ownText(const Data::Tree::Node &node) const;
    QString labelTemplate(const Data::Tree::Node &node) const;
    // The template with the node's own text in place of content, trimmed.
    QString getNodeLabel(const Data::Tree::Node &node) const;
    // The text with the water section number of the node, when it lies in one or the split
    // wetting is on as seen from it.
    QString appendSectionNumber(const std::shared_ptr<Data::Tree::Node> &node, const QString &text) const;

private:
    static const std::map<Data::Tree::NodeClass::Id, const char *> m_texts;
};

} // namespace Menu::Texts
