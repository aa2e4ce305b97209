// Every kind of page at the panel's size in each of the six languages: the window as the display
// shows it is saved as a picture per page, and every text on it is checked for what an operator
// could not read (cut, overflowing, outside the window, drawn without glyphs or with gaps inside words).
#include "UiRig.h"

#include "app/TavoServer.h"
#include "config/Config.h"
#include "data/DataStore.h"
#include "data/SqliteConnection.h"
#include "data/enum/BypassFanMode.h"
#include "data/enum/DeviceType.h"
#include "data/enum/EcFanErrorState.h"
#include "data/enum/ExtDeviceMonitorDeviceType.h"
#include "data/enum/FanCombination.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/ParamSetMetadata.h"
#include "data/enum/ParamSetPurpose.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/StartupPostProcess.h"
#include "data/enum/SystemVariant.h"
#include "data/enum/TwinPumpConnectionType.h"
#include "data/evt/EventManager.h"
#include "data/evt/ExtDeviceMonitorEvent.h"
#include "data/evt/LocalAnalogInputEvent.h"
#include "data/evt/menutexts/TextsEnumType.h"
#include "data/tree/EnumType.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/ParamSetDao.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "dbus/Systemd.h"
#include "env/dev/Clock.h"
#include "heatx/monitor/HydroPadServiceMonitor.h"
#include "menu/ConfigObserver.h"
#include "menu/ExpertModeCore.h"
#include "menu/PasswordProtectionCore.h"
#include "menu/SecurityManager.h"
#include "menu/models/home/HomeMenuManager.h"
#include "menu/models/home/HomeMenuPage.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "menu/models/tree/MenuStorage.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "menu/texts/TextsDataPoint.h"
#include "menu/texts/TextsNodeClass.h"
#include "startup/SystemStartup.h"
#include "support/UnitFolder.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using Data::Tree::ParamClass;
using Menu::Models::MenuLevel;
using TestSupport::UiRig;
namespace Paths = Data::Tree::Paths;
using L = MenuLevel::Levels;

namespace {

constexpr int english = 1;

struct Language
{
    int id;
    const char *locale;
    // As the wizard's language page lists it.
    const char *name;
};

// In the order of the language parameter.
const Language languages[] = { { 1, "en_US", "English" }, { 2, "de_DE", "Deutsch" }, { 3, "fr_FR", "Français" },
    { 4, "es_ES", "Español" }, { 5, "pt_PT", "Português" }, { 6, "ja_JP", "日本語" } };

// The texts of the password pages' dialogs, each shown once on the unlock page's dialog.
const char *const passwordMessages[] = { "Too many wrong entries. Try again later.", "Password protection not enabled.",
    "Password protection successfully activated.", "Password protection successfully unlocked.",
    "Password protection active.", "New password successfully set.", "Could not save the password!",
    "Password recovery not enabled.", "Password successfully restored." };
const char *const passwordQuestions[]
    = { "Password protection already unlocked. Lock now?", "Wrong unlock password. Retry?", "Wrong password. Retry?",
          "Invalid password. Retry?", "New password matches current. Retry?", "Passwords not match. Retry?",
          "Wrong recovery password. Retry?", "Restore default password now?" };
const char *const passwordEntries[] = { "Enter the unlock password.", "Enter current password.",
    "Enter the new password.", "Repeat the new password.", "Enter the recovery password." };

} // namespace

class TstScreenshots : public QObject
{
    Q_OBJECT

private slots:
    // Each test function runs as a CTest test of its own (mainwindow.tests.cmake): add a new one there.
    void initTestCase();
    void cleanup();
    void menuPages_data() { addLanguages(); }
    void menuPages();
    void wizardPages_data() { addLanguages(); }
    void wizardPages();
    void wizardAfterLoad_data() { addLanguages(); }
    void wizardAfterLoad();
    void driveWizardPages_data() { addLanguages(); }
    void driveWizardPages();
    void padPages_data() { addLanguages(); }
    void padPages();
    void homeWithoutPages_data() { addLanguages(); }
    void homeWithoutPages();
    void servicePages_data() { addLanguages(); }
    void servicePages();
    void padServicePages_data() { addLanguages(); }
    void padServicePages();
    void padOnlyServicePages_data() { addLanguages(); }
    void padOnlyServicePages();
    void driveServicePages_data() { addLanguages(); }
    void driveServicePages();
    void languageSwitch_data();
    void languageSwitch();

private:
    static void addLanguages();
    // A unit of that board variant (none: no board EEPROM, so no motor management and no pads), its
    // language set from the test's row; a rail device has pads.
    bool startUnit(std::optional<quint16> boardVariant, bool commissioned, bool railDevice = false);
    // The window saved as <locale>/<page>.png; its picture and its texts checked.
    void shoot(const QString &page);
    QImage savePicture(const QString &page);
    // The window saved, its names and titles checked for cuts inside a word.
    void shootCuts(const QString &page)
    {
        savePicture(page);
        checkCutsBetweenWords(m_ui->window()->contentItem(), page);
    }
    void checkPicture(const QImage &image, const QString &page);
    using TextVisitor = std::function<void(const QQuickItem *text, const QRectF &shown)>;
    // Each visible text under the item, with the part of the window its clipping leaves it; none
    // scrolled out of its list.
    static void visitTexts(const QQuickItem *item, const QRectF &shown, const TextVisitor &visit);
    void checkText(const QQuickItem *text, const QRectF &shown, const QString &page);
    // Every menu row shown names what it is: not empty, not only the instance it belongs to
    // ("(Coil 1)"), not the fallback of a missing text ("[name]").
    void checkRowsNamed(const QQuickItem *item, const QString &page);
    // Each word of a one-line text drawn whole: no letters of it further apart in the picture than
    // the font sets letters at the display's size.
    void checkWordsWhole(const QImage &picture, const QQuickItem *text, const QString &page);
    // A title beside the clock ends the bar's gap before it.
    void checkTitleApartFromClock(const QQuickItem *item, const QString &page);
    // Whether an opaque rectangle stacked above the item hides part of it (a dialog, a menu).
    static bool covered(const QQuickItem *item);
    static bool coveredWithin(const QQuickItem *item, const QRectF &box);
    // Whether the part of a text seen in its box starts and ends between its lines.
    static bool cutBetweenLines(const QQuickItem *text, const QRectF &drawn, const QRectF &seen);
    static bool givesWayToItsValue(const QQuickItem *text);
    // A text that shows a list of names after its head (its listHead and listNames) shows it
    // whole, or up to a separator of the list and an ellipsis: "Fan 9, …", never "Fan 1…" for fan 10.
    static bool cutBetweenNames(const QQuickItem *text);
    // Each name of a list that a text shows (its listNames) stands whole on one of its lines, as
    // the text lays it out: "Ventilateur" at the end of a line and "4" on the next read as two.
    static bool namesWholeOnTheirLines(const QQuickItem *text);
    // No two rows of a page bear one name, and they still read apart where their names gave way to
    // their values. A name cut at its end keeps its first word whole, and the word in which it
    // parts from another row's name ("… max." beside "… min." or beside the name without it); what
    // it keeps is the start of no other row's name.
    void checkRowsApart(const QQuickItem *item, const QString &page);
    // A name or title cut at its end ends between two words: "Valeur de commande…", never
    // "Valeur de commande de démar…"; words only where a script sets them apart with spaces.
    void checkCutsBetweenWords(const QQuickItem *item, const QString &page);
    // The same for a row of a setting with a list of choices beside each choice it may show, and
    // for a row that selects a node beside the widest node it may name or holds; no choice cut.
    void checkCutsBesideEachChoice(QObject *row, const QString &page);
    static const QAbstractItemModel *choicesOf(const QObject *row);
    // A row that selects a node and whose English name says that it is the source ("Source",
    // "Reference source") says so in every language, as the sensors' sources do ("Quelle",
    // "Fuente"), and shows that word beside the widest node it may hold.
    void checkSourceNamed(const QObject *row, const QString &page);
    // The answers of every question shown stand in one order: an answer seen on the left of one
    // question is never on the right of another.
    void checkAnswerOrder(const QQuickItem *item, const QString &page);
    // No label of the whole menu, shown or not, names a state and a setting, and every row of the
    // external device's monitor names that device: every data point of every page by the label
    // the menu gives it.
    void checkMenuLabels();
    void fail(const QString &page, const QString &what, const QString &text);
    // Every fault found on the test's pages.
    void reportFaults();

    void openLevels(const QList<L> &path) { QVERIFY(m_ui->openLevels(path)); }
    // Further down from the page shown: each level's row chosen and opened.
    void enterLevels(const QList<L> &path)
    {
        for (const L level : path) {
            QVERIFY(m_ui->moveToLevel(level));
            m_ui->pressPanelKeys(UiRig::Ok);
        }
    }
    // Back to the status page, from where the next way starts.
    void leave() { m_ui->submitEvent(QStringLiteral("showInfo"), QVariantMap()); }
    QObject *flow() const { return m_ui->currentPage()->property("flow").value<QObject *>(); }
    void shootHomeScreen();
    void shootFanFailure();
    void shootExtDeviceMonitor();
    // Fans 1 to `failed` in failure, then the count lowered to `fitted`; the fan failure message as
    // the window shows it.
    QString showFanFailure(int failed, int fitted);
    void shootCarousel(const QString &prefix);
    void shootMenuLists();
    void shootInstancePages();
    void shootEditors();
    void shootSystemPages();
    void shootSettingsPages();
    // Pages whose rows' names give way to long values, each row scrolled into view.
    void shootLongRowPages();
    void shootNetworkPages();
    void shootEmptyLists();
    void shootWholeList(const QString &page);
    // A wizard page's rows one after the other, each in view, its names and titles checked for cuts
    // inside a word, each setting with a list of choices beside each choice.
    void shootWizardRows(const QString &page);
    void shootParamSetList();
    // Each page opened through its levels, and where it asks, the dialog after the first answer.
    void shootDialogPages(const QList<std::pair<QString, QList<L>>> &pages);
    // The menu list shown, each row in view, and every list below it that its rows open (of
    // entries, or of instances with the first one's page), each level once; pages of their own
    // (dialogs, the sets' lists) are shot by their own tests.
    // The pads of a unit that has them switched on, as the wizard's pad page does.
    void switchPadsOn()
    {
        QCOMPARE(m_ui->server()
                     ->dataStore()
                     ->rootNode()
                     ->getNode(Paths::hydroPad())
                     ->dataPoint<Data::Tree::BoolParam>(ParamClass::HydroPadOn)
                     ->setContent(true),
            Data::Tree::DataPointError::None);
    }
    // A sensor or signal of every kind at least, as a commissioning gives one of each kind the unit
    // needs: each row that selects one is walked beside the widest it may name, not only "None".
    void addSensorsOfEveryKind();
    // The pictures are named after the prefix and each level.
    void shootListsBelow(const QString &prefix, const QString &page, QSet<int> &walked);
    void shootFanPages();
    // Every list of the service menu of a unit with pads in expert mode, in the test's language.
    void shootPadServiceMenu(const QString &prefix);
    // A rail device of that variant in the wizard, stepped on from the language to the system page:
    // the pages of what the unit has follow.
    void stepToUnitPages(quint16 boardVariant);
    // The fan scan with every fan missing: a cell past the first screen, the search results page
    // by page. The count is back at one fan after.
    void shootScanOfAllFans(QObject *scan);
    bool setTestLanguage();
    void shootPasswordDialogs();
    QStringList shownTexts() const;

