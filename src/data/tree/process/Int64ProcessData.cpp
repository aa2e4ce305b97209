#include "data/tree/process/Int64ProcessData.h"

namespace Data::Tree {

Int64ProcessData::Int64ProcessData(QObject *parent)
    : QObject(parent)
{
}

Int64ProcessData::~Int64ProcessData() = default;

void Int64ProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
