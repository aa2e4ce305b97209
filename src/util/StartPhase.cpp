#include "util/StartPhase.h"

#include "util/Logging.h"

#include <QElapsedTimer>

namespace Util {

namespace {

// The main thread's only: the start runs there.
QElapsedTimer &phaseTimer()
{
    static QElapsedTimer timer;
    return timer;
}

} // namespace

void StartPhase::begin()
{
    phaseTimer().start();
}

void StartPhase::mark(const char *phase)
{
    QElapsedTimer &timer = phaseTimer();
    if (!timer.isValid())
        timer.start();
    const qint64 elapsed = timer.restart();
    qCDebug(logCategoryStart).nospace() << "start phase " << phase << ": " << elapsed << " ms";
}

} // namespace Util
