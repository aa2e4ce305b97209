#pragma once

#include "data/tree/decorator/NodeParamDecorator.h"
#include "menu/decorators/NodeDataPointModel.h"
#include "menu/texts/TextsDataPoint.h"
#include "menu/texts/TextsNodeInterface.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Node parameter (a source selection) as the menu shows and edits it: its label, the label of
// the selected node and the list of the nodes it may select.
class NodeParamMenuDecorator : public NodeParamDecorator,
                               public Menu::Texts::TextsDataPoint,
                               public Menu::Texts::TextsNodeInterface
{
    Q_OBJECT
    Q_PROPERTY(Data::Tree::NodeDataPointModel *model READ model CONSTANT)
    Q_PROPERTY(QString label READ name NOTIFY textValueChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY parentNodeNameChanged)

public:
    NodeParamMenuDecorator(const std::shared_ptr<NodeParam> &decorated, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);
    ~NodeParamMenuDecorator() override;

    QString name() const override;
    QString textValue() const;
    QString parentNodeName() const;
    NodeDataPointModel *model() const { return m_model; }

signals:
    void textValueChanged();
    void parentNodeNameChanged();

private:
    NodeDataPointModel *m_model;
};

} // namespace Data::Tree
