#pragma once

#include "config/Config.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Data::Tree {
class BoolParam;
class Node;
} // namespace Data::Tree

namespace Net::Rs485 {

class GpioLine;

// Switches the bias network of the RS-485 bus through a GPIO line as the persistent parameter
// Rs485Polarization says: level 0 (bias on) when it is true, level 1 (bias off) when it is false
// or empty. The line is driven once at construction and again on every change of the parameter.
// A line that cannot be had is logged and left alone until the next change.
class Polarization : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned int lineOffset = 12;

    // Without a line of its own it uses libgpiod's.
    explicit Polarization(const std::shared_ptr<Data::Tree::Node> &portNode, std::unique_ptr<GpioLine> line = nullptr,
        const QString &chip = Config::gpioChip1());
    ~Polarization() override;

    // Drives the line from the parameter.
    void applyPolarization();

public slots:
    void onPolarizationChanged();

private:
    std::shared_ptr<Data::Tree::BoolParam> m_polarization;
    std::unique_ptr<GpioLine> m_line;
    QString m_chip;
};

} // namespace Net::Rs485
