#pragma once

#include "data/tree/node/Node.h"

#include <cstddef>

namespace TestSupport {

// A plant-sized tree for the benchmarks: 40 coils with 49 fans each (2,000 nodes), four
// parameters per node, two of them persistent (8,000 parameters).
class PlantTree
{
public:
    static constexpr int coilCount = 40;
    static constexpr int fansPerCoil = 49;
    // The root included.
    static constexpr std::size_t nodeCount = 1 + coilCount * (1 + fansPerCoil);

    static void build(Data::Tree::Node &root);
};

} // namespace TestSupport
