#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace Util {
class Disconnector;
}

namespace Regl {

class SimpleAnalogSignalCore;

// The control value of a fan group's analog fan drive: the group's OutputFanGroupCv (0 … 100 %)
// scaled onto 0 … FanDriveCvMax, published as FanDriveCv and as the normalised signal that the
// analog output follows. Computed at construction and on every change of either input; the
// last FanDriveCv stays when the core goes.
class FanDriveCvCore : public QObject, public Data::Tree::TreeProcessor
{
public:
    // node: the group's ForFanGroup node below AnalogFanDrive; its sub-index is the group.
    explicit FanDriveCvCore(std::shared_ptr<Data::Tree::Node> node);
    ~FanDriveCvCore() override;

    void onFanDriveCvMaxChanged();
    void onOutputFanGroupCvChanged();
    // Empty while either input has no value in percent.
    std::optional<double> fanDriveCv() const;

private:
    void updateFanDriveCv();

    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanDriveCv;
    std::shared_ptr<Data::Tree::Float64Param> m_fanDriveCvMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_outputFanGroupCv;
    std::unique_ptr<SimpleAnalogSignalCore> m_analogSignal;
    std::unique_ptr<Util::Disconnector> m_fanDriveCvMaxConnection;
    std::unique_ptr<Util::Disconnector> m_outputFanGroupCvConnection;
};

} // namespace Regl
