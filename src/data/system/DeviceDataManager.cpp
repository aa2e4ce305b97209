#include "data/system/DeviceDataManager.h"

#include "data/DataStore.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "util/FileUtils.h"
#include "util/Logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace Data::System {

namespace {

using Tree::Int64Param;
using Tree::Int64ProcessData;
using Tree::ParamClass;
using Tree::StringProcessData;
using Tree::UnitType;

// Clients read the numbers in the unit of the point's class; a point of another unit gets no
// value rather than a number it would misstate.
void writeNumber(Int64ProcessData *point, UnitType::Id unit, long long value)
{
    if (!point)
        return;
    if (point->unitTypeId() == unit)
        point->setContent(value);
    else
        point->setContent(std::nullopt);
}

} // namespace

DeviceDataManager::DeviceDataManager(std::shared_ptr<Tree::Node> node)
    : DeviceDataManager(std::move(node), DataStore::databaseFile(DatabaseId::DeviceData))
{
}

DeviceDataManager::DeviceDataManager(std::shared_ptr<Tree::Node> node, const QString &filePath)
    : TreeProcessor(node)
    , m_apiVersion(Tree::dataPointOf<Int64ProcessData>(node, ParamClass::DeviceDataApiVersion))
    , m_entryCount(Tree::dataPointOf<Int64ProcessData>(node, ParamClass::DeviceDataEntryCount))
    , m_requestedIndex(Tree::dataPointOf<Int64Param>(node, ParamClass::DeviceDataRequestedEntryIndex))
    , m_selectedIndex(Tree::dataPointOf<Int64ProcessData>(node, ParamClass::DeviceDataSelectedEntryIndex))
    , m_key(Tree::dataPointOf<StringProcessData>(node, ParamClass::DeviceDataSelectedEntryKeyContent),
          Tree::dataPointOf<Int64ProcessData>(node, ParamClass::DeviceDataSelectedEntryKeyLength))
    , m_value(Tree::dataPointOf<StringProcessData>(node, ParamClass::DeviceDataSelectedEntryValueContent),
          Tree::dataPointOf<Int64ProcessData>(node, ParamClass::DeviceDataSelectedEntryValueLength))
{
    // A file that cannot be opened has been reported as such, not as bad content.
    if (readFile(filePath)) {
        if (m_deviceData.isValid())
            publish();
        else
            qCWarning(logCategoryDataSystemDeviceData) << "Could not parse device data!";
    }
    qCInfo(logCategoryDataSystemDeviceData) << m_deviceData;
}

DeviceDataManager::~DeviceDataManager() = default;

bool DeviceDataManager::readFile(const QString &filePath)
{
    QFile file(filePath);
    QString nonFile;
    if (!Util::openForReading(file, &nonFile)) {
        // The tool that writes the file owns it: what stands there instead stays, taken for no file.
        if (nonFile.isEmpty())
            qCInfo(logCategoryDataSystemDeviceData) << "Could not open device data:" << filePath;
        else
            qCWarning(logCategoryDataSystemDeviceData).noquote()
                << "Could not open device data:" << filePath << "is" << nonFile << "- it is not opened";
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(logCategoryDataSystemDeviceData) << "Could not parse json:" << error.errorString();
        return true;
    }
    m_deviceData = DeviceData::fromJson(document.object());
    return true;
}

void DeviceDataManager::publish()
{
    writeNumber(m_apiVersion.get(), UnitType::PlainNumber, 1);
    writeNumber(m_entryCount.get(), UnitType::Count, m_deviceData.itemCount());
    // A persistent request survives the restart, so its entry is selected again.
    applyRequestedIndex(requestedIndex());
    if (m_requestedIndex) {
        connect(m_requestedIndex.get(), &Int64Param::contentChanged, this, &DeviceDataManager::onRequestedIndexChanged);
    }
    qCInfo(logCategoryDataSystemDeviceData) << "Active API version is:" << m_apiVersion;
}

void DeviceDataManager::onRequestedIndexChanged(const Tree::Int64DataPoint::ContentType &newContent,
    const Tree::Int64DataPoint::ContentType &oldContent)
{
    qCDebug(logCategoryDataSystemDeviceData)
        << "Device data request changed [old --> new]:" << oldContent << "-->" << newContent;
    applyRequestedIndex(requestedIndex());
}

std::optional<long long> DeviceDataManager::requestedIndex() const
{
    if (!m_requestedIndex || m_requestedIndex->unitTypeId() != UnitType::PlainNumber)
        return std::nullopt;
    return m_requestedIndex->content();
}

// A client waits until the selected index equals its request: key and value are in place
// before the index shows a selection, and the index leaves a selection before they go.
void DeviceDataManager::applyRequestedIndex(const std::optional<long long> &index)
{
    if (!index) {
        qCDebug(logCategoryDataSystemDeviceData) << "Ignoring invalid requested index.";
        return;
    }
    if (*index == 0) {
        clearSelection();
        return;
    }
    if (*index < 1 || *index > m_deviceData.itemCount()) {
        qCDebug(logCategoryDataSystemDeviceData) << "Ignoring not existing requested index.";
        return;
    }
    const auto item = m_deviceData.item(static_cast<int>(*index - 1));
    if (!item) {
        qCDebug(logCategoryDataSystemDeviceData) << "Ignoring invalid requested item.";
        return;
    }
    m_key.set(item->key);
    m_value.set(item->value);
    writeNumber(m_selectedIndex.get(), UnitType::PlainNumber, *index);
    qCDebug(logCategoryDataSystemDeviceData) << "Selected item is:" << m_selectedIndex;
}

void DeviceDataManager::clearSelection()
{
    writeNumber(m_selectedIndex.get(), UnitType::PlainNumber, 0);
    m_key.set(std::nullopt);
    m_value.set(std::nullopt);
    qCDebug(logCategoryDataSystemDeviceData) << "Selected entry cleared.";
}

} // namespace Data::System