    QString m_locale;
    // Not installed: the English names, to tell the rows that name a source in any language.
    QTranslator m_english;
    QStringList m_faults;
    // Each answer text of a question shown so far: the page where it stood first and whether on the left.
    QHash<QString, std::pair<QString, bool>> m_answerSides;
    std::unique_ptr<UiRig> m_ui;
};

void TstScreenshots::initTestCase()
{
    UiRig::prepareProcess();
    QVERIFY(m_english.load(QStringLiteral(":/i18n/translations/tavo_en_US.qm")));
    QVERIFY(QDir().mkpath(QStringLiteral(TAVO_SCREENSHOT_DIR)));
}

void TstScreenshots::cleanup()
{
    const QString warnings = m_ui ? m_ui->stop() : QString();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void TstScreenshots::addLanguages()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    for (const auto &language : languages)
        QTest::newRow(language.locale) << language.id << QString::fromUtf8(language.name);
}

bool TstScreenshots::setTestLanguage()
{
    QFETCH(int, language);
    return m_ui->setLanguage(language);
}

bool TstScreenshots::startUnit(std::optional<quint16> boardVariant, bool commissioned, bool railDevice)
{
    m_locale = QString::fromLatin1(QTest::currentDataTag());
    m_faults.clear();
    m_answerSides.clear();
    m_ui = std::make_unique<UiRig>();
    const bool prepared = railDevice
        ? m_ui->prepareUnit() && m_ui->unit().writeBoardEeprom(Data::Enum::DeviceType::TavoRail, boardVariant)
        : m_ui->prepareUnit(boardVariant);
    if (!prepared || !m_ui->startScene())
        return false;
    if (commissioned)
        m_ui->commissionDryCoolers(1);
    return setTestLanguage() && QDir().mkpath(QStringLiteral(TAVO_SCREENSHOT_DIR "/") + m_locale);
}

QImage TstScreenshots::savePicture(const QString &page)
{
    const QImage image = m_ui->grabWindow();
    if (!image.save(QStringLiteral(TAVO_SCREENSHOT_DIR "/%1/%2.png").arg(m_locale, page)))
        fail(page, QStringLiteral("picture not saved"), QString());
    return image;
}

void TstScreenshots::shoot(const QString &page)
{
    const QImage image = savePicture(page);
    checkPicture(image, page);
    visitTexts(m_ui->window()->contentItem(), QRectF(QPointF(), m_ui->window()->size()),
        [&](const QQuickItem *text, const QRectF &shown) {
            checkText(text, shown, page);
            checkWordsWhole(image, text, page);
        });
    checkAnswerOrder(m_ui->window()->contentItem(), page);
    checkRowsNamed(m_ui->window()->contentItem(), page);
    checkRowsApart(m_ui->window()->contentItem(), page);
    checkTitleApartFromClock(m_ui->window()->contentItem(), page);
}

void TstScreenshots::checkTitleApartFromClock(const QQuickItem *item, const QString &page)
{
    if (!item->isVisible())
        return;
    if (item->property("roomForClock").toBool()) {
        const auto *title = item->property("titleItem").value<QQuickItem *>();
        const auto *clock = item->property("clockItem").value<QQuickItem *>();
        const qreal titleWidth = qMin(title->width(), title->property("contentWidth").toReal());
        const qreal titleEnd = title->mapToScene(QPointF(titleWidth, 0)).x();
        const qreal clockStart = clock->mapToScene(QPointF()).x();
        if (clock->isVisible() && titleEnd + item->property("clockGap").toReal() > clockStart + 0.5)
            fail(page, QStringLiteral("title touches the clock"), title->property("text").toString());
    }
    for (const QQuickItem *child : item->childItems())
        checkTitleApartFromClock(child, page);
}

void TstScreenshots::checkRowsNamed(const QQuickItem *item, const QString &page)
{
    if (!item->isVisible())
        return;
    if (item->property("isMenuLevel").isValid()) {
        const QString name = item->property("text").toString().trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('(')) || name.startsWith(QLatin1Char('[')))
            fail(page, QStringLiteral("row without a name"), name);
    }
    const auto children = item->childItems();
    for (const QQuickItem *child : children)
        checkRowsNamed(child, page);
}

namespace {

struct RowName
{
    QString text;
    // As the row draws it, with the ellipsis where it was cut.
    QString shown;
    Qt::TextElideMode elide;
};

// The words of a name without the mark of a running event ("* ").
QStringList unmarkedWordsOf(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.constFirst() == QLatin1String("*"))
        words.removeFirst();
    return words;
}

// The first word in which the name parts from the other, or none.
QString partingWord(const QStringList &name, const QStringList &other)
{
    for (int i = 0; i < name.size(); ++i) {
        if (i >= other.size() || name[i] != other[i])
            return name[i];
    }
    return {};
}

QStringList wordsOf(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The number of leading words the name keeps whole beside the other name: up to and with the first
// word in which they differ, or that it has beyond the other name. A qualifier in brackets after
// the other name whole ("Refrigerant pressure (Source)") tells them apart from its bracket on.
int distinguishingWords(const QStringList &name, const QStringList &other)
{
    int common = 0;
    while (common < name.size() && common < other.size() && name[common] == other[common])
        ++common;
    if (common == other.size() && common < name.size() && name[common].startsWith(QLatin1Char('(')))
        return common;
    return qMin(common + 1, int(name.size()));
}

} // namespace

const QAbstractItemModel *TstScreenshots::choicesOf(const QObject *row)
{
    const auto *element = row ? row->property("elementModel").value<QObject *>() : nullptr;
    const auto *decorator = element ? element->property("decorator").value<QObject *>() : nullptr;
    return decorator ? decorator->property("model").value<QAbstractItemModel *>() : nullptr;
}

void TstScreenshots::checkCutsBetweenWords(const QQuickItem *item, const QString &page)
{
    visitTexts(item, QRectF(QPointF(), m_ui->window()->size()), [&](const QQuickItem *text, const QRectF &) {
        const QString full = text->property("text").toString();
        const QObject *row = text->parentItem();
        if (!text->property("truncated").toBool() || text->property("elide").toInt() != Qt::ElideRight
            || text->property("lineCount").toInt() != 1 || !full.contains(QLatin1Char(' ')))
            return;
        const QString kept = QFontMetricsF(text->property("font").value<QFont>())
                                 .elidedText(full, Qt::ElideRight, text->width())
                                 .chopped(1);
        if (!kept.endsWith(QLatin1Char(' ')) && !full.at(kept.size()).isSpace())
            fail(page,
                QStringLiteral("cut inside a word to \"%1…\" beside \"%2\"")
                    .arg(kept, row ? row->property("value").toString() : QString()),
                full);
    });
}

void TstScreenshots::checkCutsBesideEachChoice(QObject *row, const QString &page)
{
    const auto *choices = choicesOf(row);
    if (!choices)
        return;
    const int nameRole = choices->roleNames().key("name");
    QStringList values;
    for (int choice = 0; choice < choices->rowCount(); ++choice)
        values << choices->index(choice, 0).data(nameRole).toString();
    // The nodes differ by their numbers: the widest stands for them all, the one the row shows
    // among them (the setting may hold one that is not offered now).
    if (choices->inherits("Data::Tree::NodeDataPointModel") && !values.isEmpty()) {
        values << row->property("value").toString();
        // The row's name and value are set in one font.
        const auto texts = qobject_cast<const QQuickItem *>(row)->childItems();
        const auto text = std::find_if(texts.cbegin(), texts.cend(),
            [](const QQuickItem *child) { return child->inherits("QQuickText"); });
        QVERIFY2(text != texts.cend(), qPrintable(page));
        const QFontMetricsF metrics((*text)->property("font").value<QFont>());
        values = QStringList(*std::max_element(values.cbegin(), values.cend(), [&](const QString &a, const QString &b) {
            return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
        }));
    } else if (!choices->inherits("Data::Tree::EnumDataPointModel")) {
        return;
    }
    const QVariant shown = row->property("value");
    const auto *item = qobject_cast<const QQuickItem *>(row);
    for (const QString &value : qAsConst(values)) {
        row->setProperty("value", value);
        static_cast<void>(m_ui->grabWindow());
        checkCutsBetweenWords(item, page);
        checkSourceNamed(row, page);
        // Nor is the choice cut, where the name gave way as far as it may.
        visitTexts(item, QRectF(QPointF(), m_ui->window()->size()),
            [&](const QQuickItem *text, const QRectF &inside) { checkText(text, inside, page); });
    }
    row->setProperty("value", shown);
}

void TstScreenshots::checkSourceNamed(const QObject *row, const QString &page)
{
    const auto point = row->property("element").value<Menu::Models::MenuElement>().dataPoint();
    if (!point || !choicesOf(row)->inherits("Data::Tree::NodeDataPointModel")
        || !m_english.translate("TextsParamClass", qPrintable(point->name()))
                .contains(QLatin1String("source"), Qt::CaseInsensitive))
        return;
    const QString source = QCoreApplication::translate("TextsParamClass", "TempSrc");
    const QString name = row->property("text").toString();
    const auto texts = qobject_cast<const QQuickItem *>(row)->childItems();
    const auto label = std::find_if(texts.cbegin(), texts.cend(),
        [&](const QQuickItem *text) { return text->inherits("QQuickText") && text->property("text") == name; });
    QVERIFY2(label != texts.cend(), qPrintable(name));
    const QString shown = (*label)->property("truncated").toBool()
        ? QFontMetricsF((*label)->property("font").value<QFont>()).elidedText(name, Qt::ElideRight, (*label)->width())
        : name;
    if (!shown.contains(source, Qt::CaseInsensitive))
        fail(page,
            QStringLiteral("source row shown as \"%1\" beside \"%2\" without \"%3\"")
                .arg(shown, row->property("value").toString(), source),
            name);
}

void TstScreenshots::checkRowsApart(const QQuickItem *item, const QString &page)
{
    QList<RowName> names;
    visitTexts(item, QRectF(QPointF(), m_ui->window()->size()), [&](const QQuickItem *text, const QRectF &) {
        const QQuickItem *row = text->parentItem();
        if (!row || !row->property("textElide").isValid() || row->property("text") != text->property("text"))
            return;
        const QString full = text->property("text").toString();
        const auto elide = Qt::TextElideMode(text->property("elide").toInt());
        const QString shown = text->property("truncated").toBool()
            ? QFontMetricsF(text->property("font").value<QFont>()).elidedText(full, elide, text->width())
            : full;
        names.append({ full, shown, elide });
    });
    for (auto name = names.cbegin(); name != names.cend(); ++name) {
        // Two rows of one name set apart by nothing the operator sees ("Pressure max." of each coil).
        if (std::any_of(name + 1, names.cend(), [&](const RowName &other) { return other.text == name->text; }))
            fail(page, QStringLiteral("two rows of this name"), name->text);
    }
    for (const RowName &name : qAsConst(names)) {
        const bool cutAtEnd = name.elide == Qt::ElideRight && name.shown != name.text;
        // A name cut in its middle keeps the word in which it parts from each other name.
        if (name.elide == Qt::ElideMiddle && name.shown != name.text) {
            const QStringList kept = unmarkedWordsOf(QString(name.shown).replace(QChar(0x2026), QLatin1Char(' ')));
            for (const RowName &other : qAsConst(names)) {
                const QString parting = partingWord(unmarkedWordsOf(name.text), unmarkedWordsOf(other.text));
                if (other.text != name.text && !parting.isEmpty() && !kept.contains(parting))
                    fail(page, QStringLiteral("cut to \"%1\" without \"%2\"").arg(name.shown, parting), name.text);
            }
        }
        // What is left before the ellipsis.
        const QString start = name.shown.chopped(1);
        int needed = 1;
        const QStringList words = wordsOf(name.text);
        for (const RowName &other : qAsConst(names)) {
            if (other.text == name.text)
                continue;
            if (other.shown == name.shown || (cutAtEnd && other.text.startsWith(start)))
                fail(page, QStringLiteral("reads like \"%1\"").arg(other.text), name.text);
            needed = qMax(needed, distinguishingWords(words, wordsOf(other.text)));
        }
        // Words only where a script sets them apart with spaces.
        const bool spacedScript
            = name.text.contains(QLatin1Char(' ')) || name.text.at(0).script() == QChar::Script_Latin;
        const QString kept = words.mid(0, needed).join(QLatin1Char(' '));
        if (cutAtEnd && spacedScript && !start.startsWith(kept))
            fail(page, QStringLiteral("cut to \"%1\" before \"%2\"").arg(name.shown, kept), name.text);
    }
}

