/*
 * Keeps a local picture of the update service and turns bus traffic into property change signals.
 * Two proxies on the same object feed it: the properties proxy delivers operation and progress,
 * the installer proxy the completion and a single slot status answer. Bus values pass through one
 * tolerant conversion, then through setters that drop repeats. The D-Bus types must be registered
 * before a Rauc is built, because the conversion compares signatures.
 */
#include "dbus/rauc/Rauc.h"

#include "dbus/SystemBus.h"
#include "dbus/rauc/DePengutronixRaucInstallerInterface.h"
#include "dbus/rauc/OrgFreedesktopDBusPropertiesInterface.h"
#include "dbus/rauc/RaucProgress.h"
#include "util/Logging.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace DBus::Rauc {

namespace {

const QString raucInstallerInterface = QStringLiteral("de.pengutronix.rauc.Installer");

// A value from the bus as T: demarshalled from a D-Bus argument, converted otherwise; the
// default value when neither works, so a value of the wrong type is never rejected.
template<typename T>
T raucValueAs(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        const QString expected = QString::fromLatin1(QDBusMetaType::typeToSignature(qMetaTypeId<T>()));
        // Reading a mismatched structure would go wrong midway, so the signature is checked first.
        // RaucProgress expects (isi); an argument of type (is) gives percentage 0, an empty
        // message and depth 0. An unregistered T has no signature and gives its default too.
        if (argument.currentSignature() != expected)
            return T();
        T result;
        argument >> result;
        return result;
    }
    if (value.canConvert<T>())
        return value.value<T>();
    return T();
}

} // namespace

const QString Rauc::dbus_service = QStringLiteral("de.pengutronix.rauc");
const QString Rauc::dbus_object_path = QStringLiteral("/");

// The slot status answer is delivered through the event loop, so listeners connected after
// construction still get currentBootnameChanged.
Rauc::Rauc(int slotStatusTimeoutMs)
    : m_properties(std::make_unique<OrgFreedesktopDBusPropertiesInterface>(dbus_service, dbus_object_path,
        SystemBus::connection()))
    , m_installer(std::make_unique<DePengutronixRaucInstallerInterface>(dbus_service, dbus_object_path,
          SystemBus::connection()))
{
    // By the name the signal uses, so that a queued connection can carry it.
    qRegisterMetaType<Operation>("DBus::Rauc::Rauc::Operation");
    askSlotStatus(slotStatusTimeoutMs);
    connect(m_properties.get(), &OrgFreedesktopDBusPropertiesInterface::PropertiesChanged, this,
        &Rauc::filterPropertiesChanged);
    connect(m_installer.get(), &DePengutronixRaucInstallerInterface::Completed, this, &Rauc::completed);
}

// Defined here because the unique_ptr members need the complete proxy types to delete them; the
// header only declares them.
Rauc::~Rauc() = default;

void Rauc::askSlotStatus(int timeoutMs)
{
    // Without the bound a silent service would be named in the log only after the bus's 25 s.
    m_installer->setTimeout(timeoutMs);
    // Owned by this object, so a watcher still waiting is destroyed with it and cannot call back
    // into a dead Rauc.
    auto *watcher = new QDBusPendingCallWatcher(m_installer->GetSlotStatus(), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &Rauc::onSlotStatusAnswered);
}

// Stores either the slots or the kind of failure. A timeout leaves m_serviceFound true, while
// ServiceUnknown makes it false; in both cases the slot list stays empty.
void Rauc::onSlotStatusAnswered(QDBusPendingCallWatcher *watcher)
{
    // Deferred, since the watcher is still emitting finished while this runs.
    watcher->deleteLater();
    const QDBusPendingReply<RaucSlotStatusArray> reply = *watcher;
    if (reply.isError()) {
        qCWarning(logCategoryDbusRauc).noquote().nospace()
            << "error reading GetSlotStatus: " << reply.error().name() << ' ' << reply.error().message();
        // A service that is there but slow may still answer later calls.
        m_serviceFound = reply.error().type() != QDBusError::ServiceUnknown;
    } else
        m_slotStatus = raucValueAs<RaucSlotStatusArray>(reply.argumentAt(0));
    // Emitted on success and failure alike, after the fields are set, because serviceFound shares
    // this notify signal.
    emit currentBootnameChanged();
}

