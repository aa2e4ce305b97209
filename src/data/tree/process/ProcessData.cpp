#include "data/tree/ProcessData.h"

namespace Data::Tree {

ProcessData::~ProcessData() = default;

} // namespace Data::Tree
