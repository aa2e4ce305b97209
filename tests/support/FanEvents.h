#pragma once

#include <QString>
#include <QStringList>

namespace TestSupport {

// The EC fan rows of an event log: "class fan-index open|stopped", oldest first.
QStringList fanEvents(const QString &eventLog);

} // namespace TestSupport
