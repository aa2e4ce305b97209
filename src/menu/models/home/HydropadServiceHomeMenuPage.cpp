/*
 * Decides from three flags of a service monitor whether its page appears. Derived pages look the
 * flags up through monitorPoints and hand them to the constructor, which watches them. A
 * confirmation therefore refreshes the page at once, and the manager leaves it if it was the
 * current one.
 */
#include "menu/models/home/HydropadServiceHomeMenuPage.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"

namespace Menu::Models {

HydropadServiceHomeMenuPage::HydropadServiceHomeMenuPage(HomeMenuManager *manager,
    const std::shared_ptr<Data::Tree::BoolProcessData> &preWarnActive,
    const std::shared_ptr<Data::Tree::BoolParam> &preWarnConfirmed,
    const std::shared_ptr<Data::Tree::BoolProcessData> &warnActive)
    : HydropadHomeMenuPage(manager)
    , m_preWarnActive(preWarnActive)
    , m_preWarnConfirmed(preWarnConfirmed)
    , m_warnActive(warnActive)
{
    watch(m_preWarnActive);
    watch(m_preWarnConfirmed);
    watch(m_warnActive);
}

HydropadServiceHomeMenuPage::HydropadServiceHomeMenuPage(HomeMenuManager *manager, const MonitorPoints &points)
    : HydropadServiceHomeMenuPage(manager, points.preWarnActive, points.preWarnConfirmed, points.warnActive)
{
}

HydropadServiceHomeMenuPage::~HydropadServiceHomeMenuPage() = default;

// Runs in a derived class's initialiser list, before the page is constructed, hence static. All
// three flags are taken from the same node.
HydropadServiceHomeMenuPage::MonitorPoints HydropadServiceHomeMenuPage::monitorPoints(HomeMenuManager *manager,
    const Data::Tree::PurePath &monitor, Data::Tree::ParamClass::Id preWarnActive,
    Data::Tree::ParamClass::Id preWarnConfirmed, Data::Tree::ParamClass::Id warnActive)
{
    const auto node = nodeAt(manager, monitor);
    return { Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, preWarnActive),
        Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, preWarnConfirmed),
        Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, warnActive) };
}

QString HydropadServiceHomeMenuPage::pageSubtitle() const
{
    return tr("Service interval");
}

// A confirmation without a value hides a pre-warning like a given one.
bool HydropadServiceHomeMenuPage::pageVisible() const
{
    // The warning is tested first because it overrides the confirmation: a page hidden by a
    // confirmed pre-warning comes back once the warning is active.
    if (Data::Tree::contentOf(m_warnActive) == true)
        return true;
    // The comparison with false must not become a plain negation: a missing confirmation is not
    // equal to false and keeps the page hidden.
    return Data::Tree::contentOf(m_preWarnActive) == true && Data::Tree::contentOf(m_preWarnConfirmed) == false;
}

} // namespace Menu::Models