void TstScreenshots::checkAnswerOrder(const QQuickItem *item, const QString &page)
{
    if (!item->isVisible())
        return;
    if (item->objectName() != QLatin1String("answers")) {
        for (const QQuickItem *child : item->childItems())
            checkAnswerOrder(child, page);
        return;
    }
    QList<std::pair<qreal, QString>> answers;
    visitTexts(item, QRectF(QPointF(), m_ui->window()->size()), [&](const QQuickItem *text, const QRectF &) {
        answers.append({ text->mapToScene(QPointF()).x(), text->property("text").toString() });
    });
    if (answers.size() < 2)
        return;
    std::sort(answers.begin(), answers.end());
    for (const auto &answer :
        { std::pair(answers.constFirst().second, true), std::pair(answers.constLast().second, false) }) {
        const auto seen = m_answerSides.constFind(answer.first);
        if (seen == m_answerSides.cend())
            m_answerSides.insert(answer.first, { page, answer.second });
        else if (seen->second != answer.second)
            fail(page, QStringLiteral("answer on the other side than on %1").arg(seen->first), answer.first);
    }
}

void TstScreenshots::checkPicture(const QImage &image, const QString &page)
{
    if (image.size() != QSize(240, 128))
        return fail(page, QStringLiteral("picture of %1 x %2").arg(image.width()).arg(image.height()), QString());
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int grey = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            grey += (line[x] & 0xffffff) != 0 && (line[x] & 0xffffff) != 0xffffff;
    }
    if (grey > 0)
        fail(page, QStringLiteral("%1 pixels neither black nor white").arg(grey), QString());
}

void TstScreenshots::visitTexts(const QQuickItem *item, const QRectF &shown, const TextVisitor &visit)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    QRectF inside = shown;
    if (item->clip())
        inside &= item->mapRectToScene(item->boundingRect());
    if (inside.isEmpty())
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const QRectF drawn
            = item->mapRectToScene(QRectF(0, 0, qMax(item->width(), item->property("contentWidth").toReal()),
                qMax(item->height(), item->property("contentHeight").toReal())));
        if (drawn.intersects(inside))
            visit(item, inside);
    }
    for (const QQuickItem *child : item->childItems())
        visitTexts(child, inside, visit);
}

// A row's name that is cut so that the row's value shows whole, and keeps a quarter of the row:
// the row's layout chose so.
bool TstScreenshots::givesWayToItsValue(const QQuickItem *text)
{
    const QQuickItem *row = text->parentItem();
    return row && !row->property("value").toString().isEmpty()
        && row->property("text").toString() == text->property("text").toString()
        && text->width() >= row->width() / 4 - 0.5;
}

void TstScreenshots::checkText(const QQuickItem *text, const QRectF &shown, const QString &page)
{
    const QString content = text->property("text").toString();
    const qreal contentWidth = text->property("contentWidth").toReal();
    const QRectF drawn = text->mapRectToScene(QRectF(0, 0, qMax(text->width(), contentWidth),
        qMax(text->height(), text->property("contentHeight").toReal())));
    if (text->property("truncated").toBool() && !givesWayToItsValue(text))
        fail(page, QStringLiteral("cut"), content);
    if (!cutBetweenNames(text))
        fail(page, QStringLiteral("list cut inside a name"), content);
    if (!namesWholeOnTheirLines(text))
        fail(page, QStringLiteral("a name broken across two lines"), content);
    if (contentWidth > text->width() + 0.5)
        fail(page, QStringLiteral("%1 px wide in %2 px").arg(contentWidth).arg(text->width()), content);
    // A paged text is read a box at a time: the box may cut it, but only between its lines.
    const bool paged = text->property("paged").toBool();
    const QRectF seen = paged ? drawn & shown : drawn;
    if (paged && !cutBetweenLines(text, drawn, seen))
        fail(page, QStringLiteral("paged inside a line"), content);
    if (!shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(seen))
        fail(page, QStringLiteral("cut by its frame"), content);
    if (!QRectF(QPointF(), m_ui->window()->size()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(seen))
        fail(page,
            QStringLiteral("outside the window at %1,%2 %3 x %4")
                .arg(drawn.x())
                .arg(drawn.y())
                .arg(drawn.width())
                .arg(drawn.height()),
            content);
    const QFontMetrics metrics(text->property("font").value<QFont>());
    for (const uint character : content.toUcs4()) {
        if (!QChar::isSpace(character) && QChar::category(character) != QChar::Other_Control
            && !metrics.inFontUcs4(character)) {
            fail(page, QStringLiteral("no glyph for U+%1").arg(character, 4, 16, QLatin1Char('0')), content);
            break;
        }
    }
}

bool TstScreenshots::cutBetweenNames(const QQuickItem *text)
{
    const QStringList names = text->property("listNames").toStringList();
    if (names.isEmpty() || !text->property("listHead").isValid())
        return true;
    const QString whole
        = text->property("listHead").toString() + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    // Its lines break where a space of the list stood.
    const QString shown = text->property("text").toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (shown == whole)
        return true;
    const QString kept = shown.chopped(1);
    return shown.endsWith(QChar(0x2026)) && whole.startsWith(kept)
        && (kept.endsWith(QStringLiteral(", ")) || kept.endsWith(QStringLiteral(": ")));
}

bool TstScreenshots::namesWholeOnTheirLines(const QQuickItem *text)
{
    const QStringList names = text->property("listNames").toStringList();
    // A Text breaks its lines at "\n" as at a line separator.
    const QString content = text->property("text").toString().replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(content, text->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
    layout.setTextOption(option);
    QList<std::pair<int, int>> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(text->width());
        lines.append({ line.textStart(), line.textStart() + line.textLength() });
    }
    layout.endLayout();
    for (const QString &name : names) {
        for (int at = content.indexOf(name); at >= 0; at = content.indexOf(name, at + 1)) {
            const bool onOneLine = std::any_of(lines.cbegin(), lines.cend(),
                [&](const auto &line) { return line.first <= at && at + name.size() <= line.second; });
            if (!onOneLine)
                return false;
        }
    }
    return true;
}

bool TstScreenshots::cutBetweenLines(const QQuickItem *text, const QRectF &drawn, const QRectF &seen)
{
    const int lines = text->property("lineCount").toInt();
    if (lines <= 0 || seen.isEmpty())
        return false;
    const qreal line = text->property("contentHeight").toReal() / lines;
    const qreal firstLine = drawn.top() + (text->height() - text->property("contentHeight").toReal()) / 2;
    const auto onLine = [line, firstLine](qreal y) {
        const qreal offset = std::fmod(y - firstLine, line);
        return y <= firstLine + 0.5 || offset < 0.5 || offset > line - 0.5;
    };
    return onLine(seen.top()) && (onLine(seen.bottom()) || seen.bottom() >= firstLine + lines * line - 0.5);
}

bool TstScreenshots::coveredWithin(const QQuickItem *item, const QRectF &box)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    if (item->inherits("QQuickRectangle") && item->property("color").value<QColor>().alpha() == 255
        && item->mapRectToScene(item->boundingRect()).intersects(box))
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(),
        [&](const QQuickItem *child) { return coveredWithin(child, box); });
}

