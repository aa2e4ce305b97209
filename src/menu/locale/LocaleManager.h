#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

namespace Menu::Locale {

// Language and unit system of the user interface. Stand-in until the menu services are built: the language never changes.
class LocaleManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit LocaleManager(std::shared_ptr<Data::Tree::Node> node);

signals:
    void languageChanged();
};

} // namespace Menu::Locale
