#pragma once

#include "data/tree/ParamClass.h"
#include "menu/models/home/HydropadHomeMenuPage.h"

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class PurePath;
} // namespace Data::Tree

namespace Menu::Models {

// A home page of one pad service monitor: shown while its warning is active, or its pre-warning is
// active and not yet confirmed.
class HydropadServiceHomeMenuPage : public HydropadHomeMenuPage
{
    Q_OBJECT

public:
    HydropadServiceHomeMenuPage(HomeMenuManager *manager,
        const std::shared_ptr<Data::Tree::BoolProcessData> &preWarnActive,
        const std::shared_ptr<Data::Tree::BoolParam> &preWarnConfirmed,
        const std::shared_ptr<Data::Tree::BoolProcessData> &warnActive);
    ~HydropadServiceHomeMenuPage() override;

    QString pageSubtitle() const override;
    bool pageVisible() const override;

protected:
    struct MonitorPoints
    {
        std::shared_ptr<Data::Tree::BoolProcessData> preWarnActive;
        std::shared_ptr<Data::Tree::BoolParam> preWarnConfirmed;
        std::shared_ptr<Data::Tree::BoolProcessData> warnActive;
    };
    // The three flags of the monitor at that node, in the constructor's order.
    static MonitorPoints monitorPoints(HomeMenuManager *manager, const Data::Tree::PurePath &monitor,
        Data::Tree::ParamClass::Id preWarnActive, Data::Tree::ParamClass::Id preWarnConfirmed,
        Data::Tree::ParamClass::Id warnActive);
    HydropadServiceHomeMenuPage(HomeMenuManager *manager, const MonitorPoints &points);

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_preWarnActive;
    std::shared_ptr<Data::Tree::BoolParam> m_preWarnConfirmed;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warnActive;
};

} // namespace Menu::Models
