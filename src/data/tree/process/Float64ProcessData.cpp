#include "data/tree/process/Float64ProcessData.h"

namespace Data::Tree {

Float64ProcessData::Float64ProcessData(QObject *parent)
    : QObject(parent)
{
}

Float64ProcessData::~Float64ProcessData() = default;

void Float64ProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
