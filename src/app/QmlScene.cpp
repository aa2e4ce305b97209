#include "app/QmlScene.h"

#include "app/QmlRegistration.h"
#include "app/TavoServer.h"
#include "data/tree/point/RegisterConverters.h"
#include "util/Logging.h"
#include "util/StartPhase.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <stdexcept>

void QmlScene::prepareProcess()
{
    // The version the version page shows.
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVO_PROGRAM_VERSION));
    registerQmlTypes();
    Data::Tree::registerConverters();
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

QmlScene::QmlScene()
{
    m_engine.addImportPath(QStringLiteral("qrc:/qml/modules"));
}

QmlScene::~QmlScene()
{
    // The windows go before the server: their bindings would otherwise read a server that is gone.
    qDeleteAll(m_engine.rootObjects());
}

bool QmlScene::start()
{
    try {
        m_server = std::make_unique<TavoServer>(&m_engine);
    } catch (const std::exception &e) {
        // Not even the delivery defaults could be opened: nothing to run the unit on.
        qCCritical(logCategoryServer) << "The controller cannot start:" << e.what();
        return false;
    }
    m_engine.rootContext()->setContextProperty(QStringLiteral("TavoServer"), m_server.get());
    m_engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    Util::StartPhase::mark("user interface");
    if (m_engine.rootObjects().isEmpty()) {
        m_server.reset();
        return false;
    }
    return true;
}
