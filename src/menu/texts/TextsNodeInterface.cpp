/*
 * Turns a node selection into display text: a null node gets a translated text of its own, any
 * other the label composed by TextsNodeClass.
 */
#include "menu/texts/TextsNodeInterface.h"

#include "menu/texts/TextsNodeClass.h"

#include <QCoreApplication>

namespace Menu::Texts {

TextsNodeInterface::~TextsNodeInterface() = default;

QString TextsNodeInterface::getText(const std::shared_ptr<Data::Tree::Node> &node) const
{
    if (!node)
        return QCoreApplication::translate("TextsNodeInterface", "Not selected");
    return TextsNodeClass().getNodeLabel(*node);
}

} // namespace Menu::Texts