// Searches the stored slots on each read; the first one that is booted and has a bootname wins.
// With slot 0 "inactive" and slot 1 "booted" with bootname "B", the result is "B". A booted slot
// without a bootname is passed over.
QString Rauc::currentBootname() const
{
    for (const RaucSlotStatus &slotStatus : m_slotStatus) {
        const auto state = slotStatus.status.find(QStringLiteral("state"));
        if (state == slotStatus.status.cend() || state->toString() != QLatin1String("booted"))
            continue;
        const auto bootname = slotStatus.status.find(QStringLiteral("bootname"));
        if (bootname == slotStatus.status.cend())
            continue;
        qCDebug(logCategoryDbusRauc).nospace() << "looking up \"currentBootname\": " << bootname->toString();
        return bootname->toString();
    }
    qCInfo(logCategoryDbusRauc) << "no RAUC slot is marked as \"booted\"";
    return {};
}

bool Rauc::installationSuccessful(int result) const
{
    return result == 0;
}

// The signal names the interface whose properties changed, so other interfaces on the same object
// are filtered out first. Only values carried in the signal are applied; invalidated names are not
// fetched again.
void Rauc::filterPropertiesChanged(const QString &interface_name, const QVariantMap &changed_properties,
    const QStringList &invalidated_properties)
{
    Q_UNUSED(invalidated_properties)
    if (interface_name != raucInstallerInterface)
        return;
    // QMap iterates in key order, so a signal carrying both reports "Operation" before "Progress".
    for (auto entry = changed_properties.cbegin(); entry != changed_properties.cend(); ++entry) {
        if (entry.key() == QLatin1String("Operation")) {
            // A value that cannot be read as text becomes an empty string and therefore Unknown.
            setOperation(operationFromString(raucValueAs<QString>(entry.value())));
        } else if (entry.key() == QLatin1String("Progress")) {
            // The percentage is applied at any depth: (40, "Copying", 4) moves it to 40 but keeps
            // the previous message.
            const auto progress = raucValueAs<RaucProgress>(entry.value());
            setProgressPercentage(progress.percentage);
            // Deeper steps leave the shown message as it is.
            if (progress.nestedDepth <= 3)
                setProgressMessage(progress.message);
        } else {
            qCWarning(logCategoryDbusRauc) << "Unknown property:" << entry.key();
        }
    }
}

// The field is written before the signal, so a handler that reads the property sees the new value.
// The first "idle" emits nothing, because Idle is the initial value.
void Rauc::setOperation(Operation operation)
{
    if (operation == m_operation)
        return;
    m_operation = operation;
    qCDebug(logCategoryDbusRauc) << "operation changed to:" << operation;
    emit operationChanged(operation);
}

void Rauc::setProgressPercentage(int percentage)
{
    if (percentage == m_progressPercentage)
        return;
    m_progressPercentage = percentage;
    qCDebug(logCategoryDbusRauc) << "progress percentage:" << percentage;
    emit progressPercentageChanged();
}

void Rauc::setProgressMessage(const QString &message)
{
    if (message == m_progressMessage)
        return;
    m_progressMessage = message;
    qCDebug(logCategoryDbusRauc) << "progress message:" << message;
    emit progressMessageChanged();
}

// The comparison is exact and case-sensitive; "Idle" gives Unknown.
Rauc::Operation Rauc::operationFromString(const QString &text)
{
    if (text == QLatin1String("idle"))
        return Idle;
    if (text == QLatin1String("installing"))
        return Installing;
    return Unknown;
}

} // namespace DBus::Rauc
