#pragma once

#include <QQmlApplicationEngine>

#include <memory>

class TavoServer;

// The user interface of one pass: the engine with the bundle's module folder, the server published
// as "TavoServer" and the main window. The program and the tests build the scene through this
// class, so that the tests see what the operator sees.
class QmlScene
{
public:
    // Once per process, before the first scene: QML and meta-type registrations, the register
    // converters and the software scene graph (the board has no GPU).
    static void prepareProcess();

    QmlScene();
    ~QmlScene();
    QmlScene(const QmlScene &) = delete;
    QmlScene &operator=(const QmlScene &) = delete;

    // Builds the server and loads the main window; false (logged) when either fails, the scene is
    // then empty.
    bool start();

    TavoServer *server() const { return m_server.get(); }
    QQmlApplicationEngine &engine() { return m_engine; }

private:
    QQmlApplicationEngine m_engine;
    // Declared after the engine: it goes first, while the QML objects bound to it still exist.
    std::unique_ptr<TavoServer> m_server;
};