bool TstScreenshots::covered(const QQuickItem *item)
{
    const QRectF box = item->mapRectToScene(item->boundingRect());
    for (; item->parentItem(); item = item->parentItem()) {
        // The children stack by z, those of one z in their order.
        auto siblings = item->parentItem()->childItems();
        std::stable_sort(siblings.begin(), siblings.end(),
            [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        for (auto above = std::find(siblings.begin(), siblings.end(), item) + 1; above != siblings.end(); ++above) {
            if (coveredWithin(*above, box))
                return true;
        }
    }
    return false;
}

void TstScreenshots::checkWordsWhole(const QImage &picture, const QQuickItem *text, const QString &page)
{
    // Letters of a word stand at most two background columns apart at 11 px, words at least three.
    constexpr int widestLetterGap = 2;
    const QString content = text->property("text").toString();
    // Latin words and spaces only: punctuation and digits keep wider gaps of their own, and the
    // glyphs of other scripts come from the fallback family.
    const bool latinWords = std::all_of(content.begin(), content.end(), [](QChar character) {
        return character == QLatin1Char(' ') || (character.isLetter() && character.script() == QChar::Script_Latin);
    });
    if (!latinWords || text->property("truncated").toBool() || text->property("lineCount").toInt() != 1
        || covered(text))
        return;
    const QRgb ink = text->property("color").value<QColor>().rgb();
    const QRect box
        = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect() & picture.rect();
    const auto inkInColumn = [&](int x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (picture.pixel(x, y) == ink)
                return true;
        }
        return false;
    };
    int pieces = 0;
    int lastInk = -1;
    for (int x = box.left(); x <= box.right(); ++x) {
        if (!inkInColumn(x))
            continue;
        pieces += lastInk < 0 || x - lastInk - 1 > widestLetterGap;
        lastInk = x;
    }
    const int words = content.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (pieces > words)
        fail(page, QStringLiteral("gap inside a word: %1 pieces drawn for %2 words").arg(pieces).arg(words), content);
}

void TstScreenshots::checkMenuLabels()
{
    const Menu::Texts::TextsDataPoint texts;
    // The external device's rows name it, by its kind where one is set.
    const auto kind = m_ui->server()
                          ->dataStore()
                          ->rootNode()
                          ->getNode(Paths::featuresExtDeviceMonitor())
                          ->dataPoint<Data::Tree::EnumParam>(ParamClass::ExtDeviceMonitorDeviceType)
                          ->content()
                          .value_or(int(Data::Enum::ExtDeviceMonitorDeviceType::GenericDevice));
    const QString device = kind == int(Data::Enum::ExtDeviceMonitorDeviceType::GenericDevice)
        ? m_ui->storageModel()->getMenuLabel(L::StatusExtDeviceMonitor)
        : Menu::Texts::TextsEnumType().getText(Data::Tree::EnumType::ExtDeviceMonitorDeviceType, kind);
    // Each label with the class of a state and of a setting that bear it.
    QHash<QString, QString> states;
    QHash<QString, QString> settings;
    for (const auto &[level, pages] : m_ui->storageModel()->storage()->levelMap()) {
        for (const auto &[subidx, page] : pages) {
            // On one page a sub-menu is told from every row by its label, not only by its ">".
            QHash<QString, QString> subMenus;
            QHash<QString, QString> rows;
            for (int row = 0; row < page->size(); ++row) {
                const auto element = page->elementAt(row);
                if (element && element->isMenuLevel())
                    subMenus.insert(m_ui->storageModel()->getMenuLabel(*element->menuLevel()),
                        QString::number(int(*element->menuLevel())));
                const auto point = element && element->isDataPoint() ? element->dataPoint() : nullptr;
                if (!point)
                    continue;
                const QString label = texts.getLabel(*point);
                rows.insert(label, point->name());
                (element->isParam() ? settings : states).insert(label, point->name());
                const auto node = point->node().lock();
                if (node && node->nodeClassId() == Data::Tree::NodeClass::ExtDeviceMonitor
                    && point->paramClassId() != ParamClass::ExtDeviceMonitorDeviceType
                    && !label.contains(device, Qt::CaseInsensitive))
                    fail(QStringLiteral("menu"), QStringLiteral("%1 does not name \"%2\"").arg(point->name(), device),
                        label);
            }
            for (auto subMenu = subMenus.cbegin(); subMenu != subMenus.cend(); ++subMenu) {
                if (rows.contains(subMenu.key()))
                    fail(QStringLiteral("menu"),
                        QStringLiteral("level %1: sub-menu %2 and row %3 read")
                            .arg(int(level))
                            .arg(subMenu.value(), rows.value(subMenu.key())),
                        subMenu.key());
            }
        }
    }
    QVERIFY(states.size() > 100 && settings.size() > 100);
    for (auto state = states.cbegin(); state != states.cend(); ++state) {
        const auto setting = settings.constFind(state.key());
        if (setting != settings.cend())
            fail(QStringLiteral("menu"), QStringLiteral("state %1 and setting %2 read").arg(state.value(), *setting),
                state.key());
    }
}

void TstScreenshots::fail(const QString &page, const QString &what, const QString &text)
{
    m_faults << QStringLiteral("%1 %2: %3 \"%4\"").arg(m_locale, page, what, text);
}

void TstScreenshots::reportFaults()
{
    // Each on its own line, so that one run names them all.
    for (const QString &fault : qAsConst(m_faults))
        QTest::qVerify(false, "readable", qPrintable(fault), __FILE__, __LINE__);
}

// A commissioned unit of the fan edition: the regular menu's lists, the editors, the system and
// settings pages with their dialogs.
void TstScreenshots::menuPages()
{
    QVERIFY(startUnit(Data::Enum::SystemVariant::PellXx1, true));
    // An alarm from before the home page, which opens the messages window there; a unit without
    // fans has no alarm of its fans.
    QCOMPARE(m_ui->server()
                 ->dataStore()
                 ->rootNode()
                 ->getNode(Data::Tree::Paths::featuresExtDeviceMonitor())
                 ->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::ExtDeviceMonitorAlarmActive)
                 ->setContent(true),
        Data::Tree::DataPointError::None);
    QFile code(Config::passwordRecoveryCodeFile());
    QVERIFY(code.open(QIODevice::WriteOnly) && code.write("5820\n") > 0);
    code.close();
    shoot(QStringLiteral("version"));
    QVERIFY(QCoreApplication::applicationVersion().count(QLatin1Char('.')) == 2);
    m_ui->skipVersionPage();
    checkMenuLabels();
    shootHomeScreen();
    shootMenuLists();
    shootEmptyLists();
    shootNetworkPages();
    shootInstancePages();
    shootEditors();
    shootSystemPages();
    shootLongRowPages();
    shootSettingsPages();
    shootExtDeviceMonitor();
    shootPasswordDialogs();
    shootFanFailure();
    reportFaults();
}

// The home screen: the messages window that the alarm opens at once, with its closing page;
// each page of the carousel; the expert-mode and shutdown dialogs.
void TstScreenshots::shootHomeScreen()
{
    QTRY_VERIFY(m_ui->chart()->property("info").toBool());
    QTRY_VERIFY(m_ui->currentPage()->property("ready").toBool());
    const auto *messages = m_ui->currentPage()->property("messages").value<QObject *>();
    QVERIFY(messages->property("visible").toBool());
    // On the alarm, not on the closing page: the alarm came before the home page.
    QVERIFY(messages->property("headerText").toString() != QStringLiteral("End"));
    shoot(QStringLiteral("messages"));
    while (!messages->property("onFinalPage").toBool())
        m_ui->pressPanelKeys(UiRig::Right);
    shoot(QStringLiteral("messages-end"));
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!messages->property("visible").toBool());

    shootCarousel(QStringLiteral("home"));
    m_ui->holdOk(UiRig::Home);
    shoot(QStringLiteral("expert-mode"));
    m_ui->pressPanelKeys(UiRig::Escape);
    m_ui->holdOk();
    shoot(QStringLiteral("shutdown-question"));
    // Yes, then no power-off service there to take it, and again without an answer: the
    // question names each cause.
    const auto failShutdown = [this](DBus::Systemd::Failure failure, const char *question, const QString &name) {
        m_ui->pressPanelKeys(UiRig::Left);
        m_ui->pressPanelKeys(UiRig::Ok);
        emit m_ui->server()->systemd()->requestFailed(failure, QString());
        QCOMPARE(m_ui->currentPage()->property("shutdownDialog").value<QObject *>()->property("text").toString(),
            QCoreApplication::translate("MenuHome", question));
        shoot(name);
    };
    failShutdown(DBus::Systemd::Failure::ServiceAbsent, "The power-off service is not there. Try again?",
        QStringLiteral("shutdown-question-no-service"));
    failShutdown(DBus::Systemd::Failure::NoAnswer, "The power-off service did not answer. Try again?",
        QStringLiteral("shutdown-question-no-answer"));
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!m_ui->currentPage()->property("dialogOpen").toBool());
}

// Every row of the external device's monitor and its status, for a generic device and for a THD
// filter: each names the device by its kind where one is set.
void TstScreenshots::shootExtDeviceMonitor()
{
    const auto kind = m_ui->server()
                          ->dataStore()
                          ->rootNode()
                          ->getNode(Paths::featuresExtDeviceMonitor())
                          ->dataPoint<Data::Tree::EnumParam>(ParamClass::ExtDeviceMonitorDeviceType);
    using Kind = Data::Enum::ExtDeviceMonitorDeviceType;
    for (const auto &[name, id] : { std::pair { "generic", Kind::GenericDevice }, { "thd-filter", Kind::ThdFilter } }) {
        QCOMPARE(kind->setContent(int(id)), Data::Tree::DataPointError::None);
        checkMenuLabels();
        // Each page's rows all in view at once.
        const QString prefix = QStringLiteral("ext-device-%1").arg(QLatin1String(name));
        const QList<std::pair<QString, QList<L>>> pages {
            { prefix, { L::Service, L::ServiceFunctions, L::ExtDeviceMonitor } },
            { prefix + QStringLiteral("-indications"),
                { L::Service, L::ServiceFunctions, L::ExtDeviceMonitor, L::ExtDeviceMonitorIndicationsSignals } },
            { prefix + QStringLiteral("-status"), { L::Status, L::StatusExtDeviceMonitor } },
        };
        for (const auto &[page, path] : pages) {
            openLevels(path);
            QVERIFY2(m_ui->rowTexts().size() <= 7, qPrintable(page));
            shoot(page);
            leave();
        }
    }
}

// The fan failure with 3 of 3 fans fitted after a larger count whose fans failed as well: only the
// fitted fans are named. With 24 failed fans the message's list is cut between two names, and the
// details are longer than the window: Down pages through them. No fan drive of its own overwrites the fans' error
// states here.
void TstScreenshots::shootFanFailure()
{
    const auto root = m_ui->server()->dataStore()->rootNode();
    QCOMPARE(root->getNode(Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)
                 ->setContent(int(Data::Enum::FanDriveType::AnalogFanDrive)),
        Data::Tree::DataPointError::None);
    QStringList fans;
    for (int fan = 1; fan <= 3; ++fan)
        fans << QCoreApplication::translate("TextsMenuLevel", "Fan #%1").arg(fan);
    const QString failure = QCoreApplication::translate("Menu::Models::SystemMessagesModel", "OneFanVitalAlarmActive",
        "SystemMessagesModel");
    QCOMPARE(showFanFailure(14, 3), failure + QStringLiteral(": ") + fans.join(QStringLiteral(", ")));
    shoot(QStringLiteral("messages-fan-failure"));
    QVERIFY(showFanFailure(Paths::fanCount, Paths::fanCount)
                .endsWith(QCoreApplication::translate("TextsMenuLevel", "Fan #%1").arg(Paths::fanCount)));
    shoot(QStringLiteral("messages-fan-failure-all"));
    m_ui->pressPanelKeys(UiRig::Ok);
    shoot(QStringLiteral("messages-fan-failure-details"));
    auto *details = m_ui->currentPage()
                        ->property("messages")
                        .value<QObject *>()
                        ->property("list")
                        .value<QObject *>()
                        ->property("currentItem")
                        .value<QObject *>()
                        ->findChild<QObject *>(QStringLiteral("detailView"));
    QVERIFY(details);
    for (int page = 2; details->property("contentY").toReal() + details->property("height").toReal()
         < details->property("contentHeight").toReal();
         ++page) {
        QVERIFY(page < 10);
        m_ui->pressPanelKeys(UiRig::Down);
        shoot(QStringLiteral("messages-fan-failure-details-%1").arg(page));
    }
    m_ui->pressPanelKeys(UiRig::Escape);
}

QString TstScreenshots::showFanFailure(int failed, int fitted)
{
    const auto root = m_ui->server()->dataStore()->rootNode();
    const auto count
        = root->getNode(Paths::heatExchangerFans())->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount);
    count->setContent(failed);
    for (int fan = 0; fan < failed; ++fan)
        root->getNode(Paths::envActuatorsEcFan(fan))
            ->dataPoint<Data::Tree::EnumProcessData>(ParamClass::EcFanErrorState)
            ->setContent(int(Data::Enum::EcFanErrorState::ConnectionError));
    count->setContent(fitted);
    root->getNode(Paths::motorManagementFeaturesDiagnosis())
        ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::OneFanVitalAlarmActive)
        ->setContent(true);
    m_ui->showHome();
    QObject *messages = m_ui->currentPage()->property("messages").value<QObject *>();
    if (!messages->property("visible").toBool())
        QMetaObject::invokeMethod(messages, "open");
    const QString failure = QCoreApplication::translate("Menu::Models::SystemMessagesModel", "OneFanVitalAlarmActive",
        "SystemMessagesModel");
    while (!messages->property("messageText").toString().startsWith(failure)
        && !messages->property("onFinalPage").toBool())
        m_ui->pressPanelKeys(UiRig::Right);
    return messages->property("messageText").toString();
}

// Each visible page of the home carousel, stepped with Right.
void TstScreenshots::shootCarousel(const QString &prefix)
{
    const auto &pages = m_ui->storageModel()->homeMenuManager()->pages();
    const auto visiblePages
        = std::count_if(pages.cbegin(), pages.cend(), [](const auto &page) { return page->visible(); });
    QVERIFY(visiblePages > 0);
    for (int page = 0; page < visiblePages; ++page) {
        QTRY_VERIFY(!m_ui->currentPage()->property("sliding").toBool());
        shoot(QStringLiteral("%1-%2").arg(prefix).arg(page + 1));
        m_ui->pressPanelKeys(UiRig::Right);
    }
}

