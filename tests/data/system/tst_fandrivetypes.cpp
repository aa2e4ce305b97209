/*
 * Checks which fan drives SystemInfo reports as available for a pair of system variant and device
 * type, set directly through its setters, without a data tree or EEPROM files. Each row is
 * answered by one string, built by asking for the types 0 to 4 in turn, so a type allowed by
 * mistake shows up just as a missing one does.
 */
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/SystemVariant.h"
#include "data/system/SerialNumber.h"
#include "data/system/SystemInfo.h"

#include <QtTest>

#include <memory>

using Data::System::SystemInfo;

// Which fan drives a unit may run, by its variant and the device type of its serial number.
class TestFanDriveTypes : public QObject
{
    Q_OBJECT

private slots:
    void availability_data()
    {
        QTest::addColumn<int>("variant");    // 0: left at the default
        QTest::addColumn<int>("deviceType"); // 0: no serial number
        QTest::addColumn<QString>("allowed"); // the fan-drive types 0 to 4 that are available

        using V = Data::Enum::SystemVariant;
        using D = Data::Enum::DeviceType;
        QTest::newRow("PellXx1 on an EC device") << int(V::PellXx1) << int(D::TavoEc) << "1";
        QTest::newRow("PellXx1 on a rail device") << int(V::PellXx1) << int(D::TavoRail) << "";
        QTest::newRow("Trimb1 on a rail device") << int(V::Trimb1) << int(D::TavoRail) << "12";
        QTest::newRow("Trimb1 on an EC device") << int(V::Trimb1) << int(D::TavoEc) << "";
        QTest::newRow("PellEc2 on a rail device") << int(V::PellEc2) << int(D::TavoRail) << "1";
        QTest::newRow("Trimb2 on a rail device") << int(V::Trimb2) << int(D::TavoRail) << "1";
        QTest::newRow("PellAc1 on a rail device") << int(V::PellAc1) << int(D::TavoRail) << "23";
        QTest::newRow("TrimbFDrive1 on a rail device") << int(V::TrimbFDrive1) << int(D::TavoRail) << "23";
        // Without a serial number the device type is unknown, which leaves only type 1; the same
        // variant on a rail device adds type 2.
        QTest::newRow("DrunLegacy without serial number") << int(V::DrunLegacy) << 0 << "1";
        // Neither setter is called here, and the answer equals that of DrunLegacy without a serial
        // number.
        QTest::newRow("default unit") << 0 << 0 << "1";
        QTest::newRow("DrunLegacy on a rail device") << int(V::DrunLegacy) << int(D::TavoRail) << "12";
        QTest::newRow("device type of no known kind") << int(V::PellAc1) << 7 << "";
        QTest::newRow("Vosk1") << int(V::Vosk1) << int(D::TavoRail) << "";
        // A number that names no variant allows nothing once it is set, unlike a unit left at its
        // default.
        QTest::newRow("unknown variant") << 9 << int(D::TavoRail) << "";
    }

    void availability()
    {
        QFETCH(int, variant);
        QFETCH(int, deviceType);
        QFETCH(QString, allowed);
        SystemInfo info(nullptr);
        if (variant != 0)
            info.setSystemVariant(Data::Enum::SystemVariant::Id(variant));
        if (deviceType != 0)
            info.setSerialNumber(std::make_unique<Data::System::SerialNumber>(quint16(deviceType), 1, 24, 1, 7));
        // Digits are appended in rising order: types 2 and 3 give "23", and no available type
        // leaves the string empty.
        QString available;
        for (int type = 0; type <= 4; ++type) {
            if (info.isFanDriveTypeAvailable(type))
                available += QString::number(type);
        }
        QCOMPARE(available, allowed);
    }
};

QTEST_GUILESS_MAIN(TestFanDriveTypes)
#include "tst_fandrivetypes.moc"
