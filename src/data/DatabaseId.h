#pragma once

namespace Data {

// The unit's data files; Data::DataStore maps each to its working, default and spool paths.
enum DatabaseId {
    EternalLog = 0,
    EventLog = 1,
    Factory = 2,
    FanData = 3,
    NodeParam = 4,
    ParamSet = 5,
    SystemUpdate = 6,
    DeviceData = 7,
};

} // namespace Data
