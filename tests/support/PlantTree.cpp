/*
 * Fills a tree with coils, fans below each coil and the same set of parameters on both.
 */
#include "support/PlantTree.h"

namespace TestSupport {

namespace {

using Data::Tree::ParamClass;

const ParamClass::Id paramClasses[] = { ParamClass::TempSp, ParamClass::AnalogSignalSrc, ParamClass::BusMasterFanCv,
    ParamClass::BusMasterFreeCoolingValveCv };

void addParams(Data::Tree::Node &node)
{
    for (const ParamClass::Id id : paramClasses)
        node.dataPoint<Data::Tree::DataPoint>(id);
}

} // namespace

void PlantTree::build(Data::Tree::Node &root)
{
    using Data::Tree::NodeClass;
    using Data::Tree::NodeKey;
    // 40 coils and 40 * 49 = 1,960 fans make 2,000 nodes; four parameters each give 8,000. The
    // root gets none here.
    for (int c = 0; c < coilCount; ++c) {
        const auto coil = root.getChild(NodeKey(NodeClass::Coil, c));
        addParams(*coil);
        for (int f = 0; f < fansPerCoil; ++f)
            addParams(*coil->getChild(NodeKey(NodeClass::EcFan, f)));
    }
}

} // namespace TestSupport
