#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class Node;
class NodeParam;
class PurePath;
} // namespace Data::Tree

namespace Net::Modbus {
class ModbusStorage;
}

namespace Net::Modbus::Old {

// The function codes of the four on-board analog inputs (input registers 0xD102, 0xD105, 0xD108,
// 0xD10A), derived from the source selections of eight quantities: each quantity's code stands at
// the input its sensor or signal is read from. A slot clears its quantity's codes from all four
// registers and writes the code again, so a code stands in at most one register; when two
// quantities share an input, the slot that ran last shows. Each slot follows its quantity's source
// and the analog-input selection it resolved last; the pressure and temperature codes also follow
// the sensor's range or type. The map builds one per input-side build; it writes only at the start
// and on changes. Main thread only.
class ConvertAiFunction : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // storage: the register image, not owned; it outlives the converter.
    ConvertAiFunction(std::shared_ptr<Data::Tree::Node> node, ModbusStorage *storage);
    ~ConvertAiFunction() override;

private slots:
    void updatePressSrc();
    void updateBrinePressSrc();
    void updateTempSrc();
    void updateInletTempSrc();
    void updateAmbTempSrc();
    void updateSp1Src();
    void updateSp2Src();
    void updateFanCvSrc();

private:
    using Slot = void (ConvertAiFunction::*)();
    using Sources = std::vector<std::shared_ptr<Data::Tree::NodeParam>>;
    // The input selections a slot passed on its last resolution.
    using Watches = std::vector<QMetaObject::Connection>;

    std::shared_ptr<Data::Tree::NodeParam> sourceAt(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id);
    void connectSources();
    void updateAll();

    // The analog input the first of the sources that reaches one is read from; the slot then
    // follows every input selection passed on the way. Empty when none reaches one.
    std::shared_ptr<Data::Tree::Node> resolveAnalogInput(const Sources &sources, Watches &watches, Slot slot);
    using SensorFunction = std::optional<quint16> (ConvertAiFunction::*)(const std::shared_ptr<Data::Tree::Node> &);
    // A quantity whose code depends on its sensor: its codes cleared, then the sensor's written.
    void updateSensorFunction(std::initializer_list<quint16> functions,
        const std::shared_ptr<Data::Tree::NodeParam> &source, Watches &watches, Slot slot,
        SensorFunction sensorFunction);
    // A quantity with one code: cleared, then written at its input.
    void updateFixedFunction(quint16 code, const Sources &sources, Watches &watches, Slot slot);
    std::optional<quint16> pressSensorFunction(const std::shared_ptr<Data::Tree::Node> &sensor);
    std::optional<quint16> tempSensorFunction(const std::shared_ptr<Data::Tree::Node> &sensor);
    void clearFunction(quint16 code);
    void setFunction(int index, quint16 code);

    std::shared_ptr<Data::Tree::NodeParam> m_pressSrc;
    std::shared_ptr<Data::Tree::NodeParam> m_brinePressSrc;
    std::shared_ptr<Data::Tree::NodeParam> m_tempSrc;
    std::shared_ptr<Data::Tree::NodeParam> m_inletTempSrc;
    std::shared_ptr<Data::Tree::NodeParam> m_ambTempSrc;
    std::shared_ptr<Data::Tree::NodeParam> m_tempSp1Src;
    std::shared_ptr<Data::Tree::NodeParam> m_pressSp1Src;
    std::shared_ptr<Data::Tree::NodeParam> m_tempSp2Src;
    std::shared_ptr<Data::Tree::NodeParam> m_pressSp2Src;
    std::shared_ptr<Data::Tree::NodeParam> m_fanCvSrc;
    // One set of watches per quantity, not per class of the sensor that owns the selection: the
    // outlet, inlet and ambient temperatures are all read from temperature sensors, and a watch
    // shared by the class would follow only the sensor resolved last, so a change of another's
    // analog input would not reach its register.
    Watches m_pressAiSrcConnections;
    Watches m_brinePressAiSrcConnections;
    Watches m_tempAiSrcConnections;
    Watches m_inletTempAiSrcConnections;
    Watches m_ambTempAiSrcConnections;
    Watches m_sp1AiSrcConnections;
    Watches m_sp2AiSrcConnections;
    Watches m_fanCvAiSrcConnections;
    // The pressure sensor's range and the temperature sensor's type.
    QMetaObject::Connection m_pressMinConnection;
    QMetaObject::Connection m_pressMaxConnection;
    QMetaObject::Connection m_tempSensorTypeConnection;
    std::shared_ptr<Data::Tree::Node> m_sourceNode;
    ModbusStorage *m_storage;
};

} // namespace Net::Modbus::Old
