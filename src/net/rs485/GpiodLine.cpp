/*
 * Drives one output line through libgpiod and turns its exceptions into return values with an
 * error text. request() has to succeed before value() or setValue() can work; without a held line
 * they fail through the same catch path.
 */
#include "net/rs485/GpiodLine.h"

#include <exception>

namespace Net::Rs485 {

namespace {

void setError(QString *error, const std::exception &exception)
{
    // Callers may pass null when they don't need the text. On success the string is left
    // untouched.
    if (error)
        *error = QString::fromLocal8Bit(exception.what());
}

} // namespace

GpiodLine::GpiodLine() = default;

GpiodLine::~GpiodLine() = default;

bool GpiodLine::request(const QString &chip, unsigned int offset, const QString &consumer, int level, QString *error)
{
    // The binding reports system errors as std::system_error and misuse as std::logic_error;
    // neither may leave this component.
    try {
        // Comes before the new request, so a failure further down leaves the old line given back,
        // not restored.
        release();
        const gpiod::chip device(chip.toStdString(), gpiod::chip::OPEN_LOOKUP);
        m_line = device.get_line(offset);
        m_line.request({ consumer.toStdString(), gpiod::line_request::DIRECTION_OUTPUT, 0 }, level);
        return true;
    } catch (const std::exception &exception) {
        setError(error, exception);
        return false;
    }
}

void GpiodLine::release()
{
    // Dropping the line object closes its chip, which frees the request.
    m_line = gpiod::line();
}

bool GpiodLine::isRequested() const
{
    try {
        // The line is tested first because asking an empty one throws. A line that was found but
        // whose request failed gives false as well.
        return m_line && m_line.is_requested();
    } catch (const std::exception &) {
        return false;
    }
}

int GpiodLine::value(QString *error) const
{
    try {
        return m_line.get_value();
    } catch (const std::exception &exception) {
        setError(error, exception);
        return -1;
    }
}

bool GpiodLine::setValue(int level, QString *error)
{
    try {
        m_line.set_value(level);
        return true;
    } catch (const std::exception &exception) {
        setError(error, exception);
        return false;
    }
}

} // namespace Net::Rs485
