/*
 * Defines a plain value that holds one progress report and can travel in a QVariant, over D-Bus
 * and into QML.
 */
#pragma once

#include <QMetaType>
#include <QString>

class QDBusArgument;
class QDebug;

namespace DBus::Rauc {

// The update service's "Progress" property, the D-Bus structure (isi).
class RaucProgress
{
    Q_GADGET
    Q_PROPERTY(int percentage MEMBER percentage)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int nestedDepth MEMBER nestedDepth)

public:
    int percentage = 0;
    QString message;
    // Rauc shows the message only up to depth 3.
    int nestedDepth = 0;

    bool operator==(const RaucProgress &other) const;
    bool operator!=(const RaucProgress &other) const { return !(*this == other); }
};

QDBusArgument &operator<<(QDBusArgument &argument, const RaucProgress &progress);
const QDBusArgument &operator>>(const QDBusArgument &argument, RaucProgress &progress);
QDebug operator<<(QDebug debug, const RaucProgress &progress);

} // namespace DBus::Rauc

// Must stand outside the namespace; QVariant and the D-Bus registration need it.
Q_DECLARE_METATYPE(DBus::Rauc::RaucProgress)
