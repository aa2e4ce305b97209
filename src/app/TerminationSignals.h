#pragma once

#include <QObject>

// SIGTERM and SIGINT end the controller in order, as a quit does: the handler only writes one byte
// to a pipe, and the event loop of the running pass reads it and ends with code 0, so that the
// components are destroyed in their order and systemd hears "STOPPING=1". A signal that arrives
// between passes, or during a pass's start, waits in the pipe: the pass watches it only once its
// start is done, so that a nested event loop of the start does not take the quit, and then ends
// at once. A second signal while the orderly end runs ends the process at once. SIGPIPE is
// ignored: a closed log stream or peer fails its write and never ends the controller.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Once per process, before the first pass; false (with a warning) when the pipe or a handler
    // could not be set up, and the signals then keep their default effect.
    static bool install();
    // True once a termination signal has arrived.
    static bool received();

    // Watches the pipe from the event loop of this pass: made once its start is done.
    explicit TerminationSignals(QObject *parent = nullptr);

private:
    static void ignoreClosedPipes();
    void quitOnSignal();
};