// A unit without motor management and pads has no home page.
void TstScreenshots::homeWithoutPages()
{
    QVERIFY(startUnit(std::nullopt, false));
    m_ui->showHome();
    // Completing the commissioning wrote English.
    QVERIFY(setTestLanguage());
    QCOMPARE(m_ui->currentPage()->property("informationAvailable").toBool(), false);
    shoot(QStringLiteral("home-no-information"));
    reportFaults();
}

// Every list of the service menu on a commissioned unit of the fan edition in expert mode, each
// row in view and each setting of a list beside each of its choices: no name or title is cut
// inside a word.
void TstScreenshots::servicePages()
{
    QVERIFY(startUnit(Data::Enum::SystemVariant::PellXx1, true));
    addSensorsOfEveryKind();
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    openLevels({ L::Service });
    QSet<int> walked;
    shootListsBelow(QStringLiteral("service"), QStringLiteral("service"), walked);
    QVERIFY(walked.size() > 50);
    reportFaults();
}

// The same on a unit with pads, whose service menu has the pads' pages.
void TstScreenshots::padServicePages()
{
    QVERIFY(startUnit(Data::Enum::SystemVariant::Trimb1, false, true));
    switchPadsOn();
    shootPadServiceMenu(QStringLiteral("pad-service"));
}

void TstScreenshots::shootPadServiceMenu(const QString &prefix)
{
    addSensorsOfEveryKind();
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    openLevels({ L::Service });
    // The end of the commissioning wrote English.
    QVERIFY(setTestLanguage());
    QSet<int> walked;
    shootListsBelow(prefix, prefix, walked);
    QVERIFY(walked.contains(int(L::ServiceHydroPad)));
    reportFaults();
}

// The same on a unit with pads and without fans, whose pad wetting takes its fans' control value
// from a signal; its source rows name a temperature and a humidity sensor and that signal.
void TstScreenshots::padOnlyServicePages()
{
    QVERIFY(startUnit(Data::Enum::SystemVariant::Vosk1, false, true));
    QVERIFY(m_ui->storageModel()->configObserver()->isHydroPadActive());
    QVERIFY(!m_ui->storageModel()->configObserver()->isMotorManagementActive());
    shootPadServiceMenu(QStringLiteral("pad-only-service"));
}

// The same on a unit with a frequency drive and a condenser with automatic purge, whose lists
// show the drive's and the purge's settings.
void TstScreenshots::driveServicePages()
{
    QVERIFY(startUnit(Data::Enum::SystemVariant::PellAc1, false, true));
    const auto root = m_ui->server()->dataStore()->rootNode();
    // As the purge's module reports it; the commissioning chooses its conductivity sensor.
    QCOMPARE(root->getNode(Paths::automaticPurge())
                 ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::AutomaticPurgeEnabled)
                 ->setContent(true),
        Data::Tree::DataPointError::None);
    m_ui->commissionDryCoolers(1);
    QVERIFY(setTestLanguage());
    QCOMPARE(root->getNode(Paths::heatExchangerBasinConductivity())
                 ->dataPoint<Data::Tree::NodeParam>(ParamClass::ConductivitySrc)
                 ->targetNode(),
        root->getNode(Paths::envSensorsConductivitySensor(0)));
    QCOMPARE(root->getNode(Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)
                 ->setContent(int(Data::Enum::FanDriveType::FrequencyDrive)),
        Data::Tree::DataPointError::None);
    QVERIFY(m_ui->storageModel()->configObserver()->isFrequencyDriveType());
    // Two fans in two rows, whose layout is to set.
    const auto fans = root->getNode(Paths::heatExchangerFans());
    for (const ParamClass::Id count : { ParamClass::FanCount, ParamClass::FanRowCount })
        QCOMPARE(fans->dataPoint<Data::Tree::Int64Param>(count)->setContent(2), Data::Tree::DataPointError::None);
    QCOMPARE(root->getNode(Paths::heatExchangerCoilsCoil(0))
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
                 ->setContent(Data::Enum::HeatExchanger::Condenser),
        Data::Tree::DataPointError::None);
    addSensorsOfEveryKind();
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    m_ui->openMainMenu();
    QSet<int> walked;
    shootListsBelow(QStringLiteral("drive"), QStringLiteral("drive"), walked);
    QVERIFY(walked.contains(int(L::ServiceAutomaticPurge)));
    leave();
    m_ui->showHome();
    shootCarousel(QStringLiteral("drive-home"));
    reportFaults();
}

void TstScreenshots::addSensorsOfEveryKind()
{
    const auto sensors = m_ui->server()->dataStore()->rootNode()->getNode(Paths::envSensors());
    for (const ParamClass::Id id : { ParamClass::TempSensorCount, ParamClass::PressSensorCount,
             ParamClass::TempSpSignalCount, ParamClass::PressSpSignalCount, ParamClass::FanCvSignalCount,
             ParamClass::TempSpOffsetSignalCount, ParamClass::PressSpOffsetSignalCount, ParamClass::HumiditySensorCount,
             ParamClass::ConductivitySensorCount }) {
        const auto count = sensors->dataPoint<Data::Tree::Int64Param>(id);
        QCOMPARE(count->setContent(std::max<qint64>(count->content().value_or(0), 1)),
            Data::Tree::DataPointError::None);
    }
}

void TstScreenshots::shootListsBelow(const QString &prefix, const QString &page, QSet<int> &walked)
{
    QObject *shown = m_ui->currentPage();
    auto *list = shown->property("list").value<QObject *>();
    QVERIFY2(list, qPrintable(page));
    QMetaObject::invokeMethod(list, "forceLayout");
    const auto select = [&](int row) {
        for (int i = 0; i < 100 && list->property("currentIndex").toInt() != row; ++i)
            m_ui->pressPanelKeys(list->property("currentIndex").toInt() < row ? UiRig::Down : UiRig::Up);
        QCOMPARE(list->property("currentIndex").toInt(), row);
    };
    const int rows = list->property("count").toInt();
    std::optional<qreal> shotAt;
    for (int row = 0; row < rows; ++row) {
        select(row);
        // Once for each scroll of the list.
        if (shotAt != list->property("contentY").toReal()) {
            shotAt = list->property("contentY").toReal();
            shootCuts(row == 0 ? page : QStringLiteral("%1-%2").arg(page).arg(row + 1));
        }
        auto *item = list->property("currentItem").value<QObject *>();
        checkCutsBesideEachChoice(item, page);
        const auto *entry = item->property("rowModel").value<QObject *>();
        if (!entry || !entry->property("isMenuLevel").toBool() || entry->property("hasQmlPage").toBool())
            continue;
        const auto level = item->property("element").value<Menu::Models::MenuElement>().menuLevel();
        if (!level || walked.contains(int(*level)))
            continue;
        walked.insert(int(*level));
        m_ui->pressPanelKeys(UiRig::Ok);
        // A level without entries opens nothing.
        if (m_ui->currentPage() == shown)
            continue;
        const QString below
            = prefix + QLatin1Char('-') + QLatin1String(QMetaEnum::fromType<L>().valueToKey(int(*level)));
        QObject *instances = m_ui->currentPage();
        const bool instanceList = instances->property("instances").isValid();
        if (instanceList) {
            shootCuts(below);
            m_ui->pressPanelKeys(UiRig::Ok);
        }
        if (m_ui->currentPage() != instances || !instanceList) {
            shootListsBelow(prefix, below + (instanceList ? QStringLiteral("-1") : QString()), walked);
            if (instanceList)
                m_ui->pressPanelKeys(UiRig::Escape);
        }
        m_ui->pressPanelKeys(UiRig::Escape);
        QTRY_COMPARE(m_ui->currentPage(), shown);
        QMetaObject::invokeMethod(list, "forceLayout");
        select(row);
    }
}

// The refrigerant option "Bar (pressure setpoint)", the longest of its list.
constexpr int pressureSetpointRefrigerant = 1;

void TstScreenshots::shootMenuLists()
{
    m_ui->openMainMenu();
    shoot(QStringLiteral("main"));
    m_ui->holdOk();
    shoot(QStringLiteral("main-context-menu"));
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(m_ui->moveToLevel(L::Readings));
    m_ui->pressPanelKeys(UiRig::Ok);
    shoot(QStringLiteral("readings"));
    leave();
    openLevels({ L::Service, L::ConfigSensors });
    QVERIFY(m_ui->moveToLevel(L::ConfigTempSensor));
    m_ui->holdOk();
    shoot(QStringLiteral("sensors-context-menu"));
    m_ui->pressPanelKeys(UiRig::Ok);
    shoot(QStringLiteral("sensors-add-question"));
    m_ui->pressPanelKeys(UiRig::Escape);
    m_ui->pressPanelKeys(UiRig::Escape);
    leave();
    openLevels({ L::Status, L::StatusPages });
    shoot(QStringLiteral("status-pages"));
    leave();
    // No connection manager knows an address here: the port's addresses read "no value", and the
    // manual settings offer the address, gateway and name servers to enter besides the prefix.
    openLevels({ L::Status, L::StatusNetwork, L::StatusNetworkForEth });
    m_ui->pressPanelKeys(UiRig::Ok);
    shoot(QStringLiteral("network-status"));
    QCOMPARE(m_ui->rowTexts().size(), 4);
    leave();
    openLevels({ L::Service, L::ServiceNetwork, L::ServiceNetworkForEth });
    m_ui->pressPanelKeys(UiRig::Ok);
    enterLevels({ L::ServiceNetworkIp4ForEth, L::ServiceNetworkIp4ManualForEth });
    shoot(QStringLiteral("network-manual"));
    QCOMPARE(m_ui->rowTexts().size(), 5);
    // Nor is any connection manager there to apply them: the page says they are only stored.
    QVERIFY(m_ui->currentPage()->property("storedOnlyNotice").value<QObject *>()->property("visible").toBool());
    leave();
    // This unit has no I/O module: its list says so instead of listing modules that never answered.
    openLevels({ L::Status, L::StatusTxio });
    shoot(QStringLiteral("io-modules"));
    const auto *notice = m_ui->currentPage()->property("noInstance").value<QObject *>();
    QVERIFY2(notice && notice->property("visible").toBool(), m_ui->currentPage()->metaObject()->className());
    leave();
    // A short name over a long value, its first row: the value shows whole.
    QCOMPARE(m_ui->server()
                 ->dataStore()
                 ->rootNode()
                 ->getNode(Paths::motorManagementFeaturesBypass())
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::BypassFanMode)
                 ->setContent(int(Data::Enum::BypassFanMode::UseBypassValue)),
        Data::Tree::DataPointError::None);
    openLevels({ L::Service, L::ServiceFunctions, L::ServiceBypass });
    shoot(QStringLiteral("bypass"));
    leave();
    // A condenser's refrigerant that leaves the pressure setpoint to the operator: the value whole.
    const auto coil = m_ui->server()->dataStore()->rootNode()->getNode(Paths::heatExchangerCoilsCoil(0));
    QCOMPARE(coil->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
                 ->setContent(Data::Enum::HeatExchanger::Condenser),
        Data::Tree::DataPointError::None);
    QCOMPARE(coil->dataPoint<Data::Tree::EnumParam>(ParamClass::Refrigerant)->setContent(pressureSetpointRefrigerant),
        Data::Tree::DataPointError::None);
    openLevels({ L::Service, L::ConfigHeatExchanger, L::ConfigCoils, L::ConfigCoil });
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->moveToParam(ParamClass::Refrigerant));
    shoot(QStringLiteral("coil-refrigerant"));
    leave();
}

