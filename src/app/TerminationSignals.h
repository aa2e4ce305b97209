#pragma once

#include <QObject>

// SIGTERM and SIGINT end the controller in order, as a quit does: the handler only writes one byte
// to a pipe, and the event loop of the running pass reads it and ends with code 0, so that the
// components are destroyed in their order and systemd hears "STOPPING=1". A signal that arrives
// between passes is read by the next one. A second signal while the orderly end runs ends the
// process at once.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Once per process, before the first pass; false (with a warning) when the pipe or a handler
    // could not be set up, and the signals then keep their default effect.
    static bool install();
    // True once a termination signal has arrived.
    static bool received();

    // Watches the pipe from the event loop of this pass.
    explicit TerminationSignals(QObject *parent = nullptr);

private:
    void quitOnSignal();
};
