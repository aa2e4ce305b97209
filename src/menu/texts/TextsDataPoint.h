#pragma once

#include "menu/texts/TextsNodeClass.h"
#include "menu/texts/TextsParamClass.h"

#include <QString>

#include <memory>
#include <optional>

namespace Data::Tree {
class DataPoint;
}

namespace Menu::Texts {

// Labels of data points as the menu shows them, composed from the parameter-class text and where
// the data point sits in the tree ("Setpoint 1 (Source)"), and the text of a missing value.
// A mix-in of the menu decorators; holds no data of its own.
class TextsDataPoint
{
public:
    QString getLabel(const Data::Tree::DataPoint &dataPoint) const;
    // The null text, with a warning, for an empty pointer.
    QString getLabel(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint) const;
    QString appendSectionNumber(const Data::Tree::DataPoint &dataPoint, const QString &text) const;
    QString noValueText() const;

private:
    // The label decided by the node's class, or by the parameter class alone; none lets the
    // template decide.
    std::optional<QString> labelByNodeClass(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node,
        const QString &paramText) const;
    std::optional<QString> labelByParamClass(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node,
        const QString &paramText) const;
    // The external device's rows named after the kind of device set, other than a generic one
    // ("THD filter signal"); none for the generic device and for every other row.
    std::optional<QString> labelOfExtDevice(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;
    // The template chosen by the parameter class; empty when the node's template applies.
    QString templateByParamClass(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;

    TextsParamClass m_paramClassTexts;
    TextsNodeClass m_nodeClassTexts;
};

} // namespace Menu::Texts
