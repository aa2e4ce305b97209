#pragma once

namespace Net::Modbus {

// An endpoint's server as the map selection tells it of its register map, beside the map's own
// setMap: that no map is in force, and the span of a replacement, from the removal of the old map
// until the new one (or none) has published all of its values.
class MapServer
{
public:
    // Until a map installs its tables again, every request is refused.
    virtual void detachMap() = 0;
    virtual void beginMapReplacement() { }
    virtual void endMapReplacement() { }

protected:
    ~MapServer() = default;
};

} // namespace Net::Modbus
