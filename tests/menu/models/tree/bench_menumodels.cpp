// What opening a menu page costs on the default database: the position change, the filter's pass
// and a full read of every row's visibility, name and value text through one element model per
// row, for the largest pages; and the heap the storage model keeps with its instance lists and the
// row models hold. Run by hand:
// cmake --build build --target bench_menumodels && build/tests/bench_menumodels
#include "MenuModelUnit.h"

#include "menu/locale/LocaleManager.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementModel.h"

#include <QElapsedTimer>
#include <QTest>

#include <malloc.h>

#include <vector>

using Menu::Models::MenuLevel;
using Menu::Models::MenuStorageModel;
using L = MenuLevel::Levels;
using Role = MenuStorageModel::Roles;

class BenchMenuModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false")); }

    void openPages()
    {
        TestSupport::MenuModelUnit unit(TestSupport::MenuModelUnit::Menu::Generated);
        Menu::Locale::LocaleManager localeManager(unit.tree.node(Data::Tree::Paths::locale()));
        const size_t heapBefore = mallinfo2().uordblks;
        unit.buildModels();
        qInfo("storage model with its instance lists: %.2f MiB kept", (mallinfo2().uordblks - heapBefore) / 1048576.0);
        const std::pair<L, int> pages[]
            = { { L::StatusPages, 0 }, { L::ConfigEcFan, 0 }, { L::ReadingsCoil, 0 }, { L::Main, 0 } };
        for (int run = 0; run < 3; ++run) {
            for (const auto &page : pages) {
                // From another page, so that every opening is a real change.
                unit.model->setMenuPosition(TestSupport::menuPosition(L::Main, 0));
                unit.model->setMenuPosition(TestSupport::menuPosition(L::Readings, 0));
                QElapsedTimer timer;
                timer.start();
                unit.model->setMenuPosition(TestSupport::menuPosition(page.first, page.second));
                const size_t heapBeforeRows = mallinfo2().uordblks;
                int visible = 0;
                std::vector<std::unique_ptr<Menu::Models::MenuElementModel>> rows;
                for (int row = 0; row < unit.model->rowCount(); ++row) {
                    const QModelIndex index = unit.model->index(row);
                    visible += index.data(int(Role::IsVisibleRole)).toBool();
                    rows.push_back(std::make_unique<Menu::Models::MenuElementModel>(&localeManager,
                        index.data(int(Role::ElementRole)).value<Menu::Models::MenuElement>()));
                    rows.back()->name();
                    if (const QObject *decorator = rows.back()->decorator())
                        decorator->property("textValue");
                }
                const qint64 elapsed = timer.nsecsElapsed();
                qInfo("%s: %d rows, %d visible, %d shown, %.2f ms, row models %.0f KiB",
                    QMetaEnum::fromType<L>().valueToKey(int(page.first)), unit.model->rowCount(), visible,
                    unit.proxy->rowCount(), elapsed / 1e6, (mallinfo2().uordblks - heapBeforeRows) / 1024.0);
            }
        }
    }
};

QTEST_GUILESS_MAIN(BenchMenuModels)
#include "bench_menumodels.moc"
