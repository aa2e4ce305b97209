#pragma once

#include "menu/models/tree/MenuLevel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QByteArray;
class QImage;
class QObject;
class QVariant;
class QQuickWindow;
class QmlScene;
class TavoServer;

namespace Data::Tree {
class DataPoint;
}

namespace Menu::Models {
class MenuElement;
class MenuStorageModel;
} // namespace Menu::Models

namespace TestSupport {

class LogCapture;
class UnitFolder;

// The operator's user interface in-process and offscreen, built as the program builds it, on a
// fresh temporary unit folder. Keys go through the operator panel's input words as the I/O
// controller reports them, so OK, the OK-hold (Menu), the key combinations and the encoder steps
// are the real ones.
class UiRig
{
public:
    // The panel's key bits.
    enum PanelKey : quint16 {
        Up = 0x01,
        Down = 0x02,
        Escape = 0x04,
        Home = 0x08,
        Left = 0x10,
        Right = 0x20,
        Ok = 0x40
    };

    // Once per test executable: the menu pages' debug log and the scene's process set-up.
    static void prepareProcess();

    UiRig();
    ~UiRig();
    UiRig(const UiRig &) = delete;
    UiRig &operator=(const UiRig &) = delete;

    // Lays out the unit folder with working databases, makes it the working folder and, with a
    // variant, writes a board EEPROM of a TavoEc device of that variant.
    bool prepareUnit(std::optional<quint16> boardVariant = std::nullopt);
    // Starts the server and the main window on the prepared folder; false when either fails.
    bool startScene();
    bool start(std::optional<quint16> boardVariant = std::nullopt) { return prepareUnit(boardVariant) && startScene(); }
    // Ends the scene and the folder; returns every QML warning the scene gave, one per line.
    QString stop();

    UnitFolder &unit() { return *m_unit; }
    LogCapture &log() { return *m_log; }
    QmlScene &scene() { return *m_scene; }
    TavoServer *server() const;
    QQuickWindow *window() const;
    QObject *chart() const;
    Menu::Models::MenuStorageModel *storageModel() const;

    // How long a page or question that starts, stops, restarts or powers off the unit, restarts
    // the program or replaces, resets or deletes settings ignores its key after it shows; the rig
    // starts with 0, so that keys act at once.
    void setKeyGuardInterval(int milliseconds);
    // Whether the guarded keys of the current page act now: their interval has passed.
    bool guardedKeysAct() const;
    // Leaves the version page at once; the wizard or the regular menu follows.
    void skipVersionPage();
    // The keys pressed together, then released.
    void pressPanelKeys(quint16 keys);
    // OK held past the context-menu delay (with the other keys given), then released.
    void holdOk(quint16 withKeys = 0);
    // The rotary encoder turned by that many steps, negative to the left.
    void turnEncoder(int steps);
    // Commissions the unit as the wizard does: that many dry-cooler coils, their fans, automatic
    // operation. Needs a board variant with motor management.
    void commissionDryCoolers(int coils);
    // Commissioned, past the version page: the home screen, with a messages window that opened
    // at once (for an alarm from before) closed as the operator would.
    void showHome();
    // OK on the home screen: the main menu's list.
    void openMainMenu();
    // The language as the wizard's language page and the menu write it (1 English ... 6 Japanese).
    bool setLanguage(int language);
    // Down from the top of the shown list to the row of that level; false when there is none.
    bool moveToLevel(Menu::Models::MenuLevel::Levels level);
    // Down from the top of the shown list to the row of a data point of that class.
    bool moveToParam(int paramClass);
    // Down from the top of the shown list to the row of that very data point, of all those of its class.
    bool moveToDataPoint(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);
    // From the main menu through the levels given, OK on each row found by its level; false at
    // the first that is missing.
    bool openLevels(const QList<Menu::Models::MenuLevel::Levels> &path);
    // The chart's event with its data, as a menu page submits it.
    void submitEvent(const QString &event, const QVariant &data);
    // The editor of that parameter, as OK on its row opens it.
    void openEditor(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);
    // Whether the menu chart is in that state.
    bool inState(const QByteArray &state) const;
    // The shown page is the state's own: its file is named after the state.
    bool showsPageOf(const QByteArray &state) const;
    // On the wizard page of that state, Right (OK where a list follows the encoder) until the
    // chart leaves the state: a level page steps through its rows first. False when the page is
    // not shown or stays.
    bool stepOn(const QByteArray &state);
    // The window as the display shows it now: a frame rendered for the grab.
    QImage grabWindow() const;

    QObject *currentPage() const;
    QString currentRowText() const;
    // The value shown on the focused row, empty for a row without one.
    QString currentRowValue() const;
    // The rows of the current list, walked with Down from the top; the focus is left on the first.
    QStringList rowTexts();
    // Down from the top to the row of that name; false when there is none.
    bool moveTo(const QString &text);
    // OK on each of these rows in turn, from the current list; false at the first that is missing.
    bool enter(const QStringList &rows);
    // Every QML warning the scene gave so far, one per line.
    QString qmlWarnings() const;

private:
    // Down from the top of the shown list to the first row whose element is the one looked for.
    bool moveToElement(const std::function<bool(const Menu::Models::MenuElement &)> &found);
    QString currentRowProperty(const char *name) const;
    void sendPanelKeys(quint16 keys);

    std::unique_ptr<UnitFolder> m_unit;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<QmlScene> m_scene;
    quint16 m_encoder = 0;
};

} // namespace TestSupport
