#pragma once

#include <QObject>

namespace Env::Act::Vfd {

// Turns the (code, active) reports of a drive into the start and stop of each code; the code
// that stands for "no error" is never signalled.
class VfdLastErrorTracker : public QObject
{
    Q_OBJECT

public:
    VfdLastErrorTracker(unsigned short initialCode, unsigned short noneCode, QObject *parent = nullptr);
    ~VfdLastErrorTracker() override;

    unsigned short code() const { return m_code; }
    bool active() const { return m_active; }

    void update(unsigned short code, bool active);

signals:
    void errorStarted(unsigned short code);
    void errorStopped(unsigned short code);

private:
    void start(unsigned short code);
    void stop(unsigned short code);

    unsigned short m_code;
    unsigned short m_noneCode;
    bool m_active = false;
};

} // namespace Env::Act::Vfd
