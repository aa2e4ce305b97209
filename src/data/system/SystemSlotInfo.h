#pragma once

#include "util/SemVer.h"

#include <QObject>

namespace Data::System {

// A slot and the version of its newest update, as the slot page shows them.
class SystemSlotInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(Util::SemVer *semVer READ semVer NOTIFY semVerChanged)
    Q_PROPERTY(bool isActive READ isActive CONSTANT)

public:
    SystemSlotInfo(const QString &name, int major, int minor, int patch, const QString &preRelease,
        const QString &build, bool isActive);

    QString name() const { return m_name; }
    Util::SemVer *semVer() { return &m_semVer; }
    bool isActive() const { return m_isActive; }

signals:
    // Declared for QML's binding; a slot information never changes.
    void semVerChanged();

private:
    const QString m_name;
    Util::SemVer m_semVer;
    const bool m_isActive;
};

} // namespace Data::System
