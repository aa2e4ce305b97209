#pragma once

#include <QObject>

namespace Menu::Models {

// Whether a fan drive's commissioning is complete, as the fan-drive state owns it. Stand-in until
// the commissioning validators are built: invalidate() does nothing.
class FanDriveStartupValidator : public QObject
{
    Q_OBJECT

public:
    explicit FanDriveStartupValidator(QObject *parent = nullptr);
    ~FanDriveStartupValidator() override;

public slots:
    void invalidate();
};

} // namespace Menu::Models
