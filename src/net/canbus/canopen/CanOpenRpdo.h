#pragma once

#include <QObject>

namespace Net::Canbus::Canopen {

class CanOpen;

// One receive PDO of the master as a Qt signal: rxPdoChanged() follows each PDO received without
// error, once its values are in the master's dictionary. Reception errors are logged only.
// Without a receive PDO at its index the object stays silent.
class CanOpenRpdo : public QObject
{
    Q_OBJECT

public:
    // Index 0 to 3: receive PDOs 1 to 4.
    CanOpenRpdo(CanOpen *canOpen, int index);
    ~CanOpenRpdo() override;

    int index() const { return m_index; }

signals:
    void rxPdoChanged();

private:
    CanOpen *m_canOpen;
    const int m_index;
};

} // namespace Net::Canbus::Canopen
