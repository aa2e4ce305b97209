#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/link/LinkedBoolContent.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// One on/off input of a component: follows the digital signal value of the node that the
// operator selects on the switch node, applies the owner's fixed inversion and the operator's
// SignalInvert, and publishes the result as SignalActive of the switch node. Without a source, or
// while a source read before gives no valid value, the state is the default, untouched by either
// inversion, so a release input stays released without a wired contact. A source not read since
// the start or since it was chosen holds the state (inactive after a start) until its first reading.
class SwitchCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool signalActive READ signalActive NOTIFY signalActiveChanged)

public:
    SwitchCore(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id srcParamClassId, bool defaultValue,
        bool fixedInversion);
    ~SwitchCore() override;

    // The published state; the default while SignalActive holds no value.
    bool signalActive() const;
    // A source is selected but gives no value now (an input not read yet, or lost): the state is
    // held or the default.
    bool signalAwaited() const;
    // A source is selected and has given no value since the start or since it was chosen: the
    // state is held, which a counter of switchings must not take as real. A value read and then
    // lost is the default.
    bool signalNotReadYet() const;
    // The state was found by the latest update: the first since the build or since a source was
    // chosen that gave one (the source's first value, or the default once none is chosen). A
    // counter of switchings takes it as the state it finds, not as a switching.
    bool signalFound() const;

signals:
    void signalActiveChanged(bool signalActive);
    void signalAwaitedChanged(bool awaited);

public slots:
    void onSignalInvertChanged();
    void onSrcLinkChanged();
    void onSrcDigitalSignalValueChanged();

private:
    bool calculateSignalActive() const;
    void updateSignalActive();

    std::shared_ptr<Data::Tree::BoolParam> m_signalInvert;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalActive;
    Data::Tree::LinkedBoolContent m_source;
    const bool m_default;
    const bool m_fixedInversion;
    bool m_awaited = false;
    bool m_choiceRead = false; // the current choice has given a state: a value, or none chosen
    bool m_found = false;
};

} // namespace Regl
