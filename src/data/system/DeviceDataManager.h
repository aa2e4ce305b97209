#pragma once

#include "data/system/DeviceData.h"
#include "data/system/SizedString.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/point/Int64DataPoint.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace Data::Tree {
class Int64Param;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Data::System {

// Offers the entries of the device-data file one at a time: a client writes the 1-based index
// of the entry it wants into DeviceDataRequestedEntryIndex (0 clears the selection) and reads
// back key, value and their byte lengths. The file is read once, at construction; an invalid
// file publishes nothing and requests are not followed.
class DeviceDataManager : public QObject, public Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Reads the unit's device-data file.
    explicit DeviceDataManager(std::shared_ptr<Tree::Node> node);
    DeviceDataManager(std::shared_ptr<Tree::Node> node, const QString &filePath);
    ~DeviceDataManager() override;

    const DeviceData &deviceData() const { return m_deviceData; }

public slots:
    // The arguments serve the log only; the request is read anew from the parameter.
    void onRequestedIndexChanged(const Data::Tree::Int64DataPoint::ContentType &newContent,
        const Data::Tree::Int64DataPoint::ContentType &oldContent);

private:
    // False when the file cannot be opened; a file that is no JSON leaves the content empty.
    bool readFile(const QString &filePath);
    void publish();
    std::optional<long long> requestedIndex() const;
    void applyRequestedIndex(const std::optional<long long> &index);
    void clearSelection();

    std::shared_ptr<Tree::Int64ProcessData> m_apiVersion;
    std::shared_ptr<Tree::Int64ProcessData> m_entryCount;
    std::shared_ptr<Tree::Int64Param> m_requestedIndex;
    std::shared_ptr<Tree::Int64ProcessData> m_selectedIndex;
    SizedString m_key;
    SizedString m_value;
    DeviceData m_deviceData;
};

} // namespace Data::System
