#include "net/rs485/Polarization.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "net/rs485/GpiodLine.h"
#include "util/Logging.h"

namespace Net::Rs485 {

Polarization::Polarization(const std::shared_ptr<Data::Tree::Node> &portNode, std::unique_ptr<GpioLine> line,
    const QString &chip)
    : m_line(line ? std::move(line) : std::make_unique<GpiodLine>())
    , m_chip(chip)
{
    // The typed getter warns when the parameter can be neither found nor created.
    if (portNode)
        m_polarization = portNode->dataPoint<Data::Tree::BoolParam>(Data::Tree::ParamClass::Rs485Polarization);
    if (m_polarization)
        connect(m_polarization.get(), &Data::Tree::BoolParam::contentChanged, this,
            &Polarization::onPolarizationChanged);
    // Without the parameter the bus stays unbiased, as with an empty one.
    applyPolarization();
}

Polarization::~Polarization() = default;

void Polarization::onPolarizationChanged()
{
    applyPolarization();
}

void Polarization::applyPolarization()
{
    const bool biased = m_polarization && m_polarization->content().value_or(false);
    const int level = biased ? 0 : 1;
    QString error;
    // The request gives back the line held before, so the new request never finds it busy.
    if (!m_line->request(m_chip, lineOffset, QStringLiteral("Test"), level, &error))
        qCWarning(logCategoryNetModbusExtModbusServer).noquote() << error;
}

} // namespace Net::Rs485