// The port's status and settings of each address family, every row in view: no two read alike
// where their names give way to their values.
void TstScreenshots::shootNetworkPages()
{
    const QList<std::pair<QString, QList<L>>> pages {
        { QStringLiteral("network-ipv4"), { L::Status, L::StatusNetwork, L::StatusNetworkForEth } },
        { QStringLiteral("network-ipv6"), { L::Status, L::StatusNetwork, L::StatusNetworkForEth } },
        { QStringLiteral("network-settings-ipv4"), { L::Service, L::ServiceNetwork, L::ServiceNetworkForEth } },
        { QStringLiteral("network-settings-ipv6"), { L::Service, L::ServiceNetwork, L::ServiceNetworkForEth } },
    };
    for (const auto &[page, path] : pages) {
        openLevels(path);
        // The port's page through the list of the ports.
        m_ui->pressPanelKeys(UiRig::Ok);
        const bool status = path.constFirst() == L::Status;
        const bool ipv4 = page.endsWith(QLatin1String("ipv4"));
        enterLevels({ status ? (ipv4 ? L::StatusNetworkIp4ForEth : L::StatusNetworkIp6ForEth)
                             : (ipv4 ? L::ServiceNetworkIp4ForEth : L::ServiceNetworkIp6ForEth) });
        shootWholeList(page);
        leave();
    }
}

// A unit without pressure sensors: the readings offer none, the service menu's empty list says how
// to add the first.
void TstScreenshots::shootEmptyLists()
{
    openLevels({ L::Readings, L::ReadingsSensors });
    QVERIFY(!m_ui->moveToLevel(L::ReadingsPressSensor));
    shoot(QStringLiteral("readings-sensors"));
    leave();
    openLevels({ L::Service, L::ConfigSensors, L::ConfigPressSensor });
    const auto *notice = m_ui->currentPage()->property("noInstance").value<QObject *>();
    QVERIFY(notice && notice->property("visible").toBool());
    QCOMPARE(notice->property("text").toString(),
        QCoreApplication::translate("InstanceListPage",
            "None configured yet. To add one, hold OK on this entry in the list before."));
    shoot(QStringLiteral("sensors-none"));
    leave();
}

// The fan list of a unit with three fans, one fan's page with its number in the title, a pump's
// signal page titled with its coil, and the reset of a digital-signal twin pump's data with its
// question and its answer.
void TstScreenshots::shootInstancePages()
{
    const auto root = m_ui->server()->dataStore()->rootNode();
    QCOMPARE(root->getNode(Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)
                 ->setContent(3),
        Data::Tree::DataPointError::None);
    const auto pumps = root->getNode(Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(0));
    QCOMPARE(pumps->dataPoint<Data::Tree::EnumParam>(ParamClass::TwinPumpConnectionType)
                 ->setContent(int(Data::Enum::TwinPumpConnectionType::DigitalSignal)),
        Data::Tree::DataPointError::None);
    openLevels({ L::Diagnosis, L::DiagnosisForFan });
    QCOMPARE(m_ui->rowTexts().size(), 3);
    shoot(QStringLiteral("fan-list"));
    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->pressPanelKeys(UiRig::Ok);
    shootWholeList(QStringLiteral("fan-page"));
    // The fan never answered here: its identity and its values read "no value", not zeros or the
    // controller's own maximum speed.
    for (const ParamClass::Id told :
        { ParamClass::EcFanMotorType, ParamClass::EcFanVersion, ParamClass::EcFanProtocolVersion,
            ParamClass::EcFanSpeedCurMax, ParamClass::EcFanSpeedRpm, ParamClass::EcFanPower }) {
        QVERIFY(m_ui->moveToParam(told));
        QCOMPARE(m_ui->currentRowValue(), Menu::Texts::TextsDataPoint().noValueText());
    }
    leave();
    openLevels({ L::Service, L::ServiceFunctions, L::FunctionsCirculationPumpMonitorForCoil });
    m_ui->pressPanelKeys(UiRig::Ok);
    enterLevels({ L::FunctionsCirculationPumpMonitorForCoilForCirculationPump1,
        L::FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation });
    shoot(QStringLiteral("pump-start-signal"));
    m_ui->pressPanelKeys(UiRig::Escape);
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(m_ui->moveToLevel(L::FunctionsCirculationPumpMonitorForCoilResetPumpData));
    m_ui->pressPanelKeys(UiRig::Ok);
    shoot(QStringLiteral("pump-data-reset"));
    // The question switched to another language while it is shown.
    auto *question = flow();
    const QString before = question->property("text").toString();
    QFETCH(int, language);
    QVERIFY(m_ui->setLanguage(language == english ? english + 1 : english));
    QVERIFY(question->property("text").toString() != before);
    shoot(QStringLiteral("pump-data-reset-switched"));
    QVERIFY(setTestLanguage());
    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    shoot(QStringLiteral("pump-data-reset-yes"));
    leave();
}

void TstScreenshots::shootEditors()
{
    const auto root = m_ui->server()->dataStore()->rootNode();
    const QList<std::pair<QString, std::shared_ptr<Data::Tree::DataPoint>>> editors {
        { QStringLiteral("editor-number"),
            root->getNode(Paths::motorManagementRegulationForCoilSetpoint(0, 0))->findDataPoint(ParamClass::TempSp) },
        { QStringLiteral("editor-list"), root->getNode(Paths::locale())->findDataPoint(ParamClass::UnitSystem) },
        { QStringLiteral("editor-switch"),
            root->getNode(Paths::motorManagementFeaturesNightSetback())->findDataPoint(ParamClass::NightSetbackOn) },
        { QStringLiteral("editor-node"),
            root->getNode(Paths::heatExchangerAmbientTemp())->findDataPoint(ParamClass::TempSrc) },
        { QStringLiteral("editor-text"),
            root->getNode(Paths::systemNetworkEthIp4(0))->findDataPoint(ParamClass::Ip4Address) },
        { QStringLiteral("editor-date"), root->getNode(Paths::system())->findDataPoint(ParamClass::SystemDate) },
        { QStringLiteral("editor-time"),
            root->getNode(Paths::motorManagementFeaturesNightSetback())
                ->findDataPoint(ParamClass::NightSetbackStartTime) },
    };
    m_ui->openMainMenu();
    for (const auto &[page, point] : editors) {
        QVERIFY2(point, qPrintable(page));
        m_ui->openEditor(point);
        shoot(page);
        m_ui->pressPanelKeys(UiRig::Escape);
    }
    leave();
}

void TstScreenshots::shootSystemPages()
{
    // Events of two inputs that differ only in the input's number, ended, and one of the same input
    // that differs at the end, running: their rows read apart.
    auto *events = m_ui->server()->dataStore()->eventManager();
    using Class = Data::Evt::EventClass;
    for (const int input : { 0, 2 }) {
        auto ended
            = events->startEvent<Data::Evt::LocalAnalogInputEvent>(Class::AnalogInputSignalResistanceHigh, input);
        events->stopEvent(ended);
    }
    auto low = events->startEvent<Data::Evt::LocalAnalogInputEvent>(Class::AnalogInputSignalResistanceLow, 2);
    events->triggerEvent(Data::Evt::EventClass::ParamSetLoaded);
    // An external device's event cut to its row keeps the kind of the device.
    auto filter = events->startEvent<Data::Evt::ExtDeviceMonitorEvent>(Class::ExtDeviceMonitorSignalActive, 0,
        int(Data::Enum::ExtDeviceMonitorDeviceType::ThdFilter));
    const QString filterKind = Menu::Texts::TextsEnumType().getText(Data::Tree::EnumType::ExtDeviceMonitorDeviceType,
        int(Data::Enum::ExtDeviceMonitorDeviceType::ThdFilter));
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    const QList<std::pair<QString, L>> pages { { QStringLiteral("system-date"), L::SystemDate },
        { QStringLiteral("system-time"), L::SystemTime }, { QStringLiteral("events"), L::Events },
        { QStringLiteral("fonts"), L::SystemFonts }, { QStringLiteral("shutdown"), L::SystemShutdown },
        { QStringLiteral("system-slots"), L::SystemSlots }, { QStringLiteral("update"), L::SystemUpdate } };
    for (const auto &[page, level] : pages) {
        openLevels({ level });
        shoot(page);
        if (level == L::Events)
            QVERIFY2(m_ui->rowTexts().constFirst().contains(filterKind), qPrintable(m_ui->rowTexts().constFirst()));
        // This unit knows no software slot: the page says so instead of staying empty.
        if (level == L::SystemSlots)
            QVERIFY(m_ui->currentPage()->property("noSlots").value<QObject *>()->property("visible").toBool());
        // Each page's own dialog or detail, where OK opens one.
        m_ui->pressPanelKeys(UiRig::Ok);
        shoot(page + QStringLiteral("-ok"));
        leave();
    }
    // The pages that waited in vain: the shutdown after its answer time, the update service silent.
    openLevels({ L::SystemShutdown });
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->currentPage()->setProperty("answerTimeout", 10);
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->currentPage()->property("stillUp").toBool());
    shoot(QStringLiteral("shutdown-still-up"));
    // No power-off service there to take it, and no answer: the page names each cause.
    m_ui->pressPanelKeys(UiRig::Ok);
    emit m_ui->server()->systemd()->requestFailed(DBus::Systemd::Failure::ServiceAbsent, QString());
    QVERIFY(m_ui->currentPage()->property("text").toString().endsWith(QCoreApplication::translate("ShutdownConfirmPage",
        "the power-off service is not there. Press OK to try again.")));
    shoot(QStringLiteral("shutdown-no-service"));
    m_ui->pressPanelKeys(UiRig::Ok);
    emit m_ui->server()->systemd()->requestFailed(DBus::Systemd::Failure::NoAnswer, QString());
    QVERIFY(m_ui->currentPage()->property("text").toString().endsWith(
        QCoreApplication::translate("ShutdownConfirmPage", "no answer. Press OK to try again.")));
    shoot(QStringLiteral("shutdown-no-answer"));
    leave();
    openLevels({ L::SystemUpdate });
    m_ui->currentPage()->setProperty("phase", QStringLiteral("silent"));
    shoot(QStringLiteral("update-no-answer"));
    leave();
    events->stopEvent(low);
    events->stopEvent(filter);
}

void TstScreenshots::shootLongRowPages()
{
    // A fan drive that can run inversely, so that its functions are offered.
    QCOMPARE(m_ui->server()
                 ->dataStore()
                 ->rootNode()
                 ->getNode(Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::FanInverseAvail)
                 ->setContent(true),
        Data::Tree::DataPointError::None);
    const QList<std::pair<QString, QList<L>>> pages { { QStringLiteral("status"), { L::Status } },
        { QStringLiteral("service-functions"), { L::Service, L::ServiceFunctions } },
        { QStringLiteral("modbus"), { L::Service, L::ServiceFieldbus, L::ServiceFieldbusModbus } },
        { QStringLiteral("fans"), { L::Service, L::ConfigHeatExchanger, L::ConfigFans } } };
    for (const auto &[page, path] : pages) {
        openLevels(path);
        shootWholeList(page);
        leave();
    }
    // The pumps of the first coil, through the list of the coils.
    openLevels({ L::Service, L::ServiceFunctions, L::FunctionsCirculationPumpMonitorForCoil });
    m_ui->pressPanelKeys(UiRig::Ok);
    shootWholeList(QStringLiteral("pump-monitor"));
    leave();
}

