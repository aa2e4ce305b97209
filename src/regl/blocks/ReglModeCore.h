#pragma once

#include "data/enum/ReglMode.h"
#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// Whether the unit regulates for cooling or for heating: the operator's ReglMode, overridden by
// heating while the external heating input is active; published as CurrentReglMode. The PID
// users turn their working direction by it.
class ReglModeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(Data::Enum::ReglMode::Id currentReglMode READ currentReglMode NOTIFY currentReglModeChanged)

public:
    // The ReglMode node of motor management's regulation.
    explicit ReglModeCore(std::shared_ptr<Data::Tree::Node> node);
    ~ReglModeCore() override;

    // Cooling while CurrentReglMode is empty.
    Data::Enum::ReglMode::Id currentReglMode() const;

signals:
    // After every recomputation, also when the mode stayed the same.
    void currentReglModeChanged(Data::Enum::ReglMode::Id newReglMode);

public slots:
    // An empty content keeps the mode selected before.
    void setReglMode(const std::optional<int> &newContent, const std::optional<int> &oldContent);
    void onSignalActiveChanged();

private:
    void updateCurrentReglMode();

    SwitchCore m_heatModeSwitch;
    int m_selectedMode = Data::Enum::ReglMode::ReglModeCooling;
    std::shared_ptr<Data::Tree::EnumProcessData> m_currentReglMode;
};

} // namespace Regl
