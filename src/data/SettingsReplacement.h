#pragma once

namespace Data {

// The unit's settings are about to be replaced wholesale: a parameter-set load or a reset to
// factory or delivery settings has been confirmed, and the restart that puts the new settings in
// place is on its way. From then until the restarted controller serves, the Modbus endpoints
// answer every write with exception 06 (server device busy) instead of acknowledging a value that
// the restart would replace; reads go on. The state belongs to the process, since the restart
// loop builds the next pass in the same process; any thread may ask (the RTU slave does from its
// own).
class SettingsReplacement
{
public:
    SettingsReplacement() = delete;

    // What names the replacement in the log, such as "parameter set load". Logged once: a second
    // begin before the end changes nothing.
    static void begin(const char *what);
    // The replacement failed before the restart: the settings stay, and writes are taken again.
    static void cancel();
    // The restarted controller serves with the new settings; nothing when none was pending.
    static void finish();
    static bool isPending();

private:
    static void end(const char *reason);
};

} // namespace Data