void TstScreenshots::shootWholeList(const QString &page)
{
    const int rows = m_ui->currentPage()->property("list").value<QObject *>()->property("count").toInt();
    QVERIFY2(rows > 0, qPrintable(page));
    shoot(page);
    for (int row = 1; row < rows; ++row) {
        m_ui->pressPanelKeys(UiRig::Down);
        shoot(QStringLiteral("%1-%2").arg(page).arg(row + 1));
    }
}

void TstScreenshots::shootWizardRows(const QString &page)
{
    auto *list = m_ui->currentPage()->property("list").value<QObject *>();
    const int rows = list->property("count").toInt();
    QVERIFY2(rows > 0, qPrintable(page));
    while (list->property("currentIndex").toInt() > 0)
        m_ui->pressPanelKeys(UiRig::Up);
    // The list brings the cursor's row into view on its next frame.
    const auto inView = [list] {
        const auto *item = list->property("currentItem").value<QQuickItem *>();
        const qreal top = item ? item->y() - list->property("contentY").toReal() : -1;
        return top >= -0.5 && top + item->height() <= list->property("height").toReal() + 0.5;
    };
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            m_ui->pressPanelKeys(UiRig::Down);
        QTRY_VERIFY(inView());
        const QString shot = row == 0 ? page : QStringLiteral("%1-%2").arg(page).arg(row + 1);
        shoot(shot);
        checkCutsBetweenWords(m_ui->window()->contentItem(), shot);
        checkCutsBesideEachChoice(list->property("currentItem").value<QObject *>(), shot);
    }
}

void TstScreenshots::shootSettingsPages()
{
    const QList<std::pair<QString, QList<L>>> pages {
        { QStringLiteral("delivery-settings"), { L::Service, L::ConfirmDeliverySettings } },
        { QStringLiteral("factory-settings-load"), { L::Service, L::FactorySettings, L::FactorySettingsLoad } },
        { QStringLiteral("factory-settings-save"), { L::Service, L::FactorySettings, L::FactorySettingsSave } },
        { QStringLiteral("param-set-save"), { L::Service, L::ParamSet, L::ParamSetSave, L::ParamSetSaveInternal } },
        { QStringLiteral("param-set-save-stick"),
            { L::Service, L::ParamSet, L::ParamSetSave, L::ParamSetSaveExternal } },
        { QStringLiteral("param-set-load"), { L::Service, L::ParamSet, L::ParamSetLoad, L::ParamSetLoadInternal } },
        { QStringLiteral("param-set-load-stick"),
            { L::Service, L::ParamSet, L::ParamSetLoad, L::ParamSetLoadExternal } },
        { QStringLiteral("param-set-delete"), { L::Service, L::ParamSet, L::ParamSetDeleteInternal } },
        { QStringLiteral("param-set-import"), { L::Service, L::ParamSet, L::ParamSetImport } },
        { QStringLiteral("param-set-export"), { L::Service, L::ParamSet, L::ParamSetExport } },
    };
    shootDialogPages(pages);
    shootParamSetList();
}

// Two more sets of one day, told apart in the list by their time, each with the device it was
// saved on.
void TstScreenshots::shootParamSetList()
{
    Data::DataStore *store = m_ui->server()->dataStore();
    for (const QTime &time : { QTime(8, 15), QTime(14, 40, 30) }) {
        const QUrl set = store->saveParamSet(store->paramSetFolder(), Data::Enum::ParamSetPurpose::User).toUrl();
        QVERIFY(set.isLocalFile());
        Data::SqliteConnection connection(set.toLocalFile());
        QVERIFY(Data::Tree::ParamSetDao().writeMetadata(connection.database(), Data::Enum::ParamSetMetadata::Time,
            QDateTime(QDate::currentDate(), time)));
    }
    openLevels({ L::Service, L::ParamSet, L::ParamSetLoad, L::ParamSetLoadInternal });
    QVERIFY(m_ui->rowTexts().size() >= 2);
    shoot(QStringLiteral("param-set-list"));
    leave();
}

void TstScreenshots::shootDialogPages(const QList<std::pair<QString, QList<L>>> &pages)
{
    for (const auto &[page, path] : pages) {
        leave();
        openLevels(path);
        shoot(page);
        // A list of parameter sets: OK shows the first set.
        if (m_ui->currentPage()->property("browsing").toBool() && !m_ui->rowTexts().isEmpty()) {
            m_ui->pressPanelKeys(UiRig::Ok);
            shoot(page + QStringLiteral("-ok"));
        }
        // The question's first answer: the next dialog of the page.
        if (flow() && flow()->property("kind").toString() == QLatin1String("question")) {
            m_ui->pressPanelKeys(UiRig::Left);
            m_ui->pressPanelKeys(UiRig::Ok);
            shoot(page + QStringLiteral("-yes"));
        }
    }
    leave();
}

void TstScreenshots::shootPasswordDialogs()
{
    auto *protection = m_ui->server()->securityManager()->passwordProtection();
    const auto level = m_ui->server()
                           ->dataStore()
                           ->rootNode()
                           ->getNode(Paths::systemPasswordProtection())
                           ->dataPoint<Data::Tree::EnumParam>(ParamClass::PasswordProtectionSecurityLevel);
    using Security = Data::Enum::PasswordProtectionSecurityLevel::Id;
    // The change needs the protection unlocked, the reset the recovery window.
    QVERIFY(protection->setUnlockPassword(1234));
    QCOMPARE(level->setContent(int(Security::Standard)), Data::Tree::DataPointError::None);
    protection->unlockProtection();
    shootDialogPages(
        { { QStringLiteral("password-change"), { L::PasswordProtection, L::PasswordProtectionChangePassword } } });
    QCOMPARE(level->setContent(int(Security::High)), Data::Tree::DataPointError::None);
    protection->lockProtection();
    protection->enableRecovery();
    shootDialogPages(
        { { QStringLiteral("password-reset"), { L::PasswordProtection, L::PasswordProtectionResetPassword } } });
    openLevels({ L::PasswordProtection, L::PasswordProtectionUnlockProtection });
    QVERIFY(flow());
    // Each text of the pages in the dialog of its kind, as the pages' steps show them.
    const auto show = [this](const char *kind, const char *const *texts, int count) {
        for (int i = 0; i < count; ++i) {
            const QString text = QCoreApplication::translate("PasswordProtectionCore", texts[i]);
            const QVariant none;
            // A question takes its two steps, the texts of its answers, which default, and its way back.
            const bool shown = qstrcmp(kind, "question") == 0
                ? QMetaObject::invokeMethod(flow(), kind, Q_ARG(QVariant, text), Q_ARG(QVariant, none),
                    Q_ARG(QVariant, none), Q_ARG(QVariant, none), Q_ARG(QVariant, none), Q_ARG(QVariant, none))
                : QMetaObject::invokeMethod(flow(), kind, Q_ARG(QVariant, text), Q_ARG(QVariant, none));
            QVERIFY2(shown && flow()->property("text").toString() == text, texts[i]);
            shoot(QStringLiteral("password-%1-%2").arg(QLatin1String(kind)).arg(i + 1));
        }
    };
    show("message", passwordMessages, int(std::size(passwordMessages)));
    show("question", passwordQuestions, int(std::size(passwordQuestions)));
    show("askNumber", passwordEntries, int(std::size(passwordEntries)));
    leave();
}

// The commissioning wizard of a fan-edition unit, page by page with its refusals and the fan
// search's results; the language chosen on its first page.
void TstScreenshots::wizardPages()
{
    QFETCH(QString, name);
    QVERIFY(startUnit(Data::Enum::SystemVariant::PellXx1, false));
    m_ui->skipVersionPage();
    QTRY_VERIFY(m_ui->inState("startupLanguage"));
    shoot(QStringLiteral("startupLanguage"));
    // An encoder click moves the selection; the page stays.
    m_ui->turnEncoder(1);
    QVERIFY(m_ui->inState("startupLanguage"));
    shoot(QStringLiteral("startupLanguage-encoder"));
    QVERIFY(m_ui->moveTo(name));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->inState("startupAgreement"));
    shoot(QStringLiteral("startupAgreement"));
    QVERIFY(m_ui->stepOn("startupAgreement"));
    QTRY_VERIFY(m_ui->inState("startupMode"));
    shoot(QStringLiteral("startupMode"));
    m_ui->turnEncoder(1);
    QVERIFY(m_ui->inState("startupMode"));
    shoot(QStringLiteral("startupMode-encoder"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->inState("startupParamSetLoad"));
    shoot(QStringLiteral("startupParamSetLoad"));
    m_ui->pressPanelKeys(UiRig::Escape);
    QTRY_VERIFY(m_ui->inState("startupMode"));
    QVERIFY(m_ui->stepOn("startupMode"));
    // Fans with a fan id, so that the fans page shows its refusal.
    QCOMPARE(m_ui->server()
                 ->dataStore()
                 ->rootNode()
                 ->getNode(Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanCombination)
                 ->setContent(Data::Enum::FanCombination::SingleFanId),
        Data::Tree::DataPointError::None);
    for (const QByteArray state : { "startupDateTime", "startupSystem" }) {
        QTRY_VERIFY(m_ui->inState(state));
        shoot(QString::fromLatin1(state));
        QVERIFY(m_ui->stepOn(state));
    }
    shootFanPages();
    reportFaults();
}

// A loaded parameter set leaves the fans to commission: the wizard's first page says why it is
// back before the language is chosen, and OK leaves the page to the language list.
void TstScreenshots::wizardAfterLoad()
{
    QVERIFY(startUnit(Data::Enum::SystemVariant::PellXx1, false));
    auto *startup = m_ui->server()->systemStartup();
    startup->setStartupPostProcess(Data::Enum::StartupPostProcess::Fans);
    startup->setIsDone(true);
    m_ui->skipVersionPage();
    QTRY_VERIFY(m_ui->inState("startupLanguage"));
    const auto *notice = m_ui->currentPage()->property("loadedNotice").value<QObject *>();
    QTRY_VERIFY(notice->property("visible").toBool());
    shoot(QStringLiteral("startupLanguage-after-load"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!notice->property("visible").toBool());
    QVERIFY(m_ui->inState("startupLanguage"));
    shoot(QStringLiteral("startupLanguage-after-load-ok"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->inState("startupAgreement"));
    reportFaults();
}

// The wizard of a unit with a frequency drive: the fans page with the drive's settings, then the
// heat-exchanger page of three condenser coils, each row in view.
void TstScreenshots::driveWizardPages()
{
    stepToUnitPages(Data::Enum::SystemVariant::PellAc1);
    // The language page wrote English.
    QVERIFY(setTestLanguage());
    QTRY_VERIFY(m_ui->inState("startupFans"));
    const auto root = m_ui->server()->dataStore()->rootNode();
    const auto driveType
        = root->getNode(Paths::heatExchangerFans())->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType);
    // The analog drive's settings too, then the frequency drive's.
    for (const auto &[name, type] : { std::pair { "analog", Data::Enum::FanDriveType::AnalogFanDrive },
             { "frequency", Data::Enum::FanDriveType::FrequencyDrive } }) {
        QCOMPARE(driveType->setContent(int(type)), Data::Tree::DataPointError::None);
        shootWizardRows(QStringLiteral("drive-startupFans-%1").arg(QLatin1String(name)));
    }
    QVERIFY(m_ui->storageModel()->configObserver()->isFrequencyDriveType());
    // On past the drive's search, which finds no drive here, as the pages step with the unit's data.
    const QVariantMap unit { { QStringLiteral("postProcessFans"), false },
        { QStringLiteral("analogFanDriveType"), false }, { QStringLiteral("motorManagementActive"), true } };
    for (const QByteArray state : { "startupFans", "startupFanScan" }) {
        QTRY_VERIFY(m_ui->inState(state));
        m_ui->submitEvent(QStringLiteral("startup.forward"), unit);
    }
    QTRY_VERIFY(m_ui->inState("startupHeatExchanger"));
    QCOMPARE(root->getNode(Paths::heatExchangerCoils())
                 ->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)
                 ->setContent(3),
        Data::Tree::DataPointError::None);
    QCOMPARE(root->getNode(Paths::heatExchangerCoilsCoil(0))
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
                 ->setContent(Data::Enum::HeatExchanger::Condenser),
        Data::Tree::DataPointError::None);
    // Stepping on from the kind makes every coil a condenser like the first, and from the first
    // coil's refrigerant every coil takes it.
    QVERIFY(m_ui->moveToParam(ParamClass::HeatExchanger));
    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(m_ui->moveToParam(ParamClass::Refrigerant));
    m_ui->pressPanelKeys(UiRig::Right);
    shootWizardRows(QStringLiteral("drive-startupHeatExchanger-three-coils"));
    // Named by their numbers, from 1: the last row is the third coil's.
    const QString lastRow = m_ui->rowTexts().constLast();
    QVERIFY2(lastRow.endsWith(
                 QStringLiteral("(%1 3)").arg(Menu::Texts::TextsNodeClass().getText(Data::Tree::NodeClass::Coil))),
        qPrintable(lastRow));
    reportFaults();
}

