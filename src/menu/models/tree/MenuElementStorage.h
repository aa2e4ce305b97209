#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"
#include "menu/models/tree/MenuElement.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QDebug;

namespace Data::Tree {
class DataPoint;
class PurePath;
} // namespace Data::Tree

namespace Menu::Models {

// The ordered entries of one menu page. Every change is announced by a pre and a post signal so a
// list model can follow; while shown, it reports the content changes of its data points that can
// change what the menu shows.
class MenuElementStorage : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    MenuElementStorage(std::shared_ptr<Data::Tree::Node> node, QObject *parent = nullptr);

    int size() const { return static_cast<int>(m_elements.size()); }
    bool isEmpty() const { return m_elements.empty(); }
    std::optional<MenuElement> elementAt(int index) const;

    void append(MenuLevel::Levels level, MenuElement::ElementFlags flags);
    void append(const MenuElement &element);
    void append(std::initializer_list<MenuElement> elements);
    void appendDataPoint(Data::Tree::ParamClass::Id paramClassId, const Data::Tree::PurePath &path, bool create,
        MenuElement::ElementFlags flags);
    void insert(const std::vector<MenuElement> &elements);
    // Replaces the content only; the row keeps its flags. Emits nothing: the caller announces it.
    bool setElement(int index, const MenuElement &element);

    void connectDataPoints();
    void disconnectDataPoints();

    const std::vector<MenuElement> &elements() const { return m_elements; }

public slots:
    void append();
    void append(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Menu::Models::MenuElement::ElementFlags flags);
    bool isAvailable(int index) const;
    void remove(int index);
    void checkDataPointChanged(bool newHasValue, bool oldHasValue);

signals:
    void preAppend();
    void postAppend();
    void preInsert(int index, int count);
    void postInsert();
    void preRemove(int index);
    void postRemove();
    void elementChanged(int index);
    void elementsChanged(int first, int last);
    void dataPointChanged(const Data::Tree::DataPoint &dataPoint);

private:
    void appendElement(const MenuElement &element, const char *message);
    template<typename Typed>
    void connectTyped(Data::Tree::DataPoint &dataPoint);
    void connectDataPoint(Data::Tree::DataPoint &dataPoint);

    std::vector<MenuElement> m_elements;
};

QDebug operator<<(QDebug debug, const MenuElementStorage &storage);

} // namespace Menu::Models
