#pragma once

#include "net/rs485/GpioLine.h"

#include <QSet>
#include <QStringList>

#include <memory>

namespace TestSupport {

// A GPIO line that records what a component asks of it. All fake lines made on one Board share
// its chips: a chip listed as missing fails like an absent device, and a line that another fake
// still holds is refused as busy, as the kernel would.
class FakeGpioLine : public Net::Rs485::GpioLine
{
public:
    struct Board
    {
        QSet<QString> missingChips;
        // "chip/offset" of every line held now.
        QSet<QString> held;
        // In order: "request gpiochip1 12 Test 0", "release gpiochip1 12", "set 1", "failed ...".
        QStringList events;
        int level = -1;
    };

    explicit FakeGpioLine(std::shared_ptr<Board> board);
    ~FakeGpioLine() override;

    bool request(const QString &chip, unsigned int offset, const QString &consumer, int level, QString *error) override;
    void release() override;
    bool isRequested() const override;
    int value(QString *error) const override;
    bool setValue(int level, QString *error) override;

private:
    std::shared_ptr<Board> m_board;
    QString m_held;
};

} // namespace TestSupport
