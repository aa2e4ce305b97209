/*
 * Immutable record of one installed version, readable from QML through constant properties. The
 * version parts stay separate here; nothing joins or compares them.
 */
#pragma once

#include <QDateTime>
#include <QObject>

namespace Data::System {

// A row of system_versions; the time stamp in local time.
class SystemVersion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int entryId READ entryId CONSTANT)
    Q_PROPERTY(int majorVersion READ majorVersion CONSTANT)
    Q_PROPERTY(int minorVersion READ minorVersion CONSTANT)
    Q_PROPERTY(int patchVersion READ patchVersion CONSTANT)
    Q_PROPERTY(QString preReleaseVersion READ preReleaseVersion CONSTANT)
    Q_PROPERTY(QString buildVersion READ buildVersion CONSTANT)
    Q_PROPERTY(QDateTime timestamp READ timestamp CONSTANT)

public:
    // The first four arguments are all int, so the compiler does not notice a swapped order: id,
    // major, minor, patch. The two strings after them can be swapped just as silently.
    SystemVersion(int entryId, int majorVersion, int minorVersion, int patchVersion, const QString &preReleaseVersion,
        const QString &buildVersion, const QDateTime &timestamp);

    int entryId() const { return m_entryId; }
    int majorVersion() const { return m_majorVersion; }
    int minorVersion() const { return m_minorVersion; }
    int patchVersion() const { return m_patchVersion; }
    QString preReleaseVersion() const { return m_preReleaseVersion; }
    QString buildVersion() const { return m_buildVersion; }
    QDateTime timestamp() const { return m_timestamp; }

private:
    // The const members back the CONSTANT properties: a changed version needs a new object.
    const int m_entryId;
    const int m_majorVersion;
    const int m_minorVersion;
    const int m_patchVersion;
    const QString m_preReleaseVersion;
    const QString m_buildVersion;
    const QDateTime m_timestamp;
};

} // namespace Data::System
