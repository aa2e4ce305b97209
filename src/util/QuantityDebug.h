#pragma once

#include <QDebug>

#include <boost/units/io.hpp>
#include <boost/units/quantity.hpp>

#include <sstream>

// "Quantity(<value> <unit symbol>)", the symbol as the quantity library writes it ("C", "bar",
// "dimensionless"); the stream's spacing and quoting are restored afterwards. Meant for debug
// lines only: it formats through a string stream.
template<typename Unit, typename Value>
QDebug operator<<(QDebug debug, const boost::units::quantity<Unit, Value> &quantity)
{
    std::ostringstream text;
    text << quantity;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Quantity(" << QString::fromStdString(text.str()) << ')';
    return debug;
}
