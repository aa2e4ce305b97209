#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
class Node;
class NodeParam;
} // namespace Data::Tree

namespace Regl {

// A continuously positioned valve driven through an analog output. The owner decides the
// position in its own step; the valve core publishes it in percent together with the 0 … 1
// signal an analog output follows. A valve that no output is wired to (no on-board analog output
// or type-2 universal I/O of the first module selects the valve node as its signal source)
// publishes nothing: its position and signal are empty, so a display never shows a position the
// plant cannot have.
class ValveCore : public QObject
{
    Q_OBJECT

public:
    static constexpr double ValvePosMin = 0.0;
    static constexpr double ValvePosMax = 100.0;
    static constexpr double AoValueMin = 0.0;
    static constexpr double AoValueMax = 1.0;

    ValveCore(std::shared_ptr<Data::Tree::Float64ProcessData> valvePos,
        std::shared_ptr<Data::Tree::Float64Param> manualPos, std::shared_ptr<Data::Tree::Float64Param> emcyPos);
    ~ValveCore() override;

    bool isAvailable() const { return m_available; }
    // Positions read in percent; empty without a value or in another unit.
    std::optional<double> valvePos() const;
    std::optional<double> manualPos() const;
    std::optional<double> emcyPos() const;

    // Publishes the position while the valve is available, else an empty one.
    void setValvePos(std::optional<double> position);
    void applyManualPos();
    void applyEmcyPos();
    void applyMinPos();

signals:
    void isAvailableChanged(bool available);
    // A changed manual or emergency position: owners step at once.
    void valveConfigChanged();

public slots:
    void onValvePosChanged();
    void onAoConfigChanged();

private:
    std::vector<std::shared_ptr<Data::Tree::NodeParam>> wiringSources() const;
    bool calculateIsAvailable() const;
    void updateIsAvailable();
    void resetOutputs();
    void writeAnalogSignal(std::optional<double> value);

    std::shared_ptr<Data::Tree::Node> m_valveNode;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_valvePos;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
    std::shared_ptr<Data::Tree::Float64Param> m_manualPos;
    std::shared_ptr<Data::Tree::Float64Param> m_emcyPos;
    bool m_available = false;
};

} // namespace Regl
