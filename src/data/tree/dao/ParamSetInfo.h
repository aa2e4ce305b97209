#pragma once

#include "data/enum/ParamSetPurpose.h"
#include "data/enum/SystemVariant.h"
#include "data/system/SerialNumber.h"
#include "util/SemVer.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

namespace Data::Tree {

// The metadata of one parameter-set file as the preview shows it. Read-only; it keeps its own
// copies of the version and the serial number.
class ParamSetInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int formatVersion READ formatVersion CONSTANT)
    Q_PROPERTY(QDateTime time READ time CONSTANT)
    Q_PROPERTY(Data::Enum::ParamSetPurpose::Id purpose READ purpose CONSTANT)
    // QML reads the version through its own object, the serial number as its text ("" when none).
    Q_PROPERTY(Util::SemVer *softwareVersion READ softwareVersionObject CONSTANT)
    Q_PROPERTY(QString serialNumber READ serialNumberText CONSTANT)
    Q_PROPERTY(Data::Enum::SystemVariant::Id systemVariant READ systemVariant CONSTANT)

public:
    // The version and the serial number may be null; both are copied.
    ParamSetInfo(int formatVersion, const QDateTime &time, Enum::ParamSetPurpose::Id purpose,
        const Util::SemVer *softwareVersion, const System::SerialNumber *serialNumber,
        Enum::SystemVariant::Id systemVariant);
    ~ParamSetInfo() override;

    int formatVersion() const { return m_formatVersion; }
    QDateTime time() const { return m_time; }
    Enum::ParamSetPurpose::Id purpose() const { return m_purpose; }
    const Util::SemVer *softwareVersion() const { return m_softwareVersion.get(); }
    const System::SerialNumber *serialNumber() const { return m_serialNumber.get(); }
    Enum::SystemVariant::Id systemVariant() const { return m_systemVariant; }

private:
    Util::SemVer *softwareVersionObject() const { return m_softwareVersion.get(); }
    QString serialNumberText() const;

    int m_formatVersion;
    QDateTime m_time;
    Enum::ParamSetPurpose::Id m_purpose;
    std::unique_ptr<Util::SemVer> m_softwareVersion;
    std::unique_ptr<System::SerialNumber> m_serialNumber;
    Enum::SystemVariant::Id m_systemVariant;
};

} // namespace Data::Tree
