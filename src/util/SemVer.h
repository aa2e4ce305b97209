#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Util {

// A semantic version built from numbers by its owner (program, firmware, parameter set, update slot).
class SemVer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString asString READ asString CONSTANT)

public:
    SemVer(int major, int minor, int patch, const QString &preRelease = {}, const QString &build = {});

    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int patch() const { return m_patch; }
    QString preRelease() const { return m_preRelease; }
    QString build() const { return m_build; }

    // "1.20.0", with "-preRelease" and "+build" appended when they are set.
    QString asString() const;
    std::unique_ptr<SemVer> clone() const;

private:
    int m_major;
    int m_minor;
    int m_patch;
    QString m_preRelease;
    QString m_build;
};

} // namespace Util

Q_DECLARE_METATYPE(Util::SemVer *)
