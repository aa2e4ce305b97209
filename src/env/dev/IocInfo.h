#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
class StringProcessData;
} // namespace Data::Tree

namespace Env::Dev {

class IocRegions;

// Publishes the I/O controller's software version as IocSoftwareVersion on the Ioc node. The
// version is taken from the first successful read of the meta information region; after it the
// region is not read again in this process.
class IocInfo : public QObject
{
    Q_OBJECT

public:
    IocInfo(const std::shared_ptr<Data::Tree::Node> &node, IocRegions *regions);
    ~IocInfo() override;

public slots:
    void updateSoftwareVersion();

private:
    IocRegions *m_regions;
    std::shared_ptr<Data::Tree::StringProcessData> m_softwareVersion;
    QMetaObject::Connection m_regionConnection;
};

} // namespace Env::Dev
