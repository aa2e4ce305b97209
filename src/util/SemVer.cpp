/*
 * Keeps a version's parts as given and joins them to text on request.
 */
#include "util/SemVer.h"

namespace Util {

SemVer::SemVer(int major, int minor, int patch, const QString &preRelease, const QString &build)
    : m_major(major)
    , m_minor(minor)
    , m_patch(patch)
    , m_preRelease(preRelease)
    , m_build(build)
{
}

QString SemVer::asString() const
{
    // Parts 1, 2, 3, "rc1" and "b7" give "1.2.3-rc1+b7".
    QString text = QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
    if (!m_preRelease.isEmpty())
        text += QLatin1Char('-') + m_preRelease;
    if (!m_build.isEmpty())
        text += QLatin1Char('+') + m_build;
    return text;
}

std::unique_ptr<SemVer> SemVer::clone() const
{
    // A QObject cannot be copied, so the clone is built anew from the parts, without a parent.
    return std::make_unique<SemVer>(m_major, m_minor, m_patch, m_preRelease, m_build);
}

} // namespace Util
