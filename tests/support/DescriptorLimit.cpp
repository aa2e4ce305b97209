/*
 * Lowers the soft descriptor limit to a count taken from /proc/self/fd plus the requested spare;
 * the hard limit stays, so the destructor can raise the soft one again.
 */
#include "support/DescriptorLimit.h"

#include <QDir>

namespace TestSupport {

namespace {

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

} // namespace

DescriptorLimit::DescriptorLimit(int free)
{
    ::getrlimit(RLIMIT_NOFILE, &m_usual);
    rlimit lowered = m_usual;
    lowered.rlim_cur = rlim_t(openDescriptors() + free);
    m_set = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
}

DescriptorLimit::~DescriptorLimit()
{
    ::setrlimit(RLIMIT_NOFILE, &m_usual);
}

} // namespace TestSupport
