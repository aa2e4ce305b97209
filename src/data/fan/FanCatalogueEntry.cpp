/*
 * Fills a FanSpec completely at construction; its const fields rule out later assignment, so
 * FanDao hands it out by unique_ptr.
 */
#include "data/fan/FanCatalogueEntry.h"

namespace Data::Fan {

FanSpec::FanSpec(const QString &erpCode, const VtNumber &vtNumber, quint16 manufacturer, double rpmMin, double diameter,
    int phaseCount)
    : m_erpCode(erpCode)
    , m_vtNumber(vtNumber)
    , m_manufacturer(manufacturer)
    , m_rpmMin(rpmMin)
    , m_diameter(diameter)
    , m_phaseCount(phaseCount)
{
}

FanSpec::~FanSpec() = default;

} // namespace Data::Fan
