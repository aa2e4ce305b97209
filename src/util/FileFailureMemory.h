#pragma once

#include <QString>

namespace Util {

// The files whose use failed and the state each was in then, for the whole process. A user that is
// built anew again and again (the fan manager at every change of the drive type) says a missing or
// bad file once per change of the file's state, not at every build. Thread-safe.
class FileFailureMemory
{
public:
    FileFailureMemory() = delete;

    // What changes when the file is created, removed, replaced, written or given other rights:
    // "missing" when there is nothing at the path.
    static QString stateOf(const QString &path);
    // True when the last failure noted under the key was in that state.
    static bool isNoted(const QString &key, const QString &state);
    // Notes a failure under the key in that state: true when it is new, false when the last one
    // noted there was in the same state (its user then says nothing again).
    static bool noteFailure(const QString &key, const QString &state);
    // The use works again: the next failure is new, whatever its state.
    static void forget(const QString &key);
};

} // namespace Util
