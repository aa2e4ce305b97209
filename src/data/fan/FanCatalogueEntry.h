#pragma once

#include "data/fan/VtNumber.h"

#include <QString>

namespace Data::Fan {

// One EC fan type of the fan catalogue, an entry of its fans table. Immutable.
class FanSpec
{
public:
    // Manufacturer codes of the catalogue's manufacturer names.
    enum Manufacturer : quint16 {
        Ebm = 0,
        Za = 1,
        EFlow = 2,
        Rotomatika = 3,
        OtherManufacturer = 4,
    };

    FanSpec(const QString &erpCode, const VtNumber &vtNumber, quint16 manufacturer, double rpmMin, double diameter,
        int phaseCount);
    virtual ~FanSpec();

    QString erpCode() const { return m_erpCode; }
    VtNumber vtNumber() const { return m_vtNumber; }
    quint16 manufacturer() const { return m_manufacturer; }
    double rpmMin() const { return m_rpmMin; }
    double diameter() const { return m_diameter; }
    int phaseCount() const { return m_phaseCount; }

private:
    const QString m_erpCode;
    const VtNumber m_vtNumber;
    const quint16 m_manufacturer;
    const double m_rpmMin;
    const double m_diameter;
    const int m_phaseCount;
};

} // namespace Data::Fan
