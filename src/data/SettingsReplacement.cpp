/*
 * Keeps one process-wide flag that begin() raises and that cancel() and finish() lower through
 * end(), differing only in the reason logged.
 */
#include "data/SettingsReplacement.h"

#include "util/Logging.h"

#include <atomic>

namespace Data {

namespace {

std::atomic<bool> pending { false };

} // namespace

void SettingsReplacement::begin(const char *what)
{
    // exchange sets the flag and returns its former value in one step, so of several threads
    // beginning at once only one logs.
    if (pending.exchange(true))
        return;
    qCInfo(logCategoryData).noquote() << QStringLiteral("%1 confirmed: Modbus writes are answered with exception 06 "
                                                        "(server device busy) until the restarted controller serves")
                                             .arg(QLatin1String(what));
}

void SettingsReplacement::cancel()
{
    end("the settings stay");
}

void SettingsReplacement::finish()
{
    end("the restarted controller serves");
}

void SettingsReplacement::end(const char *reason)
{
    // Ending with nothing pending finds false here and stays silent.
    if (pending.exchange(false))
        qCInfo(logCategoryData).noquote() << QLatin1String(reason) + QStringLiteral(": Modbus writes are taken again");
}

bool SettingsReplacement::isPending()
{
    return pending.load();
}

} // namespace Data
