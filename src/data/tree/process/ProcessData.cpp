#include "data/tree/process/ProcessData.h"

namespace Data::Tree {

ProcessData::~ProcessData() = default;

} // namespace Data::Tree