void TstScreenshots::shootFanPages()
{
    const auto root = m_ui->server()->dataStore()->rootNode();
    QTRY_VERIFY(m_ui->inState("startupFans"));
    // One fan, which the search then misses.
    QCOMPARE(root->getNode(Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)
                 ->setContent(1),
        Data::Tree::DataPointError::None);
    shoot(QStringLiteral("startupFans"));
    // With a fan id the preset id does not fit the speed: the page refuses to go on.
    auto *dialog = m_ui->currentPage()->property("dialog").value<QObject *>();
    for (int i = 0; i < 40 && !dialog->property("visible").toBool(); ++i)
        m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(dialog->property("visible").toBool());
    shoot(QStringLiteral("startupFans-refusal"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(root->getNode(Paths::heatExchangerFansStartup())
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanCombination)
                 ->setContent(Data::Enum::FanCombination::NoFanId),
        Data::Tree::DataPointError::None);
    QVERIFY(m_ui->stepOn("startupFans"));

    QTRY_VERIFY(m_ui->inState("startupFanScan"));
    QObject *scan = m_ui->currentPage();
    QTRY_COMPARE(scan->property("grid").value<QObject *>()->property("count").toInt(), 1);
    shoot(QStringLiteral("startupFanScan"));
    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(scan->property("dialog").value<QObject *>()->property("visible").toBool());
    shoot(QStringLiteral("startupFanScan-results"));
    m_ui->pressPanelKeys(UiRig::Escape);
    shootScanOfAllFans(scan);
    m_ui->pressPanelKeys(UiRig::Right);
    m_ui->pressPanelKeys(UiRig::Right);

    QTRY_VERIFY(m_ui->inState("startupHeatExchanger"));
    shoot(QStringLiteral("startupHeatExchanger"));
    // With automatic purge, as its module reports it, two coils are refused.
    root->getNode(Paths::automaticPurge())
        ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::AutomaticPurgeEnabled)
        ->setContent(true);
    const auto coils
        = root->getNode(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    QCOMPARE(coils->setContent(2), Data::Tree::DataPointError::None);
    QTRY_VERIFY(!m_ui->server()->systemStartup()->coilCountValid());
    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(m_ui->currentPage()->property("dialog").value<QObject *>()->property("visible").toBool());
    shoot(QStringLiteral("startupHeatExchanger-refusal"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(coils->setContent(1), Data::Tree::DataPointError::None);
    QCOMPARE(root->getNode(Paths::heatExchangerCoilsCoil(0))
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
                 ->setContent(Data::Enum::HeatExchanger::DryCooler),
        Data::Tree::DataPointError::None);
    QVERIFY(m_ui->stepOn("startupHeatExchanger"));
    QTRY_VERIFY(m_ui->inState("startupDone"));
    shoot(QStringLiteral("startupDone"));
    // The last page names the commissioning in its title and its text as the menu does.
    const QString commissioning = QCoreApplication::translate("TextsNodeClass", "Startup");
    const QStringList texts = shownTexts().filter(commissioning, Qt::CaseInsensitive);
    QVERIFY2(texts.size() == 2,
        qPrintable(commissioning + QStringLiteral(" in: ") + shownTexts().join(QLatin1Char('|'))));
}

void TstScreenshots::shootScanOfAllFans(QObject *scan)
{
    const auto count = m_ui->server()
                           ->dataStore()
                           ->rootNode()
                           ->getNode(Paths::heatExchangerFans())
                           ->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount);
    QCOMPARE(count->setContent(Paths::fanCount), Data::Tree::DataPointError::None);
    QTRY_COMPARE(scan->property("grid").value<QObject *>()->property("count").toInt(), Paths::fanCount);
    for (int cell = 1; cell < 3; ++cell)
        m_ui->pressPanelKeys(UiRig::Down);
    shoot(QStringLiteral("startupFanScan-third-fan"));
    m_ui->pressPanelKeys(UiRig::Right);
    const auto *results = scan->property("dialog").value<QObject *>()->findChild<QObject *>(QStringLiteral("body"));
    QVERIFY(results);
    for (int page = 1; page == 1 || results->property("contentY").toReal() > 0; ++page) {
        QVERIFY(page < 10);
        shoot(QStringLiteral("startupFanScan-all-missing-%1").arg(page));
        const qreal shown = results->property("contentY").toReal() + results->property("height").toReal();
        if (shown >= results->property("contentHeight").toReal() - 0.5)
            break;
        m_ui->pressPanelKeys(UiRig::Down);
    }
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(count->setContent(1), Data::Tree::DataPointError::None);
    QTRY_COMPARE(scan->property("grid").value<QObject *>()->property("count").toInt(), 1);
}

void TstScreenshots::stepToUnitPages(quint16 boardVariant)
{
    QVERIFY(startUnit(boardVariant, false, true));
    m_ui->skipVersionPage();
    for (const QByteArray state :
        { "startupLanguage", "startupAgreement", "startupMode", "startupDateTime", "startupSystem" })
        QVERIFY2(m_ui->stepOn(state), state.constData());
}

// A unit with pads: the wizard's pad page, then, commissioned, the pad service pages and their
// dialogs.
void TstScreenshots::padPages()
{
    stepToUnitPages(Data::Enum::SystemVariant::Trimb1);
    QTRY_VERIFY(m_ui->inState("startupHydroPad"));
    shoot(QStringLiteral("startupHydroPad"));
    switchPadsOn();
    QVERIFY(m_ui->server()->hydroPadServiceMonitor());
    // The language page wrote English, and so does the end of the commissioning: the test's
    // language again on the commissioned unit.
    m_ui->openMainMenu();
    QVERIFY(setTestLanguage());
    const QList<L> interval { L::Service, L::ServiceFunctions, L::ServiceHydroPad, L::HydroPadMonitors,
        L::HydroPadMonitorServiceInterval };
    const QList<std::pair<QString, QList<L>>> pages {
        { QStringLiteral("pad-service-reset"), interval + QList<L> { L::HydroPadServiceIntervalReset } },
        { QStringLiteral("pad-wetting-confirm"),
            interval + QList<L> { L::HydroPadServiceIntervalWetting, L::HydroPadServiceIntervalWettingConfirm } },
        { QStringLiteral("pad-uptime-confirm"),
            interval + QList<L> { L::HydroPadServiceIntervalUptime, L::HydroPadServiceIntervalUptimeConfirm } },
    };
    shootDialogPages(pages);
    leave();
    m_ui->showHome();
    shootCarousel(QStringLiteral("pad-home"));
    reportFaults();
}

QStringList TstScreenshots::shownTexts() const
{
    // The title bar's clock by its item: its text may still show the minute before the clock's own.
    QStringList texts;
    visitTexts(m_ui->window()->contentItem(), QRectF(QPointF(), m_ui->window()->size()),
        [&](const QQuickItem *text, const QRectF &) {
            if (text->objectName() != QLatin1String("titleClock"))
                texts << text->property("text").toString();
        });
    texts.sort();
    return texts;
}

void TstScreenshots::languageSwitch_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("main with its context menu") << QStringLiteral("main");
    QTest::newRow("home") << QStringLiteral("home");
    QTest::newRow("shutdown list") << QStringLiteral("shutdown");
    QTest::newRow("shutdown confirmation") << QStringLiteral("shutdown-confirmation");
}

// The language changed while a page shows: its title, rows, subtitle and notices show the new
// language at once, as the page opened afresh in that language shows them, in every language and
// back to English.
void TstScreenshots::languageSwitch()
{
    QFETCH(QString, page);
    m_ui = std::make_unique<UiRig>();
    QVERIFY(m_ui->start(Data::Enum::SystemVariant::PellXx1));
    m_ui->commissionDryCoolers(1);
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    const auto openPage = [&] {
        m_ui->submitEvent(QStringLiteral("showInfo"), QVariantMap());
        if (page == QLatin1String("main")) {
            m_ui->openMainMenu();
            m_ui->holdOk();
        } else if (page == QLatin1String("home")) {
            m_ui->showHome();
            // Stepped there and back: the carousel holds on its first page.
            m_ui->pressPanelKeys(UiRig::Right);
            m_ui->pressPanelKeys(UiRig::Left);
            QTRY_VERIFY(!m_ui->currentPage()->property("sliding").toBool());
        } else {
            QVERIFY(m_ui->openLevels({ L::SystemShutdown }));
            if (page == QLatin1String("shutdown-confirmation"))
                m_ui->pressPanelKeys(UiRig::Ok);
        }
    };
    openPage();
    const QStringList inEnglish = shownTexts();
    const bool onMain = page == QLatin1String("main");
    if (onMain) {
        QVERIFY(inEnglish.contains(QStringLiteral("Main menu")));
        QVERIFY(inEnglish.contains(QStringLiteral("No actions available")));
    }
    for (const int language : { 2, 3, 4, 5, 6, 1 }) {
        QVERIFY(m_ui->setLanguage(language));
        const QStringList switched = shownTexts();
        if (onMain)
            QVERIFY(switched.contains(m_ui->storageModel()->menuLabel()));
        QVERIFY2((switched == inEnglish) == (language == english),
            qPrintable(switched.join(QLatin1Char('|')) + QStringLiteral(" after ") + inEnglish.join(QLatin1Char('|'))));
        openPage();
        const QStringList afresh = shownTexts();
        QVERIFY2(switched == afresh,
            qPrintable(
                switched.join(QLatin1Char('|')) + QStringLiteral(" opened afresh: ") + afresh.join(QLatin1Char('|'))));
    }
}

QTEST_MAIN(TstScreenshots)
#include "tst_screenshots.moc"
