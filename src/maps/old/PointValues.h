#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>

namespace Data::Tree {
class DataPoint;
}

namespace Net::Modbus::Old {

// The typed reads and writes that the converters of the compatibility map share. A data point of
// another type, an empty pointer or an empty content read as empty; every register value saturates
// at the limits of its 16 bits instead of wrapping.
class PointValues
{
public:
    static std::optional<bool> boolean(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);
    static std::optional<int> enumeration(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);
    static std::optional<long long> int64(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);
    // Non-finite contents read as empty.
    static std::optional<double> float64(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);

    // The float content in the unit of the unit system on Server/Locale (empty or missing: metric);
    // empty when the locale cannot be reached.
    static std::optional<double> toUnitSystem(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);
    // Sets a float parameter from a value in the unit system's unit; dropped when the locale cannot
    // be reached.
    static void fromUnitSystem(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint, double value);

    static quint16 unsignedRegister(long long value);
    static quint16 signedRegister(long long value);
    // Rounded half away from zero, then saturated.
    static quint16 roundedUnsigned(double value);
    static quint16 roundedSigned(double value);
    // Truncated toward zero, then saturated.
    static quint16 truncatedSigned(double value);

private:
    static std::optional<bool> isImperial(const Data::Tree::DataPoint &dataPoint);
};

} // namespace Net::Modbus::Old
